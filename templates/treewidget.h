#ifndef TESSARINE_TREEWIDGET_H
#define TESSARINE_TREEWIDGET_H

#include <QTreeWidget>

class TemplateDialog;

// The paragraph tree of a template page: paragraphs shown, contents hidden.
class TreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TreeWidget(QWidget *parent = nullptr);

    // Hides again, below item at every depth, the children that carry the
    // content marker.
    void fixHiddenChildren(QTreeWidgetItem *item) const;

    using QTreeWidget::indexFromItem;
    using QTreeWidget::itemFromIndex;

signals:
    // Contents dragged from the page's content list were put into a paragraph.
    void dropped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    bool refusesDrops() const;
    // The paragraph that dragged contents would go into, or null.
    QTreeWidgetItem *contentDropTarget(const QDropEvent *event) const;
    void keepWholeParagraphsSelected();

    TemplateDialog *templateDialog;
};

#endif
