// Types 1000 characters at the end of a 20 MB document through key events in
// the main window and times each key (with the events it causes), then times
// going to line 500000. Run: bench_editing (offscreen is fine).

#include "app/mainwindow.h"
#include "editor/mdichild.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QAction>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int targetBytes = 20 * 1024 * 1024;
const int typedKeys = 1000;
const int targetLine = 500000;

// About 600,000 short lines of Chinese text, so that line 500000 exists.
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
    settle();
    QElapsedTimer timer;
    timer.start();
    window.open(fileName);
    MdiChild *child = window.activeMdiChild();
    if (!child)
        return 1;
    settle();
    const qint64 openMs = timer.elapsed();
    std::printf("document: %lld bytes, %d lines, opened in %lld ms\n", static_cast<long long>(QFile(fileName).size()),
                child->document()->blockCount(), static_cast<long long>(openMs));

    child->setFocus();
    // What go-to line does once the number is chosen, on the fresh document.
    timer.restart();
    child->setTextCursor(QTextCursor(child->document()->findBlockByNumber(targetLine - 1)));
    settle();
    std::printf("go to line %d: %lld ms (cursor in line %d)\n", targetLine, static_cast<long long>(timer.elapsed()),
                child->textCursor().blockNumber() + 1);
    timer.restart();
    child->setTextCursor(QTextCursor(child->document()->findBlockByNumber(9)));
    settle();
    std::printf("go to line 10: %lld ms\n", static_cast<long long>(timer.elapsed()));

    timer.restart();
    QTextCursor end = child->textCursor();
    end.movePosition(QTextCursor::End);
    child->setTextCursor(end);
    settle();
    std::printf("cursor to the end: %lld ms\n", static_cast<long long>(timer.elapsed()));

    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (bool highlight : {false, true}) {
        if (highlight) {
            window.highlightCurrentLineAct->setChecked(false);
            window.highlightCurrentParagraphAct->setChecked(false);
            window.highlightCurrentLineAct->trigger();
            window.highlightCurrentParagraphAct->trigger();
        }
        std::vector<double> keys;
        keys.reserve(typedKeys);
        for (int i = 0; i < typedKeys; ++i) {
            QElapsedTimer key;
            key.start();
            QTest::keyClick(child, letters.at(i % letters.size()).toLatin1());
            QApplication::processEvents();
            keys.push_back(key.nsecsElapsed() / 1e6);
        }
        std::sort(keys.begin(), keys.end());
        double sum = 0;
        for (double k : keys)
            sum += k;
        std::printf("typing %d keys at the end%s: mean %.3f ms, median %.3f ms, 99th percentile %.3f ms,"
                    " max %.3f ms per key (goal: under 5 ms)\n",
                    typedKeys, highlight ? " (line and paragraph highlighted)" : "", sum / keys.size(),
                    keys[keys.size() / 2], keys[keys.size() * 99 / 100], keys.back());
    }
    child->document()->setModified(false);
    return 0;
}
