// 1000 batch generations with nested atoms (MB = 10^6 bytes), side by side
// with tracery-grammar, the two sides taking turns, medians of five rounds.
//   - program: a template of 200 entries with 5 contents each, 3 of the 5
//     holding an atom reference; 10 atoms of 2 entries with 5 contents each,
//     the first content of atoms 0-4 referring to one of atoms 5-9. The novel
//     form, in batch mode with count 1000, folder and base name "tmp", is
//     confirmed in a shown main window (its accepted() starts the driver);
//     timed until the driver returns, that is the 1000 files written and
//     closed (each piece a line of UTF-8).
//   - tracery-grammar (node): the same grammar, each entry and each atom entry
//     a rule with the same texts, an atom reference a rule standing on a line
//     of its own as the program's pieces do, expanded 1000 times and each
//     expansion written to its own UTF-8 file with fs.writeFileSync. Timed as
//     a process started without a shell, from its launch to its exit (what
//     its user waits for); the script's own count, from reading the grammar
//     to the last file written, is printed beside it.
//   Files and bytes written by each side are printed; they are drawn at
//   random on both sides, so they agree in size, not in text.
// Prepare (outside the repository):
//   npm install --prefix /tmp/tessarine-bench tracery-grammar
// Run: bench_generation [scratch folder, default /tmp/tessarine-bench] [rounds]
//   [--program-only: no tracery-grammar, e.g. for a profile]
#include "app/globals.h"
#include "app/mainwindow.h"
#include "app/messagelog.h"
#include "bench/benchsupport.h"
#include "generation/autogeninputdialog.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int ENTRIES = 200;
const int CONTENTS = 5;
const int ATOMS = 10;
const int RUNS = 1000;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::exit(1);
    file.write(bytes);
}

QByteArray templateXml(const QList<QStringList> &entries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"t\">\n";
    for (const QStringList &contents : entries) {
        xml += "<entry title=\"e\">";
        for (const QString &text : contents)
            xml += "<content>" + text.toUtf8() + "</content>";
        xml += "</entry>\n";
    }
    return xml + "</template>\n";
}

QString atomName(int n) { return QStringLiteral("词%1").arg(n); }

// The content text with every atom reference in both notations.
QString content(int entry, int k, bool tracery)
{
    QString text = QStringLiteral("第%1段的第%2种说法，夜色渐深，灯火一盏盏亮起").arg(entry).arg(k);
    if (k % 2 == 0) {
        const int atom = (entry + k) % ATOMS;
        text += tracery ? QStringLiteral("\n#w%1#\n").arg(atom) : QStringLiteral("[%1]").arg(atomName(atom));
        text += QStringLiteral("她想起那个约定。");
    }
    return text;
}

QString atomContent(int atom, int entry, int k, bool tracery)
{
    QString text = QStringLiteral("原子%1之%2的词语%3").arg(atom).arg(entry).arg(k);
    // The first half of the atoms refer to the second half.
    if (atom < ATOMS / 2 && k == 0)
        text += tracery ? QStringLiteral("\n#w%1#\n").arg(atom + ATOMS / 2)
                        : QStringLiteral("[%1]").arg(atomName(atom + ATOMS / 2));
    return text;
}

void writeFixtures(const QString &grammarFile)
{
    QJsonObject grammar;
    QList<QStringList> entries;
    QStringList origin;
    for (int e = 0; e < ENTRIES; ++e) {
        QStringList contents;
        QJsonArray rule;
        for (int k = 0; k < CONTENTS; ++k) {
            contents << content(e, k, false);
            rule.append(content(e, k, true));
        }
        entries << contents;
        grammar.insert(QStringLiteral("e%1").arg(e), rule);
        origin << QStringLiteral("#e%1#").arg(e);
    }
    grammar.insert(QStringLiteral("origin"), QJsonArray{origin.join(QLatin1Char('\n'))});
    writeFile(QStringLiteral("Templates/基准.tsm"), templateXml(entries));

    for (int a = 0; a < ATOMS; ++a) {
        QList<QStringList> atomEntries;
        QStringList parts;
        for (int e = 0; e < 2; ++e) {
            QStringList contents;
            QJsonArray rule;
            for (int k = 0; k < CONTENTS; ++k) {
                contents << atomContent(a, e, k, false);
                rule.append(atomContent(a, e, k, true));
            }
            atomEntries << contents;
            grammar.insert(QStringLiteral("w%1_%2").arg(a).arg(e), rule);
            parts << QStringLiteral("#w%1_%2#").arg(a).arg(e);
        }
        grammar.insert(QStringLiteral("w%1").arg(a), QJsonArray{parts.join(QLatin1Char('\n'))});
        writeFile(QStringLiteral("Templates/Atom/") + atomName(a) + QStringLiteral(".tsm"),
                  templateXml(atomEntries));
    }
    writeFile(grammarFile, QJsonDocument(grammar).toJson());
}

struct Written
{
    int files = 0;
    qint64 bytes = 0;
};

Written written(const QString &folder)
{
    Written result;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        ++result.files;
        result.bytes += it.fileInfo().size();
    }
    return result;
}

void printWritten(const char *side, const Written &w)
{
    std::printf("    %s: %d files, %.1f MB\n", side, w.files, w.bytes / 1e6);
}

} // namespace

class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

int main(int argc, char *argv[])
{
    TestSupport::isolateUserFolders();
    const QString scratch = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tessarine-bench");
    const int rounds = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    const bool programOnly = argc > 3 && qstrcmp(argv[3], "--program-only") == 0;
    if (!programOnly && !QFile::exists(scratch + QStringLiteral("/node_modules/tracery-grammar/package.json"))) {
        std::printf("tracery-grammar is not installed: npm install --prefix %s tracery-grammar\n",
                    qPrintable(scratch));
        return 1;
    }
    int programArgc = 1;
    QApplication app(programArgc, argv);
    // The program's own message handler, writing nothing as it does by default.
    g_logOutputType = 0;
    qInstallMessageHandler(messageOutput);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    const QString grammarFile = dir.filePath(QStringLiteral("grammar.json"));
    writeFixtures(grammarFile);

    // The folder is handed to the desktop at the end; no file manager here.
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
    g_autoGenBatch = true;
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    window.initTimeConsumingStaff();
    QApplication::processEvents();
    AutoGenInputDialog *form = window.autoGenInputDialog;
    if (!form)
        return 1;

    const QString script = QStringLiteral(TESSARINE_BENCH_DIR "/tracery_bench.js");
    std::vector<double> ours, peer, peerInside;
    Written oursWritten, peerWritten;
    for (int round = 0; round < rounds; ++round) {
        // As the catalogue's opener leaves it, then the user's folder and OK.
        const QString folder = dir.filePath(QStringLiteral("ours%1").arg(round));
        window.autoGenTemplateFile = QStringLiteral("Templates/基准.tsm");
        form->setType(5);
        form->spinBoxGenCount->setValue(RUNS);
        form->textEditDir->setPlainText(folder);
        form->textEditName->setPlainText(QStringLiteral("tmp"));
        std::srand(round + 1);
        QElapsedTimer timer;
        timer.start();
        form->accept();
        ours.push_back(elapsedMs(timer));
        QApplication::processEvents();
        oursWritten = written(folder);
        if (oursWritten.files != RUNS) {
            std::printf("the program wrote %d files, not %d\n", oursWritten.files, RUNS);
            return 1;
        }
        if (programOnly) {
            std::printf("round %d: program %.0f ms\n", round + 1, ours.back());
            continue;
        }

        const QString peerFolder = dir.filePath(QStringLiteral("tracery%1").arg(round));
        QProcess node;
        timer.restart();
        node.start(QStringLiteral("node"), {script, grammarFile, peerFolder, QString::number(RUNS), scratch});
        if (!node.waitForFinished(600000) || node.exitCode() != 0) {
            std::printf("node failed: %s\n", node.readAllStandardError().constData());
            return 1;
        }
        peer.push_back(elapsedMs(timer));
        peerInside.push_back(node.readAllStandardOutput().trimmed().toDouble());
        peerWritten = written(peerFolder);
        if (peerWritten.files != RUNS) {
            std::printf("tracery-grammar wrote %d files, not %d\n", peerWritten.files, RUNS);
            return 1;
        }
        std::printf("round %d: program %.0f ms, tracery-grammar %.0f ms (inside node %.0f ms)\n", round + 1,
                    ours.back(), peer.back(), peerInside.back());
        std::fflush(stdout);
        // The folders stay until the end: files deleted meanwhile would slow
        // the file system's next creations (ext4 passes over recently freed
        // inodes), for whichever side comes next.
    }
    if (programOnly)
        return 0;
    std::printf("%d batch generations, last round:\n", RUNS);
    printWritten("program", oursWritten);
    printWritten("tracery-grammar", peerWritten);
    report("from the form's OK until the files are written", ours, "tracery-grammar process", peer, 0);
    report("the same, against tracery-grammar's own count (node start-up left out)", ours,
           "tracery-grammar inside node", peerInside, 0);
    const double ratio = median(peer) / qMax(1.0, median(ours));
    std::printf("the program is %.2f times as fast as the tracery-grammar process (goal: 5)\n", ratio);
    return 0;
}

#include "bench_generation.moc"
