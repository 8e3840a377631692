#ifndef TESSARINE_MESSAGELOG_H
#define TESSARINE_MESSAGELOG_H

#include <QDateTime>
#include <QString>
#include <QtGlobal>

class OutputDialogEx;

// One log line: time, ": ", the eleven-character label, the message.
QString formatLogLine(QtMsgType type, const QString &message,
                      const QDateTime &time = QDateTime::currentDateTime());
// The line with the console colour code at 25 and the reset code at 40.
QString consoleLogLine(QtMsgType type, const QString &line);
// The line as HTML for the live log window.
QString windowLogLine(QtMsgType type, const QString &line);

// The log file's name for a start at the given time.
QString logFileName(const QDateTime &time);
// The folder the log files go into; empty when the platform names none.
QString logFolder();
// Creates the log folder and file and points gp_logTextStream at it.
bool openLogFile();
// Detaches the file sink, then closes the file.
void closeLogFile();
// Sets gp_logOutputDialog under the log mutex.
void setLogOutputDialog(OutputDialogEx *dialog);

void messageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message);

#endif
