#ifndef TESSARINE_DIRTREEVIEW_H
#define TESSARINE_DIRTREEVIEW_H

#include <QTreeView>

// The tree view of the directory dock; it offers no context commands.
class DirTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit DirTreeView(QWidget *parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

#endif
