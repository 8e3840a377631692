#ifndef TESSARINE_SAVETAB_H
#define TESSARINE_SAVETAB_H

#include "preferences/preferencespage.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

// The page "保存": default document format, auto-save intervals, backup before save.
class SaveTab : public PreferencesPage
{
    Q_OBJECT

public:
    explicit SaveTab(QWidget *parent = nullptr);

    void readSettings() override;

protected:
    QVector<Value> values() const override;

private:
    QCheckBox *backupCheckBox;
    QComboBox *fileFormatComboBox;
    QSpinBox *fileIntervalSpinBox;
    QSpinBox *templateIntervalSpinBox;
};

#endif
