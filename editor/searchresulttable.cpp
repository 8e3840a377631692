/*
 * Gives the search result table its header with a "select all" box and its cells with highlighted
 * text. A press on section 0 flips the box and sends stateChanged, while setSelectAll() changes it
 * silently for a table that reports its own selection. For the cells, highlightedLine() builds
 * HTML from a line and the search words, a TextPainter carries it as the cell's display value, and
 * TextDelegate draws it when it meets that type.
 */
#include "editor/searchresulttable.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTextDocument>
#include <QVector>
#include <QtDebug>

namespace {

// The box and its label are placed relative to the section's top left corner. They end 50 pixels
// from its left edge, so the section has to be wider than that.
const int CHECK_BOX_LEFT = 6;
const int CHECK_BOX_TOP = 4;
const int CHECK_BOX_WIDTH = 44;
const int CHECK_BOX_HEIGHT = 14;

// Disabled is tested first and wins even when the window is active.
QPalette::ColorGroup colorGroup(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

} // namespace

SearchResultHeader::SearchResultHeader(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    // The header moves the section itself; the move is only logged.
    connect(this, &QHeaderView::sectionMoved, this, [](int logicalIndex, int oldVisualIndex, int newVisualIndex) {
        qDebug() << "Section moved" << logicalIndex << oldVisualIndex << newVisualIndex;
    });
}

// Changes the box without sending stateChanged, so that a slot of that signal may call it without
// starting a loop. The section is repainted only on a real change.
void SearchResultHeader::setSelectAll(bool value)
{
    if (selectAllChecked == value)
        return;
    selectAllChecked = value;
    updateSection(0);
}

void SearchResultHeader::clearSelectAll()
{
    setSelectAll(false);
}

void SearchResultHeader::mousePressEvent(QMouseEvent *event)
{
    const int position = orientation() == Qt::Horizontal ? event->pos().x() : event->pos().y();
    // Only the box's section takes presses: the others neither move nor resize.
    if (logicalIndexAt(position) != 0)
        return;
    // The state is flipped before the signal goes out, because slots may ask for it or call
    // setSelectAll() with the same value, which then returns at once.
    selectAllChecked = !selectAllChecked;
    emit stateChanged(selectAllChecked ? Qt::Checked : Qt::Unchecked);
    updateSection(0);
    QHeaderView::mousePressEvent(event);
}

void SearchResultHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The base class may leave the painter with other settings, so they are restored before the
    // box is drawn. It also has to paint first, or its background would cover the box.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0)
        return;
    QStyleOptionButton option;
    option.rect = QRect(rect.left() + CHECK_BOX_LEFT, rect.top() + CHECK_BOX_TOP, CHECK_BOX_WIDTH, CHECK_BOX_HEIGHT);
    option.text = tr("全选");
    option.state = selectAllChecked ? QStyle::State_On : QStyle::State_Off;
    style()->drawControl(QStyle::CE_CheckBox, &option, painter, this);
}

void TextPainter::paint(QPainter *painter, const QStyleOptionViewItem &option, EditMode mode) const
{
    painter->setBrush(option.palette.brush(colorGroup(option),
                                           mode == Editable ? QPalette::Highlight : QPalette::WindowText));
    painter->save();
    QTextDocument document;
    QTextOption textOption = document.defaultTextOption();
    // A long line stays on one row and is cut off at the cell's edge instead of wrapping.
    textOption.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(textOption);
    document.setHtml(html);
    // The document draws from its own origin, so the painter is moved to the cell first. The clip
    // rectangle therefore starts at 0, 0 and has only the cell's size.
    painter->translate(option.rect.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    // The default palette is used instead of the cell's, so the text colour does not change when
    // the row is selected.
    context.palette = QPalette();
    context.clip = QRect(QPoint(0, 0), option.rect.size());
    painter->setClipRect(context.clip);
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

TextDelegate::TextDelegate(QWidget *parent) : QItemDelegate(parent) {}

void TextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant value = index.data();
    if (value.userType() != qMetaTypeId<TextPainter>()) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    // TextPainter draws no cell background, so the selection colour is filled in here, before the
    // text goes over it.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.brush(colorGroup(option), QPalette::Highlight));
    value.value<TextPainter>().paint(painter, option, TextPainter::ReadOnly);
}

QSize TextDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant value = index.data();
    // This size is 0 by 0, so highlighted cells do not ask for any room of their own.
    if (value.userType() == qMetaTypeId<TextPainter>())
        return value.value<TextPainter>().sizeHint();
    return QItemDelegate::sizeHint(option, index);
}

QString highlightedLine(const QString &line, const QStringList &words)
{
    // One flag per character of the line. Words that overlap or touch simply set the same or
    // neighbouring flags and come out as one highlight.
    QVector<bool> marked(line.size(), false);
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        // The search goes on one character after the last hit, not after its end, so overlapping
        // hits count: "aa" in "aaa" is found at 0 and 1 and marks all three. Upper and lower case
        // must match.
        for (int at = line.indexOf(word); at >= 0; at = line.indexOf(word, at + 1))
            std::fill(marked.begin() + at, marked.begin() + at + word.size(), true);
    }
    // The line is text: escaped first, then marked, so no word reaches into markup.
    QString html = QStringLiteral("<span style=\"white-space:pre\">");
    // Cuts the line into runs of equal flags and escapes each one by itself. For "x&y" and the
    // word "y" the runs are "x&" and "y", and only the second gets the background. The inner loop
    // takes at least one character, so start always moves on; an empty line gives an empty span.
    for (int start = 0; start < line.size();) {
        int end = start;
        while (end < line.size() && marked[end] == marked[start])
            ++end;
        const QString run = line.mid(start, end - start).toHtmlEscaped();
        if (marked[start])
            html += QStringLiteral("<font style=\"background-color:#3399FF\">") + run + QStringLiteral("</font>");
        else
            html += run;
        start = end;
    }
    html += QStringLiteral("</span>");
    return html;
}
