// The editing, formatting, view, zoom and find commands on the active document.
#include "app/mainwindow.h"

#include "app/globals.h"
#include "app/iconfiles.h"
#include "editor/documentsearch.h"
#include "editor/findreplacedialogex.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QInputDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QtDebug>

namespace {

// The "字数" label follows typing at most this often.
const int charactersCountDelayMs = 200;

// Collects the open editors in creation order. Subwindows holding some other widget fail the cast
// and are left out, so callers can use each pointer without a null test.
QList<MdiChild *> documentEditors(const QMdiArea *area)
{
    QList<MdiChild *> editors;
    for (QMdiSubWindow *window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (auto *child = qobject_cast<MdiChild *>(window->widget()))
            editors << child;
    }
    return editors;
}

// The editor when it may be changed; a read-only one says why not.
MdiChild *writable(MdiChild *child)
{
    // A null child skips this branch and comes back as null without a message. One test of the
    // result therefore covers both "no document" and "read-only".
    if (child && child->isReadOnly()) {
        QMessageBox::warning(child, QObject::tr("警告"),
                             QObject::tr("当前文档为只读模式, 请取消只读模式后再修改!"));
        return nullptr;
    }
    return child;
}

} // namespace

// Editing

void MainWindow::undo()
{
    qDebug() << "void MainWindow::undo()";
    if (MdiChild *child = writable(activeMdiChild()))
        child->undo();
}

void MainWindow::redo()
{
    qDebug() << "void MainWindow::redo()";
    if (MdiChild *child = writable(activeMdiChild()))
        child->redo();
}

void MainWindow::cut()
{
    qDebug() << "void MainWindow::cut()";
    if (MdiChild *child = writable(activeMdiChild()))
        child->cut();
}

void MainWindow::copy()
{
    qDebug() << "void MainWindow::copy()";
    // Copying leaves the document unchanged, so it skips writable() and works in read-only mode
    // too.
    if (MdiChild *child = activeMdiChild())
        child->copy();
}

void MainWindow::paste()
{
    qDebug() << "void MainWindow::paste()";
    if (MdiChild *child = writable(activeMdiChild()))
        child->paste();
}

void MainWindow::pasteAsPlainText()
{
    qDebug() << "void MainWindow::pasteAsPlainText()";
    // Only the text form of the clipboard is inserted, so fonts, colours and images of the source
    // are dropped. A selection is replaced by it.
    if (MdiChild *child = writable(activeMdiChild()))
        child->insertPlainText(QApplication::clipboard()->text());
}

void MainWindow::deleteSelectedText()
{
    qDebug() << "void MainWindow::deleteSelectedText()";
    MdiChild *child = activeMdiChild();
    // The selection is tested before writable(), so the command stays silent in a read-only
    // document when there is nothing to delete.
    if (!child || !child->textCursor().hasSelection() || !writable(child))
        return;
    // textCursor() returns a copy. Removing text through it changes the document, and
    // setTextCursor() then moves the visible cursor to the same place.
    QTextCursor cursor = child->textCursor();
    cursor.removeSelectedText();
    child->setTextCursor(cursor);
}

void MainWindow::selectAll()
{
    qDebug() << "void MainWindow::selectAll()";
    if (MdiChild *child = activeMdiChild())
        child->selectAll();
}

void MainWindow::autoFormat()
{
    qDebug() << "void MainWindow::autoFormat()";
    // The flag stays down for the whole call, including the modal warning that writable() may
    // show. An early return between the two assignments would leave it down, so the read-only and
    // no-document cases also run through to the end.
    cursorTrackingEnabled = false;
    if (MdiChild *child = writable(activeMdiChild()))
        child->autoFormat();
    cursorTrackingEnabled = true;
}

void MainWindow::toPlainText()
{
    qDebug() << "void MainWindow::toPlainText()";
    if (MdiChild *child = writable(activeMdiChild())) {
        QTextDocument *doc = child->document();
        // The text must be taken before the removal below empties the document.
        const QString text = doc->toPlainText();
        // One undoable step that keeps the document marked as changed.
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        // Removing all text still leaves one block with its old formats. Without these two resets
        // the inserted paragraphs would inherit, say, the heading or list-item look of that block.
        cursor.setBlockFormat(QTextBlockFormat());
        cursor.setBlockCharFormat(QTextCharFormat());
        cursor.insertText(text, QTextCharFormat());
        // Called inside the edit block, so that changes it makes to the document belong to the
        // same undo step as the text.
        child->setLineSpacing();
        cursor.endEditBlock();
        // Resets the format at the cursor as well, so that text typed next does not bring the old
        // font or colour back.
        child->setCurrentCharFormat(QTextCharFormat());
    }
    // Runs even when no text was converted; toggleSymbol() touches just the editors whose option
    // flags differ from the checked actions.
    toggleSymbol();
}

// Modes and display

void MainWindow::setTextEditReadOnly()
{
    qDebug() << "void MainWindow::setTextEditReadOnly()";
    // The checked state of the action is the source here: the document, the button icon and the
    // button's property are all set from it.
    const bool readOnly = readOnlyAct->isChecked();
    if (MdiChild *child = activeMdiChild()) {
        child->setReadOnly(readOnly);
        child->highlightCurrentLineAndParagraph();
    }
    if (readOnlyToolButton) {
        readOnlyToolButton->setIcon(IconFiles::icon(readOnly ? QStringLiteral(":/Images/ReadOnly.png")
                                                             : QStringLiteral(":/Images/ReadWrite.png")));
        readOnlyToolButton->setProperty("ReadOnly", readOnly);
    }
}

void MainWindow::readOnlyButtonClicked()
{
    qDebug() << "void MainWindow::readOnlyButtonClicked()";
    // The action is flipped first because setTextEditReadOnly() reads it. The explicit call is
    // needed since setChecked() emits toggled() but not triggered().
    readOnlyAct->setChecked(!readOnlyAct->isChecked());
    setTextEditReadOnly();
}

void MainWindow::lineWrap()
{
    qDebug() << "void MainWindow::lineWrap()";
    if (MdiChild *child = activeMdiChild())
        child->setLineWrapMode(lineWrapAct->isChecked() ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void MainWindow::highlightCurrentLine()
{
    qDebug() << "void MainWindow::highlightCurrentLine()";
    // The global is updated before the loop, so the editors are refreshed with the new value
    // already in place. The setting is stored as the number 2 or 0, not as a bool.
    g_highlightCurrentLine = highlightCurrentLineAct->isChecked();
    settings.setValue(QStringLiteral("HighlightCurrentLine"), g_highlightCurrentLine ? 2 : 0);
    for (MdiChild *child : documentEditors(mdiArea))
        child->highlightCurrentLineAndParagraph();
}

void MainWindow::highlightCurrentParagraph()
{
    qDebug() << "void MainWindow::highlightCurrentParagraph()";
    // Same order as in highlightCurrentLine(): global, setting, then a refresh of every open
    // editor. Both commands use one refresh method, so line and paragraph marks are redrawn
    // together.
    g_highlightCurrentParagraph = highlightCurrentParagraphAct->isChecked();
    settings.setValue(QStringLiteral("HighlightCurrentParagraph"), g_highlightCurrentParagraph ? 2 : 0);
    for (MdiChild *child : documentEditors(mdiArea))
        child->highlightCurrentLineAndParagraph();
}

void MainWindow::fullScreen()
{
    qDebug() << "void MainWindow::fullScreen()";
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void MainWindow::toggleSymbol()
{
    qDebug() << "void MainWindow::toggleSymbol()";
    // The two actions add independent bits. With the first alone checked the value is 1; with both
    // it is 1 | 2 | 16 = 19; with neither it is 0, which hides the symbols.
    int flags = 0;
    if (symbolActs[0]->isChecked())
        flags |= QTextOption::ShowTabsAndSpaces;
    if (symbolActs[1]->isChecked())
        flags |= QTextOption::ShowLineAndParagraphSeparators | QTextOption::ShowDocumentTerminator;
    settings.setValue(QStringLiteral("ShowSymbol"), flags);
    for (MdiChild *child : documentEditors(mdiArea)) {
        // A new option lays the whole document out again: only where it changes.
        if (child->document()->defaultTextOption().flags() != QTextOption::Flags(flags))
            child->toggleShowSymbol(true);
    }
}

void MainWindow::updateEditingActions()
{
    // Pulls the state of the active document into the actions and tool bar. With no active
    // document they keep what they showed last.
    MdiChild *child = activeMdiChild();
    if (!child)
        return;
    lineWrapAct->setChecked(child->lineWrapMode() != QTextEdit::NoWrap);
    // A direct call, so sender() in there is whatever set off the present method. The call is let
    // through unless that sender is an editor other than the active one.
    currentCharFormatChanged(child->currentCharFormat());
    alignmentChanged(child->alignment());
}

// Zoom

void MainWindow::zoom()
{
    qDebug() << "void MainWindow::zoom()";
    // sender() is null when this is called directly rather than through a signal, and then no zoom
    // takes place. The percentage is read from the action's own text.
    if (auto *action = qobject_cast<QAction *>(sender()))
        zoom(action->text());
}

void MainWindow::zoom(const QString &text)
{
    qDebug() << "void MainWindow::zoom(const QString&): text =" << text;
    bool ok = false;
    // The last character is cut off unseen, so the text must end with the percent sign: "150%"
    // gives 150. Empty or non-numeric text fails the conversion and leaves the zoom alone.
    const double percent = text.left(text.size() - 1).toDouble(&ok);
    if (ok && percent > 0)
        zoomMdi(qRound(percent));
}

void MainWindow::zoomMdi(int percent)
{
    // One zoom factor serves all documents. It is clamped before it is stored, so the global and
    // the editors hold the same value even when a larger or smaller one was asked for.
    g_zoomFactor = qBound(MdiChild::minimumZoom, percent, MdiChild::maximumZoom);
    for (MdiChild *child : documentEditors(mdiArea))
        child->setZoom(g_zoomFactor);
}

void MainWindow::resetZoom()
{
    zoomMdi(100);
}

// Character and paragraph format

void MainWindow::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    MdiChild *child = activeMdiChild();
    // The active editor is remembered, so that a format command arriving while none is active
    // still reaches the last one used. If there is none either, writable() returns null and the
    // method ends.
    if (child)
        currentTextEdit = child;
    else
        child = currentTextEdit;
    if (!writable(child))
        return;
    // This is a copy of the editor's cursor and is not set back, so selecting the word formats it
    // without showing a selection to the user.
    QTextCursor cursor = child->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Also sets the format at the real cursor. With the caret on blank space there is no word to
    // change, and this call alone makes the next typed text bold, for example.
    child->mergeCurrentCharFormat(format);
}

void MainWindow::textBold()
{
    qDebug() << "void MainWindow::textBold()";
    // Holds just the property being changed. Merging leaves the properties absent from it as they
    // are, so bold text of mixed sizes and colours keeps both. The other format commands rely on
    // the same effect.
    QTextCharFormat format;
    format.setFontWeight(textBoldAct->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(format);
}

void MainWindow::textItalic()
{
    qDebug() << "void MainWindow::textItalic()";
    QTextCharFormat format;
    format.setFontItalic(textItalicAct->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void MainWindow::textUnderline()
{
    qDebug() << "void MainWindow::textUnderline()";
    QTextCharFormat format;
    format.setFontUnderline(textUnderlineAct->isChecked());
    mergeFormatOnWordOrSelection(format);
}

void MainWindow::textFamily(const QString &family)
{
    qDebug() << "void MainWindow::textFamily(const QString&): family =" << family;
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormatOnWordOrSelection(format);
}

void MainWindow::textSize(const QString &size)
{
    qDebug() << "void MainWindow::textSize(const QString&): size =" << size;
    bool ok = false;
    const double points = size.toDouble(&ok);
    if (!ok || points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormatOnWordOrSelection(format);
}

void MainWindow::textColor()
{
    qDebug() << "void MainWindow::textColor()";
    MdiChild *child = activeMdiChild();
    // Assigned even when null, which also clears the fallback that mergeFormatOnWordOrSelection()
    // would otherwise use.
    currentTextEdit = child;
    if (!child)
        return;
    const QColor color = QColorDialog::getColor(child->textColor(), this);
    // A cancelled dialog returns an invalid colour.
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(color);
    mergeFormatOnWordOrSelection(format);
    colorChanged(color);
}

void MainWindow::textAlign(QAction *action)
{
    qDebug() << "void MainWindow::textAlign(QAction*)";
    // AlignAbsolute keeps left and right literal; without it Qt mirrors them in right-to-left
    // paragraphs.
    Qt::Alignment alignment;
    if (action == textLeftAct)
        alignment = Qt::AlignLeft | Qt::AlignAbsolute;
    else if (action == textCenterAct)
        alignment = Qt::AlignHCenter;
    else if (action == textRightAct)
        alignment = Qt::AlignRight | Qt::AlignAbsolute;
    else if (action == textJustifyAct)
        alignment = Qt::AlignJustify;
    else
        return;
    if (MdiChild *child = activeMdiChild()) {
        // By now the clicked button is already checked. When the document refuses the change,
        // alignmentChanged() moves the check back to the alignment the paragraph really has.
        if (writable(child))
            child->setAlignment(alignment);
        else
            alignmentChanged(child->alignment());
    }
}

void MainWindow::currentCharFormatChanged(const QTextCharFormat &format)
{
    // A document in the background does not set the tool bar.
    if (auto *editor = qobject_cast<MdiChild *>(sender())) {
        // The test applies to signals from editors. For a direct call from elsewhere the cast
        // yields null and the format is shown at once.
        if (editor != activeMdiChild())
            return;
    }
    fontChanged(format.font());
    // A format without a foreground returns a default brush, whose colour is black, so the swatch
    // turns black for unformatted text.
    colorChanged(format.foreground().color());
}

void MainWindow::fontChanged(const QFont &font)
{
    // QFontInfo gives the family really in use, which can differ from the requested one. A family
    // or size missing from its list gives index -1, which clears the selection instead of showing
    // a wrong entry.
    fontComboBox->setCurrentIndex(fontComboBox->findText(QFontInfo(font).family()));
    comboSize->setCurrentIndex(comboSize->findText(QString::number(font.pointSize())));
    // Demi-bold and heavier count as bold, while medium does not. Likewise, oblique text counts as
    // italic below.
    textBoldAct->setChecked(font.weight() > QFont::Medium);
    textItalicAct->setChecked(font.style() != QFont::StyleNormal);
    textUnderlineAct->setChecked(font.underline());
}

void MainWindow::colorChanged(const QColor &color)
{
    QPixmap swatch(16, 16);
    swatch.fill(color);
    textColorAct->setIcon(swatch);
}

void MainWindow::alignmentChanged(Qt::Alignment alignment)
{
    // Bits are tested rather than whole values compared, because the alignment may carry
    // AlignAbsolute too: left plus absolute still checks the left action.
    if (alignment & Qt::AlignLeft)
        textLeftAct->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        textCenterAct->setChecked(true);
    else if (alignment & Qt::AlignRight)
        textRightAct->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        textJustifyAct->setChecked(true);
}

// Status bar

void MainWindow::scheduleCharactersCount()
{
    // Created on first use and connected once; the window owns it as parent.
    if (!charactersCountTimer) {
        charactersCountTimer = new QTimer(this);
        charactersCountTimer->setSingleShot(true);
        charactersCountTimer->setInterval(charactersCountDelayMs);
        connect(charactersCountTimer, &QTimer::timeout, this, &MainWindow::updateCharactersCountOnStatusBar);
    }
    // A running timer is not restarted, so steady typing cannot put the count off. Changes at 0,
    // 50 and 150 ms lead to one update at about 200 ms.
    if (!charactersCountTimer->isActive())
        charactersCountTimer->start();
}

// Find, replace and go-to

FindReplaceDialogEx *MainWindow::findReplaceDialog()
{
    // The dialog is built once and kept. Connecting it again on each call would run every search
    // several times.
    if (madeFindReplaceDialog)
        return madeFindReplaceDialog;
    madeFindReplaceDialog = new FindReplaceDialogEx(this);
    // These signatures are matched as text at run time, so a changed parameter list must be
    // changed here as well; the compiler does not notice a mismatch.
    connect(madeFindReplaceDialog,
            SIGNAL(findReplace(const QString &, const QString &, const QTextDocument::FindFlag,
                               const QTextDocument::FindFlag, const bool, const bool, const bool,
                               const bool)),
            this,
            SLOT(findReplace(const QString &, const QString &, const QTextDocument::FindFlag,
                             const QTextDocument::FindFlag, const bool, const bool, const bool,
                             const bool)));
    return madeFindReplaceDialog;
}

void MainWindow::find()
{
    qDebug() << "void MainWindow::find()";
    MdiChild *child = activeMdiChild();
    if (!child)
        return;
    // Without a selection this passes an empty string. A selection across paragraphs holds U+2029
    // where the breaks are, not a newline.
    findReplaceDialog()->setFindString(child->textCursor().selectedText());
    findReplaceDialog()->showTab(0);
}

void MainWindow::replace()
{
    qDebug() << "void MainWindow::replace()";
    MdiChild *child = activeMdiChild();
    if (!child)
        return;
    findReplaceDialog()->setFindString(child->textCursor().selectedText());
    findReplaceDialog()->showTab(1);
}

bool MainWindow::findReplace(const QString &strFind, const QString &strReplace,
                             const QTextDocument::FindFlag backward,
                             const QTextDocument::FindFlag caseSensitivity, const bool wrapAround,
                             const bool replace, const bool replaceAll, const bool regexp)
{
    // Returns true just when a match was found and selected. Replacing everything, a refused
    // change, a bad expression and an unsuccessful search all return false.
    qDebug() << "bool MainWindow::findReplace(const QString&, const QString&, const QTextDocument::FindFlag, "
                "const QTextDocument::FindFlag, const bool, const bool, const bool, const bool): strFind ="
             << strFind << ", strReplace =" << strReplace << ", backward =" << backward
             << ", caseSensitivity =" << caseSensitivity << ", wrapAround =" << wrapAround
             << ", replace =" << replace << ", replaceAll =" << replaceAll << ", regexp =" << regexp;
    MdiChild *child = activeMdiChild();
    if (!child)
        return false;
    // Messages belong to the dialog while it is visible, so they open over it and not behind it.
    QWidget *boxParent = madeFindReplaceDialog && madeFindReplaceDialog->isVisible()
                             ? static_cast<QWidget *>(madeFindReplaceDialog)
                             : this;
    const DocumentSearch search(strFind, caseSensitivity == QTextDocument::FindCaseSensitively, regexp);
    if (!search.isValid()) {
        if (!strFind.isEmpty())
            QMessageBox::warning(boxParent, tr("警告"),
                                 tr("正则表达式有误, 未查找也未替换: %1\n%2").arg(strFind, search.errorString()));
        return false;
    }
    if (replace && child->isReadOnly()) {
        // Called for its warning alone; the result is already known.
        writable(child);
        return false;
    }
    QTextDocument *doc = child->document();
    if (replaceAll) {
        search.replaceAll(doc, strReplace);
        return false;
    }

    const bool back = backward == QTextDocument::FindBackward;
    QTextCursor cursor = child->textCursor();
    // Replaces only when the selection is itself a match. Otherwise the first press just finds
    // one, and the next press replaces it and moves on.
    if (replace && search.isMatch(doc, cursor)) {
        // Kept because inserting moves the cursor. Replacing "cat" at 10 to 13 with "cats" leaves
        // it at 14, where a forward search continues past the new text; a backward one goes back
        // to 10.
        const int start = cursor.selectionStart();
        cursor.insertText(strReplace);
        // Backward, the search goes on before the replacement, never into it.
        if (back)
            cursor.setPosition(start);
        child->setTextCursor(cursor);
    }
    QTextCursor found = search.find(doc, cursor, back);
    if (found.isNull() && wrapAround) {
        // The second try starts from the opposite end: the document's end when going backward, its
        // start when going forward.
        QTextCursor edge(doc);
        edge.movePosition(back ? QTextCursor::End : QTextCursor::Start);
        found = search.find(doc, edge, back, true);
    }
    if (!found.isNull()) {
        child->setTextCursor(found);
        return true;
    }
    QMessageBox::warning(boxParent, tr("警告"), tr("查找结束, 未发现: %1").arg(strFind));
    return false;
}

void MainWindow::gotoCharacter()
{
    qDebug() << "void MainWindow::gotoCharacter()";
    MdiChild *child = activeMdiChild();
    if (!child)
        return;
    const QTextDocument *doc = child->document();
    // The last place a cursor can stand: before the final paragraph separator.
    const int last = doc->characterCount() - 1;
    bool ok = false;
    int position = QInputDialog::getInt(this, tr("到第...个字符"),
                                        tr("指定字符数(%1 - %2): ").arg(0).arg(last), 0, 0, last, 1, &ok);
    if (!ok)
        return;
    // A character outside the basic plane takes two positions. If it occupies 4 and 5, asking for
    // 5 would put the cursor inside the pair, so it moves on to 6.
    if (position > 0 && doc->characterAt(position).isLowSurrogate()
        && doc->characterAt(position - 1).isHighSurrogate())
        ++position;
    QTextCursor cursor = child->textCursor();
    cursor.setPosition(qMin(position, last));
    child->setTextCursor(cursor);
}

void MainWindow::gotoLine()
{
    qDebug() << "void MainWindow::gotoLine()";
    MdiChild *child = activeMdiChild();
    if (!child)
        return;
    // Lines as the status bar numbers them: paragraphs.
    const int lines = child->document()->blockCount();
    bool ok = false;
    const int line = QInputDialog::getInt(this, tr("到指定行"),
                                          tr("指定行数(%1 - %2): ").arg(1).arg(lines), 1, 1, lines, 1, &ok);
    if (!ok)
        return;
    child->setTextCursor(QTextCursor(child->document()->findBlockByNumber(line - 1)));
}
