// cmake --install into a temporary prefix: the program folder, the launcher on the
// PATH, the desktop entry and its icons, and the launcher starting the program.
#include "tests/testsupport.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// The program is installed once, and the tests then look at the same temporary prefix, which is
// removed with this object. If the installation fails, Qt Test does not run the others.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesAreInPlace_data();
    void filesAreInPlace();
    void iconsHaveTheirSizes();
    void desktopEntryNamesTheLauncher();
    void launcherStartsTheInstalledProgram();

private:
    QTemporaryDir prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    // The two macros come from the build and must be string literals: the CMake program to run and
    // the build folder to install from.
    install.start(QStringLiteral(TESSARINE_CMAKE), {QStringLiteral("--install"), QStringLiteral(TESSARINE_BUILD_DIR),
                                                     QStringLiteral("--prefix"), prefix.path()});
    // Five minutes, as the default wait of 30 seconds could be too short for copying everything.
    QVERIFY(install.waitForFinished(300000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
}

void TestInstall::filesAreInPlace_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("launcher") << "bin/tessarine" << true;
    QTest::newRow("program") << "lib/tessarine/tessarine" << true;
    QTest::newRow("web page module") << "lib/tessarine/libtessarine_webpages.so" << true;
    QTest::newRow("catalogue") << "lib/tessarine/Tessarine_ZenithEdition_zh_TW.qm" << false;
    QTest::newRow("version file") << "lib/tessarine/Version_Tessarine_ZenithEdition_macOS.ini" << false;
    QTest::newRow("templates") << "lib/tessarine/Templates" << false;
    QTest::newRow("dictionaries") << "lib/tessarine/Dictionary" << false;
    QTest::newRow("desktop entry") << "share/applications/tessarine.desktop" << false;
}

void TestInstall::filesAreInPlace()
{
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo info(prefix.filePath(path));
    QVERIFY2(info.exists(), qPrintable(path));
    // Folders normally carry the execute permission as well, so isFile() is needed for the
    // Templates and Dictionary rows to give false.
    QCOMPARE(info.isExecutable() && info.isFile(), executable);
    // The test-only start-up driver stays out of the installed folder.
    QVERIFY(!QFileInfo::exists(prefix.filePath(QStringLiteral("lib/tessarine/tessarine_startup_driver"))));
}

void TestInstall::iconsHaveTheirSizes()
{
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        // arg() replaces both places of %1, so 16 gives the folder "16x16".
        const QString path = prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps/tessarine.png").arg(size));
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        // The picture itself must have the size its folder promises, since desktops choose an icon
        // by folder.
        QCOMPARE(icon.size(), QSize(size, size));
    }
}

void TestInstall::desktopEntryNamesTheLauncher()
{
    const QString entry = prefix.filePath(QStringLiteral("share/applications/tessarine.desktop"));
    // A desktop entry has the groups and key=value lines of an INI file, so QSettings can read it.
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(desktop.value(QStringLiteral("Type")).toString(), QStringLiteral("Application"));
    // A bare name without a folder, so the entry works only while the launcher's folder is on the
    // PATH.
    QCOMPARE(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("tessarine"));
    QCOMPARE(desktop.value(QStringLiteral("Icon")).toString(), QStringLiteral("tessarine"));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // Skipped only at this point, so the key checks above run even without the tool.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed");
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {entry});
    QVERIFY(validate.waitForFinished(30000));
    const QByteArray report = validate.readAll();
    // The validator may print remarks and still exit with 0, so its output has to be empty as
    // well.
    QVERIFY2(validate.exitCode() == 0 && report.trimmed().isEmpty(), report.constData());
}

void TestInstall::launcherStartsTheInstalledProgram()
{
    // Started from elsewhere, with every log line on standard output.
    QTemporaryDir home;
    {
        // The inner block matters: the settings reach the disk when this object is destroyed,
        // which has to happen before the program starts and reads them.
        QSettings settings(home.filePath(QStringLiteral(".config/Orvane/Tessarine自动写作软件(Zenith版).conf")),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("LogOutputTo"), 2);
        settings.setValue(QStringLiteral("LogLevel"), 0);
        // A language with a catalogue of its own, so that the program has one to load and the
        // check for failed catalogues means something.
        settings.setValue(QStringLiteral("CustomLocale"), QStringLiteral("zh_TW"));
    }
    QProcess program;
    program.setProcessEnvironment(TestSupport::childEnvironment(home.path()));
    // Not the program's folder, so relative files are found only if the launcher changes to the
    // installed one.
    program.setWorkingDirectory(home.path());
    program.start(prefix.filePath(QStringLiteral("bin/tessarine")), QStringList());
    QVERIFY(program.waitForStarted(30000));

    // The main window is built once its status bar is made; then the program is ended.
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // Ends at the marker line, after two minutes, or when the program exits by itself; waiting in
    // steps of one second keeps all three conditions checked.
    while (!out.contains("MainWindow::createEditorStatusBar") && clock.elapsed() < 120000
           && program.state() == QProcess::Running) {
        program.waitForReadyRead(1000);
        out += program.readAllStandardOutput();
    }
    // Noted before terminate(), since afterwards a program that crashed early could not be told
    // from one ended here.
    const bool running = program.state() == QProcess::Running;
    program.terminate();
    // Asked to end first, and killed if it is still there after ten seconds, so no process
    // outlives the test.
    if (!program.waitForFinished(10000))
        program.kill();
    program.waitForFinished(10000);
    // Picks up what was written between the last read and the end, so the checks below see the
    // whole log.
    out += program.readAllStandardOutput();
    QVERIFY2(running, out.constData());
    QVERIFY2(out.contains("MainWindow::createEditorStatusBar"), out.constData());

    // It ran in the installed folder: its catalogues and version file were found there.
    const QString text = QString::fromUtf8(out);
    // The version line has to be there and the messages for failed files absent; the last one is
    // worded as getVersionInfo logs it.
    QVERIFY2(text.contains(QStringLiteral("Version = ")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral(".qm failed")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Version_Tessarine_ZenithEdition_macOS.ini\" failed")), qPrintable(text));
}

TESSARINE_TEST_MAIN(TestInstall)
#include "tst_install.moc"
