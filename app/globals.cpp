/*
 * Defines the state that the application's classes share, with the values it holds before startup
 * code sets it. Plain pointers, numbers and flags have their values before any constructor runs.
 * The Qt strings and containers are constructed in the order they stand here, and their order
 * against globals of other source files is unspecified.
 */
#include "app/globals.h"

// Set by the MainWindow constructor; the destructor clears it only if it still points to the
// window going away, so a window built later stays registered.
MainWindow *gp_mainWindow = nullptr;
int g_logOutputType = 0;
int g_logLevel = 0;
QTextStream *gp_logTextStream = nullptr;
bool g_superUser = false;
bool g_enableAutoUpgrade = true;
bool g_autoGenBatch = false;
QMap<QString, QString> g_supportedLocaleList;
QDateTime g_startDateTime;
// Invalid until start() is called; elapsed() has no meaning before that.
QElapsedTimer g_elapsedTimer;
QSplashScreen *gp_splashScreen = nullptr;
OutputDialogEx *gp_logOutputDialog = nullptr;
QFileSystemWatcher *gp_fileSystemWatcher = nullptr;
bool g_templateModified = false;

// Initialised in this order: colours, clipboard history, atom catalogue, icon
// prefix, command tables, part-of-speech lists.
const QStringList g_segmentColorList = {
    QStringLiteral("#D2691E"), QStringLiteral("#00FFFF"), QStringLiteral("#FF1493"),
    QStringLiteral("#FFD700"), QStringLiteral("#008000"), QStringLiteral("#FF0000"),
    QStringLiteral("#4169E1")};
QStringList g_clipboarHistoryStringList;
QStringList g_atomTemplateTOC;
// The first main window extends this to ":/Images/Mac" before it creates its actions.
QString g_iconPathPrefix = QStringLiteral(":/Images");
// Commands without a script have no entry here, though g_commandNameMap names them.
QMap<CommandId, QString> g_commandScriptMap;
QMap<CommandId, QString> g_commandNameMap;
QStringList g_partOfSpeechTagList;
QStringList g_partOfSpeechNameList;

bool g_highlightCurrentLine = false;
bool g_highlightCurrentParagraph = false;
quint32 g_embellishType = 0;
int g_zoomFactor = 100;

// These pointers do not own their actions. The MainWindow destructor resets them from a list of
// its own, which has to grow with this one.
QAction *gp_synonymMarkAct = nullptr;
QAction *gp_expandMarkAct = nullptr;
QAction *gp_antonymMarkAct = nullptr;
QAction *gp_synonymListAct = nullptr;
QAction *gp_antonymListAct = nullptr;
QAction *gp_synonymEmbellishAct = nullptr;
QAction *gp_atomTemplateEmbellishAct = nullptr;
QAction *gp_autoSpellingCorrectionAct = nullptr;
QAction *gp_adjectiveWordMarkAct = nullptr;
QAction *gp_sensitiveWordMarkAct = nullptr;
QAction *gp_toPlainTextAct = nullptr;
QAction *gp_openDatabaseTemplateUnderCursorAct = nullptr;
QAction *gp_openAtomTemplateUnderCursorAct = nullptr;
QAction *gp_textToTemplateAct = nullptr;
QAction *gp_newTemplateParagraphFromSelectionAct = nullptr;
QAction *gp_newTemplateChildParagraphFromSelectionAct = nullptr;
QAction *gp_newTemplateContentFromSelectionAct = nullptr;
QAction *gp_searchAtomTemplateTOCAct = nullptr;
QAction *gp_addTemplateMarkerAct = nullptr;
QAction *gp_pasteFromClipboardHistoryAct = nullptr;
QAction *gp_spellingMarkAct = nullptr;
QAction *gp_whiteListSpellingCheckAct = nullptr;
QAction *gp_blackListSpellingCheckAct = nullptr;
QAction *gp_blackWhiteListSpellingCheckAct = nullptr;
QAction *gp_userDefinedWordSpellingCheckAct = nullptr;
