/*
 * Runs an external script synchronously and collects its exit state, merged output and optional
 * picture in one result. The calling thread blocks until the script ends or the wait expires. On
 * the normal path the process and its temporary folder are deleted before returning; after a
 * timeout both live on until the process object is destroyed.
 */
#include "language/analysisrun.h"

#include "language/analysisoutput.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QTextStream>

QString AnalysisRunResult::failureText() const
{
    switch (status) {
    case Finished:
        return exitCode == 0 ? QString()
                             : QCoreApplication::translate("AnalysisRun", "脚本运行失败, 退出码: ") + QString::number(exitCode);
    case FailedToStart:
        return QCoreApplication::translate("AnalysisRun", "无法启动脚本");
    case TimedOut:
        return QCoreApplication::translate("AnalysisRun", "脚本运行超时");
    case Crashed:
        return QCoreApplication::translate("AnalysisRun", "脚本异常终止");
    }
    return QString();
}

AnalysisRunResult runAnalysisScript(const QString &script, const QStringList &arguments,
                                    const QString *inputText, QObject *processParent, int timeoutMs)
{
    qDebug() << "AnalysisRunResult runAnalysisScript(const QString &script, const QStringList &arguments, "
                "const QString *inputText, QObject *processParent, int timeoutMs)"
             << script << arguments << timeoutMs;
    AnalysisRunResult result;
    result.arguments = arguments;

    // A null inputText means no extra argument, while an empty string still produces a file. The
    // object removes its file when it goes out of scope.
    QTemporaryFile input(QDir::tempPath() + QStringLiteral("/ZenithEdition"));
    if (inputText) {
        if (!input.open()) {
            qCritical() << "Failed to create the input file:" << input.errorString();
            // This early return keeps the default status FailedToStart and exit code -1, and the
            // reason is found in output.
            result.output = QCoreApplication::translate("AnalysisRun", "无法创建临时文件: ") + input.errorString();
            return result;
        }
        QTextStream stream(&input);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        stream.setGenerateByteOrderMark(true);
        stream << *inputText;
        stream.flush();
        input.close();
        result.arguments.append(input.fileName());
        qDebug() << "fileName = " + input.fileName();
    }

    // Allocated on the heap because after a timeout the folder must outlive this function.
    auto *tempDir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/ZenithEditionRun-XXXXXX"));
    auto *process = new QProcess(processParent);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a valid folder the script keeps the inherited TMPDIR, and no word cloud is loaded
    // below.
    if (tempDir->isValid())
        environment.insert(QStringLiteral("TMPDIR"), tempDir->path());
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(script, result.arguments);
    const bool finished = process->waitForFinished(timeoutMs);
    result.output = decodeScriptOutput(process->readAllStandardOutput());

    // waitForFinished returns false both for a timeout and for a script that never started; only
    // the process state tells them apart.
    if (!finished && process->state() != QProcess::NotRunning) {
        result.status = AnalysisRunResult::TimedOut;
        qCritical() << script << "did not finish within" << timeoutMs << "ms";
        // The process and its folder go once the script has ended.
        QObject::connect(process, &QObject::destroyed, [tempDir]() { delete tempDir; });
        // deleteLater needs a running event loop. Deleting the process emits destroyed, which in
        // turn deletes the folder; if processParent goes first, the same chain runs then.
        QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                         process, &QObject::deleteLater);
        return result;
    }

    if (!finished) {
        result.status = AnalysisRunResult::FailedToStart;
        qCritical() << "Failed to start" << script << process->errorString();
    } else if (process->exitStatus() == QProcess::CrashExit) {
        result.status = AnalysisRunResult::Crashed;
    } else {
        result.status = AnalysisRunResult::Finished;
        // A non-zero exit code still counts as Finished, so callers test succeeded() rather than
        // the status alone.
        result.exitCode = process->exitCode();
        // The picture is loaded into memory here because the folder and its files are deleted a
        // few lines below.
        const QString picture = QDir(tempDir->path()).filePath(QStringLiteral("WordCloud.png"));
        if (tempDir->isValid() && QFileInfo::exists(picture))
            result.wordCloud.load(picture, "PNG");
    }
    delete process;
    delete tempDir;
    return result;
}
