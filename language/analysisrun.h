#ifndef TESSARINE_ANALYSISRUN_H
#define TESSARINE_ANALYSISRUN_H

#include <QImage>
#include <QString>
#include <QStringList>

class QObject;

// What one run of an analysis script left behind.
struct AnalysisRunResult
{
    enum Status { Finished, FailedToStart, TimedOut, Crashed };

    Status status = FailedToStart;
    int exitCode = -1;
    QString output;        // standard output and error, merged, as UTF-8
    QStringList arguments; // as passed, the input file's path last when there was one
    QImage wordCloud;      // "WordCloud.png" of the run's temporary folder, when written

    // The script ran to its end and reported success.
    bool succeeded() const { return status == Finished && exitCode == 0; }
    // Not crashed: a finished, unstartable or still running script.
    bool endedNormally() const { return status != Crashed; }
    // Why the run failed, for the user; empty when it succeeded.
    QString failureText() const;
};

// Runs script with arguments and waits for it at most timeoutMs. When inputText
// is given it is written, in UTF-8 with a byte-order mark, to a temporary file
// whose path is appended to the arguments; the file is removed when the run ends.
// The script gets a temporary folder of its own (TMPDIR). A script still running
// after the wait is not stopped; its process, a child of processParent, is
// released when it ends.
AnalysisRunResult runAnalysisScript(const QString &script, const QStringList &arguments,
                                    const QString *inputText, QObject *processParent,
                                    int timeoutMs = 30000);

#endif
