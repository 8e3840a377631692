/*
 * Runs runAnalysisScript on small shell scripts written on the spot, which print back what they
 * were given or fail in a chosen way. The tests follow one run from start to end: the text goes
 * into a temporary input file whose path becomes the last argument, the script gets a temporary
 * folder through TMPDIR, and output, exit state and word cloud picture come back in an
 * AnalysisRunResult. They also check what is left behind, since input file, folder and process
 * must be gone after a run, except for a process that outlives its time limit. The scripts share
 * one temporary folder, which initTestCase checks first.
 */
#include "language/analysisrun.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Writes an executable stand-in script.
QString standIn(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // The function returns a value, so QVERIFY with its plain return cannot be used here; qFatal
    // ends the whole test program instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("#!/bin/sh\n" + body);
    // Closing writes out the buffered bytes, so the script is complete before it is run.
    file.close();
    // The script is started directly as a program, so its owner needs the execute permission,
    // which a newly written file lacks.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class TestAnalysisRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void argumentsAndInputFile();
    void folderInputWritesNoFile();
    void wordCloudPicture();
    void failures_data();
    void failures();
    void slowScriptKeepsRunning();

private:
    // Lives as long as the test object, so scripts and marker files of all the tests stay until
    // the end. A script name used again simply overwrites the earlier file.
    QTemporaryDir dir;
};

// The loop "for last" in the script does nothing but leave the last argument in $last, which is
// how it finds the input file without knowing the number of arguments.
void TestAnalysisRun::argumentsAndInputFile()
{
    // Prints each argument on its own line, the input file's bytes in hex and its folder.
    const QString script = standIn(dir, QStringLiteral("record.sh"),
                                   "for a in \"$@\"; do echo \"arg:$a\"; done\n"
                                   "for last; do :; done\n"
                                   "echo \"hex:$(od -An -tx1 \"$last\" | tr -d ' \\n')\"\n"
                                   "echo \"tmp:$TMPDIR\"\n"
                                   "test -d \"$TMPDIR\" && echo tmp-exists\n");
    // In UTF-8, 的 is e7 9a 84, 了 is e4 ba 86, the line break 0a and A 41. Behind the mark ef bb bf
    // this gives the hex line expected below, so the line break must arrive unchanged.
    const QString text = QStringLiteral("的了\nA");
    // The runner makes its QProcess a child of this object, which lets the test count the
    // processes still held.
    QObject parent;
    const AnalysisRunResult result = runAnalysisScript(
        script, {QStringLiteral("freq"), QStringLiteral("true"), QStringLiteral("a b")}, &text, &parent);
    QVERIFY(result.succeeded());
    QCOMPARE(result.failureText(), QString());
    // Three arguments were passed in; the fourth is the input file, added because a text was
    // given.
    QCOMPARE(result.arguments.size(), 4);
    const QString input = result.arguments.last();
    QVERIFY(QFileInfo(input).fileName().startsWith(QStringLiteral("ZenithEdition")));
    QCOMPARE(QFileInfo(input).path(), QDir::tempPath());

    const QStringList lines = result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.mid(0, 4), QStringList({"arg:freq", "arg:true", "arg:a b", "arg:" + input}));
    // UTF-8 with its byte-order mark.
    QCOMPARE(lines.at(4), QStringLiteral("hex:efbbbfe79a84e4ba860a41"));
    // Cuts off the four characters of "tmp:". The folder has to be the run's own and not the
    // general one, or its removal would hit the files of others.
    const QString tmp = lines.at(5).mid(4);
    QVERIFY(tmp != QDir::tempPath());
    QCOMPARE(lines.at(6), QStringLiteral("tmp-exists"));

    // Removed when the run ends, with the process.
    QVERIFY(!QFileInfo::exists(input));
    QVERIFY(!QFileInfo::exists(tmp));
    QVERIFY(parent.findChildren<QProcess *>().isEmpty());
}

// A null text means that the input is already on disk, as with a folder. Nothing is appended then,
// so the script counts 2 arguments and the result lists the same two.
void TestAnalysisRun::folderInputWritesNoFile()
{
    const QString script = standIn(dir, QStringLiteral("args.sh"), "echo \"$#:$*\"\n");
    const AnalysisRunResult result =
        runAnalysisScript(script, {QStringLiteral("false"), dir.path()}, nullptr, nullptr);
    QVERIFY(result.succeeded());
    QCOMPARE(result.output, QStringLiteral("2:false ") + dir.path() + QLatin1Char('\n'));
    QCOMPARE(result.arguments, QStringList({"false", dir.path()}));
}

void TestAnalysisRun::wordCloudPicture()
{
    // The script only copies this picture to the name WordCloud.png in its folder. Unequal sides,
    // 30 x 20, would reveal swapped dimensions.
    const QString png = dir.filePath(QStringLiteral("fixture.png"));
    QImage fixture(30, 20, QImage::Format_RGB32);
    fixture.fill(Qt::blue);
    QVERIFY(fixture.save(png));
    const QString script = standIn(dir, QStringLiteral("cloud.sh"),
                                   "cp '" + png.toUtf8() + "' \"$TMPDIR/WordCloud.png\"\n");
    const QString text = QStringLiteral("春天");
    AnalysisRunResult result = runAnalysisScript(script, {}, &text, nullptr);
    QVERIFY(result.succeeded());
    // The folder is deleted with the run, so the picture must have been loaded into the result
    // before that.
    QCOMPARE(result.wordCloud.size(), QSize(30, 20));

    // A run that writes none has none, whatever an earlier run left.
    const QString none = standIn(dir, QStringLiteral("nocloud.sh"), "echo nothing\n");
    result = runAnalysisScript(none, {}, &text, nullptr);
    QVERIFY(result.succeeded());
    QVERIFY(result.wordCloud.isNull());
}

void TestAnalysisRun::failures_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    // The message goes to the error channel and is still expected in the output, so both channels
    // are merged. The exit code is the script's own only when it finished; a crash or a failed
    // start gives -1. Text printed before the crash is kept.
    QTest::newRow("exit code") << QByteArray("echo bad >&2; exit 3\n")
                               << int(AnalysisRunResult::Finished) << 3 << QStringLiteral("bad\n");
    QTest::newRow("crash") << QByteArray("echo partial; kill -SEGV $$\n")
                           << int(AnalysisRunResult::Crashed) << -1 << QStringLiteral("partial\n");
    QTest::newRow("missing script") << QByteArray() << int(AnalysisRunResult::FailedToStart) << -1
                                    << QString();
}

void TestAnalysisRun::failures()
{
    QFETCH(QByteArray, body);
    // An empty body stands for a script that is never written, so starting it must fail.
    const QString script = body.isEmpty() ? dir.filePath(QStringLiteral("none.sh"))
                                          : standIn(dir, QStringLiteral("fail.sh"), body);
    const QString text = QStringLiteral("一二三四五六七");
    QObject parent;
    const AnalysisRunResult result = runAnalysisScript(script, {QStringLiteral("seg")}, &text, &parent);
    QVERIFY(!result.succeeded());
    QTEST(int(result.status), "status");
    QTEST(result.exitCode, "exitCode");
    QTEST(result.output, "output");
    // Only a crash counts as not ended normally; a non-zero exit code and even a failed start do
    // not.
    QCOMPARE(result.endedNormally(), result.status != AnalysisRunResult::Crashed);
    QVERIFY(!result.failureText().isEmpty());
    // The input file is written before the start is tried, so it has to be cleaned up on every one
    // of these paths.
    QVERIFY(!QFileInfo::exists(result.arguments.last()));
    QVERIFY(parent.findChildren<QProcess *>().isEmpty());
}

void TestAnalysisRun::slowScriptKeepsRunning()
{
    // The script creates this file after its two seconds of sleep, so it can only appear if the
    // script was left running past the limit.
    const QString marker = dir.filePath(QStringLiteral("slow-done"));
    const QString script = standIn(dir, QStringLiteral("slow.sh"),
                                   "echo started; sleep 2; touch '" + marker.toUtf8() + "'\n");
    // Must live until the script has ended: destroying it would destroy the child QProcess, and
    // that kills a running process.
    QObject parent;
    // The limit is 300 ms against 2 s of sleep. The call returns with what was printed so far,
    // here "started".
    const AnalysisRunResult result = runAnalysisScript(script, {}, nullptr, &parent, 300);
    QCOMPARE(int(result.status), int(AnalysisRunResult::TimedOut));
    QVERIFY(!result.succeeded());
    QVERIFY(result.endedNormally());
    QCOMPARE(result.output, QStringLiteral("started\n"));
    // Not stopped: it ends by itself, and its process is released then.
    QCOMPARE(parent.findChildren<QProcess *>().size(), 1);
    // The wait runs the event loop, without which the end of the process would not be noticed.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 20000);
    // The marker appears shortly before the shell exits, so the release of the process needs a
    // wait of its own.
    QTRY_VERIFY_WITH_TIMEOUT(parent.findChildren<QProcess *>().isEmpty(), 20000);
}

TESSARINE_TEST_MAIN(TestAnalysisRun)
#include "tst_analysisrun.moc"
