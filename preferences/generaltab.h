#ifndef TESSARINE_GENERALTAB_H
#define TESSARINE_GENERALTAB_H

#include "preferences/preferencespage.h"

class QCheckBox;
class QComboBox;

// The page "通用": application font size and language, the status-bar options
// and three display options.
class GeneralTab : public PreferencesPage
{
    Q_OBJECT

public:
    explicit GeneralTab(QWidget *parent = nullptr);

    void readSettings() override;
    QStringList restartKeys() const override;

protected:
    QVector<Value> values() const override;

private:
    // The ten sizes, and the application font's own when it is not among them.
    void fillFontSizes();

    QCheckBox *showStatusBarCheckBox;
    QCheckBox *showDateCheckBox;
    QCheckBox *showTimeCheckBox;
    QCheckBox *showTipCheckBox;
    QCheckBox *showBannerCheckBox;
    QCheckBox *showSpellingResultCheckBox;
    QComboBox *fontSizeComboBox;
    QComboBox *localeComboBox;
};

#endif
