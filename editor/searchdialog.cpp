#include "editor/searchdialog.h"

SearchDialog::SearchDialog(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SearchDialog"));
}
