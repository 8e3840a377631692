/*
 * Runs the second advertisement input form, which asks advertisementInputFieldSpecs for its fields
 * with true, in the constructor and in historyFields alike. The two calls must agree for the
 * history to belong to the fields on the form. The batch values are read from the widgets at each
 * call.
 */
#include "generation/autogeninputdialog4advertisementsoft.h"

#include "app/globals.h"
#include "generation/inputfields.h"

#include <QSettings>
#include <QtDebug>

AutoGenInputDialog4AdvertisementSoft::AutoGenInputDialog4AdvertisementSoft(QWidget *parent) : QDialog(parent)
{
    qDebug() << "AutoGenInputDialog4AdvertisementSoft::AutoGenInputDialog4AdvertisementSoft(QWidget*)";
    // Creates the widgets that the rest of the constructor fills, so nothing may go before it that
    // uses them.
    setupUi(this);
    enableComboBoxClearButtons(this);
    loadInputFields(this, advertisementInputFieldSpecs(true), QStringLiteral("./List/广告/"),
                    PlaceholderRule::EveryEmptyField);
    keyProductDetails(this, QStringLiteral("./List/广告/"));
    setUpBatchFields(frameAutoGenBatch, textEditDir, textEditName, spinBoxGenCount, 1000);
}

int AutoGenInputDialog4AdvertisementSoft::readSettings(const QString &key, QComboBox *comboBox) const
{
    return readInputHistory(key, comboBox);
}

QString AutoGenInputDialog4AdvertisementSoft::getDir() const
{
    return textEditDir->toPlainText();
}

QString AutoGenInputDialog4AdvertisementSoft::getName() const
{
    return textEditName->toPlainText();
}

int AutoGenInputDialog4AdvertisementSoft::getGenCount() const
{
    return spinBoxGenCount->value();
}

void AutoGenInputDialog4AdvertisementSoft::resetAllSettings() const
{
    qDebug() << "void AutoGenInputDialog4AdvertisementSoft::resetAllSettings() const";
    QSettings settings;
    // The other advertisement form removes this same group, so a reset in either one clears the
    // stored values of both.
    settings.remove(QStringLiteral("advertisement"));
    for (QComboBox *comboBox : findChildren<QComboBox *>())
        comboBox->setEditText(QString());
}

QVector<InputField> AutoGenInputDialog4AdvertisementSoft::historyFields() const
{
    return inputFields(this, advertisementInputFieldSpecs(true));
}
