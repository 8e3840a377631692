#ifndef TESSARINE_AUTOGENINPUTDIALOG4ADVERTISEMENTSOFT_H
#define TESSARINE_AUTOGENINPUTDIALOG4ADVERTISEMENTSOFT_H

#include "generation/inputhistory.h"
#include "ui_autogeninputdialog4advertisementsoft.h"

#include <QDialog>
#include <QVector>

// The advertorial form: the advertisement facts plus leads and scenes.
class AutoGenInputDialog4AdvertisementSoft : public QDialog, public Ui::AutoGenInputDialog4AdvertisementSoft
{
    Q_OBJECT

public:
    explicit AutoGenInputDialog4AdvertisementSoft(QWidget *parent = nullptr);

    int readSettings(const QString &key, QComboBox *comboBox) const;
    QString getDir() const;
    QString getName() const;
    int getGenCount() const;
    // Forgets the histories of both advertisement forms and empties this form.
    void resetAllSettings() const;

    // The 35 fields with their history keys, in table order.
    QVector<InputField> historyFields() const;
};

#endif
