/*
 * Gathers the settings of a word evaluation: which words to include, how many, the chart and its
 * width, and whether the current file or a directory is the target. Callers adapt the dialog to a
 * command with setType(), may preset a folder, and read the widgets through the getters. The
 * settings live only in the widgets, so the getters must be called while the dialog exists.
 */
#include "language/wordevaluatedialog.h"
#include "ui_wordevaluatedialog.h"

#include <QDebug>
#include <QFileDialog>

WordEvaluateDialog::WordEvaluateDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::WordEvaluateDialog)
{
    qDebug() << "WordEvaluateDialog::WordEvaluateDialog(QWidget *parent)";
    ui->setupUi(this);
}

WordEvaluateDialog::~WordEvaluateDialog()
{
    delete ui;
}

bool WordEvaluateDialog::includeNonChinese() const
{
    // A partially checked box counts as not included.
    return ui->includeNonChineseCheckBox->checkState() == Qt::Checked;
}

bool WordEvaluateDialog::includeOneCharacterChinese() const
{
    return ui->includeOneCharacterChineseCheckBox->checkState() == Qt::Checked;
}

bool WordEvaluateDialog::includeHighFreqFunctionWord() const
{
    return ui->includeHighFreqFunctionWordCheckBox->checkState() == Qt::Checked;
}

int WordEvaluateDialog::getWordCount() const
{
    return ui->charCountSpinBox->value();
}

int WordEvaluateDialog::getWidth() const
{
    return ui->widthSpinBox->value();
}

bool WordEvaluateDialog::isChartTypeBarChart() const
{
    return ui->barChartRadioButton->isChecked();
}

bool WordEvaluateDialog::isDirectoryTarget() const
{
    return ui->directoryRadioButton->isChecked();
}

// The text is returned even while the line edit is disabled, so ask isDirectoryTarget() first to
// know whether it applies.
QString WordEvaluateDialog::getDirectory()
{
    return ui->directoryNameLineEdit->text();
}

void WordEvaluateDialog::setDirectory(const QString &directory)
{
    qDebug() << "void WordEvaluateDialog::setDirectory(const QString &directory)" << directory;
    ui->directoryRadioButton->setChecked(true);
    // setChecked() emits toggled only on a change. If the directory button was already checked,
    // its slot does not run, so the line edit is enabled here explicitly.
    ui->directoryNameLineEdit->setEnabled(true);
    ui->directoryNameLineEdit->setText(directory);
}

void WordEvaluateDialog::setType(CommandId type)
{
    qDebug() << "void WordEvaluateDialog::setType(CommandId type)" << type;
    switch (type) {
    case COMMAND_ID_CURRENT_FILE_POS_TAGGING:
        // Hiding a box leaves its check state alone, and its getter still reports that state.
        ui->includeOneCharacterChineseCheckBox->hide();
        ui->includeHighFreqFunctionWordCheckBox->hide();
        break;
    case COMMAND_ID_CURRENT_WORD_FREQUENCY:
    case COMMAND_ID_DIRECTORY_WORD_FREQUENCY:
        ui->includeOneCharacterChineseCheckBox->show();
        ui->includeHighFreqFunctionWordCheckBox->show();
        break;
    // Other commands leave the boxes as they were, shown or hidden.
    default:
        break;
    }
}

void WordEvaluateDialog::on_currentFileRadioButton_toggled(bool checked)
{
    // Mirrors the slot below: checking this button disables the folder name, unchecking it enables
    // it. The text is kept either way.
    ui->directoryNameLineEdit->setEnabled(!checked);
}

void WordEvaluateDialog::on_directoryRadioButton_toggled(bool checked)
{
    ui->directoryNameLineEdit->setEnabled(checked);
}

void WordEvaluateDialog::on_chooseDirectoryPushButton_clicked()
{
    qDebug() << "void WordEvaluateDialog::on_chooseDirectoryPushButton_clicked()";
    const QString folder = QFileDialog::getExistingDirectory(nullptr, QString(), QString(),
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled chooser returns an empty string; leaving here keeps the target and folder chosen
    // before. A picked folder also switches the target to the directory, as setDirectory() does.
    if (folder.isEmpty())
        return;
    ui->directoryRadioButton->setChecked(true);
    ui->directoryNameLineEdit->setEnabled(true);
    ui->directoryNameLineEdit->setText(folder);
}
