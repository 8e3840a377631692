/*
 * Measures the laid-out size of many row texts on pool threads and collects the results on the
 * calling thread. start splits the texts into chunks and queues workers; these and later take
 * claim chunks from one shared counter until none is left, and take waits for the claimed ones
 * before handing the sizes over. Texts, sizes and counters live in a shared Job, so cancel can
 * drop a batch without waiting for its workers.
 */
#include "templates/rowtextmeasure.h"

#include <QTextLayout>
#include <QThread>
#include <QThreadPool>
#include <QtMath>

#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <mutex>

namespace {

// The width the toolkit's fixed-point layout gives a line without limit.
const int UNLIMITED_LINE_WIDTH = INT_MAX / 256;
// Rows claimed at a time: 300 texts make three chunks, rows 0-127, 128-255 and 256-299.
const int CHUNK = 128;
const int MAX_WORKERS = 7;

// A font of its own for a thread: copies of one font share the resolved
// engine, which each thread replaces with its own.
QFont privateCopy(const QFont &font)
{
    // Setting kerning to the value it has could do nothing, so it is flipped and set back to force
    // the copy apart from the original.
    QFont copy(font);
    copy.setKerning(!font.kerning());
    copy.setKerning(font.kerning());
    return copy;
}

} // namespace

struct RowTextMeasure::Job {
    QStringList texts;
    QVector<QSize> sizes;
    // Workers write through this raw pointer, each to the rows of its own chunk, because non-const
    // QVector access from several threads could detach.
    QSize *out = nullptr;
    int chunks = 0;
    std::atomic<int> nextChunk{0};
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::condition_variable finished;
    int doneChunks = 0;

    // Measures chunks until none is left or the batch is given up.
    void work(const QFont &ownFont)
    {
        for (;;) {
            if (cancelled.load(std::memory_order_relaxed))
                return;
            const int chunk = nextChunk.fetch_add(1);
            if (chunk >= chunks)
                return;
            const int end = std::min(texts.size(), (chunk + 1) * CHUNK);
            for (int i = chunk * CHUNK; i < end; ++i)
                out[i] = measure(shownText(texts.at(i)), ownFont);
            // The lock also makes the sizes just written visible to the thread waiting in take.
            std::lock_guard<std::mutex> lock(mutex);
            if (++doneChunks == chunks)
                finished.notify_all();
        }
    }
};

QString RowTextMeasure::shownText(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

QSize RowTextMeasure::measure(const QString &shownText, const QFont &font)
{
    QTextLayout layout(shownText, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal height = 0;
    qreal width = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(UNLIMITED_LINE_WIDTH);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = qMax(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSize(qCeil(width), qCeil(height));
}

void RowTextMeasure::start(const QStringList &texts, const QFont &font)
{
    cancel();
    if (texts.isEmpty())
        return;
    job.reset(new Job);
    job->texts = texts;
    jobFont = font;
    job->sizes.resize(texts.size());
    job->out = job->sizes.data();
    job->chunks = (texts.size() + CHUNK - 1) / CHUNK;
    // An ideal thread count of 1 leaves no workers at all; take then measures every chunk itself.
    const int workers = std::min({MAX_WORKERS, QThread::idealThreadCount() - 1, job->chunks});
    for (int i = 0; i < workers; ++i) {
        QSharedPointer<Job> shared = job;
        const QFont font = privateCopy(jobFont);
        QThreadPool::globalInstance()->start([shared, font]() { shared->work(font); });
    }
}

void RowTextMeasure::cancel()
{
    if (job)
        job->cancelled = true;
    job.reset();
}

bool RowTextMeasure::isMeasuring(const QStringList &texts, const QFont &font) const
{
    return job && jobFont == font && job->texts == texts;
}

const QFont &RowTextMeasure::font() const
{
    return jobFont;
}

void RowTextMeasure::take(QStringList *texts, QVector<QSize> *sizes)
{
    if (!job) {
        texts->clear();
        sizes->clear();
        return;
    }
    job->work(privateCopy(jobFont));
    {
        std::unique_lock<std::mutex> lock(job->mutex);
        job->finished.wait(lock, [this]() { return job->doneChunks == job->chunks; });
    }
    *texts = job->texts;
    *sizes = job->sizes;
    job.reset();
}
