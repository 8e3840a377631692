#ifndef TESSARINE_ACCOUNTDIALOGS_H
#define TESSARINE_ACCOUNTDIALOGS_H

#include <QDialog>

namespace Ui {
class AccountInformationDialog;
class ChangePasswordDialog;
}

// The account's name, level, personal data and password; a form whose values are not filled in yet.
class AccountInformationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AccountInformationDialog(QWidget *parent = nullptr);
    ~AccountInformationDialog() override;

private slots:
    void on_pushButton_clicked();
    void on_showPasswordCheckBox_stateChanged(int state);
    void on_resetPushButton_clicked();

private:
    Ui::AccountInformationDialog *ui;
};

// Asks for the current and a new password; nothing typed is read or sent.
class ChangePasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChangePasswordDialog(QWidget *parent = nullptr);
    ~ChangePasswordDialog() override;

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    Ui::ChangePasswordDialog *ui;
};

#endif
