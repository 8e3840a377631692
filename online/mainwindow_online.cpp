#include "app/mainwindow.h"

#include "online/accountdialogs.h"
#include "online/logindialog.h"
#include "online/updatedialog.h"
#include "online/website.h"

#include <QDate>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QtDebug>

// Online slots: the update check and the account.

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

