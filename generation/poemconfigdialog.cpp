/*
 * Lets the user choose a poem's line count and final sound, and turns the sound into the path of a
 * template. The constructor fills the form from the saved settings, the getters read the widgets
 * live, and writeSettings stores what they return. Nothing here calls writeSettings, so saving is
 * up to the caller.
 */
#include "generation/poemconfigdialog.h"
#include "ui_poemconfigdialog.h"

#include <QSettings>
#include <QtDebug>

PoemConfigDialog::PoemConfigDialog(QWidget *parent) : QDialog(parent), ui(new Ui::PoemConfigDialog)
{
    qDebug() << "PoemConfigDialog::PoemConfigDialog(QWidget*)";
    ui->setupUi(this);

    QSettings settings;
    const int lines = settings.value(QStringLiteral("Poem/LineNumbers"), 0).toInt();
    ui->lineNumbersSpinBox->setRange(4, 100);
    // The spin box clamps to its current range, so the range is set first. A missing setting reads
    // as 0 and gives 4; a stored 150 ends as 100.
    ui->lineNumbersSpinBox->setValue(lines > 3 ? lines : 4);

    ui->titleLabel->hide();
    ui->titleComboBox->hide();

    ui->finalSoundComboBox->addItems(finalSounds());
    const QString finalSound = settings.value(QStringLiteral("Poem/FinalSound"), QString()).toString();
    // A saved sound that is no longer in the list gives -1 and falls back to the first entry.
    const int index = finalSound.isEmpty() ? 0 : ui->finalSoundComboBox->findText(finalSound, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->finalSoundComboBox->setCurrentIndex(index >= 0 ? index : 0);
}

PoemConfigDialog::~PoemConfigDialog()
{
    delete ui;
}

int PoemConfigDialog::getLineNumbers() const
{
    return ui->lineNumbersSpinBox->value();
}

QString PoemConfigDialog::getFinalSound() const
{
    return ui->finalSoundComboBox->currentText();
}

QString PoemConfigDialog::getTitle() const
{
    return ui->titleComboBox->currentText();
}

QString PoemConfigDialog::getTemplateFile() const
{
    // The whole entry goes into the name, not just the part before "=": "an=an-ian-uan" gives
    // "Templates/诗歌/诗歌AN=AN-IAN-UAN.tsm". Changing a text in finalSounds() therefore changes the
    // file looked for.
    return QStringLiteral("Templates/诗歌/诗歌") + getFinalSound().toUpper() + QStringLiteral(".tsm");
}

void PoemConfigDialog::writeSettings(QSettings &settings) const
{
    settings.setValue(QStringLiteral("Poem/LineNumbers"), getLineNumbers());
    settings.setValue(QStringLiteral("Poem/FinalSound"), getFinalSound());
    settings.setValue(QStringLiteral("Poem/Title"), getTitle());
}

QStringList PoemConfigDialog::finalSounds()
{
    return {QStringLiteral("a=a-ia-ua"), QStringLiteral("ai=ai-uai"), QStringLiteral("an=an-ian-uan"),
            QStringLiteral("ang=ang-iang-uang"), QStringLiteral("ao=ao-iao"), QStringLiteral("e=e-ie-ue"),
            QStringLiteral("ei=ei-ui"), QStringLiteral("en=en"), QStringLiteral("eng=eng"),
            QStringLiteral("er=er"), QStringLiteral("i=i"), QStringLiteral("in=in"),
            QStringLiteral("ing=ing"), QStringLiteral("o=o-uo"), QStringLiteral("ong=ong-iong"),
            QStringLiteral("ou=ou-iu"), QStringLiteral("u=u-v"), QStringLiteral("un=un")};
}
