/*
 * Checks that SystemInformation runs its sections of commands one after another and joins their
 * output into one report, which the dialog can copy or cancel. Small shell scripts in a temporary
 * directory play commands that hang, print only errors or emit a NUL byte, while one test runs the
 * real system tools. An environment variable set at the start serves as a marker: it must turn up
 * in the report and the clipboard but never in the log. Processes are followed by pid files and
 * /proc, so these tests need Linux.
 */
#include "tests/app/logcapture.h"
#include "tests/testsupport.h"

#include "app/mainwindow.h"
#include "online/systeminformation.h"
#include "online/systeminformationdialog.h"

#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

class TestSystemInformation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sectionsOfOddCommands();
    void cancelStartsNoFurtherCommand();
    void realRunFillsEverySection();
    void copiedReportStaysOutOfTheLog();
    void warningCancelShowsNoDialog();

private:
    QString script(const QString &name, const QString &body);
    bool finishes(SystemInformation &information, int timeoutMs = 20000);
    QTemporaryDir scripts;
};

// Writes an executable shell script and returns its path, or an empty string if the file cannot be
// opened.
QString TestSystemInformation::script(const QString &name, const QString &body)
{
    const QString path = scripts.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n" + body.toUtf8() + "\n");
    // Closing writes out buffered text, so the shell finds the whole script.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool TestSystemInformation::finishes(SystemInformation &information, int timeoutMs)
{
    // The spy sees only signals sent after this line. Call this right after start(), without
    // running the event loop in between, or the end of the run may be missed.
    QSignalSpy done(&information, &SystemInformation::finished);
    return done.count() > 0 || done.wait(timeoutMs);
}

void TestSystemInformation::initTestCase()
{
    QVERIFY(scripts.isValid());
    // A value only the report may show.
    qputenv("TESSARINE_REPORT_MARKER", "marker-7f3a");
}

void TestSystemInformation::sectionsOfOddCommands()
{
    const QString pidFile = scripts.filePath(QStringLiteral("sleeper.pid"));
    // Section A has output that is empty or cut off, B a command that hangs and one that must
    // still run after it, C a program that does not exist, and D no commands at all.
    const QList<SystemSection> sections = {
        {QStringLiteral("A:"),
         {{QStringLiteral("stderr only"), script(QStringLiteral("stderr.sh"), QStringLiteral("echo fault >&2")), {}},
          {QStringLiteral("nul byte"), script(QStringLiteral("nul.sh"), QStringLiteral("printf 'before\\000after\\n'")), {}}}},
        {QStringLiteral("B:"),
         {{QStringLiteral("sleeper"),
           script(QStringLiteral("sleep.sh"),
                  QStringLiteral("echo $$ > '%1'; echo started; exec sleep 30").arg(pidFile)),
           {}},
          {QStringLiteral("after it"), QStringLiteral("printf"), {QStringLiteral("x")}}}},
        {QStringLiteral("C:"), {{QStringLiteral("missing --x"), QStringLiteral("/nonexistent/tool"), {QStringLiteral("--x")}}}},
        {QStringLiteral("D:"), {}},
    };
    SystemInformation information;
    information.setSections(sections);
    // Far below the 30 seconds of the sleeper, so only the timeout can end it before finishes()
    // gives up after 20.
    information.setTimeout(500);
    LogCapture log;
    information.start();
    QVERIFY(finishes(information));

    const QString sep = SystemInformation::separator();
    QCOMPARE(sep, QString(80, QLatin1Char('-')) + QLatin1Char('\n'));
    // Each command adds an empty line, its title and its output. Nothing from stderr is shown.
    // Output stops at the NUL byte, which also drops the line break after "after", so the
    // separator follows "before" directly. What the sleeper printed before it was killed is kept,
    // with the note behind it.
    const QString expected = sep + QStringLiteral("A:\n\nstderr only\n\nnul byte\nbefore") + sep
                             + QStringLiteral("B:\n\nsleeper\nstarted\n(命令超过 500 毫秒未结束, 已终止)\n\nafter it\nx") + sep
                             + QStringLiteral("C:\n\nmissing --x\n(命令不存在或无法运行: /nonexistent/tool)\n") + sep
                             + QStringLiteral("D:\n") + sep;
    const QString report = information.report();
    // Only the end is compared, since the time and the environment in front differ from run to
    // run.
    QVERIFY2(report.endsWith(QStringLiteral("\n") + expected), qPrintable(report.right(600)));
    QVERIFY(report.startsWith(QStringLiteral("报告生成时间: ")));
    QVERIFY(report.contains(QStringLiteral("System Environment:\n")));
    QVERIFY(report.contains(QStringLiteral("TESSARINE_REPORT_MARKER=marker-7f3a\n")));

    // The sleeper was killed, not left running.
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    // The script replaces itself by exec, so the pid it wrote is that of sleep. The entry in /proc
    // goes away only when the process has ended and been reaped.
    const QString proc = QStringLiteral("/proc/") + QString::fromLatin1(pid.readAll().trimmed());
    QTRY_VERIFY(!QFile::exists(proc));

    // Neither the environment nor the output of a command may reach the log.
    for (const QString &line : LogCapture::lines()) {
        QVERIFY2(!line.contains(QLatin1String("marker-7f3a")) && !line.contains(QLatin1String("started")),
                 qPrintable(line));
    }
}

void TestSystemInformation::cancelStartsNoFurtherCommand()
{
    const QString pidFile = scripts.filePath(QStringLiteral("cancelled.pid"));
    const QString marker = scripts.filePath(QStringLiteral("second-ran"));
    auto *information = new SystemInformation;
    information->setSections({{QStringLiteral("A:"),
                               {{QStringLiteral("sleeper"),
                                 script(QStringLiteral("sleep2.sh"),
                                        QStringLiteral("echo $$ > '%1'; exec sleep 30").arg(pidFile)),
                                 {}},
                                {QStringLiteral("second"), QStringLiteral("touch"), {marker}}}},
                              {QStringLiteral("B:"), {{QStringLiteral("third"), QStringLiteral("touch"), {marker}}}}});
    // There is no call of start() here: building the dialog sets the commands going.
    SystemInformationDialog dialog(nullptr, information);
    // The shell creates the file before echo fills it, so its size is checked as well; otherwise
    // the pid could read as empty.
    QTRY_VERIFY(QFile::exists(pidFile) && QFile(pidFile).size() > 0);
    auto *copy = dialog.findChild<QPushButton *>(QStringLiteral("copyToClipBoardPushButton"));
    // Copying is possible only once the report is complete.
    QVERIFY(!copy->isEnabled());
    dialog.findChild<QPushButton *>(QStringLiteral("cancelPushButton"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(information->isCancelled());
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const QString proc = QStringLiteral("/proc/") + QString::fromLatin1(pid.readAll().trimmed());
    QTRY_VERIFY(!QFile::exists(proc));
    // Gives a wrongly queued command time to start before the count is taken.
    QTest::qWait(300);
    QCOMPARE(information->startedCommands(), 1);
    // The second command of section A and the one in section B would both create this file, so it
    // covers going on within a section and into the next.
    QVERIFY(!QFile::exists(marker));
}

void TestSystemInformation::realRunFillsEverySection()
{
    SystemInformation information;
    // Without setSections() the built-in sections run, with real tools that may be slow; hence the
    // limit of two minutes.
    information.start();
    QVERIFY(finishes(information, 120000));
    const QString report = information.report();
    const QStringList headings = {"Installed Software:", "Memory Information:", "CPU Information:",
                                  "Disk Information:", "Basic Hardware Information:", "USB Information:",
                                  "SCSI Information:", "PCI Information:"};
    int at = 0;
    for (const QString &heading : headings) {
        // Searching on from the last heading makes the order count. A missing heading gives -1,
        // which fails the check below, as at is never negative.
        const int found = report.indexOf(SystemInformation::separator() + heading + QLatin1Char('\n'), at);
        QVERIFY2(found > at, qPrintable(heading));
        at = found;
    }
    QVERIFY(report.endsWith(SystemInformation::separator()));
    // The line breaks on both sides demand a whole line, so "lsblk -S" cannot pass for "lsblk".
    for (const char *line : {"\ndpkg-query -W\n", "\nfree -h\n", "\ncat /proc/meminfo\n", "\nlscpu\n", "\ndf -h\n",
                                "\nlsblk\n", "\nuname -a\n", "\nlsusb\n", "\nlsblk -S\n", "\nlspci\n"})
        QVERIFY2(report.contains(QString::fromLatin1(line)), line);
    // Output of this machine's commands, not notes.
    for (const char *text : {"libc6", "MemTotal:", "Architecture:", "Filesystem", "Linux "})
        QVERIFY2(report.contains(QString::fromLatin1(text)), text);
    // Each tool of the built-in sections has to be installed where this test runs.
    QVERIFY(!report.contains(QStringLiteral("命令不存在或无法运行")));
}

void TestSystemInformation::copiedReportStaysOutOfTheLog()
{
    TestSupport::WindowFixture fixture;
    fixture.setUp();
    LogCapture log;
    QString warning;
    // systemInformation() blocks in its modal windows, so both answers are set up before it is
    // called.
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &warning);
    bool clicked = false;
    // The warning box is modal too. The delay leaves it to the helper above, so that this one
    // meets the dialog.
    QTimer::singleShot(50, [&clicked]() {
        TestSupport::answerNextModal([&clicked](QWidget *widget) {
            auto *dialog = qobject_cast<SystemInformationDialog *>(widget);
            // Any other modal window is closed, so that the blocked call can return; clicked then
            // stays false and the test fails.
            if (!dialog) {
                widget->close();
                return;
            }
            auto *copy = dialog->findChild<QPushButton *>(QStringLiteral("copyToClipBoardPushButton"));
            // On a timeout this leaves only the lambda, before clicked is set, and the check after
            // the call reports it.
            QTRY_VERIFY_WITH_TIMEOUT(copy->isEnabled(), 120000);
            copy->click();
            clicked = true;
        }, 20000);
    });
    fixture.window->systemInformation();
    QVERIFY(clicked);
    QVERIFY(warning.startsWith(QStringLiteral("获取系统信息将需要10秒到1分钟以上时间")));
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.contains(QStringLiteral("TESSARINE_REPORT_MARKER=marker-7f3a")));
    QVERIFY(copied.contains(QStringLiteral("PCI Information:")));
    for (const QString &line : LogCapture::lines()) {
        QVERIFY2(!line.contains(QLatin1String("marker-7f3a")), qPrintable(line));
        QVERIFY2(!line.contains(QLatin1String("MemTotal:")), qPrintable(line));
    }
    // The log may tell how long the copied text is, but not what it says.
    QVERIFY(LogCapture::contains(QStringLiteral("characters: %1").arg(copied.size())));
    fixture.tearDown();
}

void TestSystemInformation::warningCancelShowsNoDialog()
{
    TestSupport::WindowFixture fixture;
    fixture.setUp();
    LogCapture log;
    TestSupport::answerNextMessageBox(QMessageBox::Cancel);
    fixture.window->systemInformation();
    // These checks look for the absence of messages, so the strings must follow any change in the
    // log texts, or the test would pass without proving anything.
    QVERIFY(!LogCapture::contains(QStringLiteral("SystemInformationDialog::SystemInformationDialog")));
    QVERIFY(!LogCapture::contains(QStringLiteral("SystemInformation::start")));
    fixture.tearDown();
}

TESSARINE_TEST_MAIN(TestSystemInformation)
#include "tst_systeminformation.moc"
