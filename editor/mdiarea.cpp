/*
 * Keeps a current web page sub-window as large as the document area; other sub-windows get just
 * the base class's treatment.
 */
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
    auto *area = window ? qobject_cast<QScrollArea *>(window->widget()) : nullptr;
    if (!area || area->property("SubWindowType").toInt() != SUB_WINDOW_TYPE_WEB_PAGE)
        return;
    window->resize(event->size());
    // The page is two pixels smaller each way: an area of 800 by 600 gives 798 by 598.
    if (QWidget *page = area->widget())
        page->resize(event->size() - QSize(2, 2));
}
