/*
 * Shows what QFileInfo reports about one path in a dialog of fixed size. setFileName is the way
 * in: it stores the path first, because setFileInfos reads the stored path when it fills the
 * labels.
 */
#include "editor/filepropertydialog.h"

#include "ui_filepropertydialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QtDebug>

FilePropertyDialog::FilePropertyDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::FilePropertyDialog)
{
    ui->setupUi(this);
    // Must follow setupUi, which gives the dialog the size that is frozen here.
    setFixedSize(size());
    // The attribute boxes only show the state.
    for (QCheckBox *box :
         {ui->accessReadOnlyCheckBox, ui->accessHiddenCheckBox, ui->accessArchiveCheckBox}) {
        // Blocks clicks and keyboard focus without the greyed look of a disabled box.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
    }
    ui->accessArchiveCheckBox->hide();
}

FilePropertyDialog::~FilePropertyDialog()
{
    // The form object is not a child of the dialog, so it is deleted here; its widgets belong to
    // the dialog.
    delete ui;
}

void FilePropertyDialog::setFileName(const QString &fileName)
{
    qDebug() << "void FilePropertyDialog::setFileName(const QString&), fileName =" << fileName;
    m_fileName = fileName;
    setFileInfos(m_fileName);
}

void FilePropertyDialog::setFileInfos(const QString &fileName)
{
    qDebug() << "void FilePropertyDialog::setFileInfos(const QString&), fileName =" << fileName;
    const QFileInfo info(m_fileName);
    setWindowTitle(tr("%1 属性").arg(info.fileName()));
    ui->fileNameLineEdit->setText(info.fileName());
    QString type;
    // isDir follows links, so a link to a folder is shown as a folder and only other links reach
    // the next test. For plain files "notes.txt" gives "TXT文件", and a name without a suffix gives
    // just "文件".
    if (info.isDir())
        type = tr("文件夹");
    else if (info.isSymLink())
        type = tr("快捷方式");
    else
        type = info.suffix().toUpper() + tr("文件");
    ui->fileTypeLabel->setText(type);
    ui->filePathLabel->setText(info.path());
    // A path that does not exist is shown with 0 bytes.
    const QString bytes = QString::number(info.exists() ? info.size() : 0);
    ui->fileSizeLabel->setText(tr("%1字节 (%2字节)").arg(bytes, bytes));
    // A time the file system does not keep reads as unknown.
    auto timeText = [this](const QDateTime &time) {
        return time.isValid() ? time.toString(Qt::TextDate) : tr("未知");
    };
    ui->createTimeLabel->setText(timeText(info.birthTime()));
    ui->lastModifiedLabel->setText(timeText(info.lastModified()));
    ui->lastReadLabel->setText(timeText(info.lastRead()));
    if (info.isHidden())
        ui->accessHiddenCheckBox->setChecked(true);
    if (!info.isWritable())
        ui->accessReadOnlyCheckBox->setChecked(true);
}
