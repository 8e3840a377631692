/*
 * Tests LoginDialog: the list of up to ten remembered accounts, the passwords kept in a separate
 * secret store, and the handshake with the site after a login. Account names sit encrypted in
 * QSettings under numbered keys, newest first, while passwords go through the PasswordStore
 * interface, here mostly MemoryPasswordStore. Its replies arrive through the event loop, so tests
 * that depend on the store wait until the remember box is enabled before they log in. HttpFixture
 * plays the site, and MessageBoxCloser collects the texts of the result boxes.
 */
#include "app/mainwindow.h"
#include "online/logindialog.h"
#include "online/passwordstore.h"
#include "online/simplecrypt.h"
#include "tests/online/httpfixture.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A secret store in memory that answers as a desktop's would, or not at all.
class MemoryPasswordStore : public PasswordStore
{
public:
    // The answer that probe() will give. It does not block read() or write(), so a test can tell
    // whether the dialog itself keeps away from a store that reported false.
    bool available = true;
    QMap<QString, QString> passwords;

    void probe() override
    {
        // The zero timer delivers the reply from the event loop, after the dialog's constructor
        // has returned. With this as context, a reply still pending when the store is deleted is
        // dropped.
        QTimer::singleShot(0, this, [this]() { emit probed(available); });
    }
    void read(const QString &account) override
    {
        // The account is copied into the reply and its password looked up only when the timer
        // fires. An unknown account gives an empty password.
        QTimer::singleShot(0, this, [this, account]() { emit passwordRead(account, passwords.value(account)); });
    }
    // Takes effect at once, which lets tests inspect passwords right after the click on the login
    // button.
    void write(const QString &account, const QString &password) override { passwords.insert(account, password); }
    void remove(const QString &account) override { passwords.remove(account); }
};

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Must be a slot, since QDesktopServices calls the handler by name through the meta-object
    // system.
    void open(const QUrl &url) { opened << url; }
};

// Uses the same key as the dialog; otherwise names written by storeAccount() could not be read
// there, nor the dialog's entries by storedNames().
const SimpleCrypt cipher(SimpleCrypt::DefaultKey);

// Writes the two keys of one slot, 0 to 9, both encrypted, the flag as well. The password is not
// part of it; tests add that to the store separately.
void storeAccount(int index, const QString &name, const QString &remember = QStringLiteral("1"))
{
    QSettings settings;
    settings.setValue(QStringLiteral("LoginUserName%1").arg(index), cipher.encryptToString(name));
    settings.setValue(QStringLiteral("RememberAccount%1").arg(index), cipher.encryptToString(remember));
}

// The remembered names by index, "" where there is none.
QStringList storedNames()
{
    QSettings settings;
    QStringList names;
    for (int i = 0; i < 10; ++i)
        names << cipher.decryptToString(settings.value(QStringLiteral("LoginUserName%1").arg(i)).toString());
    return names;
}

// Both ends are included: from 0 to 8 gives nine names.
QStringList names(const QString &prefix, int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << prefix + QString::number(i);
    return list;
}

} // namespace

class TestLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nothingRemembered();
    void accountsWithGaps_data();
    void accountsWithGaps();
    void newAccountDropsTheOldest();
    void loginAsTheFifthMovesItFirst();
    void secondLoginKeepsTheFirst();
    void notRememberedKeepsTheKeys();
    void noPasswordInTheSettingsFile();
    void withoutASecretStoreNothingIsRemembered();
    void desktopStoreWithoutASessionBus();
    void typingAndShowing();
    void loginShowsTheHandshake();
    void pagesOpenInTheBrowser();
    void mainWindowKeepsTheDialog();

private:
    // These helpers find the widgets by object name, so renaming one in the dialog makes them
    // return null.
    QComboBox *userName(LoginDialog &d) { return d.findChild<QComboBox *>(QStringLiteral("userNameComboBox")); }
    QLineEdit *password(LoginDialog &d) { return d.findChild<QLineEdit *>(QStringLiteral("passwordLineEdit")); }
    QCheckBox *remember(LoginDialog &d) { return d.findChild<QCheckBox *>(QStringLiteral("rememberAccountCheckBox")); }
    QPushButton *loginButton(LoginDialog &d) { return d.findChild<QPushButton *>(QStringLiteral("loginPushButton")); }
    void logIn(LoginDialog &d, const QString &name, const QString &pass);
    void storeTen();

    HttpFixture *site = nullptr;
    MemoryPasswordStore *store = nullptr;
    TestSupport::MessageBoxCloser *boxes = nullptr;
};

void TestLoginDialog::initTestCase()
{
    // No desktop secret store may answer, on a developer's desktop neither.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tessarine-test-bus");
}

void TestLoginDialog::init()
{
    TestSupport::clearSettings();
    site = new HttpFixture(this);
    // The dialog takes its server address from this setting, so it has to be in place before a
    // dialog is constructed.
    QSettings().setValue(QStringLiteral("WebSiteBaseAddress"), site->baseAddress());
    // Has no parent and is deleted in cleanup(). The dialogs are locals of the tests, so they are
    // gone before the store they point to.
    store = new MemoryPasswordStore;
    boxes = new TestSupport::MessageBoxCloser;
}

void TestLoginDialog::cleanup()
{
    delete boxes;
    delete store;
    delete site;
}

void TestLoginDialog::logIn(LoginDialog &d, const QString &name, const QString &pass)
{
    // The name goes in first, because changing it clears the password field, as typingAndShowing()
    // checks.
    userName(d)->setEditText(name);
    password(d)->setText(pass);
    QVERIFY(loginButton(d)->isEnabled());
    loginButton(d)->click();
}

void TestLoginDialog::storeTen()
{
    // Fills all ten slots, so that the next new account has to push one out. Slot 3, for example,
    // holds 用户3 with the password 密码3.
    for (int i = 0; i < 10; ++i) {
        storeAccount(i, QStringLiteral("用户%1").arg(i));
        store->passwords.insert(QStringLiteral("用户%1").arg(i), QStringLiteral("密码%1").arg(i));
    }
}

void TestLoginDialog::nothingRemembered()
{
    LoginDialog dialog(nullptr, store);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("登录"));
    QCOMPARE(userName(dialog)->count(), 0);
    QVERIFY(!remember(dialog)->isChecked());
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("autoLoginCheckBox"))->isChecked());
    QVERIFY(password(dialog)->text().isEmpty());
    QVERIFY(!loginButton(dialog)->isEnabled());
    // The remember box stays disabled until the store has answered the probe, which makes it the
    // sign to wait for in these tests.
    QTRY_VERIFY(remember(dialog)->isEnabled());
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("serverAddressComboBox"))->itemText(0),
             site->baseAddress() + QStringLiteral("/wordpress-4.6.1/wp-login.php"));
}

void TestLoginDialog::accountsWithGaps_data()
{
    QTest::addColumn<QString>("rememberFlag");
    QTest::addColumn<bool>("filled");
    QTest::newRow("remembered with its password") << QStringLiteral("1") << true;
    // With the flag at 0 the account is still listed and selected, but its password is not filled
    // in.
    QTest::newRow("flag not 1") << QStringLiteral("0") << false;
}

void TestLoginDialog::accountsWithGaps()
{
    QFETCH(QString, rememberFlag);
    QFETCH(bool, filled);
    // Slots 2 and 5 are used and the others empty. The dialog closes the gaps, listing them as
    // items 0 and 1, and selects the first.
    storeAccount(2, QStringLiteral("李四"), rememberFlag);
    storeAccount(5, QStringLiteral("王五"));
    store->passwords.insert(QStringLiteral("李四"), QStringLiteral("lisi-pw"));
    store->passwords.insert(QStringLiteral("王五"), QStringLiteral("wangwu-pw"));
    LoginDialog dialog(nullptr, store);
    QCOMPARE(userName(dialog)->count(), 2);
    QCOMPARE(userName(dialog)->itemText(0), QStringLiteral("李四"));
    QCOMPARE(userName(dialog)->itemText(1), QStringLiteral("王五"));
    QCOMPARE(userName(dialog)->currentText(), QStringLiteral("李四"));
    // Holds in both rows: the flag decides about filling the password, not about the state of this
    // box.
    QVERIFY(remember(dialog)->isChecked());
    QTRY_VERIFY(remember(dialog)->isEnabled());
    if (filled)
        QTRY_COMPARE(password(dialog)->text(), QStringLiteral("lisi-pw"));
    // In the row without a password there is no event to wait for, so a late reply gets 20 ms to
    // show up before the field is checked.
    QTest::qWait(20);
    QCOMPARE(password(dialog)->text(), filled ? QStringLiteral("lisi-pw") : QString());
    QCOMPARE(loginButton(dialog)->isEnabled(), filled);
}

void TestLoginDialog::newAccountDropsTheOldest()
{
    storeTen();
    LoginDialog dialog(nullptr, store);
    QTRY_VERIFY(remember(dialog)->isEnabled());
    logIn(dialog, QStringLiteral("  新用户 "), QStringLiteral("new-pw"));
    // The name is stored trimmed in slot 0, and 用户0 to 用户8 move down to slots 1 to 9. 用户9 falls
    // off the end, and its password must leave the store with it.
    QCOMPARE(storedNames(), QStringList({QStringLiteral("新用户")}) + names(QStringLiteral("用户"), 0, 8));
    QCOMPARE(store->passwords.value(QStringLiteral("新用户")), QStringLiteral("new-pw"));
    QVERIFY(!store->passwords.contains(QStringLiteral("用户9")));
    QCOMPARE(store->passwords.value(QStringLiteral("用户8")), QStringLiteral("密码8"));
}

void TestLoginDialog::loginAsTheFifthMovesItFirst()
{
    storeTen();
    LoginDialog dialog(nullptr, store);
    QTRY_VERIFY(remember(dialog)->isEnabled());
    userName(dialog)->setCurrentIndex(4);
    // No event loop runs between the selection and the click, so a reply from the store cannot
    // replace the typed password in between.
    password(dialog)->setText(QStringLiteral("changed"));
    loginButton(dialog)->click();
    // Moving slot 4 to the front gives 4, 0, 1, 2, 3, 5 to 9: only the entries ahead of it shift
    // by one.
    QCOMPARE(storedNames(), QStringList({QStringLiteral("用户4")}) + names(QStringLiteral("用户"), 0, 3)
                                + names(QStringLiteral("用户"), 5, 9));
    QCOMPARE(store->passwords.value(QStringLiteral("用户4")), QStringLiteral("changed"));
    // Still ten, as the account was moved and its password replaced, with none dropped.
    QCOMPARE(store->passwords.size(), 10);
}

void TestLoginDialog::secondLoginKeepsTheFirst()
{
    storeAccount(0, QStringLiteral("甲"));
    LoginDialog dialog(nullptr, store);
    QTRY_VERIFY(remember(dialog)->isEnabled());
    logIn(dialog, QStringLiteral("乙"), QStringLiteral("pw-b"));
    // Uses the same dialog again. This login must build on the list left by the one before;
    // working from the list read at construction would lose 乙.
    logIn(dialog, QStringLiteral("丙"), QStringLiteral("pw-c"));
    QCOMPARE(storedNames().mid(0, 4), QStringList({QStringLiteral("丙"), QStringLiteral("乙"), QStringLiteral("甲"), QString()}));
}

void TestLoginDialog::notRememberedKeepsTheKeys()
{
    storeTen();
    // A copy of every key and value. An equal number of keys and equal values together show that
    // nothing was added, changed or removed.
    QMap<QString, QVariant> before;
    {
        QSettings settings;
        for (const QString &key : settings.allKeys())
            before.insert(key, settings.value(key));
    }
    LoginDialog dialog(nullptr, store);
    QTRY_VERIFY(remember(dialog)->isEnabled());
    // storeTen() leaves remembered accounts, with which the box starts out checked.
    remember(dialog)->setChecked(false);
    logIn(dialog, QStringLiteral("新用户"), QStringLiteral("new-pw"));
    QSettings settings;
    QCOMPARE(settings.allKeys().size(), before.size());
    for (auto it = before.begin(); it != before.end(); ++it)
        QCOMPARE(settings.value(it.key()), it.value());
    QVERIFY(!store->passwords.contains(QStringLiteral("新用户")));
}

void TestLoginDialog::noPasswordInTheSettingsFile()
{
    const QStringList passwords = {QStringLiteral("Secret-Pass-1"), QStringLiteral("密码二号")};
    {
        LoginDialog dialog(nullptr, store);
        QTRY_VERIFY(remember(dialog)->isEnabled());
        // With nothing remembered the box starts unchecked, and the passwords would not be kept at
        // all.
        remember(dialog)->setChecked(true);
        logIn(dialog, QStringLiteral("first"), passwords.at(0));
        logIn(dialog, QStringLiteral("第二"), passwords.at(1));
    }
    LoginDialog again(nullptr, store);
    // Shows that the last password was really saved and can be read back, so its absence from the
    // settings file is not for want of saving.
    QTRY_COMPARE(password(again)->text(), passwords.at(1));

    QSettings settings;
    // Writes pending changes to disk, so that the bytes read below are current.
    settings.sync();
    QFile file(settings.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Confirms that this is the file with the account entries; the searches that follow would pass
    // on any unrelated file.
    QVERIFY(bytes.contains("LoginUserName0"));
    for (const QString &secret : passwords) {
        QVERIFY(!bytes.contains(secret.toUtf8()));
        // Under every lead byte the cipher could have drawn.
        for (int lead = 0; lead < 256; ++lead)
            QVERIFY(!bytes.contains(cipher.encryptToByteArray(secret.toUtf8(), quint8(lead)).toBase64()));
    }
    // Looks from the other side: every value is decrypted and compared, so a password under an
    // unexpected key is found too.
    for (const QString &key : settings.allKeys())
        QVERIFY(!passwords.contains(cipher.decryptToString(settings.value(key).toString())));
}

void TestLoginDialog::withoutASecretStoreNothingIsRemembered()
{
    storeAccount(0, QStringLiteral("甲"));
    store->passwords.insert(QStringLiteral("甲"), QStringLiteral("pw"));
    // The password stays in the map although the probe reports no store, so the empty field
    // checked below means that the dialog did not fill it in.
    store->available = false;
    LoginDialog dialog(nullptr, store);
    QCOMPARE(userName(dialog)->currentText(), QStringLiteral("甲"));
    // The box is disabled before the probe is answered as well as after a refusal, so its state
    // cannot show that the answer has come. The tool tip can, as it is set only then.
    QTRY_VERIFY(!remember(dialog)->toolTip().isEmpty());
    QVERIFY(!remember(dialog)->isEnabled());
    QVERIFY(!remember(dialog)->isChecked());
    QVERIFY(password(dialog)->text().isEmpty());
    logIn(dialog, QStringLiteral("乙"), QStringLiteral("pw-b"));
    QCOMPARE(storedNames().at(0), QStringLiteral("甲"));
    // The login itself goes through, but the new name is not written: slot 0 keeps 甲 and slot 1
    // stays empty.
    QCOMPARE(storedNames().at(1), QString());
    QVERIFY(!store->passwords.contains(QStringLiteral("乙")));
}

void TestLoginDialog::desktopStoreWithoutASessionBus()
{
    // The real secret-store client, asked where no store can answer.
    storeAccount(0, QStringLiteral("甲"));
    LoginDialog dialog;
    QCOMPARE(userName(dialog)->currentText(), QStringLiteral("甲"));
    QVERIFY(!remember(dialog)->isEnabled());
    // Allows more than the default five seconds, since this client has to fail on a real
    // connection.
    QTRY_VERIFY_WITH_TIMEOUT(!remember(dialog)->toolTip().isEmpty(), 10000);
    QVERIFY(!remember(dialog)->isEnabled());
    QVERIFY(!remember(dialog)->isChecked());
    QVERIFY(password(dialog)->text().isEmpty());
    logIn(dialog, QStringLiteral("乙"), QStringLiteral("pw-b"));
    QCOMPARE(storedNames().mid(0, 2), QStringList({QStringLiteral("甲"), QString()}));
}

void TestLoginDialog::typingAndShowing()
{
    storeAccount(0, QStringLiteral("甲"));
    store->passwords.insert(QStringLiteral("甲"), QStringLiteral("pw-a"));
    LoginDialog dialog(nullptr, store);
    QTRY_COMPARE(password(dialog)->text(), QStringLiteral("pw-a"));
    QVERIFY(loginButton(dialog)->isEnabled());

    auto *show = dialog.findChild<QCheckBox *>(QStringLiteral("showPasswordCheckBox"));
    QCOMPARE(password(dialog)->echoMode(), QLineEdit::Password);
    show->setChecked(true);
    QCOMPARE(password(dialog)->echoMode(), QLineEdit::Normal);
    show->setChecked(false);
    QCOMPARE(password(dialog)->echoMode(), QLineEdit::Password);

    // Another name never keeps this account's password.
    userName(dialog)->setEditText(QStringLiteral("甲乙"));
    // Cleared directly by the edit, without a turn of the event loop.
    QVERIFY(password(dialog)->text().isEmpty());
    QVERIFY(!loginButton(dialog)->isEnabled());
    password(dialog)->setText(QStringLiteral("x"));
    QVERIFY(loginButton(dialog)->isEnabled());
    // The test is on the untrimmed name: blanks enable the button.
    userName(dialog)->setEditText(QStringLiteral("   "));
    // Typed again because the change of name has just emptied the field.
    password(dialog)->setText(QStringLiteral("x"));
    QVERIFY(loginButton(dialog)->isEnabled());
}

void TestLoginDialog::loginShowsTheHandshake()
{
    site->serve(QStringLiteral("/api/"), "{\"controllers\":[\"core\"]}");
    site->serve(QStringLiteral("/api/info/"), "{\"status\":\"ok\"}");
    site->serve(QStringLiteral("/api/get_nonce/?controller=core&method=get_nonce"), "{\"status\":\"ok\",\"nonce\":\"abc\"}");
    LoginDialog dialog(nullptr, store);
    // Does not wait for the store's probe: the handshake has to run whether or not passwords can
    // be remembered.
    logIn(dialog, QStringLiteral("甲"), QStringLiteral("pw-a"));
    QTRY_COMPARE(boxes->texts.size(), 1);
    QVERIFY(boxes->texts.at(0).startsWith(QStringLiteral("服务器握手成功")));
    // The controller list, the info page and the nonce, one request each.
    QCOMPARE(site->requests.size(), 3);
    // No request carries the password.
    for (const HttpFixture::Request &request : site->requests)
        QVERIFY(!request.target.contains(QStringLiteral("pw-a")) && !request.body.contains("pw-a"));

    // Only the nonce answer changes, so the second handshake gets through the controller list and
    // fails in its later part.
    site->serve(QStringLiteral("/api/get_nonce/?controller=core&method=get_nonce"), "{\"status\":\"error\"}", 500);
    loginButton(dialog)->click();
    QTRY_COMPARE(boxes->texts.size(), 2);
    QVERIFY(boxes->texts.at(1).startsWith(QStringLiteral("服务器握手失败")));
}

void TestLoginDialog::pagesOpenInTheBrowser()
{
    UrlRecorder browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    LoginDialog dialog(nullptr, store);
    dialog.findChild<QPushButton *>(QStringLiteral("signUpPushButton"))->click();
    dialog.findChild<QPushButton *>(QStringLiteral("retrievePasswordPushButton"))->click();
    // Unregistered before the comparison, because a failing QCOMPARE returns at once and would
    // destroy the local recorder while it is still the handler.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(browser.opened, QList<QUrl>({site->url(QStringLiteral("/wordpress-4.6.1/wp-login.php?action=register")),
                                          site->url(QStringLiteral("/wordpress-4.6.1/wp-login.php?action=lostpassword"))}));
}

void TestLoginDialog::mainWindowKeepsTheDialog()
{
    QTemporaryDir folder;
    TestSupport::useProgramFolderCopy(folder);
    delete boxes;
    // cleanup() deletes this pointer again, which does nothing on null. With the closer gone, the
    // callback below is left to answer the modal dialog.
    boxes = nullptr;
    MainWindow window;
    QString title;
    TestSupport::answerNextModal([&title](QWidget *modal) {
        title = modal->windowTitle();
        if (auto *dialog = qobject_cast<LoginDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    window.login();
    QCOMPARE(title, QStringLiteral("登录"));
    // Counted after login() has returned: the rejected dialog is still a child of the window, not
    // deleted on closing.
    QCOMPARE(window.findChildren<LoginDialog *>().size(), 1);
}

TESSARINE_TEST_MAIN(TestLoginDialog)
#include "tst_logindialog.moc"
