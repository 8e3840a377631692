/*
 * Declares the word cloud options dialog, which overrides accept() to check the mask before
 * closing.
 */
#ifndef TESSARINE_WORDCLOUDDIALOG_H
#define TESSARINE_WORDCLOUDDIALOG_H

#include <QDialog>

namespace Ui {
class WordCloudDialog;
}

// Options of the word cloud: mask picture, background colour, font size, word count.
class WordCloudDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WordCloudDialog(QWidget *parent = nullptr);
    ~WordCloudDialog() override;

    QString getMaskFileName();
    QString getBackgroundColor();
    int getMaxFontSize();
    int getMaxWordCount();

public slots:
    void accept() override;

private slots:
    void on_maskFilePushButton_clicked();
    void on_backgroundColorPushButton_clicked();

private:
    // Owned by the dialog and deleted in its destructor.
    Ui::WordCloudDialog *ui;
    // Last result of the file picker; getMaskFileName() reads the line edit instead.
    QString maskFileName;
    // Returned as it stands until a colour is chosen.
    QString backgroundColor = QStringLiteral("#FFFFFF");
};

#endif
