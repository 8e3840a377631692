#ifndef TESSARINE_AUTOGENINPUTDIALOG_H
#define TESSARINE_AUTOGENINPUTDIALOG_H

#include "generation/inputhistory.h"
#include "ui_autogeninputdialog.h"

#include <QDialog>
#include <QVector>

// The novel form: leads, opponents, supporting roles, places and things that
// the novel-type generators write into their templates, with the count,
// folder and base name of titles and batch runs.
class AutoGenInputDialog : public QDialog, public Ui::AutoGenInputDialog
{
    Q_OBJECT

public:
    explicit AutoGenInputDialog(QWidget *parent = nullptr);

    int readSettings(const QString &key, QComboBox *comboBox) const;
    // Shows the count field and the batch frame for a generator code.
    void setType(int code) const;
    int getGenCount() const;
    QString getDir() const;
    QString getName() const;
    // Forgets the stored histories and empties the fields.
    void resetAllSettings() const;

    // The 72 fields with their history keys, in form order.
    QVector<InputField> historyFields() const;
};

#endif
