#include "app/mainwindow.h"

#include <QLabel>
#include <QStatusBar>
#include <QtDebug>

// Online and information slots; their bodies come with the online services.

void MainWindow::checkUpdateSettings()
{
    qDebug() << "void MainWindow::checkUpdateSettings()";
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
}

void MainWindow::showAccountInformation()
{
    qDebug() << "void MainWindow::showAccountInformation()";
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
