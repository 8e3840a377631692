// Opening and saving a 20 MB GB18030 document (MB = 10^6 bytes), side by side
// with iconv, each round taking turns, medians of five rounds.
//   - open: the main window's open(fileName) in a shown 1400x900 window, timed
//     to two points:
//       "shown": open() has returned and the events it caused are handled: the
//         visible part of the text is laid out and painted, the status bar
//         counts are set and the window answers input again;
//       "laid out": the toolkit's document layout, which works through the
//         rest of the text a part at a time between events, has laid out the
//         last paragraph (the scroll bar has its final range).
//     The peer is iconv decoding the same file to UTF-8, started as a process
//     without a shell, its output going to a file. For reference, the
//     toolkit alone: a bare shown QTextEdit of the same size given the file's
//     text decoded as GB18030, timed to the same two points.
//   - save: the editor writing the document to a new file, against iconv
//     encoding the same text from UTF-8 into the encoding the editor wrote;
//     the saved file is compared with the text read in that encoding.
// Run: bench_documentio [rounds] (offscreen is fine).

#include "app/mainwindow.h"
#include "bench/benchsupport.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "tests/testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int targetBytes = 20000000;
int rounds = 5;

// Runs a program without a shell, its standard output going to a file.
double timeProcess(const QString &program, const QStringList &arguments, const QString &output)
{
    QProcess process;
    process.setStandardOutputFile(output);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return elapsedMs(timer);
}

bool lastBlockLaidOut(QTextDocument *document)
{
    const QTextLayout *layout = document->lastBlock().layout();
    return layout && layout->lineCount() > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestSupport::isolateUserFolders();
    if (argc > 1)
        rounds = qMax(1, QString::fromLocal8Bit(argv[1]).toInt());
    // The window would open further arguments as documents.
    int programArgc = 1;
    QApplication app(programArgc, argv);
    // The program's debug lines would dominate the timing.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QSettings().setValue(QStringLiteral("BackupFileBeforeSave"), 2);

    QTemporaryDir dir;
    QTextCodec *gb18030 = QTextCodec::codecForName("GB18030");
    const QString line = QStringLiteral("夜色渐深，城市的灯火一盏盏亮起，她站在窗前，想起多年前那个雨天的约定。\n");
    const QByteArray lineBytes = gb18030->fromUnicode(line);
    QByteArray bytes;
    bytes.reserve(targetBytes + lineBytes.size());
    while (bytes.size() < targetBytes)
        bytes += lineBytes;
    const QString source = dir.filePath(QStringLiteral("novel.txt"));
    const QString utf8Source = dir.filePath(QStringLiteral("novel-utf8.txt"));
    {
        QFile file(source);
        QFile utf8(utf8Source);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
            || !utf8.open(QIODevice::WriteOnly) || utf8.write(gb18030->toUnicode(bytes).toUtf8()) < 0)
            return 1;
    }

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    QApplication::processEvents();

    QTextEdit bare;
    bare.resize(1400, 900);
    bare.show();
    QApplication::processEvents();

    std::vector<double> shownOurs, laidOutOurs, openPeer, saveOurs, savePeer, shownBare, laidOutBare;
    bool sameText = true;
    int paragraphs = 0;
    QString savedEncoding;
    for (int round = 0; round < rounds; ++round) {
        window.mdiArea->closeAllSubWindows();
        // The closed document is deleted before the timing, as the bare
        // editor's is.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        window.open(source);
        MdiChild *child = window.activeMdiChild();
        if (!child || child->encoding != QLatin1String("GB18030"))
            return 1;
        QApplication::processEvents();
        shownOurs.push_back(elapsedMs(timer));
        while (!lastBlockLaidOut(child->document()))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        laidOutOurs.push_back(elapsedMs(timer));
        paragraphs = child->document()->blockCount();

        openPeer.push_back(timeProcess(QStringLiteral("iconv"),
                                       {QStringLiteral("-f"), QStringLiteral("GB18030"), QStringLiteral("-t"),
                                        QStringLiteral("UTF-8"), source},
                                       dir.filePath(QStringLiteral("iconv.txt"))));

        bare.clear();
        QApplication::processEvents();
        timer.restart();
        {
            QFile file(source);
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            bare.setPlainText(gb18030->toUnicode(file.readAll()));
        }
        QApplication::processEvents();
        shownBare.push_back(elapsedMs(timer));
        while (!lastBlockLaidOut(bare.document()))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        laidOutBare.push_back(elapsedMs(timer));

        const QString saved = dir.filePath(QStringLiteral("saved.txt"));
        timer.restart();
        if (child->saveFile(saved, false) != 0)
            return 1;
        saveOurs.push_back(elapsedMs(timer));
        savedEncoding = child->encoding;
        savePeer.push_back(timeProcess(QStringLiteral("iconv"),
                                       {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"),
                                        savedEncoding, utf8Source},
                                       dir.filePath(QStringLiteral("iconv-gb18030.txt"))));
        QFile back(saved);
        const QByteArray written = back.open(QIODevice::ReadOnly) ? back.readAll() : QByteArray();
        const QByteArray expected =
            QTextCodec::codecForName(savedEncoding.toLatin1())->fromUnicode(gb18030->toUnicode(bytes));
        if (written != expected) {
            sameText = false;
            std::printf("saved %d bytes, read %d bytes\n", int(written.size()), int(bytes.size()));
        }
        child->document()->setModified(false);
    }
    std::printf("document: %d bytes GB18030, %d paragraphs\n", int(bytes.size()), paragraphs);
    report("open, until shown (visible part painted, window answering)", shownOurs, "iconv GB18030->UTF-8",
           openPeer, 1);
    report("open, until the last paragraph is laid out", laidOutOurs, "iconv GB18030->UTF-8", openPeer, 1);
    report("open, until shown, against the toolkit alone", shownOurs, "bare QTextEdit", shownBare, 1);
    report("open, until laid out, against the toolkit alone", laidOutOurs, "bare QTextEdit", laidOutBare, 1);
    const QByteArray saveWhat = QStringLiteral("save (written as %1)").arg(savedEncoding).toUtf8();
    const QByteArray savePeerName = QStringLiteral("iconv UTF-8->%1").arg(savedEncoding).toUtf8();
    report(saveWhat.constData(), saveOurs, savePeerName.constData(), savePeer, 1);
    std::printf("saved file %s the file read\n", sameText ? "equals" : "DIFFERS FROM");
    return 0;
}
