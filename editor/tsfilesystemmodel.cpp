#include "editor/tsfilesystemmodel.h"

TSFileSystemModel::TSFileSystemModel(QObject *parent) : QFileSystemModel(parent)
{
}
