/*
 * Connects the language commands of the main window to the code that does the work, in three
 * strands. Analysis commands gather options from dialogs, run a script on the text or a folder,
 * and send its output to the output tab, a chart, a word cloud or back into the document. Marking
 * and embellishing commands set g_embellishType and then run the document's lines through worker
 * threads, with a progress dialog, before replacing the text. Dictionary lookups fill one dock
 * that shows either a list of headwords or a single entry. The dialogs and the dictionary database
 * are created on first use and kept.
 */
#include "app/mainwindow.h"

#include "app/globals.h"
#include "app/outputdialogex.h"
#include "editor/documentreplace.h"
#include "editor/mdichild.h"
#include "language/analysisoutput.h"
#include "language/analysisrun.h"
#include "language/charevaluatedialog.h"
#include "language/dictionarydatabase.h"
#include "language/embellishrun.h"
#include "language/frequencychart.h"
#include "language/statisticsdialog.h"
#include "language/wordclouddialog.h"
#include "language/wordevaluatedialog.h"

#include <QCoreApplication>
#include <QAction>
#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QtDebug>

namespace {

// Counted in code points and inclusive: a text of 7 is analysed, one of 6 is refused.
const int minimumTextLength = 7;

// The scripts receive switches as these words on their argument list, not as 1 and 0.
QString flagText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Blocks until the box is closed. The button text is set by hand, so it comes from this program's
// own translations.
void messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MainWindow", "确定"));
    box.exec();
}

// The name under which a chart picture is kept in its document.
QString chartPictureName()
{
    // The counter is shared by all documents of the session, so no two charts get the same name:
    // the first is ZenithEdition000001.png, the next ZenithEdition000002.png.
    static int count = 0;
    return QStringLiteral("ZenithEdition%1.png").arg(++count, 6, 10, QLatin1Char('0'));
}

// Puts page into the dictionary dock, which holds one page at a time.
void showDictPage(QDockWidget *dock, QWidget *page)
{
    if (dock->widget() != page)
        dock->setWidget(page);
    // A widget given to a dock that is already visible stays hidden until it is shown explicitly.
    page->show();
}

// Entry text of one headword: one block per row, the word and "～" highlighted.
QString dictEntryHtml(const QVector<QStringList> &rows, unsigned int code, const QString &word)
{
    // The steps run in a fixed order: build the plain block, escape it, highlight, and only then
    // put in the pinyin spans. Escaping later would destroy the tags, and spans put in earlier
    // would let a headword such as "font" match inside the markup.
    const QString mark = QStringLiteral("<font color=\"DarkOrange\">%1</font>");
    // Pinyin goes in the generic sans-serif face: some Chinese faces (WenQuanYi
    // Micro Hei) have empty glyphs for the third-tone letters. Private-use marks
    // hold its place until the highlighting is done.
    const QChar pinyinStart(0xE000);
    const QChar pinyinEnd(0xE001);
    auto pinyin = [&](const QString &text) { return text.isEmpty() ? text : pinyinStart + text + pinyinEnd; };
    QString html;
    // Columns are read with value(), which gives an empty string for a column the row lacks.
    for (const QStringList &row : rows) {
        QString block = row.value(0) + QStringLiteral(": ");
        if (code == TEMPLATE_TYPE_SQLITE_DB_IDIOM_DICTIONARY) {
            block += pinyin(row.value(1)) + QLatin1Char(' ') + row.value(2);
        } else {
            // Columns: word, definition, pinyin, part of speech. The part of
            // speech stands in for a missing definition.
            QStringList parts{pinyin(row.value(2)), row.value(1)};
            if (row.value(1).isEmpty() && !row.value(3).isEmpty())
                parts.last() = QStringLiteral("〔") + row.value(3) + QStringLiteral("〕");
            // Dropping the empty parts keeps join() from leaving stray spaces. A row with no
            // pinyin, no definition and the part of speech "名" becomes the word, a colon and
            // "〔名〕".
            parts.removeAll(QString());
            block += parts.join(QLatin1Char(' '));
        }
        block = block.toHtmlEscaped();
        // The block is already escaped, so the word must be escaped too: "a&b" is found only as
        // "a&amp;b". An empty word is skipped, as replacing it would put a mark between all
        // characters.
        const QString escapedWord = word.toHtmlEscaped();
        if (!escapedWord.isEmpty())
            block.replace(escapedWord, mark.arg(escapedWord));
        // When the word itself is "～" it was marked just above; a second pass would nest the tags.
        if (word != QStringLiteral("～"))
            block.replace(QStringLiteral("～"), mark.arg(QStringLiteral("～")));
        block.replace(pinyinStart, QStringLiteral("<span style=\"font-family: sans-serif\">"));
        block.replace(pinyinEnd, QStringLiteral("</span>"));
        html += QStringLiteral("<p>") + block + QStringLiteral("</p>");
    }
    return html;
}

} // namespace

// Runs one analysis command, given by its display name, from input check to shown result. The name
// is turned back into its code, the switch builds the script's arguments in the order the script
// gets them, and the code then decides where the output goes. A cancelled dialog returns before
// anything is run.
void MainWindow::runCommand(const QString &name)
{
    qDebug() << "void MainWindow::runCommand(const QString&)" << "name =" << name;
    // The dialogs below run event loops of their own, in which the editor may be closed; the
    // pointer then becomes null and is tested again before the text is replaced.
    QPointer<MdiChild> editor = activeMdiChild();
    if (!editor)
        return;
    const bool selectionSent = editor->textCursor().hasSelection();
    // Taken through a fragment because selectedText() would separate paragraphs with U+2029
    // instead of line feeds.
    const QString text = selectionSent ? editor->textCursor().selection().toPlainText()
                                       : editor->toPlainText();

    int code = 0;
    // The map leads from code to name, so it is searched by value. A name it does not hold leaves
    // code at 0.
    for (auto it = g_commandNameMap.cbegin(); it != g_commandNameMap.cend(); ++it) {
        if (it.value() == name) {
            code = it.key();
            break;
        }
    }
    // A character outside the basic plane takes two QChars but counts once here. The folder
    // commands are exempt, as their input is not the document.
    const int length = text.toUcs4().size();
    if (length < minimumTextLength && code != COMMAND_ID_DIRECTORY_CHAR_FREQUENCY
        && code != COMMAND_ID_DIRECTORY_WORD_FREQUENCY) {
        messageBox(this, QMessageBox::Information, tr("错误"),
                   tr("待测评文档字符数不能小于: ") + QString::number(minimumTextLength)
                       + tr(", 当前文档字符数: ") + QString::number(length));
        return;
    }
    const QString script = g_commandScriptMap.value(CommandId(code));
    qDebug() << "item = " + name;
    qDebug() << "cmd = " + script;

    if (!charEvaluateDialog)
        charEvaluateDialog = new CharEvaluateDialog(this);
    if (!wordEvaluateDialog)
        wordEvaluateDialog = new WordEvaluateDialog(this);

    QStringList arguments;
    bool folderInput = false;
    // The chart of a frequency run follows the dialog its options came from.
    int topN = 0;
    int chartWidth = 0;
    bool barChart = false;
    switch (code) {
    case COMMAND_ID_DIRECTORY_CHAR_FREQUENCY:
        // The folder command only presets the target and then shares the dialog handling of the
        // current-text command.
        charEvaluateDialog->setEvaluateTargetType(COMMAND_ID_DIRECTORY_CHAR_FREQUENCY);
        Q_FALLTHROUGH();
    case COMMAND_ID_CURRENT_CHAR_FREQUENCY:
        if (charEvaluateDialog->exec() != QDialog::Accepted)
            return;
        // The dialog's answer decides, not the command. The arguments end up as the flag alone, or
        // as the flag followed by the folder, since the flag is prepended.
        if (charEvaluateDialog->getEvaluateTargetType() == COMMAND_ID_DIRECTORY_CHAR_FREQUENCY) {
            arguments << charEvaluateDialog->getDirectoryName();
            folderInput = true;
        }
        arguments.prepend(flagText(charEvaluateDialog->includeNonChinese()));
        topN = charEvaluateDialog->getCharCount();
        chartWidth = charEvaluateDialog->getWidth();
        barChart = charEvaluateDialog->isChartTypeBarChart();
        break;
    case COMMAND_ID_CURRENT_FILE_SEGMENTATION:
        arguments << QStringLiteral("seg");
        break;
    case COMMAND_ID_CURRENT_WORD_FREQUENCY:
    case COMMAND_ID_DIRECTORY_WORD_FREQUENCY: {
        QString folder;
        if (code == COMMAND_ID_DIRECTORY_WORD_FREQUENCY) {
            folder = QFileDialog::getExistingDirectory(nullptr, QString(), QString(),
                                                       QFileDialog::ShowDirsOnly);
            if (folder.isEmpty())
                return;
        }
        wordEvaluateDialog->setType(CommandId(code));
        wordEvaluateDialog->setDirectory(folder);
        if (wordEvaluateDialog->exec() != QDialog::Accepted)
            return;
        // Read back because the folder may have been changed in the dialog.
        folder = wordEvaluateDialog->getDirectory();
        arguments << QStringLiteral("freq") << flagText(wordEvaluateDialog->includeNonChinese())
                  << flagText(wordEvaluateDialog->includeOneCharacterChinese())
                  << flagText(wordEvaluateDialog->includeHighFreqFunctionWord());
        // A folder chosen in the dialog is analysed; without one, the text.
        if (wordEvaluateDialog->isDirectoryTarget() && !folder.isEmpty()) {
            arguments << folder;
            folderInput = true;
            qDebug() << "dirName = " + folder;
        }
        topN = wordEvaluateDialog->getWordCount();
        chartWidth = wordEvaluateDialog->getWidth();
        barChart = wordEvaluateDialog->isChartTypeBarChart();
        break;
    }
    case COMMAND_ID_CURRENT_FILE_POS_TAGGING:
        wordEvaluateDialog->setType(COMMAND_ID_CURRENT_FILE_POS_TAGGING);
        if (wordEvaluateDialog->exec() != QDialog::Accepted)
            return;
        arguments << QStringLiteral("flag") << flagText(wordEvaluateDialog->includeNonChinese());
        break;
    case COMMAND_ID_POS_HIGHLIGHT: {
        bool ok = false;
        const QString partOfSpeech = QInputDialog::getItem(this, tr("按词性高亮统计"), tr("请指定词性:"),
                                                           g_partOfSpeechNameList, 0, false, &ok);
        // The two lists run parallel: the position of the chosen name picks the tag. The upper
        // bound guards against a tag list shorter than the name list.
        const int index = g_partOfSpeechNameList.indexOf(partOfSpeech);
        if (!ok || partOfSpeech.isEmpty() || index < 0 || index >= g_partOfSpeechTagList.size())
            return;
        const QString tag = g_partOfSpeechTagList.at(index);
        arguments << QStringLiteral("highlight") << tag;
        qDebug() << "partOfSpeech =" << partOfSpeech << "tag =" << tag;
        break;
    }
    case COMMAND_ID_WORD_CLOUD:
        // The dialog is not opened here; its present settings are used. wordCloud() has it
        // accepted first, and a dialog created at this point supplies its initial values.
        if (!wordCloudDialog)
            wordCloudDialog = new WordCloudDialog(this);
        arguments << wordCloudDialog->getMaskFileName() << wordCloudDialog->getBackgroundColor()
                  << QString::number(wordCloudDialog->getMaxFontSize())
                  << QString::number(wordCloudDialog->getMaxWordCount());
        break;
    // A code without a case ends here, before a script is started.
    default:
        return;
    }

    // With folder input the text pointer is null, and the folder is already among the arguments.
    // An empty failure text stands for success from here on.
    const AnalysisRunResult result =
        runAnalysisScript(script, arguments, folderInput ? nullptr : &text, this);
    QString failure = result.failureText();

    if (code == COMMAND_ID_POS_HIGHLIGHT) {
        QString html;
        QString summary;
        // Only a complete document replaces the text; the change can be undone.
        if (failure.isEmpty() && editor && splitHighlightOutput(result.output, &html, &summary)) {
            QTextCursor cursor = editor->textCursor();
            // Without a selection the whole document was analysed, so the whole document is what
            // the result replaces.
            if (!selectionSent)
                cursor.select(QTextCursor::Document);
            // The edit block joins removal and insertion into one undo step.
            cursor.beginEditBlock();
            cursor.removeSelectedText();
            cursor.insertHtml(html);
            cursor.endEditBlock();
            messageBox(this, QMessageBox::Information, QStringLiteral("Information"), summary);
        } else {
            // No failure was reported, so either the output could not be split or the editor has
            // been closed.
            if (failure.isEmpty())
                failure = tr("脚本输出不完整, 文档未改动");
            commandOutputDialog->appendOutput(extendOutput(result.output));
            commandOutputDialog->appendOutput(failure);
            activateTab(QStringLiteral("OutputDialog"));
        }
    } else {
        // The extended output is both what the user reads and what the chart is parsed from
        // further down.
        const QString output = extendOutput(result.output);
        commandOutputDialog->appendOutput(output);
        if (!failure.isEmpty())
            commandOutputDialog->appendOutput(failure);
        // The raw result is shown in any case, even when a picture follows or the run failed.
        activateTab(QStringLiteral("OutputDialog"));

        if (code == COMMAND_ID_WORD_CLOUD) {
            if (failure.isEmpty() && !result.wordCloud.isNull()) {
                newFile();
                // newFile() leads to a new document, so the analysed text is left alone; the
                // picture goes to the editor that is active afterwards.
                if (MdiChild *document = activeMdiChild())
                    insertPicture(document,
                                  QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                                      + QStringLiteral("/WordCloud.png"),
                                  result.wordCloud);
            } else {
                commandOutputDialog->appendOutput(tr("词云图片生成失败!"));
            }
        } else if (failure.isEmpty() && chartWidth > 0) {
            // Only the frequency commands set chartWidth; segmentation and tagging leave it at 0
            // and so get no chart. An empty title means that the output was not recognised.
            const FrequencyTable table = parseFrequencyOutput(output, topN);
            if (table.title.isEmpty()) {
                commandOutputDialog->appendOutput(tr("无法识别脚本输出, 未生成图表"));
            } else {
                const QImage chart = renderFrequencyChart(table, barChart, chartWidth);
                newFile();
                if (MdiChild *document = activeMdiChild()) {
                    document->moveCursor(QTextCursor::Start);
                    insertPicture(document, chartPictureName(), chart);
                }
            }
        }
    }

    QString argumentText;
    for (const QString &argument : result.arguments)
        argumentText += argument + QLatin1Char(' ');
    // Logs the arguments reported by the run, not the local list.
    qDebug() << "cmd = " + script + "\narguments = " + argumentText;
}


// Segments the active document with worker threads and writes the marked or embellished text back.
// A dry run shows the source text with its marks, otherwise the embellished text is written.
// Returns 256 without an editor, 1 after a cancel and 0xFFFF otherwise, also when the workers are
// still finishing as the writing starts. A cancelled run still renders the lines it finished.
int MainWindow::embellishDocument(unsigned int embellishType, bool dryRun)
{
    qDebug() << "int MainWindow::embellishDocument(unsigned int, bool)" << "embellishType =" << embellishType
             << "dryRun =" << dryRun;
    // The result goes to this editor even when another one becomes active meanwhile.
    QPointer<MdiChild> editor = activeMdiChild();
    if (!editor)
        return 256;

    // Empty lines are kept, so line numbers match the document and even an empty document gives
    // one line to work on.
    const QStringList lines = editor->toPlainText().split(QLatin1Char('\n'));
    const int lineCount = lines.size();
    EmbellishRun run(lines, embellishType);
    int result = 0xFFFF;
    {
        QProgressDialog progress(QString(), tr("中止"), 0, lineCount, this);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        // With reset and close switched off, reaching the maximum neither clears nor hides the
        // dialog. It goes away at the end of this block, before the document is written.
        progress.setAutoReset(false);
        progress.setAutoClose(false);
        progress.show();
        progress.setValue(0);

        QElapsedTimer clock;
        clock.start();
        // A positive embellishWorkerCount overrides the number suggested by the system; qMax
        // ensures at least one worker.
        const int threadCount = embellishWorkerCount > 0 ? embellishWorkerCount : QThread::idealThreadCount();
        run.start(qMax(1, threadCount));

        // Waits for the workers up to a second at a time, the window staying responsive;
        // the wait ends early on "中止" or when the last worker is done. Once
        // the rest is expected within about a second, the wait ends and the
        // marks of the lines done are written while the workers finish.
        const qint64 overlapMs = 1000;
        // The first wait is short, so a small document is done without a noticeable pause.
        qint64 nextWaitMs = 20;
        QEventLoop loop;
        QTimer tick;
        tick.setSingleShot(true);
        connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
        // Escape only hides the dialog; it stops the run as "中止" does.
        connect(&progress, &QDialog::rejected, &progress, &QProgressDialog::cancel);
        connect(&progress, &QDialog::rejected, &loop, &QEventLoop::quit);
        // The callback is delivered in the loop's thread. It comes once per worker, and only the
        // last one may end the wait.
        run.notifyWhenFinished(&loop, [&run, &loop]() {
            if (run.finished())
                loop.quit();
        });
        for (;;) {
            // Tested before the loop is entered: a finish or cancel that came in between has
            // already used up its quit, and the loop would sit until the timer fires.
            if (!run.finished() && !progress.wasCanceled()) {
                tick.start(int(nextWaitMs));
                loop.exec();
            }
            // A cancelled dialog has hid itself; setting its value would show it again.
            if (progress.wasCanceled()) {
                // Returns only after all workers have stopped, so their results can be read below.
                run.cancel();
                result = 1;
                break;
            }
            // The shared index starts at -1 and counts lines handed out, so it is brought into 0
            // to lineCount before it is used for estimates.
            const int index = qBound(0, run.currentIndex(), lineCount);
            if (run.pollWorkers(0))
                break;
            // Decided before the dialog is updated: its update repaints it.
            const qint64 remainingMs = index > 0 ? clock.elapsed() * (lineCount - index) / index : -1;
            // With 200 of 300 lines taken after 4000 ms, the rest is put at 4000 * 100 / 200 =
            // 2000 ms. That is above 1000, so the loop goes on, and the next wait is (2000 - 1000)
            // / 2 = 500 ms.
            if (index > 0 && remainingMs <= overlapMs)
                break;
            progress.setValue(index);
            const qint64 elapsed = clock.elapsed() / 1000;
            const qint64 estimate = elapsed * (lineCount / qMax(1, index));
            progress.setLabelText(tr("工作进行中... 第%1行 / 共%2行.\n").arg(index).arg(lineCount)
                                  + tr("已用时: ") + embellishDurationText(elapsed) + QStringLiteral(",\t")
                                  + tr("估计总用时: ") + embellishDurationText(estimate));
            // Half the time until the rest should be within reach: an early
            // estimate that is too long is corrected before it is reached.
            // With no line done yet (a word list still loading) there is no
            // estimate: look again soon.
            nextWaitMs = index > 0 ? qBound<qint64>(50, (remainingMs - overlapMs) / 2, 1000) : 50;
        }
        if (result != 1)
            progress.setValue(lineCount);
    }

    // Events handled during the wait may have closed the document; the results are then dropped
    // and only the code is returned.
    if (!editor) {
        qWarning() << "The document of the run was closed, nothing rendered";
        return result;
    }

    if (dryRun)
        editor->toggleShowSymbol(false);
    // The marked text and, after a cancel, the lines the run did not reach
    // (as plain text) replace the document in one step.
    EmbellishRun::Rendering rendering;
    replaceDocumentContent(editor, [&](QTextCursor &cursor) {
        // renderInto() may be called while workers run, as it waits for the lines it needs. The
        // unprocessed lines, by contrast, are settled only once all workers have ended, so
        // waitForAll() must come between the two.
        rendering = run.renderInto(cursor, dryRun);
        // The workers may still be ending after the last line.
        run.waitForAll();
        const QStringList rest = run.unprocessedLines();
        const bool reached = qBound(0, run.currentIndex(), lineCount) > 0;
        if (!rest.isEmpty()) {
            cursor.movePosition(QTextCursor::End);
            // Rendered text is followed by a new block, so the rest starts on a line of its own.
            // If 3 of 5 lines were reached, the last two follow after the break; if none was, the
            // rest goes in without a blank line before it. The empty character format keeps the
            // mark colours from running on.
            if (reached)
                cursor.insertBlock(cursor.blockFormat(), QTextCharFormat());
            cursor.insertText(rest.join(QLatin1Char('\n')), QTextCharFormat());
        }
    });

    const QString message =
        embellishResultMessage(embellishType, rendering.markCount, rendering.blackCount, rendering.whiteCount);
    // The box is off unless the setting turns it on, and its check box turns it off again. The
    // status bar gets the message either way.
    if (settings.value(QStringLiteral("ShowSpellingResultMessageBox"), 0).toBool() && !message.isEmpty()) {
        QMessageBox box(QMessageBox::Information, tr("提示"), message, QMessageBox::Ok, this);
        box.button(QMessageBox::Ok)->setText(tr("确定"));
        auto *dontShow = new QCheckBox(tr("不再显示此提示框"));
        box.setCheckBox(dontShow);
        box.exec();
        if (dontShow->isChecked())
            settings.setValue(QStringLiteral("ShowSpellingResultMessageBox"), false);
    }
    statusBar()->showMessage(message, 7000);
    return result;
}

// Marks without changing words. The global is set besides the argument because the rendering reads
// g_embellishType itself; the slots below do the same for their own types.
void MainWindow::synonymMark()
{
    qDebug() << "void MainWindow::synonymMark()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    embellishDocument(g_embellishType, true);
}

void MainWindow::expandMark()
{
    qDebug() << "void MainWindow::expandMark()";
    g_embellishType = TEMPLATE_TYPE_TSM_FILE_ATOM_TOC;
    embellishDocument(g_embellishType, true);
}

void MainWindow::antonymMark()
{
    qDebug() << "void MainWindow::antonymMark()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_ANTONYM;
    embellishDocument(g_embellishType, true);
}

// Serves two actions and tells them apart by sender(), so a direct call without one of them as
// sender does nothing.
void MainWindow::newWordList()
{
    qDebug() << "void MainWindow::newWordList()";
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    quint32 type;
    if (sender() && sender() == gp_synonymListAct)
        type = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    else if (sender() && sender() == gp_antonymListAct)
        type = TEMPLATE_TYPE_SQLITE_DB_ANTONYM;
    else
        return;
    // The list is built for the type in the global, so it is switched for this one call and put
    // back. A later rendering thus keeps the type of the last run.
    const quint32 previous = g_embellishType;
    g_embellishType = type;
    editor->newWordList(QString(), QPoint(0, 0));
    g_embellishType = previous;
}

// Passes false for the dry run, so the document receives the embellished text instead of the
// marked source.
void MainWindow::synonymEmbellish()
{
    qDebug() << "void MainWindow::synonymEmbellish()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    embellishDocument(g_embellishType, false);
}

void MainWindow::atomTemplateEmbellish()
{
    qDebug() << "void MainWindow::atomTemplateEmbellish()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_ATOM;
    embellishDocument(g_embellishType, false);
}

// Uses the same list as spellingMark(), but writes the corrected text into the document.
void MainWindow::autoSpellingCorrection()
{
    qDebug() << "void MainWindow::autoSpellingCorrection()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST;
    embellishDocument(g_embellishType, false);
}

void MainWindow::adjectiveWordMark()
{
    qDebug() << "void MainWindow::adjectiveWordMark()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_ADJECTIVE_WORD;
    embellishDocument(g_embellishType, true);
}

void MainWindow::sensitiveWordMark()
{
    qDebug() << "void MainWindow::sensitiveWordMark()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD;
    embellishDocument(g_embellishType, true);
}

void MainWindow::spellingMark()
{
    qDebug() << "void MainWindow::spellingMark()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST;
    embellishDocument(g_embellishType, true);
}

void MainWindow::whiteListSpellingCheck()
{
    qDebug() << "void MainWindow::whiteListSpellingCheck()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST;
    embellishDocument(g_embellishType, true);
}

// Does the same run as spellingMark(): the black list alone, as a dry run.
void MainWindow::blackListSpellingCheck()
{
    qDebug() << "void MainWindow::blackListSpellingCheck()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST;
    embellishDocument(g_embellishType, true);
}

// Here each line goes through the black list first, and the white list then sees only what that
// left over.
void MainWindow::blackWhiteListSpellingCheck()
{
    qDebug() << "void MainWindow::blackWhiteListSpellingCheck()";
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_WHITE_LIST;
    embellishDocument(g_embellishType, true);
}

// Starts no run and leaves g_embellishType as it is; only the editor's highlighter is switched.
void MainWindow::userDefinedWordSpellingCheck()
{
    qDebug() << "void MainWindow::userDefinedWordSpellingCheck()";
    if (MdiChild *editor = activeMdiChild())
        editor->toggleHighlighter();
}

void MainWindow::magicLamp()
{
    qDebug() << "void MainWindow::magicLamp()";
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    // The editor and the type are set before the call and, unlike in newWordList(), stay set
    // afterwards.
    currentTextEdit = editor;
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    editor->magicLamp(editor->textCursor().selectedText(), QPoint(0, 0));
}

void MainWindow::statistics()
{
    qDebug() << "void MainWindow::statistics()";
    StatisticsDialog::showStatistics(activeMdiChild(), this);
}

// The dialog is the one runCommand() reads its options from, so accepting it is enough to pass
// them on. The code is turned into its name here and back into the code there.
void MainWindow::wordCloud()
{
    qDebug() << "void MainWindow::wordCloud()";
    if (!wordCloudDialog)
        wordCloudDialog = new WordCloudDialog(this);
    if (wordCloudDialog->exec() == QDialog::Accepted)
        runCommand(g_commandNameMap.value(COMMAND_ID_WORD_CLOUD));
}

void MainWindow::runAnalysisCommand()
{
    qDebug() << "void MainWindow::runAnalysisCommand()";
    // The action's text serves as the command name and must equal the name in g_commandNameMap
    // exactly. A sender that is no action is ignored.
    if (auto *action = qobject_cast<QAction *>(sender()))
        runCommand(action->text());
}

// Looks word up in the dictionary chosen in the combo box and fills the headword list. A single
// headword switches the dock to its entry, a miss shows a red notice in the list, and several
// headwords leave the dock on its current page.
void MainWindow::dictSearch(const QString &word, const bool exactly)
{
    qDebug() << "void MainWindow::dictSearch(const QString&, const bool)" << "word =" << word
             << "exactly =" << exactly;
    const unsigned int code = dictComboBox->currentData().toUInt();
    if (!dictionaryDatabase)
        dictionaryDatabase = new DictionaryDatabase(this);
    const QVector<QStringList> rows = dictionaryDatabase->lookUp(code, word, !exactly);

    dictListWidget->clear();
    QStringList headwords;
    QSet<QString> seen; // a wildcard may match every word of the dictionary
    for (const QStringList &row : rows) {
        const QString headword = row.value(0);
        // A headword with several rows is listed once; the rows themselves are kept, so its entry
        // shows all of them.
        if (seen.contains(headword))
            continue;
        seen.insert(headword);
        headwords << headword;
    }
    // One insertion for the whole list.
    dictListWidget->addItems(headwords);
    const QBrush found(QColor(QStringLiteral("DarkOrange")));
    for (int i = 0; i < dictListWidget->count(); ++i)
        dictListWidget->item(i)->setForeground(found);
    if (headwords.isEmpty()) {
        auto *item = new QListWidgetItem(tr("未找到对应词条"), dictListWidget);
        item->setForeground(QBrush(QColor(QStringLiteral("Red"))));
        // No earlier definition stays on screen after a miss.
        dictTextEdit->clear();
        showDictPage(dictDock, dictListWidget);
        return;
    }
    // Counts distinct headwords, not rows: three rows for one word still open the entry, with
    // three paragraphs.
    if (headwords.size() == 1) {
        showDictPage(dictDock, dictTextEdit);
        dictTextEdit->setHtml(dictEntryHtml(rows, code, word));
    }
}

void MainWindow::dictSearch()
{
    qDebug() << "void MainWindow::dictSearch()";
    MdiChild *editor = activeMdiChild();
    if (!editor)
        return;
    // Only puts the selection into the search field; no lookup is called here.
    dictLineEdit->setText(editor->textCursor().selectedText());
}

void MainWindow::dictReturnPressed()
{
    qDebug() << "void MainWindow::dictReturnPressed()";
    dictSearch(dictLineEdit->text(), true);
}

void MainWindow::dictTextChanged(const QString &text)
{
    qDebug() << "void MainWindow::dictTextChanged(const QString&)" << "text =" << text;
    if (text.isEmpty())
        return;
    // The list comes to the front before the search, so several matches are visible at once; with
    // a single match dictSearch() replaces it by the entry.
    showDictPage(dictDock, dictListWidget);
    dictDock->show();
    dictSearch(text, false);
}

void MainWindow::dictWordSelected(QListWidgetItem *item)
{
    qDebug() << "void MainWindow::dictWordSelected(QListWidgetItem*)";
    // Searching exactly narrows the list to the chosen word, which brings up its entry instead of
    // the list.
    if (item && !item->text().isEmpty())
        dictSearch(item->text(), true);
}

void MainWindow::dictionaryChanged(int index)
{
    qDebug() << "void MainWindow::dictionaryChanged(int)" << "index =" << index;
    // The index is only logged, since dictSearch() reads the combo box itself. The current text is
    // searched again in the new dictionary, and an empty field changes nothing.
    dictTextChanged(dictLineEdit->text());
}
