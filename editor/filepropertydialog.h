#ifndef TESSARINE_FILEPROPERTYDIALOG_H
#define TESSARINE_FILEPROPERTYDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class FilePropertyDialog;
}

// The name, type, place, size, times and attributes of one file on disk.
class FilePropertyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FilePropertyDialog(QWidget *parent = nullptr);
    ~FilePropertyDialog() override;

    void setFileName(const QString &fileName);
    void setFileInfos(const QString &fileName);

    Ui::FilePropertyDialog *ui;

private:
    QString m_fileName;
};

#endif
