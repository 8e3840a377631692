/*
 * Drives the account information dialog and the password dialog opened from it, both through
 * MainWindow::showAccountInformation(). Nested callbacks, each set before its dialog opens, do the
 * work: the outer one reads the labels and toggles the password field, then clicks through to the
 * inner one, which types two different new passwords and presses the button named by the data row.
 * The callbacks only record what they see; the comparisons run after the call has returned.
 */
#include "app/mainwindow.h"
#include "online/accountdialogs.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The text must match exactly, and null comes back when no button has it. The callers click the
// result directly, so the labels passed in must follow those of the dialogs.
QPushButton *button(QWidget *dialog, const QString &text)
{
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

} // namespace

class TestAccountDialogs : public QObject
{
    Q_OBJECT

private slots:
    void informationFormAndPasswordDialog_data();
    void informationFormAndPasswordDialog();
};

void TestAccountDialogs::informationFormAndPasswordDialog_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    // The passwords typed below differ, "new-1" and "new-2", yet this row expects the dialog to
    // close with Accepted.
    QTest::newRow("确定 with mismatching passwords") << QStringLiteral("确定") << int(QDialog::Accepted);
    QTest::newRow("取消") << QStringLiteral("取消") << int(QDialog::Rejected);
}

void TestAccountDialogs::informationFormAndPasswordDialog()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    QTemporaryDir folder;
    TestSupport::useProgramFolderCopy(folder);
    MainWindow window;

    QStringList values;
    QString passwordBefore;
    QList<QLineEdit::EchoMode> echoes;
    QString passwordTitle;
    QList<QLineEdit::EchoMode> passwordEchoes;
    // -1 is neither Rejected (0) nor Accepted (1), so a finished() that did not arrive fails the
    // comparison in both rows.
    int passwordResult = -1;
    bool stayedOpen = false;
    QString title;
    // A failing QCOMPARE or QVERIFY returns only from the function it stands in; in this callback
    // it would skip the clicks that close the dialogs. Values therefore go into locals captured by
    // reference.
    TestSupport::answerNextModal([&](QWidget *modal) {
        title = modal->windowTitle();
        for (const char *name : {"accountNameLabel", "memberLevelLabel", "memberShipDateRangeLabel", "userIdLabel",
                                 "genderLabel", "birthdayLabel", "ageLabel", "horoscopeLabel", "emailLabel", "qqIdLabel",
                                 "weChatIdLabel", "signUpDateLabel", "signUpAgeLabel"})
            values << modal->findChild<QLabel *>(QLatin1String(name))->text();
        auto *passwordEdit = modal->findChild<QLineEdit *>(QStringLiteral("passwordLineEdit"));
        auto *show = modal->findChild<QCheckBox *>(QStringLiteral("showPasswordCheckBox"));
        passwordBefore = passwordEdit->text();
        passwordEdit->setText(QStringLiteral("typed"));
        echoes << passwordEdit->echoMode();
        show->setChecked(true);
        echoes << passwordEdit->echoMode();
        show->setChecked(false);
        echoes << passwordEdit->echoMode();

        TestSupport::answerNextModal([&](QWidget *inner) {
            passwordTitle = inner->windowTitle();
            const QList<QLineEdit *> edits = inner->findChildren<QLineEdit *>();
            for (QLineEdit *edit : edits)
                passwordEchoes << edit->echoMode();
            edits.value(1)->setText(QStringLiteral("new-1"));
            edits.value(2)->setText(QStringLiteral("new-2"));
            auto *dialog = qobject_cast<QDialog *>(inner);
            QObject::connect(dialog, &QDialog::finished, [&](int code) { passwordResult = code; });
            button(inner, answer)->click();
        });
        button(modal, QStringLiteral("重置密码"))->click();
        // Read after the inner dialog has closed and before 关闭 is clicked, so it tells whether the
        // outer dialog survived the inner one.
        stayedOpen = modal->isVisible();
        button(modal, QStringLiteral("关闭"))->click();
    });
    window.showAccountInformation();

    QCOMPARE(title, QStringLiteral("账户信息"));
    QCOMPARE(values.size(), 13);
    QCOMPARE(values.count(QStringLiteral("-")), 13);
    QVERIFY(passwordBefore.isEmpty());
    QCOMPARE(echoes, QList<QLineEdit::EchoMode>({QLineEdit::Password, QLineEdit::Normal, QLineEdit::Password}));
    QCOMPARE(passwordTitle, QStringLiteral("重置密码"));
    QCOMPARE(passwordEchoes, QList<QLineEdit::EchoMode>({QLineEdit::Password, QLineEdit::Password, QLineEdit::Password}));
    QCOMPARE(passwordResult, result);
    QVERIFY(stayedOpen);
    // Both dialogs are gone once they returned.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<AccountInformationDialog *>(widget) && !qobject_cast<ChangePasswordDialog *>(widget));
}

TESSARINE_TEST_MAIN(TestAccountDialogs)
#include "tst_accountdialogs.moc"
