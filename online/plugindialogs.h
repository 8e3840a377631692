/*
 * Declares two dialogs: one lists plug-ins in a table, the other shows the details of a single
 * one. The first passes a selected record to the second through update().
 */
#ifndef TESSARINE_PLUGINDIALOGS_H
#define TESSARINE_PLUGINDIALOGS_H

#include <QDialog>
#include <QList>

namespace Ui {
class PluginManagerDialog;
class PluginDetailDialog;
}
class PluginInformation;
class PluginManager;
class QLabel;
class QLineEdit;

// Lists the plug-ins of the plug-in folder.
class PluginManagerDialog : public QDialog
{
    Q_OBJECT

public:
    // folder: the plug-in folder; empty for the program's own.
    explicit PluginManagerDialog(QWidget *parent = nullptr, const QString &folder = QString());
    ~PluginManagerDialog() override;

private slots:
    void on_closePushButton_clicked();
    void on_detailsPushButton_clicked();

private:
    Ui::PluginManagerDialog *ui;
    PluginManager *manager;
    // Owned by the dialog. Entry n belongs to table row n, so the order must stay as it was at
    // construction.
    QList<PluginInformation *> plugins;
};

class PluginDetailDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PluginDetailDialog(QWidget *parent = nullptr);
    ~PluginDetailDialog() override;
    // Needs a non-null record and keeps no pointer to it. The name hides QWidget::update(), so a
    // repaint request on this type has to be qualified.
    void update(PluginInformation *info);

private slots:
    void on_pushButton_clicked();

private:
    Ui::PluginDetailDialog *ui;
    QLabel *nameLabel;
    QLineEdit *fileLineEdit;
    QLabel *loadStateLabel;
    QLabel *versionLabel;
    QLabel *dateLabel;
};

#endif
