#include "app/mainwindow.h"

#include "app/globals.h"
#include "app/messagelog.h"

#include <QtDebug>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    gp_mainWindow = this;
    qDebug() << "MainWindow::MainWindow(QWidget*)";
    setWindowTitle(tr("Tessarine自动写作软件(Zenith版)"));
}

MainWindow::~MainWindow()
{
    // The live log stops before the window goes away.
    setLogOutputDialog(nullptr);
    gp_mainWindow = nullptr;
}
