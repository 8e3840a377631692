/*
 * Checks the parser of BuildInfo.ini, the dialog that shows its values, and the file in the built
 * program folder. For most tests init() makes an empty temporary folder the current directory,
 * because getBuildInformation() without a path and the dialog look for the file there; write()
 * fills it when a test needs one. The last test passes an explicit path instead and compares the
 * hash with what git reports for the source tree.
 */
#include "tests/app/logcapture.h"
#include "tests/testsupport.h"

#include "online/buildinformation.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

class TestBuildInformation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readsLines_data();
    void readsLines();
    void missingFile();
    void dialogShowsTheFile();
    void builtFolderHoldsTheCheckoutsCommit();

private:
    void write(const QByteArray &content);
    std::unique_ptr<QTemporaryDir> dir;
};

void TestBuildInformation::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(dir->path());
}

void TestBuildInformation::cleanup()
{
    // Leaves the folder before it is removed, since some systems refuse to delete the current
    // directory of a process.
    QDir::setCurrent(QDir::tempPath());
    dir.reset();
}

void TestBuildInformation::write(const QByteArray &content)
{
    // The local QFile closes on return, which flushes the content before the parser opens the
    // file.
    QFile file(QStringLiteral("BuildInfo.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestBuildInformation::readsLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("fields"); // time, compiler, hardware, system, hash
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("one key") << QByteArray("BuildHash=abc\n") << QStringList{"", "", "", "", "abc"} << QStringList{};
    QTest::newRow("all keys, any order")
        << QByteArray("OSInfo=Debian 12\nBuildTimeStamp=2026-12-27\nHWInfo=x86_64\nCompilerInfo=GNU 12\nBuildHash=f00\n")
        << QStringList{"2026-12-27", "GNU 12", "x86_64", "Debian 12", "f00"} << QStringList{};
    // The line is trimmed before it is reported, so " = " shows up as "=". Blanks next to the sign
    // are not removed: "OSInfo = x" has the key "OSInfo " with a trailing blank, which is unknown.
    QTest::newRow("blanks round the sign")
        << QByteArray(" = \nOSInfo = x\n") << QStringList{"", "", "", "", ""}
        << QStringList{"Unknown config line: =", "Unknown config line: OSInfo = x"};
    // A second sign makes the whole line unknown, even after a known key, so a value cannot
    // contain "=".
    QTest::newRow("two signs") << QByteArray("a=b=c\nOSInfo=a=b\n") << QStringList{"", "", "", "", ""}
                               << QStringList{"Unknown config line: a=b=c", "Unknown config line: OSInfo=a=b"};
    QTest::newRow("crlf") << QByteArray("BuildHash=abc\r\nHWInfo=arm64\r\n") << QStringList{"", "", "arm64", "", "abc"}
                          << QStringList{};
    QTest::newRow("later line wins") << QByteArray("CompilerInfo=one\nCompilerInfo=two\n")
                                     << QStringList{"", "two", "", "", ""} << QStringList{};
    // An empty value is accepted without a warning, while an empty key and a key in other letter
    // case are reported.
    QTest::newRow("empty value, empty key, other case")
        << QByteArray("HWInfo=\n=x\nbuildhash=abc\n") << QStringList{"", "", "", "", ""}
        << QStringList{"Unknown config line: =x", "Unknown config line: buildhash=abc"};
    // Trimming works on the whole line, not on the value: "OSInfo=  Linux  " loses the blanks at
    // its end but keeps the two after the sign. Blank lines and indented # lines are passed over
    // without a warning.
    QTest::newRow("blank and comment lines") << QByteArray("   \n   # note\n\t\nOSInfo=  Linux  \n")
                                             << QStringList{"", "", "", "  Linux", ""} << QStringList{};
    QTest::newRow("utf-8 value") << QByteArray("HWInfo=八核 处理器\n") << QStringList{"", "", "八核 处理器", "", ""}
                                 << QStringList{};
}

void TestBuildInformation::readsLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, warnings);
    write(content);
    LogCapture log;
    BuildInformation info;
    QVERIFY(getBuildInformation(info));
    QCOMPARE(QStringList({info.buildTimeStamp, info.compilerInfo, info.hwInfo, info.osInfo, info.buildHash}), fields);
    QCOMPARE(LogCapture::starting({QStringLiteral("Unknown config line: ")}), warnings);
}

void TestBuildInformation::missingFile()
{
    LogCapture log;
    BuildInformation info;
    // Set beforehand to show that a failed read leaves the caller's structure as it was.
    info.osInfo = QStringLiteral("kept");
    QVERIFY(!getBuildInformation(info));
    QCOMPARE(info.osInfo, QStringLiteral("kept"));
    QVERIFY(LogCapture::contains(QStringLiteral("Failed to open build information file: BuildInfo.ini")));

    BuildSystemInfoDialog dialog;
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        QCOMPARE(edit->text(), QStringLiteral("未知"));
    // Keeps the loop above from passing on a dialog without any fields.
    QCOMPARE(dialog.findChildren<QLineEdit *>().size(), 5);
}

void TestBuildInformation::dialogShowsTheFile()
{
    // 211 characters, far wider than the field. Cursor position 0 means that the start of the
    // value is in view rather than its end.
    const QString longValue = QStringLiteral("GNU 12.2.0 ") + QString(200, QLatin1Char('x'));
    write("CompilerInfo=" + longValue.toUtf8() + "\nBuildHash=abc\n");
    BuildSystemInfoDialog dialog;
    const auto edit = [&dialog](const char *name) { return dialog.findChild<QLineEdit *>(QLatin1String(name)); };
    QCOMPARE(edit("buildCompilerLineEdit")->text(), longValue);
    QCOMPARE(edit("buildCompilerLineEdit")->cursorPosition(), 0);
    QCOMPARE(edit("buildHashLineEdit")->text(), QStringLiteral("abc"));
    // A key the file lacks shows empty, not "未知".
    QCOMPARE(edit("buildTimeLineEdit")->text(), QString());
    QVERIFY(edit("buildOSLineEdit")->isReadOnly());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("构建系统信息"));
    QCOMPARE(dialog.size(), QSize(640, 209));
    // Equal limits mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void TestBuildInformation::builtFolderHoldsTheCheckoutsCommit()
{
    QProcess git;
    git.start(QStringLiteral("git"), {QStringLiteral("-C"), QStringLiteral(TESSARINE_SOURCE_DIR),
                                      QStringLiteral("rev-parse"), QStringLiteral("HEAD")});
    // Covers a git that is not installed as well, as waitForFinished() also returns false when the
    // process did not start.
    if (!git.waitForFinished(10000) || git.exitCode() != 0)
        QSKIP("The sources are not a git checkout.");
    const QString head = QString::fromLatin1(git.readAllStandardOutput().trimmed());

    BuildInformation info;
    QVERIFY(getBuildInformation(info, TestSupport::programDir() + QStringLiteral("/BuildInfo.ini")));
    // HEAD is read when the test runs, the file was written earlier; after a new commit it must be
    // generated again for the two to match.
    QCOMPARE(info.buildHash, head);
    QVERIFY(info.compilerInfo.contains(QStringLiteral("Qt 5.")));
    QVERIFY(!info.buildTimeStamp.isEmpty());
    QVERIFY(!info.hwInfo.isEmpty());
    QVERIFY(!info.osInfo.isEmpty());
}

TESSARINE_TEST_MAIN(TestBuildInformation)
#include "tst_buildinformation.moc"
