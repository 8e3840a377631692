/*
 * Declares a dialog that owns its report builder and starts it on construction.
 */
#ifndef TESSARINE_SYSTEMINFORMATIONDIALOG_H
#define TESSARINE_SYSTEMINFORMATIONDIALOG_H

#include <QDialog>

namespace Ui {
class SystemInformationDialog;
}
class SystemInformation;

// Shows the system report while it is built; copies it to the clipboard.
class SystemInformationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SystemInformationDialog(QWidget *parent = nullptr, SystemInformation *builder = nullptr);
    ~SystemInformationDialog() override;

    SystemInformation *builder() const { return information; }
    QString reportText() const;

private slots:
    // setupUi() connects these slots by name, so they must match the buttons' object names.
    void on_cancelPushButton_clicked();
    void on_copyToClipBoardPushButton_clicked();

private:
    Ui::SystemInformationDialog *ui;
    // Never null after construction: the given builder or a new one.
    SystemInformation *information;
};

#endif
