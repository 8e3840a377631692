#ifndef TESSARINE_WORDEVALUATEDIALOG_H
#define TESSARINE_WORDEVALUATEDIALOG_H

#include "app/codes.h"

#include <QDialog>

namespace Ui {
class WordEvaluateDialog;
}

// Options of the word-frequency and part-of-speech commands.
class WordEvaluateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WordEvaluateDialog(QWidget *parent = nullptr);
    ~WordEvaluateDialog() override;

    bool includeNonChinese() const;
    bool includeOneCharacterChinese() const;
    bool includeHighFreqFunctionWord() const;
    // The chart options of a word-frequency run: top N, width, bar or pie.
    int getWordCount() const;
    int getWidth() const;
    bool isChartTypeBarChart() const;
    // The folder target is chosen.
    bool isDirectoryTarget() const;
    QString getDirectory();
    void setDirectory(const QString &directory);
    // Part-of-speech tagging offers only the non-Chinese box; the frequency commands all three.
    void setType(CommandId type);

private slots:
    void on_currentFileRadioButton_toggled(bool checked);
    void on_directoryRadioButton_toggled(bool checked);
    void on_chooseDirectoryPushButton_clicked();

private:
    Ui::WordEvaluateDialog *ui;
};

#endif
