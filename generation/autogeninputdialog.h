/*
 * A dialog whose button box is public, so that code outside can reach its buttons.
 */
#ifndef TESSARINE_AUTOGENINPUTDIALOG_H
#define TESSARINE_AUTOGENINPUTDIALOG_H

#include <QDialog>

class QDialogButtonBox;

// A generator input form.
class AutoGenInputDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AutoGenInputDialog(QWidget *parent = nullptr);

    QDialogButtonBox *buttonBox = nullptr;
};

#endif
