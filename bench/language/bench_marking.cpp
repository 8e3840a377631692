// The white-list check (a dry run) of a 5 MB Chinese text as a writer runs it:
// the action triggered on a shown main window until the marked document is
// shown, and until it is laid out to its end; then every other marking and
// embellishing command on one worker the same way; the toolkit alone writing the
// synonym marks' fragments into a bare document; the segmentation engine alone;
// @node-rs/jieba's cut of the same text (HMM off, node, one thread) and python
// jieba's (HMM off). Every figure is the median of the runs. The engine, like
// the two peers, runs in a process of its own, on the text read from the file.
//   bench/setup_marking.sh [scratch]            prepares the corpus and @node-rs/jieba
//   bench_marking CORPUS SCRATCH [workers] [runs] [names]
//   bench_marking CORPUS --engine RUNS          the engine's runs alone, one line each
// workers: the threads the command may use (default: all cores); names: only the
// other commands whose name contains it.
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "language/embellish.h"
#include "tests/testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStatusBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <cstdio>

namespace {

QtMessageHandler g_previous = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && g_previous)
        g_previous(type, context, message);
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// Each line the child prints is the seconds of one run.
QVector<double> processRuns(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    QVector<double> runs;
    if (!process.waitForFinished(1800000) || process.exitCode() != 0) {
        std::printf("  %s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        return runs;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const double seconds = line.trimmed().toDouble(&ok);
        if (ok)
            runs << seconds;
    }
    return runs;
}

struct Command
{
    double shown;
    double laidOut;
};

// The action until the marked document is painted, then until its last block
// is laid out. A dry run must leave the text as it was.
Command markingCommand(MainWindow &window, MdiChild *editor, const QString &text, int workers,
                       QAction *action = gp_whiteListSpellingCheckAct, bool dryRun = true)
{
    editor->setPlainText(text);
    editor->document()->setModified(false);
    QApplication::processEvents();
    window.mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(editor->parentWidget()));
    window.statusBar()->clearMessage();
    window.embellishWorkerCount = workers;
    QElapsedTimer timer;
    timer.start();
    action->trigger();
    editor->viewport()->repaint();
    QApplication::processEvents();
    const double shown = timer.nsecsElapsed() / 1e9;
    editor->document()->documentLayout()->blockBoundingRect(editor->document()->lastBlock());
    const double laidOut = timer.nsecsElapsed() / 1e9;
    if (dryRun && editor->toPlainText() != text)
        std::printf("  the command changed the text!\n");
    static QString lastMessage;
    const QString message = window.statusBar()->currentMessage();
    if (message.isEmpty())
        std::printf("  the command did not run\n");
    else if (message != lastMessage && text.size() > 100000)
        std::printf("  %s\n", qPrintable(message));
    lastMessage = message;
    return {shown, laidOut};
}

double engineOnly(const QStringList &lines)
{
    QElapsedTimer timer;
    timer.start();
    Embellish embellish;
    for (const QString &line : lines) {
        SegmentList source;
        SegmentList embellished;
        embellish.embellishString(line, &source, &embellished, TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST);
    }
    return timer.nsecsElapsed() / 1e9;
}

// The toolkit alone: the fragments of the marked document (its texts and
// their formats, the links included) written again into a bare document
// through one cursor in one edit block, with no layout; the median of runs.
double toolkitWriting(const QTextDocument *marked, int runs, int *fragments)
{
    QVector<QVector<QPair<QString, QTextCharFormat>>> blocks;
    *fragments = 0;
    for (QTextBlock block = marked->begin(); block.isValid(); block = block.next()) {
        QVector<QPair<QString, QTextCharFormat>> pieces;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            pieces.append({it.fragment().text(), it.fragment().charFormat()});
        *fragments += pieces.size();
        blocks.append(pieces);
    }
    QVector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        {
            QTextDocument document;
            QTextCursor cursor(&document);
            cursor.beginEditBlock();
            for (int b = 0; b < blocks.size(); ++b) {
                if (b > 0)
                    cursor.insertBlock();
                for (const auto &piece : blocks.at(b))
                    cursor.insertText(piece.first, piece.second);
            }
            cursor.endEditBlock();
            times << timer.nsecsElapsed() / 1e9;
        }
    }
    return median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::isolateUserFolders();
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The window would open its command line as documents.
    int appArgc = 1;
    QApplication app(appArgc, argv);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_marking CORPUS SCRATCH [workers] [runs]\n");
        return 2;
    }
    const QString corpus = args.at(1);
    const QString scratch = args.at(2);
    g_previous = qInstallMessageHandler(quietHandler);
    if (scratch == QLatin1String("--engine")) {
        QFile file(corpus);
        if (!file.open(QIODevice::ReadOnly) || args.size() < 4)
            return 1;
        QString text = QString::fromUtf8(file.readAll());
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        const QStringList lines = text.split(QLatin1Char('\n'));
        QTemporaryDir folder;
        TestSupport::useProgramFolderCopy(folder);
        TestSupport::clearSettings();
        engineOnly(lines.mid(0, 10)); // loads the white list
        for (int r = 0; r < args.at(3).toInt(); ++r)
            std::printf("%.4f\n", engineOnly(lines));
        return 0;
    }
    const int cores = qMax(1, QThread::idealThreadCount());
    const int workers = args.size() > 3 ? qBound(1, args.at(3).toInt(), cores) : cores;
    const int runs = args.size() > 4 ? qMax(5, args.at(4).toInt()) : 5;

    QFile file(corpus);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no corpus at %s (bench/setup_marking.sh)\n", qPrintable(corpus));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    QString text = QString::fromUtf8(bytes);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    const double mb = bytes.size() / 1e6;
    std::printf("corpus: %.2f MB, %d lines; %d runs each, medians; command with 1 and %d workers\n", mb,
                int(text.count(QLatin1Char('\n')) + 1), runs, workers);

    QTemporaryDir folder;
    TestSupport::useProgramFolderCopy(folder);
    TestSupport::clearSettings();
    // The atom embellishing command is offered only with this setting.
    QSettings().setValue(QStringLiteral("EnableAtomTemplateEmbellish"), 1);
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.newFile();
    MdiChild *editor = window.activeMdiChild();
    if (!editor)
        return 1;

    // The white list is loaded once for the program's run; the first command pays it.
    {
        QElapsedTimer timer;
        timer.start();
        const Command first = markingCommand(window, editor, text.left(2000), 1);
        Q_UNUSED(first)
        std::printf("white list loaded by the first command: %.2f s\n", timer.nsecsElapsed() / 1e9);
    }

    QVector<double> shownOne, laidOne, shownAll, laidAll;
    for (int r = 0; r < runs; ++r) {
        const Command one = markingCommand(window, editor, text, 1);
        shownOne << one.shown;
        laidOne << one.laidOut;
        const Command all = markingCommand(window, editor, text, workers);
        shownAll << all.shown;
        laidAll << all.laidOut;
    }

    // Every other command that marks or rewrites the whole document.
    struct Other
    {
        const char *name;
        QAction *action;
        bool dryRun;
    };
    const Other others[] = {{"synonym marks", gp_synonymMarkAct, true},
                            {"expandable marks", gp_expandMarkAct, true},
                            {"antonym marks", gp_antonymMarkAct, true},
                            {"adjective marks", gp_adjectiveWordMarkAct, true},
                            {"sensitive-word marks", gp_sensitiveWordMarkAct, true},
                            {"typo marks", gp_spellingMarkAct, true},
                            {"black-list check", gp_blackListSpellingCheckAct, true},
                            {"black- and white-list check", gp_blackWhiteListSpellingCheckAct, true},
                            {"synonym embellishing (rewrites)", gp_synonymEmbellishAct, false},
                            {"atom embellishing (rewrites)", gp_atomTemplateEmbellishAct, false},
                            {"typo correction (rewrites)", gp_autoSpellingCorrectionAct, false}};
    QVector<QVector<double>> otherShown, otherLaid;
    double toolkitWrite = -1;
    int toolkitFragments = 0;
    for (const Other &other : others) {
        const bool chosen = args.size() <= 5 || QString::fromLatin1(other.name).contains(args.at(5));
        if (!other.action || !chosen) { // not made by the window, or not asked for
            otherShown << QVector<double>();
            otherLaid << QVector<double>();
            continue;
        }
        markingCommand(window, editor, text.left(2000), 1, other.action, other.dryRun); // loads its words
        QVector<double> shown, laid;
        for (int r = 0; r < runs; ++r) {
            const Command one = markingCommand(window, editor, text, 1, other.action, other.dryRun);
            shown << one.shown;
            laid << one.laidOut;
        }
        otherShown << shown;
        otherLaid << laid;
        if (other.action == gp_synonymMarkAct)
            toolkitWrite = toolkitWriting(editor->document(), runs, &toolkitFragments);
    }
    editor->document()->setModified(false);

    const QVector<double> engine =
        processRuns(QCoreApplication::applicationFilePath(), {corpus, QStringLiteral("--engine"), QString::number(runs)});
    const QVector<double> node = processRuns(
        QStringLiteral("node"), {QStringLiteral(TESSARINE_SOURCE_DIR "/bench/nodejieba_cut.js"), corpus, scratch,
                                 QString::number(runs)});
    const QString python = QStringLiteral("import sys, time, jieba\n"
                                          "jieba.setLogLevel(60)\n"
                                          "jieba.initialize()\n"
                                          "text = open(sys.argv[1], encoding='utf-8').read()\n"
                                          "for run in range(int(sys.argv[2])):\n"
                                          "    start = time.perf_counter()\n"
                                          "    words = list(jieba.cut(text, HMM=False))\n"
                                          "    print(time.perf_counter() - start, flush=True)\n");
    const QVector<double> jieba =
        processRuns(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), python, corpus, QString::number(runs)});

    const double nodeSeconds = median(node);
    auto row = [&](const char *name, double seconds) {
        std::printf("%-44s %7.3f s %7.2f MB/s", name, seconds, mb / seconds);
        if (nodeSeconds > 0)
            std::printf("  %5.2fx @node-rs/jieba's time", seconds / nodeSeconds);
        std::printf("\n");
    };
    row("command, 1 worker, marked document shown", median(shownOne));
    row("command, 1 worker, laid out to the end", median(laidOne));
    row(qPrintable(QStringLiteral("command, %1 workers, marked document shown").arg(workers)), median(shownAll));
    row(qPrintable(QStringLiteral("command, %1 workers, laid out to the end").arg(workers)), median(laidAll));
    for (int i = 0; i < otherShown.size(); ++i) {
        if (otherShown.at(i).isEmpty())
            continue;
        row(qPrintable(QStringLiteral("%1, 1 worker, shown").arg(QLatin1String(others[i].name))), median(otherShown.at(i)));
        row(qPrintable(QStringLiteral("%1, 1 worker, laid out").arg(QLatin1String(others[i].name))), median(otherLaid.at(i)));
    }
    if (toolkitWrite >= 0)
        row(qPrintable(QStringLiteral("toolkit alone, the synonym marks' %1 fragments written").arg(toolkitFragments)),
            toolkitWrite);
    row("engine alone, 1 thread", median(engine));
    if (nodeSeconds > 0)
        row("@node-rs/jieba cut, HMM off (node)", nodeSeconds);
    else
        std::printf("@node-rs/jieba: not available (bench/setup_marking.sh)\n");
    if (!jieba.isEmpty())
        row("python jieba cut, HMM off", median(jieba));
    if (nodeSeconds > 0)
        std::printf("engine speed: %.2fx @node-rs/jieba's\n", nodeSeconds / median(engine));
    return 0;
}
