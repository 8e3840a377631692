/*
 * Declares a preferences page around a single spin box: it loads the number from the settings and
 * reports it, with its key, through values().
 */
#ifndef TESSARINE_UPDATETAB_H
#define TESSARINE_UPDATETAB_H

#include "preferences/preferencespage.h"

class QSpinBox;

// The page "更新": days between automatic update checks.
class UpdateTab : public PreferencesPage
{
    Q_OBJECT

public:
    explicit UpdateTab(QWidget *parent = nullptr);

    void readSettings() override;
    QStringList restartKeys() const override;

protected:
    QVector<Value> values() const override;

private:
    QSpinBox *intervalSpinBox;
};

#endif
