#include "editor/contextlistwidget.h"

#include <QRegion>

ContextListWidget::ContextListWidget(QWidget *parent) : QListWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlternatingRowColors(true);
    hide();
}

void ContextListWidget::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    hide();
}

void ContextListWidget::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    const QRect visible = visibleRegion().boundingRect();
    if (visible.isEmpty())
        return;
    const int dx = width() - visible.width();
    const int dy = height() - visible.height();
    // A list wider or taller than the editor keeps its left or top edge in view.
    if (dx != 0 || dy != 0)
        move(qMax(0, x() - dx - 5), qMax(0, y() - dy - 5));
}
