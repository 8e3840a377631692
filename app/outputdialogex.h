/*
 * Declares a dialog that displays output text and remembers its display options between runs.
 */
#ifndef TESSARINE_OUTPUTDIALOGEX_H
#define TESSARINE_OUTPUTDIALOGEX_H

#include <QDialog>
#include <QSettings>

namespace Ui {
class OutputDialogEx;
}

// A read-only output view with pause, clear, scrolling, wrapping and a line limit.
class OutputDialogEx : public QDialog
{
    Q_OBJECT

public:
    explicit OutputDialogEx(QWidget *parent = nullptr);
    // Defined in the source file, where the form class is complete and can be deleted.
    ~OutputDialogEx() override;

    // messageOutput calls this by its name as a string, so a rename would compile and fail only at
    // run time.
    Q_INVOKABLE void appendOutput(const QString &text) const;
    void clearOutput() const;
    void setAutoScroll() const;
    void purgeOverflowOutputLine(int limit) const;

private slots:
    void on_clearPushButton_clicked();
    void on_lastOutputOnlyCheckBox_stateChanged(int state);
    void on_autoScrollCheckBox_stateChanged(int state);
    void on_unlimitedCheckBox_stateChanged(int state);
    void on_maxHistoryLineCountSpinBox_valueChanged(int value);
    void on_wrapLineCheckBox_stateChanged(int state);
    void on_pauseContinuePushButton_toggled(bool checked);

private:
    QSettings settings;
    Ui::OutputDialogEx *ui;
};

#endif
