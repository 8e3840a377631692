#include "editor/documentreplace.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalBlocker>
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

} // namespace

void replaceDocumentContent(QTextEdit *editor, const std::function<void(QTextCursor &)> &fill)
{
    QTextDocument *document = editor->document();
    const int cursorWidth = editor->cursorWidth();
    const int position = editor->textCursor().position();
    {
        const QSignalBlocker blocker(document);
        document->setDocumentLayout(new DetachedLayout(document));
    }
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
    {
        const QSignalBlocker blocker(document);
        document->setDocumentLayout(nullptr);
    }
    // The toolkit's own layout is made anew on this call and told of the whole
    // text as new, which it lays out a part at a time.
    // Set on the layout itself: the editor's setter repaints the cursor, which
    // would lay the text out up to it at once.
    document->documentLayout()->setProperty("cursorWidth", cursorWidth);
    if (editor->lineWrapMode() == QTextEdit::FixedColumnWidth)
        editor->setLineWrapColumnOrWidth(editor->lineWrapColumnOrWidth());
}
