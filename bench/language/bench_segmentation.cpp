// Marks a 5 MB Chinese text against the full white list: the engine alone and
// the whole document run, on one thread and on all threads, against jieba.cut
// of Debian's python3-jieba on the same text. Every figure is the best of three
// runs, jieba's too.
#include "app/globals.h"
#include "language/embellish.h"
#include "language/embellishrun.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {

QtMessageHandler g_previous = nullptr;

// Messages other than debug ones go on to the handler installed before, so warnings still show
// while debug output stays out of the printed figures.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && g_previous)
        g_previous(type, context, message);
}

// A text of words drawn by their frequency in the jieba dictionary, with
// punctuation now and then: close to the word distribution of real prose.
QString makeText(int bytes)
{
    QFile file(QStringLiteral(TESSARINE_SOURCE_DIR "/data-src/Dictionary/jieba-dict.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QStringList words;
    // Running totals of the frequencies, one for each word and in the same order: weights 3, 1 and
    // 6 are kept as 3, 4 and 10.
    QVector<double> cumulative;
    double total = 0;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char(' '));
        if (cells.size() < 2)
            continue;
        total += cells.at(1).toDouble();
        words << cells.at(0);
        cumulative << total;
    }
    const QString marks = QStringLiteral("，。、！？；：");
    // The fixed seed draws the same text on every start from the same dictionary, so figures of
    // separate runs can be compared.
    QRandomGenerator random(5);
    QString text;
    QString line;
    int size = 0;
    // Only finished lines are counted, in UTF-8 bytes with their line break, so the text passes
    // the requested size by less than its last line.
    while (size < bytes) {
        const double pick = random.generateDouble() * total;
        // Finds the first running total not below the pick. With totals 3, 4 and 10 a pick of 3.5
        // gives index 1, so each word is drawn in proportion to its weight.
        const int index = int(std::lower_bound(cumulative.begin(), cumulative.end(), pick) - cumulative.begin());
        line += words.at(qMin(index, words.size() - 1));
        if (random.bounded(8) == 0)
            line += marks.at(int(random.bounded(marks.size())));
        if (line.size() > 180) {
            size += line.toUtf8().size() + 1;
            text += line + QLatin1Char('\n');
            line.clear();
        }
    }
    return text;
}

double megabytes(const QString &text)
{
    return text.toUtf8().size() / (1024.0 * 1024.0);
}

// The time includes starting the threads and building one Embellish in each of them, not just the
// marking.
double engineOnly(const QStringList &lines, int threads)
{
    QElapsedTimer timer;
    timer.start();
    // The threads share this counter instead of fixed portions, so a thread that meets short lines
    // simply takes more of them. Relaxed order is enough: the increment is atomic, which hands out
    // each index once, and the lines are only read.
    QAtomicInt next(0);
    QList<QThread *> workers;
    for (int t = 0; t < threads; ++t) {
        workers << QThread::create([&]() {
            Embellish embellish;
            for (int i = next.fetchAndAddRelaxed(1); i < lines.size(); i = next.fetchAndAddRelaxed(1)) {
                SegmentList source;
                SegmentList embellished;
                embellish.embellishString(lines.at(i), &source, &embellished, 33);
            }
        });
        workers.last()->start();
    }
    // The workers hold references to the counter and the lines, so all of them must have ended
    // before this function returns; the clock is read after that too.
    for (QThread *thread : workers) {
        thread->wait();
        delete thread;
    }
    return timer.elapsed() / 1000.0;
}

// Unlike engineOnly, this also times the rendering of the result, since the clock is read after
// render. An empty rendering gives -1 in place of a time.
double wholeRun(const QStringList &lines, int threads)
{
    QElapsedTimer timer;
    timer.start();
    EmbellishRun run(lines, 33);
    run.start(threads);
    run.waitForAll();
    const EmbellishRun::Rendering rendering = run.render(true);
    return rendering.html.isEmpty() ? -1 : timer.elapsed() / 1000.0;
}

double jiebaSeconds(const QString &path)
{
    // The dictionary is loaded by initialize before the clock starts, as the white list is on this
    // side. jieba.cut returns a generator, so list is what makes it do the work. The script must
    // print nothing but the number, which is parsed below.
    const QString script = QStringLiteral(
        "import sys, time, jieba\n"
        "jieba.setLogLevel(60)\n"
        "jieba.initialize()\n"
        "text = open(sys.argv[1], encoding='utf-8').read()\n"
        "best = None\n"
        "for run in range(3):\n"
        "    start = time.time()\n"
        "    words = list(jieba.cut(text))\n"
        "    elapsed = time.time() - start\n"
        "    best = elapsed if best is None else min(best, elapsed)\n"
        "print(best)\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    // The ten minutes cover the start of Python, the loading and all three runs. A missing
    // interpreter, a missing module or a timeout ends in -1, which main reports as not available.
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        return -1;
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    g_previous = qInstallMessageHandler(quietHandler);
    // Settings of its own, in a folder that goes away with the run.
    QTemporaryDir home;
    // Both variables must be set before the first QSettings object works out its path, or the runs
    // below would write into the user's own settings.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessarine自动写作软件(Zenith版)"));
    // The word databases are opened by relative paths, so the working directory has to be right
    // before any Embellish is built.
    QDir::setCurrent(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    if (!QFile::exists(QStringLiteral("Dictionary/白名单.db"))) {
        std::fprintf(stderr, "no word databases beside %s\n", qPrintable(QDir::currentPath()));
        return 1;
    }
    g_embellishType = 33;
    const QString text = makeText(5 * 1024 * 1024);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double size = megabytes(text);
    const int all = qMax(1, QThread::idealThreadCount());
    std::printf("text: %.2f MB, %d lines, %d threads available\n", size, int(lines.size()), all);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    {
        // The inner scope closes the file, which flushes it, before Python opens it by its path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }
    const double jieba = app.arguments().contains(QStringLiteral("--no-jieba")) ? -1 : jiebaSeconds(path);
    if (jieba > 0)
        std::printf("jieba.cut:               %8.2f s  %8.2f MB/s\n", jieba, size / jieba);
    else
        std::printf("jieba.cut: not available (/usr/bin/python3 with python3-jieba)\n");

    {
        // Loads the shared white list once.
        QElapsedTimer timer;
        timer.start();
        Embellish embellish;
        SegmentList source;
        SegmentList embellished;
        // Marking one line here keeps the loading out of the first timed case, which would
        // otherwise look slower than the others.
        embellish.embellishString(lines.first(), &source, &embellished, 33);
        std::printf("white list loaded:       %8.2f s\n", timer.elapsed() / 1000.0);
    }
    // Both measuring functions have the same signature, so one loop can run them and the filter
    // below can tell them apart by their address.
    struct Case { const char *name; double (*run)(const QStringList &, int); int threads; };
    const Case cases[] = {{"engine, 1 thread", engineOnly, 1}, {"engine, all threads", engineOnly, all},
                          {"whole run, 1 thread", wholeRun, 1}, {"whole run, all threads", wholeRun, all}};
    // Leaves only the engine on one thread, still measured in both modes.
    const bool engineOnce = app.arguments().contains(QStringLiteral("--engine-only"));
    // The best of three runs keeps other load on the machine out of the figures
    // as far as it can be.
    const int repeats = 3;
    for (int longest = 0; longest < 2; ++longest) {
        // The program's first start turns longest-match mode on.
        QSettings().setValue(QStringLiteral("EmbellishTryMaxNewWordLength"), longest ? 2 : 0);
        std::printf("longest-match mode %s\n", longest ? "on" : "off");
        for (const Case &c : cases) {
            if (engineOnce && (c.run != engineOnly || c.threads != 1))
                continue;
            // The first run sets the figure and the loop adds two more, which makes three; the
            // smallest time stays.
            double seconds = c.run(lines, c.threads);
            for (int r = 1; r < repeats; ++r)
                seconds = qMin(seconds, c.run(lines, c.threads));
            // Speed is the text size over the best time: 5 MB in 2 s prints 2.50 MB/s. If jieba
            // took 10 s, the factor after it is 5.0x, so values above 1 mean faster than jieba.
            std::printf("%-24s %8.2f s  %8.2f MB/s", c.name, seconds, size / seconds);
            if (jieba > 0)
                std::printf("  %6.1fx jieba", jieba / seconds);
            std::printf("\n");
        }
    }
    return 0;
}
