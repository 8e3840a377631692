#ifndef TESSARINE_GLOBALS_H
#define TESSARINE_GLOBALS_H

#include "app/codes.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMap>
#include <QString>
#include <QStringList>

class MainWindow;
class OutputDialogEx;
class QFileSystemWatcher;
class QSplashScreen;
class QTextStream;

// Log output bits of "LogOutputTo".
enum LogOutputBit : int {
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
extern QFileSystemWatcher *gp_fileSystemWatcher;
extern bool g_templateModified;
extern const QStringList g_segmentColorList;
extern QStringList g_clipboarHistoryStringList;
extern QStringList g_atomTemplateTOC;
extern QString g_iconPathPrefix;
extern QMap<CommandId, QString> g_commandScriptMap;
extern QMap<CommandId, QString> g_commandNameMap;
extern QStringList g_partOfSpeechTagList;
extern QStringList g_partOfSpeechNameList;

extern bool g_highlightCurrentLine;
extern bool g_highlightCurrentParagraph;
extern quint32 g_embellishType;
extern int g_zoomFactor;

#endif
