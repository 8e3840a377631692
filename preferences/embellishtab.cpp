/*
 * Builds the preferences page for the rewording options, a set of check boxes and one maximum word
 * length. readSettings() fills the widgets from the settings under their object names, and
 * values() returns the same names with the current states. The length field is usable only while
 * the longest-match box is checked, which tryMaxSynonymLengthStateChanged() keeps true both on a
 * click and after a load.
 */
#include "preferences/embellishtab.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QtDebug>

EmbellishTab::EmbellishTab(QWidget *parent) : PreferencesPage(parent)
{
    qDebug() << "EmbellishTab::EmbellishTab(QWidget*)";
    transitiveSynonymCheckBox = keyedCheckBox(tr("启用近义词传递(比如: A = B, B = C, 所以 A = C)"),
                                         "EmbellishTransitiveSynonym");
    tryMaxSynonymLengthCheckBox = keyedCheckBox(tr("最长同义词匹配"), "EmbellishTryMaxNewWordLength");
    digitsAsSymbolCheckBox = keyedCheckBox(tr("分词时把阿拉伯数字当作符号"), "EmbellishDigitsAsSymbol");
    alphaAsSymbolCheckBox = keyedCheckBox(tr("分词时把字母当作符号"), "EmbellishAlphaAsSymbol");
    verboseCheckBox = keyedCheckBox(tr("详细显示润色前后的内容 (调试模式)。"), "EmbellishVerbose");
    maxSynonymLengthSpinBox = new QSpinBox(this);
    maxSynonymLengthSpinBox->setObjectName(QStringLiteral("MaxWordLength"));
    maxSynonymLengthSpinBox->setRange(2, 12);
    connect(tryMaxSynonymLengthCheckBox, &QCheckBox::stateChanged, this,
            &EmbellishTab::tryMaxSynonymLengthStateChanged);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(transitiveSynonymCheckBox);
    layout->addWidget(tryMaxSynonymLengthCheckBox);
    layout->addWidget(digitsAsSymbolCheckBox);
    layout->addWidget(alphaAsSymbolCheckBox);
    auto *lengthRow = new QHBoxLayout;
    lengthRow->addWidget(new QLabel(tr("润色时近义词最大长度(越长越精确, 越短速度越快)"), this));
    lengthRow->addWidget(maxSynonymLengthSpinBox);
    lengthRow->addStretch();
    layout->addLayout(lengthRow);
    layout->addWidget(verboseCheckBox);
    layout->addStretch();

    // Last, because it uses every stored widget built above and ends by setting the length field's
    // state.
    readSettings();
}

void EmbellishTab::readSettings()
{
    qDebug() << "void EmbellishTab::readSettings()";
    QSettings settings;
    for (QCheckBox *box : {transitiveSynonymCheckBox, verboseCheckBox, tryMaxSynonymLengthCheckBox})
        box->setCheckState(static_cast<Qt::CheckState>(storedCheckState(settings.value(box->objectName(), 0))));
    // Stored as booleans, unlike the check-state numbers above, so values() returns isChecked()
    // for these two.
    for (QCheckBox *box : {digitsAsSymbolCheckBox, alphaAsSymbolCheckBox})
        box->setChecked(settings.value(box->objectName(), false).toBool());
    // The default length is 4; the spin box clamps a stored value to 2 through 12, so 20 becomes
    // 12.
    maxSynonymLengthSpinBox->setValue(settings.value(maxSynonymLengthSpinBox->objectName(), 4).toInt());
    // Needed for a stored unchecked state: the box starts unchecked, so no signal comes, and the
    // length field would stay enabled.
    tryMaxSynonymLengthStateChanged(tryMaxSynonymLengthCheckBox->checkState());
    markLoaded();
}

void EmbellishTab::tryMaxSynonymLengthStateChanged(int state)
{
    qDebug() << "void EmbellishTab::tryMaxSynonymLengthStateChanged(int)" << "state =" << state;
    maxSynonymLengthSpinBox->setEnabled(state == Qt::Checked);
}

QVector<PreferencesPage::Value> EmbellishTab::values() const
{
    // The length is returned even while its field is disabled, so unchecking the box does not lose
    // it.
    return {{transitiveSynonymCheckBox->objectName(), static_cast<int>(transitiveSynonymCheckBox->checkState())},
            {tryMaxSynonymLengthCheckBox->objectName(), static_cast<int>(tryMaxSynonymLengthCheckBox->checkState())},
            {alphaAsSymbolCheckBox->objectName(), alphaAsSymbolCheckBox->isChecked()},
            {digitsAsSymbolCheckBox->objectName(), digitsAsSymbolCheckBox->isChecked()},
            {maxSynonymLengthSpinBox->objectName(), maxSynonymLengthSpinBox->value()},
            {verboseCheckBox->objectName(), static_cast<int>(verboseCheckBox->checkState())}};
}
