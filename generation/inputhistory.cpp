/*
 * Keeps the history of a combo box in step with an array in the settings and fills boxes from word
 * lists. A box holds its history first, then an item with empty text, then the words; that empty
 * item is how the writing side knows where the history ends.
 */
#include "generation/inputhistory.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTextCodec>
#include <QTextStream>
#include <QtDebug>

QString inputPlaceholderText()
{
    return QCoreApplication::translate("AutoGenInputDialog", "在此选择或输入");
}

bool isUnfilledInput(const QString &text)
{
    // Both the source text and its translation are tested, as either may stand in the box.
    return text.isEmpty() || text == QStringLiteral("在此选择或输入") || text == inputPlaceholderText();
}

int readInputHistory(const QString &key, QComboBox *comboBox)
{
    // Reads from the root of the default settings, so writeInputHistory needs a QSettings on the
    // same store with no group open.
    QSettings settings;
    const int size = settings.beginReadArray(key);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        comboBox->addItem(settings.value(QStringLiteral("Key"), QString()).toString());
    }
    settings.endArray();
    return size;
}

namespace {

// The history ends at the first item with empty text (the separator).
int historyCount(const QComboBox *comboBox)
{
    for (int i = 0; i < comboBox->count(); ++i) {
        if (comboBox->itemText(i).isEmpty())
            return i;
    }
    return comboBox->count();
}

} // namespace

void writeInputHistory(QComboBox *comboBox, const QString &key, QSettings &settings)
{
    const QString text = comboBox->currentText();
    if (isUnfilledInput(text))
        return;

    // Only a match inside the history is moved: with A, B, C stored, B gives B, A, C. A word from
    // the list behind it stays there and is copied to the front.
    const int found = comboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0 && found < historyCount(comboBox))
        comboBox->removeItem(found);
    comboBox->insertItem(0, text);
    // A sixth entry pushes out the oldest, at index 5.
    if (historyCount(comboBox) > InputHistoryLimit)
        comboBox->removeItem(InputHistoryLimit);
    comboBox->setCurrentIndex(0);

    // Removing first leaves no stale elements behind a shorter array.
    const int count = historyCount(comboBox);
    settings.remove(key);
    settings.beginWriteArray(key, count);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("Key"), comboBox->itemText(i));
    }
    settings.endArray();
}

bool appendWordList(const QString &fileName, const QList<QComboBox *> &comboBoxes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setCodec(QTextCodec::codecForName("UTF-8"));
    // Read once for all boxes; blank lines are kept.
    QStringList lines;
    while (!in.atEnd())
        lines << in.readLine();
    for (QComboBox *comboBox : comboBoxes)
        comboBox->addItems(lines);
    return true;
}

void enableComboBoxClearButtons(QWidget *form)
{
    for (QComboBox *comboBox : form->findChildren<QComboBox *>()) {
        if (QLineEdit *edit = comboBox->lineEdit())
            edit->setClearButtonEnabled(true);
    }
}
