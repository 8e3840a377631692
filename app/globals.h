/*
 * Declares the state that the application's classes share without passing it around: log settings,
 * run flags, command tables, display options and context-menu actions. The main window fills the
 * command tables and publishes itself and its file watcher while it is being built, so code that
 * runs earlier finds empty maps and null pointers. The variables carry no lock of their own.
 */
#ifndef TESSARINE_GLOBALS_H
#define TESSARINE_GLOBALS_H

#include "app/codes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QStringList>

// Only pointers to these classes appear below, so a file that calls into one of them has to
// include its header itself.
class MainWindow;
class QAction;
class OutputDialogEx;
class QFileSystemWatcher;
class QSplashScreen;
class QTextStream;

// Log output bits of "LogOutputTo".
enum LogOutputBit : int {
    // Each output is one bit, so a sum selects several: 5 is file and window, 7 is all three.
    LOG_OUTPUT_FILE = 1,
    LOG_OUTPUT_CONSOLE = 2,
    LOG_OUTPUT_WINDOW = 4
};

extern MainWindow *gp_mainWindow;
extern int g_logOutputType;
extern int g_logLevel;
extern QTextStream *gp_logTextStream;
extern bool g_superUser;
extern bool g_enableAutoUpgrade;
extern bool g_autoGenBatch;
extern QMap<QString, QString> g_supportedLocaleList;
extern QDateTime g_startDateTime;
extern QElapsedTimer g_elapsedTimer;
extern QSplashScreen *gp_splashScreen;
extern OutputDialogEx *gp_logOutputDialog;
// Owned by the main window; null until late in its constructor and again from its destructor on.
extern QFileSystemWatcher *gp_fileSystemWatcher;
extern bool g_templateModified;
// A const at namespace scope is private to its source file by default; this extern declaration,
// seen by the defining file, makes it shared.
extern const QStringList g_segmentColorList;
extern QStringList g_clipboarHistoryStringList;
extern QStringList g_atomTemplateTOC;
extern QString g_iconPathPrefix;
// Look commands up with value(): operator[] would insert an empty entry for a command without a
// script.
extern QMap<CommandId, QString> g_commandScriptMap;
extern QMap<CommandId, QString> g_commandNameMap;
extern QStringList g_partOfSpeechTagList;
extern QStringList g_partOfSpeechNameList;

extern bool g_highlightCurrentLine;
extern bool g_highlightCurrentParagraph;
extern quint32 g_embellishType;
// The zoom of every document, in percent of its base font size.
extern int g_zoomFactor;

// The shared actions other classes put into their context menus; null until
// the main window's catalogue sets them.
extern QAction *gp_synonymMarkAct;
extern QAction *gp_expandMarkAct;
extern QAction *gp_antonymMarkAct;
extern QAction *gp_synonymListAct;
extern QAction *gp_antonymListAct;
extern QAction *gp_synonymEmbellishAct;
extern QAction *gp_atomTemplateEmbellishAct;
extern QAction *gp_autoSpellingCorrectionAct;
extern QAction *gp_adjectiveWordMarkAct;
extern QAction *gp_sensitiveWordMarkAct;
extern QAction *gp_toPlainTextAct;
extern QAction *gp_openDatabaseTemplateUnderCursorAct;
extern QAction *gp_openAtomTemplateUnderCursorAct;
extern QAction *gp_textToTemplateAct;
extern QAction *gp_newTemplateParagraphFromSelectionAct;
extern QAction *gp_newTemplateChildParagraphFromSelectionAct;
extern QAction *gp_newTemplateContentFromSelectionAct;
extern QAction *gp_searchAtomTemplateTOCAct;
extern QAction *gp_addTemplateMarkerAct;
extern QAction *gp_pasteFromClipboardHistoryAct;
extern QAction *gp_spellingMarkAct;
extern QAction *gp_whiteListSpellingCheckAct;
extern QAction *gp_blackListSpellingCheckAct;
extern QAction *gp_blackWhiteListSpellingCheckAct;
extern QAction *gp_userDefinedWordSpellingCheckAct;

#endif
