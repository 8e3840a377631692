#ifndef TESSARINE_AUTOGENINPUTDIALOG4ADVERTISEMENT_H
#define TESSARINE_AUTOGENINPUTDIALOG4ADVERTISEMENT_H

#include "generation/inputhistory.h"
#include "ui_autogeninputdialog4advertisement.h"

#include <QDialog>
#include <QVector>

// The advertisement form: product, advertisement, keyword and customer facts,
// and the switch of the batch mode.
class AutoGenInputDialog4Advertisement : public QDialog, public Ui::AutoGenInputDialog4Advertisement
{
    Q_OBJECT

public:
    explicit AutoGenInputDialog4Advertisement(QWidget *parent = nullptr);

    int readSettings(const QString &key, QComboBox *comboBox) const;
    QString getDir() const;
    QString getName() const;
    int getGenCount() const;
    // Forgets the histories of both advertisement forms and empties this form.
    void resetAllSettings() const;

    // The 27 fields with their history keys, in table order.
    QVector<InputField> historyFields() const;

private slots:
    void on_batchGenCheckBox_stateChanged(int arg1);
};

#endif
