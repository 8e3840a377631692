/*
 * Collects the options for a word cloud and lets the dialog be accepted only with a readable mask
 * picture. The pickers write their results into the line edit and the colour string, and the
 * getters read the current values back. The file is tested again on acceptance, because the line
 * edit's text can change after picking.
 */
#include "language/wordclouddialog.h"
#include "ui_wordclouddialog.h"

#include <QCoreApplication>
#include <QColorDialog>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>

WordCloudDialog::WordCloudDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::WordCloudDialog)
{
    qDebug() << "WordCloudDialog::WordCloudDialog(QWidget *parent)";
    // Also connects the on_..._clicked slots by name, so renaming a button or its slot breaks the
    // link without a compile error.
    ui->setupUi(this);
}

WordCloudDialog::~WordCloudDialog()
{
    delete ui;
}

QString WordCloudDialog::getMaskFileName()
{
    return ui->maskFileLineEdit->text();
}

QString WordCloudDialog::getBackgroundColor()
{
    return backgroundColor;
}

int WordCloudDialog::getMaxFontSize()
{
    return ui->maxFontSizeSpinBox->value();
}

int WordCloudDialog::getMaxWordCount()
{
    return ui->maxWordCountSpinBox->value();
}

void WordCloudDialog::accept()
{
    // The line edit holds the picked file, or what was typed or pasted since.
    const QString mask = ui->maskFileLineEdit->text();
    qDebug() << "void WordCloudDialog::accept()" << mask;
    // canRead() looks at the content, so a text file renamed to .png is refused. On refusal
    // QDialog::accept() is not called and the dialog stays open with the error label showing.
    if (!mask.isEmpty() && QFileInfo(mask).isFile() && QImageReader(mask).canRead()) {
        ui->fileErrorLabel->hide();
        QDialog::accept();
        return;
    }
    ui->fileErrorLabel->show();
}

void WordCloudDialog::on_maskFilePushButton_clicked()
{
    qDebug() << "void WordCloudDialog::on_maskFilePushButton_clicked()";
    maskFileName = QFileDialog::getOpenFileName(this, QCoreApplication::translate("WordCloudDialog", "选择素材图片"),
                                                QStringLiteral("./WordCloudImages"),
                                                QCoreApplication::translate("WordCloudDialog", "图片文件 (*.png *.jpg *.bmp)"));
    // Only the file's existence is tested here; whether it is a picture is left to accept().
    if (!maskFileName.isEmpty() && QFileInfo(maskFileName).isFile()) {
        ui->fileErrorLabel->hide();
        ui->maskFileLineEdit->setText(maskFileName);
    } else {
        ui->fileErrorLabel->show();
    }
}

void WordCloudDialog::on_backgroundColorPushButton_clicked()
{
    qDebug() << "void WordCloudDialog::on_backgroundColorPushButton_clicked()";
    const QColor color = QColorDialog::getColor(Qt::white);
    // A cancelled chooser keeps the colour the cloud had.
    if (!color.isValid())
        return;
    // name() gives "#rrggbb" without alpha, for example "#ff0000" for red, a form the style sheet
    // below takes as it is.
    backgroundColor = color.name();
    ui->backgroundColorLineEdit->setStyleSheet(
        QStringLiteral("QLineEdit { background-color : ") + backgroundColor + QStringLiteral("; }"));
}
