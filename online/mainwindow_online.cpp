#include "app/mainwindow.h"

#include "online/accountdialogs.h"
#include "online/logindialog.h"
#include "online/updatedialog.h"
#include "online/website.h"

#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QStatusBar>
#include <QtDebug>

// Online and information slots: the update check, the account and the information boxes.

namespace {

// "LatestUpdateCheck" is written as an ISO date; older values may be in the text form.
QDate storedCheckDate(const QString &text)
{
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    return iso.isValid() ? iso : QDate::fromString(text, Qt::TextDate);
}

} // namespace

void MainWindow::checkUpdateSettings()
{
    qDebug() << "void MainWindow::checkUpdateSettings()";
    const QString intervalKey = QStringLiteral("AutoUpdateInterval");
    const QString lastCheckKey = QStringLiteral("LatestUpdateCheck");
    const QDate today = QDate::currentDate();
    if (!settings.contains(intervalKey))
        settings.setValue(intervalKey, 90);

    QDate lastCheck;
    if (settings.contains(lastCheckKey))
        lastCheck = storedCheckDate(settings.value(lastCheckKey).toString());
    else
        settings.setValue(lastCheckKey, today.toString(Qt::ISODate));

    const qint64 days = lastCheck.isValid() ? qAbs(lastCheck.daysTo(today)) : 0;
    if (days < settings.value(intervalKey).toInt())
        return;

    settings.setValue(lastCheckKey, today.toString(Qt::ISODate));
    if (!updateDialog)
        updateDialog = new UpdateDialog(this);
    updateDialog->checkUpdate(false);
}

void MainWindow::createBrowserStatusBar()
{
    qDebug() << "void MainWindow::createBrowserStatusBar()";
    setStatusBar(nullptr);
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("BrowserStatusBar"));
    bar->addPermanentWidget(new QLabel(tr("加载进度: -"), this));
    if (settings.value(QStringLiteral("ShowDateInStatusBar")).toInt() == 2) {
        dateLabel = new QLabel(this);
        timeLabel = new QLabel(this);
        bar->addPermanentWidget(dateLabel);
        bar->addPermanentWidget(timeLabel);
    }
}

void MainWindow::about()
{
    qDebug() << "void MainWindow::about()";
}

void MainWindow::bugReport()
{
    qDebug() << "void MainWindow::bugReport()";
}

void MainWindow::checkUpdate()
{
    qDebug() << "void MainWindow::checkUpdate()";
    // A server on this machine needs no network.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const bool accessible = QNetworkAccessManager().networkAccessible() == QNetworkAccessManager::Accessible;
    QT_WARNING_POP
    if (!accessible && !WebSite::isLocalHost()) {
        QMessageBox box(QMessageBox::Information, tr("错误"), tr("网络错误, 无法检测升级包!"), QMessageBox::Ok);
        box.exec();
        return;
    }
    if (!updateDialog)
        updateDialog = new UpdateDialog(this);
    if (updateDialog->checkUpdate(true))
        updateDialog->show();
}

void MainWindow::credits()
{
    qDebug() << "void MainWindow::credits()";
}

void MainWindow::help()
{
    qDebug() << "void MainWindow::help()";
}

void MainWindow::login()
{
    qDebug() << "void MainWindow::login()";
    // Kept as a child, so that the replies to its requests are still handled.
    auto *dialog = new LoginDialog(this);
    dialog->exec();
}

void MainWindow::showAccountInformation()
{
    qDebug() << "void MainWindow::showAccountInformation()";
    AccountInformationDialog dialog;
    dialog.exec();
}

void MainWindow::prevUrl()
{
    qDebug() << "void MainWindow::prevUrl()";
}

void MainWindow::nextUrl()
{
    qDebug() << "void MainWindow::nextUrl()";
}

void MainWindow::stopUrl()
{
    qDebug() << "void MainWindow::stopUrl()";
}

void MainWindow::reloadUrl()
{
    qDebug() << "void MainWindow::reloadUrl()";
}

void MainWindow::homePageUrl()
{
    qDebug() << "void MainWindow::homePageUrl()";
}

void MainWindow::newBookmarkUrl()
{
    qDebug() << "void MainWindow::newBookmarkUrl()";
}

void MainWindow::bookmarkList()
{
    qDebug() << "void MainWindow::bookmarkList()";
}

void MainWindow::recommendTo()
{
    qDebug() << "void MainWindow::recommendTo()";
}

void MainWindow::showBuildSystemInformation()
{
    qDebug() << "void MainWindow::showBuildSystemInformation()";
}

void MainWindow::showPluginsManagerDialog()
{
    qDebug() << "void MainWindow::showPluginsManagerDialog()";
}

void MainWindow::showReleaseNotes()
{
    qDebug() << "void MainWindow::showReleaseNotes()";
}

void MainWindow::systemInformation()
{
    qDebug() << "void MainWindow::systemInformation()";
}

void MainWindow::userFeedback()
{
    qDebug() << "void MainWindow::userFeedback()";
}
