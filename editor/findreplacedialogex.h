#ifndef TESSARINE_FINDREPLACEDIALOGEX_H
#define TESSARINE_FINDREPLACEDIALOGEX_H

#include <QDialog>
#include <QTextDocument>

class MainWindow;
class QPushButton;

namespace Ui {
class FindReplaceDialogEx;
}

// The non-modal find and replace dialog of the documents: a 查找 and a 替换
// tab sharing one set of controls, with the two input histories.
class FindReplaceDialogEx : public QDialog
{
    Q_OBJECT

public:
    explicit FindReplaceDialogEx(QWidget *parent = nullptr);
    ~FindReplaceDialogEx() override;

    // A non-empty text becomes the search text; the buttons follow the box.
    void setFindString(const QString &str) const;
    // Shows the dialog in front on the tab (0 find, 1 replace), ready for typing.
    void showTab(int index);
    // Shows "匹配结果: N 个" for the active document with the dialog's options.
    void updateSearchResultCount();
    void saveHistory(const QString &findStr, const QString &replaceStr) const;
    QString tabIndex2String(int index) const;

signals:
    void findReplace(const QString &strFind, const QString &strReplace,
                     const QTextDocument::FindFlag backward,
                     const QTextDocument::FindFlag caseSensitivity, const bool wrapAround,
                     const bool replace, const bool replaceAll, const bool regexp);

public slots:
    void on_tabWidget_currentChanged(int index);

private slots:
    void on_findComboBox_currentTextChanged(const QString &text);
    void on_caseCheckBox_toggled(bool checked);
    void on_regExpCheckBox_toggled(bool checked);
    void on_findPushButton_clicked();
    void on_replacePushButton_clicked();
    void on_replaceAllPushButton_clicked();
    void on_closePushButton_clicked();

private:
    void findReplace(const QPushButton *button);
    void enableButtons(bool enabled) const;

    Ui::FindReplaceDialogEx *ui;
    MainWindow *mainWindow;
};

#endif
