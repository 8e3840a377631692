#ifndef TESSARINE_COMBOBOXHISTORY_H
#define TESSARINE_COMBOBOXHISTORY_H

#include <QString>

class QComboBox;
class QSettings;
class QWidget;

// An editable combo box for typed input with a history in its drop-down; at
// most "RecentSearchNumberMax" entries (10 when the key is absent).
QComboBox *createComboBox(QWidget *parent);

// The length of a history: "RecentSearchNumberMax", 10 when the key is absent.
int historyMaxCount();

// Puts the box's current text first in its history (unless it is there
// already) and writes the whole history into the settings group.
void updateComboBox(QComboBox *comboBox, const QString &group);
// The same through the given settings object, which writes the store when
// its owner syncs it (readers in this process see the history at once).
void updateComboBox(QComboBox *comboBox, const QString &group, QSettings &settings);

// Appends the history stored in the settings group to the box, in the order
// of the keys "0", "1", ... and up to the box's maximum count.
void loadComboBoxHistory(QComboBox *comboBox, const QString &group);

// Makes text the newest entry of the box's history (an older copy goes, the
// oldest entries beyond the box's maximum count too) and writes the whole
// history into the settings group, replacing what it held.
void pushComboBoxHistory(QComboBox *comboBox, const QString &text, const QString &group);

#endif
