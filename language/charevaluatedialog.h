#ifndef TESSARINE_CHAREVALUATEDIALOG_H
#define TESSARINE_CHAREVALUATEDIALOG_H

#include <QDialog>

namespace Ui {
class CharEvaluateDialog;
}

// Options of the character-frequency commands: target, chart type and size, top N.
class CharEvaluateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CharEvaluateDialog(QWidget *parent = nullptr);
    ~CharEvaluateDialog() override;

    int getCharCount() const;
    int getWidth() const;
    bool isChartTypeBarChart() const;
    bool includeNonChinese() const;
    // 16 for the current file, 1 for the folder (the codes of the two commands).
    int getEvaluateTargetType() const;
    void setEvaluateTargetType(int type) const;
    QString getDirectoryName() const;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_widthSpinBox_valueChanged(int value);
    void on_directoryRadioButton_toggled(bool checked);
    void on_chooseDirectoryPushButton_clicked();

private:
    Ui::CharEvaluateDialog *ui;
};

#endif
