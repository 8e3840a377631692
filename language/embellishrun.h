#ifndef TESSARINE_EMBELLISHRUN_H
#define TESSARINE_EMBELLISHRUN_H

#include "language/segment.h"

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>
#include <functional>

class Embellish;
class QObject;
class QTextCursor;
class QThread;

// Segments one document line as a worker does: the black-and-white code runs
// the black list, then the white list over what the black list left; the
// line-end segment closes both lists. The white list may run on an instance
// of its own (whiteListPass; embellish when null).
void segmentDocumentLine(Embellish *embellish, const QString &line, quint32 embellishType,
                         SegmentList *source, SegmentList *embellished, Embellish *whiteListPass = nullptr);

// Renders segments as the HTML of a marked document (marks numbered from 0)
// and returns the number of marks. Reads "LineSpacing", "LineSpacingFixedValue",
// g_embellishType and g_segmentColorList. The words of the text survive a
// round trip through the editor's HTML reader unchanged.
int segmentList2String(const SegmentList &segments, QString &html, int &blackCount, int &whiteCount);

// The result message of a run of the given code.
QString embellishResultMessage(quint32 embellishType, int markCount, int blackCount, int whiteCount);

// A duration in seconds as the progress label writes it ("01分钟15秒").
QString embellishDurationText(qint64 seconds);

// The worker side of a document run: lines handed out one at a time by a
// shared index, each line's two segment lists stored in its own entry.
class EmbellishRun
{
public:
    EmbellishRun(const QStringList &lines, quint32 embellishType);
    ~EmbellishRun();

    // Starts the workers (at least one); each owns an Embellish of its own.
    void start(int threadCount);
    // Removes finished workers as the progress loop does, waiting up to
    // lastWaitMs when only one remains; true when none is left.
    bool pollWorkers(int lastWaitMs = 1000);
    // True when every worker has finished (or none was started).
    bool finished() const;
    // Calls callback in context's thread each time a worker finishes.
    void notifyWhenFinished(QObject *context, const std::function<void()> &callback);
    // Asks every worker to stop after its line and waits for all of them.
    void cancel();
    // Waits for every worker to finish.
    void waitForAll();

    int currentIndex() const { return currentEmbellishStringIndex.loadAcquire(); }
    int lineCount() const { return lines.size(); }
    int workerCount() const { return workers.size(); }

    // The source and embellished lists of the lines before the shared index, joined.
    void joinedResults(SegmentList *source, SegmentList *embellished) const;

    // The HTML that replaces the document at the end of a run and the run's
    // figures (those of the embellished rendering). A dry run shows the source;
    // otherwise "EmbellishVerbose" shows both, else the embellished text.
    struct Rendering
    {
        QString html;
        int markCount = 0;
        int blackCount = 0;
        int whiteCount = 0;
    };
    Rendering render(bool dryRun) const;
    // Replaces the cursor's selection with what render() shows once the
    // workers are done, written through the cursor with the formats its HTML
    // gives (no HTML is made or read, except for the side-by-side
    // "EmbellishVerbose" view). While workers still run, the lines finished
    // from the top are written as they come and the call returns when the
    // last one is, the workers maybe still ending (waitForAll() before
    // unprocessedLines()). The caller holds the edit block; html stays empty.
    Rendering renderInto(QTextCursor &cursor, bool dryRun) const;

    // The lines from the shared index on: those a cancelled run did not reach.
    QStringList unprocessedLines() const;

    // The worker body.
    void embellishStringList(const QStringList &docStringList, quint32 embellishType);

    QList<SegmentList> originalSegmentLists;
    QList<SegmentList> embellishedSegmentLists;

private:
    int renderedLineCount() const;
    // Waits until the first wanted lines are finished or no worker runs; the
    // lines finished from the top, and in total the lines the rendering
    // shows (all of them while workers run). Called with resultMutex held.
    int waitForLines(int wanted, int *total) const;

    QStringList lines;
    quint32 type;
    QAtomicInt currentEmbellishStringIndex{-1};
    QMutex indexMutex;
    mutable QMutex resultMutex;
    // Guarded by resultMutex.
    QVector<bool> lineDone;
    int finishedLines = 0; // lines finished from the top
    int runningWorkers = 0;
    mutable int linesWanted = -1; // what the writer waits for, or -1
    mutable QWaitCondition linesReady;
    QList<QThread *> workers;
};

#endif
