#ifndef TESSARINE_POEMCONFIGDIALOG_H
#define TESSARINE_POEMCONFIGDIALOG_H

#include <QDialog>
#include <QStringList>

class QSettings;

namespace Ui {
class PoemConfigDialog;
}

// The poem form: the final sound the lines rhyme on and the number of lines.
class PoemConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PoemConfigDialog(QWidget *parent = nullptr);
    ~PoemConfigDialog() override;

    int getLineNumbers() const;
    QString getFinalSound() const;
    QString getTitle() const;

    // The poem template of the chosen final sound, such as
    // "Templates/诗歌/诗歌ANG=ANG-IANG-UANG.tsm".
    QString getTemplateFile() const;
    // Stores the line count, the final sound as shown and the title.
    void writeSettings(QSettings &settings) const;

    // The final-sound items in menu order, such as "ang=ang-iang-uang".
    static QStringList finalSounds();

private:
    Ui::PoemConfigDialog *ui;
};

#endif
