/*
 * Builds a page of two combo boxes and six check boxes and moves their values to and from the
 * settings store. The object name of each of these widgets is its settings key, so values can
 * report them without a separate table. The constructor creates the widgets, lays them out and
 * then loads them, and the dialog loads them again at each opening. The font size differs on
 * loading: it comes from the running application's font, not from the store.
 */
#include "preferences/generaltab.h"

#include "app/globals.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QtDebug>

namespace {

// Must stay ascending: fillFontSizes places another size by stopping at the first entry that is
// not smaller.
const int fontSizes[] = {7, 8, 9, 10, 11, 12, 13, 14, 16, 18};

} // namespace

GeneralTab::GeneralTab(QWidget *parent) : PreferencesPage(parent)
{
    qDebug() << "GeneralTab::GeneralTab(QWidget*)";
    fontSizeComboBox = new QComboBox(this);
    fontSizeComboBox->setObjectName(QStringLiteral("CustomFontPointSize"));
    localeComboBox = new QComboBox(this);
    localeComboBox->setObjectName(QStringLiteral("CustomLocale"));
    // The map's key is the visible text and its value the item data, which is what gets stored and
    // looked up.
    for (auto it = g_supportedLocaleList.constBegin(); it != g_supportedLocaleList.constEnd(); ++it)
        localeComboBox->addItem(it.key(), it.value());

    showStatusBarCheckBox = keyedCheckBox(tr("显示状态栏"), "ShowStatusBar");
    showDateCheckBox = keyedCheckBox(tr("状态栏里显示日期"), "ShowDateInStatusBar");
    showTimeCheckBox = keyedCheckBox(tr("状态栏里显示时间"), "ShowTimeInStatusBar");
    showTipCheckBox = keyedCheckBox(tr("显示每日一贴"), "ShowTipOfTheDay");
    showBannerCheckBox = keyedCheckBox(tr("显示Tessarine推广标签"), "ShowPromoteBanner");
    showSpellingResultCheckBox = keyedCheckBox(tr("显示校对结果对话框"), "ShowSpellingResultMessageBox");

    auto *layout = new QGridLayout(this);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(tr("主程序字号"), this));
    fontRow->addWidget(fontSizeComboBox);
    fontRow->addStretch();
    layout->addLayout(fontRow, 0, 0, 1, 2);
    auto *localeRow = new QHBoxLayout;
    localeRow->addWidget(new QLabel(tr("主程序语言"), this));
    localeRow->addWidget(localeComboBox);
    localeRow->addStretch();
    layout->addLayout(localeRow, 1, 0, 1, 2);
    layout->addWidget(new QLabel(this), 2, 0, 1, 2);
    layout->addWidget(showTipCheckBox, 3, 0);
    layout->addWidget(showBannerCheckBox, 4, 0);
    layout->addWidget(showSpellingResultCheckBox, 5, 0);
    layout->addWidget(showStatusBarCheckBox, 3, 1);
    layout->addWidget(showDateCheckBox, 4, 1);
    layout->addWidget(showTimeCheckBox, 5, 1);
    layout->setRowStretch(6, 1);

    // Comes last because it dereferences the widgets made above.
    readSettings();
}

void GeneralTab::fillFontSizes()
{
    // This runs at each opening, so the old entries go first; otherwise the sizes would pile up.
    fontSizeComboBox->clear();
    for (int size : fontSizes)
        fontSizeComboBox->addItem(QString::number(size), size);

    const QFont font = QApplication::font();
    const int pointSize = font.pointSize();
    // QFont reports -1 points for a font set in pixels. The entry added below has no item data, so
    // values returns an invalid value for it and writeSettings skips it.
    if (pointSize <= 0) {
        // A pixel-sized font is shown as it is and stored only when another size is chosen.
        fontSizeComboBox->addItem(QString::number(font.pixelSize()) + QStringLiteral("px"));
        fontSizeComboBox->setCurrentIndex(fontSizeComboBox->count() - 1);
        return;
    }
    int index = fontSizeComboBox->findData(pointSize);
    if (index < 0) {
        // Keeps the list ascending: 15 stops at index 8, before 16, while 20 runs to the end and
        // becomes the last entry.
        index = 0;
        while (index < fontSizeComboBox->count() && fontSizeComboBox->itemData(index).toInt() < pointSize)
            ++index;
        fontSizeComboBox->insertItem(index, QString::number(pointSize), pointSize);
    }
    fontSizeComboBox->setCurrentIndex(index);
}

void GeneralTab::readSettings()
{
    qDebug() << "void GeneralTab::readSettings()";
    QSettings settings;
    fillFontSizes();

    const int locale = localeComboBox->findData(settings.value(QStringLiteral("CustomLocale")).toString());
    // An unknown locale shows the first entry. markLoaded then takes that entry as loaded, so the
    // fallback is not written unless another one is chosen.
    localeComboBox->setCurrentIndex(locale < 0 ? 0 : locale);

    const struct {
        QCheckBox *box;
        bool start;
    } boxes[] = {{showStatusBarCheckBox, true}, {showDateCheckBox, true}, {showTimeCheckBox, true},
                 {showTipCheckBox, false},      {showBannerCheckBox, false}, {showSpellingResultCheckBox, false}};
    // storedCheckState would turn a missing key into unchecked, so contains decides first whether
    // the starting state applies.
    for (const auto &row : boxes) {
        const QString key = row.box->objectName();
        row.box->setCheckState(settings.contains(key) ? static_cast<Qt::CheckState>(storedCheckState(settings.value(key)))
                                                      : (row.start ? Qt::Checked : Qt::Unchecked));
    }
    markLoaded();
}

QStringList GeneralTab::restartKeys() const
{
    return {QStringLiteral("CustomLocale")};
}

QVector<PreferencesPage::Value> GeneralTab::values() const
{
    QVector<Value> rows = {{fontSizeComboBox->objectName(), fontSizeComboBox->currentData()},
                           {localeComboBox->objectName(), localeComboBox->currentData()}};
    for (QCheckBox *box : {showStatusBarCheckBox, showDateCheckBox, showTimeCheckBox, showTipCheckBox,
                           showBannerCheckBox, showSpellingResultCheckBox})
        rows.append({box->objectName(), static_cast<int>(box->checkState())});
    return rows;
}
