#ifndef TESSARINE_INPUTHISTORY_H
#define TESSARINE_INPUTHISTORY_H

#include <QList>
#include <QString>
#include <QVector>

class QComboBox;
class QSettings;
class QWidget;

// One field of a generator form with the settings array of its history.
struct InputField
{
    QComboBox *comboBox;
    QString historyKey;
};

// How many entries a field's history keeps.
constexpr int InputHistoryLimit = 5;

// The placeholder an empty field shows; a field holding it counts as empty.
QString inputPlaceholderText();

// True when a field's text stands for no value.
bool isUnfilledInput(const QString &text);

// Appends the history stored under key (newest first) to the box and returns
// the number of entries appended.
int readInputHistory(const QString &key, QComboBox *comboBox);

// Puts the box's current text first in its history (the items before the
// first empty one), keeps the newest five and stores them under key.
void writeInputHistory(QComboBox *comboBox, const QString &key, QSettings &settings);

// Appends every line of a UTF-8 word list to each box, in box order. False
// when the file cannot be opened.
bool appendWordList(const QString &fileName, const QList<QComboBox *> &comboBoxes);

// Gives the line edit of every combo box under the form a clear button.
void enableComboBoxClearButtons(QWidget *form);

#endif
