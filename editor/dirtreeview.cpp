#include "editor/dirtreeview.h"

DirTreeView::DirTreeView(QWidget *parent) : QTreeView(parent)
{
}
