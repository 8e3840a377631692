/*
 * Fills the login form from the settings, then lets a password store decide whether accounts can
 * be remembered. The constructor loads the account slots and probes the store; storeProbed unlocks
 * the check box and asks for one password, which storePasswordRead puts into the form. A click on
 * the login button starts the handshake and, with the box ticked, saveCredential rewrites the
 * slots. The map "remembered" mirrors the slots in between, so saving need not read the settings
 * again.
 */
#include "online/logindialog.h"

#include "online/networkaccessmanager.h"
#include "online/passwordstore.h"
#include "online/website.h"
#include "ui_logindialog.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QtDebug>

namespace {

const QString userNameKey = QStringLiteral("LoginUserName");
// Used only to delete entries; no password is written under this key.
const QString passwordKey = QStringLiteral("LoginPassword");
const QString rememberKey = QStringLiteral("RememberAccount");
const QString loginPage = QStringLiteral("/wordpress-4.6.1/wp-login.php");

// Gives the settings key of one slot: "LoginUserName" and 0 make "LoginUserName0".
QString indexed(const QString &key, int index)
{
    return key + QString::number(index);
}

} // namespace

LoginDialog::LoginDialog(QWidget *parent, PasswordStore *passwordStore)
    : QDialog(parent), ui(new Ui::LoginDialog), cipher(SimpleCrypt::settingsKey()), store(passwordStore)
{
    qDebug() << "LoginDialog::LoginDialog(QWidget *parent)";
    ui->setupUi(this);
    ui->serverAddressComboBox->addItem(WebSite::baseAddress() + loginPage);
    ui->userNameComboBox->lineEdit()->setClearButtonEnabled(true);
    // Nothing is remembered until a secret store has answered.
    ui->rememberAccountCheckBox->setEnabled(false);

    // Slot order is the order in the combo box, so slot 0 comes first. Empty slots are skipped but
    // do not end the search.
    for (int i = 0; i < MaxAccounts; ++i) {
        const QString name = getEncryptedSettings(indexed(userNameKey, i));
        if (name.isEmpty())
            continue;
        if (ui->userNameComboBox->count() == 0)
            ui->rememberAccountCheckBox->setChecked(true);
        ui->userNameComboBox->addItem(name);
        const QString remember = getEncryptedSettings(indexed(rememberKey, i));
        // The count is 1 just after the first name was added, the one the box shows. Only its
        // password is fetched, and only if its flag is "1"; the read itself waits for storeProbed.
        if (ui->userNameComboBox->count() == 1 && remember == QLatin1String("1"))
            pendingAccount = name;
        remembered.insert(indexed(userNameKey, i), name);
        remembered.insert(indexed(rememberKey, i), remember);
    }

    client = new NetworkAccessManager(this);
    connect(client, &NetworkAccessManager::handshakeFinished, this, &LoginDialog::handshakeFinished);

    // The store made here is a child of the dialog and is deleted with it; a given one is not
    // reparented.
    if (!store)
        store = new KeychainPasswordStore(this);
    connect(store, &PasswordStore::probed, this, &LoginDialog::storeProbed);
    connect(store, &PasswordStore::passwordRead, this, &LoginDialog::storePasswordRead);
    // Comes after the connections, so that an answer given during the call itself is not lost.
    store->probe();
}

LoginDialog::~LoginDialog()
{
    delete ui;
}

QString LoginDialog::getEncryptedSettings(const QString &key) const
{
    const QVariant value = QSettings().value(key);
    if (!value.isValid())
        return QString();
    return cipher.decryptToString(value.toString());
}

void LoginDialog::storeProbed(bool available)
{
    qDebug() << "void LoginDialog::storeProbed(bool available)" << available;
    // The constructor may have ticked the box while it was disabled; the tick stays if the store
    // is there and is taken back below if not.
    ui->rememberAccountCheckBox->setEnabled(available);
    if (!available) {
        ui->rememberAccountCheckBox->setChecked(false);
        ui->rememberAccountCheckBox->setToolTip(
            tr("没有可用的系统密钥存储服务(如GNOME密钥环或KWallet), 无法安全地保存密码, 因此不能记住帐号。"));
        pendingAccount.clear();
        return;
    }
    ui->rememberAccountCheckBox->setToolTip(QString());
    if (!pendingAccount.isEmpty())
        store->read(pendingAccount);
}

void LoginDialog::storePasswordRead(const QString &account, const QString &password)
{
    // Drops answers for other accounts. As the name is cleared on the first match, a second answer
    // for the same account is dropped too.
    if (account != pendingAccount)
        return;
    pendingAccount.clear();
    // Only while the account is still the one shown and nothing was typed.
    if (ui->userNameComboBox->currentText().trimmed() == account && ui->passwordLineEdit->text().isEmpty())
        ui->passwordLineEdit->setText(password);
}

// Moves the current account to slot 0 and the others down in their old order: with A, B, C stored,
// a login as C leaves C, A, B.
void LoginDialog::saveCredential()
{
    qDebug() << "void LoginDialog::saveCredential()";
    QSettings settings;
    // Every slot is emptied first, or a shorter new list would leave old entries behind its end.
    for (int i = 0; i < MaxAccounts; ++i) {
        settings.remove(indexed(userNameKey, i));
        settings.remove(indexed(passwordKey, i));
        settings.remove(indexed(rememberKey, i));
    }
    settings.sync();

    const QString current = ui->userNameComboBox->currentText().trimmed();
    // Collects the new slots apart from "remembered", which the loop below still reads by the old
    // slot numbers.
    QMap<QString, QString> saved;
    auto write = [&](int index, const QString &name, const QString &remember) {
        settings.setValue(indexed(rememberKey, index), cipher.encryptToString(remember));
        settings.setValue(indexed(userNameKey, index), cipher.encryptToString(name));
        saved.insert(indexed(userNameKey, index), name);
        saved.insert(indexed(rememberKey, index), remember);
    };
    write(0, current, QStringLiteral("1"));
    // A name of blanks only is empty after trimming, and then the store is left alone.
    if (!current.isEmpty())
        store->write(current, ui->passwordLineEdit->text());

    // Slot 0 is taken, so the others start at 1. With ten stored names and a new one, the names of
    // slots 0 to 8 move to 1 to 9, next reaches 10, and the name of slot 9 is dropped. If the
    // current name was among the ten, it is skipped and the other nine fit.
    int next = 1;
    for (int j = 0; j < MaxAccounts; ++j) {
        const QString name = remembered.value(indexed(userNameKey, j));
        if (name.isEmpty() || name == current)
            continue;
        if (next < MaxAccounts) {
            write(next++, name, remembered.value(indexed(rememberKey, j)));
        } else {
            // The oldest account goes, and its password with it.
            store->remove(name);
        }
    }
    settings.sync();
    // A later login of this dialog keeps what this one saved.
    remembered = saved;
}

void LoginDialog::on_signUpPushButton_clicked()
{
    qDebug() << "void LoginDialog::on_signUpPushButton_clicked()";
    QDesktopServices::openUrl(WebSite::url(loginPage + QStringLiteral("?action=register")));
}

void LoginDialog::on_retrievePasswordPushButton_clicked()
{
    qDebug() << "void LoginDialog::on_retrievePasswordPushButton_clicked()";
    QDesktopServices::openUrl(WebSite::url(loginPage + QStringLiteral("?action=lostpassword")));
}

void LoginDialog::on_loginPushButton_clicked()
{
    qDebug() << "void LoginDialog::on_loginPushButton_clicked()";
    client->getApiControllerList();
    // A tick alone is not enough: the constructor can set it before the store has answered, and
    // only storeProbed enables the box.
    if (ui->rememberAccountCheckBox->isEnabled() && ui->rememberAccountCheckBox->isChecked())
        saveCredential();
}

void LoginDialog::handshakeFinished(bool ok, const QString &message)
{
    QMessageBox box(ok ? QMessageBox::Information : QMessageBox::Warning, tr("登录"), message, QMessageBox::Ok, this);
    // By default the box guesses whether a text is rich text; this shows markup in the message as
    // plain characters.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void LoginDialog::on_showPasswordCheckBox_stateChanged(int state)
{
    ui->passwordLineEdit->setEchoMode(state == Qt::Checked ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginDialog::on_closePushButton_clicked()
{
    reject();
}

void LoginDialog::on_userNameComboBox_editTextChanged(const QString &text)
{
    qDebug() << "void LoginDialog::on_userNameComboBox_editTextChanged(const QString &)" << text;
    // A password never goes with another name than its own.
    ui->passwordLineEdit->clear();
    // Clearing an already empty password field emits no textChanged, so the button has to be
    // refreshed here as well.
    updateLoginButton();
}

void LoginDialog::on_passwordLineEdit_textChanged(const QString &)
{
    qDebug() << "void LoginDialog::on_passwordLineEdit_textChanged(const QString &)";
    updateLoginButton();
}

void LoginDialog::updateLoginButton()
{
    ui->loginPushButton->setEnabled(!ui->userNameComboBox->currentText().isEmpty()
                                    && !ui->passwordLineEdit->text().isEmpty());
}
