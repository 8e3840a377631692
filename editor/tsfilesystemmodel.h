#ifndef TESSARINE_TSFILESYSTEMMODEL_H
#define TESSARINE_TSFILESYSTEMMODEL_H

#include <QFileSystemModel>

// The file-system model of the directory dock.
class TSFileSystemModel : public QFileSystemModel
{
    Q_OBJECT

public:
    explicit TSFileSystemModel(QObject *parent = nullptr);
};

#endif
