/*
 * Turns a template file into generated text pieces and delivers them to a title string, a batch
 * file or the editor at its cursor. A start hands control to the driver, which calls back into
 * autoGenFinal and so into autoGenRun for each run; the slot for menu actions reaches autoGenRun
 * directly, with batch output off. The hooks installed at the end give the generation code its
 * access to editor, forms and docks, so they have to be in place before a run. autoGenTemplateFile
 * is shared by all of this: a run uses it to pick the output, and the substitute hook uses it to
 * pick the marker table and the form.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdichild.h"
#include "generation/autogeninputdialog.h"
#include "generation/autogeninputdialog4advertisement.h"
#include "generation/autogeninputdialog4advertisementsoft.h"
#include "generation/generationengine.h"
#include "generation/inputhistory.h"
#include "generation/placeholders.h"
#include "generation/poemconfigdialog.h"
#include "generation/textblockuserdata.h"

#include <QCoreApplication>
#include <QAction>
#include <QDockWidget>
#include <QListWidget>
#include <QSettings>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QtDebug>
#include <memory>

// Blocks until the user closes the box. The progress dialog is hidden but not deleted, because a
// later run of the same start may show it again.
void MainWindow::showAutoGenError(const QString &text)
{
    // The error stands alone, with no progress behind it.
    if (autoGenProgressDialog)
        autoGenProgressDialog->hide();
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MainWindow", "错误"), text, QMessageBox::Ok, this);
    // Replaces the label that Qt gives its standard button, so the text comes from this program's
    // own translations.
    box.setButtonText(QMessageBox::Ok, QCoreApplication::translate("MainWindow", "确定"));
    box.exec();
}

// The driver's callback for one run. Batch output is permitted here, but g_autoGenBatch still
// decides whether it is used.
bool MainWindow::autoGenFinal(QString &out, const QString &file)
{
    qDebug() << "bool MainWindow::autoGenFinal(QString&, const QString&)" << file;
    return autoGenRun(out, file, true);
}

// Delivers to the first target that applies: out for the title template, then the batch file, then
// the editor. Only the title case changes out. False means that generation failed, that there was
// no editor or that the batch file was not written.
bool MainWindow::autoGenRun(QString &out, const QString &file, bool allowBatch)
{
    // The argument is only a fallback, and a template that is already set wins. In a batch run the
    // two can differ: the member names the template to read and file names the output to write.
    // The member keeps its value after the run, so a caller that wants its own file used must
    // clear it first.
    if (autoGenTemplateFile.isEmpty())
        autoGenTemplateFile = file;
    qDebug() << "autoGenTemplateFile:" << autoGenTemplateFile;

    GenerationEngine engine;
    engine.substitute = autoGenHooks.substitute;
    // Set only while autoGenStart is running, so that its runs share what they have read; a run
    // from the action slot comes after the reset and does not see that cache.
    engine.readerCache = autoGenReaderCache;
    // Titles and files use no records.
    engine.keepRecords = autoGenTemplateFile != GenerationDriver::TITLE_TEMPLATE && !(allowBatch && g_autoGenBatch);
    if (GenerationEngine::isPoemTemplate(autoGenTemplateFile) && autoGenHooks.poemLineNumbers)
        engine.poemLineCount = autoGenHooks.poemLineNumbers();
    // Shown for the run only (for the driver's runs together); it cannot be
    // cancelled since the run takes no events.
    bool shown = false;
    // Captures the local flag by reference, which is sound because the engine that holds this
    // callback ends with the same function. If the first call reports a maximum of 40, a later
    // value of 45 is ignored and the bar stays where it was.
    engine.progress = [this, &shown](int value, int maximum) {
        if (!shown) {
            // During a start the dialog of an earlier run is still there and is used again, so it
            // must not be created twice.
            if (!autoGenProgressDialog) {
                autoGenProgressDialog = new QProgressDialog(this);
                autoGenProgressDialog->setCancelButton(nullptr);
                autoGenProgressDialog->setLabelText(QString());
                // No waiting time before the dialog may show. With auto close off as well,
                // reaching the maximum, say 40 of 40, does not hide the dialog between two runs.
                autoGenProgressDialog->setMinimumDuration(0);
                autoGenProgressDialog->setAutoClose(false);
            }
            // Clears the value left by an earlier run before the new range is set.
            autoGenProgressDialog->reset();
            autoGenProgressDialog->setRange(0, maximum);
            // Shown as the dialog shows itself once the work has begun, so
            // that setting a value does not ask it to show again.
            QMetaObject::invokeMethod(autoGenProgressDialog, "forceShow", Qt::DirectConnection);
            shown = true;
        }
        // The range stays as the first read set it; later pieces lie beyond
        // it, where the bar takes no value.
        if (value <= autoGenProgressDialog->maximum())
            autoGenProgressDialog->setValue(value);
    };
    // Does nothing while autoGenKeepProgressDialog is set, since autoGenStart then deletes the
    // dialog itself. Otherwise the pointer is cleared after the delete, so that the next run
    // builds a new dialog.
    const auto closeProgress = [this]() {
        if (autoGenProgressDialog && !autoGenKeepProgressDialog) {
            autoGenProgressDialog->hide();
            delete autoGenProgressDialog;
            autoGenProgressDialog = nullptr;
        }
    };

    GeneratedPieces pieces;
    // Nothing has been delivered yet at this point, so a failed run leaves out, the files and the
    // document as they were. During a start closeProgress keeps the dialog, and it is
    // showAutoGenError that takes it off the screen.
    if (engine.generate(autoGenTemplateFile, &pieces) != GenerationEngine::Success) {
        closeProgress();
        showAutoGenError(engine.errorText());
        return false;
    }
    closeProgress();

    // Appends, so a caller can collect the titles of several runs in one string. This comes before
    // the editor check because a title needs no open document.
    if (autoGenTemplateFile == GenerationDriver::TITLE_TEMPLATE) {
        out += GenerationDelivery::joinPieces(pieces);
        return true;
    }

    // Fetched after generation, just before use. Batch output passes through this check too, so it
    // also needs an active editor.
    QTextEdit *editor = autoGenHooks.activeEditor ? autoGenHooks.activeEditor() : nullptr;
    if (!editor)
        return false;
    const QTextCursor cursor = editor->textCursor();
    if (cursor.isNull())
        return false;

    if (allowBatch && g_autoGenBatch) {
        QString error;
        if (!GenerationDelivery::writeBatchFile(file, pieces, &error)) {
            // A failed write without an error text ends the run with no message box.
            if (!error.isEmpty())
                showAutoGenError(error);
            return false;
        }
        return true;
    }

    // Off while the pieces are inserted. There must be no return between this line and the one
    // that turns it on again, or it would stay off after the run.
    cursorTrackingEnabled = false;
    GenerationDelivery::insertPieces(cursor, pieces, highlightAutoGenContent,
                                     highlightAutoGenContentColor, autoGenHooks.attachRecords);
    cursorTrackingEnabled = true;
    return true;
}

void MainWindow::autoGenStart()
{
    qDebug() << "void MainWindow::autoGenStart()";
    // The runs of one start read each template file once and share one
    // progress dialog.
    autoGenReaderCache = std::make_shared<GenerationReaderCache>();
    // Has to be set before the driver starts, or the first run would delete the dialog that the
    // next ones should share.
    autoGenKeepProgressDialog = true;
    // The cache and the dialog are released as soon as this call returns, so the runs have to take
    // place inside it.
    GenerationDriver::start(
        autoGenTemplateFile, autoGenHooks,
        [this](QString &out, const QString &file) { return autoGenFinal(out, file); }, this);
    autoGenKeepProgressDialog = false;
    // The pointer is null when no run reported progress, and deleting null does nothing.
    delete autoGenProgressDialog;
    autoGenProgressDialog = nullptr;
    autoGenReaderCache.reset();
}

QStringList MainWindow::splitContentByAtomTemplate(const QString &content) const
{
    qDebug() << "QStringList MainWindow::splitContentByAtomTemplate(const QString&) const";
    return GenerationEngine::splitContentByAtomTemplate(content);
}

// Slot for an action whose "content" property holds mixed text. A part in square brackets names an
// atom template to generate, and other parts are inserted as they are. It depends on sender(), so
// a direct call finds no action and returns.
void MainWindow::autoGenFinal()
{
    qDebug() << "void MainWindow::autoGenFinal()";
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const QString content = action->property("content").toString();
    for (const QString &part : splitContentByAtomTemplate(content)) {
        // Without this, autoGenRun would generate the template of the previous part again, because
        // it takes its argument only when the member is empty.
        autoGenTemplateFile.clear();
        if (part.size() >= 2 && part.startsWith(QLatin1Char('[')) && part.endsWith(QLatin1Char(']'))) {
            // Strips the brackets: "[abc]" has 5 characters, and mid(1, 3) gives "abc". "[]" gives
            // an empty name, which goes to the validity check below.
            const QString name = part.mid(1, part.size() - 2);
            // Only a valid atom name becomes a path.
            if (!GenerationEngine::isValidAtomName(name)) {
                showAutoGenError(GenerationEngine::unreadableText(GenerationEngine::atomFileName(name)));
                // A bad name costs only its own part; the parts after it are still handled.
                continue;
            }
            // Only fills the out parameter. The result of the run is not checked, so the next part
            // follows even if this one failed.
            QString scratch;
            autoGenRun(scratch, GenerationEngine::atomFileName(name), false);
            continue;
        }
        // Asked again for each text part, so it goes to the editor that is active at that moment.
        // Without an editor the whole loop ends.
        QTextEdit *editor = autoGenHooks.activeEditor ? autoGenHooks.activeEditor() : nullptr;
        if (!editor)
            break;
        const QTextCursor cursor = editor->textCursor();
        if (cursor.isNull())
            break;
        GenerationDelivery::insertPlainParagraph(cursor, part);
    }
}

// Takes ownership of userData: it goes to the paragraph at the cursor, or is deleted when there is
// none. The caller must not delete it afterwards.
void MainWindow::setBlockUserData(TextBlockUserData *userData)
{
    qDebug() << "void MainWindow::setBlockUserData(TextBlockUserData*)";
    QTextEdit *editor = autoGenHooks.activeEditor ? autoGenHooks.activeEditor() : nullptr;
    QTextBlock block = editor ? editor->textCursor().block() : QTextBlock();
    if (!block.isValid()) {
        qCritical().noquote() << QStringLiteral("!block.isValid()");
        delete userData;
        return;
    }
    // Qt deletes the data the block held before, and deletes this object together with the block.
    block.setUserData(userData);
}

// Marks the paragraph at the cursor without storing where it came from: the three arguments are
// not used.
void MainWindow::setBlockUserData(const QString &fileName, const QModelIndex &index,
                                  const QList<int> &indexPath)
{
    qDebug() << "void MainWindow::setBlockUserData(const QString&, const QModelIndex&, "
                "const QList<int>&)";
    Q_UNUSED(fileName)
    Q_UNUSED(index)
    Q_UNUSED(indexPath)
    QTextEdit *editor = autoGenHooks.activeEditor ? autoGenHooks.activeEditor() : nullptr;
    QTextBlock block = editor ? editor->textCursor().block() : QTextBlock();
    if (!block.isValid()) {
        qCritical().noquote() << QStringLiteral("!block.isValid()");
        return;
    }
    // An empty record list: the holder marks the paragraph as generated.
    if (autoGenHooks.attachRecords)
        autoGenHooks.attachRecords(block, GenerationRecordList());
}

// Writes the history of one box to the window's settings under key. The saveHistories hook calls
// it for each history field of a form.
void MainWindow::updateComboBox(QComboBox *comboBox, const QString &key)
{
    qDebug() << "void MainWindow::updateComboBox(QComboBox*, const QString&)" << key;
    writeInputHistory(comboBox, key, settings);
}

// The hooks capture this window, so they must not be called after it is gone. Forms and docks are
// looked up when a hook is called, not here, so they may be created after the installation.
void MainWindow::installGenerationHooks()
{
    GenerationHooks &hooks = autoGenHooks;
    hooks.activeEditor = [this]() -> QTextEdit * { return activeMdiChild(); };
    hooks.newDocument = [this]() { newFile(); };
    // The forms are built once: their fields are looked up once each.
    auto formFields = std::make_shared<QHash<const QWidget *, std::shared_ptr<PlaceholderFields>>>();
    // Without the matching form the pieces keep their markers.
    hooks.substitute = [this, formFields](QList<QString> &pieces) {
        const PlaceholderTable table = placeholderTableFor(autoGenTemplateFile);
        const QWidget *form = table == PlaceholderTable::Advertisement
                                  ? static_cast<const QWidget *>(autoGenInputDialog4Advertisement)
                              : table == PlaceholderTable::Advertorial
                                  ? static_cast<const QWidget *>(autoGenInputDialog4AdvertisementSoft)
                                  : static_cast<const QWidget *>(autoGenInputDialog);
        if (!form)
            return;
        // A reference into the map, so assigning to it stores the new lookup. The key is only an
        // address, which a new form could reuse after an old one is deleted; hence the question to
        // serves before an entry is used again.
        std::shared_ptr<PlaceholderFields> &fields = (*formFields)[form];
        if (!fields || !fields->serves(form))
            fields = std::make_shared<PlaceholderFields>(form);
        substitutePlaceholders(pieces, table, *fields);
    };
    hooks.attachRecords = [](QTextBlock &block, const GenerationRecordList &records) {
        block.setUserData(new TextBlockUserData(records));
    };
    hooks.poemLineNumbers = [this]() { return poemConfigDialog ? poemConfigDialog->getLineNumbers() : 0; };
    hooks.poemChoice = [this]() {
        GenerationPoemChoice choice;
        if (poemConfigDialog)
            choice = {poemConfigDialog->getFinalSound(), poemConfigDialog->getLineNumbers(),
                      poemConfigDialog->getTitle()};
        return choice;
    };
    // Poem runs save no histories here.
    hooks.saveHistories = [this](GenerationTemplateClass kind) {
        auto save = [this](const QVector<InputField> &fields) {
            for (const InputField &field : fields)
                updateComboBox(field.comboBox, field.historyKey);
        };
        if (kind == GenerationTemplateClass::Advertisement && autoGenInputDialog4Advertisement)
            save(autoGenInputDialog4Advertisement->historyFields());
        else if (kind == GenerationTemplateClass::Advertorial && autoGenInputDialog4AdvertisementSoft)
            save(autoGenInputDialog4AdvertisementSoft->historyFields());
        else if (kind != GenerationTemplateClass::Poem && autoGenInputDialog)
            save(autoGenInputDialog->historyFields());
    };
    hooks.batchSettings = [this](GenerationTemplateClass kind) {
        GenerationBatchSettings batch;
        // Generic because the forms are of different types; it needs only that each has these
        // three getters. Without a form the default settings are returned.
        auto read = [&batch](const auto *form) {
            if (form)
                batch = {form->getGenCount(), form->getDir(), form->getName()};
        };
        if (kind == GenerationTemplateClass::Advertisement)
            read(autoGenInputDialog4Advertisement);
        else if (kind == GenerationTemplateClass::Advertorial)
            read(autoGenInputDialog4AdvertisementSoft);
        else
            read(autoGenInputDialog);
        return batch;
    };
    hooks.titleCount = [this]() { return autoGenInputDialog ? autoGenInputDialog->getGenCount() : 1; };
    // Also empties the list, so this has to run before addAccessoryItem fills it for a new result.
    hooks.showAccessoryList = [this]() {
        if (dictDock)
            dictDock->hide();
        if (accessoryDock)
            accessoryDock->show();
        if (accessoryListWidget)
            accessoryListWidget->clear();
    };
    hooks.addAccessoryItem = [this](const QString &text) {
        if (accessoryListWidget)
            accessoryListWidget->addItem(text);
    };
}
