/*
 * Edits one number of days, with the spin box's object name as its settings key. The constructor
 * sets the range before it loads the stored value, so the loaded number is already held to that
 * range.
 */
#include "preferences/updatetab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QtDebug>

UpdateTab::UpdateTab(QWidget *parent) : PreferencesPage(parent)
{
    qDebug() << "UpdateTab::UpdateTab(QWidget*)";
    intervalSpinBox = new QSpinBox(this);
    intervalSpinBox->setObjectName(QStringLiteral("AutoUpdateInterval"));
    intervalSpinBox->setRange(1, 180);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("自动检测更新，每"), this));
    row->addWidget(intervalSpinBox);
    row->addWidget(new QLabel(tr("天 (1 - 180)"), this));
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addStretch();

    readSettings();
}

void UpdateTab::readSettings()
{
    qDebug() << "void UpdateTab::readSettings()";
    // With nothing stored the box shows 1. A stored 365 shows as 180, and text that is no number
    // converts to 0 and shows as 1.
    intervalSpinBox->setValue(QSettings().value(intervalSpinBox->objectName(), 1).toInt());
    markLoaded();
}

QStringList UpdateTab::restartKeys() const
{
    return {intervalSpinBox->objectName()};
}

QVector<PreferencesPage::Value> UpdateTab::values() const
{
    return {{intervalSpinBox->objectName(), intervalSpinBox->value()}};
}
