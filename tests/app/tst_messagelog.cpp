/*
 * Tests the log formatting functions and the message handler that sends each line to a file,
 * standard output and a dialog window. The formatting tests build a line from a fixed time and
 * compare the plain, coloured and HTML forms exactly. The handler tests set the globals
 * g_logOutputType, g_logLevel and g_logTextStream, send messages and read back what the sinks
 * received. Those globals outlive a test, so cleanup() and FileSink reset them before the next one
 * runs.
 */
#include "app/globals.h"
#include "app/messagelog.h"
#include "app/outputdialogex.h"
#include "tests/testsupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

const QDateTime fixedTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89));

// Points the file sink at a temporary file for the life of the object.
class FileSink
{
public:
    FileSink()
    {
        file.setFileName(dir.filePath(QStringLiteral("log.txt")));
        file.open(QIODevice::WriteOnly | QIODevice::Text);
        stream.setDevice(&file);
        gp_logTextStream = &stream;
    }
    // The global is cleared before the members go, in reverse order of declaration: stream, file,
    // then dir. The handler is thus not left with a dangling stream.
    ~FileSink() { gp_logTextStream = nullptr; }
    QStringList lines()
    {
        // Lines still buffered in the stream must reach the disk first, because they are read back
        // through a second QFile.
        stream.flush();
        QFile in(file.fileName());
        in.open(QIODevice::ReadOnly | QIODevice::Text);
        const QString text = QString::fromUtf8(in.readAll());
        return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir;
    QFile file;
    QTextStream stream;
};

const QRegularExpression linePattern(QStringLiteral(
    "^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}: "
    "\\[(DEBUG   |WARNING |CRITICAL|FATAL   |INFO    )\\] (.*)$"));

} // namespace

class TestMessageLog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void lineLayout_data();
    void lineLayout();
    void consoleColours();
    void windowHtmlOfDebugLine();
    void windowHtmlReplacesBlanksInMessage();
    void levelFilter_data();
    void levelFilter();
    void nothingWithoutOutputBits();
    void threadsThroughAllSinks();
    void logFileName();
};

// QtTest runs this after each test function and each data row, also when a check failed and
// returned early, so no test inherits output bits, a level or a dialog pointer from another.
void TestMessageLog::cleanup()
{
    g_logOutputType = 0;
    g_logLevel = 0;
    setLogOutputDialog(nullptr);
}

void TestMessageLog::lineLayout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::newRow("debug") << int(QtDebugMsg) << "[DEBUG   ] ";
    QTest::newRow("warning") << int(QtWarningMsg) << "[WARNING ] ";
    QTest::newRow("critical") << int(QtCriticalMsg) << "[CRITICAL] ";
    QTest::newRow("fatal") << int(QtFatalMsg) << "[FATAL   ] ";
    QTest::newRow("info") << int(QtInfoMsg) << "[INFO    ] ";
}

void TestMessageLog::lineLayout()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    const QString line = formatLogLine(QtMsgType(type), QStringLiteral("消息"), fixedTime);
    QCOMPARE(line, QStringLiteral("2026.03.04 05:06:07.089: ") + label + QStringLiteral("消息"));
    // The time takes 25 characters with its colon and blank, the label 11 with its trailing blank,
    // so ']' stands at 34 and the message starts at 36. Other tests cut lines at these offsets.
    QCOMPARE(line.mid(25, 11), label);
    QCOMPARE(line.at(34), QLatin1Char(']'));
    QCOMPARE(line.mid(36), QStringLiteral("消息"));
}

void TestMessageLog::consoleColours()
{
    const QString line = formatLogLine(QtWarningMsg, QStringLiteral("x"), fixedTime);
    const QString coloured = consoleLogLine(QtWarningMsg, line);
    // The five-character colour code goes in at 25, the ten-character label follows at 30, and the
    // reset code at 40.
    QCOMPARE(coloured.mid(25, 5), QStringLiteral("\33[33m"));
    QCOMPARE(coloured.mid(40, 4), QStringLiteral("\33[0m"));
    QCOMPARE(coloured, QStringLiteral("2026.03.04 05:06:07.089: \33[33m[WARNING ]\33[0m x"));
}

void TestMessageLog::windowHtmlOfDebugLine()
{
    const QString line = formatLogLine(QtDebugMsg, QStringLiteral("MainWindow::open()"), fixedTime);
    QCOMPARE(windowLogLine(QtDebugMsg, line),
             QStringLiteral("<font color=\"darkcyan\">2026.03.04 05:06:07.089:</font> "
                            "<font color=\"blue\">[DEBUG&nbsp;&nbsp;&nbsp;]</font> MainWindow::open()"));
}

void TestMessageLog::windowHtmlReplacesBlanksInMessage()
{
    // The label has four blanks; the first stays and the three before ']' become non-breaking. The
    // message contains the same three blanks and bracket, and the expected text has them replaced
    // too.
    const QString line = formatLogLine(QtInfoMsg, QStringLiteral("a   ] b"), fixedTime);
    QCOMPARE(windowLogLine(QtInfoMsg, line),
             QStringLiteral("<font color=\"darkcyan\">2026.03.04 05:06:07.089:</font> "
                            "<font color=\"green\">[INFO &nbsp;&nbsp;&nbsp;]</font> a&nbsp;&nbsp;&nbsp;] b"));
}

// A message passes when its QtMsgType value is at least the level: debug is 0, warning 1, critical
// 2 and info 4. Level 2 therefore leaves C and I, and level 5 leaves nothing.
void TestMessageLog::levelFilter_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("written");
    // One message of each type, in type order: debug, warning, critical, info.
    QTest::newRow("level 0") << 0 << "DWCI";
    QTest::newRow("level 1 drops debug") << 1 << "WCI";
    QTest::newRow("level 2") << 2 << "CI";
    QTest::newRow("level 4 only info") << 4 << "I";
    QTest::newRow("level 5 nothing") << 5 << "";
}

void TestMessageLog::levelFilter()
{
    QFETCH(int, level);
    QFETCH(QString, written);
    FileSink sink;
    g_logOutputType = LOG_OUTPUT_FILE;
    g_logLevel = level;
    const QMessageLogContext context;
    messageOutput(QtDebugMsg, context, QStringLiteral("D"));
    messageOutput(QtWarningMsg, context, QStringLiteral("W"));
    messageOutput(QtCriticalMsg, context, QStringLiteral("C"));
    messageOutput(QtInfoMsg, context, QStringLiteral("I"));
    QString got;
    for (const QString &line : sink.lines()) {
        QVERIFY2(linePattern.match(line).hasMatch(), qPrintable(line));
        got += line.mid(36);
    }
    QCOMPARE(got, written);
}

void TestMessageLog::nothingWithoutOutputBits()
{
    FileSink sink;
    auto *dialog = new OutputDialogEx;
    setLogOutputDialog(dialog);
    g_logOutputType = 0;
    g_logLevel = 0;
    messageOutput(QtCriticalMsg, QMessageLogContext(), QStringLiteral("lost"));
    QCoreApplication::processEvents();
    QVERIFY(sink.lines().isEmpty());
    QVERIFY(dialog->findChild<QTextEdit *>(QStringLiteral("outputTextEdit"))->toPlainText().isEmpty());
    setLogOutputDialog(nullptr);
    delete dialog;
}

void TestMessageLog::threadsThroughAllSinks()
{
    FileSink sink;
    auto dialog = std::make_unique<OutputDialogEx>();
    setLogOutputDialog(dialog.get());
    // Console lines go to a file in place of this test's standard output.
    QTemporaryDir consoleDir;
    const QString consolePath = consoleDir.filePath(QStringLiteral("console.txt"));
    // Flushed before the switch, or text already buffered would end up in the console file and
    // spoil the line count.
    std::fflush(stdout);
    const int savedStdout = ::dup(STDOUT_FILENO);
    const int consoleFd = ::open(QFile::encodeName(consolePath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(consoleFd, STDOUT_FILENO);
    ::close(consoleFd);
    g_logOutputType = LOG_OUTPUT_FILE | LOG_OUTPUT_CONSOLE | LOG_OUTPUT_WINDOW;
    g_logLevel = 0;
    const QtMessageHandler previous = qInstallMessageHandler(messageOutput);

    const int threadCount = 8;
    const int perThread = 200;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back(QThread::create([t]() {
            for (int i = 0; i < perThread; ++i)
                qDebug().noquote() << QStringLiteral("thread %1 message %2 end").arg(t).arg(i);
        }));
        threads.back()->start();
    }
    for (auto &thread : threads)
        QVERIFY(thread->wait(60000));
    // The handler and the output bits go back before descriptor 1 does, and the flush writes the
    // remaining buffered lines to the file while it is still in place. Later output of QtTest then
    // reaches the real standard output.
    qInstallMessageHandler(previous);
    g_logOutputType = 0;
    std::fflush(stdout);
    ::dup2(savedStdout, STDOUT_FILENO);
    ::close(savedStdout);
    QCoreApplication::processEvents();

    QFile console(consolePath);
    QVERIFY(console.open(QIODevice::ReadOnly));
    const QStringList consoleLines = QString::fromUtf8(console.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // 8 threads with 200 messages each give 1600 lines; a lost or merged line changes the count.
    QCOMPARE(consoleLines.size(), threadCount * perThread);
    for (const QString &line : consoleLines)
        QVERIFY2(line.mid(25, 5) == QStringLiteral("\33[34m") && line.mid(40, 4) == QStringLiteral("\33[0m")
                     && line.endsWith(QStringLiteral(" end")),
                 qPrintable(line));

    const QStringList lines = sink.lines();
    QCOMPARE(lines.size(), threadCount * perThread);
    const QRegularExpression message(QStringLiteral("^thread \\d message \\d+ end$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = linePattern.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QVERIFY2(message.match(match.captured(2)).hasMatch(), qPrintable(line));
    }
    auto *view = dialog->findChild<QTextEdit *>(QStringLiteral("outputTextEdit"));
    // An empty document already has one block, which the first message has to use, or the count
    // would be 1601.
    QCOMPARE(view->document()->blockCount(), threadCount * perThread);
    setLogOutputDialog(nullptr);
}

void TestMessageLog::logFileName()
{
    // The :: is needed because the test slot of the same name hides the free function here.
    QCOMPARE(::logFileName(fixedTime), QStringLiteral("ZenithEdition_2026_03_04_05_06_07.log"));
}

TESSARINE_TEST_MAIN(TestMessageLog)
#include "tst_messagelog.moc"
