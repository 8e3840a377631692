/*
 * Brings the program up, runs its event loop and takes it down again. tessarineMain fixes the
 * order: process limits, the names that settings and folders depend on, logging, the web engine's
 * environment, the application object, fonts, translators, splash screen and main window. Nested
 * blocks destroy the window before the translators and the application, and the log file is closed
 * after them, so late messages still reach it. The helpers carry out single steps and leave their
 * results in globals, the environment or the application object.
 */
#include "app/startup.h"

#include "app/globals.h"
#include "app/helpers.h"
#include "app/mainwindow.h"
#include "app/messagelog.h"
#include "app/startupicons.h"
#include "online/pluginmanager.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThreadPool>
#include <QTime>
#include <QTimer>
#include <QTranslator>
#include <QtDebug>

#include <cstdlib>
#include <exception>
#include <iterator>
#include <memory>
#include <type_traits>
#include <sys/resource.h>
#include <unistd.h>

// The list has to be filled first, since a custom code counts only if it is in there;
// installTranslators sees to that. Without a match the system decides: zh_HK and zh_TW give zh_TW,
// anything else, en_US included, gives zh_CN.
QString chooseLocale(const QString &customLocale, const QString &systemLocaleName)
{
    for (const QString &code : g_supportedLocaleList) {
        if (customLocale == code)
            return code;
    }
    if (systemLocaleName.startsWith(QLatin1String("zh_HK"))
        || systemLocaleName.startsWith(QLatin1String("zh_TW")))
        return QStringLiteral("zh_TW");
    return QStringLiteral("zh_CN");
}

// QFont wants a size above 0. A stored size can be -1, which pointSize() returns for a font set in
// pixels and initSettings would store, or 0 when the text is no number.
int applicationFontPointSize(int stored)
{
    return stored <= 0 ? 9 : stored;
}

namespace {

// The toolkit modules whose texts the program shows and that have Chinese
// catalogues (the web engine has none).
const char *const toolkitCatalogues[] = {"qtbase"};

void raiseOpenFileLimit()
{
    struct rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    const rlim_t wanted = 10240;
    // A process can't raise itself above its hard limit, so the target is cut to it: a hard limit
    // of 4096 gives 4096, while 65536 or unlimited gives 10240. If the call fails, the old limit
    // stays.
    limit.rlim_cur = (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) ? limit.rlim_max
                                                                                  : wanted;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void widenThreadPool()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // One thread becomes 4, two also become 4, and eight become 16.
    const int twice = pool->maxThreadCount() * 2;
    pool->setMaxThreadCount(twice <= 3 ? 4 : twice);
}

// Reads the raw arguments, because no application object exists yet and creating it would take
// -platform out of them. The loop stops one short of the end, as the option needs a value behind
// it.
bool platformIsOffscreen(int argc, char *argv[])
{
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        return true;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 && qstrcmp(argv[i + 1], "offscreen") == 0)
            return true;
    }
    return false;
}

// Chromium aborts as root with its sandbox on; headless runs need software Quick.
void prepareWebEngine(int argc, char *argv[])
{
    // Has to happen before the engine starts and reads its environment. A value that is already
    // set wins, here and for the Quick backend.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (platformIsOffscreen(argc, argv) && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

void addPluginLibraryPath()
{
    const QString folder = PluginManager::defaultFolder();
    // Without a plug-in folder the library paths stay as they are.
    if (QFileInfo(folder).isDir())
        QCoreApplication::addLibraryPath(folder);
}

// Called after QApplication was made, which removes the options it knows from argc and argv, so
// only the remaining ones are logged.
void logEnvironment(int argc, char *argv[], const QString &version, const QString &date)
{
    qInfo().noquote() << "Version =" << version.trimmed();
    qInfo().noquote() << "Date =" << date.trimmed();
    qInfo() << "argc =" << argc;
    for (int i = 0; i < argc; ++i)
        qInfo() << "argv[" << i << "] =" << QString::fromLocal8Bit(argv[i]);
    qInfo() << "LogOutputType =" << g_logOutputType;
    qInfo() << "LogLevel =" << g_logLevel;
    qInfo() << "pid =" << QCoreApplication::applicationPid();
    qInfo() << "BuildAbi =" << QSysInfo::buildAbi();
    qInfo() << "BuildCpuArchitecture =" << QSysInfo::buildCpuArchitecture();
    qInfo() << "CurrentCpuArchitecture =" << QSysInfo::currentCpuArchitecture();
    qInfo() << "KernelType =" << QSysInfo::kernelType();
    qInfo() << "KernelVersion =" << QSysInfo::kernelVersion();
    qInfo() << "MachineHostName =" << QSysInfo::machineHostName();
    qInfo() << "PrettyProductName =" << QSysInfo::prettyProductName();
    qInfo() << "ProductType =" << QSysInfo::productType();
    qInfo() << "ProductVersion =" << QSysInfo::productVersion();
    qInfo() << "Locale =" << QLocale::system().name();
}

// A missing key leaves its global at the initial value; nothing is written back.
void readDeveloperSwitches(QSettings &settings)
{
    if (settings.contains(QStringLiteral("SuperUser"))) {
        g_superUser = settings.value(QStringLiteral("SuperUser")).toBool();
        if (g_superUser)
            qInfo() << "SuperUser =" << "true";
    }
    if (settings.contains(QStringLiteral("EnableAutoUpgrade")))
        g_enableAutoUpgrade = settings.value(QStringLiteral("EnableAutoUpgrade"), true).toBool();
    qInfo() << "EnableAutoUpgrade =" << (g_enableAutoUpgrade ? "true" : "false");
    if (settings.contains(QStringLiteral("AutoGenBatch")))
        g_autoGenBatch = settings.value(QStringLiteral("AutoGenBatch")).toBool();
    qInfo() << "AutoGenBatch =" << (g_autoGenBatch ? "true" : "false");
}

// The first folder with a loadable catalogue ends the search, even if installing it then fails.
// The translator has to live on afterwards, since the application keeps only a pointer to it. If
// no folder has the file, the error is logged and the program goes on without those texts.
void installTranslator(QTranslator &translator, const QString &fileName, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (!translator.load(fileName, folder))
            continue;
        if (!QCoreApplication::installTranslator(&translator))
            qCritical().noquote() << "Install translator " + fileName + ".qm failed.";
        return;
    }
    qCritical().noquote() << "Load " + fileName + ".qm failed.";
}

} // namespace

QString installTranslators(Translators &translators, const QSettings &settings, const QString &programFolder)
{
    // The loop below uses one index for both arrays, so a catalogue added without a translator has
    // to stop the build.
    static_assert(std::size(toolkitCatalogues) == std::extent<decltype(Translators::toolkit)>::value,
                  "one translator per catalogue");
    const auto registerLocales = [] {
        // The names are keys and depend on the language. Without clearing, the second run would
        // put the translated names beside the first ones, for the same codes.
        g_supportedLocaleList.clear();
        g_supportedLocaleList.insert(QObject::tr("简体中文"), QStringLiteral("zh_CN"));
        g_supportedLocaleList.insert(QObject::tr("繁体中文"), QStringLiteral("zh_TW"));
    };
    // Needed before chooseLocale, which would otherwise find an empty list and ignore
    // CustomLocale.
    registerLocales();
    const QString locale = chooseLocale(settings.value(QStringLiteral("CustomLocale")).toString(),
                                        QLocale::system().name());
    installTranslator(translators.program, QStringLiteral("Tessarine_ZenithEdition_") + locale, {programFolder});
    // The toolkit's texts (dialogs, standard buttons, context menus) come from
    // one catalogue per module; "qt_" is only an index that names them.
    const QStringList toolkitFolders{programFolder, QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
    for (std::size_t i = 0; i < std::size(toolkitCatalogues); ++i)
        installTranslator(translators.toolkit[i], QLatin1String(toolkitCatalogues[i]) + QLatin1Char('_') + locale,
                          toolkitFolders);
    // The languages' names as the chosen catalogue writes them.
    registerLocales();
    return locale;
}

// Only takes the translators off the application; the loaded catalogues stay in the objects.
// Removing one that was never installed just returns false.
void removeTranslators(Translators &translators)
{
    QCoreApplication::removeTranslator(&translators.program);
    for (QTranslator &toolkit : translators.toolkit)
        QCoreApplication::removeTranslator(&toolkit);
}

int tessarineMain(int argc, char *argv[])
{
    // Taken before any other step, so the elapsed time covers the whole start.
    g_startDateTime = QDateTime::currentDateTime();
    g_elapsedTimer.start();

    raiseOpenFileLimit();
    widenThreadPool();

    // QSettings below and the log folder both derive their location from these two names, so they
    // have to be set first.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessarine自动写作软件(Zenith版)"));

    auto settings = std::make_unique<QSettings>();
    // With 0, also the fallback, messageOutput drops every message.
    g_logOutputType = settings->value(QStringLiteral("LogOutputTo"), 0).toInt();
    g_logLevel = settings->value(QStringLiteral("LogLevel"), 0).toInt();
    // Opened before the handler is installed, so the first message already finds a stream. If
    // opening fails, the stream stays null and the handler skips the file.
    if (g_logOutputType & LOG_OUTPUT_FILE)
        openLogFile();
    qInstallMessageHandler(messageOutput);

    int exitCode = 0;
    {
        prepareWebEngine(argc, argv);
        // Qt uses this attribute while the application object is made, so setting it later would
        // have no effect.
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        // The web engine, loaded with the first web page, needs the shared context.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QApplication app(argc, argv);
        // The plug-in folder needs the application object to be found reliably.
        addPluginLibraryPath();
        // Has to run before anything reads a path under :/Images, as the next step does.
        Q_INIT_RESOURCE(tessarine);
        // The icons decode on a worker thread while the splash and the window are made.
        QStringList icons = StartupIcons::imageFiles(QStringLiteral(":/Images"));
        // Left out because the splash image is loaded directly further down.
        icons.removeOne(QStringLiteral(":/Images/SplashZenithEdition.png"));
        StartupIcons::prefetch(icons);

        qInfo() << "BinType =" << QStringLiteral("TESSARINE_ZENITH_EDITION");
        qInfo() << "BinVersion =" << QStringLiteral("v5.6.0");

        // Read here because the font has to be set before the first widget is made; without the
        // key, as at a first start, 9 is used.
        const int pointSize = settings->value(QStringLiteral("CustomFontPointSize"), 9).toInt();
        // Characters the installed Chinese font lacks (CJK Extensions A and B)
        // come from the Hanazono fonts.
        QFont::insertSubstitutions(QStringLiteral("微软雅黑"),
                                   {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("HanaMinA"),
                                    QStringLiteral("HanaMinB")});
        QApplication::setFont(QFont(QStringLiteral("微软雅黑"), applicationFontPointSize(pointSize)));

        QString version;
        QString date;
        getVersionInfo(version, date, QCoreApplication::applicationDirPath());
        logEnvironment(argc, argv, version, date);

        readDeveloperSwitches(*settings);

        const QString programFolder = QCoreApplication::applicationDirPath();
        // From here on relative paths start at the program folder, wherever the program was
        // launched from.
        if (QDir::current() != QDir(programFolder))
            QDir::setCurrent(programFolder);

        // Declared outside the window's block, so the translators outlive its widgets.
        Translators translators;
        installTranslators(translators, *settings, programFolder);

        std::srand(static_cast<unsigned>(QTime::currentTime().msec()));

        // The first window also makes the X11 connection's hidden client-leader
        // window, titled with the display name; with the main window's title there
        // window managers number the main window "<2>". Both the leader and the
        // splash screen get a title of their own, later windows keep theirs.
        QGuiApplication::setApplicationDisplayName(QObject::tr("Tessarine启动画面"));
        const QPixmap splashImage(QStringLiteral(":/Images/SplashZenithEdition.png"));
        gp_splashScreen = new QSplashScreen(splashImage);
        gp_splashScreen->showMessage(QObject::tr("正在启动，请稍后...") + QStringLiteral("\n\n")
                                         + QObject::tr("版本: ") + version + QObject::tr("日期: ") + date,
                                     Qt::AlignLeft | Qt::AlignBottom, QColor(255, 255, 0));
        gp_splashScreen->show();
        QGuiApplication::setApplicationDisplayName(QString());

        {
            MainWindow mainWindow;
            // Comes after the window was built, so its constructor can still use the prefetched
            // icons.
            StartupIcons::release();
            mainWindow.showMaximized();
            gp_splashScreen->finish(&mainWindow);
            // An exception that leaves the event loop is logged and turns the exit code into
            // 0xFFFF. The value exec returns is not used, so a normal quit gives 0.
            try {
                // A window closed while the splash waited for it has ended the run
                // already: the loop only finishes what is pending, then ends.
                if (!mainWindow.isVisible())
                    QTimer::singleShot(0, &app, &QCoreApplication::quit);
                app.exec();
                qInfo("Exit successfully!");
            } catch (const std::exception &e) {
                qCritical("Exception caught: %s", e.what());
                qCritical("Exit abnormally!");
                exitCode = 0xFFFF;
            } catch (...) {
                qCritical("Unknown exception caught: ...");
                qCritical("Exit abnormally!");
                exitCode = 0xFFFF;
            }
        }
    }
    // The window and the application are gone by now. The handler stays installed but finds a null
    // stream from here on and skips the file.
    closeLogFile();
    return exitCode;
}
