// Searches a folder of 5000 drafts (300 MB, GB18030 and UTF-8 mixed) for one
// word and compares the hits with grep over the UTF-8 form of every file, and
// the time with grep -rc (and rg -c when installed) over the same folder.
// Each time is the median of RUNS runs over a warm page cache.
//
// This side: FolderSearch lists the folder, reads every file, finds its
// encoding (mark, strict UTF-8, else GB18030), finds the word in either
// encoding and collects every hit line decoded (file, line, position, text).
// grep -rc and rg -c: count the lines holding the word's UTF-8 bytes, so they
// miss the GB18030 hits.
//
//   bench_foldersearch [FOLDER]   (made by make_search_corpus.py when missing)
#include "editor/foldersearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char *const WORD = "长城";
const int RUNS = 7;

QString shellQuote(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QByteArray runShell(const QString &line)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    process.waitForFinished(-1);
    return process.readAllStandardOutput();
}

// Median of RUNS, in milliseconds.
double medianTime(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < RUNS; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The sum of the counts that grep -rc prints, one "path:count" a line.
qint64 sumCounts(const QByteArray &output)
{
    qint64 sum = 0;
    for (const QByteArray &line : output.split('\n')) {
        const int colon = line.lastIndexOf(':');
        if (colon >= 0)
            sum += line.mid(colon + 1).toLongLong();
    }
    return sum;
}

int searchHits(const QString &folder, int threads)
{
    FolderSearch search;
    search.setFolder(folder, {QStringLiteral("*")});
    search.setWords({QString::fromUtf8(WORD)}, {});
    search.setThreadCount(threads);
    search.run();
    return search.takeResults().size();
}

} // namespace

int main(int argc, char *argv[])
{
    // The program's log is off by default: so it is here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QDir::temp().filePath(QStringLiteral("tessarine-search-bench"));
    const QString corpus = folder + QStringLiteral("/corpus");
    const QString mirror = folder + QStringLiteral("/utf8");
    if (!QFileInfo(corpus).isDir()) {
        std::printf("making the corpus in %s ...\n", qPrintable(folder));
        const int made = QProcess::execute(QStringLiteral(TESSARINE_BENCH_DIR "/make_search_corpus.py"), {folder});
        if (made != 0)
            return 1;
    }
    qputenv("LC_ALL", "C.UTF-8");
    const QString word = QString::fromUtf8(WORD);
    const QString grepLine = QStringLiteral("grep -rc %1 %2").arg(shellQuote(word));

    // Warms the page cache, and counts the hits of the UTF-8 forms.
    runShell(grepLine.arg(shellQuote(corpus)));
    const qint64 expected = sumCounts(runShell(grepLine.arg(shellQuote(mirror))));

    int hits = 0;
    const double searchMs = medianTime([&] { hits = searchHits(corpus, 0); });
    int singleHits = 0;
    const double singleMs = medianTime([&] { singleHits = searchHits(corpus, 1); });
    const double grepMs = medianTime([&] { runShell(grepLine.arg(shellQuote(corpus)) + QStringLiteral(" > /dev/null")); });
    double rgMs = 0;
    if (!QStandardPaths::findExecutable(QStringLiteral("rg")).isEmpty())
        rgMs = medianTime([&] {
            runShell(QStringLiteral("rg -c %1 %2 > /dev/null").arg(shellQuote(word), shellQuote(corpus)));
        });

    std::printf("hits %d, grep over the UTF-8 forms %lld: %s\n", hits, expected,
                hits == expected && singleHits == hits ? "equal" : "DIFFERENT");
    std::printf("search %.0f ms, grep -rc %.0f ms, search/grep %.2f\n", searchMs, grepMs, searchMs / grepMs);
    std::printf("search on one thread %.0f ms, search/grep %.2f\n", singleMs, singleMs / grepMs);
    if (rgMs > 0)
        std::printf("rg -c %.0f ms, search/rg %.2f\n", rgMs, searchMs / rgMs);
    return hits == expected && singleHits == hits ? 0 : 2;
}
