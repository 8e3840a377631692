#include "app/mainwindow.h"

#include <QtDebug>

// Online and information slots; their bodies come with the online services.

void MainWindow::checkUpdateSettings()
{
    qDebug() << "void MainWindow::checkUpdateSettings()";
}

void MainWindow::checkUpdate()
{
    qDebug() << "void MainWindow::checkUpdate()";
}

void MainWindow::login()
{
    qDebug() << "void MainWindow::login()";
}

void MainWindow::showAccountInformation()
{
    qDebug() << "void MainWindow::showAccountInformation()";
}

