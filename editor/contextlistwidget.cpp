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
    if (dx != 0 || dy != 0)
        move(x() - dx - 5, y() - dy - 5);
}
