#ifndef TESSARINE_LOGINDIALOG_H
#define TESSARINE_LOGINDIALOG_H

#include "online/simplecrypt.h"

#include <QDialog>
#include <QMap>
#include <QString>

class NetworkAccessManager;
class PasswordStore;

namespace Ui {
class LoginDialog;
}

// The login window of the online account: offers the last ten accounts, most
// recent first, and starts the API handshake. Account names and flags are
// kept enciphered in the settings; passwords only in a secret store.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    // A null store means the desktop's secret store; a given one stays the caller's.
    explicit LoginDialog(QWidget *parent = nullptr, PasswordStore *passwordStore = nullptr);
    ~LoginDialog() override;

    static const int MaxAccounts = 10;

    // The deciphered setting, empty when absent or refused by the cipher.
    QString getEncryptedSettings(const QString &key) const;
    // Writes the current account first, then the earlier ones, at most ten.
    void saveCredential();
    NetworkAccessManager *apiClient() const { return client; }

private slots:
    void on_signUpPushButton_clicked();
    void on_retrievePasswordPushButton_clicked();
    void on_loginPushButton_clicked();
    void on_showPasswordCheckBox_stateChanged(int state);
    void on_closePushButton_clicked();
    void on_userNameComboBox_editTextChanged(const QString &text);
    void on_passwordLineEdit_textChanged(const QString &text);
    void storeProbed(bool available);
    void storePasswordRead(const QString &account, const QString &password);
    void handshakeFinished(bool ok, const QString &message);

private:
    void updateLoginButton();

    Ui::LoginDialog *ui;
    SimpleCrypt cipher;
    // Deciphered names ("LoginUserName" + i) and flags ("RememberAccount" + i).
    QMap<QString, QString> remembered;
    NetworkAccessManager *client = nullptr;
    PasswordStore *store = nullptr;
    // The account whose remembered password is asked of the store.
    QString pendingAccount;
};

#endif
