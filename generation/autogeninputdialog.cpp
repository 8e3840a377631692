#include "generation/autogeninputdialog.h"

#include "app/globals.h"
#include "generation/inputfields.h"

#include <QDir>
#include <QSettings>
#include <QtDebug>

namespace {
// The title generator, the only code that needs the count outside batch mode.
constexpr int TitleGeneratorCode = 4;
}

AutoGenInputDialog::AutoGenInputDialog(QWidget *parent) : QDialog(parent)
{
    qDebug() << "AutoGenInputDialog::AutoGenInputDialog(QWidget*)";
    setupUi(this);
    tabWidget->setCurrentIndex(0);
    enableComboBoxClearButtons(this);
    textEditDir->setPlainText(QDir::homePath());
    textEditName->setPlainText(QStringLiteral("tmp"));
    loadInputFields(this, novelInputFieldSpecs(), QStringLiteral("./List/"), PlaceholderRule::AfterWordList);
}

int AutoGenInputDialog::readSettings(const QString &key, QComboBox *comboBox) const
{
    return readInputHistory(key, comboBox);
}

void AutoGenInputDialog::setType(int code) const
{
    qDebug() << "void AutoGenInputDialog::setType(int) const" << ", code =" << code;
    if (code == TitleGeneratorCode) {
        labelGenCount->show();
        spinBoxGenCount->show();
        if (!g_autoGenBatch)
            frameAutoGenBatch->hide();
        return;
    }
    const bool batch = g_autoGenBatch;
    labelGenCount->setVisible(batch);
    spinBoxGenCount->setVisible(batch);
    frameAutoGenBatch->setVisible(batch);
    if (batch) {
        spinBoxGenCount->setRange(1, 1000);
        spinBoxGenCount->setValue(1000);
    }
}

int AutoGenInputDialog::getGenCount() const
{
    return spinBoxGenCount->value();
}

QString AutoGenInputDialog::getDir() const
{
    return textEditDir->toPlainText();
}

QString AutoGenInputDialog::getName() const
{
    return textEditName->toPlainText();
}

void AutoGenInputDialog::resetAllSettings() const
{
    qDebug() << "void AutoGenInputDialog::resetAllSettings() const";
    QSettings settings;
    settings.remove(QStringLiteral("autogen"));
    settings.remove(QStringLiteral("Autogen/Man1Name"));
    settings.remove(QStringLiteral("Autogen/Man1Occupation"));
    for (QComboBox *comboBox : findChildren<QComboBox *>())
        comboBox->setEditText(QString());
}

QVector<InputField> AutoGenInputDialog::historyFields() const
{
    return inputFields(this, novelInputFieldSpecs());
}
