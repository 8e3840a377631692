#ifndef TESSARINE_SEARCHTAB_H
#define TESSARINE_SEARCHTAB_H

#include "preferences/preferencespage.h"

class QPushButton;
class QSpinBox;

// The page "搜索": how many entries each folder-search history keeps, and
// clearing those histories.
class SearchTab : public PreferencesPage
{
    Q_OBJECT

public:
    explicit SearchTab(QWidget *parent = nullptr);

    void readSettings() override;
    QStringList restartKeys() const override;

public slots:
    // At once, whatever the dialog does afterwards.
    void clearSearchHistory() const;

protected:
    QVector<Value> values() const override;

private:
    QSpinBox *recentSearchSpinBox;
    QPushButton *clearPushButton;
};

#endif
