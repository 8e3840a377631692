#ifndef TESSARINE_BUILDINFORMATION_H
#define TESSARINE_BUILDINFORMATION_H

#include <QDialog>
#include <QString>

// What the build wrote about itself into "BuildInfo.ini".
struct BuildInformation
{
    QString buildTimeStamp;
    QString compilerInfo;
    QString hwInfo;
    QString osInfo;
    QString buildHash;
};

// Reads the file (by default "BuildInfo.ini" in the working directory) into
// info, setting the fields whose keys it holds; false when it cannot be opened.
bool getBuildInformation(BuildInformation &info, const QString &fileName = QStringLiteral("BuildInfo.ini"));

namespace Ui {
class BuildSystemInfoDialog;
}

class BuildSystemInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BuildSystemInfoDialog(QWidget *parent = nullptr);
    ~BuildSystemInfoDialog() override;

private slots:
    void on_closePushButton_clicked();

private:
    Ui::BuildSystemInfoDialog *ui;
};

#endif
