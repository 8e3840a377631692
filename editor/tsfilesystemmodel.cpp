/*
 * Gives the four columns of the horizontal header translatable Chinese titles; any other section,
 * role or orientation falls through to QFileSystemModel, so its own header data stays in force.
 */
#include "editor/tsfilesystemmodel.h"

TSFileSystemModel::TSFileSystemModel(QObject *parent) : QFileSystemModel(parent)
{
}

QVariant TSFileSystemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case 0:
            return tr("名称");
        case 1:
            return tr("大小");
        case 2:
            return tr("类型");
        case 3:
            return tr("修改日期");
        default:
            break;
        }
    }
    return QFileSystemModel::headerData(section, orientation, role);
}
