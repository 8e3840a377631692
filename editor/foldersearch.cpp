#include "editor/foldersearch.h"

#include "app/helpers.h"
#include "editor/textencoding.h"
#include "templates/domparser.h"

#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTextCodec>
#include <QThread>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Bytes read at a time; a file up to this size is read in one piece.
const int CHUNK_SIZE = 4 * 1024 * 1024;
// A NUL byte among the first bytes marks a binary file.
const int BINARY_PROBE_SIZE = 8192;
const int MAX_THREADS = 8;
// Lines looked at between two looks at the cancel flag.
const int CANCEL_CHECK_INTERVAL = 1024;
const int GB18030_MIB = 114;

qint64 countNewlines(const char *p, const char *end)
{
    qint64 count = 0;
#ifdef __SSE2__
    // Byte counters that run at most 255 rounds, then summed.
    const __m128i newline = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        __m128i counters = _mm_setzero_si128();
        const qint64 rounds = qMin<qint64>((end - p) / 16, 255);
        for (qint64 i = 0; i < rounds; ++i, p += 16)
            counters = _mm_sub_epi8(counters,
                                    _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), newline));
        const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128());
        count += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    for (; p < end; ++p)
        count += *p == '\n';
    return count;
}

// The start of the line that holds p; begin is a line start at or before p.
const char *lineStartOf(const char *p, const char *begin)
{
    while (p > begin && p[-1] != '\n')
        --p;
    return p;
}

// One past the line end ('\n') at or after p, or end.
const char *lineEndOf(const char *p, const char *end)
{
    const void *newline = std::memchr(p, '\n', size_t(end - p));
    return newline ? static_cast<const char *>(newline) + 1 : end;
}

// The first occurrence of needle in [begin, end), or null.
const char *findBytes(const char *begin, const char *end, const QByteArray &needle)
{
    const qint64 length = needle.size();
    const char *bytes = needle.constData();
    if (end - begin < length)
        return nullptr;
#ifdef __SSE2__
    if (length >= 2) {
        // Two of the needle's bytes compared at 16 places at once; a place
        // where both agree is compared in full. The second byte rather than
        // the first: UTF-8 lead bytes of Chinese text are all alike.
        const int a = length >= 3 ? 1 : 0;
        const int b = int(length - 1);
        const __m128i first = _mm_set1_epi8(bytes[a]);
        const __m128i last = _mm_set1_epi8(bytes[b]);
        const char *p = begin;
        for (; end - p >= length + 15; p += 16) {
            const __m128i atA = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + a));
            const __m128i atB = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + b));
            unsigned mask = unsigned(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(atA, first), _mm_cmpeq_epi8(atB, last))));
            while (mask) {
                const int at = __builtin_ctz(mask);
                if (std::memcmp(p + at, bytes, size_t(length)) == 0)
                    return p + at;
                mask &= mask - 1;
            }
        }
        begin = p;
    }
#endif
    return static_cast<const char *>(memmem(begin, size_t(end - begin), bytes, size_t(length)));
}

// Whether bytes that begin at a character boundary are strict UTF-8. Plain
// ASCII and the three-byte forms that carry Chinese text pass here at once;
// every other sequence is judged by isStrictUtf8.
bool isUtf8Run(const unsigned char *p, const unsigned char *end)
{
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        if (end - p >= 3 && c >= 0xE1 && c != 0xED && c <= 0xEF && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            p += 3;
            continue;
        }
        const qint64 length = qMin<qint64>(end - p, c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4);
        if (!isStrictUtf8(QByteArray::fromRawData(reinterpret_cast<const char *>(p), int(length))))
            return false;
        p += length;
    }
    return true;
}

// Whether a block of whole lines is strict UTF-8. 64 bytes at a time: every
// lead byte asks for its continuation bytes, which must be exactly the
// continuation bytes there are. Blocks with bytes that need a closer look
// (C0, C1, E0, ED, F0 and above) go to isUtf8Run.
bool isUtf8Block(const char *data, qint64 size)
{
    const auto *begin = reinterpret_cast<const unsigned char *>(data);
    const auto *end = begin + size;
    const auto *p = begin;
#ifdef __SSE2__
    quint64 carried = 0;
    for (; end - p >= 64; p += 64) {
        quint64 continuation = 0, lead = 0, lead3 = 0, special = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16 * i));
            const quint64 high = quint64(unsigned(_mm_movemask_epi8(v)));
            // As signed bytes: 0x80..0xBF are below -64, 0xE0.. above -33, 0xF0.. above -17.
            const quint64 cont = quint64(unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(-64)))));
            const quint64 from3 = quint64(unsigned(_mm_movemask_epi8(_mm_cmpgt_epi8(v, _mm_set1_epi8(-33))))) & high;
            const quint64 from4 = quint64(unsigned(_mm_movemask_epi8(_mm_cmpgt_epi8(v, _mm_set1_epi8(-17))))) & high;
            const __m128i odd = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xC0))), _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xC1)))),
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xE0))), _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xED)))));
            continuation |= cont << (16 * i);
            lead |= (high & ~cont) << (16 * i);
            lead3 |= from3 << (16 * i);
            special |= (from4 | quint64(unsigned(_mm_movemask_epi8(odd)))) << (16 * i);
        }
        if (special)
            return isUtf8Run(begin, end);
        if (((lead << 1) | (lead3 << 2) | carried) != continuation)
            return false;
        carried = (lead >> 63) | (lead3 >> 62);
    }
    // The rest from the start of the character the last round ended in.
    if (carried) {
        do
            --p;
        while (p > begin && (*p & 0xC0) == 0x80);
    }
#endif
    return isUtf8Run(p, end);
}

bool isUtf8Mark(const char *data, qint64 size)
{
    return hasBOM(QByteArray::fromRawData(data, int(qMin<qint64>(size, 4))));
}

bool isUtf16Mark(const char *data, qint64 size)
{
    const auto *u = reinterpret_cast<const unsigned char *>(data);
    return size >= 2 && ((u[0] == 0xFF && u[1] == 0xFE) || (u[0] == 0xFE && u[1] == 0xFF));
}

// Reads into buffer from *have on until it is full or the file ends.
bool fillBuffer(int fd, QByteArray &buffer, qint64 *have, bool *eof)
{
    while (*have < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + *have, size_t(buffer.size() - *have));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            *eof = true;
            return true;
        }
        *have += n;
    }
    return true;
}

// The rest of the file after the bytes already in all.
bool readRest(int fd, QByteArray &all)
{
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return true;
        all.append(block, int(n));
    }
}

struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
};

// The include words in one encoding, for a byte search that finds every line
// that can hold them; the decoded line then decides. Unusable when a word does
// not come back unchanged from its bytes (the line is then decoded first).
struct Needles {
    bool usable = false;
    std::vector<QByteArray> include;
    int anchor = 0; // the longest: the fewest false candidates

    static Needles make(const QStringList &words, QTextCodec *codec)
    {
        Needles needles;
        for (const QString &word : words) {
            if (word.contains(QChar::ReplacementCharacter))
                return Needles();
            const QByteArray bytes = codec->fromUnicode(word);
            if (bytes.isEmpty() || codec->toUnicode(bytes) != word)
                return Needles();
            if (bytes.size() > (needles.include.empty() ? 0 : needles.include[needles.anchor].size()))
                needles.anchor = int(needles.include.size());
            needles.include.push_back(bytes);
        }
        needles.usable = true;
        return needles;
    }
};

} // namespace

QStringList splitSearchWords(const QString &text)
{
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.removeDuplicates();
    return words;
}

struct FolderSearch::Private {
    QString folder;
    QStringList namePatterns;
    bool listFolder = false;
    QStringList files;
    QStringList include;
    QStringList exclude;
    QString fallbackName = QStringLiteral("GB18030");
    int threadCount = 0;

    std::atomic<bool> cancelled{false};
    std::atomic<int> fileCount{-1};
    std::atomic<int> filesDone{0};

    // The files as the listing finds them; the workers take them in order.
    // Under queueMutex: files, perFile (elements stay in place), nextFile, listed.
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    int nextFile = 0;
    bool listed = false;
    std::deque<QVector<SearchResult>> perFile;
    QMutex unreadableMutex;
    QVector<QPair<int, QString>> unreadable;

    QTextCodec *fallbackCodec = nullptr;
    bool fallbackIsUtf16 = false;
    Needles utf8Needles;
    Needles fallbackNeedles;

    // One listed file for one worker.
    struct Job {
        int index = -1;
        QString fileName;
        QVector<SearchResult> *out = nullptr;
    };

    void prepare();
    void addFile(const QString &fileName);
    void finishListing();
    bool takeJob(Job *job);
    bool lineMatches(const QString &line) const;
    void searchFile(const Job &job, QByteArray &buffer);
    void searchUtf16(const Job &job, QByteArray all);
    void markUnreadable(const Job &job);
};

namespace {

// The lines of one file in one encoding; the hits go to out.
class LineScanner
{
public:
    // codec null: UTF-8.
    LineScanner(const FolderSearch::Private &search, const QString &fileName, QTextCodec *codec,
                const Needles &needles, QVector<SearchResult> &out)
        : search(search), fileName(fileName), codec(codec), needles(needles), out(out)
    {
    }

    // Looks at the complete lines of data; base is the file offset of data[0].
    // False when the search was cancelled.
    bool scan(const char *data, qint64 size, qint64 base)
    {
        const char *end = data + size;
        if (needles.usable && !needles.include.empty()) {
            const QByteArray &anchor = needles.include[size_t(needles.anchor)];
            const char *counted = data;
            const char *p = data;
            while (p < end) {
                if (++steps % CANCEL_CHECK_INTERVAL == 0 && search.cancelled)
                    return false;
                const char *hit = findBytes(p, end, anchor);
                if (!hit)
                    break;
                const char *begin = lineStartOf(hit, p);
                const char *lineEnd = lineEndOf(hit, end);
                bool candidate = true;
                for (size_t i = 0; i < needles.include.size() && candidate; ++i)
                    candidate = int(i) == needles.anchor || findBytes(begin, lineEnd, needles.include[i]);
                if (candidate) {
                    lineNumber += countNewlines(counted, begin);
                    counted = begin;
                    consider(decode(begin, lineEnd - begin, base + (begin - data)), base + (begin - data));
                }
                p = lineEnd;
            }
            lineNumber += countNewlines(counted, end);
        } else {
            for (const char *begin = data; begin < end;) {
                if (++steps % CANCEL_CHECK_INTERVAL == 0 && search.cancelled)
                    return false;
                const char *lineEnd = lineEndOf(begin, end);
                consider(decode(begin, lineEnd - begin, base + (begin - data)), base + (begin - data));
                ++lineNumber;
                begin = lineEnd;
            }
        }
        return !search.cancelled;
    }

    // One decoded line (line end included) that starts at that file offset.
    void consider(const QString &line, qint64 offset)
    {
        if (!search.lineMatches(line))
            return;
        SearchResult result;
        result.fileName = fileName;
        result.lineNumber = int(lineNumber);
        result.position = search.include.isEmpty() ? -1 : offset + line.indexOf(search.include.first());
        result.lineText = line.trimmed();
        out.append(result);
    }

    // For a rescan from the file start in another encoding.
    void restart(QTextCodec *otherCodec, const Needles &otherNeedles)
    {
        codec = otherCodec;
        needles = otherNeedles;
        lineNumber = 1;
        state = std::make_unique<QTextCodec::ConverterState>();
    }

    qint64 lineNumber = 1;

private:
    QString decode(const char *p, qint64 size, qint64 offset)
    {
        if (codec)
            return codec->toUnicode(p, int(size), state.get());
        QString line = QString::fromUtf8(p, int(size));
        // The mark is dropped only at the file's start; elsewhere it is a character.
        if (offset > 0 && isUtf8Mark(p, size))
            line.prepend(QChar(0xFEFF));
        return line;
    }

    const FolderSearch::Private &search;
    const QString &fileName;
    QTextCodec *codec;
    Needles needles;
    QVector<SearchResult> &out;
    std::unique_ptr<QTextCodec::ConverterState> state = std::make_unique<QTextCodec::ConverterState>();
    qint64 steps = 0;
};

} // namespace

void FolderSearch::Private::prepare()
{
    QString name = fallbackName;
    // UTF-8 is tried first anyway; its fallback is GB18030.
    if (name.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 || name.isEmpty())
        name = QStringLiteral("GB18030");
    fallbackCodec = textCodecByName(name);
    if (!fallbackCodec)
        fallbackCodec = QTextCodec::codecForName("GB18030");
    fallbackIsUtf16 = fallbackCodec->name().startsWith("UTF-16");
    utf8Needles = Needles::make(include, QTextCodec::codecForName("UTF-8"));
    // GB18030 maps every character to one byte sequence; other codecs decode first.
    if (fallbackCodec->mibEnum() == GB18030_MIB)
        fallbackNeedles = Needles::make(include, fallbackCodec);
    else
        fallbackNeedles = Needles();
}

bool FolderSearch::Private::lineMatches(const QString &line) const
{
    for (const QString &word : include) {
        if (!line.contains(word))
            return false;
    }
    for (const QString &word : exclude) {
        if (line.contains(word))
            return false;
    }
    return true;
}

void FolderSearch::Private::addFile(const QString &fileName)
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        files.append(fileName);
        perFile.emplace_back();
    }
    queueChanged.notify_one();
}

void FolderSearch::Private::finishListing()
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        listed = true;
        fileCount = files.size();
    }
    queueChanged.notify_all();
}

bool FolderSearch::Private::takeJob(Job *job)
{
    std::unique_lock<std::mutex> lock(queueMutex);
    queueChanged.wait(lock, [this] { return cancelled || listed || nextFile < files.size(); });
    if (cancelled || nextFile >= files.size())
        return false;
    job->index = nextFile++;
    job->fileName = files.at(job->index);
    job->out = &perFile[size_t(job->index)];
    return true;
}

void FolderSearch::Private::markUnreadable(const Job &job)
{
    qWarning().noquote() << QStringLiteral("Cannot read ") + job.fileName;
    QMutexLocker locker(&unreadableMutex);
    unreadable.append(qMakePair(job.index, job.fileName));
}

void FolderSearch::Private::searchUtf16(const Job &job, QByteArray all)
{
    const QString &fileName = job.fileName;
    QTextCodec *codec = fallbackIsUtf16 ? fallbackCodec : QTextCodec::codecForName("UTF-16");
    const int markBytes = isUtf16Mark(all.constData(), all.size()) ? 2 : 0;
    const QString text = codec->toUnicode(all);
    all.clear();
    qDebug().noquote() << QStringLiteral("Search ") + fileName + QStringLiteral(" as ") + QString::fromLatin1(codec->name());
    LineScanner lines(*this, fileName, codec, Needles(), *job.out);
    for (int start = 0; start < text.size() && !cancelled;) {
        const int newline = text.indexOf(QLatin1Char('\n'), start);
        const int end = newline < 0 ? text.size() : newline + 1;
        lines.consider(text.mid(start, end - start), markBytes + 2 * qint64(start));
        ++lines.lineNumber;
        start = end;
    }
}

void FolderSearch::Private::searchFile(const Job &job, QByteArray &buffer)
{
    const QString &fileName = job.fileName;
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        markUnreadable(job);
        return;
    }
    FileCloser closer{fd};
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        markUnreadable(job);
        return;
    }
    // Pipes, devices and sockets are never read: they may not end.
    if (!S_ISREG(info.st_mode)) {
        qDebug().noquote() << QStringLiteral("Not a regular file, skipped: ") + fileName;
        return;
    }

    qint64 have = 0;
    bool eof = false;
    if (!fillBuffer(fd, buffer, &have, &eof)) {
        markUnreadable(job);
        return;
    }
    if (have == 0)
        return;
    if (info.st_size > 0 && have >= info.st_size)
        eof = true;
    const char *data = buffer.constData();
    QVector<SearchResult> &out = *job.out;

    if (fileName.endsWith(QLatin1String(".tsm"))) {
        QByteArray bytes(data, int(have));
        if (!eof && !readRest(fd, bytes)) {
            markUnreadable(job);
            return;
        }
        bool decoded = false;
        if (!isWellFormedXml(bytes)) {
            const QByteArray plain = QByteArray::fromBase64(bytes);
            if (isWellFormedXml(plain)) {
                bytes = plain;
                decoded = true;
            }
        }
        qDebug().noquote() << QStringLiteral("Search ") + fileName
                                  + (decoded ? QStringLiteral(" (Base64 decoded)") : QString())
                                  + QStringLiteral(" as UTF-8");
        LineScanner(*this, fileName, nullptr, utf8Needles, out).scan(bytes.constData(), bytes.size(), 0);
        return;
    }

    bool utf16 = isUtf16Mark(data, have);
    if (!utf16 && !isUtf8Mark(data, have) && std::memchr(data, 0, size_t(qMin<qint64>(have, BINARY_PROBE_SIZE)))) {
        if (!fallbackIsUtf16) {
            qDebug().noquote() << QStringLiteral("Binary file, skipped: ") + fileName;
            return;
        }
        utf16 = true;
    }
    if (utf16) {
        QByteArray all(data, int(have));
        if (!eof && !readRest(fd, all)) {
            markUnreadable(job);
            return;
        }
        searchUtf16(job, all);
        return;
    }

    // UTF-8 until a block of lines proves otherwise; then the file is read
    // again from its start in the fallback codec.
    bool checkingUtf8 = !isUtf8Mark(data, have);
    bool utf8 = true;
    LineScanner lines(*this, fileName, nullptr, utf8Needles, out);
    qint64 base = 0;
    for (;;) {
        data = buffer.constData();
        qint64 usable = have;
        if (!eof) {
            const char *last = lineStartOf(data + have, data);
            if (last == data) {
                // One line longer than the buffer: take more.
                buffer.resize(buffer.size() * 2);
                if (!fillBuffer(fd, buffer, &have, &eof)) {
                    markUnreadable(job);
                    return;
                }
                continue;
            }
            usable = last - data;
        }
        if (checkingUtf8 && !isUtf8Block(data, usable)) {
            checkingUtf8 = false;
            utf8 = false;
            if (fallbackIsUtf16) {
                QByteArray all;
                if (::lseek(fd, 0, SEEK_SET) != 0 || !readRest(fd, all)) {
                    markUnreadable(job);
                    return;
                }
                out.clear();
                searchUtf16(job, all);
                return;
            }
            out.clear();
            lines.restart(fallbackCodec, fallbackNeedles);
            if (base > 0) {
                base = 0;
                have = 0;
                eof = false;
                if (::lseek(fd, 0, SEEK_SET) != 0 || !fillBuffer(fd, buffer, &have, &eof)) {
                    markUnreadable(job);
                    return;
                }
                continue;
            }
        }
        if (!lines.scan(data, usable, base))
            break;
        if (eof)
            break;
        std::memmove(buffer.data(), buffer.constData() + usable, size_t(have - usable));
        have -= usable;
        base += usable;
        if (!fillBuffer(fd, buffer, &have, &eof)) {
            markUnreadable(job);
            return;
        }
    }
    if (buffer.size() > CHUNK_SIZE)
        buffer.resize(CHUNK_SIZE);
    qDebug().noquote() << QStringLiteral("Search ") + fileName + QStringLiteral(" as ")
                              + (utf8 ? QStringLiteral("UTF-8") : QString::fromLatin1(fallbackCodec->name()));
}

FolderSearch::FolderSearch() : d(std::make_unique<Private>()) {}

FolderSearch::~FolderSearch() = default;

void FolderSearch::setFolder(const QString &folder, const QStringList &namePatterns)
{
    d->folder = folder;
    d->namePatterns = namePatterns;
    d->listFolder = true;
}

void FolderSearch::setFiles(const QStringList &files)
{
    d->files = files;
    d->listFolder = false;
}

void FolderSearch::setWords(const QStringList &includeWords, const QStringList &excludeWords)
{
    d->include = includeWords;
    d->exclude = excludeWords;
}

void FolderSearch::setFallbackEncoding(const QString &codecName)
{
    d->fallbackName = codecName;
}

void FolderSearch::setThreadCount(int count)
{
    d->threadCount = count;
}

void FolderSearch::run()
{
    d->prepare();
    if (!d->listFolder) {
        d->perFile.resize(size_t(d->files.size()));
        d->finishListing();
    }
    auto work = [this] {
        QByteArray buffer(CHUNK_SIZE, Qt::Uninitialized);
        Private::Job job;
        while (d->takeJob(&job)) {
            d->searchFile(job, buffer);
            ++d->filesDone;
        }
    };
    int threads = d->threadCount > 0 ? d->threadCount : qMin(QThread::idealThreadCount(), MAX_THREADS);
    if (!d->listFolder)
        threads = qMin(threads, d->files.size());
    threads = qMax(1, threads);
    // The workers start on the first files while the folder is still being listed.
    std::vector<std::thread> pool;
    pool.reserve(size_t(threads));
    for (int i = 0; i < threads; ++i)
        pool.emplace_back(work);
    if (d->listFolder) {
        // Without QDir::System pipes, devices, sockets and broken links stay
        // out; without FollowSymlinks linked folders are not entered, so no loop.
        QDirIterator it(d->folder, d->namePatterns, QDir::Files | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext() && !d->cancelled)
            d->addFile(it.next());
        d->finishListing();
    }
    for (std::thread &thread : pool)
        thread.join();
}

void FolderSearch::cancel()
{
    {
        std::lock_guard<std::mutex> lock(d->queueMutex);
        d->cancelled = true;
    }
    d->queueChanged.notify_all();
}

bool FolderSearch::isCancelled() const
{
    return d->cancelled;
}

int FolderSearch::fileCount() const
{
    return d->fileCount;
}

int FolderSearch::filesDone() const
{
    return d->filesDone;
}

QVector<SearchResult> FolderSearch::takeResults()
{
    int total = 0;
    for (const QVector<SearchResult> &hits : d->perFile)
        total += hits.size();
    QVector<SearchResult> all;
    all.reserve(total);
    for (QVector<SearchResult> &hits : d->perFile) {
        all += hits;
        hits.clear();
    }
    return all;
}

QStringList FolderSearch::listedFiles() const
{
    return d->files;
}

QStringList FolderSearch::unreadableFiles() const
{
    QVector<QPair<int, QString>> found = d->unreadable;
    std::sort(found.begin(), found.end());
    QStringList names;
    for (const auto &file : qAsConst(found))
        names << file.second;
    return names;
}
