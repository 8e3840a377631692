/*
 * Builds a plain-text report in one growing string: first the facts known inside the process, then
 * the output of external programs. start() writes the header and resets the position, runNext()
 * launches one command and returns, and commandDone() takes its output and queues the next
 * runNext(), so the chain needs a running event loop. sectionIndex and commandIndex keep the
 * position between those calls, and a non-null process marks an outstanding command. A single-shot
 * timer kills a command that runs too long; cancel() ends the chain without emitting finished.
 */
#include "online/systeminformation.h"

#include "app/globals.h"
#include "app/helpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <QSysInfo>
#include <QTimer>
#include <QtDebug>

namespace {

// Splits at spaces, the first word becoming the program: "lsblk -S" gives "lsblk" with the one
// argument "-S". Quotes have no meaning, so an argument cannot contain a space, and the line must
// hold at least one word because takeFirst() needs a non-empty list.
SystemCommand command(const QString &line)
{
    QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString program = parts.takeFirst();
    return {line, program, parts};
}

} // namespace

SystemInformation::SystemInformation(QObject *parent)
    : QObject(parent), sections(defaultSections()), timer(new QTimer(this))
{
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this]() {
        if (!process)
            return;
        // Set before the kill, because the finished handler, which the kill leads to, reads it to
        // choose the timeout note.
        timedOut = true;
        process->kill();
    });
}

SystemInformation::~SystemInformation()
{
    if (process) {
        // Disconnected first so that the kill cannot call back into an object under destruction;
        // the wait gives the child up to a second to end.
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
    }
}

QList<SystemSection> SystemInformation::defaultSections()
{
    return {
        {QStringLiteral("Installed Software:"), {command(QStringLiteral("dpkg-query -W"))}},
        {QStringLiteral("Memory Information:"),
         {command(QStringLiteral("free -h")), command(QStringLiteral("cat /proc/meminfo"))}},
        {QStringLiteral("CPU Information:"), {command(QStringLiteral("lscpu"))}},
        {QStringLiteral("Disk Information:"), {command(QStringLiteral("df -h")), command(QStringLiteral("lsblk"))}},
        {QStringLiteral("Basic Hardware Information:"), {command(QStringLiteral("uname -a"))}},
        {QStringLiteral("USB Information:"), {command(QStringLiteral("lsusb"))}},
        {QStringLiteral("SCSI Information:"), {command(QStringLiteral("lsblk -S"))}},
        {QStringLiteral("PCI Information:"), {command(QStringLiteral("lspci"))}},
    };
}

QString SystemInformation::separator()
{
    return QString(80, QLatin1Char('-')) + QLatin1Char('\n');
}

QString SystemInformation::reportHeader()
{
    const QString stamp = QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz");
    QString version;
    QString date;
    // Both strings are trimmed below, so a line break at their ends cannot split a report line.
    getVersionInfo(version, date);
    const QString nl = QStringLiteral("\n");
    QString r;
    r += QCoreApplication::translate("SystemInformationDialog", "报告生成时间: ") + QDateTime::currentDateTime().toString(stamp) + nl;
    r += separator();
    r += QCoreApplication::translate("SystemInformationDialog", "软件名称: ") + QStringLiteral("Tessarine自动写作软件(Zenith版)") + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "二进制版本: ") + QStringLiteral("v5.6.0") + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "软件版本: ") + version.trimmed() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "Build类型: ") + QStringLiteral("Release build") + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "Compiler版本: ") + QStringLiteral("GCC %1").arg(QStringLiteral(__VERSION__)) + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "日期: ") + date.trimmed() + nl;
    r += separator();
    // qVersion() names the Qt library loaded at run time, which can differ from the one compiled
    // against.
    r += QCoreApplication::translate("SystemInformationDialog", "Qt版本: ") + QString::fromLatin1(qVersion()) + nl;
    r += separator();
    r += QCoreApplication::translate("SystemInformationDialog", "buildAbi: ") + QSysInfo::buildAbi() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "buildCpuArchitecture: ") + QSysInfo::buildCpuArchitecture() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "currentCpuArchitecture: ") + QSysInfo::currentCpuArchitecture() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "kernelVersion: ") + QSysInfo::kernelVersion() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "prettyProductName: ") + QSysInfo::prettyProductName() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "productType: ") + QSysInfo::productType() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "productVersion: ") + QSysInfo::productVersion() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "machineHostName: ") + QSysInfo::machineHostName() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "locale: ") + QLocale::system().name() + nl;
    r += separator();
    r += QCoreApplication::translate("SystemInformationDialog", "applicationFilePath: ") + QCoreApplication::applicationFilePath() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "applicationName: ") + QCoreApplication::applicationName() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "applicationPid: ") + QString::number(QCoreApplication::applicationPid()) + nl;
    r += QStringLiteral("applicationStartTime: ") + g_startDateTime.toString(stamp) + nl;
    // An elapsed timer that was never started has no meaningful value, so 0 is reported instead.
    r += QStringLiteral("applicationElapsedTime: %1ms")
             .arg(g_elapsedTimer.isValid() ? g_elapsedTimer.elapsed() : 0) + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "applicationVersion: ") + QCoreApplication::applicationVersion() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "arguments: ") + QCoreApplication::arguments().join(QLatin1Char(' ')) + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "libraryPaths: ") + QCoreApplication::libraryPaths().join(QLatin1Char(';')) + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "organizationDomain: ") + QCoreApplication::organizationDomain() + nl;
    r += QCoreApplication::translate("SystemInformationDialog", "organizationName: ") + QCoreApplication::organizationName() + nl;
    r += separator();
    r += QCoreApplication::translate("SystemInformationDialog", "System Environment:") + nl;
    r += QProcess::systemEnvironment().join(nl) + nl;
    r += separator();
    return r;
}

// Call this between runs: during one, runNext() would apply the old indices to the new list.
void SystemInformation::setSections(const QList<SystemSection> &list)
{
    sections = list;
}

// Takes effect with the next command; a timer already running keeps its interval.
void SystemInformation::setTimeout(int milliseconds)
{
    timeoutMs = milliseconds;
}

void SystemInformation::start()
{
    qDebug() << "void SystemInformation::start()";
    // A call during a run is ignored, so the report being built is not reset.
    if (running)
        return;
    running = true;
    cancelled = false;
    text = reportHeader();
    sectionIndex = 0;
    // -1 means that the heading of the current section is still to be written.
    commandIndex = -1;
    started = 0;
    // With an empty section list this emits finished before start() returns, so receivers must
    // connect beforehand.
    runNext();
}

// Leaves the partial text readable through report(). The flag matters even when no process is
// active: a runNext() already queued by commandDone() finds it and stops.
void SystemInformation::cancel()
{
    qDebug() << "void SystemInformation::cancel()";
    cancelled = true;
    running = false;
    timer->stop();
    if (process) {
        // Without this, the finished signal raised during the wait would reach commandDone() and
        // continue the chain.
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
        process->deleteLater();
        process = nullptr;
    }
}

// Moves to the next command, starts it and returns. The loop repeats only at the end of a section,
// so a section without commands gives just its heading and separator. Sections with one and two
// commands are visited as (0,0), (1,0), (1,1), then finished is emitted.
void SystemInformation::runNext()
{
    while (!cancelled) {
        if (sectionIndex >= sections.size()) {
            // Cleared before the signal, so a receiver already sees isRunning() as false.
            running = false;
            emit finished(text);
            return;
        }
        const SystemSection &section = sections.at(sectionIndex);
        if (commandIndex < 0)
            text += section.heading + QLatin1Char('\n');
        ++commandIndex;
        if (commandIndex >= section.commands.size()) {
            text += separator();
            ++sectionIndex;
            commandIndex = -1;
            // Sent once per completed section, not per command. If a receiver calls cancel() here,
            // the loop condition ends the walk.
            emit progressed(text);
            continue;
        }
        const SystemCommand &c = section.commands.at(commandIndex);
        text += QLatin1Char('\n') + c.line + QLatin1Char('\n');

        timedOut = false;
        process = new QProcess(this);
        process->setProgram(c.program);
        process->setArguments(c.arguments);
        // A program that reads its input gets end of file at once instead of waiting for the
        // timeout; error output stays out of the report.
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        const QString program = c.program;
        // A program that cannot start emits no finished signal, so this handler must continue the
        // chain. Other errors, such as the crash reported after a kill, are left to the finished
        // handler.
        connect(process, &QProcess::errorOccurred, this, [this, program](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                commandDone(QCoreApplication::translate("SystemInformationDialog", "(命令不存在或无法运行: %1)").arg(program));
        });
        // The exit code is not looked at: a failing command still contributes whatever it printed.
        connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [this]() {
                    commandDone(timedOut ? QCoreApplication::translate("SystemInformationDialog", "(命令超过 %1 毫秒未结束, 已终止)").arg(timeoutMs)
                                         : QString());
                });
        // Counts attempts, including programs that then fail to start.
        ++started;
        // Armed before start(), so a failure reported from within start() still finds the timer to
        // stop.
        timer->start(timeoutMs);
        process->start(QIODevice::ReadOnly);
        return;
    }
}

// Ends one command, with an empty note for a normal end. Clearing process makes a second call for
// the same command return at the guard.
void SystemInformation::commandDone(const QString &note)
{
    if (!process)
        return;
    timer->stop();
    QByteArray out = process->readAllStandardOutput();
    // Keeps only what precedes the first NUL byte: "ab", NUL, "cd" becomes "ab".
    const int nul = out.indexOf('\0');
    if (nul >= 0)
        out.truncate(nul);
    process->disconnect(this);
    // Deferred because this runs inside a signal of that very process.
    process->deleteLater();
    process = nullptr;

    text += QString::fromUtf8(out);
    if (!note.isEmpty()) {
        // Output cut off by a kill may stop in mid-line; the note still gets a line of its own.
        if (!text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        text += note + QLatin1Char('\n');
    }
    // Leaves the signal handler of the finished process before the next start.
    QTimer::singleShot(0, this, [this]() { runNext(); });
}
