#ifndef TESSARINE_INPUTFIELDS_H
#define TESSARINE_INPUTFIELDS_H

#include "generation/inputhistory.h"

#include <QString>
#include <QVector>

class QSpinBox;
class QTextEdit;
class QWidget;

// A field of a generator form: its combo box's object name, the settings
// array of its history and its word list (a file name, empty for none).
struct InputFieldSpec
{
    QString comboBox;
    QString historyKey;
    QString wordList;
};

// The 72 fields of the novel form, in form order.
const QVector<InputFieldSpec> &novelInputFieldSpecs();

// The fields of the advertisement form (27) or of the advertorial form (35).
const QVector<InputFieldSpec> &advertisementInputFieldSpecs(bool advertorial);

enum class PlaceholderRule {
    // Every field without history shows the placeholder.
    EveryEmptyField,
    // Fields with a word list show it only once their list was read.
    AfterWordList
};

// Fills the fields of a freshly built form: stored histories, a separator
// behind them, the placeholder on empty fields and the word lists read from
// the folder. Returns the fields with their combo boxes.
QVector<InputField> loadInputFields(QWidget *form, const QVector<InputFieldSpec> &specs,
                                    const QString &wordListFolder, PlaceholderRule rule);

// The class of product a name belongs to, read from the folder's
// 产品类别.txt ("class word word ..." a line, first line whose word the name
// holds), or an empty string.
QString productClass(const QString &productName, const QString &wordListFolder);

// Keys the detail boxes of an advertisement form (merit, property, principle,
// material, process) to the class of the product its name box names: their
// word lists come from 类别/<class>/ while a class is named, from the
// folder's own lists otherwise. A detail taken from the list of another class
// is cleared; histories and typed text stay.
void keyProductDetails(QWidget *form, const QString &wordListFolder);

// The fields of a built form with their combo boxes, in table order.
QVector<InputField> inputFields(const QWidget *form, const QVector<InputFieldSpec> &specs);

// Shows the batch fields of a form only in batch mode, filled with the home
// folder, "tmp" and the given count (1 to 1000).
void setUpBatchFields(QWidget *frame, QTextEdit *dir, QTextEdit *name, QSpinBox *count, int defaultCount);

#endif
