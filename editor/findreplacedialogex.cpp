#include "editor/findreplacedialogex.h"

FindReplaceDialogEx::FindReplaceDialogEx(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("查找替换"));
}
