/*
 * Shows one number and one button. The spin box's object name doubles as its settings key, so
 * loading, the value list and the restart list all use the same string. The button bypasses the
 * page's values and acts directly on the main window.
 */
#include "preferences/searchtab.h"

#include "app/globals.h"
#include "app/mainwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QtDebug>

SearchTab::SearchTab(QWidget *parent) : PreferencesPage(parent)
{
    qDebug() << "SearchTab::SearchTab(QWidget*)";
    recentSearchSpinBox = new QSpinBox(this);
    recentSearchSpinBox->setObjectName(QStringLiteral("RecentSearchNumberMax"));
    recentSearchSpinBox->setRange(0, 50);
    clearPushButton = new QPushButton(tr("清空搜索历史记录"), this);
    connect(clearPushButton, &QPushButton::clicked, this, &SearchTab::clearSearchHistory);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("保存最近搜索相关信息"), this));
    row->addWidget(recentSearchSpinBox);
    row->addWidget(new QLabel(tr("个 (0 - 50)"), this));
    row->addWidget(clearPushButton);
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addStretch();

    // Comes after the widgets are built, since it writes into the spin box and takes the settings
    // key from its object name.
    readSettings();
}

void SearchTab::readSettings()
{
    qDebug() << "void SearchTab::readSettings()";
    // With nothing stored the box shows 10. The range set in the constructor clamps other numbers,
    // so a stored 80 shows as 50.
    recentSearchSpinBox->setValue(QSettings().value(recentSearchSpinBox->objectName(), 10).toInt());
    markLoaded();
}

QStringList SearchTab::restartKeys() const
{
    // The history boxes take their size when the search page is built.
    return {recentSearchSpinBox->objectName()};
}

void SearchTab::clearSearchHistory() const
{
    qDebug() << "void SearchTab::clearSearchHistory() const";
    if (gp_mainWindow)
        gp_mainWindow->clearSearchDialogHistory();
}

QVector<PreferencesPage::Value> SearchTab::values() const
{
    return {{recentSearchSpinBox->objectName(), recentSearchSpinBox->value()}};
}
