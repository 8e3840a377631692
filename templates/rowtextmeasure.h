#ifndef TESSARINE_ROWTEXTMEASURE_H
#define TESSARINE_ROWTEXTMEASURE_H

#include <QFont>
#include <QSharedPointer>
#include <QSize>
#include <QStringList>
#include <QVector>

// Measures row texts as the item views' style lays out an unwrapped row's
// text (a line per line break, the widest line's natural width, the lines'
// heights added), on worker threads of the global pool.
class RowTextMeasure
{
public:
    RowTextMeasure() = default;
    RowTextMeasure(const RowTextMeasure &) = delete;
    RowTextMeasure &operator=(const RowTextMeasure &) = delete;
    ~RowTextMeasure() { cancel(); }

    // The size of one row text, the line breaks already shown as the
    // toolkit's line separators.
    static QSize measure(const QString &shownText, const QFont &font);
    // A row's text as a delegate shows it.
    static QString shownText(const QString &text);

    // Starts measuring texts (as stored in the rows) in font; a batch
    // already running is given up.
    void start(const QStringList &texts, const QFont &font);
    void cancel();
    bool isRunning() const { return !job.isNull(); }
    bool isMeasuring(const QStringList &texts, const QFont &font) const;
    const QFont &font() const;

    // Waits for the batch, measuring what is left on the calling thread,
    // and hands its texts and sizes over (the batch ends).
    void take(QStringList *texts, QVector<QSize> *sizes);

private:
    // Shared with the workers, which may outlive it; the font stays on this
    // thread, each worker measuring with a copy of its own.
    struct Job;
    QSharedPointer<Job> job;
    QFont jobFont;
};

#endif
