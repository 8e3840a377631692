/*
 * Shows a report builder's progress in a text view: partial reports appear with a waiting line
 * appended, and the finished report enables copying. Rejecting the dialog cancels the builder. The
 * constructor makes its connections before start(), because finished can be emitted within that
 * call.
 */
#include "online/systeminformationdialog.h"

#include "online/systeminformation.h"
#include "ui_systeminformationdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QPushButton>
#include <QtDebug>

SystemInformationDialog::SystemInformationDialog(QWidget *parent, SystemInformation *builder)
    : QDialog(parent), ui(new Ui::SystemInformationDialog),
      information(builder ? builder : new SystemInformation(this))
{
    qDebug() << "SystemInformationDialog::SystemInformationDialog(QWidget*)";
    ui->setupUi(this);
    ui->systemInformationPlainTextEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A builder passed in changes owner here and is deleted with the dialog.
    information->setParent(this);
    ui->copyToClipBoardPushButton->setEnabled(false);
    connect(information, &SystemInformation::progressed, this, [this](const QString &report) {
        ui->systemInformationPlainTextEdit->setPlainText(report + tr("正在获取系统信息..."));
    });
    connect(information, &SystemInformation::finished, this, [this](const QString &report) {
        ui->systemInformationPlainTextEdit->setPlainText(report);
        ui->copyToClipBoardPushButton->setEnabled(true);
    });
    // Cancel, Escape and the close button stop the commands.
    connect(this, &QDialog::rejected, information, &SystemInformation::cancel);
    ui->systemInformationPlainTextEdit->setPlainText(tr("正在获取系统信息..."));
    information->start();
}

SystemInformationDialog::~SystemInformationDialog()
{
    // Frees only the holder of the pointers; the widgets belong to the dialog.
    delete ui;
}

QString SystemInformationDialog::reportText() const
{
    return ui->systemInformationPlainTextEdit->document()->toPlainText();
}

void SystemInformationDialog::on_cancelPushButton_clicked()
{
    reject();
}

void SystemInformationDialog::on_copyToClipBoardPushButton_clicked()
{
    // Backs up the disabled button: nothing is copied while commands still run.
    if (information->isRunning())
        return;
    QApplication::clipboard()->setText(reportText(), QClipboard::Clipboard);
    accept();
}
