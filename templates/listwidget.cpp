/*
 * Keeps the rows of a template page's content list: measures them, drags and reorders them, and
 * offers commands by right click and key. A drag carries the row texts tagged with the process id
 * and the address of the list, and a drop is taken only when both match; the rows are then moved
 * in place, not rebuilt from the data. A right press renews the action list from which the context
 * menu is made. Edits and template openings go through gp_mainWindow, which is tested for null
 * before use.
 */
#include "templates/listwidget.h"

#include "app/codes.h"
#include "app/globals.h"
#include "app/mainwindow.h"
#include "templates/cachedsizedelegate.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QRegularExpression>
#include <QtDebug>

#include <algorithm>

// mimeData writes this format and dragContents reads it back: process id, list address, texts.
// Both must keep the same order and integer widths.
const QString ListWidget::CONTENTS_MIME_TYPE = QStringLiteral("application/x-tessarine-template-contents");

namespace {

// Serves as the label of an entry and as the mark by which offerContextEntries finds the entries
// of the previous right click.
QString openAtomPrefix()
{
    return QCoreApplication::translate("ListWidget", "打开原子模板: ");
}

QString generateText()
{
    return QCoreApplication::translate("ListWidget", "用本条目生成");
}

// From this many rows inserted at once their texts are measured ahead.
const int MEASURE_AHEAD_ROWS = 256;

} // namespace

ListWidget::ListWidget(QWidget *parent)
    : QListWidget(parent), templateDialog(TemplateDialog::fromWidget(parent)),
      sizeDelegate(new CachedSizeDelegate(this))
{
    // The view does not own its delegate; the delegate is freed as a child of this list.
    setItemDelegate(sizeDelegate);
    // Without mouse tracking itemEntered comes only while a button is held, and the tooltips of
    // long rows would not be set on hovering.
    setMouseTracking(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // The menu is made from actions(), so offerContextEntries changes that list and never builds a
    // menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(this, &QListWidget::itemEntered, this, &ListWidget::onItemEntered);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ListWidget::measureInsertedRows);

    // These actions are created once and stay out of actions() until offerContextEntries inserts
    // them.
    preExpandAct = new QAction(tr("前置修饰"), this);
    // Tells the receiver of the action where the content goes: 1 before the marked word, 2 after
    // it, 0 in its place.
    preExpandAct->setProperty("ExpandType", 1);
    postExpandAct = new QAction(tr("后置修饰"), this);
    postExpandAct->setProperty("ExpandType", 2);
    replaceExpandAct = new QAction(tr("替换"), this);
    replaceExpandAct->setProperty("ExpandType", 0);
    separatorAct = new QAction(this);
    separatorAct->setSeparator(true);
    for (QAction *action : {preExpandAct, postExpandAct, replaceExpandAct})
        connect(action, &QAction::triggered, this, &ListWidget::expandWithItem);
}

// The names cited in square brackets, in text order and with repeats.
QStringList ListWidget::getAtomTemplateList(const QString &text) const
{
    // The inverted greediness makes .+ stop at the first closing bracket: "[a][b]" gives two
    // matches, not one reading "a][b".
    static const QRegularExpression citation(QStringLiteral("\\[.+\\]"),
                                             QRegularExpression::InvertedGreedinessOption);
    QStringList names;
    QRegularExpressionMatchIterator it = citation.globalMatch(text);
    while (it.hasNext()) {
        const QString match = it.next().captured(0);
        names << match.mid(1, match.length() - 2);
    }
    return names;
}

// Leaves texts untouched unless the data is accepted.
bool ListWidget::dragContents(const QMimeData *data, const QListWidget *list, QStringList *texts)
{
    if (!data || !list || !data->hasFormat(CONTENTS_MIME_TYPE))
        return false;
    QByteArray bytes = data->data(CONTENTS_MIME_TYPE);
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    qint64 pid = 0;
    // The address is compared as a number and never used as a pointer.
    quint64 source = 0;
    QStringList dragged;
    stream >> pid >> source >> dragged;
    // An address means something only within one process, so the process id has to match too. The
    // stream status catches data that ends early.
    if (stream.status() != QDataStream::Ok || pid != QCoreApplication::applicationPid()
        || source != quint64(quintptr(list)))
        return false;
    if (texts)
        *texts = dragged;
    return true;
}

QMimeData *ListWidget::mimeData(const QList<QListWidgetItem *> items) const
{
    // Items may come in the order of selection; sorting by row makes the texts follow the list.
    QList<QListWidgetItem *> ordered = items;
    std::sort(ordered.begin(), ordered.end(),
              [this](QListWidgetItem *a, QListWidgetItem *b) { return row(a) < row(b); });
    QMimeData *data = QListWidget::mimeData(ordered);
    if (!data)
        data = new QMimeData;
    QStringList texts;
    for (const QListWidgetItem *item : qAsConst(ordered))
        texts << item->text();
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint64(QCoreApplication::applicationPid()) << quint64(quintptr(this)) << texts;
    data->setData(CONTENTS_MIME_TYPE, bytes);
    return data;
}

// Replaces the base version, which removes the selected rows once a drag ends as a move.
void ListWidget::startDrag(Qt::DropActions)
{
    // The rows a drop moves are the selected ones, shown or filtered out,
    // exactly as the removal after a drop onto the tree takes them.
    const QList<QListWidgetItem *> items = selectedItems();
    if (items.isEmpty())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(mimeData(items));
    // The drag picture shows a single row even when several are dragged.
    const QRect rect = visualItemRect(currentItem() ? currentItem() : items.first());
    if (rect.isValid()) {
        drag->setPixmap(viewport()->grab(rect));
        // Keeps the picture where it was under the pointer: pointer at (40, 25) and row corner at
        // (0, 20) give the hot spot (40, 5).
        drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rect.topLeft());
    }
    // The drop targets of the page move or copy the rows themselves; the
    // source never removes any (a move that was answered No must not lose rows).
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void ListWidget::measureAhead(const QStringList &texts)
{
    if (texts.size() < MEASURE_AHEAD_ROWS)
        return;
    // The rows are laid out in the font of the polished view.
    ensurePolished();
    sizeDelegate->measureAhead(texts, font());
}

// Both ends are included, so rows 0 to 255 count as 256 and reach the limit.
void ListWidget::measureInsertedRows(const QModelIndex &parent, int first, int last)
{
    if (!parent.isValid() && last - first + 1 >= MEASURE_AHEAD_ROWS)
        measureAhead(rowTexts(first, last));
}

QStringList ListWidget::rowTexts(int first, int last) const
{
    QStringList texts;
    texts.reserve(last - first + 1);
    for (int i = first; i <= last; ++i)
        texts << item(i)->text();
    return texts;
}

void ListWidget::onItemEntered(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString text = item->text();
    // In a list 300 pixels wide a text of more than 270 gets a tooltip. The text is escaped
    // because the tooltip is HTML and a "<" in it would be read as markup.
    if (fontMetrics().horizontalAdvance(text) > width() - 30)
        item->setToolTip(QStringLiteral("<div style=\"width: 300px;\">") + text.toHtmlEscaped()
                         + QStringLiteral("</div>"));
}

// A cited name is a path relative to the atom folder: "x" opens Templates/Atom/x.tsm.
void ListWidget::atomMapSlot(const QString &templateTitle)
{
    qDebug() << "void ListWidget::atomMapSlot(const QString&): templateTitle =" << templateTitle;
    if (!gp_mainWindow)
        return;
    gp_mainWindow->openTemplate(QStringLiteral("Templates/Atom/") + templateTitle + QStringLiteral(".tsm"),
                                QString(), -1, g_embellishType == 2, TEMPLATE_TYPE_TSM_FILE, false);
}

// Has to run from a triggered signal: sender() is what tells the chosen kind of expansion, and it
// is null in a direct call.
void ListWidget::expandWithItem()
{
    qDebug() << "void ListWidget::expandWithItem()";
    if (gp_mainWindow)
        gp_mainWindow->applyContentToActiveEditor(currentItem(), qobject_cast<QAction *>(sender()));
}

QString ListWidget::editorWord() const
{
    if (!gp_mainWindow)
        return QString();
    return gp_mainWindow->activeEditorAnchor().section(QLatin1Char('#'), 0, 0);
}

// Runs at every right press in three steps: drop the entries of the last press, set what a
// read-only page allows, then add what suits the current row and the marked word.
void ListWidget::offerContextEntries()
{
    const bool readOnly = templateDialog && templateDialog->property("ReadOnly").toBool();

    // A copy, as the loop takes actions out of the list it walks.
    const QList<QAction *> previous = actions();
    for (QAction *action : previous) {
        if (action->text().contains(openAtomPrefix()) || action->text().contains(generateText())) {
            removeAction(action);
            // It may still be delivering its own trigger.
            if (action->parent() == this)
                action->deleteLater();
        }
    }
    // These are merely taken out, not deleted, since they are used again below.
    for (QAction *action : {preExpandAct, postExpandAct, replaceExpandAct, separatorAct})
        removeAction(action);

    QAction *insertionPoint = nullptr;
    const QList<QAction *> entries = actions();
    for (QAction *action : entries) {
        // Copying changes nothing, so it stays enabled on a read-only page.
        if (action->text() != tr("复制"))
            action->setEnabled(!readOnly);
        // The first action with data 1 marks the place for the expansion entries; without one they
        // go to the end.
        if (!insertionPoint && action->data().toInt() == 1)
            insertionPoint = action;
    }

    const QString word = editorWord();
    QListWidgetItem *current = currentItem();
    const QString content = current ? current->text() : QString();
    // A content starting with "[" is a citation, not a word to put beside another, and gets no
    // expansion entries.
    if (g_embellishType == 2 && !word.isEmpty() && !content.isEmpty()
        && !content.startsWith(QLatin1Char('['))) {
        // Both values go into one arg call, so a "%2" inside the content is not taken for a
        // placeholder.
        preExpandAct->setText(tr("前置修饰: %1 %2").arg(content, word));
        preExpandAct->setProperty("ExpandType", 1);
        postExpandAct->setText(tr("后置修饰: %1 %2").arg(word, content));
        postExpandAct->setProperty("ExpandType", 2);
        replaceExpandAct->setText(tr("替换: %1 -> %2").arg(word, content));
        replaceExpandAct->setProperty("ExpandType", 0);
        insertActions(insertionPoint, {preExpandAct, postExpandAct, replaceExpandAct, separatorAct});
        // They were not in the list during the loop above and may still hold the state of an
        // earlier press.
        for (QAction *action : {preExpandAct, postExpandAct, replaceExpandAct})
            action->setEnabled(!readOnly);
    }

    if (!current)
        return;
    QStringList names = getAtomTemplateList(content);
    // A name cited twice gets one entry.
    names.removeDuplicates();
    for (const QString &name : qAsConst(names)) {
        auto *open = new QAction(openAtomPrefix() + name, this);
        open->setStatusTip(openAtomPrefix());
        // The name is captured by value because the action outlives the loop.
        connect(open, &QAction::triggered, this, [this, name]() { atomMapSlot(name); });
        addAction(open);
    }
    if (!names.isEmpty()) {
        // Offered when the content cites at least one name. Like the open entries it is added
        // after the read-only pass and so stays enabled there.
        auto *generate = new QAction(generateText(), this);
        generate->setProperty("content", content);
        generate->setStatusTip(generateText());
        if (gp_mainWindow)
            connect(generate, &QAction::triggered, gp_mainWindow, qOverload<>(&MainWindow::autoGenFinal));
        addAction(generate);
    }
}

bool ListWidget::event(QEvent *event)
{
    // Before the view lays its rows out again for the change.
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
        // The cached sizes were taken in the old font or style; the base class handles the event
        // afterwards and must find none of them.
        sizeDelegate->clear();
        if (count() >= MEASURE_AHEAD_ROWS)
            sizeDelegate->measureAhead(rowTexts(0, count() - 1), font());
        break;
    case QEvent::LocaleChange:
    case QEvent::LayoutDirectionChange:
        sizeDelegate->clear();
        break;
    default:
        break;
    }
    return QListWidget::event(event);
}

void ListWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, so that the row under the pointer is current when the entries are
    // made.
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        offerContextEntries();
}

void ListWidget::keyReleaseEvent(QKeyEvent *event)
{
    // A held key sends repeated releases; skipping them makes one press run one command.
    if (gp_mainWindow && !event->isAutoRepeat()) {
        switch (event->key()) {
        case Qt::Key_Insert:
            gp_mainWindow->newTemplateContent(QString(), QString(), true);
            break;
        case Qt::Key_F2:
            gp_mainWindow->editTemplateContent(QString(), QString());
            break;
        case Qt::Key_Delete:
            gp_mainWindow->removeTemplateContent();
            break;
        default:
            break;
        }
    }
    QListWidget::keyReleaseEvent(event);
}

// Asked again on enter, move and drop, as the page can become busy during a drag.
bool ListWidget::refusesDrops() const
{
    return (templateDialog && (templateDialog->isBusy() || templateDialog->property("ReadOnly").toBool()));
}

void ListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (refusesDrops() || !dragContents(event->mimeData(), this)) {
        event->ignore();
        return;
    }
    setDragDropMode(QAbstractItemView::InternalMove);
    QListWidget::dragEnterEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (refusesDrops() || !dragContents(event->mimeData(), this)) {
        event->ignore();
        return;
    }
    QListWidget::dragMoveEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// Reorders the rows without the base class's drop handling. Each way out therefore passes a leave
// event to the base class, which ends its drag state and hides the drop indicator.
void ListWidget::dropEvent(QDropEvent *event)
{
    qDebug() << "void ListWidget::dropEvent(QDropEvent*)";
    QDragLeaveEvent leave;
    if (refusesDrops() || !dragContents(event->mimeData(), this)) {
        event->ignore();
        QListWidget::dragLeaveEvent(&leave);
        return;
    }

    QList<int> rows;
    const QList<QListWidgetItem *> selected = selectedItems();
    for (QListWidgetItem *item : selected)
        rows << row(item);
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty()) {
        event->ignore();
        QListWidget::dragLeaveEvent(&leave);
        return;
    }

    // The dragged rows go, in their order, before the first unselected row at
    // or after the drop position.
    int destination = count();
    if (QListWidgetItem *target = itemAt(event->pos())) {
        const QRect rect = visualItemRect(target);
        // The lower half of a row means after it: a drop low on row 3 gives 4. Below the last row
        // the destination stays at count().
        destination = row(target) + (event->pos().y() >= rect.center().y() ? 1 : 0);
    }
    while (destination < count() && item(destination)->isSelected())
        ++destination;
    // A persistent index follows its row through the moves; an invalid one stands for the end of
    // the list.
    QPersistentModelIndex anchor = destination < count() ? model()->index(destination, 0) : QModelIndex();

    QList<QPersistentModelIndex> moving;
    for (int r : qAsConst(rows))
        moving << QPersistentModelIndex(model()->index(r, 0));
    bool moved = false;
    for (const QPersistentModelIndex &index : qAsConst(moving)) {
        // With A B C D E, A and C selected and E as anchor, A goes before row 4 (B C D A E), then
        // C, now at row 1, does too (B D A C E).
        const int to = anchor.isValid() ? anchor.row() : count();
        // The row already stands right before the anchor, and the model refuses such a move.
        if (index.row() + 1 == to)
            continue;
        // The call stands before the "||" so that it runs even after an earlier row has moved.
        moved = model()->moveRow(QModelIndex(), index.row(), QModelIndex(), to) || moved;
    }

    // The rows were moved here; the drag source must not remove them.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QListWidget::dragLeaveEvent(&leave);
    if (!moved)
        return;
    if (templateDialog)
        templateDialog->markModified();
    emit itemDnD();
}
