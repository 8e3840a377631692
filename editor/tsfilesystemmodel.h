#ifndef TESSARINE_TSFILESYSTEMMODEL_H
#define TESSARINE_TSFILESYSTEMMODEL_H

#include <QFileSystemModel>

// The file-system model of the directory dock, with Chinese column titles.
class TSFileSystemModel : public QFileSystemModel
{
    Q_OBJECT

public:
    explicit TSFileSystemModel(QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
};

#endif
