#ifndef TESSARINE_SYSTEMINFORMATION_H
#define TESSARINE_SYSTEMINFORMATION_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QProcess;
class QTimer;

// One command of a report section: the line shown in the report and the
// program with its arguments, started without a shell.
struct SystemCommand
{
    QString line;
    QString program;
    QStringList arguments;
};

struct SystemSection
{
    QString heading;
    QList<SystemCommand> commands;
};

// Builds the plain-text system report step by step: the facts of the build,
// the toolkit, the process and its environment, then the output of each
// section's commands, one process at a time, each bounded by a timeout.
class SystemInformation : public QObject
{
    Q_OBJECT

public:
    explicit SystemInformation(QObject *parent = nullptr);
    ~SystemInformation() override;

    // The eight sections of this system, in report order.
    static QList<SystemSection> defaultSections();
    static QString separator();
    // Everything before the command sections, ending with a separator.
    static QString reportHeader();

    void setSections(const QList<SystemSection> &sections);
    void setTimeout(int milliseconds);

    void start();
    // Kills the running command; no further command starts.
    void cancel();
    bool isRunning() const { return running; }
    bool isCancelled() const { return cancelled; }
    QString report() const { return text; }
    // Commands started so far.
    int startedCommands() const { return started; }

signals:
    void progressed(const QString &reportSoFar);
    void finished(const QString &report);

private:
    void runNext();
    void commandDone(const QString &note);

    QList<SystemSection> sections;
    int timeoutMs = 30000;
    int sectionIndex = 0;
    int commandIndex = -1;
    int started = 0;
    bool running = false;
    bool cancelled = false;
    bool timedOut = false;
    QString text;
    QPointer<QProcess> process;
    QTimer *timer = nullptr;
};

#endif
