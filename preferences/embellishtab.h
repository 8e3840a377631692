#ifndef TESSARINE_EMBELLISHTAB_H
#define TESSARINE_EMBELLISHTAB_H

#include "preferences/preferencespage.h"

class QCheckBox;
class QSpinBox;

// The page "润色": the options of synonym embellishment and of the segmentation under it.
class EmbellishTab : public PreferencesPage
{
    Q_OBJECT

public:
    explicit EmbellishTab(QWidget *parent = nullptr);

    void readSettings() override;

public slots:
    void tryMaxSynonymLengthStateChanged(int state);

protected:
    QVector<Value> values() const override;

private:
    QCheckBox *transitiveSynonymCheckBox;
    QCheckBox *verboseCheckBox;
    QCheckBox *tryMaxSynonymLengthCheckBox;
    QCheckBox *alphaAsSymbolCheckBox;
    QCheckBox *digitsAsSymbolCheckBox;
    QSpinBox *maxSynonymLengthSpinBox;
};

#endif
