#ifndef TESSARINE_PREFERENCESPAGE_H
#define TESSARINE_PREFERENCESPAGE_H

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

class QCheckBox;
class QSettings;

// One page of the preferences dialog. readSettings loads the widgets from the
// settings store each time the dialog opens; writeSettings stores only the
// keys whose widgets hold another value than was loaded, so an untouched page
// never overwrites what changed in the store meanwhile. Widgets that edit a
// key carry that key as their object name.
class PreferencesPage : public QWidget
{
    Q_OBJECT

public:
    explicit PreferencesPage(QWidget *parent = nullptr);

    // Loads the widgets from the store; a page ends it with markLoaded().
    virtual void readSettings();
    // Writes the changed keys and returns them.
    virtual QStringList writeSettings();
    // The dialog closed without applying: undo what the page showed meanwhile.
    virtual void cancelled() {}
    // The page's keys that take effect only at the next start.
    virtual QStringList restartKeys() const;

protected:
    struct Value
    {
        QString key;
        QVariant value;
    };
    // The page's keys with what its widgets hold, in writing order; an
    // invalid value (nothing selected) is never stored.
    virtual QVector<Value> values() const;
    // Writes one changed key; a page may store it otherwise or remove it.
    virtual void store(QSettings &settings, const QString &key, const QVariant &value) const;
    // Makes what the widgets hold now the values loaded.
    void markLoaded();

    // A check box of the page carrying its settings key as object name.
    QCheckBox *keyedCheckBox(const QString &text, const char *key);

    // A stored check box: 2 when the value reads as on (a non-zero number,
    // or a boolean true), else 0.
    static int storedCheckState(const QVariant &value);

private:
    QHash<QString, QVariant> loaded;
};

#endif
