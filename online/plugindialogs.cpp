/*
 * Shows the plug-ins found by PluginManager in a table, and the selected one in a second dialog.
 * The list is fetched once, in the constructor, and table rows follow its order, so a row number
 * serves as the index into it. The first dialog owns the records; the second copies their texts in
 * update(), which has to run before exec() for them to be seen.
 */
#include "online/plugindialogs.h"

#include "online/pluginmanager.h"
#include "ui_plugindetaildialog.h"
#include "ui_pluginmanagerdialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPluginLoader>
#include <QTableWidgetItem>
#include <QtDebug>

PluginManagerDialog::PluginManagerDialog(QWidget *parent, const QString &folder)
    : QDialog(parent), ui(new Ui::PluginManagerDialog)
{
    qDebug() << "PluginManagerDialog::PluginManagerDialog(QWidget*)";
    // Comes first, as it creates the widgets used below and connects the on_..._clicked() slots by
    // their names.
    ui->setupUi(this);
    ui->pluginsTableWidget->setHorizontalHeaderLabels(
        {QCoreApplication::translate("PluginManagerDialog", "名称"), QCoreApplication::translate("PluginManagerDialog", "加载"), QCoreApplication::translate("PluginManagerDialog", "版本"), QCoreApplication::translate("PluginManagerDialog", "日期")});
    ui->pluginsTableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    manager = new PluginManager(this, folder);
    plugins = manager->getAllPluginsBriefInfo();
    // The rows have to exist before setItem() can fill them. The table then owns the items.
    ui->pluginsTableWidget->setRowCount(plugins.size());
    for (int row = 0; row < plugins.size(); ++row) {
        const PluginInformation *info = plugins.at(row);
        ui->pluginsTableWidget->setItem(row, 0, new QTableWidgetItem(info->name));
        ui->pluginsTableWidget->setItem(row, 2, new QTableWidgetItem(info->version));
        ui->pluginsTableWidget->setItem(row, 3, new QTableWidgetItem(info->releaseDate));
    }
    // Selecting the first row gives the details button a plug-in to show from the start.
    if (!plugins.isEmpty())
        ui->pluginsTableWidget->selectRow(0);
}

// The records have no parent, so they are deleted here, each taking its loader along as a child.
// The manager is a child of the dialog and goes with it.
PluginManagerDialog::~PluginManagerDialog()
{
    qDeleteAll(plugins);
    delete ui;
}

void PluginManagerDialog::on_closePushButton_clicked()
{
    accept();
}

void PluginManagerDialog::on_detailsPushButton_clicked()
{
    qDebug() << "void PluginManagerDialog::on_detailsPushButton_clicked()";
    PluginDetailDialog details;
    const int row = ui->pluginsTableWidget->currentRow();
    // currentRow() is -1 when no row is current; the details then open with their "-"
    // placeholders.
    if (row >= 0 && row < plugins.size())
        details.update(plugins.at(row));
    details.exec();
}

PluginDetailDialog::PluginDetailDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::PluginDetailDialog)
{
    ui->setupUi(this);
    const QString none = QStringLiteral("-");
    // These widgets are not part of the designer form. They are children of the dialog, so the
    // destructor deletes only ui.
    nameLabel = new QLabel(none, this);
    fileLineEdit = new QLineEdit(none, this);
    fileLineEdit->setReadOnly(true);
    loadStateLabel = new QLabel(none, this);
    versionLabel = new QLabel(none, this);
    dateLabel = new QLabel(none, this);
    ui->pluginInfoFormLayout->addRow(tr("名称:"), nameLabel);
    ui->pluginInfoFormLayout->addRow(tr("文件名:"), fileLineEdit);
    ui->pluginInfoFormLayout->addRow(tr("加载状态:"), loadStateLabel);
    ui->pluginInfoFormLayout->addRow(tr("版本:"), versionLabel);
    ui->pluginInfoFormLayout->addRow(tr("日期:"), dateLabel);
}

PluginDetailDialog::~PluginDetailDialog()
{
    delete ui;
}

void PluginDetailDialog::update(PluginInformation *info)
{
    nameLabel->setText(info->name);
    fileLineEdit->setText(info->file);
    // A record without a loader is shown as not loaded.
    loadStateLabel->setText(info->loader && info->loader->isLoaded() ? tr("已加载") : tr("未加载"));
    versionLabel->setText(info->version);
    dateLabel->setText(info->releaseDate);
}

void PluginDetailDialog::on_pushButton_clicked()
{
    accept();
}
