/*
 * Lets the user choose the log's target and level and open its folder. Both choices are stored as
 * the item data of their combo boxes under the boxes' object names, and both are reported as
 * restart keys, so changing either makes the dialog show its restart notice. The folder line is
 * only for display and stays out of values.
 */
#include "preferences/logtab.h"

#include "app/messagelog.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QtDebug>

LogTab::LogTab(QWidget *parent) : PreferencesPage(parent)
{
    qDebug() << "LogTab::LogTab(QWidget*)";
    outputComboBox = new QComboBox(this);
    outputComboBox->setObjectName(QStringLiteral("LogOutputTo"));
    outputComboBox->addItem(tr("关闭"), 0);
    outputComboBox->addItem(tr("文件"), 1);
    outputComboBox->addItem(tr("后台屏幕"), 2);
    outputComboBox->addItem(tr("文件 + 后台屏幕"), 3);
    levelComboBox = new QComboBox(this);
    levelComboBox->setObjectName(QStringLiteral("LogLevel"));
    // The entries run from 4 down to 0, so an index is not a level: level 4 sits at index 0.
    // Loading and storing therefore go through the item data.
    levelComboBox->addItem(tr("信息 (4)"), 4);
    levelComboBox->addItem(tr("致命 (3)"), 3);
    levelComboBox->addItem(tr("严重 (2)"), 2);
    levelComboBox->addItem(tr("警告 (1)"), 1);
    levelComboBox->addItem(tr("调试 (0)"), 0);
    folderLineEdit = new QLineEdit(logFolder() + QLatin1Char('/'), this);
    folderLineEdit->setObjectName(QStringLiteral("logFolderLineEdit"));
    folderLineEdit->setReadOnly(true);
    openFolderPushButton = new QPushButton(tr("打开日志文件夹"), this);
    connect(openFolderPushButton, &QPushButton::clicked, this, &LogTab::openLogDir);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("日志打印到:"), this), 0, 0);
    layout->addWidget(outputComboBox, 0, 1);
    layout->addWidget(new QLabel(tr("请谨慎开启! 日志不会自动清除, 需定期手动清除"), this), 0, 2);
    layout->addWidget(new QLabel(tr("日志等级:"), this), 1, 0);
    layout->addWidget(levelComboBox, 1, 1);
    layout->addWidget(new QLabel(tr("请谨慎选择! 等级越低, 信息越多."), this), 1, 2);
    layout->addWidget(new QLabel(tr("日志文件夹:"), this), 2, 0);
    layout->addWidget(folderLineEdit, 2, 1);
    layout->addWidget(openFolderPushButton, 2, 2);
    layout->setRowStretch(3, 1);

    readSettings();
}

void LogTab::readSettings()
{
    qDebug() << "void LogTab::readSettings()";
    QSettings settings;
    // A missing key reads as 0, which selects the closed output and the debug level. A number
    // without an entry, such as 7, gives index -1; currentData is then invalid and writeSettings
    // leaves the stored number alone.
    for (QComboBox *box : {outputComboBox, levelComboBox})
        box->setCurrentIndex(box->findData(settings.value(box->objectName(), 0).toInt()));
    markLoaded();
}

QStringList LogTab::restartKeys() const
{
    return {outputComboBox->objectName(), levelComboBox->objectName()};
}

void LogTab::openLogDir() const
{
    qDebug() << "void LogTab::openLogDir() const";
    const QString folder = logFolder();
    // With an empty name the slash appended below would open the root directory.
    if (folder.isEmpty())
        return;
    // Nothing is logged to a file yet: the folder may not exist.
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
}

QVector<PreferencesPage::Value> LogTab::values() const
{
    return {{outputComboBox->objectName(), outputComboBox->currentData()},
            {levelComboBox->objectName(), levelComboBox->currentData()}};
}
