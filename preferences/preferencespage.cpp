/*
 * Implements change tracking for a settings page: markLoaded records what the widgets hold, and
 * writeSettings later stores just the values that differ from that record.
 */
#include "preferences/preferencespage.h"

#include <QCheckBox>
#include <QSettings>

PreferencesPage::PreferencesPage(QWidget *parent) : QWidget(parent)
{
}

void PreferencesPage::readSettings()
{
    markLoaded();
}

QStringList PreferencesPage::writeSettings()
{
    QSettings settings;
    QStringList written;
    for (const Value &row : values()) {
        if (!row.value.isValid())
            continue;
        const auto it = loaded.constFind(row.key);
        // A key absent from the record counts as changed.
        if (it != loaded.constEnd() && *it == row.value)
            continue;
        store(settings, row.key, row.value);
        // Makes the written value the new reference: after 9 is changed to 12, a second apply
        // writes nothing until the widget changes again.
        loaded.insert(row.key, row.value);
        written << row.key;
    }
    return written;
}

void PreferencesPage::store(QSettings &settings, const QString &key, const QVariant &value) const
{
    settings.setValue(key, value);
}

QStringList PreferencesPage::restartKeys() const
{
    return {};
}

QVector<PreferencesPage::Value> PreferencesPage::values() const
{
    return {};
}

void PreferencesPage::markLoaded()
{
    loaded.clear();
    for (const Value &row : values())
        loaded.insert(row.key, row.value);
}

QCheckBox *PreferencesPage::keyedCheckBox(const QString &text, const char *key)
{
    auto *box = new QCheckBox(text, this);
    box->setObjectName(QLatin1String(key));
    return box;
}

int PreferencesPage::storedCheckState(const QVariant &value)
{
    // A boolean reads back as "true" or "false" from the settings file.
    const QString text = value.toString();
    // Needed before the number test, since the text "true" converts to the integer 0 and would
    // read as off. Other values go by number, so 1 gives 2.
    if (value.type() == QVariant::Bool || text == QLatin1String("true") || text == QLatin1String("false"))
        return value.toBool() ? Qt::Checked : Qt::Unchecked;
    return value.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
}
