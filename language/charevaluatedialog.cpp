/*
 * Collects the options of a character-frequency run and hands them out through getters that read
 * the widgets directly. The target is held by the radio buttons and translated to and from command
 * codes. The slots keep dependent fields in step and hold back acceptance while a folder target
 * has no folder.
 */
#include "language/charevaluatedialog.h"
#include "ui_charevaluatedialog.h"

#include "app/codes.h"

#include <QDebug>
#include <QFileDialog>

CharEvaluateDialog::CharEvaluateDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::CharEvaluateDialog)
{
    qDebug() << "CharEvaluateDialog::CharEvaluateDialog(QWidget *parent)";
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a widget in the
    // form or a slot here silently breaks the link.
    ui->setupUi(this);
}

CharEvaluateDialog::~CharEvaluateDialog()
{
    qDebug() << "CharEvaluateDialog::~CharEvaluateDialog()";
    delete ui;
}

int CharEvaluateDialog::getCharCount() const
{
    return ui->charCountSpinBox->value();
}

int CharEvaluateDialog::getWidth() const
{
    return ui->widthSpinBox->value();
}

bool CharEvaluateDialog::isChartTypeBarChart() const
{
    return ui->barChartRadioButton->isChecked();
}

bool CharEvaluateDialog::includeNonChinese() const
{
    return ui->includeNonChineseCheckBox->checkState() == Qt::Checked;
}

int CharEvaluateDialog::getEvaluateTargetType() const
{
    return ui->currentFileRadioButton->isChecked() ? COMMAND_ID_CURRENT_CHAR_FREQUENCY
                                                   : COMMAND_ID_DIRECTORY_CHAR_FREQUENCY;
}

// Any code other than the current-file one selects the folder.
void CharEvaluateDialog::setEvaluateTargetType(int type) const
{
    if (type == COMMAND_ID_CURRENT_CHAR_FREQUENCY)
        ui->currentFileRadioButton->setChecked(true);
    else
        ui->directoryRadioButton->setChecked(true);
}

QString CharEvaluateDialog::getDirectoryName() const
{
    return ui->directoryNameLineEdit->text();
}

void CharEvaluateDialog::on_buttonBox_accepted()
{
    qDebug() << "void CharEvaluateDialog::on_buttonBox_accepted()";
    // A folder target needs a folder; the dialog stays open until one is given.
    if (ui->directoryRadioButton->isChecked() && ui->directoryNameLineEdit->text().isEmpty())
        return;
    accept();
}

void CharEvaluateDialog::on_buttonBox_rejected()
{
    qDebug() << "void CharEvaluateDialog::on_buttonBox_rejected()";
    reject();
}

void CharEvaluateDialog::on_widthSpinBox_valueChanged(int value)
{
    // The height follows each change of width; the reverse does not happen, and only the width has
    // a getter.
    ui->heightSpinBox->setValue(value);
}

void CharEvaluateDialog::on_directoryRadioButton_toggled(bool checked)
{
    // Only the enabled state changes. A folder typed earlier stays, so getDirectoryName() can
    // return one even when the current file is the target.
    ui->directoryNameLineEdit->setEnabled(checked);
}

void CharEvaluateDialog::on_chooseDirectoryPushButton_clicked()
{
    qDebug() << "void CharEvaluateDialog::on_chooseDirectoryPushButton_clicked()";
    const QString folder = QFileDialog::getExistingDirectory(nullptr, QString(), QString(),
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled chooser returns an empty string, which clears the field, and
    // on_buttonBox_accepted() then refuses a folder target.
    ui->directoryNameLineEdit->setText(folder);
}
