#ifndef TESSARINE_PREFERENCESDIALOGEX_H
#define TESSARINE_PREFERENCESDIALOGEX_H

#include <QDialog>

class QTreeWidgetItem;

namespace Ui {
class PreferencesDialogEx;
}

// A mock-up of another preferences layout: a list of the page names and a
// stack of pages. It reads and writes no settings.
class PreferencesDialogEx : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialogEx(QWidget *parent = nullptr);
    ~PreferencesDialogEx() override;

    Ui::PreferencesDialogEx *ui;

public slots:
    void on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
};

#endif
