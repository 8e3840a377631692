#include "editor/mdiarea.h"

#include "app/codes.h"

#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScrollArea>

MdiArea::MdiArea(QWidget *parent) : QMdiArea(parent)
{
}

void MdiArea::resizeEvent(QResizeEvent *event)
{
    QMdiArea::resizeEvent(event);
    QMdiSubWindow *window = currentSubWindow();
    if (!window)
        return;
    auto *page = qobject_cast<QScrollArea *>(window->widget());
    if (!page || page->property("SubWindowType").toInt() != SUB_WINDOW_TYPE_WEB_PAGE)
        return;
    window->resize(event->size());
    if (QWidget *inner = page->widget())
        inner->resize(event->size().width() - 2, event->size().height() - 2);
}
