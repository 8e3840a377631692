/*
 * Runs the advertisement input form: the constructor sets up the widgets and input fields, and the
 * getters read the batch folder, name and count straight from the widgets. The batch switch is
 * kept in the global g_autoGenBatch, which the constructor reads and the check box handler writes.
 */
#include "generation/autogeninputdialog4advertisement.h"

#include "app/globals.h"
#include "generation/inputfields.h"

#include <QSettings>
#include <QtDebug>

AutoGenInputDialog4Advertisement::AutoGenInputDialog4Advertisement(QWidget *parent) : QDialog(parent)
{
    qDebug() << "AutoGenInputDialog4Advertisement::AutoGenInputDialog4Advertisement(QWidget*)";
    // Must come first, since the lines below work on the widgets it creates.
    setupUi(this);
    batchGenCheckBox->setChecked(g_autoGenBatch);
    enableComboBoxClearButtons(this);
    loadInputFields(this, advertisementInputFieldSpecs(false), QStringLiteral("./List/广告/"),
                    PlaceholderRule::EveryEmptyField);
    keyProductDetails(this, QStringLiteral("./List/广告/"));
    setUpBatchFields(frameAutoGenBatch, textEditDir, textEditName, spinBoxGenCount, 10);
}

int AutoGenInputDialog4Advertisement::readSettings(const QString &key, QComboBox *comboBox) const
{
    return readInputHistory(key, comboBox);
}

QString AutoGenInputDialog4Advertisement::getDir() const
{
    return textEditDir->toPlainText();
}

QString AutoGenInputDialog4Advertisement::getName() const
{
    return textEditName->toPlainText();
}

int AutoGenInputDialog4Advertisement::getGenCount() const
{
    return spinBoxGenCount->value();
}

void AutoGenInputDialog4Advertisement::resetAllSettings() const
{
    qDebug() << "void AutoGenInputDialog4Advertisement::resetAllSettings() const";
    QSettings settings;
    // QSettings::remove also deletes every key below the group. The loop then empties the edit
    // texts but leaves the drop-down lists as they are.
    settings.remove(QStringLiteral("advertisement"));
    for (QComboBox *comboBox : findChildren<QComboBox *>())
        comboBox->setEditText(QString());
}

QVector<InputField> AutoGenInputDialog4Advertisement::historyFields() const
{
    // The argument must match the one the constructor gives loadInputFields, or other fields would
    // be returned than were loaded.
    return inputFields(this, advertisementInputFieldSpecs(false));
}

void AutoGenInputDialog4Advertisement::on_batchGenCheckBox_stateChanged(int arg1)
{
    qDebug() << "void AutoGenInputDialog4Advertisement::on_batchGenCheckBox_stateChanged(int)"
             << ", arg1 =" << arg1;
    g_autoGenBatch = arg1 != Qt::Unchecked;
    frameAutoGenBatch->setVisible(arg1 != Qt::Unchecked);
}
