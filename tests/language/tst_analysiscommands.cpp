#include "app/globals.h"
#include "app/mainwindow.h"
#include "app/outputdialogex.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "language/charevaluatedialog.h"
#include "language/statisticsdialog.h"
#include "language/wordclouddialog.h"
#include "language/wordevaluatedialog.h"
#include "tests/language/colouredtext.h"
#include "tests/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextImageFormat>
#include <memory>

namespace {

// The names go straight behind "import", so a comma-separated list works too. A missing module
// makes Python exit with a non-zero code, and a missing interpreter makes the wait fail; both give
// false, and the caller can skip.
bool hasPythonModules(const QString &modules)
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ") + modules});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit
        && probe.exitCode() == 0;
}

// Replaces whatever the file held. A failure aborts the whole run through qFatal, because tests
// that go on without their input would report misleading results. The permissions set for a script
// let its owner alone read, write and run it.
void writeFile(const QString &path, const QByteArray &bytes, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
    file.close();
    if (executable)
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A file that cannot be opened reads as an empty string, so use QFileInfo::exists() where its
// absence matters.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Puts a stand-in in place of one of the program's scripts for as long as it lives.
class StandIn
{
public:
    StandIn(const QString &script, const QByteArray &body) : script(script)
    {
        QFile::rename(script, script + QStringLiteral(".real"));
        writeFile(script, "#!/bin/sh\n" + body, true);
    }
    ~StandIn()
    {
        QFile::remove(script);
        QFile::rename(script + QStringLiteral(".real"), script);
    }

private:
    QString script;
};

// Presses OK of the next modal dialog after letting prepare set it up.
void acceptNextDialog(std::function<void(QDialog *)> prepare = {})
{
    TestSupport::answerNextModal([prepare](QWidget *widget) {
        auto *dialog = qobject_cast<QDialog *>(widget);
        // Something other than a dialog is closed, so that the command waiting on it can return
        // and the test can fail on its checks instead of hanging.
        if (!dialog) {
            widget->close();
            return;
        }
        if (prepare)
            prepare(dialog);
        // Clicking the button runs whatever the dialog connected to it, as a user's click would.
        // Calling accept() directly is the fallback for a dialog without a standard OK button.
        if (auto *box = dialog->findChild<QDialogButtonBox *>()) {
            if (QPushButton *ok = box->button(QDialogButtonBox::Ok)) {
                ok->click();
                return;
            }
        }
        dialog->accept();
    });
}

void rejectNextDialog()
{
    // Closing a QDialog counts as rejecting it, so this stands for Cancel.
    TestSupport::answerNextModal([](QWidget *widget) { widget->close(); });
}

// Answers the next folder chooser with folder, typed as a user would; then runs next.
void chooseFolderNext(const QString &folder, std::function<void()> next = {})
{
    TestSupport::answerNextModal([folder, next](QWidget *widget) {
        auto *chooser = qobject_cast<QFileDialog *>(widget);
        // fileNameEdit is the object name of the line edit in Qt's own file dialog. If it is not
        // found, the chooser is closed, which equals cancelling.
        auto *name = chooser ? chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        // Runs before the chooser is accepted because the command may open its next dialog as soon
        // as the chooser returns, and the answer for it must be waiting by then.
        if (next)
            next();
        if (!name || folder.isEmpty()) {
            widget->close();
            return;
        }
        // A folder is chosen by moving into it and leaving the name empty. For a chooser of files
        // the path is typed into the name field, which is how the mask picture is selected.
        if (chooser->fileMode() == QFileDialog::Directory || chooser->testOption(QFileDialog::ShowDirsOnly)) {
            chooser->setDirectory(folder);
            name->clear();
        } else {
            name->setText(folder);
        }
        // QFileDialog declares accept() protected, so it is reached by name through the
        // meta-object.
        QMetaObject::invokeMethod(chooser, "accept");
    });
}

void pickNextItem(const QString &item)
{
    TestSupport::answerNextModal([item](QWidget *widget) {
        auto *picker = qobject_cast<QInputDialog *>(widget);
        if (!picker) {
            widget->close();
            return;
        }
        // The value has to equal an entry of the picker's list, such as 名词, for the command to map
        // it back to a tag.
        picker->setTextValue(item);
        picker->accept();
    });
}

// Finds a child by type and object name, at any depth. The result is null when either differs, and
// callers use it unchecked, so a widget renamed in a dialog must be renamed here too.
template <typename T>
T *part(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The pictures a document shows, by name, from its own resources.
QList<QImage> picturesOf(QTextDocument *document)
{
    QList<QImage> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // An image whose resource is missing still adds a null QImage. The count then stays
            // right, but the later width or colour check fails.
            if (format.isImageFormat())
                pictures << document->resource(QTextDocument::ImageResource,
                                               QUrl(format.toImageFormat().name())).value<QImage>();
        }
    }
    return pictures;
}

// Tells a drawn picture from a blank one by sampling each seventh pixel in both directions; an
// image 600 wide gives 86 samples per row. More than two distinct colours are required, so a plain
// background or a two-colour image does not pass, nor does a null image.
bool manyColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    return colours.size() > 2;
}

} // namespace

class TestAnalysisCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void argumentVectors_data();
    void argumentVectors();
    void characterDialogKeepsTheFolderTarget();
    void refusedRuns_data();
    void refusedRuns();
    void failuresLeaveTheDocument_data();
    void failuresLeaveTheDocument();

    void segmentation();
    void characterFrequencyChart_data();
    void characterFrequencyChart();
    void folderFrequencies_data();
    void folderFrequencies();
    void highlight_data();
    void highlight();
    void wordCloudPicture();
    void textAnalysisMenu_data();
    void textAnalysisMenu();

    void statistics();

private:
    MdiChild *document();
    QString output() const;
    int documentCount() const { return window->mdiArea->subWindowList().size(); }

    QTemporaryDir folder;
    QString record;
    QString textFolder;
    std::unique_ptr<MainWindow> window;
    // Determined once in initTestCase(), since the probe starts a Python process.
    bool jieba = false;
};

void TestAnalysisCommands::initTestCase()
{
    QVERIFY(folder.isValid());
    TestSupport::useProgramFolderCopy(folder);
    TestSupport::clearSettings();
    record = folder.filePath(QStringLiteral("record.txt"));
    textFolder = folder.filePath(QStringLiteral("texts"));
    QVERIFY(QDir().mkpath(textFolder));
    // Both files contain 春天, so the folder commands have a word and a character that are certain
    // to appear in their results.
    writeFile(textFolder + QStringLiteral("/一.txt"), QStringLiteral("春天来了，花开了。").toUtf8());
    writeFile(textFolder + QStringLiteral("/二.txt"), QStringLiteral("春天的花很美丽。").toUtf8());
    jieba = hasPythonModules(QStringLiteral("jieba"));

    window = std::make_unique<MainWindow>();
    // The deferred start-up loads the part-of-speech list and opens the first document.
    QTRY_VERIFY_WITH_TIMEOUT(window->pluginManager != nullptr, 10000);
    QVERIFY(!g_partOfSpeechNameList.isEmpty());
    // Test functions named on the command line are not documents to open.
    if (window->mdiArea->subWindowList().isEmpty())
        window->newFile();
}

void TestAnalysisCommands::init()
{
    // A record left by an earlier test would look like a script run in this one.
    QFile::remove(record);
    window->commandOutputDialog->clearOutput();
    // One unmodified document, the active one.
    while (documentCount() > 1) {
        QMdiSubWindow *last = window->mdiArea->subWindowList().last();
        if (auto *child = qobject_cast<MdiChild *>(last->widget()))
            child->document()->setModified(false);
        delete last;
    }
    if (!window->mdiArea->subWindowList().isEmpty())
        window->mdiArea->setActiveSubWindow(window->mdiArea->subWindowList().first());
}

void TestAnalysisCommands::cleanupTestCase()
{
    // The documents are marked unmodified first because closing a changed one may bring up a
    // question, and nobody would be there to answer it.
    for (QMdiSubWindow *sub : window->mdiArea->subWindowList())
        if (auto *child = qobject_cast<MdiChild *>(sub->widget()))
            child->document()->setModified(false);
    window.reset();
}

MdiChild *TestAnalysisCommands::document()
{
    return window->activeMdiChild();
}

QString TestAnalysisCommands::output() const
{
    return part<QTextEdit>(window->commandOutputDialog, "outputTextEdit")->toPlainText();
}

// A macro, because it declares editor in the calling test and QSKIP has to return from that test.
// Use it once per function, before the first use of editor.
#define NEED_DOCUMENT()                                                                            \
    MdiChild *editor = document();                                                                 \
    if (!editor)                                                                                   \
        QSKIP("no document editor in this build");

void TestAnalysisCommands::argumentVectors_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("expected"); // "<input>" stands for the temporary text file
    const QString input = QStringLiteral("<input>");
    // The numbers are CommandId values, which argumentVectors() turns into a script path and a
    // command name. The last argument is a mark that is replaced before comparing.
    QTest::newRow("current characters") << 16 << QStringList{"false", input};
    QTest::newRow("folder characters") << 1 << QStringList{"false", "<folder>"};
    QTest::newRow("segmentation") << 33 << QStringList{"seg", input};
    QTest::newRow("current words") << 35 << QStringList{"freq", "false", "true", "false", input};
    QTest::newRow("folder words") << 36 << QStringList{"freq", "false", "true", "false", "<folder>"};
    QTest::newRow("tagging") << 37 << QStringList{"flag", "false", input};
    QTest::newRow("highlight") << 38 << QStringList{"highlight", "vn", input};
    // The first argument is an empty string. It still takes up a line in the record, so the
    // positions of the others hold.
    QTest::newRow("word cloud") << 39 << QStringList{"", "#FFFFFF", "40", "1000", input};
}

void TestAnalysisCommands::argumentVectors()
{
    QFETCH(int, command);
    QFETCH(QStringList, expected);
    NEED_DOCUMENT();
    const QString text = QStringLiteral("春天的花开了。\n第二行");
    editor->setPlainText(text);

    const QString script = g_commandScriptMap.value(CommandId(command));
    StandIn standIn(script, "printf '%s\\n' \"$@\" > '" + record.toUtf8()
                                + "'\nfor last; do :; done\n"
                                  "test -f \"$last\" && cat \"$last\" > '"
                                + record.toUtf8() + ".input'\necho done\n");
    // init() removes the record but not this companion, and a stale copy could pass for the
    // current input.
    QFile::remove(record + QStringLiteral(".input"));

    // Prepares answers for the dialogs that each command shows. Segmentation and the word cloud
    // fall through to the default because they run here without one.
    switch (command) {
    case 1:
        acceptNextDialog([this](QDialog *dialog) {
            QVERIFY(part<QRadioButton>(dialog, "directoryRadioButton")->isChecked());
            part<QLineEdit>(dialog, "directoryNameLineEdit")->setText(textFolder);
        });
        break;
    case 16:
        acceptNextDialog([](QDialog *dialog) {
            part<QRadioButton>(dialog, "currentFileRadioButton")->setChecked(true);
        });
        break;
    case 35:
        acceptNextDialog([](QDialog *dialog) {
            part<QCheckBox>(dialog, "includeOneCharacterChineseCheckBox")->setChecked(true);
        });
        break;
    case 36:
        // Two dialogs in a row: the answer for the options is queued from within the chooser's
        // answer, just before the chooser closes.
        chooseFolderNext(textFolder, [] {
            acceptNextDialog([](QDialog *dialog) {
                QVERIFY(part<QCheckBox>(dialog, "includeHighFreqFunctionWordCheckBox")->isVisibleTo(dialog));
            });
        });
        break;
    case 37:
        acceptNextDialog([](QDialog *dialog) {
            // isVisibleTo() asks whether the box would show along with the dialog, so the result
            // does not depend on the dialog being on screen.
            QVERIFY(!part<QCheckBox>(dialog, "includeOneCharacterChineseCheckBox")->isVisibleTo(dialog));
        });
        break;
    case 38:
        // The name and tag lists run in parallel. The index of the tag vn gives the name shown in
        // the picker, and the command must turn that back into vn.
        pickNextItem(g_partOfSpeechNameList.at(g_partOfSpeechTagList.indexOf(QStringLiteral("vn"))));
        // The stand-in's output is no document: the box is not shown, nothing to answer.
        break;
    default:
        break;
    }
    window->runCommand(g_commandNameMap.value(CommandId(command)));

    // The record ends with a line feed, so the split leaves an empty last element: "seg\npath\n"
    // becomes seg, path and an empty string. It is checked and taken off before the arguments are
    // compared.
    QStringList arguments = readFile(record).split(QLatin1Char('\n'));
    QCOMPARE(arguments.takeLast(), QString());
    const QString last = arguments.last();
    // The temporary path is not known in advance. Its name prefix and its removal after the run
    // are checked, then it takes the place of the mark so that the whole list can be compared.
    if (expected.last() == QLatin1String("<input>")) {
        expected.last() = last;
        QVERIFY(QFileInfo(last).fileName().startsWith(QStringLiteral("ZenithEdition")));
        QVERIFY(!QFileInfo::exists(last));
        QFile copy(record + QStringLiteral(".input"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The script's input starts with a UTF-8 byte order mark, followed by the text with its
        // line feed intact.
        QCOMPARE(copy.readAll(), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    } else {
        expected.last() = textFolder;
    }
    QCOMPARE(arguments, expected);
    // The output window is brought forward with the output behind the separator.
    QVERIFY(output().startsWith(QString(40, QLatin1Char('-')) + QStringLiteral("\ndone")));
    QCOMPARE(window->mainTabWidget->currentWidget(), window->commandOutputDialog);
}

void TestAnalysisCommands::characterDialogKeepsTheFolderTarget()
{
    NEED_DOCUMENT();
    // One character is below the minimum of seven for commands on the current text. The folder
    // command runs anyway, as it does not read the document.
    editor->setPlainText(QStringLiteral("短"));
    StandIn standIn(QStringLiteral("./Utilities/CharFreqCounter.py"),
                    "printf '%s\\n' \"$@\" > '" + record.toUtf8() + "'\n");
    // The folder command needs no text of its own; afterwards the current-text
    // command opens with the folder still chosen.
    acceptNextDialog([this](QDialog *dialog) {
        part<QLineEdit>(dialog, "directoryNameLineEdit")->setText(textFolder);
    });
    window->runCommand(QStringLiteral("统计目录字频"));
    QCOMPARE(readFile(record), QStringLiteral("false\n") + textFolder + QLatin1Char('\n'));

    // Seven characters, the smallest length that lets the current-text command reach its dialog.
    editor->setPlainText(QStringLiteral("一二三四五六七"));
    // Removed so that the second comparison cannot be met by the record of the first run.
    QFile::remove(record);
    bool folderChosen = false;
    acceptNextDialog([&folderChosen](QDialog *dialog) {
        folderChosen = part<QRadioButton>(dialog, "directoryRadioButton")->isChecked();
    });
    window->runCommand(QStringLiteral("统计当前字频"));
    QVERIFY(folderChosen);
    QCOMPARE(readFile(record), QStringLiteral("false\n") + textFolder + QLatin1Char('\n'));
    // The dialog outlives this test and remembers its target. Setting it back to 16, the command
    // for the current characters, keeps the folder choice from reaching the tests that follow.
    window->charEvaluateDialog->setEvaluateTargetType(16);
}

void TestAnalysisCommands::refusedRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("box");     // the text of the box shown, if any
    QTest::addColumn<bool>("cancelDialog"); // an option dialog is shown and cancelled
    const QString tooShort = QStringLiteral("待测评文档字符数不能小于: 7, 当前文档字符数: 6");
    QTest::newRow("six characters") << QStringLiteral("一二三四五六") << QStringLiteral("当前文件分词")
                                    << tooShort << false;
    // The document has eight characters but the selection has six, and the message reports six:
    // with a selection, the limit applies to the selected part.
    QTest::newRow("six of a selection") << QStringLiteral("[一二三四五六]七八") << QStringLiteral("统计当前字频")
                                        << tooShort << false;
    // This row, the next and the unknown command expect neither box nor dialog nor script run. The
    // text is long enough, so its length is not what stops them.
    QTest::newRow("full mode") << QStringLiteral("一二三四五六七") << QStringLiteral("全模式分词") << QString()
                               << false;
    QTest::newRow("full mode 2") << QStringLiteral("一二三四五六七") << QStringLiteral("分词(全模式)")
                                 << QString() << false;
    QTest::newRow("unknown") << QStringLiteral("一二三四五六七") << QStringLiteral("没有这个命令") << QString()
                             << false;
    QTest::newRow("character dialog cancelled") << QStringLiteral("一二三四五六七")
                                                << QStringLiteral("统计当前字频") << QString() << true;
    QTest::newRow("word dialog cancelled") << QStringLiteral("一二三四五六七") << QStringLiteral("当前文件词性标注")
                                           << QString() << true;
    // The text is too short for the other commands, yet the folder chooser still appears, because
    // this command works on files.
    QTest::newRow("folder chooser cancelled") << QStringLiteral("短") << QStringLiteral("统计目录词频")
                                              << QString() << true;
    QTest::newRow("picker cancelled") << QStringLiteral("一二三四五六七")
                                      << QStringLiteral("根据指定词性高亮标注") << QString() << true;
}

void TestAnalysisCommands::refusedRuns()
{
    QFETCH(QString, text);
    QFETCH(QString, command);
    QFETCH(QString, box);
    QFETCH(bool, cancelDialog);
    NEED_DOCUMENT();
    // "[...]" marks the selection.
    const int from = text.indexOf(QLatin1Char('['));
    editor->setPlainText(QString(text).remove(QLatin1Char('[')).remove(QLatin1Char(']')));
    if (from >= 0) {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(from);
        // Positions refer to the text without brackets. In "[一二三四五六]七八" the opening bracket is at
        // 0 and the closing one at 7; taking one off for the removed opening bracket gives 0 to 6,
        // which selects six characters.
        cursor.setPosition(text.indexOf(QLatin1Char(']')) - 1, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }
    const QString before = editor->toPlainText();
    QList<StandIn *> standIns;
    // Both scripts are replaced and leave the same trace, so the check catches a run of either
    // one.
    for (const QString &script : {QStringLiteral("./Utilities/CharFreqCounter.py"), QStringLiteral("./Utilities/JieBa.py")})
        standIns << new StandIn(script, "touch '" + record.toUtf8() + "'\n");

    QString shown;
    if (!box.isEmpty())
        TestSupport::answerNextMessageBox(QMessageBox::Ok, &shown);
    else if (cancelDialog)
        rejectNextDialog();
    const int documents = documentCount();
    window->runCommand(command);
    QTest::qWait(50);
    qDeleteAll(standIns);

    QCOMPARE(shown, box);
    QVERIFY(!QFileInfo::exists(record));
    QCOMPARE(output(), QString());
    QCOMPARE(editor->toPlainText(), before);
    QCOMPARE(documentCount(), documents);
}

void TestAnalysisCommands::failuresLeaveTheDocument_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reported");
    // The message goes to standard error and is still shown, followed by a blank line and the exit
    // code.
    QTest::newRow("exit code") << QStringLiteral("统计当前字频") << QByteArray("echo 出错了 >&2\nexit 2\n")
                               << QStringLiteral("出错了\n\n脚本运行失败, 退出码: 2");
    // The shell sends the signal to itself, so the process ends by a crash and has no exit code to
    // report. Output printed before the crash is kept.
    QTest::newRow("crash") << QStringLiteral("统计当前词频") << QByteArray("echo 一半\nkill -SEGV $$\n")
                           << QStringLiteral("一半\n\n脚本异常终止");
    QTest::newRow("highlight fails") << QStringLiteral("根据指定词性高亮标注")
                                     << QByteArray("echo 出错了\nexit 1\n")
                                     << QStringLiteral("出错了\n\n脚本运行失败, 退出码: 1");
    // The script exits with 0, but its HTML is cut off. Success alone is not enough to replace the
    // document; the output must also be complete.
    QTest::newRow("highlight incomplete") << QStringLiteral("根据指定词性高亮标注")
                                          << QByteArray("echo '<html><body><p>半'\n")
                                          << QStringLiteral("<html><body><p>半\n\n脚本输出不完整, 文档未改动");
    // A successful run without output gives the chart nothing to work from, so no document is
    // opened.
    QTest::newRow("no heading") << QStringLiteral("统计当前字频") << QByteArray("true\n")
                                << QStringLiteral("\n无法识别脚本输出, 未生成图表");
    QTest::newRow("no picture") << QStringLiteral("生成词云") << QByteArray("echo 没有图\n")
                                << QStringLiteral("没有图\n\n词云图片生成失败!");
    // A picture does exist here, copied to the place where the cloud is expected. The failed exit
    // code takes precedence: the picture is not shown and both messages are reported.
    QTest::newRow("picture of a failed run") << QStringLiteral("生成词云")
                                             << QByteArray("cp ./WordCloudImages/心形.png \"$TMPDIR/WordCloud.png\"\nexit 1\n")
                                             << QStringLiteral("\n脚本运行失败, 退出码: 1\n词云图片生成失败!");
}

void TestAnalysisCommands::failuresLeaveTheDocument()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, body);
    QFETCH(QString, reported);
    NEED_DOCUMENT();
    const QString text = QStringLiteral("我们在北京的公园里看见美丽的花朵。");
    editor->setPlainText(text);
    // Looks the number up from the name, the reverse of the usual direction, since the rows carry
    // names while the script map is keyed by number.
    const int code = g_commandNameMap.key(command);
    StandIn standIn(g_commandScriptMap.value(CommandId(code)), body);
    // Command 38 asks for a part of speech and 39 shows no dialog. The others open an option
    // dialog, which is accepted with the settings it comes up with.
    if (code == 38)
        pickNextItem(QStringLiteral("名词"));
    else if (code != 39)
        acceptNextDialog();
    const int documents = documentCount();
    window->runCommand(command);

    // Compared as a whole, so an extra or missing line feed between the script's output and the
    // message counts as a failure.
    QCOMPARE(output(), QString(40, QLatin1Char('-')) + QLatin1Char('\n') + reported);
    QCOMPARE(window->mainTabWidget->currentWidget(), window->commandOutputDialog);
    QCOMPARE(documentCount(), documents);
    QCOMPARE(editor->toPlainText(), text);
}

void TestAnalysisCommands::segmentation()
{
    if (!jieba)
        QSKIP("python3-jieba is not installed");
    NEED_DOCUMENT();
    editor->setPlainText(QStringLiteral("我来到北京清华大学"));
    const int documents = documentCount();
    window->runCommand(QStringLiteral("当前文件分词"));
    // The result goes to the output window alone. The document count below confirms that
    // segmentation opens no new page.
    QCOMPARE(output(), QString(40, QLatin1Char('-')) + QStringLiteral("\n我 / 来到 / 北京 / 清华大学\n"));
    QCOMPARE(documentCount(), documents);
}

void TestAnalysisCommands::characterFrequencyChart_data()
{
    QTest::addColumn<bool>("barChart");
    QTest::addColumn<int>("width");
    // The two widths differ, so a chart of a fixed size could not satisfy both rows.
    QTest::newRow("pie") << false << 600;
    QTest::newRow("bars") << true << 800;
}

void TestAnalysisCommands::characterFrequencyChart()
{
    QFETCH(bool, barChart);
    QFETCH(int, width);
    NEED_DOCUMENT();
    // Seven characters, just enough to be accepted. Four of seven is 57.14% and three of seven is
    // 42.86%, the figures expected below.
    editor->setPlainText(QStringLiteral("的的的的了了了"));
    acceptNextDialog([=](QDialog *dialog) {
        // Chosen explicitly because the dialog keeps its last target, which may be a folder.
        part<QRadioButton>(dialog, "currentFileRadioButton")->setChecked(true);
        part<QRadioButton>(dialog, barChart ? "barChartRadioButton" : "pieChartRadioButton")->setChecked(true);
        part<QSpinBox>(dialog, "widthSpinBox")->setValue(width);
    });
    const int documents = documentCount();
    window->runCommand(QStringLiteral("统计当前字频"));

    QVERIFY(output().contains(QStringLiteral("的 -> 57.14% (4)\n了 -> 42.86% (3)")));
    QCOMPARE(documentCount(), documents + 1);
    MdiChild *chart = window->activeMdiChild();
    // The chart opens in a new document that becomes the active one; the counted text stays in its
    // own editor.
    QVERIFY(chart != editor);
    const QList<QImage> pictures = picturesOf(chart->document());
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first().width(), width);
    QVERIFY(manyColours(pictures.first()));
    QCOMPARE(editor->toPlainText(), QStringLiteral("的的的的了了了"));
}

void TestAnalysisCommands::folderFrequencies_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("width"); // of the chart, set in the command's own dialog
    QTest::newRow("characters") << QStringLiteral("统计目录字频") << QStringLiteral("春 -> ") << 500;
    QTest::newRow("words") << QStringLiteral("统计目录词频") << QStringLiteral("春天 -> ") << 700;
}

void TestAnalysisCommands::folderFrequencies()
{
    QFETCH(QString, command);
    QFETCH(QString, row);
    QFETCH(int, width);
    const bool characters = command == QStringLiteral("统计目录字频");
    if (!characters && !jieba)
        QSKIP("python3-jieba is not installed");
    NEED_DOCUMENT();
    // An empty document shows that the folder commands take nothing from the editor.
    editor->setPlainText(QString());
    // Shared by both commands. The character dialog has its own field for the folder, while the
    // word command asks for it in a chooser first, so its option dialog needs just the width.
    const auto options = [this, width, characters](QDialog *dialog) {
        if (characters)
            part<QLineEdit>(dialog, "directoryNameLineEdit")->setText(textFolder);
        part<QSpinBox>(dialog, "widthSpinBox")->setValue(width);
    };
    if (characters)
        acceptNextDialog(options);
    else
        chooseFolderNext(textFolder, [options] { acceptNextDialog(options); });
    const int documents = documentCount();
    window->runCommand(command);
    QVERIFY2(output().contains(row), qPrintable(output()));
    QCOMPARE(documentCount(), documents + 1);
    const QList<QImage> pictures = picturesOf(window->activeMdiChild()->document());
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first().width(), width);
    window->charEvaluateDialog->setEvaluateTargetType(16);
}

void TestAnalysisCommands::highlight_data()
{
    QTest::addColumn<bool>("selection");
    QTest::newRow("whole document") << false;
    QTest::newRow("selection") << true;
}

void TestAnalysisCommands::highlight()
{
    QFETCH(bool, selection);
    if (!jieba)
        QSKIP("python3-jieba is not installed");
    NEED_DOCUMENT();
    const QString first = QStringLiteral("第一行不送去。");
    const QString sentence = QStringLiteral("我们在北京的公园里看见美丽的花朵。");
    editor->setPlainText(first + QLatin1Char('\n') + sentence);
    if (selection) {
        QTextCursor cursor = editor->textCursor();
        // The first line has seven characters and position 7 is the line break, so the selection
        // starts at 8, the first character of the second line.
        cursor.setPosition(first.size() + 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }
    pickNextItem(QStringLiteral("名词"));
    QString summary;
    // Queued after the picker's answer because the summary box appears after the script has run.
    // If some other widget turns up, summary stays empty and the check below fails.
    TestSupport::answerNextModal([&summary](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box)
            summary = box->windowTitle() + QLatin1Char('|') + box->text();
        widget->close();
    }, 30000);
    window->runCommand(QStringLiteral("根据指定词性高亮标注"));

    QVERIFY2(summary.startsWith(QStringLiteral("Information|词性 n (名词): 共 2 处")), qPrintable(summary));
    // Both rows expect the same two words, as the first line holds no noun. With a selection, this
    // also shows that the unselected line stays in the document.
    QCOMPARE(coloured(editor->document(), QColor(0xFF, 0, 0)), QStringList({"公园", "花朵"}));
    QCOMPARE(editor->toPlainText(), first + QLatin1Char('\n') + sentence);
    // The change is one step that can be undone.
    editor->undo();
    QCOMPARE(editor->toPlainText(), first + QLatin1Char('\n') + sentence);
}

void TestAnalysisCommands::wordCloudPicture()
{
    if (!hasPythonModules(QStringLiteral("jieba, wordcloud, numpy")))
        QSKIP("python3-wordcloud is not installed");
    NEED_DOCUMENT();
    editor->setPlainText(QStringLiteral("春天来了，花开了，春天的花园里开满了美丽的花朵。"));
    // The mask is picked with the dialog's chooser before OK is accepted.
    const QString mask = QDir::current().absoluteFilePath(QStringLiteral("WordCloudImages/心形.png"));
    TestSupport::answerNextModal([mask](QWidget *widget) {
        auto *dialog = qobject_cast<WordCloudDialog *>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        // Three steps are nested here. The chooser is answered with the mask path, and just before
        // it closes an answer is queued for the word cloud dialog, which is the active modal again
        // afterwards and gets its OK click.
        chooseFolderNext(mask, [dialog] {
            TestSupport::answerNextModal([dialog](QWidget *) {
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            });
        });
        // Comes last because the click opens the chooser and does not return until it is closed;
        // the answer has to be in place by then.
        part<QPushButton>(dialog, "maskFilePushButton")->click();
    });
    const int documents = documentCount();
    window->wordCloud();

    QVERIFY2(!output().contains(QStringLiteral("失败")), qPrintable(output()));
    QCOMPARE(documentCount(), documents + 1);
    const QList<QImage> pictures = picturesOf(window->activeMdiChild()->document());
    QCOMPARE(pictures.size(), 1);
    QVERIFY(manyColours(pictures.first()));

    // Cancelled: nothing runs.
    window->commandOutputDialog->clearOutput();
    // The document count below is still one above the start: the cancelled call adds no picture of
    // its own.
    rejectNextDialog();
    window->wordCloud();
    QCOMPARE(output(), QString());
    QCOMPARE(documentCount(), documents + 1);
}

void TestAnalysisCommands::textAnalysisMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("printed");   // a line the command output window shows
    QTest::addColumn<bool>("picture");      // a new document holds the chart or the cloud
    QTest::newRow("word cloud") << "词云" << "词云图片: " << true;
    QTest::newRow("current characters") << "统计当前字频" << "京 -> " << true;
    QTest::newRow("folder characters") << "统计目录字频" << "春 -> " << true;
    QTest::newRow("segmentation") << "当前文件分词" << "我 / 来到 / 北京 / 清华大学" << false;
    QTest::newRow("current words") << "统计当前词频" << "北京 -> " << true;
    QTest::newRow("folder words") << "统计目录词频" << "春天 -> " << true;
    QTest::newRow("tagging") << "当前文件词性标注" << "北京/ns" << false;
    // An empty text means that the output window is not searched. This command shows its result in
    // the document and a summary box.
    QTest::newRow("highlight") << "根据指定词性高亮标注" << "" << false;
}

void TestAnalysisCommands::textAnalysisMenu()
{
    QFETCH(QString, action);
    QFETCH(QString, printed);
    QFETCH(bool, picture);
    // Checked for all rows alike, although the word cloud is the only entry named after the second
    // module.
    if (!hasPythonModules(QStringLiteral("jieba, wordcloud, numpy")))
        QSKIP("python3-jieba or python3-wordcloud is not installed");
    NEED_DOCUMENT();
    const QString text = QStringLiteral("我来到北京清华大学，春天的花开了。");
    editor->setPlainText(text);

    // The submenu is the last entry of 工具.
    QMenu *tools = window->toolsMenu;
    // The position is part of the check: an entry added to the menu behind this one makes it fail.
    QCOMPARE(tools->actions().last()->menu(), window->textAnalysisMenu);
    QCOMPARE(window->textAnalysisMenu->title(), QStringLiteral("文本分析"));
    QAction *entry = nullptr;
    // Found by its label, so the rows must use the exact menu text. An entry that is absent leaves
    // the pointer null and stops the test before it is triggered.
    for (QAction *candidate : window->textAnalysisMenu->actions())
        if (candidate->text() == action)
            entry = candidate;
    QVERIFY(entry);

    QString summary;
    // Prepares the dialogs of the chosen entry. Segmentation has no branch since it runs without
    // one.
    if (action == QStringLiteral("词云")) {
        // A mask path typed into the dialog, without its chooser.
        const QString mask = QDir::current().absoluteFilePath(QStringLiteral("WordCloudImages/心形.png"));
        acceptNextDialog([mask](QDialog *dialog) { part<QLineEdit>(dialog, "maskFileLineEdit")->setText(mask); });
    } else if (action == QStringLiteral("统计当前字频")) {
        acceptNextDialog([](QDialog *dialog) { part<QRadioButton>(dialog, "currentFileRadioButton")->setChecked(true); });
    } else if (action == QStringLiteral("统计目录字频")) {
        acceptNextDialog([this](QDialog *dialog) {
            part<QLineEdit>(dialog, "directoryNameLineEdit")->setText(textFolder);
        });
    } else if (action == QStringLiteral("统计目录词频")) {
        chooseFolderNext(textFolder, [] { acceptNextDialog(); });
    } else if (action == QStringLiteral("统计当前词频") || action == QStringLiteral("当前文件词性标注")) {
        acceptNextDialog();
    } else if (action == QStringLiteral("根据指定词性高亮标注")) {
        pickNextItem(QStringLiteral("地名"));
        TestSupport::answerNextModal([&summary](QWidget *widget) {
            if (auto *box = qobject_cast<QMessageBox *>(widget))
                summary = box->text();
            widget->close();
        }, 30000);
    }
    const int documents = documentCount();
    entry->trigger();

    // 失败 is the word for failure in the reported messages, so its absence rules those out before
    // the details are checked.
    QVERIFY2(!output().contains(QStringLiteral("失败")), qPrintable(output()));
    if (!printed.isEmpty())
        QVERIFY2(output().contains(printed), qPrintable(output()));
    QCOMPARE(documentCount(), documents + (picture ? 1 : 0));
    if (picture) {
        const QList<QImage> pictures = picturesOf(window->activeMdiChild()->document());
        QCOMPARE(pictures.size(), 1);
        QVERIFY(manyColours(pictures.first()));
    }
    if (action == QStringLiteral("根据指定词性高亮标注")) {
        QVERIFY2(summary.contains(QStringLiteral("地名")), qPrintable(summary));
        // Of the words in the text, just 北京 is tagged as a place name; the university next to it
        // must stay uncoloured.
        QCOMPARE(coloured(editor->document(), QColor(0xFF, 0, 0)), QStringList{"北京"});
    }
    QCOMPARE(editor->toPlainText(), text);
    window->charEvaluateDialog->setEvaluateTargetType(16);
}

void TestAnalysisCommands::statistics()
{
    QString shown;
    // Does not use NEED_DOCUMENT(), because the second half of the test is about having no
    // document and must run in either case.
    if (MdiChild *editor = document()) {
        editor->setPlainText(QStringLiteral("ab\nc d"));
        TestSupport::answerNextModal([&shown](QWidget *widget) {
            // The class name is recorded next to the title, which tells the dialog from a message
            // box with the same title.
            shown = widget->windowTitle() + QLatin1Char('|') + widget->metaObject()->className();
            widget->close();
        });
        window->statistics();
        QCOMPARE(shown, QStringLiteral("统计信息|StatisticsDialog"));
        // An unmodified document can be closed without a question that would keep the window open.
        editor->document()->setModified(false);
        window->mdiArea->closeAllSubWindows();
        // Retried while events are processed, since a closed window may leave the list a little
        // later.
        QTRY_COMPARE(documentCount(), 0);
    }

    // Without a document: the error box, and no command runs.
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &shown);
    window->statistics();
    QCOMPARE(shown, QStringLiteral("没有打开的文档"));
    StandIn standIn(QStringLiteral("./Utilities/JieBa.py"), "touch '" + record.toUtf8() + "'\n");
    window->runCommand(QStringLiteral("当前文件分词"));
    QVERIFY(!QFileInfo::exists(record));
    QCOMPARE(output(), QString());
    // init() trims surplus documents but does not create one, so a test running after this one
    // would otherwise be skipped.
    window->newFile();
}

TESSARINE_TEST_MAIN(TestAnalysisCommands)
#include "tst_analysiscommands.moc"
