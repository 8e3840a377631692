#include "editor/documentreplace.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Stands in for the layout while the text is rewritten: the edit's end lays
// nothing out.
class DetachedLayout : public QAbstractTextDocumentLayout
{
public:
    using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;

    void draw(QPainter *, const PaintContext &) override {}
    int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return QSizeF(); }
    QRectF frameBoundingRect(QTextFrame *) const override { return QRectF(); }
    QRectF blockBoundingRect(const QTextBlock &) const override { return QRectF(); }

protected:
    void documentChanged(int, int, int) override {}
};

void detachLayout(QTextDocument *document)
{
    const QSignalBlocker blocker(document);
    document->setDocumentLayout(new DetachedLayout(document));
}

// Gives the editor's document a new layout of the toolkit's own, told what
// the editor's old one was.
void attachNewLayout(QTextEdit *editor, int cursorWidth)
{
    QTextDocument *document = editor->document();
    {
        const QSignalBlocker blocker(document);
        document->setDocumentLayout(nullptr);
    }
    // The toolkit's own layout is made on this call and told of the whole
    // text as new, which it lays out a part at a time.
    // Set on the layout itself: the editor's setter repaints the cursor, which
    // would lay the text out up to it at once.
    document->documentLayout()->setProperty("cursorWidth", cursorWidth);
    if (editor->lineWrapMode() == QTextEdit::FixedColumnWidth)
        editor->setLineWrapColumnOrWidth(editor->lineWrapColumnOrWidth());
}

} // namespace

void replaceDocumentContent(QTextEdit *editor, const std::function<void(QTextCursor &)> &fill)
{
    QTextDocument *document = editor->document();
    const int cursorWidth = editor->cursorWidth();
    const int position = editor->textCursor().position();
    detachLayout(document);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    fill(cursor);
    cursor.endEditBlock();
    // The writer's cursor stays where it was rather than after the new text;
    // moved while nothing is laid out, so its old place costs no layout.
    QTextCursor kept(document);
    kept.setPosition(qMin(position, document->characterCount() - 1));
    editor->setTextCursor(kept);
    attachNewLayout(editor, cursorWidth);
}

void setPlainTextUnlaidOut(QTextEdit *editor, const QTextBlockFormat &paragraphFormat,
                           const std::function<void(QTextCursor &, const QTextCharFormat &)> &fill)
{
    QTextDocument *document = editor->document();
    const QTextCharFormat format = editor->textCursor().charFormat();
    const int cursorWidth = editor->cursorWidth();
    // Emptied by the toolkit's own call, as it empties a document.
    editor->setPlainText(QString());
    detachLayout(document);
    const bool undoRedo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    {
        // The editor's cursor is carried to the end by the text: the editor
        // tells nothing until it is back at the start.
        const QSignalBlocker quiet(editor);
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        // New paragraphs take the format of the one they are split from.
        cursor.mergeBlockFormat(paragraphFormat);
        fill(cursor, format);
        cursor.endEditBlock();
    }
    document->setUndoRedoEnabled(undoRedo);
    document->setModified(false);
    // As the toolkit's call tells once its text is in.
    emit editor->textChanged();
    // Back at the start with the format it had, moved while nothing is laid out.
    QTextCursor start(document);
    start.setCharFormat(format);
    editor->setTextCursor(start);
    attachNewLayout(editor, cursorWidth);
}
