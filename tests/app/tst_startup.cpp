/*
 * Tests start-up on two levels. The choice of locale and font size is checked by calling the
 * functions directly; the other tests run a separate driver program with a temporary home folder.
 * runProgram() writes settings there, starts the driver, waits, and returns the exit code,
 * standard output and log files for the test to inspect. The last test runs the driver on a
 * virtual X display instead and reads the window titles. Each run gets its own home folder, so
 * settings and logs do not carry over.
 */
#include "app/globals.h"
#include "app/startup.h"
#include "tests/testsupport.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

// Organisation and application name as Qt joins them in paths. It locates both the settings file
// and the log folder, and the part after the slash is the main window's title.
const QString appFolder = QStringLiteral("Orvane/Tessarine自动写作软件(Zenith版)");

// exitCode stays -1 when the program does not start or runs out of time, and is -2 after a crash,
// so neither can pass for the 0 of a normal end.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QStringList logFiles;
    QString logFolder;
};

// Runs the real start-up with the given settings in its own home folder.
Run runProgram(const QString &home, const QVariantMap &values, const QString &program = QString(),
               const QStringList &environment = QStringList())
{
    {
        // Destroying this object at the end of the block writes the file, which must happen before
        // the other process starts.
        QSettings settings(home + QStringLiteral("/.config/") + appFolder + QStringLiteral(".conf"),
                           QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value());
    }
    QProcess process;
    QProcessEnvironment env = TestSupport::childEnvironment(home);
    // The driver closes the window at a fixed delay; blocks of the toolkit's
    // animations still running then are reported as leaks or not depending on
    // timing. Memory errors of the sanitizer build are still caught.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    // Added last, so a caller can replace any default. Only the first '=' separates, so A=b=c sets
    // A to b=c.
    for (const QString &variable : environment)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    // Keeps error output out of run.out, which tests compare line by line.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program.isEmpty() ? QStringLiteral(TESSARINE_STARTUP_DRIVER) : program, QStringList());
    Run run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.logFolder = home + QStringLiteral("/.local/share/") + appFolder;
    run.logFiles = QDir(run.logFolder).entryList(QDir::Files);
    return run;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void locale_data();
    void locale();
    void fontSize_data();
    void fontSize();
    void runWritesOneLogFileAndExitsCleanly();
    void closedWhileTheSplashShowsExits();
    void noLogFileWithoutBit();
    void consoleOnlyInfoAtLevelFour();
    void toolkitTextsAreTranslated_data();
    void toolkitTextsAreTranslated();
    void missingTranslationIsReported();
    void rareCharactersHaveGlyphs();
    void onlyTheMainWindowHasItsTitle();
};

void TestStartup::initTestCase()
{
    g_supportedLocaleList.insert(QStringLiteral("简体中文"), QStringLiteral("zh_CN"));
    g_supportedLocaleList.insert(QStringLiteral("繁体中文"), QStringLiteral("zh_TW"));
}

// A supported custom locale wins. Otherwise zh_TW and zh_HK systems get zh_TW, and the other
// systems here get zh_CN. ZH_hk is not recognised as zh_HK, so it falls to zh_CN as well.
void TestStartup::locale_data()
{
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("custom zh_TW, English system") << "zh_TW" << "en_US" << "zh_TW";
    QTest::newRow("custom zh_CN, Taiwan system") << "zh_CN" << "zh_TW" << "zh_CN";
    QTest::newRow("unsupported custom, Hong Kong") << "en_US" << "zh_HK" << "zh_TW";
    QTest::newRow("empty custom, Taiwan") << "" << "zh_TW" << "zh_TW";
    QTest::newRow("Singapore") << "en_US" << "zh_SG" << "zh_CN";
    QTest::newRow("English") << "" << "en_US" << "zh_CN";
    QTest::newRow("case-sensitive") << "" << "ZH_hk" << "zh_CN";
}

void TestStartup::locale()
{
    QFETCH(QString, custom);
    QFETCH(QString, system);
    QTEST(chooseLocale(custom, system), "chosen");
}

void TestStartup::fontSize_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("points");
    QTest::newRow("zero") << 0 << 9;
    QTest::newRow("negative") << -3 << 9;
    QTest::newRow("fourteen") << 14 << 14;
}

void TestStartup::fontSize()
{
    QFETCH(int, stored);
    QTEST(applicationFontPointSize(stored), "points");
}

void TestStartup::runWritesOneLogFileAndExitsCleanly()
{
    QTemporaryDir home;
    // LogOutputTo is a set of bits: here 1 turns on the log file and, in a later test, 2 turns on
    // the console. LogLevel 0 does not filter out any type.
    const Run run = runProgram(home.path(), {{QStringLiteral("LogOutputTo"), 1},
                                             {QStringLiteral("LogLevel"), 0}});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.logFiles.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^ZenithEdition_\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.log$"))
                 .match(run.logFiles.first()).hasMatch(),
             qPrintable(run.logFiles.first()));

    const QStringList lines = readLines(run.logFolder + QLatin1Char('/') + run.logFiles.first());
    QVERIFY(!lines.isEmpty());
    // Only the start of a line is matched. A message with a line break in it would leave a line
    // without time and label, and fail here.
    const QRegularExpression pattern(QStringLiteral(
        "^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}: \\[(DEBUG   |WARNING |CRITICAL|FATAL   |INFO    )\\] "));
    for (const QString &line : lines)
        QVERIFY2(pattern.match(line).hasMatch(), qPrintable(line));
    QCOMPARE(lines.last().mid(25), QStringLiteral("[INFO    ] Exit successfully!"));
    // Compares whole messages from column 36 on, so the quotes around a value are part of the
    // expected text. Version and date below have to change together with the program's.
    auto has = [&lines](const QString &message) {
        for (const QString &line : lines)
            if (line.mid(36) == message)
                return true;
        return false;
    };
    QVERIFY(has(QStringLiteral("BinType = \"TESSARINE_ZENITH_EDITION\"")));
    QVERIFY(has(QStringLiteral("BinVersion = \"v5.6.0\"")));
    QVERIFY(has(QStringLiteral("Version = v5.6.0")));
    QVERIFY(has(QStringLiteral("Date = 2026-12-21")));
    QVERIFY(has(QStringLiteral("argc = 1")));
    QVERIFY(has(QStringLiteral("EnableAutoUpgrade = true")));
    QVERIFY(has(QStringLiteral("AutoGenBatch = false")));
}

void TestStartup::closedWhileTheSplashShowsExits()
{
    QTemporaryDir home;
    // An exit code of 0 rules out both a hang, which would give -1 after two minutes, and a crash,
    // which would give -2.
    QCOMPARE(runProgram(home.path(), {}, QString(), {QStringLiteral("TESSARINE_CLOSE_AFTER_MS=0")}).exitCode, 0);
}

void TestStartup::noLogFileWithoutBit()
{
    QTemporaryDir home;
    const Run run = runProgram(home.path(), {{QStringLiteral("LogOutputTo"), 0},
                                             {QStringLiteral("LogLevel"), 0}});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.logFiles.isEmpty());
    QVERIFY(run.out.isEmpty());
}

void TestStartup::consoleOnlyInfoAtLevelFour()
{
    QTemporaryDir home;
    const Run run = runProgram(home.path(), {{QStringLiteral("LogOutputTo"), 2},
                                             {QStringLiteral("LogLevel"), 4}});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.logFiles.isEmpty());
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    for (const QString &line : lines) {
        // The colour code shifts the label from 25 to 30. Level 4 leaves only info messages, which
        // are green, code 32.
        QCOMPARE(line.mid(25, 5), QStringLiteral("\33[32m"));
        QCOMPARE(line.mid(30, 10), QStringLiteral("[INFO    ]"));
        QCOMPARE(line.mid(40, 4), QStringLiteral("\33[0m"));
    }
    QVERIFY(lines.last().endsWith(QStringLiteral("Exit successfully!")));
}

void TestStartup::toolkitTextsAreTranslated_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("zh_CN") << "zh_CN"
                           << QStringList{"lookIn=查找范围：", "ok=确定", "cancel=取消", "undo=撤消(&U)"};
    QTest::newRow("zh_TW") << "zh_TW"
                           << QStringList{"lookIn=尋找於：", "ok=確定", "cancel=取消", "undo=復原(&U)"};
}

void TestStartup::toolkitTextsAreTranslated()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    QTemporaryDir home;
    const Run run = runProgram(home.path(), {{QStringLiteral("CustomLocale"), locale}}, QString(),
                               {QStringLiteral("TESSARINE_PRINT_TOOLKIT_TEXTS=1")});
    QCOMPARE(run.exitCode, 0);
    QStringList printed;
    // A menu entry's shortcut follows a tab; it is not translated.
    for (const QString &line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        printed << line.section(QLatin1Char('\t'), 0, 0);
    QCOMPARE(printed, texts);
}

void TestStartup::missingTranslationIsReported()
{
    // A program folder without translation files: the driver and its version
    // file only, and a qt.conf that points the toolkit's catalogues to an
    // empty folder (its other folders stay where they are).
    QTemporaryDir home;
    QTemporaryDir folder;
    const QString driver = QDir(folder.path()).filePath(QStringLiteral("driver"));
    // A hard link is enough and saves copying, but it works only within one file system, hence the
    // copy as fallback. A symbolic link would not do: on Linux the program's path would resolve to
    // its original folder.
    if (::link(TESSARINE_STARTUP_DRIVER, QFile::encodeName(driver).constData()) != 0)
        QVERIFY(QFile::copy(QStringLiteral(TESSARINE_STARTUP_DRIVER), driver));
    QFile::setPermissions(driver, QFile::permissions(QStringLiteral(TESSARINE_STARTUP_DRIVER)));
    {
        // A qt.conf replaces the built-in paths, and keys left out are worked out from defaults.
        // Each folder here is therefore written with the value this test's own Qt reports, and
        // only Translations differs.
        const struct {
            const char *key;
            QLibraryInfo::LibraryLocation location;
        } paths[] = {{"Prefix", QLibraryInfo::PrefixPath},
                     {"Libraries", QLibraryInfo::LibrariesPath},
                     {"LibraryExecutables", QLibraryInfo::LibraryExecutablesPath},
                     {"Binaries", QLibraryInfo::BinariesPath},
                     {"Plugins", QLibraryInfo::PluginsPath},
                     {"Imports", QLibraryInfo::ImportsPath},
                     {"Qml2Imports", QLibraryInfo::Qml2ImportsPath},
                     {"ArchData", QLibraryInfo::ArchDataPath},
                     {"Data", QLibraryInfo::DataPath}};
        QFile conf(QDir(folder.path()).filePath(QStringLiteral("qt.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\n");
        for (const auto &path : paths)
            conf.write(QByteArray(path.key) + '=' + QLibraryInfo::location(path.location).toUtf8() + '\n');
        // The folder "none" is not created, so no catalogue can be found in it. The file is closed
        // at the end of the block, before the driver reads it.
        conf.write("Translations=" + QFile::encodeName(QDir(folder.path()).filePath(QStringLiteral("none"))) + '\n');
    }

    const Run run = runProgram(home.path(), {{QStringLiteral("LogOutputTo"), 1},
                                             {QStringLiteral("LogLevel"), 2},
                                             {QStringLiteral("CustomLocale"), QStringLiteral("zh_TW")}},
                               driver);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.logFiles.size(), 1);
    const QStringList lines = readLines(run.logFolder + QLatin1Char('/') + run.logFiles.first());
    QStringList messages;
    for (const QString &line : lines)
        messages << line.mid(25);
    // Cut at 25, the messages keep their label, so the severity is checked along with the text.
    // Level 2 still lets critical messages through, and the exit code of 0 shows that start-up
    // goes on despite these failures.
    QVERIFY(messages.contains(QStringLiteral("[CRITICAL] Load Tessarine_ZenithEdition_zh_TW.qm failed.")));
    QVERIFY(messages.contains(QStringLiteral("[CRITICAL] Load qtbase_zh_TW.qm failed.")));
    QVERIFY(messages.contains(QStringLiteral("[CRITICAL] Open \"Version_Tessarine_ZenithEdition_macOS.ini\" failed.")));
}

void TestStartup::rareCharactersHaveGlyphs()
{
    QTemporaryDir home;
    const Run run = runProgram(home.path(), {}, QString(), {QStringLiteral("TESSARINE_PRINT_FONTS=1")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QRegularExpression hanazono(QStringLiteral("^U\\+(3400|20000)=HanaMin[AB]$"));
    for (const QString &line : lines)
        QVERIFY2(hanazono.match(line).hasMatch(), qPrintable(line));
}

void TestStartup::onlyTheMainWindowHasItsTitle()
{
    // Window managers number windows of one title; the X11 windows of a real
    // display are listed once the main window is shown.
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
        QSKIP("Xvfb or xwininfo is not installed");
    const QString title = appFolder.section(QLatin1Char('/'), 1);
    QTemporaryDir home;
    QProcessEnvironment env = TestSupport::childEnvironment(home.path());
    // Without this variable Qt picks its platform from the display. An offscreen platform would
    // create no X11 windows to list.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("TESSARINE_CLOSE_AFTER_MS"), QStringLiteral("3000"));
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--no-sandbox --disable-gpu"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(env);
    // Runs the driver with its output discarded, waits up to 300 rounds of 0.1 seconds for a
    // window with the exact title, then prints the window tree once, so the script itself writes
    // nothing else to standard output. Waiting for the driver lets it close normally before the
    // shell ends.
    const QString script = QStringLiteral(
        "\"$1\" >/dev/null 2>&1 & pid=$!\n"
        "for i in $(seq 300); do xwininfo -root -tree | grep -qF \"\\\"$2\\\": (\" && break; sleep 0.1; done\n"
        "xwininfo -root -tree\n"
        "wait $pid\n");
    // The sh after the script becomes $0, the driver $1 and the title $2. Passed as a separate
    // argument, the title's parentheses are not parsed as shell syntax.
    process.start(QStringLiteral("sh"),
                  {QStringLiteral(TESSARINE_XVFB_SCRIPT), QStringLiteral("1280x1024x24"), QStringLiteral("sh"),
                   QStringLiteral("-c"), script, QStringLiteral("sh"), QStringLiteral(TESSARINE_STARTUP_DRIVER), title});
    QVERIFY(process.waitForFinished(120000));
    const QString tree = QString::fromUtf8(process.readAllStandardOutput());
    QStringList titles;
    // Windows without a name have no quoted text and are skipped. The multiline option lets ^
    // match at each line of the tree.
    const QRegularExpression named(QStringLiteral("^\\s*0x[0-9a-f]+ \"(.*)\": "), QRegularExpression::MultilineOption);
    for (auto it = named.globalMatch(tree); it.hasNext();)
        titles << it.next().captured(1);
    // A count of zero also fails: the main window was not listed.
    QVERIFY2(titles.count(title) == 1, qPrintable(tree));
}

TESSARINE_TEST_MAIN(TestStartup)
#include "tst_startup.moc"

