/*
 * Runs two account forms whose buttons are tied to their slots by name: setupUi connects each
 * on_<object>_<signal> slot, so renaming a widget in the form cuts its slot off. The reset button
 * of the first form opens the second one on the stack and waits for it.
 */
#include "online/accountdialogs.h"

#include "ui_accountinformationdialog.h"
#include "ui_changepassworddialog.h"

#include <QtDebug>

AccountInformationDialog::AccountInformationDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::AccountInformationDialog)
{
    qDebug() << "AccountInformationDialog::AccountInformationDialog(QWidget *parent)";
    ui->setupUi(this);
}

AccountInformationDialog::~AccountInformationDialog()
{
    delete ui;
}

void AccountInformationDialog::on_pushButton_clicked()
{
    reject();
}

void AccountInformationDialog::on_showPasswordCheckBox_stateChanged(int state)
{
    // Any state but Unchecked shows the text, a partly checked one included.
    ui->passwordLineEdit->setEchoMode(state == Qt::Unchecked ? QLineEdit::Password : QLineEdit::Normal);
}

void AccountInformationDialog::on_resetPushButton_clicked()
{
    qDebug() << "void AccountInformationDialog::on_resetPushButton_clicked()";
    ChangePasswordDialog dialog;
    // The result is dropped, so accepting and rejecting end alike here.
    dialog.exec();
}

ChangePasswordDialog::ChangePasswordDialog(QWidget *parent) : QDialog(parent), ui(new Ui::ChangePasswordDialog)
{
    qDebug() << "ChangePasswordDialog::ChangePasswordDialog(QWidget *parent)";
    ui->setupUi(this);
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    delete ui;
}

void ChangePasswordDialog::on_pushButton_clicked()
{
    accept();
}

void ChangePasswordDialog::on_pushButton_2_clicked()
{
    reject();
}
