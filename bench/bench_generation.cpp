// 1000 batch generations of a 200-entry template with atom references through
// the real driver, against the same grammar expanded by tracery-grammar
// (npm; install with: npm install --prefix bench/tracery tracery-grammar).
#include "app/globals.h"
#include "app/mainwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>

namespace {

const int ENTRIES = 200;
const int CONTENTS = 5;
const int ATOMS = 10;
const int RUNS = 1000;

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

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

} // namespace

class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &) {}
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    QCoreApplication::setOrganizationName(QStringLiteral("TessarineBench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_generation"));
    QApplication app(argc, argv);
    qInstallMessageHandler(silence);
    QDir::setCurrent(dir.path());
    const QString grammarFile = dir.filePath(QStringLiteral("grammar.json"));
    writeFixtures(grammarFile);

    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
    MainWindow window;
    // The forms the runs read their placeholder values from.
    window.initTimeConsumingStaff();
    QTextEdit editor;
    window.autoGenHooks.activeEditor = [&editor]() { return &editor; };
    window.autoGenHooks.batchSettings = [](GenerationTemplateClass) {
        return GenerationBatchSettings{RUNS, QStringLiteral("out"), QStringLiteral("tmp")};
    };
    window.autoGenTemplateFile = QStringLiteral("Templates/基准.tsm");
    g_autoGenBatch = true;
    std::srand(1);

    QElapsedTimer timer;
    timer.start();
    window.autoGenStart();
    const double engineMs = qMax<qint64>(1, timer.elapsed());
    const int files = QDir(QStringLiteral("out")).entryList(QDir::Files).size();
    std::printf("engine: %d files in %.0f ms (%.2f ms per generation)\n", files, engineMs,
                engineMs / RUNS);

    const QString script = QStringLiteral(TESSARINE_BENCH_DIR "/tracery_bench.js");
    if (!QFile::exists(QStringLiteral(TESSARINE_BENCH_DIR "/tracery/node_modules/tracery-grammar"))) {
        std::printf("tracery-grammar is not installed: npm install --prefix %s/tracery tracery-grammar\n",
                    TESSARINE_BENCH_DIR);
        return 0;
    }
    QProcess node;
    node.start(QStringLiteral("node"), {script, grammarFile, dir.filePath(QStringLiteral("tracery")),
                                        QString::number(RUNS)});
    if (!node.waitForFinished(600000) || node.exitCode() != 0) {
        std::printf("node failed: %s\n", node.readAllStandardError().constData());
        return 1;
    }
    const double traceryMs = qMax(1.0, node.readAllStandardOutput().trimmed().toDouble());
    std::printf("tracery-grammar: %d files in %.0f ms (%.2f ms per generation)\n", RUNS, traceryMs,
                traceryMs / RUNS);
    std::printf("ratio engine / tracery-grammar: %.2f\n", engineMs / traceryMs);
    return 0;
}

#include "bench_generation.moc"
