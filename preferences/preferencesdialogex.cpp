/*
 * Shows the stack page that matches the selected top-level entry of a tree, using an index kept in
 * each entry.
 */
#include "preferences/preferencesdialogex.h"

#include "ui_preferencesdialogex.h"

#include <QtDebug>

PreferencesDialogEx::PreferencesDialogEx(QWidget *parent) : QDialog(parent), ui(new Ui::PreferencesDialogEx)
{
    qDebug() << "PreferencesDialogEx::PreferencesDialogEx(QWidget*)";
    ui->setupUi(this);
    // The indexes must be set before the first selection, because the slot reads them. setupUi has
    // already connected that slot by its name, so renaming it or the tree widget would break the
    // link.
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i)
        ui->treeWidget->topLevelItem(i)->setData(0, Qt::UserRole, i);
    ui->treeWidget->setCurrentItem(ui->treeWidget->topLevelItem(0));
}

PreferencesDialogEx::~PreferencesDialogEx()
{
    delete ui;
}

void PreferencesDialogEx::on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    qDebug() << "void PreferencesDialogEx::on_treeWidget_currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*)";
    Q_UNUSED(previous)
    if (!current)
        return;
    const int index = current->data(0, Qt::UserRole).toInt();
    if (index < ui->stackedWidget->count())
        ui->stackedWidget->setCurrentIndex(index);
    else
        qCritical() << QStringLiteral("Bug: can not find corresponding stackedWidget index: %1").arg(index);
}
