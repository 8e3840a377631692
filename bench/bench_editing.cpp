// What a writer waits for in a 20 MB document (MB = 10^6 bytes), in the
// program's main window and, side by side, in the toolkit's own editor: a bare
// QTextEdit in a window of the same size holding the same text.
//   - go to line 500000 of a freshly opened document: the program through its
//     "到指定行" command (timed from the dialog's OK), the bare editor by
//     setting its cursor to the start of that paragraph;
//   - typing 1000 characters into a new paragraph at the end through key
//     events, per key with the events it causes (the program also with line
//     and paragraph highlighting);
//   - the find dialog's match count for a text and an expression, against the
//     toolkit's document search stepping through the same matches.
// Each figure is the median of five rounds, the two sides taking turns.
// Run: bench_editing (offscreen is fine).

#include "app/mainwindow.h"
#include "bench/benchsupport.h"
#include "editor/documentsearch.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int targetBytes = 20000000;
const int typedKeys = 1000;
const int targetLine = 500000;
const int rounds = 5;

// About 540,000 short lines of Chinese text, so that line 500000 exists.
QByteArray novelText()
{
    const QStringList phrases{QStringLiteral("夜色渐深，"), QStringLiteral("城市的灯火亮起"),
                              QStringLiteral("她站在窗前"), QStringLiteral("想起那个雨天。"),
                              QStringLiteral("风吹过长街，")};
    QByteArray bytes;
    bytes.reserve(targetBytes + 64);
    for (int i = 0; bytes.size() < targetBytes; ++i)
        bytes += (phrases.at(i % phrases.size()) + phrases.at((i / 5) % phrases.size())).toUtf8() + '\n';
    return bytes;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The median time of one key over typedKeys keys typed into a new paragraph
// at the end of the editor (the cost of a key grows with its paragraph).
double typeAtEnd(QTextEdit *editor)
{
    QTextCursor end = editor->textCursor();
    end.movePosition(QTextCursor::End);
    editor->setTextCursor(end);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    std::vector<double> keys;
    keys.reserve(typedKeys);
    for (int i = 0; i < typedKeys; ++i) {
        QElapsedTimer key;
        key.start();
        QTest::keyClick(editor, letters.at(i % letters.size()).toLatin1());
        QApplication::processEvents();
        keys.push_back(elapsedMs(key));
    }
    return median(keys);
}

// The matches the toolkit's search steps through from the start.
int toolkitCount(const QTextDocument *doc, const QString &pattern, bool expression)
{
    const QRegularExpression re(pattern);
    int found = 0;
    QTextCursor at(const_cast<QTextDocument *>(doc));
    for (;;) {
        at = expression ? doc->find(re, at, QTextDocument::FindCaseSensitively)
                        : doc->find(pattern, at, QTextDocument::FindCaseSensitively);
        if (at.isNull())
            return found;
        ++found;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    // The program's debug lines would dominate the timing.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("novel.txt"));
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(novelText()) < targetBytes)
            return 1;
    }

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    QTextEdit peer;
    peer.resize(1400, 900);
    peer.show();
    settle();

    std::vector<double> openOurs, openPeer, gotoOurs, gotoPeer;
    int lines = 0;
    int landedLine = 0;
    for (int round = 0; round < rounds; ++round) {
        window.mdiArea->closeAllSubWindows();
        settle();
        QElapsedTimer timer;
        timer.start();
        window.open(fileName);
        MdiChild *child = window.activeMdiChild();
        if (!child)
            return 1;
        settle();
        openOurs.push_back(elapsedMs(timer));
        lines = child->document()->blockCount();
        child->setFocus();
        QElapsedTimer fromOk;
        TestSupport::answerNextModal([&fromOk](QWidget *modal) {
            auto *input = qobject_cast<QInputDialog *>(modal);
            if (!input) {
                modal->close();
                return;
            }
            input->setIntValue(targetLine);
            fromOk.start();
            input->accept();
        });
        window.gotoLine();
        settle();
        gotoOurs.push_back(fromOk.isValid() ? elapsedMs(fromOk) : 0);
        landedLine = child->textCursor().blockNumber() + 1;
        child->document()->setModified(false);

        timer.restart();
        {
            QFile file(fileName);
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            peer.setPlainText(QString::fromUtf8(file.readAll()));
        }
        settle();
        openPeer.push_back(elapsedMs(timer));
        timer.restart();
        peer.setTextCursor(QTextCursor(peer.document()->findBlockByNumber(targetLine - 1)));
        settle();
        gotoPeer.push_back(elapsedMs(timer));
    }
    std::printf("document: %d bytes, %d lines; go-to landed in line %d\n", targetBytes, lines, landedLine);
    report("open the document", openOurs, "bare QTextEdit", openPeer, 3);
    report("go to line 500000 (fresh document)", gotoOurs, "bare QTextEdit", gotoPeer, 3);

    MdiChild *child = window.activeMdiChild();
    std::vector<double> typeOurs, typeHighlighted, typePeer;
    for (int round = 0; round < rounds; ++round) {
        window.highlightCurrentLineAct->setChecked(true);
        window.highlightCurrentParagraphAct->setChecked(true);
        window.highlightCurrentLineAct->trigger();
        window.highlightCurrentParagraphAct->trigger();
        typeOurs.push_back(typeAtEnd(child));
        typePeer.push_back(typeAtEnd(&peer));
        window.highlightCurrentLineAct->trigger();
        window.highlightCurrentParagraphAct->trigger();
        typeHighlighted.push_back(typeAtEnd(child));
    }
    report("typing at the end, per key (goal: under 5 ms)", typeOurs, "bare QTextEdit", typePeer, 3);
    report("typing at the end with line and paragraph highlighted, per key", typeHighlighted, "bare QTextEdit",
           typePeer, 3);

    const std::pair<QString, bool> counts[] = {{QStringLiteral("夜色"), false},
                                               {QStringLiteral("灯火|雨天"), true}};
    for (const auto &row : counts) {
        std::vector<double> ours, toolkit;
        int found = 0;
        int peerFound = 0;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            found = DocumentSearch(row.first, true, row.second).count(child->document());
            ours.push_back(elapsedMs(timer));
            timer.restart();
            peerFound = toolkitCount(child->document(), row.first, row.second);
            toolkit.push_back(elapsedMs(timer));
        }
        const QByteArray what = QStringLiteral("match count \"%1\"%2 (%3 / %4)")
                                    .arg(row.first, row.second ? QStringLiteral(" expression") : QString())
                                    .arg(found)
                                    .arg(peerFound)
                                    .toUtf8();
        report(what.constData(), ours, "QTextDocument::find loop", toolkit, 3);
    }
    child->document()->setModified(false);
    return 0;
}
