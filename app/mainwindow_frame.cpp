/*
 * Builds the main window's frame and keeps it current: menus, tool bars, status bar, docks and
 * colour theme. The build methods depend on order: createMenus makes the format and font bars, the
 * passage submenu and the view menu, createToolBars then places those bars and hangs that submenu
 * on a button, and createDockWindows adds its show/hide entries to the view menu. Menus and bars
 * share the same QAction objects, so enabling or checking an action shows in both. After the
 * build, updateMenusStatusBar follows the active sub-window, switching actions on or off and
 * replacing the status bar to suit its type. Stored settings supply positions and button styles,
 * and unusable area values fall back to defaults.
 */
#include "app/mainwindow.h"

#include "app/globals.h"
#include "app/iconfiles.h"
#include "app/messagelog.h"
#include "app/outputdialogex.h"
#include "app/startupicons.h"
#include "editor/dirtreeview.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "editor/tsfilesystemmodel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QtDebug>

namespace {

// An entry list: null is a separator.
void fillMenu(QMenu *menu, std::initializer_list<QAction *> actions)
{
    // A QMenu collapses adjacent, leading and trailing separators by default. Callers can
    // therefore end one list with null and begin the next with null around an optional entry, and
    // only one line shows when that entry is left out.
    for (QAction *action : actions) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
}

// Ties a theme number to its menu entry and its style sheet resource. Keeping all three in one row
// means the check mark and the sheet cannot drift apart when a theme is added.
struct Theme {
    int id;
    QAction *MainWindow::*action;
    const char *sheet;
};

// The first row doubles as the fallback for unknown ids, so its position matters. The ids must
// stay unique, because the search in themeOf lets a later duplicate win.
const Theme themeSheets[] = {
    {0, &MainWindow::styleGrayAct, ":/Qss/Tessarine_Default.qss"},
    {1, &MainWindow::styleBlueAct, ":/Qss/Tessarine_Blue.qss"},
    {2, &MainWindow::styleDarkAct, ":/Qss/Tessarine_Dark.qss"},
    {3, &MainWindow::styleGreenAct, ":/Qss/Tessarine_Green.qss"},
    {4, &MainWindow::stylePurpleAct, ":/Qss/Tessarine_Purple.qss"},
    {5, &MainWindow::stylePinkAct, ":/Qss/Tessarine_Pink.qss"},
    {6, &MainWindow::styleRedAct, ":/Qss/Tessarine_Red.qss"},
    {7, &MainWindow::styleSilverAct, ":/Qss/Tessarine_Silver.qss"},
    {8, &MainWindow::styleYellowAct, ":/Qss/Tessarine_Yellow.qss"},
};

// The theme of the id; the first when none has it.
const Theme &themeOf(int id)
{
    // Starting from the first row guarantees a valid reference. Id 2 moves the pointer to the dark
    // row, while id 42 or -1 matches nothing and leaves it on row 0.
    const Theme *theme = &themeSheets[0];
    for (const Theme &row : themeSheets) {
        if (row.id == id)
            theme = &row;
    }
    return *theme;
}

// A dock's area from its settings: none when stored as floating.
Qt::DockWidgetArea storedDockArea(const QSettings &settings, const QString &prefix,
                                  Qt::DockWidgetArea fallback)
{
    // The floating flag is tested first, so it overrides a stored area. The result is then
    // NoDockWidgetArea, which callers must pass through isDockArea before handing it to
    // addDockWidget.
    if (settings.value(prefix + QStringLiteral("DockFloating"), false).toBool())
        return Qt::NoDockWidgetArea;
    if (!settings.contains(prefix + QStringLiteral("DockArea")))
        return fallback;
    // The cast does not check the number. Text that is no number reads as 0, and a value such as 3
    // (left and right together) comes back as it is, so the range check is left to isDockArea.
    return static_cast<Qt::DockWidgetArea>(
        settings.value(prefix + QStringLiteral("DockArea"), static_cast<int>(fallback)).toInt());
}

// Accepts exactly one of the four dock flags. NoDockWidgetArea (0) and combinations such as 3 or
// 15 fail, because QMainWindow::addDockWidget refuses them and the dock would not be placed.
bool isDockArea(Qt::DockWidgetArea area)
{
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea
           || area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
}

} // namespace

// Fills the menu bar from left to right, so the order of the blocks is the order on screen. The
// actions it does not create itself must already exist: fillMenu would turn a null one into a
// separator without complaint. It is meant to run once, since each call adds a fresh set of menus.
void MainWindow::createMenus()
{
    qDebug() << "void MainWindow::createMenus()";
    QMenuBar *bar = menuBar();

    fileMenu = bar->addMenu(tr("文件(&F)"));
    fillMenu(fileMenu, {newAct, openAct});
    // addMenu appends at the current end, so the submenu has to be made here, between the open and
    // save entries, to appear there.
    recentFilesMenu = fileMenu->addMenu(tr("最近打开文档(&R)"));
    for (QAction *action : recentFileActs)
        recentFilesMenu->addAction(action);
    updateRecentFilesActions();
    emptyRecentFilesAct = new QAction(tr("清空最近打开文档列表"), this);
    connect(emptyRecentFilesAct, SIGNAL(triggered()), this, SLOT(emptyRecentFilesList()));
    recentFilesMenu->addAction(emptyRecentFilesAct);
    fillMenu(fileMenu, {saveAct, saveAsAct, saveAllAct, nullptr, printPreviewAct,
                          printAct, nullptr});
    // The separators before and after this optional entry come from the lists around it. Without
    // the super user flag they meet and are drawn as one.
    if (g_superUser)
        fileMenu->addAction(filePropertyAct);
    fillMenu(fileMenu, {nullptr, exportPdfAct, exportOdtAct, nullptr, exitAct});

    skeletonMenu = bar->addMenu(tr("梗概"));
    userDefinedSkeletonMenu = skeletonMenu->addMenu(tr("自建"));
    userDefinedSkeletonMenu->menuAction()->setStatusTip(tr("自动生成自建梗概"));
    // Called only once its submenu exists. The argument is 1 for this menu, 2 for the chapter menu
    // and 3 for the passage menu below.
    createUserDefinedTemplateActions(1);
    fillMenu(skeletonMenu, {palaceIntrigueAct, fairyTaleAct, scienceFictionAct, urbanRomanceAct,
                              kungFuAct, adventureAct, romanceAct, revengeAct, inspirationalAct,
                              businessWarAct, workplaceAct, suspenseAct, campusLoveAct,
                              advertisementAct, advertorialAct});

    chapterMenu = bar->addMenu(tr("章节"));
    userDefinedChapterMenu = chapterMenu->addMenu(tr("自建"));
    userDefinedChapterMenu->menuAction()->setStatusTip(tr("自动生成自建章节"));
    createUserDefinedTemplateActions(2);
    fillMenu(chapterMenu, {figureAct, storyAct, chapterAct, accostAct, conversationAct, lovingAct,
                             fightAct, warAct, loveLetterAct, poemAct});

    autoGenMenu = bar->addMenu(tr("语段(&A)"));
    userDefinedAutoGenMenu = autoGenMenu->addMenu(StartupIcons::icon(QStringLiteral(":/Images/+DarkTheme/userDefined.png")),
                                                  tr("自建"));
    userDefinedAutoGenMenu->menuAction()->setStatusTip(tr("自动生成自建语段"));
    createUserDefinedTemplateActions(3);
    fillMenu(autoGenMenu,
               {captionAct, manNameAct, womanNameAct, titleNameAct, placeNameAct, organizationNameAct,
                mediaNameAct, planetNameAct, beautyAct, boyAct, occupationAct, languageAct, costumeAct,
                hobbyAct, meritAct, propsAct, weaponAct, petAct, experienceAct, secretAct,
                personalityAct, loverAct, inLoveAct, relationshipAct, sickAct, emotionAct, thoughtAct,
                desireAct, misunderstandingAct, opponentAct, supportingRoleAct, sceneAct, linesAct,
                coincidenceAct, habitAct, deathAct, buildingAct});

    createTemplateMenu();

    editMenu = bar->addMenu(tr("编辑(&E)"));
    fillMenu(editMenu, {undoAct, redoAct, nullptr, cutAct, copyAct, pasteAct, pasteAsPlainTextAct,
                          gp_pasteFromClipboardHistoryAct, deleteAct, nullptr, selectAllAct, nullptr,
                          gp_addTemplateMarkerAct, nullptr, findAct, replaceAct, gotoCharacterAct,
                          gotoLineAct, nullptr, readOnlyAct, nullptr, autoFormatAct, nullptr,
                          preferencesAct});
    if (g_superUser)
        editMenu->addAction(preferencesExAct);

    // Text format: actions, the 格式 and 字体 tool bars.
    formatMenu = bar->addMenu(tr("格式(&O)"));
    // Created here because its actions are made here, but it is not yet in the window's tool bar
    // layout: createToolBars places it, and fontToolBar too, at the top.
    styleToolBar = new QToolBar(tr("格式"), this);
    // QMainWindow::saveState and restoreState recognise tool bars and docks by object name, so
    // these names must be unique and should not change between releases.
    styleToolBar->setObjectName(QStringLiteral("styleToolBar"));

    textBoldAct = new QAction(StartupIcons::icon(g_iconPathPrefix + QStringLiteral("/TextBold.png")), tr("粗体"), this);
    textBoldAct->setShortcut(Qt::CTRL + Qt::Key_B);
    textBoldAct->setCheckable(true);
    // The entry's own font is set to the style it applies, so its menu text previews the effect.
    // Italic and underline do the same.
    QFont bold;
    bold.setBold(true);
    textBoldAct->setFont(bold);
    // Connected to triggered, which setChecked does not emit. Code that updates the check mark to
    // match the text under the cursor therefore does not reformat that text.
    connect(textBoldAct, SIGNAL(triggered()), this, SLOT(textBold()));

    textItalicAct = new QAction(StartupIcons::icon(g_iconPathPrefix + QStringLiteral("/TextItalic.png")), tr("斜体"), this);
    textItalicAct->setShortcut(Qt::CTRL + Qt::Key_I);
    textItalicAct->setCheckable(true);
    QFont italic;
    italic.setItalic(true);
    textItalicAct->setFont(italic);
    connect(textItalicAct, SIGNAL(triggered()), this, SLOT(textItalic()));

    textUnderlineAct = new QAction(StartupIcons::icon(g_iconPathPrefix + QStringLiteral("/TextUnder.png")), tr("下划线"), this);
    textUnderlineAct->setShortcut(Qt::CTRL + Qt::Key_U);
    textUnderlineAct->setCheckable(true);
    QFont underline;
    underline.setUnderline(true);
    textUnderlineAct->setFont(underline);
    connect(textUnderlineAct, SIGNAL(triggered()), this, SLOT(textUnderline()));

    // An action group is exclusive by default, so checking one alignment unchecks the others. Its
    // single connection passes the chosen action to textAlign, which spares a slot for each
    // button.
    auto *alignGroup = new QActionGroup(this);
    connect(alignGroup, SIGNAL(triggered(QAction*)), this, SLOT(textAlign(QAction*)));
    // Each call appends to alignGroup, and both the format menu and the style bar are later filled
    // from alignGroup->actions(). The order of these calls is therefore the order in both places.
    auto makeAlign = [this, alignGroup](const char *icon, const QString &text, int key) {
        auto *action = new QAction(StartupIcons::icon(g_iconPathPrefix + QLatin1String(icon)), text, this);
        action->setShortcut(Qt::CTRL + key);
        action->setCheckable(true);
        alignGroup->addAction(action);
        return action;
    };
    // Qt mirrors bars in right-to-left layouts. Adding right, centre, left in that case keeps the
    // left-align button physically on the left, matching what its icon shows. Justify comes last
    // either way.
    if (QApplication::isLeftToRight()) {
        textLeftAct = makeAlign("/TextLeft.png", tr("左对齐"), Qt::Key_L);
        textCenterAct = makeAlign("/TextCenter.png", tr("居中"), Qt::Key_E);
        textRightAct = makeAlign("/TextRight.png", tr("右对齐"), Qt::Key_R);
    } else {
        textRightAct = makeAlign("/TextRight.png", tr("右对齐"), Qt::Key_R);
        textCenterAct = makeAlign("/TextCenter.png", tr("居中"), Qt::Key_E);
        textLeftAct = makeAlign("/TextLeft.png", tr("左对齐"), Qt::Key_L);
    }
    textJustifyAct = makeAlign("/TextJustify.png", tr("校正"), Qt::Key_J);

    // The icon is a 16 by 16 swatch painted here instead of a picture file, and it begins as
    // black.
    QPixmap black(16, 16);
    black.fill(Qt::black);
    textColorAct = new QAction(QIcon(black), tr("颜色"), this);
    connect(textColorAct, SIGNAL(triggered()), this, SLOT(textColor()));
    textPlainAct = new QAction(tr("设为纯文本"), this);
    connect(textPlainAct, SIGNAL(triggered()), this, SLOT(toPlainText()));

    fillMenu(formatMenu, {textBoldAct, textItalicAct, textUnderlineAct, nullptr});
    formatMenu->addActions(alignGroup->actions());
    fillMenu(formatMenu, {nullptr, textColorAct, nullptr, textPlainAct});

    styleToolBar->addAction(textBoldAct);
    styleToolBar->addAction(textItalicAct);
    styleToolBar->addAction(textUnderlineAct);
    styleToolBar->addActions(alignGroup->actions());
    styleToolBar->addAction(textColorAct);

    fontToolBar = new QToolBar(tr("字体"), this);
    fontToolBar->setObjectName(QStringLiteral("fontToolBar"));
    // Docking at the sides is ruled out: a vertical bar would have to become as wide as its combo
    // boxes.
    fontToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    fontComboBox = new QFontComboBox(fontToolBar);
    fontComboBox->setMaximumWidth(120);
    fontToolBar->addWidget(fontComboBox);
    // activated is emitted only when the user picks an entry. Setting the box from code, for
    // instance to show the font at the cursor, does not call textFamily. The size box is wired the
    // same way.
    connect(fontComboBox, SIGNAL(activated(QString)), this, SLOT(textFamily(QString)));
    comboSize = new QComboBox(fontToolBar);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    comboSize->setEditable(true);
    for (int size : QFontDatabase::standardSizes())
        comboSize->addItem(QString::number(size));
    // findText gives -1 when the application font's size is not among the standard ones. Size 12
    // is found and selected, but 13 is not, and index -1 then leaves the editable box blank
    // instead of showing the first size.
    comboSize->setCurrentIndex(comboSize->findText(QString::number(QApplication::font().pointSize()),
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive));
    fontToolBar->addWidget(comboSize);
    connect(comboSize, SIGNAL(activated(QString)), this, SLOT(textSize(QString)));

    // Left empty here; createDockWindows appends the docks' toggle actions, so it needs this menu
    // to exist.
    viewMenu = bar->addMenu(tr("查看(&V)"));

    windowMenu = bar->addMenu(tr("窗口(&W)"));
    updateWindowMenu();
    // The slot runs again just before the menu opens, so its contents can follow windows opened or
    // closed since the direct call above.
    connect(windowMenu, SIGNAL(aboutToShow()), this, SLOT(updateWindowMenu()));

    toolsMenu = bar->addMenu(tr("工具(&T)"));
    if (g_superUser)
        toolsMenu->addAction(autoGenAllAct);
    fillMenu(toolsMenu, {nullptr, characterDesignAct, storyDesignAct, nullptr, searchAct, nullptr,
                           gp_expandMarkAct, gp_synonymMarkAct, gp_synonymListAct,
                           gp_synonymEmbellishAct, gp_antonymMarkAct, gp_antonymListAct});
    // This action may be null, and fillMenu would show that as a separator. It therefore gets its
    // own test instead of a place in the list.
    if (gp_atomTemplateEmbellishAct)
        toolsMenu->addAction(gp_atomTemplateEmbellishAct);
    fillMenu(toolsMenu, {gp_adjectiveWordMarkAct, gp_sensitiveWordMarkAct, gp_toPlainTextAct, nullptr,
                           gp_spellingMarkAct, gp_autoSpellingCorrectionAct, finishProofreadingAct,
                           nullptr, gp_whiteListSpellingCheckAct, nullptr, statisticsAct, nullptr,
                           logOutputAct, nullptr});
    textAnalysisMenu = toolsMenu->addMenu(tr("文本分析"));
    fillMenu(textAnalysisMenu, {wordCloudAct, nullptr, currentCharFrequencyAct, directoryCharFrequencyAct,
                                nullptr, currentFileSegmentationAct, currentWordFrequencyAct,
                                directoryWordFrequencyAct, currentFilePosTaggingAct, posHighlightAct});
    if (g_superUser) {
        toolsMenu->addSeparator();
        crashTestMenu = toolsMenu->addMenu(tr("崩溃测试"));
        fillMenu(crashTestMenu, {divisionByZeroAct, segmentationFaultAct, stackOverflowAct,
                                   bufferOverflowAct, memoryLeakAct, abortAct, assertFalseAct,
                                   throwExceptionAct, freeUninitializedPointerAct,
                                   deleteUninitializedPointerAct});
    }

    // The whole menu is left out when hiddenMenu is zero, so turingMenu is not assigned here in
    // that case.
    if (hiddenMenu != 0) {
        turingMenu = bar->addMenu(tr("图灵"));
        fillMenu(turingMenu, {wordEditAct, grammarEditAct, grammarCheckAct});
    }

    helpMenu = bar->addMenu(tr("帮助(&H)"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    fillMenu(helpMenu, {helpAct, nullptr});
    if (g_superUser)
        helpMenu->addAction(systemInformationAct);
    fillMenu(helpMenu, {bugReportAct, userFeedbackAct, recommendToAct, nullptr, releaseNotesAct,
                          newsAct, nullptr});
    if (g_enableAutoUpgrade)
        helpMenu->addAction(checkUpdateAct);
    if (g_superUser)
        fillMenu(helpMenu, {pluginsManagerAct, buildSystemInformationAct, superUserAdditionAct});
    fillMenu(helpMenu, {nullptr, aboutAct});

    auto *cornerMenuBar = new QMenuBar(bar);
    cornerMenuBar->setObjectName(QStringLiteral("cornerMenuBar"));
    bar->setCornerWidget(cornerMenuBar, Qt::TopRightCorner);

    if (g_superUser) {
        accountMenu = bar->addMenu(QString());
        // Untitled: the picture makes it reachable on desktops without an application menu.
        accountMenu->setIcon(StartupIcons::icon(QStringLiteral(":/Images/Avatar.png")));
        auto *loginAct = new QAction(tr("登录"), this);
        loginAct->setStatusTip(tr("登录账户"));
        connect(loginAct, SIGNAL(triggered()), this, SLOT(login()));
        auto *accountAct = new QAction(tr("账户信息"), this);
        // On macOS this role moves the entry into the application menu. Stating it also stops Qt
        // from choosing a role by the entry's text.
        accountAct->setMenuRole(QAction::ApplicationSpecificRole);
        connect(accountAct, SIGNAL(triggered()), this, SLOT(showAccountInformation()));
        fillMenu(accountMenu, {loginAct, accountAct});
    }
}

// Must follow createMenus, which supplies styleToolBar, fontToolBar and userDefinedAutoGenMenu.
// The top bars line up in the order in which they are added.
void MainWindow::createToolBars()
{
    qDebug() << "void MainWindow::createToolBars()";
    fileToolBar = addToolBar(tr("文档"));
    fileToolBar->setObjectName(QStringLiteral("fileToolBar"));
    fileToolBar->addAction(newAct);
    fileToolBar->addAction(openAct);
    fileToolBar->addAction(saveAct);

    editToolBar = addToolBar(tr("编辑"));
    editToolBar->setObjectName(QStringLiteral("editToolBar"));
    for (QAction *action : {undoAct, redoAct, cutAct, copyAct, pasteAct})
        editToolBar->addAction(action);

    printToolBar = addToolBar(tr("打印"));
    printToolBar->setObjectName(QStringLiteral("printToolBar"));
    printToolBar->addAction(printAct);

    addToolBar(Qt::TopToolBarArea, styleToolBar);
    addToolBar(Qt::TopToolBarArea, fontToolBar);

    dictToolBar = addToolBar(tr("词典"));
    dictToolBar->setObjectName(QStringLiteral("dictToolBar"));
    dictComboBox = new QComboBox(dictToolBar);
    // Each entry carries its dictionary type as item data, so a reader need not depend on the
    // position in the list.
    dictComboBox->addItem(tr("汉语词典"), TEMPLATE_TYPE_SQLITE_DB_DICTIONARY);
    dictComboBox->addItem(tr("成语词典"), TEMPLATE_TYPE_SQLITE_DB_IDIOM_DICTIONARY);
    // Connected after the entries are in. Adding the first entry changes the index from -1 to 0,
    // which would otherwise call dictionaryChanged before dictLineEdit has been created.
    connect(dictComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(dictionaryChanged(int)));
    dictLineEdit = new QLineEdit(dictToolBar);
    dictLineEdit->setClearButtonEnabled(true);
    dictLineEdit->setFixedWidth(100);
    // textChanged is emitted for each edit, including changes made from code, while returnPressed
    // below comes only from the Enter key.
    connect(dictLineEdit, SIGNAL(textChanged(QString)), this, SLOT(dictTextChanged(QString)));
    connect(dictLineEdit, SIGNAL(returnPressed()), this, SLOT(dictReturnPressed()));
    dictToolBar->addWidget(dictComboBox);
    dictToolBar->addWidget(dictLineEdit);

    searchToolBar = addToolBar(tr("搜索"));
    searchToolBar->setObjectName(QStringLiteral("searchToolBar"));
    searchEngineComboBox = new QComboBox(searchToolBar);
    // Neutral icons: no engine's own logo is shipped.
    const char *const engines[] = {QT_TR_NOOP("百度"), QT_TR_NOOP("搜狗"), QT_TR_NOOP("360搜索"),
                                   QT_TR_NOOP("必应"), QT_TR_NOOP("谷歌"), QT_TR_NOOP("维基百科")};
    // QT_TR_NOOP only marks the names for the translation tools; tr() looks them up here. No data
    // is attached to the entries, so they can be told apart only by position or text: code that
    // uses the index depends on the order of this array.
    for (const char *engine : engines)
        searchEngineComboBox->addItem(StartupIcons::icon(QStringLiteral(":/Images/Search.png")), tr(engine));
    searchLineEdit = new QLineEdit(searchToolBar);
    searchLineEdit->setClearButtonEnabled(true);
    searchLineEdit->setFixedWidth(100);
    connect(searchLineEdit, SIGNAL(returnPressed()), this, SLOT(searchReturnPressed()));
    searchPushButton = new QPushButton(searchToolBar);
    searchPushButton->setFlat(true);
    searchPushButton->setFixedSize(24, 24);
    searchPushButton->setIcon(StartupIcons::icon(QStringLiteral(":/Images/Magnifier.png")));
    connect(searchPushButton, SIGNAL(clicked()), this, SLOT(searchReturnPressed()));
    searchToolBar->addWidget(searchEngineComboBox);
    searchToolBar->addWidget(searchLineEdit);
    searchToolBar->addWidget(searchPushButton);
    searchToolBar->addSeparator();

    // A missing setting gives text beside the icon. The value is read once for both inner bars, so
    // they start with the same style.
    const auto buttonStyle = static_cast<Qt::ToolButtonStyle>(
        settings.value(QStringLiteral("AutoGenToolBarButtonStyle"), Qt::ToolButtonTextBesideIcon).toInt());
    // The passage actions are split over two vertical bars of 19 buttons each, set side by side in
    // a grid. The grid is later put into autoGenToolBar as one widget, so the outer bar moves as a
    // whole.
    autoGenInnerToolBar1 = new QToolBar(this);
    autoGenInnerToolBar1->setOrientation(Qt::Vertical);
    autoGenInnerToolBar1->setToolButtonStyle(buttonStyle);
    for (QAction *action : {captionAct, manNameAct, womanNameAct, titleNameAct, placeNameAct,
                            organizationNameAct, mediaNameAct, planetNameAct, beautyAct, boyAct,
                            occupationAct, languageAct, costumeAct, hobbyAct, meritAct, propsAct,
                            weaponAct, petAct, experienceAct})
        autoGenInnerToolBar1->addAction(action);
    autoGenInnerToolBar2 = new QToolBar(this);
    autoGenInnerToolBar2->setOrientation(Qt::Vertical);
    autoGenInnerToolBar2->setToolButtonStyle(buttonStyle);
    for (QAction *action : {secretAct, personalityAct, loverAct, inLoveAct, relationshipAct, sickAct,
                            emotionAct, thoughtAct, desireAct, misunderstandingAct, opponentAct,
                            supportingRoleAct, sceneAct, linesAct, coincidenceAct, habitAct, deathAct,
                            buildingAct, userDefinedAutoGenAct})
        autoGenInnerToolBar2->addAction(action);
    // Gives the toolbar button the same submenu that hangs in the passage menu, so user-defined
    // entries appear in both without being built twice.
    userDefinedAutoGenAct->setMenu(userDefinedAutoGenMenu);

    autoGenGridLayout = new QGridLayout;
    autoGenGridLayout->setContentsMargins(0, 0, 0, 0);
    autoGenGridLayout->addWidget(autoGenInnerToolBar1, 0, 0);
    autoGenGridLayout->addWidget(autoGenInnerToolBar2, 0, 1);
    auto *grid = new QWidget(this);
    // The layout was created without a parent; setLayout hands it to grid, which also becomes the
    // parent of both inner bars.
    grid->setLayout(autoGenGridLayout);

    autoGenToolBar = new QToolBar(tr("语段"), this);
    autoGenToolBar->setObjectName(QStringLiteral("autoGenToolBar"));
    // Connected before the bar is added to the window, because placing it at a side turns it
    // vertical and that change has to reach the slot.
    connect(autoGenToolBar, SIGNAL(orientationChanged(Qt::Orientation)), this,
            SLOT(autoGenToolBarOrientationChanged(Qt::Orientation)));

    int area = Qt::RightToolBarArea;
    // A missing key keeps the right side. A stored 0, or text that reads as 0, goes back to the
    // right as well. A stored 4 stays as the top area, while 3 passes this block and is caught by
    // the check below.
    if (settings.contains(QStringLiteral("AutoGenToolBarArea"))) {
        area = settings.value(QStringLiteral("AutoGenToolBarArea")).toInt();
        if (area == 0)
            area = Qt::RightToolBarArea;
    }
    // A number that names no single area would leave the bar nowhere.
    if (area != Qt::LeftToolBarArea && area != Qt::RightToolBarArea && area != Qt::TopToolBarArea
        && area != Qt::BottomToolBarArea)
        area = Qt::RightToolBarArea;

    // Must come before the bar is added. If the stored area is the top one, the break puts this
    // tall bar on a row of its own instead of at the end of the others.
    addToolBarBreak(Qt::TopToolBarArea);
    // Called by hand because the signal reports changes only. A new QToolBar is horizontal, so one
    // placed at the top or bottom would send no signal and its layout would never be set up for
    // that orientation.
    autoGenToolBarOrientationChanged(autoGenToolBar->orientation());
    addToolBar(static_cast<Qt::ToolBarArea>(area), autoGenToolBar);
    autoGenToolBar->addWidget(grid);
}

// Restyles the two inner bars at once, as they hold the buttons. It does not write the
// AutoGenToolBarButtonStyle setting that createToolBars reads.
void MainWindow::changeToolBarStyle(int style)
{
    qDebug() << "void MainWindow::changeToolBarStyle(int)" << "style =" << style;
    autoGenInnerToolBar1->setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(style));
    autoGenInnerToolBar2->setToolButtonStyle(static_cast<Qt::ToolButtonStyle>(style));
}

// Shows or hides the one bar whose index is stored in the triggering action's data. It relies on
// sender(), so a direct call finds no action and does nothing.
void MainWindow::toggleToolBars()
{
    qDebug() << "void MainWindow::toggleToolBars()";
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // The positions are a contract with the data of the toggle actions: an action holding 5
    // controls styleToolBar. Reordering this array without changing that data would toggle the
    // wrong bars.
    QToolBar *const bars[] = {fileToolBar, editToolBar, printToolBar, dictToolBar,
                              searchToolBar, styleToolBar, fontToolBar, autoGenToolBar};
    const int d = action->data().toInt();
    // The range test must come first, since it protects the array access after it. The upper limit
    // 7 has to grow with the array.
    if (d < 0 || d > 7 || !bars[d])
        return;
    bars[d]->setVisible(action->isChecked());
}

void MainWindow::toggleAllToolbarActs(int state)
{
    qDebug() << "void MainWindow::toggleAllToolbarActs(int)" << "state =" << state;
    // States 1 and 2 both show the bars, and any other value hides them.
    const bool show = state == 1 || state == 2;
    QToolBar *const bars[] = {fileToolBar, editToolBar, printToolBar, dictToolBar,
                              searchToolBar, styleToolBar, fontToolBar, autoGenToolBar};
    for (QToolBar *bar : bars) {
        if (bar)
            bar->setVisible(show);
    }
    // setChecked does not emit triggered, so the bars are set directly above and this loop only
    // brings the check marks into line.
    for (QAction *action : toolBarActs)
        action->setChecked(show);
}

// Works from the data of the triggering action: 1 gives 16 pixels, 2 gives 32, and anything else
// gives 24. Like toggleToolBars, it does nothing when called without a sending action.
void MainWindow::setToolBarsIconSize()
{
    qDebug() << "void MainWindow::setToolBarsIconSize()";
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    int a = action->data().toInt();
    int pixels = 24;
    if (a == 1) {
        pixels = 16;
    } else if (a == 2) {
        pixels = 32;
    } else {
        // Unknown choices are reduced to 0 before saving. Data of 7 gives 24 pixels and stores 0,
        // so the setting holds only 0, 1 or 2.
        a = 0;
    }
    const QSize size(pixels, pixels);
    // The passage buttons sit in the two inner bars, so those are resized and not the outer
    // autoGenToolBar.
    for (QToolBar *bar : {fileToolBar, editToolBar, printToolBar, dictToolBar, searchToolBar,
                          styleToolBar, fontToolBar, autoGenInnerToolBar1, autoGenInnerToolBar2}) {
        if (bar)
            bar->setIconSize(size);
    }
    // Saves the choice number, not the pixel size; whoever reads it has to map it again.
    settings.setValue(QStringLiteral("ToolBarIconSize"), a);
}

// Replaces the status bar with a new one for a text editor. The label and button members are
// reassigned on each call, so pointers to the previous widgets must not be kept elsewhere.
void MainWindow::createEditorStatusBar()
{
    qDebug() << "void MainWindow::createEditorStatusBar()";
    // Detaches the old bar and lets Qt delete it together with the widgets placed in it. The
    // statusBar() call that follows then creates an empty one; without this step the new widgets
    // would pile up beside the old.
    setStatusBar(nullptr);
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("EditorStatusBar"));

    encodingLabel = new QLabel(this);
    charactersCountLabel = new QLabel(tr("字数: 0"), this);
    readOnlyToolButton = new QToolButton(this);
    readOnlyToolButton->setIcon(StartupIcons::icon(QStringLiteral(":/Images/ReadWrite.png")));
    readOnlyToolButton->setToolTip(tr("切换只读/读写"));
    insertOverwritePushButton = new QPushButton(QStringLiteral("INS"), this);
    // The typing mode is kept as a property on the button. updateMenusStatusBar reads it back to
    // set the editor, so the label INS and the value false must agree at the start.
    insertOverwritePushButton->setProperty("Overwrite", false);
    insertOverwritePushButton->setFlat(true);
    insertOverwritePushButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Clicking the button must not take the keyboard focus, or the caret would leave the text
    // being edited.
    insertOverwritePushButton->setFocusPolicy(Qt::NoFocus);
    lineLabel = new QLabel(tr("行: 1, 列: 1"), this);
    dateLabel = new QLabel(this);
    timeLabel = new QLabel(this);

    connect(readOnlyToolButton, SIGNAL(clicked()), this, SLOT(readOnlyButtonClicked()));
    // Relays the click as readOnlyAct's triggered signal, so whatever listens to the menu entry
    // runs for the button too. Connections run in the order made, so readOnlyButtonClicked comes
    // first. The relay alone does not change the action's check mark.
    connect(readOnlyToolButton, SIGNAL(clicked()), readOnlyAct, SIGNAL(triggered()));
    connect(insertOverwritePushButton, SIGNAL(clicked()), this, SLOT(toggleInsertOverwriteMode()));

    bar->addPermanentWidget(readOnlyToolButton);
    bar->addPermanentWidget(encodingLabel);
    bar->addPermanentWidget(charactersCountLabel);
    bar->addPermanentWidget(lineLabel);
    bar->addPermanentWidget(insertOverwritePushButton);
    // Only the value 2 shows date and time. A missing setting reads as 0 and hides them.
    if (settings.value(QStringLiteral("ShowDateInStatusBar")).toInt() == 2) {
        bar->addPermanentWidget(dateLabel);
        bar->addPermanentWidget(timeLabel);
    } else {
        // Unplaced labels still go with this bar.
        dateLabel->setParent(bar);
        // Without a new parent the label would stay a child of the main window, and one more would
        // be left behind each time the editor bar is rebuilt.
        timeLabel->setParent(bar);
        dateLabel->hide();
        timeLabel->hide();
    }
    bar->showMessage(tr("准备就绪"), 7000);
}

// Brings actions and status bar in line with the newly active sub-window. The argument and
// activeMdiChild() are separate facts: window may be null, and a sub-window may be active without
// being a text editor, so e is checked before each use.
void MainWindow::updateMenusStatusBar(QMdiSubWindow *window)
{
    qDebug() << "void MainWindow::updateMenusStatusBar(QMdiSubWindow*)";
    MdiChild *e = activeMdiChild();
    const bool hasEditor = e != nullptr;
    for (QAction *action : {saveAct, saveAsAct, gp_pasteFromClipboardHistoryAct, printPreviewAct,
                            printAct, closeAct, closeAllAct, closeOthersAct, closeRightAct, tileAct,
                            cascadeAct, nextAct, previousAct})
        action->setEnabled(hasEditor);
    windowMenuSeparatorAct->setVisible(hasEditor);

    const QMimeData *mime = QApplication::clipboard()->mimeData();
    // The clipboard may offer no data object at all, hence the null test. A clipboard that holds
    // only a picture has empty text, so pasting stays disabled.
    const bool clipboardText = mime && !mime->text().isEmpty();
    for (QAction *action : {pasteAct, pasteAsPlainTextAct, deleteAct})
        action->setEnabled(hasEditor && clipboardText);

    const bool selection = hasEditor && e->textCursor().hasSelection();
    cutAct->setEnabled(selection);
    copyAct->setEnabled(selection);
    updateEncodingActions();

    // With no sub-window, or one without content, there is nothing to report on: the bar goes and
    // the label updates at the end are skipped, since they have no bar to write to.
    if (!window || !window->widget()) {
        setStatusBar(nullptr);
        return;
    }
    // The type is a dynamic property set on the inner widget, not on the sub-window frame. If it
    // was never set, it reads as 0.
    const int type = window->widget()->property("SubWindowType").toInt();
    switch (type) {
    case SUB_WINDOW_TYPE_TEXT_EDITOR:
        // Must be the first step of this case, because the lines below use the buttons it creates.
        createEditorStatusBar();
        readOnlyAct->setChecked(hasEditor && e->isReadOnly());
        readOnlyToolButton->setProperty("ReadOnly", readOnlyAct->isChecked());
        // Only the read-only state needs a change of picture, as a newly built button already
        // shows the read/write one.
        if (readOnlyAct->isChecked())
            readOnlyToolButton->setIcon(IconFiles::icon(QStringLiteral(":/Images/ReadOnly.png")));
        if (hasEditor)
            e->setOverwriteMode(insertOverwritePushButton->property("Overwrite").toBool());
        updateEditingActions();
        break;
    case SUB_WINDOW_TYPE_NO_STATUS_BAR:
        setStatusBar(nullptr);
        break;
    case SUB_WINDOW_TYPE_WEB_PAGE:
        createBrowserStatusBar();
        break;
    default:
        qWarning() << "Unknown SubWindowType" << type;
        break;
    }
    if (showStatusBarAct->isChecked())
        statusBar()->show();
    updateCharactersCountOnStatusBar();
    updateEncodingLabelOnStatusBar(QString());
    updateLineLabelOnStatusBar();
}

void MainWindow::showStatusBar()
{
    qDebug() << "void MainWindow::showStatusBar()";
    // statusBar() creates an empty bar when none is set, so the call has an object to work on even
    // after setStatusBar(nullptr).
    statusBar()->setVisible(showStatusBarAct->isChecked());
}

// Checks the menu entry and loads the sheet. Both steps resolve the id through themeOf, so an
// unknown id marks and applies the same first theme.
void MainWindow::setCustomStyleSheet(int id)
{
    qDebug() << "void MainWindow::setCustomStyleSheet(int)" << "id =" << id;
    checkStyleAction(id);
    applyStyleSheet(id);
}

// setChecked does not emit triggered, so marking the entry does not start another theme change
// through that signal.
void MainWindow::checkStyleAction(int id)
{
    (this->*themeOf(id).action)->setChecked(true);
}

void MainWindow::applyStyleSheet(int id)
{
    const Theme *theme = &themeOf(id);
    QString sheet;
    QFile file(QLatin1String(theme->sheet));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // Text ends at the first zero byte, if there is one: a resource with 100 bytes of style
        // text followed by zero padding yields just those 100 bytes. Without the cut, the padding
        // would become part of the sheet and could upset the parser.
        const int end = bytes.indexOf('\0');
        sheet = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
    }
    // If the resource cannot be opened, sheet is still empty, and setting it removes the previous
    // theme instead of keeping it.
    setStyleSheet(sheet);
    // This rule is set on the application, so it also reaches windows that are not children of
    // this one. It replaces the whole application sheet; the theme itself lives on the window.
    qApp->setStyleSheet(QStringLiteral("QTabBar::close-button { image: url(\":/Images/Mac/Close.png\"); }"));
    // Keeps the id as it was passed in, even when themeOf fell back to the first row.
    currentStyleId = id;
}

// Creates the docks and the two output dialogs. viewMenu must exist already, since the docks'
// toggle actions are appended to it in the order of the calls here.
void MainWindow::createDockWindows()
{
    qDebug() << "void MainWindow::createDockWindows()";
    accessoryDock = new QDockWidget(tr("附件"), this);
    accessoryDock->setObjectName(QStringLiteral("accessoryDock"));
    dictDock = new QDockWidget(tr("词典"), this);
    dictDock->setObjectName(QStringLiteral("dictDock"));
    dirDock = new QDockWidget(tr("文件管理"), this);
    dirDock->setObjectName(QStringLiteral("dirDock"));

    accessoryListWidget = new QListWidget(accessoryDock);
    accessoryListWidget->setWindowTitle(tr("附件"));
    accessoryDock->setWidget(accessoryListWidget);

    // A dock stored as floating, or in an area the toolkit refuses, goes to its default area.
    const struct {
        QDockWidget *dock;
        const char *prefix;
        Qt::DockWidgetArea fallback;
    } sideDocks[] = {{accessoryDock, "Accessory", Qt::RightDockWidgetArea},
                     {dictDock, "Dict", Qt::RightDockWidgetArea},
                     {dirDock, "Dir", Qt::LeftDockWidgetArea}};
    for (const auto &side : sideDocks) {
        const Qt::DockWidgetArea area = storedDockArea(settings, QLatin1String(side.prefix), side.fallback);
        // Of the stored numbers only 1, 2, 4 and 8 pass the test. For the accessory dock a stored
        // 3, or the floating flag, therefore ends in the right area.
        addDockWidget(isDockArea(area) ? area : side.fallback, side.dock);
    }
    viewMenu->addAction(accessoryDock->toggleViewAction());

    fileSystemModel = new TSFileSystemModel(this);
    fileSystemModel->setRootPath(QDir::rootPath());
    dirTreeView = new DirTreeView(this);
    dirTreeView->setModel(fileSystemModel);
    // The model starts at the file system root, and the tree is opened at the home directory
    // without making that its root, so the folders above it remain reachable.
    const QModelIndex home = fileSystemModel->index(QDir::homePath());
    dirTreeView->expand(home);
    dirTreeView->scrollTo(home, QAbstractItemView::EnsureVisible);
    dirTreeView->selectionModel()->select(home, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dirTreeView->resizeColumnToContents(0);
    dirDock->setWidget(dirTreeView);
    addDockWidget(Qt::LeftDockWidgetArea, dirDock);
    viewMenu->addAction(dirDock->toggleViewAction());

    dictListWidget = new QListWidget(dictDock);
    dictListWidget->setWindowTitle(tr("词典"));
    // One line per headword; a wildcard may list the whole dictionary.
    dictListWidget->setUniformItemSizes(true);
    dictTextEdit = new QTextEdit(dictDock);
    dictTextEdit->setReadOnly(true);
    // A dock shows a single widget, and that is the list set below. The text view is only a hidden
    // child, which the dock will delete with itself.
    dictTextEdit->hide();
    dictDock->setWidget(dictListWidget);
    addDockWidget(Qt::RightDockWidgetArea, dictDock);
    viewMenu->addAction(dictDock->toggleViewAction());

    mainTabWidget = new QTabWidget(this);
    mainTabWidget->setObjectName(QStringLiteral("mainTabWidget"));
    mainTabWidget->setTabsClosable(true);
    mainTabWidget->setMovable(true);
    mainTabWidget->setTabPosition(QTabWidget::South);
    mainTabWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // With this policy the tab bar emits customContextMenuRequested on a right click; under the
    // default policy the connection below would never be triggered.
    mainTabWidget->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mainTabWidget->tabBar(), SIGNAL(tabCloseRequested(int)), this, SLOT(closeTab(int)));
    connect(mainTabWidget->tabBar(), SIGNAL(customContextMenuRequested(const QPoint &)), this,
            SLOT(showTabWidgetCustomContextMenu(const QPoint &)));
    connect(mainTabWidget, SIGNAL(tabBarDoubleClicked(int)), this, SLOT(editTemplateTitle(int)));

    mainDock = new QDockWidget(tr("工作台"), this);
    mainDock->setObjectName(QStringLiteral("mainDock"));
    mainDock->setWidget(mainTabWidget);
    addDockWidget(Qt::BottomDockWidgetArea, mainDock);
    viewMenu->addAction(mainDock->toggleViewAction());
    const Qt::DockWidgetArea mainArea = storedDockArea(settings, QStringLiteral("Main"), Qt::BottomDockWidgetArea);
    // The dock is already at the bottom, and adding it again moves it. A floating or invalid
    // stored value fails the test and simply leaves it there.
    if (isDockArea(mainArea))
        addDockWidget(mainArea, mainDock);

    // The keys belong to the toggle actions, which also sit in the view menu, so F5 to F8 can
    // bring back a dock that is hidden.
    accessoryDock->toggleViewAction()->setShortcut(QKeySequence(QStringLiteral("F5"), QKeySequence::NativeText));
    dirDock->toggleViewAction()->setShortcut(QKeySequence(QStringLiteral("F6"), QKeySequence::NativeText));
    dictDock->toggleViewAction()->setShortcut(QKeySequence(QStringLiteral("F7"), QKeySequence::NativeText));
    mainDock->toggleViewAction()->setShortcut(QKeySequence(QStringLiteral("F8"), QKeySequence::NativeText));

    // Hidden only after all are placed, so each one reappears in its assigned area. The toggle
    // actions follow the visibility and become unchecked.
    mainDock->hide();
    accessoryDock->hide();
    dirDock->hide();
    dictDock->hide();

    connect(dirTreeView, SIGNAL(activated(QModelIndex)), this, SLOT(open(const QModelIndex &)));
    connect(accessoryListWidget, SIGNAL(itemActivated(QListWidgetItem*)), this,
            SLOT(listWidgetItemActivated(QListWidgetItem*)));
    connect(dictListWidget, SIGNAL(itemActivated(QListWidgetItem*)), this,
            SLOT(dictWordSelected(QListWidgetItem*)));

    // The window owns both dialogs as their parent. They share a class, so their object names are
    // what tells them apart in a style sheet or a child search.
    auto *logDialog = new OutputDialogEx(this);
    logDialog->setObjectName(QStringLiteral("LogOutputDialog"));
    logDialog->hide();
    setLogOutputDialog(logDialog);
    commandOutputDialog = new OutputDialogEx(this);
    commandOutputDialog->setObjectName(QStringLiteral("OutputDialog"));
    commandOutputDialog->hide();

    createSearchDialog();
}
