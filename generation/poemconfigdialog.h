/*
 * Declares a dialog with a public button box pointer that starts null, so test it before use.
 */
#ifndef TESSARINE_POEMCONFIGDIALOG_H
#define TESSARINE_POEMCONFIGDIALOG_H

#include <QDialog>

class QDialogButtonBox;

// A generator input form.
class PoemConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PoemConfigDialog(QWidget *parent = nullptr);

    QDialogButtonBox *buttonBox = nullptr;
};

#endif
