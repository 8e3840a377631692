#include "editor/mdiarea.h"

MdiArea::MdiArea(QWidget *parent) : QMdiArea(parent)
{
}
