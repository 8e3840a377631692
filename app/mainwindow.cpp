/*
 * Builds the main window, ties its parts together and controls how it closes. The constructor
 * fills the command tables, reads the settings, creates the document area, actions, menus, bars
 * and docks, and starts the timers. Slower work waits for initTimeConsumingStaff(), which makes
 * the generator dialogs, opens the command-line files and loads the plugins. The window publishes
 * itself, the shared actions and the file watcher through globals, and the destructor withdraws
 * them. Closing runs through closeEvent(), which can refuse at three points before the settings
 * are written.
 */
#include "app/mainwindow.h"

#include "app/globals.h"
#include "app/messagelog.h"
#include "app/startupicons.h"
#include "editor/mdiarea.h"
#include "generation/autogeninputdialog.h"
#include "generation/autogeninputdialog4advertisement.h"
#include "generation/autogeninputdialog4advertisementsoft.h"
#include "generation/poemconfigdialog.h"
#include "language/embellish.h"
#include "language/partofspeech.h"
#include "online/pluginmanager.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSplashScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QtDebug>

namespace {

// The name is only marked for translation here; the constructor passes it through tr() when it
// fills the map, so a translator has to be installed before the window is built. A null script
// gives the command a name but no script entry.
struct CommandRow {
    CommandId id;
    const char *name;
    const char *script;
};

// Several commands share one script, so only the id tells them apart, not the path.
const CommandRow commandRows[] = {
    {COMMAND_ID_DIRECTORY_CHAR_FREQUENCY, QT_TRANSLATE_NOOP("MainWindow", "统计目录字频"), "./Utilities/CharFreqCounter.py"},
    {COMMAND_ID_CURRENT_CHAR_FREQUENCY, QT_TRANSLATE_NOOP("MainWindow", "统计当前字频"), "./Utilities/CharFreqCounter.py"},
    {COMMAND_ID_FULL_MODE_SEGMENTATION, QT_TRANSLATE_NOOP("MainWindow", "全模式分词"), nullptr},
    {COMMAND_ID_CURRENT_FILE_SEGMENTATION, QT_TRANSLATE_NOOP("MainWindow", "当前文件分词"), "./Utilities/JieBa.py"},
    {COMMAND_ID_SEGMENTATION_FULL_MODE, QT_TRANSLATE_NOOP("MainWindow", "分词(全模式)"), nullptr},
    {COMMAND_ID_CURRENT_WORD_FREQUENCY, QT_TRANSLATE_NOOP("MainWindow", "统计当前词频"), "./Utilities/JieBa.py"},
    {COMMAND_ID_DIRECTORY_WORD_FREQUENCY, QT_TRANSLATE_NOOP("MainWindow", "统计目录词频"), "./Utilities/JieBa.py"},
    {COMMAND_ID_CURRENT_FILE_POS_TAGGING, QT_TRANSLATE_NOOP("MainWindow", "当前文件词性标注"), "./Utilities/JieBa.py"},
    {COMMAND_ID_POS_HIGHLIGHT, QT_TRANSLATE_NOOP("MainWindow", "根据指定词性高亮标注"), "./Utilities/JieBa.py"},
    {COMMAND_ID_WORD_CLOUD, QT_TRANSLATE_NOOP("MainWindow", "生成词云"), "./Utilities/WordCloud.py"},
};

// Visibility keys of the docks and tool bars, in the order they are restored.
const char *const dockVisibleKeys[] = {"AccessoryDockVisible", "DictDockVisible", "DirDockVisible",
                                       "MainDockVisible"};
// Entry i belongs to entry i of the bars array in the constructor, as dockVisibleKeys does to the
// docks array. Reordering or extending one side alone restores the wrong bar.
const char *const toolBarVisibleKeys[] = {
    "FileToolBarVisible", "EditToolBarVisible", "PrintToolBarVisible", "DictToolBarVisible",
    "SearchToolBarVisible", "StyleToolBarVisible", "FontToolBarVisible", "AutoGenToolBarVisible"};

// toUInt() gives 0 for a missing or non-numeric setting, so 0 means "not set" and cannot be used
// to switch saving off: a stored 0 with fallback 5 gives 5, a stored 12 gives 12.
unsigned int intervalOrDefault(const QVariant &value, unsigned int fallback)
{
    const unsigned int minutes = value.toUInt();
    return minutes == 0 ? fallback : minutes;
}

} // namespace

// The order of the steps matters: settings and style come before the widgets, the icon prefix
// before the actions, the actions before the menus and bars that show them, and the docks before
// the restored visibility.
MainWindow::MainWindow() : QMainWindow(nullptr)
{
    qDebug() << "MainWindow::MainWindow()";
    // Published first, so that code called during construction can find the window; members set
    // further down are not ready for it yet.
    gp_mainWindow = this;
    // Fires only once the event loop runs, 1500 ms from now at the earliest. With the window as
    // context object, the call is dropped if the window is destroyed before.
    QTimer::singleShot(1500, this, &MainWindow::hideSplashScreen);
    setWindowTitle(tr("Tessarine自动写作软件(Zenith版)"));

    for (const CommandRow &row : commandRows) {
        if (row.script)
            g_commandScriptMap.insert(row.id, QLatin1String(row.script));
    }
    for (const CommandRow &row : commandRows)
        g_commandNameMap.insert(row.id, tr(row.name));

    initSettings();

    if (settings.contains(QStringLiteral("PebbleOrchardWhisk642Qm")))
        hiddenMenu = settings.value(QStringLiteral("PebbleOrchardWhisk642Qm")).toUInt();
    g_templateModified = false;

    if (settings.contains(QStringLiteral("LastStyleId")))
        currentStyleId = settings.value(QStringLiteral("LastStyleId")).toInt();
    else
        settings.setValue(QStringLiteral("LastStyleId"), 0);
    // Set before the widgets exist, so that none of them is polished twice.
    applyStyleSheet(currentStyleId);

    mdiArea = new MdiArea(this);
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setViewMode(QMdiArea::TabbedView);
    mdiArea->setDocumentMode(true);
    mdiArea->setTabsClosable(true);
    mdiArea->setTabsMovable(true);
    setCentralWidget(mdiArea);
    connect(mdiArea, SIGNAL(subWindowActivated(QMdiSubWindow*)), this,
            SLOT(updateMenusStatusBar(QMdiSubWindow*)));

    // QMdiArea has no accessor for its tab bar and creates it when the tabbed view is set, so it
    // is searched by type, after setViewMode().
    if (QTabBar *tabBar = mdiArea->findChild<QTabBar *>()) {
        tabBar->setObjectName(QStringLiteral("mdiTabBar"));
        tabBar->setExpanding(false);
        tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tabBar, SIGNAL(customContextMenuRequested(const QPoint &)), this,
                SLOT(showCustomContextMenu(const QPoint &)));
        // tabBarClicked also comes from the right button, so the tab under the pointer becomes
        // current before its context menu acts on it. A click beside the tabs gives -1, which
        // setCurrentIndex() ignores.
        connect(tabBar, SIGNAL(tabBarClicked(int)), tabBar, SLOT(setCurrentIndex(int)));
    }

    // Once per process: several windows may be built in one run (tests).
    if (!g_iconPathPrefix.endsWith(QLatin1String("/Mac")))
        g_iconPathPrefix += QStringLiteral("/Mac");

    createActions();
    setActionsShortcuts();
    createMenus();
    createToolBars();
    createEditorStatusBar();
    checkStyleAction(currentStyleId);

    // 255 marks a missing setting, as the valid sizes are 0 to 2; it is replaced by 0 and stored.
    // A stored 7 also becomes 0, through the range check below, which keeps the array index valid.
    int iconSize = settings.value(QStringLiteral("ToolBarIconSize"), 255).toInt();
    if (iconSize == 255) {
        settings.setValue(QStringLiteral("ToolBarIconSize"), 0);
        iconSize = 0;
    }
    // Only 0 to 2 name an icon-size action; anything else counts as absent.
    if (iconSize < 0 || iconSize > 2)
        iconSize = 0;
    // Triggering the action runs whatever is connected to it, just as a click by the user would.
    toolBarIconSizeActs[iconSize]->trigger();

    createDockWindows();
    mainTabWidget->setCurrentIndex(0);

    // These entries follow the ones createMenus() put into the view menu, so that call has to have
    // set viewMenu.
    viewMenu->addSeparator();
    toolBarsMenu = viewMenu->addMenu(tr("显示/隐藏工具栏"));
    for (QAction *action : toolBarActs)
        toolBarsMenu->addAction(action);
    toolBarIconSizeMenu = viewMenu->addMenu(tr("工具栏图标尺寸"));
    for (QAction *action : toolBarIconSizeActs)
        toolBarIconSizeMenu->addAction(action);
    viewMenu->addSeparator();
    viewMenu->addAction(lineWrapAct);
    QMenu *encodingMenu = viewMenu->addMenu(tr("编码"));
    for (QAction *action : encodingActs)
        encodingMenu->addAction(action);
    QMenu *symbolMenu = viewMenu->addMenu(tr("显示符号"));
    for (QAction *action : symbolActs)
        symbolMenu->addAction(action);
    viewMenu->addAction(showStatusBarAct);
    viewMenu->addAction(highlightCurrentLineAct);
    viewMenu->addAction(highlightCurrentParagraphAct);
    viewMenu->addAction(fullScreenAct);

    // No document is open yet, hence the null. The slot must accept it anyway, since QMdiArea also
    // reports null when its last sub-window goes away.
    updateMenusStatusBar(nullptr);
    readSettings();

    setWindowIcon(StartupIcons::icon(QStringLiteral(":/Images/LogoZenithEdition.ico")));
    setUnifiedTitleAndToolBarOnMac(false);

    autoSaveFileInterval = intervalOrDefault(settings.value(QStringLiteral("AutoSaveFileInterval")), 5);
    autoSaveTemplateInterval = intervalOrDefault(settings.value(QStringLiteral("AutoSaveTemplateInterval")), 3);

    autoSaveTimer = new QTimer(this);
    connect(autoSaveTimer, SIGNAL(timeout()), this, SLOT(autoSaveCheck()));
    // One tick a minute, whatever the two intervals above are.
    autoSaveTimer->start(60000);

    dateTimeTimer = new QTimer(this);
    connect(dateTimeTimer, SIGNAL(timeout()), this, SLOT(updateDateTime()));
    dateTimeTimer->start(1000);

    // In the order of dockVisibleKeys; a missing key means visible. This runs after
    // readSettings(), so these keys have the last word on what is shown.
    QDockWidget *const docks[] = {accessoryDock, dictDock, dirDock, mainDock};
    for (int i = 0; i < 4; ++i)
        docks[i]->setVisible(settings.value(QLatin1String(dockVisibleKeys[i]), true).toBool());
    QToolBar *const bars[] = {fileToolBar, editToolBar, printToolBar, dictToolBar,
                              searchToolBar, styleToolBar, fontToolBar, autoGenToolBar};
    for (int i = 0; i < 8; ++i) {
        // A tool bar may not have been created and is then skipped; its place in the array stays,
        // so the later bars keep their keys.
        if (bars[i])
            bars[i]->setVisible(settings.value(QLatin1String(toolBarVisibleKeys[i]), true).toBool());
    }

    gp_fileSystemWatcher = new QFileSystemWatcher(this);
    connect(gp_fileSystemWatcher, SIGNAL(fileChanged(QString)), this, SLOT(fileChanged(const QString &)));

    connect(this, SIGNAL(templateChange(QString, QString, int)), this,
            SLOT(openTemplate(QString, QString, int)));

    // Started long after the hideSplashScreen() timer of the same length, so it fires after it,
    // and the splash screen no longer covers a message box opened from there.
    QTimer::singleShot(1500, this, &MainWindow::initTimeConsumingStaff);

    preloadTemplates();

    mainThreadEmbellish = new Embellish(this);
    installGenerationHooks();
}

MainWindow::~MainWindow()
{
    // The live log stops before the window goes away.
    setLogOutputDialog(nullptr);
    // Sub-windows going away with the area must not reach a half-destroyed window.
    disconnect(mdiArea, nullptr, this, nullptr);
    // Done in the destructor's body, before the base class deletes the window's children, so that
    // context menus built later find null and not a dangling pointer. A new shared action has to
    // be added to this list.
    for (const auto &row : std::initializer_list<QAction **>{
             &gp_synonymMarkAct, &gp_expandMarkAct, &gp_antonymMarkAct, &gp_synonymListAct,
             &gp_antonymListAct, &gp_synonymEmbellishAct, &gp_atomTemplateEmbellishAct,
             &gp_autoSpellingCorrectionAct, &gp_adjectiveWordMarkAct, &gp_sensitiveWordMarkAct,
             &gp_toPlainTextAct, &gp_openDatabaseTemplateUnderCursorAct,
             &gp_openAtomTemplateUnderCursorAct, &gp_textToTemplateAct,
             &gp_newTemplateParagraphFromSelectionAct, &gp_newTemplateChildParagraphFromSelectionAct,
             &gp_newTemplateContentFromSelectionAct, &gp_searchAtomTemplateTOCAct,
             &gp_addTemplateMarkerAct, &gp_pasteFromClipboardHistoryAct, &gp_spellingMarkAct,
             &gp_whiteListSpellingCheckAct, &gp_blackListSpellingCheckAct,
             &gp_blackWhiteListSpellingCheckAct, &gp_userDefinedWordSpellingCheckAct})
        *row = nullptr;
    // The watcher itself is a child of the window and is deleted with it; only the global is
    // dropped here.
    gp_fileSystemWatcher = nullptr;
    if (gp_mainWindow == this)
        gp_mainWindow = nullptr;
}

// Only hides the splash screen; the pointer stays set and deleting the object is left to its
// owner.
void MainWindow::hideSplashScreen()
{
    qDebug() << "void MainWindow::hideSplashScreen()";
    if (gp_splashScreen)
        gp_splashScreen->hide();
}

// Each dialog and the plugin manager is created only while its pointer is null, so a second call
// adds no second dialog or connection. It would open the command-line files again, though.
void MainWindow::initTimeConsumingStaff()
{
    qDebug() << "void MainWindow::initTimeConsumingStaff()";
    // The message box blocks until it is dismissed, so for a super user the dialogs, the first
    // documents and the plugins come only after that.
    if (g_superUser) {
        setWindowTitle(tr("Tessarine自动写作软件(Zenith版)")
                       + tr("    !!! 您当前系统设置为超级用户，请谨慎使用 !!!"));
        showSuperUserAddition();
    }

    if (!autoGenInputDialog) {
        autoGenInputDialog = new AutoGenInputDialog(this);
        connect(autoGenInputDialog, SIGNAL(accepted()), this, SLOT(autoGenStart()));
        // Reset does not close the dialog or emit accepted(), so it needs a connection of its own.
        // button() returns null if the button box has no Reset button, so the dialog has to keep
        // one.
        connect(autoGenInputDialog->buttonBox->button(QDialogButtonBox::Reset), SIGNAL(clicked()),
                this, SLOT(resetAutoGenInputs()));
    }
    if (!autoGenInputDialog4Advertisement) {
        autoGenInputDialog4Advertisement = new AutoGenInputDialog4Advertisement(this);
        connect(autoGenInputDialog4Advertisement, SIGNAL(accepted()), this, SLOT(autoGenStart()));
        connect(autoGenInputDialog4Advertisement->buttonBox->button(QDialogButtonBox::Reset),
                SIGNAL(clicked()), this, SLOT(resetAutoGenInputDialog4AdvertisementInputs()));
    }
    if (!autoGenInputDialog4AdvertisementSoft) {
        autoGenInputDialog4AdvertisementSoft = new AutoGenInputDialog4AdvertisementSoft(this);
        connect(autoGenInputDialog4AdvertisementSoft, SIGNAL(accepted()), this, SLOT(autoGenStart()));
        connect(autoGenInputDialog4AdvertisementSoft->buttonBox->button(QDialogButtonBox::Reset),
                SIGNAL(clicked()), this, SLOT(resetAutoGenInputDialog4AdvertisementSoftInputs()));
    }
    if (!poemConfigDialog) {
        poemConfigDialog = new PoemConfigDialog(this);
        connect(poemConfigDialog, SIGNAL(accepted()), this, SLOT(autoGenStart()));
    }

    if (g_enableAutoUpgrade)
        checkUpdateSettings();

    openCommandLineFiles(QCoreApplication::arguments());

    toggleSymbol();
    parseJieBaFlagConfigFile();
    // The documents just opened keep their status bar.
    updateMenusStatusBar(mdiArea->currentSubWindow());

    if (!pluginManager)
        pluginManager = new PluginManager(this);
    pluginManager->loadAllPlugins();
}

// The first argument is the program itself, so a list shorter than two names no file and a new
// document is opened. With {"app", "a.tsm", "b.db", "c.txt"} the first two files open as templates
// and the last as a document, in that order. The endings are compared case-sensitively, so "a.TSM"
// opens as a document.
void MainWindow::openCommandLineFiles(const QStringList &arguments)
{
    qDebug() << "void MainWindow::openCommandLineFiles(const QStringList&)" << arguments;
    if (arguments.size() < 2) {
        newFile();
        return;
    }
    for (const QString &argument : arguments.mid(1)) {
        if (argument.endsWith(QLatin1String(".tsm")))
            openTemplate(argument, QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, false);
        else if (argument.endsWith(QLatin1String(".db")))
            openTemplate(argument, QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_FILE, false);
        else
            open(argument);
    }
}

void MainWindow::showSuperUserAddition()
{
    qDebug() << "void MainWindow::showSuperUserAddition()";
    QMessageBox box(QMessageBox::Critical, tr("!!! 警告 !!!"),
                    tr("您当前系统设置为超级用户(SuperUser), 以下预览/测试功能可见，请谨慎使用!\n"
                       "1, 主界面状态栏里的推广条.\n2, 文件 -> 文件属性.\n3, 编辑 -> 首选项Ex.\n"
                       "4, 主菜单右首 -> 账户.\n5, 工具 -> 崩溃测试.\n6, 帮助 -> 系统信息.\n"
                       "7, 帮助 -> 插件管理.\n8, 帮助 -> 构建系统信息.\n"
                       "9, 帮助 -> 显示为超级用户增加的功能.\n\n内部功能和设置方式，请勿外传!!!"),
                    QMessageBox::Ok);
    box.exec();
}

// Called every second. The setting is read anew each time, so a change takes effect at the next
// tick without restarting the timer; any value other than 2 leaves the labels as they are.
void MainWindow::updateDateTime()
{
    if (settings.value(QStringLiteral("ShowDateInStatusBar")).toInt() != 2)
        return;
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    QStatusBar *bar = statusBar();
    // statusBar() creates a bar if the window has none, and such a bar has no object name. Naming
    // it makes this block run once per bar; a new unnamed bar gets its labels again.
    if (bar->objectName().isEmpty()) {
        bar->setObjectName(QStringLiteral("EmptyStatusBar"));
        // Labels the settings restore already put here stay; no second pair.
        for (QPointer<QLabel> *label : {&dateLabel, &timeLabel}) {
            if (*label && (*label)->parentWidget() == bar)
                continue;
            // Adding the label makes the bar its parent, which is what the parent checks here and
            // in clockLabelFor() rely on.
            bar->addPermanentWidget(clockLabelFor(*label, bar));
        }
    }
    // The QPointer turns null when a bar is deleted along with its labels, so the text is set only
    // on a living label.
    if (dateLabel)
        dateLabel->setText(date);
    if (timeLabel)
        timeLabel->setText(time);
}

// Takes the member by reference, so a new label also replaces the stored one. A label that sits on
// another bar is not deleted here; it stays with its parent.
QLabel *MainWindow::clockLabelFor(QPointer<QLabel> &label, QStatusBar *bar)
{
    if (!label || label->parentWidget() != bar)
        label = new QLabel(this);
    return label;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    qDebug() << "void MainWindow::closeEvent(QCloseEvent*)";
    // A missing setting counts as false, so the question is asked only after something has stored
    // true.
    if (settings.value(QStringLiteral("ShowExitWarning"), false).toBool()) {
        QMessageBox box(QMessageBox::Warning, tr("警告!"),
                        tr("确认要退出") + tr("Tessarine自动写作软件(Zenith版)") + tr("吗?"),
                        QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(tr("确定"));
        box.button(QMessageBox::No)->setText(tr("取消"));
        auto *checkBox = new QCheckBox(tr("不再提示！"), &box);
        box.setCheckBox(checkBox);
        const int answer = box.exec();
        // Stored before the answer is examined: ticking the box and then choosing No keeps the
        // window open but still turns the question off for the next time.
        settings.setValue(QStringLiteral("ShowExitWarning"), !checkBox->isChecked());
        // Escape counts as No too, because No is the only button with a rejecting role.
        if (answer == QMessageBox::No) {
            event->ignore();
            return;
        }
    }

    // No is the answer that stops the closing here; every other result goes on.
    if (warnSaveTemplate() == QMessageBox::No) {
        event->ignore();
        return;
    }

    // Documents are closed one after the other, so those that agreed are already gone even if a
    // later one refuses and the window stays open.
    mdiArea->closeAllSubWindows();
    // A document that refused to close keeps the window open.
    if (activeMdiChild() || !mdiArea->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }

    // Reached only after the last possible refusal, so a cancelled exit does not write the
    // window's settings.
    writeSettings();
    event->accept();
}
