#include "generation/autogeninputdialog4advertisementsoft.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

AutoGenInputDialog4AdvertisementSoft::AutoGenInputDialog4AdvertisementSoft(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("软文生成"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                         | QDialogButtonBox::Reset,
                                     this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buttonBox);
}
