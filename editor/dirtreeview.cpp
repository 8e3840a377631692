#include "editor/dirtreeview.h"

#include <QContextMenuEvent>

DirTreeView::DirTreeView(QWidget *parent) : QTreeView(parent)
{
}

void DirTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    // No entries: the event stops here so no parent shows a menu instead.
    event->accept();
}
