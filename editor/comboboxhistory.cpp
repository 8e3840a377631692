/*
 * Keeps the history of an editable combo box in step with a settings group. The box's item list is
 * the working copy, newest entry first, and the group holds the same entries under their index as
 * key. Loading fills the box from the group; recording changes the box first and then rewrites the
 * whole group from it. A box takes its length limit when it is created, so a later change of the
 * setting does not reach it.
 */
#include "editor/comboboxhistory.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QSignalBlocker>
#include <QtDebug>

#include <algorithm>

namespace {

const int DEFAULT_HISTORY_MAX = 10;

} // namespace

QComboBox *createComboBox(QWidget *parent)
{
    auto *comboBox = new QComboBox(parent);
    // Must come first: a box that is not editable has no line edit to set the clear button on.
    comboBox->setEditable(true);
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboBox->lineEdit()->setClearButtonEnabled(true);
    comboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    comboBox->setMaxCount(historyMaxCount());
    return comboBox;
}

int historyMaxCount()
{
    QSettings settings;
    if (settings.contains(QStringLiteral("RecentSearchNumberMax"))) {
        bool ok = false;
        const int stored = settings.value(QStringLiteral("RecentSearchNumberMax")).toInt(&ok);
        // Zero is a valid length and turns recording off; a negative or unreadable value falls
        // back to the default.
        if (ok && stored >= 0)
            return stored;
    }
    return DEFAULT_HISTORY_MAX;
}

void updateComboBox(QComboBox *comboBox, const QString &group)
{
    QSettings settings;
    updateComboBox(comboBox, group, settings);
}

void updateComboBox(QComboBox *comboBox, const QString &group, QSettings &settings)
{
    if (!comboBox)
        return;
    const QString text = comboBox->currentText();
    // An empty text is not history: recording it would push a real entry out.
    if (!text.isEmpty() && comboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0
        && comboBox->maxCount() > 0) {
        QLineEdit *edit = comboBox->lineEdit();
        const int cursor = edit ? edit->cursorPosition() : 0;
        // Listeners of the box must not take the insertion and the index change for a choice by
        // the user.
        const QSignalBlocker blocker(comboBox);
        if (comboBox->count() >= comboBox->maxCount())
            comboBox->removeItem(comboBox->count() - 1);
        comboBox->insertItem(0, text);
        comboBox->setCurrentIndex(0);
        // Recording happens while the user types: keep the caret where it was.
        if (edit) {
            if (edit->text() != text)
                edit->setText(text);
            edit->setCursorPosition(cursor);
        }
    }

    // Old keys go first: writing three entries over ten would otherwise leave "3" to "9" behind.
    settings.remove(group);
    settings.beginGroup(group);
    for (int i = 0; i < comboBox->count(); ++i) {
        const QString entry = comboBox->itemText(i);
        if (!entry.isEmpty())
            settings.setValue(QString::number(i), entry);
    }
    settings.endGroup();
}

void loadComboBoxHistory(QComboBox *comboBox, const QString &group)
{
    QSettings settings;
    settings.beginGroup(group);
    QStringList keys = settings.childKeys();
    // The store lists "10" before "2".
    std::stable_sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
        bool okA = false;
        bool okB = false;
        const qlonglong na = a.toLongLong(&okA);
        const qlonglong nb = b.toLongLong(&okB);
        if (okA != okB)
            return okA;
        return okA ? na < nb : a < b;
    });
    for (const QString &key : keys) {
        if (comboBox->count() >= comboBox->maxCount())
            break;
        comboBox->addItem(settings.value(key).toString());
    }
    settings.endGroup();
}

void pushComboBoxHistory(QComboBox *comboBox, const QString &text, const QString &group)
{
    if (!comboBox)
        return;
    {
        const QSignalBlocker blocker(comboBox);
        // Runs from the end so that a removal does not shift the entries still to be checked.
        for (int i = comboBox->count() - 1; i >= 0; --i) {
            if (comboBox->itemText(i) == text)
                comboBox->removeItem(i);
        }
        if (comboBox->maxCount() > 0)
            comboBox->insertItem(0, text);
        while (comboBox->count() > comboBox->maxCount())
            comboBox->removeItem(comboBox->count() - 1);
    }
    QSettings settings;
    settings.remove(group);
    settings.beginGroup(group);
    for (int i = 0; i < comboBox->count(); ++i)
        settings.setValue(QString::number(i), comboBox->itemText(i));
    settings.endGroup();
}
