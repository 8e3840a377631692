/*
 * Handles the mouse, keys and drags of a template page's paragraph tree. A drag that starts here
 * moves whole paragraphs within the tree; a drag from the page's content list copies its texts
 * into the paragraph under the cursor. Enter, move and drop each check refusesDrops() again, and
 * contentDropTarget() gives move and drop the same answer about the target. A drop that goes
 * through ends by hiding the contents again and marking the page as modified.
 */
#include "templates/treewidget.h"

#include "app/globals.h"
#include "app/mainwindow.h"
#include "templates/listwidget.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"

#include <QAction>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtDebug>

// The page is looked up once from the parent and may be null, so the handlers test it before use.
TreeWidget::TreeWidget(QWidget *parent)
    : QTreeWidget(parent), templateDialog(TemplateDialog::fromWidget(parent))
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TreeWidget::fixHiddenChildren(QTreeWidgetItem *item) const
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem *child = item->child(i);
        if (TemplateItem::hasContentMarker(child) && !child->isHidden())
            child->setHidden(true);
        fixHiddenChildren(child);
    }
}

// The base class runs first, so the selection is up to date before the actions are set. They are
// set anew on each right press because the page's ReadOnly property can change. The copy action is
// found by its translated text, so that text must match the one the action was created with.
void TreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    const bool readOnly = templateDialog && templateDialog->property("ReadOnly").toBool();
    const QList<QAction *> entries = actions();
    for (QAction *action : entries) {
        if (action->text() != tr("复制条目"))
            action->setEnabled(!readOnly);
    }
}

void TreeWidget::keyReleaseEvent(QKeyEvent *event)
{
    // A held key sends auto-repeat releases too; skipping them makes one press of Delete remove
    // once.
    if (gp_mainWindow && !event->isAutoRepeat()) {
        switch (event->key()) {
        case Qt::Key_Insert:
            gp_mainWindow->newTemplateParagraph(QString());
            break;
        case Qt::Key_F2:
            gp_mainWindow->editTemplateParagraph();
            break;
        case Qt::Key_Delete:
            gp_mainWindow->removeTemplateParagraph();
            break;
        default:
            break;
        }
    }
    QTreeWidget::keyReleaseEvent(event);
}

bool TreeWidget::refusesDrops() const
{
    // Read-only pages take no change; a tree being filled must not be touched.
    return TemplateItem::isBusy(this)
           || (templateDialog && templateDialog->property("ReadOnly").toBool());
}

QTreeWidgetItem *TreeWidget::contentDropTarget(const QDropEvent *event) const
{
    if (!templateDialog
        || !ListWidget::dragContents(event->mimeData(), templateDialog->getContentList()))
        return nullptr;
    QTreeWidgetItem *target = itemAt(event->pos());
    // Contents go into a paragraph, and into another one than their own.
    if (!TemplateItem::isEntry(target) || target == currentItem())
        return nullptr;
    return target;
}

void TreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (refusesDrops()) {
        event->ignore();
        return;
    }
    if (event->source() == this) {
        // The mode depends on the source and is set before the base class sees the event:
        // InternalMove makes the base class turn away drags from other widgets, so drags from the
        // content list need DragDrop.
        setDragDropMode(QAbstractItemView::InternalMove);
        QTreeWidget::dragEnterEvent(event);
        event->acceptProposedAction();
        return;
    }
    if (templateDialog
        && ListWidget::dragContents(event->mimeData(), templateDialog->getContentList())) {
        setDragDropMode(QAbstractItemView::DragDrop);
        QTreeWidget::dragEnterEvent(event);
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    event->ignore();
}

void TreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (refusesDrops()) {
        event->ignore();
        return;
    }
    // The base class scrolls at the edges and updates the drop indicator; for drags from elsewhere
    // its verdict is then replaced below.
    QTreeWidget::dragMoveEvent(event);
    if (event->source() == this)
        return;
    if (contentDropTarget(event)) {
        // The list keeps its rows: the main window removes them once asked.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// The inner loop climbs past the direct parent, so the order of the selection does not matter:
// with G, its child P and P's child C selected, C is still deselected through G after P has been.
void TreeWidget::keepWholeParagraphsSelected()
{
    // Moving a selected item together with a selected ancestor would tear
    // the subtree apart, and a selected content would leave its paragraph.
    const QList<QTreeWidgetItem *> selected = selectedItems();
    for (QTreeWidgetItem *item : selected) {
        bool drop = !TemplateItem::isEntry(item);
        for (QTreeWidgetItem *parent = item->parent(); parent && !drop; parent = parent->parent())
            drop = parent->isSelected();
        if (drop)
            item->setSelected(false);
    }
}

void TreeWidget::startDrag(Qt::DropActions)
{
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty())
        return;
    QMimeData *data = model()->mimeData(indexes);
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    const QRect rect = visualRect(indexes.first());
    if (rect.isValid()) {
        // The picture shows the first selected cell only, and the hot spot keeps it where the
        // cursor grabbed it.
        drag->setPixmap(viewport()->grab(rect));
        drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - rect.topLeft());
    }
    // Moves inside the tree happen in the drop itself; a drop elsewhere must
    // never take paragraphs out of the template.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void TreeWidget::dropEvent(QDropEvent *event)
{
    qDebug() << "void TreeWidget::dropEvent(QDropEvent*)";
    if (refusesDrops()) {
        event->ignore();
        return;
    }
    bool changed = false;
    if (event->source() == this) {
        // Must run before the base class moves the items, as that move works on the selection.
        keepWholeParagraphsSelected();
        if (selectedItems().isEmpty()) {
            event->ignore();
            // The base dropEvent() is skipped on this path, so a leave event makes the base class
            // end its dragging state and repaint.
            QDragLeaveEvent leave;
            QTreeWidget::dragLeaveEvent(&leave);
            return;
        }
        QTreeWidget::dropEvent(event);
        changed = event->isAccepted();
    } else {
        QStringList texts;
        QTreeWidgetItem *target = contentDropTarget(event);
        // The second call fetches the texts; an empty list is refused, so the page is not marked
        // as modified for nothing.
        if (!target || !templateDialog
            || !ListWidget::dragContents(event->mimeData(), templateDialog->getContentList(), &texts)
            || texts.isEmpty()) {
            event->ignore();
            QDragLeaveEvent leave;
            QTreeWidget::dragLeaveEvent(&leave);
            return;
        }
        // Texts are appended in list order after the target's present children.
        for (const QString &text : qAsConst(texts))
            TemplateItem::appendContent(target, text);
        event->setDropAction(Qt::CopyAction);
        event->accept();
        QDragLeaveEvent leave;
        QTreeWidget::dragLeaveEvent(&leave);
        changed = true;
        emit dropped();
    }

    // Items moved by the toolkit come back shown.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = topLevelItem(i);
        // fixHiddenChildren() looks only below the item it is given, so the top-level item is
        // tested here.
        if (TemplateItem::hasContentMarker(item) && !item->isHidden())
            item->setHidden(true);
        fixHiddenChildren(item);
    }
    if (changed && templateDialog)
        templateDialog->markModified();
}
