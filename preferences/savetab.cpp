/*
 * Edits the default document format, two auto-save intervals and the backup option. The
 * constructor builds the widgets and loads them, and values reports them under their object names,
 * which are the settings keys. The main window reads the two intervals back after an apply.
 */
#include "preferences/savetab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QtDebug>

SaveTab::SaveTab(QWidget *parent) : PreferencesPage(parent)
{
    qDebug() << "SaveTab::SaveTab(QWidget*)";
    fileFormatComboBox = new QComboBox(this);
    fileFormatComboBox->setObjectName(QStringLiteral("DefaultFileFormat"));
    fileFormatComboBox->addItem(tr("txt文件 (纯文本文件)"), 0);
    fileFormatComboBox->addItem(tr("tsd文件 (Tessarine文档)"), 1);
    auto interval = [this](const char *key) {
        auto *box = new QSpinBox(this);
        box->setObjectName(QLatin1String(key));
        // Minutes. The range also bounds what is loaded, as a spin box clamps the value it is
        // given.
        box->setRange(1, 60);
        return box;
    };
    fileIntervalSpinBox = interval("AutoSaveFileInterval");
    templateIntervalSpinBox = interval("AutoSaveTemplateInterval");
    backupCheckBox = new QCheckBox(tr("保存前备份"), this);
    backupCheckBox->setObjectName(QStringLiteral("BackupFileBeforeSave"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("默认文档格式"), this), 0, 0);
    layout->addWidget(fileFormatComboBox, 0, 1);
    layout->addWidget(new QLabel(this), 0, 2);
    layout->addWidget(new QLabel(tr("自动保存模板每"), this), 1, 0);
    layout->addWidget(templateIntervalSpinBox, 1, 1);
    layout->addWidget(new QLabel(tr("分钟. (1 - 60)"), this), 1, 2);
    layout->addWidget(new QLabel(tr("自动保存文档每"), this), 2, 0);
    layout->addWidget(fileIntervalSpinBox, 2, 1);
    layout->addWidget(new QLabel(tr("分钟. (1 - 60)"), this), 2, 2);
    layout->addWidget(backupCheckBox, 3, 0, 1, 3);
    layout->setColumnStretch(3, 1);
    layout->setRowStretch(4, 1);

    readSettings();
}

void SaveTab::readSettings()
{
    qDebug() << "void SaveTab::readSettings()";
    QSettings settings;
    // The stored number is used directly as the index, which works because each entry's position
    // equals its data. A new format has to go at the end, or stored numbers would select another
    // entry.
    fileFormatComboBox->setCurrentIndex(settings.value(fileFormatComboBox->objectName(), 0).toInt());
    for (QSpinBox *box : {fileIntervalSpinBox, templateIntervalSpinBox})
        box->setValue(settings.value(box->objectName(), 1).toInt());
    backupCheckBox->setCheckState(
        static_cast<Qt::CheckState>(storedCheckState(settings.value(backupCheckBox->objectName(), 0))));
    markLoaded();
}

QVector<PreferencesPage::Value> SaveTab::values() const
{
    // Index -1 means nothing is selected. It becomes an invalid value, which writeSettings skips,
    // so -1 is never stored.
    const int format = fileFormatComboBox->currentIndex();
    return {{fileFormatComboBox->objectName(), format < 0 ? QVariant() : QVariant(format)},
            {fileIntervalSpinBox->objectName(), fileIntervalSpinBox->value()},
            {templateIntervalSpinBox->objectName(), templateIntervalSpinBox->value()},
            {backupCheckBox->objectName(), static_cast<int>(backupCheckBox->checkState())}};
}
