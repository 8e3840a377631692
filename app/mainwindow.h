#ifndef TESSARINE_MAINWINDOW_H
#define TESSARINE_MAINWINDOW_H

#include "app/codes.h"
#include "generation/generationdriver.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <memory>
#include <QTime>
#include <functional>

class AutoGenInputDialog;
class AutoGenInputDialog4Advertisement;
class AutoGenInputDialog4AdvertisementSoft;
class CharEvaluateDialog;
class DatabaseTemplateSelectionDialog;
class DictionaryDatabase;
class DirTreeView;
class Embellish;
class FindReplaceDialogEx;
class MdiArea;
class MdiChild;
class OutputDialogEx;
class PluginManager;
class PoemConfigDialog;
class PreferencesDialog;
class PreferencesDialogEx;
class SearchDialog;
class TemplateDialog;
struct TemplateReference;
class TextBlockUserData;
class TSFileSystemModel;
class UpdateDialog;
class WordCloudDialog;
class WordEvaluateDialog;

class QAction;
class QActionGroup;
class QColor;
class QComboBox;
class QDockWidget;
class QFont;
class QFontComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QProgressDialog;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTextBlockUserData;
class QTextCharFormat;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The stack-overflow diagnostic's helper.
void nonTerminatingRecursion();
// Enables the selection-based template actions for the active editor and the current page.
void enableDisableMenuItems();

// The hub of the program: owns every subsystem's widgets and slots.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // Every action the catalogue made, in creation order (families included).
    const QList<QAction *> &catalogueActions() const { return catalogue; }
    // Opens the files named on a command line (first entry: the program).
    void openCommandLineFiles(const QStringList &arguments);

    // --- Construction, start-up and close (app/mainwindow.cpp) ---
public slots:
    void hideSplashScreen();
    void initTimeConsumingStaff();
    void showSuperUserAddition();
    void updateDateTime();

signals:
    void templateChange(const QString &fileName, const QString &searchText, int index);
    void fileChange(const QString &fileName);
    void backgroundChange(const QString &background);

protected:
    // The clock label for the bar: the old one while it sits in that bar, else a new one.
    QLabel *clockLabelFor(QPointer<QLabel> &label, QStatusBar *bar);
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // --- Actions and diagnostics (app/mainwindow_actions.cpp) ---
public:
    void createActions();
public slots:
    void divisionByZero();
    void segmentationFault();
    void stackOverflow();
    void bufferOverflow();
    void memoryLeak();
    void abortFunc();
    void assertFalse();
    void throwException();
    void freeUninitializedPointer();
    void deleteUninitializedPointer();

    // --- Frame: menus, tool bars, status bars, themes, docks (app/mainwindow_frame.cpp) ---
public:
    void createMenus();
    void createToolBars();
    void createEditorStatusBar();
    void createDockWindows();
    // The theme's sheets and its menu check, apart: the constructor sets the
    // sheets before any widget exists.
    void applyStyleSheet(int id);
    void checkStyleAction(int id);
public slots:
    void setCustomStyleSheet(int id);
    void updateMenusStatusBar(QMdiSubWindow *window);
    void showStatusBar();
    void changeToolBarStyle(int style);
    void toggleToolBars();
    void toggleAllToolbarActs(int state);
    void setToolBarsIconSize();

    // --- Window menu and bottom tabs (app/mainwindow_tabs.cpp) ---
public:
    void activateTab(const QString &name) const;
public slots:
    void updateWindowMenu();
    void closeMultiSubWindows();
    void closeMultiTabs();
    void closeTab(int index);
    void showTabWidgetCustomContextMenu(const QPoint &pos);
    void logOutputChanged();

    // --- Settings (app/mainwindow_settings.cpp) ---
public:
    void initSettings();
    void readSettings();
    void writeSettings();
    // Re-applies the stored view settings among keys: wrap action, highlights,
    // status bar with date and time, editor background.
    void applyViewSettings(const QStringList &keys);

    // --- Templates (templates/mainwindow_templates.cpp, templates/mainwindow_templateio.cpp) ---
public:
    // 0 when nothing is modified, else the button pressed (QMessageBox::Yes goes on).
    int warnSaveTemplate();
    void preloadTemplates();
    void createTemplateMenu();
    void createUserDefinedTemplateActions(int kind);
    // Closes a template page when it may go (not busy; a modified page asks first).
    void deleteTemplatePage(QWidget *page);
    // The editing actions on the page's two views.
    void createContextMenu(TemplateDialog *page);
    void updateRecentTemplates(const QString &templateName);
    void addNewTemplateToTOC(const QString &citation);
    bool saveTemplateFinal(const bool saveAs, TemplateDialog *templateDialog, const int index);
    // Writes the page as a template file under a name the user picks; an ErrorCode.
    int saveTemplateAs(TemplateDialog *templateDialog);
    void activeTabByDatabase(const QString &name, const QString &word, unsigned int type);
    void activeTabByTemplate(TextBlockUserData *userData);
    // Closes every automatically opened page without the modified mark but the kept one.
    void autoCloseTabs(const QString &keepFileName);
public slots:
    // An ErrorCode; 0 also when nothing was opened.
    int openTemplate(const QString &fileName = QString(), const QString &searchText = QString(),
                     int index = -1, bool autoClose = false, unsigned int templateType = 1,
                     bool create = false);
    // The former tab index of the closed page of that file, or -1.
    int closeTemplate(const QString &fileName);
    void changeParagraph(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void updateParagraphList();
    void cursorPositionChanged();
    void openSynonymTemplate();
    void openDatabaseTemplate();
    // The file name of the new page, empty when none was made.
    QString newTemplate(const QString &title = QString());
    void utilitiesTemplate();
    void openAtomTemplateTOC();
    void saveTemplate(bool all = false, bool saveAs = false);
    void saveTemplateAs();
    void setCurrentTemplateReadOnly();
    void openRecentTemplates();
    void newTemplateParagraph(const QString &title = QString());
    void newTemplateChildParagraph();
    void editTemplateParagraph();
    void editTemplateTitle(int index = 0);
    void removeTemplateParagraph();
    void copyTemplateParagraph();
    void pasteTemplateParagraph();
    void newTemplateContent(const QString &content = QString(), const QString &message = QString(),
                            bool interactive = true);
    void copyTemplateContent();
    void pasteClipboardToTemplateContent();
    void editTemplateContent(const QString &content = QString(), const QString &message = QString());
    void removeTemplateContent();
    void sortTemplateContent();
    // The number of contents removed.
    int removeDuplicateTemplateContent(TemplateDialog *page = nullptr, bool manual = true);
    void newTemplateContentFromStringList(const QStringList &strings);
    void openDatabaseTemplateUnderCursor();
    void openAtomTemplateUnderCursor();
    void textToTemplate();
    void newTemplateParagraphFromSelection();
    void newTemplateChildParagraphFromSelection();
    void newTemplateContentFromSelection();
    void searchAtomTemplateTOC();
    void addTemplateMarker();
    void aboutToHideTemplateMenu();
    void aboutToShowTemplateMenu();
    void listWidgetItemActivated(QListWidgetItem *current);
    // Atom templates, recent templates and database templates (templates/mainwindow_templatemenu.cpp).
    void selectAtomTemplate(const QString &name);
    void emptyRecentTemplatesList();
    void openAtomTable();
    void openSpellingTemplate();
    void openWordTemplate();
public:
    // The atom submenus of the template menu, from "./Templates/Atom/List.txt".
    void createAtomTemplateActions();
    // Creates the atom template name.tsm (asking where, as 新建模板 does), gives its first
    // entry the texts not listed yet, in order, and saves it; its file, or empty when cancelled.
    QString saveSelectedItemsAsAtomTemplate(const QString &name, const QStringList &texts);
    // One-character key ("?" for names outside Latin-1) to its atom submenu.
    QMap<QString, QMenu *> atomTemplateMenus;
    QAction *emptyRecentTemplatesAct = nullptr;
    // The database-template picker, made on first use.
    DatabaseTemplateSelectionDialog *databaseTemplateSelectionDialog = nullptr;
private:
    // Closes the pages of an atom-database table (a modified one asks); false when one stays.
    bool releaseAtomTable(const QString &table);
    // 1: create the missing template; 0: done (cancelled, or the catalogue filtered).
    int askAboutMissingTemplate(const QString &name, const QString &file);
    int fillTemplatePage(TemplateDialog *page, const QString &name, const QString &searchText, bool creating,
                         QString *table);
    bool saveDatabaseTemplate(TemplateDialog *page, const int index);
    void selectReferencedItem(TemplateDialog *page, const TemplateReference &reference);
    bool confirmCloseTemplate(TemplateDialog *page);
    // Takes the page off the list and the tabs and deletes it.
    void discardTemplatePage(TemplateDialog *page);
    // True when a row of the current page's content list has exactly this text.
    bool duplicateContent(const QString &text) const;
    // The paragraph copyTemplateParagraph remembered, while it and its open page live.
    QTreeWidgetItem *copiedParagraphItem() const;
    QPointer<QTreeWidget> copiedParagraphTree;
    QPersistentModelIndex copiedParagraphIndex;
    // The paragraph the editor's cursor was last followed into.
    QPointer<MdiChild> trackedEditor;
    int trackedBlockNumber = -1;

    // --- Documents (editor/mainwindow_documents.cpp) ---
public:
    MdiChild *activeMdiChild() const;
    MdiChild *createMdiChild();
    QMdiSubWindow *findMdiChild(const QString &fileName) const;
    void addRecentFile(const QString &fileName);
    void notifyFileChange(const QString &path);
    // True when an editor shows the file of this canonical path.
    bool showsDocument(const QString &path) const;
    void createSearchDialog();
    void updateRecentFilesActions();
    void updateCharactersCountOnStatusBar();
    void updateEncodingLabelOnStatusBar(const QString &encoding);
    void updateLineLabelOnStatusBar();
public slots:
    void newFile();
    void open();
    void open(const QString &fileName);
    void open(const QModelIndex &index);
    void openContainingDirectoryUsingSystemApp();
    void openContainingDirectoryUsingSystemApp4TabWidget();
    void openContainingDirectoryUsingDirectoryDock();
    void openRecentFiles();
    void emptyRecentFilesList();
    ErrorCode save(bool manual = true);
    void saveAs();
    void saveAll();
    void printPreview();
    void print();
    void filePrintDoc();
    void filePrintDocx();
    void filePrintPdf();
    void filePrintOdt();
    void fileProperty(const QString &fileName = QString());
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void pasteAsPlainText();
    void pasteFromClipboardHistory();
    void deleteSelectedText();
    void selectAll();
    void setTextEditReadOnly();
    void readOnlyButtonClicked();
    void autoFormat();
    void find();
    void replace();
    // True when a match is selected at the end.
    bool findReplace(const QString &strFind, const QString &strReplace,
                     const QTextDocument::FindFlag backward,
                     const QTextDocument::FindFlag caseSensitivity, const bool wrapAround,
                     const bool replace, const bool replaceAll, const bool regexp);
    void gotoCharacter();
    void gotoLine();
    void lineWrap();
    void highlightCurrentLine();
    void highlightCurrentParagraph();
    void fullScreen();
    void setEncoding();
    void updateEncodingActions();
    void toggleSymbol();
    void zoom();
    void toPlainText();
    void clipboardDataChanged();
    void search();
    void webSearch();
    void searchReturnPressed();
    // The folder-search page (editor/mainwindow_search.cpp).
    void updateSearchTabText(const QString &text);
    void openFileOfItem(int row, int column);
    void saveSelectedItemsAsAtomTemplate();
    void textBold();
    void textItalic();
    void textUnderline();
    void textAlign(QAction *action);
    void textColor();
    void textFamily(const QString &family);
    void textSize(const QString &size);
    void toggleInsertOverwriteMode();
    void showCustomContextMenu(const QPoint &pos);
    void setActiveSubWindow(QWidget *window);
    void autoSaveCheck();
    void fileChanged(const QString &path);
public:
    // Activates one sub-window of the list a Window-menu entry was built from.
    struct windowMenuActionTriggered {
        MainWindow *window;
        QList<QMdiSubWindow *> subWindows;
        int position;
        void operator()() const;
    };
    // The clock autoSaveCheck reads (replaceable, so the timing can be checked).
    std::function<QTime()> autoSaveClock;

    // --- Editing, formatting, zoom and find (editor/mainwindow_editing.cpp) ---
public:
    // Every document at percent of its base font size (g_zoomFactor).
    void zoomMdi(int percent);
    void resetZoom();
    void mergeFormatOnWordOrSelection(const QTextCharFormat &format);
    void fontChanged(const QFont &font);
    void colorChanged(const QColor &color);
    void alignmentChanged(Qt::Alignment alignment);
    // The check states of the view and format actions from the active document.
    void updateEditingActions();
    // The "字数" label a moment after the active document changed.
    void scheduleCharactersCount();
public slots:
    void zoom(const QString &text);
    void currentCharFormatChanged(const QTextCharFormat &format);
public:
    // The editor formatting last worked on; none once it is closed.
    QPointer<MdiChild> currentTextEdit;
private:
    QTimer *charactersCountTimer = nullptr;

    // --- Generation (generation/mainwindow_generation.cpp) ---
public:
    // Shows the form a generator code asks for (or starts the run at once).
    void autoGenInit(int code);
public slots:
    void autoGenGeneric(int code);
    void autoGenNameGeneric(int code);
    void autoGenNameGenericStart(int selection1, const QString &str1, int selection2,
                                 const QString &str2, int selection3, const QString &str3,
                                 int count, int type, int selection4, const QString &str4,
                                 int selection5, const QString &str5);
    void onToolBarListWidgetItemClicked(QListWidgetItem *item);
    void name();
    void title();
    void autoGenToolBarOrientationChanged(Qt::Orientation orientation);
    void resetAutoGenInputs();
    void resetAutoGenInputDialog4AdvertisementInputs();
    void resetAutoGenInputDialog4AdvertisementSoftInputs();
    void userDefinedTemplate(const QString &templateFileName);
    void skeleton();
    void chapter();
    void accost();
    void conversation();
    void loving();
    void figure();
    void story();
    void war();
    void loveLetter();
    void poem();
    void characterDesignDummy();
    void storyDesignDummy();
    void advertisement();
    void news();
    void worldNews();
    void domesticNews();
    void cultureNews();
    void entertainmentNews();
    void sportsNews();
    void technologyNews();
    void houseNews();
    void carNews();
    void politics();
    void partyAffairs();
    void diplomacy();
    void industry();
    void economy();
    void agriculture();
    void culture();
    void education();
    void publicWelfare();
    void ethnicGroups();
    void religions();
    void disasterPrevention();
    void environmentalProtection();
    void diary();
    void prose();
    void letter();
    void autoGen();
    void autoGenFromCurrentItem();
    void autoGenAll();
public:
    // The tree walk of the current template page from that top-level paragraph on.
    void autoGen(int first);
    void autoGenParseItem(QTreeWidgetItem *item, int answer, int level, const QString &path);
    // The name generator's options, made on first use.
    class AutoGenNameDialog *autoGenNameDialog = nullptr;

    // --- Language tools (language/mainwindow_language.cpp) ---
public:
    // Runs the analysis command of that display name on the active document.
    void runCommand(const QString &name);
    // Looks word up in the chosen dictionary: the whole headword, or headwords that begin with it.
    void dictSearch(const QString &word, const bool exactly);
    // Option dialogs of the analysis commands, made on first use.
    CharEvaluateDialog *charEvaluateDialog = nullptr;
    WordEvaluateDialog *wordEvaluateDialog = nullptr;
    WordCloudDialog *wordCloudDialog = nullptr;
    // The dictionary dock's own read-only connection, made on first look-up.
    DictionaryDatabase *dictionaryDatabase = nullptr;
    // Marks (dry run) or rewrites the active document against the word list of
    // embellishType on worker threads; 256 without a document, 1 when the user
    // cancelled, 0xFFFF when every line was done.
    int embellishDocument(unsigned int embellishType, bool dryRun);
    // Worker threads of a document run; 0 for one per processor.
    int embellishWorkerCount = 0;
public slots:
    void synonymMark();
    void expandMark();
    void antonymMark();
    void newWordList();
    void synonymEmbellish();
    void atomTemplateEmbellish();
    void autoSpellingCorrection();
    void adjectiveWordMark();
    void sensitiveWordMark();
    void spellingMark();
    void whiteListSpellingCheck();
    void blackListSpellingCheck();
    void blackWhiteListSpellingCheck();
    void userDefinedWordSpellingCheck();
    void magicLamp();
    void statistics();
    void wordCloud();
    // The 文本分析 actions: runs the command named by the action's text.
    void runAnalysisCommand();
    void dictSearch();
    void dictReturnPressed();
    void dictTextChanged(const QString &text);
    void dictWordSelected(QListWidgetItem *item);
    void dictionaryChanged(int index);

    // --- Preferences and shortcuts (preferences/mainwindow_preferences.cpp) ---
public:
    void setActionsShortcuts();
    // Empties the histories of the folder-search page, stored and shown.
    void clearSearchDialogHistory() const;
    // Rebuilds a 自建 menu (1 梗概, 2 章节, 3 语段) from its stored list.
    void rebuildUserDefinedTemplateMenu(int kind);
    PreferencesDialog *preferencesDialog = nullptr;
    PreferencesDialogEx *preferencesDialogEx = nullptr;
public slots:
    void preferences();
    void preferencesEx();
    void reloadPreferences(const uint index);

    // --- Online services and information (online/mainwindow_online.cpp,
    // online/mainwindow_information.cpp, online/mainwindow_browser.cpp) ---
public:
    void checkUpdateSettings();
    void createBrowserStatusBar();
public slots:
    // Shows the page at text in the current page sub-window or a new one.
    void urlActivated(const QString &text);
    void about();
    void bugReport();
    void checkUpdate();
    void credits();
    void help();
    void login();
    void showAccountInformation();
    void prevUrl();
    void nextUrl();
    void stopUrl();
    void reloadUrl();
    void homePageUrl();
    void newBookmarkUrl();
    void bookmarkList();
    void recommendTo();
    void showBuildSystemInformation();
    void showPluginsManagerDialog();
    void showReleaseNotes();
    void systemInformation();
    void userFeedback();

public:
    // --- Members, in construction order ---
    QSettings settings;
    PluginManager *pluginManager = nullptr;
    UpdateDialog *updateDialog = nullptr;
    unsigned int autoSaveFileInterval = 5;
    unsigned int autoSaveTemplateInterval = 3;
    QTimer *autoSaveTimer = nullptr;
    QTimer *dateTimeTimer = nullptr;

    QDockWidget *accessoryDock = nullptr;
    QDockWidget *dictDock = nullptr;
    QDockWidget *dirDock = nullptr;
    QDockWidget *mainDock = nullptr;
    QTabWidget *mainTabWidget = nullptr;
    QListWidget *accessoryListWidget = nullptr;
    QListWidget *dictListWidget = nullptr;
    QTextEdit *dictTextEdit = nullptr;
    DirTreeView *dirTreeView = nullptr;
    TSFileSystemModel *fileSystemModel = nullptr;
    OutputDialogEx *commandOutputDialog = nullptr;
    SearchDialog *searchDialog = nullptr;

    AutoGenInputDialog *autoGenInputDialog = nullptr;
    AutoGenInputDialog4Advertisement *autoGenInputDialog4Advertisement = nullptr;
    AutoGenInputDialog4AdvertisementSoft *autoGenInputDialog4AdvertisementSoft = nullptr;
    PoemConfigDialog *poemConfigDialog = nullptr;

    // The find and replace dialog, made on first use.
    FindReplaceDialogEx *findReplaceDialog();
    FindReplaceDialogEx *madeFindReplaceDialog = nullptr;
    MdiArea *mdiArea = nullptr;

    QList<TemplateDialog *> templateDialogList;

    // Menus
    QMenu *fileMenu = nullptr;
    QMenu *recentFilesMenu = nullptr;
    QMenu *skeletonMenu = nullptr;
    QMenu *userDefinedSkeletonMenu = nullptr;
    QMenu *chapterMenu = nullptr;
    QMenu *userDefinedChapterMenu = nullptr;
    QMenu *autoGenMenu = nullptr;
    QMenu *userDefinedAutoGenMenu = nullptr;
    QMenu *templateMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *formatMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *toolBarsMenu = nullptr;
    QMenu *toolBarIconSizeMenu = nullptr;
    QMenu *windowMenu = nullptr;
    QMenu *toolsMenu = nullptr;
    QMenu *crashTestMenu = nullptr;
    QMenu *textAnalysisMenu = nullptr;
    QMenu *turingMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QMenu *accountMenu = nullptr;
    unsigned int hiddenMenu = 0;

    // Tool bars and their widgets
    QToolBar *fileToolBar = nullptr;
    QToolBar *editToolBar = nullptr;
    QToolBar *printToolBar = nullptr;
    QToolBar *styleToolBar = nullptr;
    QToolBar *fontToolBar = nullptr;
    QToolBar *dictToolBar = nullptr;
    QToolBar *searchToolBar = nullptr;
    QToolBar *autoGenToolBar = nullptr;
    QToolBar *autoGenInnerToolBar1 = nullptr;
    QToolBar *autoGenInnerToolBar2 = nullptr;
    QGridLayout *autoGenGridLayout = nullptr;
    QFontComboBox *fontComboBox = nullptr;
    QComboBox *comboSize = nullptr;
    QComboBox *dictComboBox = nullptr;
    QLineEdit *dictLineEdit = nullptr;
    QComboBox *searchEngineComboBox = nullptr;
    QLineEdit *searchLineEdit = nullptr;
    QPushButton *searchPushButton = nullptr;

    // Status-bar widgets; they go with the bar that holds them.
    QPointer<QToolButton> readOnlyToolButton;
    QPointer<QLabel> encodingLabel;
    QPointer<QLabel> charactersCountLabel;
    QPointer<QLabel> lineLabel;
    QPointer<QPushButton> insertOverwritePushButton;
    QPointer<QLabel> dateLabel;
    QPointer<QLabel> timeLabel;
    QPointer<QLabel> loadProgressLabel;

    int currentStyleId = 0;
    Embellish *mainThreadEmbellish = nullptr;

    // --- Actions: families ---
    static constexpr int RecentFilesMax = 10;
    QAction *toolBarIconSizeActs[3] = {};
    QAction *recentFileActs[RecentFilesMax] = {};
    QAction *recentTemplateActs[RecentFilesMax] = {};
    QAction *encodingActs[5] = {};
    QAction *symbolActs[2] = {};
    QAction *zoomActs[7] = {};
    QAction *toolBarActs[8] = {};

    // --- Actions: documents and files ---
    QAction *newAct = nullptr;
    QAction *openAct = nullptr;
    QAction *openContainingDirectoryUsingSystemAppAct = nullptr;
    QAction *openContainingDirectoryUsingSystemApp4TabWidgetAct = nullptr;
    QAction *openContainingDirectoryUsingDirectoryDockAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *saveAsAct = nullptr;
    QAction *saveAllAct = nullptr;
    QAction *printPreviewAct = nullptr;
    QAction *printAct = nullptr;
    QAction *exportDocAct = nullptr;
    QAction *exportDocxAct = nullptr;
    QAction *exportPdfAct = nullptr;
    QAction *exportOdtAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *filePropertyAct = nullptr;
    QAction *emptyRecentFilesAct = nullptr;
    // editing
    QAction *undoAct = nullptr;
    QAction *redoAct = nullptr;
    QAction *cutAct = nullptr;
    QAction *copyAct = nullptr;
    QAction *pasteAct = nullptr;
    QAction *pasteAsPlainTextAct = nullptr;
    QAction *deleteAct = nullptr;
    QAction *selectAllAct = nullptr;
    QAction *readOnlyAct = nullptr;
    QAction *autoFormatAct = nullptr;
    QAction *preferencesAct = nullptr;
    QAction *preferencesExAct = nullptr;
    QAction *findAct = nullptr;
    QAction *findNextAct = nullptr;
    QAction *findPreviousAct = nullptr;
    QAction *replaceAct = nullptr;
    QAction *gotoCharacterAct = nullptr;
    QAction *gotoLineAct = nullptr;
    // display
    QAction *lineWrapAct = nullptr;
    QAction *showStatusBarAct = nullptr;
    QAction *highlightCurrentLineAct = nullptr;
    QAction *highlightCurrentParagraphAct = nullptr;
    QAction *fullScreenAct = nullptr;
    // document windows and bottom tabs
    QAction *closeAct = nullptr;
    QAction *closeAllAct = nullptr;
    QAction *closeOthersAct = nullptr;
    QAction *closeRightAct = nullptr;
    QAction *closeTabAct = nullptr;
    QAction *closeAllTabsAct = nullptr;
    QAction *closeOtherTabsAct = nullptr;
    QAction *closeRightTabsAct = nullptr;
    QAction *tileAct = nullptr;
    QAction *cascadeAct = nullptr;
    QAction *nextAct = nullptr;
    QAction *previousAct = nullptr;
    QAction *windowMenuSeparatorAct = nullptr;
    // tools and language
    QAction *finishProofreadingAct = nullptr;
    QAction *statisticsAct = nullptr;
    QAction *logOutputAct = nullptr;
    QAction *wordCloudAct = nullptr;
    QAction *currentCharFrequencyAct = nullptr;
    QAction *directoryCharFrequencyAct = nullptr;
    QAction *currentFileSegmentationAct = nullptr;
    QAction *currentWordFrequencyAct = nullptr;
    QAction *directoryWordFrequencyAct = nullptr;
    QAction *currentFilePosTaggingAct = nullptr;
    QAction *posHighlightAct = nullptr;
    QAction *searchAct = nullptr;
    QAction *wordEditAct = nullptr;
    QAction *grammarEditAct = nullptr;
    QAction *grammarCheckAct = nullptr;
    // help and information
    QAction *helpAct = nullptr;
    QAction *systemInformationAct = nullptr;
    QAction *bugReportAct = nullptr;
    QAction *userFeedbackAct = nullptr;
    QAction *recommendToAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *creditsAct = nullptr;
    QAction *aboutQtAct = nullptr;
    QAction *releaseNotesAct = nullptr;
    QAction *checkUpdateAct = nullptr;
    QAction *pluginsManagerAct = nullptr;
    QAction *buildSystemInformationAct = nullptr;
    QAction *superUserAdditionAct = nullptr;
    // web page
    QAction *prevUrlAct = nullptr;
    QAction *nextUrlAct = nullptr;
    QAction *stopUrlAct = nullptr;
    QAction *reloadUrlAct = nullptr;
    QAction *homePageUrlAct = nullptr;
    QAction *newBookmarkUrlAct = nullptr;
    QAction *bookmarkListAct = nullptr;
    // diagnostics
    QAction *divisionByZeroAct = nullptr;
    QAction *segmentationFaultAct = nullptr;
    QAction *stackOverflowAct = nullptr;
    QAction *bufferOverflowAct = nullptr;
    QAction *memoryLeakAct = nullptr;
    QAction *abortAct = nullptr;
    QAction *assertFalseAct = nullptr;
    QAction *throwExceptionAct = nullptr;
    QAction *freeUninitializedPointerAct = nullptr;
    QAction *deleteUninitializedPointerAct = nullptr;
    // colour themes, in creation order
    QAction *styleGrayAct = nullptr;
    QAction *styleDarkAct = nullptr;
    QAction *styleRedAct = nullptr;
    QAction *styleGreenAct = nullptr;
    QAction *styleBlueAct = nullptr;
    QAction *stylePurpleAct = nullptr;
    QAction *stylePinkAct = nullptr;
    QAction *styleSilverAct = nullptr;
    QAction *styleYellowAct = nullptr;
    // text format (made by createMenus)
    QAction *textBoldAct = nullptr;
    QAction *textItalicAct = nullptr;
    QAction *textUnderlineAct = nullptr;
    QAction *textLeftAct = nullptr;
    QAction *textCenterAct = nullptr;
    QAction *textRightAct = nullptr;
    QAction *textJustifyAct = nullptr;
    QAction *textColorAct = nullptr;
    QAction *textPlainAct = nullptr;

    // --- Actions: novel and chapter generators ---
    QAction *skeletonAct = nullptr;
    QAction *chapterAct = nullptr;
    QAction *accostAct = nullptr;
    QAction *conversationAct = nullptr;
    QAction *lovingAct = nullptr;
    QAction *figureAct = nullptr;
    QAction *storyAct = nullptr;
    QAction *warAct = nullptr;
    QAction *loveLetterAct = nullptr;
    QAction *poemAct = nullptr;
    QAction *characterDesignAct = nullptr;
    QAction *storyDesignAct = nullptr;
    // paragraph and genre generators
    QAction *beautyAct = nullptr;
    QAction *captionAct = nullptr;
    QAction *boyAct = nullptr;
    QAction *occupationAct = nullptr;
    QAction *costumeAct = nullptr;
    QAction *hobbyAct = nullptr;
    QAction *meritAct = nullptr;
    QAction *propsAct = nullptr;
    QAction *weaponAct = nullptr;
    QAction *petAct = nullptr;
    QAction *experienceAct = nullptr;
    QAction *secretAct = nullptr;
    QAction *personalityAct = nullptr;
    QAction *loverAct = nullptr;
    QAction *sickAct = nullptr;
    QAction *thoughtAct = nullptr;
    QAction *desireAct = nullptr;
    QAction *misunderstandingAct = nullptr;
    QAction *opponentAct = nullptr;
    QAction *supportingRoleAct = nullptr;
    QAction *habitAct = nullptr;
    QAction *deathAct = nullptr;
    QAction *languageAct = nullptr;
    QAction *kungFuAct = nullptr;
    QAction *urbanRomanceAct = nullptr;
    QAction *adventureAct = nullptr;
    QAction *revengeAct = nullptr;
    QAction *inLoveAct = nullptr;
    QAction *romanceAct = nullptr;
    QAction *inspirationalAct = nullptr;
    QAction *businessWarAct = nullptr;
    QAction *workplaceAct = nullptr;
    QAction *suspenseAct = nullptr;
    QAction *campusLoveAct = nullptr;
    QAction *scienceFictionAct = nullptr;
    QAction *palaceIntrigueAct = nullptr;
    QAction *fairyTaleAct = nullptr;
    QAction *relationshipAct = nullptr;
    QAction *buildingAct = nullptr;
    QAction *userDefinedAutoGenAct = nullptr;
    QAction *fightAct = nullptr;
    QAction *sceneAct = nullptr;
    QAction *linesAct = nullptr;
    QAction *coincidenceAct = nullptr;
    QAction *emotionAct = nullptr;
    // name generators
    QAction *manNameAct = nullptr;
    QAction *womanNameAct = nullptr;
    QAction *titleNameAct = nullptr;
    QAction *placeNameAct = nullptr;
    QAction *organizationNameAct = nullptr;
    QAction *mediaNameAct = nullptr;
    QAction *planetNameAct = nullptr;
    // advertisements
    QAction *advertisementAct = nullptr;
    QAction *advertorialAct = nullptr;
    QAction *clothingAdAct = nullptr;
    QAction *healthAdAct = nullptr;
    QAction *beautyAdAct = nullptr;
    QAction *travelAdAct = nullptr;
    QAction *restaurantAdAct = nullptr;
    QAction *foodAdAct = nullptr;
    // news and other genres
    QAction *newsAct = nullptr;
    QAction *worldNewsAct = nullptr;
    QAction *domesticNewsAct = nullptr;
    QAction *cultureNewsAct = nullptr;
    QAction *entertainmentNewsAct = nullptr;
    QAction *sportsNewsAct = nullptr;
    QAction *technologyNewsAct = nullptr;
    QAction *houseNewsAct = nullptr;
    QAction *carNewsAct = nullptr;
    QAction *politicsAct = nullptr;
    QAction *partyAffairsAct = nullptr;
    QAction *diplomacyAct = nullptr;
    QAction *industryAct = nullptr;
    QAction *economyAct = nullptr;
    QAction *agricultureAct = nullptr;
    QAction *cultureAct = nullptr;
    QAction *educationAct = nullptr;
    QAction *publicWelfareAct = nullptr;
    QAction *ethnicGroupsAct = nullptr;
    QAction *religionsAct = nullptr;
    QAction *disasterPreventionAct = nullptr;
    QAction *environmentalProtectionAct = nullptr;
    QAction *diaryAct = nullptr;
    QAction *proseAct = nullptr;
    QAction *letterAct = nullptr;
    // generation from an open template page
    QAction *autoGenAct = nullptr;
    QAction *autoGenFromCurrentItemAct = nullptr;
    QAction *autoGenAllAct = nullptr;
    // template files
    QAction *openTemplateAct = nullptr;
    QAction *openDatabaseTemplateAct = nullptr;
    QAction *newTemplateAct = nullptr;
    QAction *utilitiesTemplateAct = nullptr;
    QAction *openAtomTemplateTOCAct = nullptr;
    QAction *saveTemplateAct = nullptr;
    QAction *saveTemplateAsAct = nullptr;
    QAction *templateReadOnlyAct = nullptr;
    // template page editing
    QAction *newTemplateParagraphAct = nullptr;
    QAction *newTemplateChildParagraphAct = nullptr;
    QAction *editTemplateParagraphAct = nullptr;
    QAction *editTemplateTitleAct = nullptr;
    QAction *removeTemplateParagraphAct = nullptr;
    QAction *copyTemplateParagraphAct = nullptr;
    QAction *pasteTemplateParagraphAct = nullptr;
    QAction *newTemplateContentAct = nullptr;
    QAction *copyTemplateContentAct = nullptr;
    QAction *pasteTemplateContentAct = nullptr;
    QAction *editTemplateContentAct = nullptr;
    QAction *removeTemplateContentAct = nullptr;
    QAction *sortTemplateContentByPinyinAct = nullptr;
    QAction *sortTemplateContentByLengthAct = nullptr;
    QAction *removeDuplicateTemplateContentAct = nullptr;

private:
    QList<QAction *> catalogue;
    QStringList changedTemplateQueue;
    QStringList changedFileQueue;

    // Generation engine
public:
    // Template of the next run, relative to the program's folder.
    QString autoGenTemplateFile;
    // The cursor handler follows generated paragraphs only while this is true.
    bool cursorTrackingEnabled = true;
    bool highlightAutoGenContent = false;
    QString highlightAutoGenContentColor;
    // The active document, the forms and the docks as generation sees them.
    GenerationHooks autoGenHooks;

    bool autoGenFinal(QString &out, const QString &file);
    QStringList splitContentByAtomTemplate(const QString &content) const;
    // The generator forms' history writer: the field's text becomes the
    // newest of its five entries, stored under key.
    void updateComboBox(QComboBox *comboBox, const QString &key);

public slots:
    void autoGenStart();
    void autoGenFinal();
    void setBlockUserData(TextBlockUserData *userData);
    void setBlockUserData(const QString &fileName, const QModelIndex &index, const QList<int> &indexPath);

private:
    // Points the generation hooks at the documents, the forms and the docks.
    void installGenerationHooks();
    bool autoGenRun(QString &out, const QString &file, bool allowBatch);
    void showAutoGenError(const QString &text);
    // Set while the driver makes its runs.
    std::shared_ptr<GenerationReaderCache> autoGenReaderCache;
    // The runs' progress dialog; the driver keeps it over its runs.
    QProgressDialog *autoGenProgressDialog = nullptr;
    bool autoGenKeepProgressDialog = false;
    // Generation engine end

    // Template page commands
public:
    void setTemplateModified(const bool set, int index);
    bool warnReadOnlyTemplate();
    // The bottom tab widget "mainTabWidget" and the template page of its current tab.
    QTabWidget *templateTabWidget() const;
    TemplateDialog *currentTemplatePage() const;
    // The marked word under the active editor's pointer (its anchor), and
    // applying a content to it.
    QString activeEditorAnchor() const;
    void applyContentToActiveEditor(QListWidgetItem *item, QAction *action);
    // End of template page commands

    // --- Print and export (editor/mainwindow_export.cpp) ---
public slots:
    // The preview's paint request: the active document onto that printer.
    void filePrintPreview(QPrinter *printer);
public:
    void filePrintMSDoc(const QString &suffix);
    // The error box of an export that did not write its file.
    void exportFailed(const QString &fileName);
};

#endif
