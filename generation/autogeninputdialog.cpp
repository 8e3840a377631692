/*
 * Builds a dialog that holds nothing but a row of OK, Cancel and Reset buttons. OK accepts and
 * Cancel rejects; Reset raises neither of those signals, so pressing it leaves the dialog open.
 */
#include "generation/autogeninputdialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

AutoGenInputDialog::AutoGenInputDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("语段生成"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                         | QDialogButtonBox::Reset,
                                     this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buttonBox);
}
