/*
 * Declares the advertisement form as a dialog with a public button box pointer, which is null to
 * begin with.
 */
#ifndef TESSARINE_AUTOGENINPUTDIALOG4ADVERTISEMENT_H
#define TESSARINE_AUTOGENINPUTDIALOG4ADVERTISEMENT_H

#include <QDialog>

class QDialogButtonBox;

// A generator input form.
class AutoGenInputDialog4Advertisement : public QDialog
{
    Q_OBJECT

public:
    explicit AutoGenInputDialog4Advertisement(QWidget *parent = nullptr);

    QDialogButtonBox *buttonBox = nullptr;
};

#endif
