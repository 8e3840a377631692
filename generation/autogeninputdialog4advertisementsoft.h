/*
 * Declares the second advertisement form, again a dialog with a public button box pointer that
 * starts out null.
 */
#ifndef TESSARINE_AUTOGENINPUTDIALOG4ADVERTISEMENTSOFT_H
#define TESSARINE_AUTOGENINPUTDIALOG4ADVERTISEMENTSOFT_H

#include <QDialog>

class QDialogButtonBox;

// A generator input form.
class AutoGenInputDialog4AdvertisementSoft : public QDialog
{
    Q_OBJECT

public:
    explicit AutoGenInputDialog4AdvertisementSoft(QWidget *parent = nullptr);

    QDialogButtonBox *buttonBox = nullptr;
};

#endif
