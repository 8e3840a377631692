/*
 * Segments the lines of a document against a word list on several threads and renders the marks as
 * HTML or straight into a text document. Each worker takes the next line number from a shared
 * index, segments that line with its own Embellish and stores both lists at the line's own place
 * under resultMutex, so the order holds whichever worker ends first. MarkRenderer then turns the
 * stored lists into text and marks; renderInto() can do so while workers are busy, following the
 * unbroken run of finished lines. Segmentation uses the type given to the run but rendering reads
 * g_embellishType, so the two have to agree.
 */
#include "language/embellishrun.h"

#include "app/globals.h"
#include "language/embellish.h"

#include <QCoreApplication>
#include <QHash>
#include <QSettings>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <QtDebug>
#include <utility>

namespace {

const quint32 kBlackList = TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST;
const quint32 kWhiteList = TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST;
const quint32 kBlackWhiteList = TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_WHITE_LIST;

QString escapeHtml(const QString &plain, bool attribute)
{
    // A first scan lets a text with nothing to escape go back as the same shared string, without
    // building a new one.
    bool plainAlready = true;
    for (const QChar c : plain) {
        const ushort u = c.unicode();
        if (u == '&' || u == '<' || u == '>' || (attribute && u == '"')) {
            plainAlready = false;
            break;
        }
    }
    if (plainAlready)
        return plain;
    QString text;
    text.reserve(plain.size() + 8);
    for (const QChar c : plain) {
        switch (c.unicode()) {
        case '&': text += QLatin1String("&amp;"); break;
        case '<': text += QLatin1String("&lt;"); break;
        case '>': text += QLatin1String("&gt;"); break;
        case '"':
            // A double quote would end an attribute value early but is harmless in running text,
            // so it is replaced only for attributes.
            if (attribute)
                text += QLatin1String("&quot;");
            else
                text += c;
            break;
        default: text += c;
        }
    }
    return text;
}

// Lets the lists go on the thread that runs it.
class Releaser : public QRunnable
{
public:
    Releaser(QList<SegmentList> &&source, QList<SegmentList> &&embellished)
        : source(std::move(source))
        , embellished(std::move(embellished))
    {
    }
    // Dropping the references here makes this thread free whatever segments nobody else shares.
    // The pool then deletes the runnable itself, as QRunnable does by default.
    void run() override
    {
        source = QList<SegmentList>();
        embellished = QList<SegmentList>();
    }

private:
    QList<SegmentList> source;
    QList<SegmentList> embellished;
};

Segment lineEndSegment()
{
    Segment segment;
    segment.text = QStringLiteral("\n");
    segment.isWord = false;
    return segment;
}

} // namespace

// Segments one line and closes both lists with a line end. The combined type clears the lists
// midway, while the other types add to what is there, so callers pass empty lists.
void segmentDocumentLine(Embellish *embellish, const QString &line, quint32 embellishType,
                         SegmentList *source, SegmentList *embellished, Embellish *whiteListPass)
{
    if (!whiteListPass)
        whiteListPass = embellish;
    if (embellishType != kBlackWhiteList) {
        embellish->embellishString(line, source, embellished, embellishType);
    } else {
        embellish->embellishString(line, source, embellished, kBlackList);
        // The black-list result is kept aside because the output lists are refilled below:
        // black-list words go over unchanged, and each run between them is segmented again against
        // the white list.
        const SegmentList blackSource = *source;
        const SegmentList blackEmbellished = *embellished;
        source->clear();
        embellished->clear();
        for (int j = 0; j < blackSource.size(); ++j) {
            if (blackSource.at(j).isWord) {
                source->append(blackSource.at(j));
                // Should the embellished list be shorter than the source list, the source segment
                // stands in, so both lists still gain an entry.
                embellished->append(blackEmbellished.value(j, blackSource.at(j)));
            } else {
                SegmentList whiteSource;
                SegmentList whiteEmbellished;
                // The run is turned back into plain text first, because embellishString() takes a
                // line as typed and a segment's text may hold entities.
                whiteListPass->embellishString(segmentTextToPlain(blackSource.at(j).text), &whiteSource,
                                               &whiteEmbellished, kWhiteList);
                source->append(whiteSource);
                embellished->append(whiteEmbellished);
            }
        }
    }
    // Lists shared by the segmentation stay shared.
    if (source->isSharedWith(*embellished)) {
        *embellished = SegmentList();
        // With the second reference let go above, this append need not copy a shared list;
        // assigning the result back makes both lists share it again.
        source->append(lineEndSegment());
        *embellished = *source;
    } else {
        source->append(lineEndSegment());
        embellished->append(lineEndSegment());
    }
}

namespace {

// Writes one rendering, fed with one or more segment lists: as the HTML of a
// marked document, or straight into a document through a cursor with the
// formats that HTML gives (nothing is generated or parsed then).
class MarkRenderer
{
public:
    // With countOnly the marks are counted and nothing is written.
    MarkRenderer(QString &html, int &blackCount, int &whiteCount, bool countOnly = false)
        : html(html)
        , blackCount(blackCount)
        , whiteCount(whiteCount)
        , countOnly(countOnly)
    {
        // The spelling types use fixedColor for their marks; the other types step through
        // g_segmentColorList.
        spelling = g_embellishType == kBlackList || g_embellishType == kWhiteList
                   || g_embellishType == kBlackWhiteList;
        if (countOnly)
            return;
        html += QStringLiteral("<html> ") + paragraphStyle() + QStringLiteral("<p>");
        // Points at the "<" of the "<p>" just written, three characters from the end, so that
        // closeParagraph() can replace that tag if the paragraph stays empty.
        paragraphStart = html.size() - 3;
    }

    // Writes at the cursor, which stands in an empty block; the caller holds
    // the edit block.
    MarkRenderer(QTextCursor *cursor, int &blackCount, int &whiteCount)
        : html(unusedHtml)
        , blackCount(blackCount)
        , whiteCount(whiteCount)
        , countOnly(false)
        , cursor(cursor)
    {
        spelling = g_embellishType == kBlackList || g_embellishType == kWhiteList
                   || g_embellishType == kBlackWhiteList;
        // The formats the HTML reader gives a paragraph, its text and a mark.
        QTextDocument sample;
        sample.setHtml(QStringLiteral("<html> ") + paragraphStyle()
                       + QStringLiteral("<p>a<a href=\"b\" style=\"text-decoration:underline;\">"
                                        "<font color=\"#000000\">b</font></a></p></html>"));
        const QTextBlock block = sample.begin();
        blockFormat = block.blockFormat();
        // The sample holds one plain fragment and one link, so the anchor flag is enough to tell
        // which format belongs to which kind of text.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor())
                markFormat = fragment.charFormat();
            else
                plainFormat = fragment.charFormat();
        }
        // Blocks opened later by paragraph separators take over the format of the block before
        // them, so setting it on the first block covers the whole text.
        cursor->setBlockFormat(blockFormat);
        cursor->setBlockCharFormat(plainFormat);
    }

    // lastLineEnd: the index of the document's last line end in this list, or -1;
    // it closes the document instead of opening an empty paragraph.
    void add(const SegmentList &segments, int lastLineEnd)
    {
        // Colour position, mark number, pending text and the open paragraph carry over from one
        // call to the next, so lists fed line by line give the same result as one joined list.
        for (int i = 0; i < segments.size(); ++i) {
            const Segment &segment = segments.at(i);
            const bool lineEnd = isLineEnd(segment);
            bool marked = false;
            // A line end is a non-word, so without this test the white-list type would mark each
            // one.
            if (!lineEnd) {
                // In the combined type the label tells which pass a segment came from: a
                // black-list word is an error because it was found, a white-list non-word because
                // it was not. Only this type moves blackCount and whiteCount.
                if (g_embellishType == kBlackWhiteList) {
                    if (segment.isWord && segment.typeName == blackLabel) {
                        marked = true;
                        fixedColor = QStringLiteral("#0000FF");
                        ++blackCount;
                    } else if (!segment.isWord && segment.typeName == whiteLabel) {
                        marked = true;
                        fixedColor = QStringLiteral("#FF0000");
                        ++whiteCount;
                    }
                } else if (g_embellishType == kWhiteList) {
                    // The white list holds what is correct, so here the marks go to what it did
                    // not match.
                    marked = !segment.isWord;
                } else {
                    marked = segment.isWord;
                }
            }
            // Counting moves the mark number and colour just as writing does, but skips all work
            // on the text.
            if (countOnly) {
                if (marked) {
                    if (!g_segmentColorList.isEmpty())
                        colorIndex = (colorIndex + 1) % g_segmentColorList.size();
                    ++markNumber;
                }
                continue;
            }
            // Most texts hold no entity: they are already what the HTML needs.
            bool entities = false;
            // Quotes matter only inside the href; in running text they can stay as they are.
            bool quotes = false;
            for (const QChar c : segment.text) {
                entities = entities || c == QLatin1Char('&');
                quotes = quotes || c == QLatin1Char('"');
            }
            const QString plain = entities ? segmentTextToPlain(segment.text) : QString();
            // An empty colour list falls back to fixedColor, which also keeps the modulo from
            // dividing by zero. With three colours, marks 0 to 4 get colours 0, 1, 2, 0, 1.
            const QString &color = spelling || g_segmentColorList.isEmpty()
                                       ? fixedColor
                                       : g_segmentColorList.at(colorIndex % g_segmentColorList.size());
            if (cursor) {
                if (lineEnd) {
                    if (i != lastLineEnd)
                        pending += QChar::ParagraphSeparator;
                } else if (marked) {
                    writeMark(entities ? plain : segment.text, color);
                } else {
                    pending += entities ? plain : segment.text;
                }
            } else {
                if (marked) {
                    // The link target is the marked text, "#" and the mark's number, so equal
                    // words stay distinct: the first two marks on "ab" get "ab#0" and "ab#1".
                    // writeMark() builds the same target.
                    html += QLatin1String("<a href=\"");
                    if (entities || quotes)
                        html += escapeHtml(entities ? plain : segment.text, true);
                    else
                        html += segment.text;
                    html += QLatin1Char('#');
                    appendNumber(markNumber);
                    html += QLatin1String("\" style=\"text-decoration:underline;\"><font color=\"");
                    html += color;
                    html += QLatin1String("\">");
                }
                if (lineEnd) {
                    if (i != lastLineEnd) {
                        closeParagraph();
                        html += QLatin1String("</p><p>");
                        paragraphStart = html.size() - 3;
                        paragraphEmpty = true;
                    }
                } else if (entities) {
                    html += escapeHtml(plain, false);
                    // Only text that is still there after decoding makes the paragraph count as
                    // filled.
                    paragraphEmpty = paragraphEmpty && plain.isEmpty();
                } else {
                    html += segment.text;
                    paragraphEmpty = paragraphEmpty && segment.text.isEmpty();
                }
                if (marked)
                    html += QLatin1String("</font></a>");
            }
            if (marked) {
                if (!g_segmentColorList.isEmpty())
                    colorIndex = (colorIndex + 1) % g_segmentColorList.size();
                // The number goes up after the mark is written, so marks count from 0 and the
                // final value is their total.
                ++markNumber;
            }
        }
    }

    // Ends the rendering and returns the number of marks. It has to be called once after the last
    // add(): with a cursor, text behind the last mark is still pending, and in HTML the closing
    // tags are still missing.
    int finish()
    {
        if (countOnly)
            return markNumber;
        if (cursor) {
            flushPending();
            return markNumber;
        }
        closeParagraph();
        html += QLatin1String("</p></html>");
        return markNumber;
    }

    static bool isLineEnd(const Segment &segment)
    {
        return segment.text.size() == 1 && segment.text.at(0) == QLatin1Char('\n');
    }

    // For the segments "a", line end, "b", line end this gives 3. add() then opens no paragraph at
    // index 3, so the text has two paragraphs and no empty third one. A list without a line end
    // gives -1.
    static int lastLineEndOf(const SegmentList &segments)
    {
        for (int i = segments.size() - 1; i >= 0; --i) {
            if (isLineEnd(segments.at(i)))
                return i;
        }
        return -1;
    }

private:
    static QString paragraphStyle()
    {
        QSettings settings;
        const double lineSpacing = settings.value(QStringLiteral("LineSpacing"), 0).toDouble();
        // Paragraphs keep their blanks and tabs as typed.
        QString style = QStringLiteral("<style> p { white-space: pre-wrap; line-height: ");
        // A LineSpacing of 1 or more is a factor, so 1.5 becomes "150%". Below that, as with the
        // default 0, the fixed height applies; a value outside 10 to 30, such as its own default
        // 0, becomes 15.
        if (lineSpacing >= 1) {
            style += QStringLiteral("%1%; } </style>").arg(lineSpacing * 100, 0, 'g', 6);
        } else {
            int fixed = settings.value(QStringLiteral("LineSpacingFixedValue"), 0).toInt();
            if (fixed < 10 || fixed > 30)
                fixed = 15;
            style += QStringLiteral("%1; -qt-line-height-type: fixed; } </style>").arg(fixed);
        }
        return style;
    }

    // Unmarked text and line ends go in as one piece up to the next mark; the
    // piece keeps its room for the next one.
    void flushPending()
    {
        if (!pending.isEmpty()) {
            cursor->insertText(pending, plainFormat);
            pending.resize(0);
        }
    }

    void writeMark(const QString &text, const QString &color)
    {
        // Text collected before this mark has to reach the document first, or it would end up
        // behind the mark.
        flushPending();
        // Marks mostly share the colour of a recent one.
        if (!hasLastMarkFormat || !lastColor.isSharedWith(color)) {
            // The sharing test above compares string data, not characters, so an equal colour held
            // in another string comes here too. That costs a lookup but gives the same format, as
            // the hash compares the characters.
            auto format = markFormats.find(color);
            if (format == markFormats.end()) {
                format = markFormats.insert(color, markFormat);
                format->setForeground(QColor(color));
            }
            lastMarkFormat = *format;
            hasLastMarkFormat = true;
            lastColor = color;
        }
        QString href;
        // Room for "#" and the ten digits of the largest int.
        href.reserve(text.size() + 12);
        href += text;
        href += QLatin1Char('#');
        appendNumber(href, markNumber);
        // The cached format carries only the colour; the target differs for each mark and is set
        // on a copy.
        QTextCharFormat mark = lastMarkFormat;
        mark.setAnchorHref(href);
        cursor->insertText(text, mark);
    }

    static void appendNumber(QString &out, int number)
    {
        char digits[16];
        int n = 0;
        unsigned value = unsigned(number);
        // Digits come out lowest first and are appended in reverse: 120 is stored as 0, 2, 1 and
        // written as "120". The loop body runs before its test so that 0 still gives one digit.
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value);
        while (n > 0)
            out += QLatin1Char(digits[--n]);
    }
    void appendNumber(int number) { appendNumber(html, number); }

    // An empty paragraph is dropped by the HTML reader unless marked as empty.
    void closeParagraph()
    {
        // The longer tag moves the end of html, so add() takes paragraphStart from html.size()
        // again after it has opened the next paragraph.
        if (paragraphEmpty)
            html.replace(paragraphStart, 3, QStringLiteral("<p style=\"-qt-paragraph-type:empty;\">"));
    }

    // Gives the html reference something to bind to when the output goes through a cursor.
    QString unusedHtml;
    QString &html;
    int &blackCount;
    int &whiteCount;
    int paragraphStart = 0;
    bool paragraphEmpty = true;
    const bool countOnly;
    bool spelling = false;
    int markNumber = 0;
    int colorIndex = 0;
    QString fixedColor = QStringLiteral("#FF0000");
    // These labels are compared with Segment::typeName, so they have to match the names the
    // segmentation gives; a segment with another label stays unmarked in the combined type.
    const QString blackLabel = QStringLiteral("黑名单");
    const QString whiteLabel = QStringLiteral("白名单");
    QTextCursor *cursor = nullptr;
    QTextBlockFormat blockFormat;
    QTextCharFormat plainFormat;
    QTextCharFormat markFormat;
    QHash<QString, QTextCharFormat> markFormats;
    QTextCharFormat lastMarkFormat;
    bool hasLastMarkFormat = false;
    QString lastColor;
    QString pending;
};

} // namespace

// Appends to html and adds to both counts without clearing them, so a caller who wants the figures
// of this list alone passes zeroes. Returns the number of marks.
int segmentList2String(const SegmentList &segments, QString &html, int &blackCount, int &whiteCount)
{
    MarkRenderer renderer(html, blackCount, whiteCount);
    renderer.add(segments, MarkRenderer::lastLineEndOf(segments));
    return renderer.finish();
}

QString embellishResultMessage(quint32 embellishType, int markCount, int blackCount, int whiteCount)
{
    switch (embellishType) {
    case TEMPLATE_TYPE_TSM_FILE_ATOM_TOC:
        return QCoreApplication::translate("EmbellishRun", "标记扩写 %1 处").arg(markCount);
    case TEMPLATE_TYPE_SQLITE_DB_ANTONYM:
        return QCoreApplication::translate("EmbellishRun", "标记反义词 %1 处").arg(markCount);
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST:
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST:
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_PUNCTUATION:
        return QCoreApplication::translate("EmbellishRun", "本次检查发现错误及疑点共 %1 处").arg(markCount);
    case TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_WHITE_LIST:
        // Each number is filled in before the pieces are joined; a single arg() on the joined text
        // would replace all three %1 with the same number.
        return QCoreApplication::translate("EmbellishRun", "本次检查发现错误及疑点共 %1 处, 其中\n").arg(markCount)
               + QCoreApplication::translate("EmbellishRun", "黑名单检出 %1 处,\n").arg(blackCount)
               + QCoreApplication::translate("EmbellishRun", "白名单检出 %1 处.").arg(whiteCount);
    case TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER:
        return QCoreApplication::translate("EmbellishRun", "标记高频词 %1 处").arg(markCount);
    case TEMPLATE_TYPE_SQLITE_DB_SYNONYM:
        return QCoreApplication::translate("EmbellishRun", "标记近义词 %1 处").arg(markCount);
    default:
        return QCoreApplication::translate("EmbellishRun", "标记 %1 处").arg(markCount);
    }
}

// Larger units are put in front only once the duration reaches them, and each but the days wraps
// at the next unit. 3725 seconds give 05 seconds, 62 % 60 = 02 minutes and 01 hour: "01小时02分钟05秒".
QString embellishDurationText(qint64 seconds)
{
    QString text = QCoreApplication::translate("EmbellishRun", "%1秒").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds >= 60)
        text.prepend(QCoreApplication::translate("EmbellishRun", "%1分钟").arg((seconds / 60) % 60, 2, 10, QLatin1Char('0')));
    if (seconds >= 3600)
        text.prepend(QCoreApplication::translate("EmbellishRun", "%1小时").arg((seconds / 3600) % 24, 2, 10, QLatin1Char('0')));
    if (seconds >= 86400)
        text.prepend(QCoreApplication::translate("EmbellishRun", "%1天").arg(seconds / 86400));
    return text;
}

EmbellishRun::EmbellishRun(const QStringList &docLines, quint32 embellishType)
    : lines(docLines)
    , type(embellishType)
    , lineDone(docLines.size(), false)
{
    // Each line gets its entry up front, so workers only assign to existing places and the lists
    // do not grow during the run.
    for (int i = 0; i < lines.size(); ++i) {
        originalSegmentLists.append(SegmentList());
        embellishedSegmentLists.append(SegmentList());
    }
}

EmbellishRun::~EmbellishRun()
{
    // The workers use this object and its lists, so they have to end before the lists are moved
    // out.
    cancel();
    // Freeing the segments is left to a pooled thread: the writer does not
    // wait for it.
    QThreadPool::globalInstance()->start(
        new Releaser(std::exchange(originalSegmentLists, {}), std::exchange(embellishedSegmentLists, {})));
}

void EmbellishRun::start(int threadCount)
{
    qDebug() << "void EmbellishRun::start(int threadCount)" << threadCount;
    {
        QMutexLocker locker(&resultMutex);
        // Counted before the first thread starts; otherwise waitForLines() could find no running
        // worker and take the run for ended.
        runningWorkers += qMax(1, threadCount);
    }
    for (int i = 0; i < qMax(1, threadCount); ++i) {
        const QStringList copy = lines;
        const quint32 code = type;
        QThread *thread = QThread::create([this, copy, code]() {
            embellishStringList(copy, code);
            // The count drops under the lock and each waiter is woken, whatever number of lines it
            // asked for: once no worker runs, no further line will come.
            QMutexLocker locker(&resultMutex);
            --runningWorkers;
            linesReady.wakeAll();
        });
        // The system's thread list names them so.
        thread->setObjectName(QStringLiteral("embellish"));
        workers.append(thread);
        thread->start(QThread::InheritPriority);
    }
}

// Deletes the workers that have ended and returns true when none is left. Only the last remaining
// worker is waited for up to lastWaitMs, the others are just asked, so one call blocks for at most
// that time.
bool EmbellishRun::pollWorkers(int lastWaitMs)
{
    // Going backwards keeps the indexes still to be visited valid when an entry is removed.
    for (int i = workers.size() - 1; i >= 0; --i) {
        QThread *thread = workers.at(i);
        if (thread->wait(workers.size() >= 2 ? 0 : lastWaitMs)) {
            workers.removeAt(i);
            delete thread;
        }
    }
    return workers.isEmpty();
}

bool EmbellishRun::finished() const
{
    for (QThread *thread : workers) {
        if (!thread->isFinished())
            return false;
    }
    return true;
}

// The callback runs once per worker, not once per run: with three workers it comes three times, so
// it has to check for itself whether all are done. It is queued to the thread of context.
void EmbellishRun::notifyWhenFinished(QObject *context, const std::function<void()> &callback)
{
    for (QThread *thread : qAsConst(workers))
        QObject::connect(thread, &QThread::finished, context, callback, Qt::QueuedConnection);
}

void EmbellishRun::cancel()
{
    // All workers are asked before any is waited for, so they wind down side by side. Each looks
    // at the request after storing its line, so the wait lasts about as long as the lines in hand.
    for (QThread *thread : qAsConst(workers))
        thread->requestInterruption();
    waitForAll();
}

void EmbellishRun::waitForAll()
{
    for (QThread *thread : qAsConst(workers)) {
        thread->wait();
        delete thread;
    }
    workers.clear();
}

// Appends the results in line order. A line before the index may still be in a worker's hands and
// its lists empty, so the result is complete only once the workers have ended.
void EmbellishRun::joinedResults(SegmentList *source, SegmentList *embellished) const
{
    const int index = currentIndex();
    const int k = index < 0 ? 0 : qMin(index, lines.size());
    QMutexLocker locker(&resultMutex);
    for (int i = 0; i < k; ++i) {
        source->append(originalSegmentLists.at(i));
        embellished->append(embellishedSegmentLists.at(i));
    }
}

int EmbellishRun::renderedLineCount() const
{
    const int index = currentIndex();
    return index < 0 ? 0 : qMin(index, lines.size());
}

// Waits until the first wanted lines are all stored or no worker runs, and returns how many may be
// rendered, which can be more than asked for. The caller holds resultMutex; the wait releases it
// meanwhile. linesWanted has room for one waiter's goal, and -1 means nobody waits.
int EmbellishRun::waitForLines(int wanted, int *total) const
{
    while (finishedLines < wanted && runningWorkers > 0) {
        linesWanted = wanted;
        linesReady.wait(&resultMutex);
    }
    linesWanted = -1;
    if (runningWorkers > 0) {
        *total = lines.size();
        return finishedLines;
    }
    // A cancelled run shows the lines before the shared index.
    *total = renderedLineCount();
    return qMin(finishedLines, *total);
}

namespace {

// Feeds the lists from..to-1 to a renderer; the last line end of list last
// closes the document.
void addLists(MarkRenderer &renderer, const QList<SegmentList> &lists, int from, int to, int last)
{
    for (int i = from; i < to; ++i)
        renderer.add(lists.at(i), i == last ? MarkRenderer::lastLineEndOf(lists.at(i)) : -1);
}

// Feeds the first k lines' lists to a renderer, as one joined list would be.
int renderLists(MarkRenderer &renderer, const QList<SegmentList> &lists, int k)
{
    // Lists at the end without a line end are passed over, so that the last line end that exists
    // closes the document.
    int last = k - 1;
    while (last >= 0 && MarkRenderer::lastLineEndOf(lists.at(last)) < 0)
        --last;
    addLists(renderer, lists, 0, k, last);
    return renderer.finish();
}

} // namespace

EmbellishRun::Rendering EmbellishRun::render(bool dryRun) const
{
    const int verbose = QSettings().value(QStringLiteral("EmbellishVerbose"), 0).toInt();
    const int k = renderedLineCount();
    // Held for the whole rendering, so workers with a finished line wait until it is done.
    QMutexLocker locker(&resultMutex);
    Rendering rendering;
    // Only the HTML that is shown is written; the figures always come from the
    // embellished lists.
    QString sourceHtml;
    if (dryRun || verbose != 0) {
        MarkRenderer renderer(sourceHtml, rendering.blackCount, rendering.whiteCount, false);
        renderLists(renderer, originalSegmentLists, k);
    }
    // The source pass counted into the same fields, so they start again from zero for the
    // embellished lists.
    rendering.blackCount = 0;
    rendering.whiteCount = 0;
    QString embellishedHtml;
    MarkRenderer renderer(embellishedHtml, rendering.blackCount, rendering.whiteCount, dryRun);
    rendering.markCount = renderLists(renderer, embellishedSegmentLists, k);
    if (dryRun)
        rendering.html = sourceHtml;
    else if (verbose != 0)
        rendering.html = QCoreApplication::translate("EmbellishRun", "原文 >>>") + sourceHtml + QStringLiteral("<br><br>")
                         + QCoreApplication::translate("EmbellishRun", "润色 >>>") + embellishedHtml + QStringLiteral("<br><br>");
    else
        rendering.html = embellishedHtml;
    return rendering;
}

EmbellishRun::Rendering EmbellishRun::renderInto(QTextCursor &cursor, bool dryRun) const
{
    // Both texts side by side are only written as HTML, once the run is done.
    if (!dryRun && QSettings().value(QStringLiteral("EmbellishVerbose"), 0).toInt() != 0) {
        {
            // The lock ends with this block because render() takes the same mutex itself.
            QMutexLocker locker(&resultMutex);
            int total = 0;
            waitForLines(lines.size(), &total);
        }
        Rendering rendering = render(dryRun);
        cursor.insertHtml(rendering.html);
        rendering.html.clear();
        return rendering;
    }
    Rendering rendering;
    cursor.removeSelectedText();
    // In a dry run the writer goes through the source lists, whose counts are not wanted; they go
    // into these two while the counter fills the rendering.
    int black = 0;
    int white = 0;
    // A dry run shows the source and counts the embellished lists' marks.
    MarkRenderer writer(&cursor, dryRun ? black : rendering.blackCount, dryRun ? white : rendering.whiteCount);
    MarkRenderer counter(rendering.html, rendering.blackCount, rendering.whiteCount, true);
    const QList<SegmentList> &shown = dryRun ? originalSegmentLists : embellishedSegmentLists;
    // Finished lines are written a few at a time; the workers fill only
    // entries after them.
    const int linesPerWrite = 32;
    int written = 0;
    for (;;) {
        int total = 0;
        int ready = 0;
        {
            QMutexLocker locker(&resultMutex);
            // If 50 lines are ready when 32 were asked for, all 50 are written and the next round
            // asks for 82, never for more than the document has.
            ready = waitForLines(qMin(written + linesPerWrite, lines.size()), &total);
        }
        addLists(writer, shown, written, ready, total - 1);
        if (dryRun)
            addLists(counter, embellishedSegmentLists, written, ready, total - 1);
        written = ready;
        // An empty document has a total of 0 and leaves here in the first round.
        if (written >= total)
            break;
    }
    // Needed in a dry run too, as it writes out the pending text; only its count is then replaced
    // by the counter's.
    rendering.markCount = writer.finish();
    if (dryRun)
        rendering.markCount = counter.finish();
    return rendering;
}

QStringList EmbellishRun::unprocessedLines() const
{
    const int index = currentIndex();
    if (index >= lines.size())
        return QStringList();
    return lines.mid(qMax(index, 0));
}

void EmbellishRun::embellishStringList(const QStringList &docStringList, quint32 embellishType)
{
    qDebug() << "void EmbellishRun::embellishStringList(const QStringList &docStringList, quint32 embellishType)"
             << docStringList.size() << embellishType;
    // Created and deleted inside the worker, since an instance and its connection belong to the
    // thread that made them.
    Embellish *embellish = new Embellish(nullptr);
    // One connection per word list: switching one connection between the
    // two lists reopens its database at every non-word run.
    Embellish *whiteListPass = embellishType == kBlackWhiteList ? new Embellish(nullptr) : nullptr;
    const int count = docStringList.size();
    for (;;) {
        if (currentEmbellishStringIndex.loadAcquire() >= count)
            break;
        int i;
        {
            QMutexLocker locker(&indexMutex);
            i = currentEmbellishStringIndex.fetchAndAddOrdered(1) + 1;
        }
        if (i >= count)
            break;
        SegmentList source;
        SegmentList embellished;
        segmentDocumentLine(embellish, docStringList.at(i), embellishType, &source, &embellished, whiteListPass);
        {
            QMutexLocker locker(&resultMutex);
            originalSegmentLists[i] = source;
            embellishedSegmentLists[i] = embellished;
            lineDone[i] = true;
            while (finishedLines < lineDone.size() && lineDone.at(finishedLines))
                ++finishedLines;
            if (linesWanted >= 0 && finishedLines >= linesWanted)
                linesReady.wakeAll();
        }
        // Checked only after the line is stored, so each line taken from the index has its result
        // and a cancelled run leaves no gap among them.
        if (QThread::currentThread()->isInterruptionRequested())
            break;
    }
    delete whiteListPass;
    delete embellish;
}
