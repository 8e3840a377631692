/*
 * Sends Qt's log messages to a file, the console and the log window, as the bits of
 * g_logOutputType ask. messageOutput is the handler: it formats one line and passes it to each
 * enabled target, with colour codes put in by character position for console and window. One mutex
 * guards the stream and the dialog pointer, since messages can come from several threads.
 * openLogFile, closeLogFile and setLogOutputDialog change those pointers under it.
 */
#include "app/messagelog.h"

#include "app/globals.h"
#include "app/outputdialogex.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>

namespace {

struct LogTypeInfo {
    const char *label;
    const char *consoleColor;
    const char *windowColor;
};

// Each label has to stay 11 characters long with its padding, because consoleLogLine and
// windowLogLine place the colours by counting.
LogTypeInfo logTypeInfo(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return {"[DEBUG   ] ", "\33[34m", "<font color=\"blue\">"};
    case QtWarningMsg: return {"[WARNING ] ", "\33[33m", "<font color=\"orange\">"};
    case QtCriticalMsg: return {"[CRITICAL] ", "\33[31m", "<font color=\"red\">"};
    case QtFatalMsg: return {"[FATAL   ] ", "\33[31m", "<font color=\"red\">"};
    case QtInfoMsg: return {"[INFO    ] ", "\33[32m", "<font color=\"green\">"};
    }
    return {"[DEBUG   ] ", "\33[34m", "<font color=\"blue\">"};
}

QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

// Guarded by logMutex. Kept beside the stream because deleting a QTextStream does not delete its
// file.
QFile *logFile = nullptr;

} // namespace

QString formatLogLine(QtMsgType type, const QString &message, const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz")) + QStringLiteral(": ")
           + QLatin1String(logTypeInfo(type).label) + message;
}

QString consoleLogLine(QtMsgType type, const QString &line)
{
    QString copy = line;
    // The time takes 23 characters and the colon with its space 2, so the label starts at 25. The
    // five characters of the colour code then move the end of the bracket from 35 to 40.
    copy.insert(25, QLatin1String(logTypeInfo(type).consoleColor));
    copy.insert(40, QStringLiteral("\33[0m"));
    return copy;
}

QString windowLogLine(QtMsgType type, const QString &line)
{
    QString html = line;
    // Inserted from back to front, so the earlier positions stay true: 35 is behind the bracket,
    // 25 before it, and 24 right after the colon.
    html.insert(35, QStringLiteral("</font>"));
    html.insert(25, QLatin1String(logTypeInfo(type).windowColor));
    html.insert(24, QStringLiteral("</font>"));
    html.insert(0, QStringLiteral("<font color=\"darkcyan\">"));
    // HTML folds runs of spaces into one; the fixed spaces keep the padding of the short labels.
    html.replace(QStringLiteral("   ]"), QStringLiteral("&nbsp;&nbsp;&nbsp;]"), Qt::CaseSensitive);
    return html;
}

QString logFileName(const QDateTime &time)
{
    return QStringLiteral("ZenithEdition") + QLatin1Char('_')
           + time.toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".log");
}

QString logFolder()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation);
    return folders.isEmpty() ? QString() : folders.first();
}

bool openLogFile()
{
    const QString folder = logFolder();
    if (folder.isEmpty())
        return false;
    QDir().mkpath(folder);
    auto *file = new QFile(QDir(folder).filePath(logFileName(QDateTime::currentDateTime())));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        delete file;
        return false;
    }
    // Taken only once the file is open: with the handler installed, a warning from Qt during
    // opening would wait for this same mutex forever.
    QMutexLocker locker(&logMutex());
    logFile = file;
    gp_logTextStream = new QTextStream(file);
    return true;
}

void closeLogFile()
{
    QTextStream *stream = nullptr;
    QFile *file = nullptr;
    {
        // The pointers are taken out under the lock and the objects destroyed afterwards, when no
        // other thread can reach them through the handler.
        QMutexLocker locker(&logMutex());
        stream = gp_logTextStream;
        file = logFile;
        gp_logTextStream = nullptr;
        logFile = nullptr;
    }
    if (stream)
        stream->flush();
    // The stream goes before the file it writes to.
    delete stream;
    if (file)
        file->close();
    delete file;
}

void setLogOutputDialog(OutputDialogEx *dialog)
{
    QMutexLocker locker(&logMutex());
    gp_logOutputDialog = dialog;
}

// Runs on the thread that logged. The mutex is not recursive, so nothing called while it is held
// may log. The level is compared with QtMsgType's own numbers, where info is 4: level 1 drops
// debug messages but lets info through.
void messageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(context)
    if (g_logOutputType == 0 || static_cast<int>(type) < g_logLevel)
        return;

    QMutexLocker locker(&logMutex());
    const QString line = formatLogLine(type, message);

    if ((g_logOutputType & LOG_OUTPUT_FILE) && gp_logTextStream) {
        *gp_logTextStream << line << '\n';
        // Flushed for each line, so the last ones are written out even if the program ends
        // abruptly.
        gp_logTextStream->flush();
    }
    if (g_logOutputType & LOG_OUTPUT_CONSOLE) {
        const QByteArray bytes = consoleLogLine(type, line).toUtf8();
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if ((g_logOutputType & LOG_OUTPUT_WINDOW) && gp_logOutputDialog) {
        // The window may be touched only on its own thread: post, never block.
        QMetaObject::invokeMethod(gp_logOutputDialog, "appendOutput", Qt::QueuedConnection,
                                  Q_ARG(QString, windowLogLine(type, line)));
    }
}
