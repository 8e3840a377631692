#include "app/mainwindow.h"

#include <QGridLayout>
#include <QToolBar>
#include <QtDebug>

// Generation slots; their bodies come with the generators.

void MainWindow::autoGenGeneric(int code)
{
    qDebug() << "void MainWindow::autoGenGeneric(int)" << "code =" << code;
}

void MainWindow::autoGenNameGeneric(int code)
{
    qDebug() << "void MainWindow::autoGenNameGeneric(int)" << "code =" << code;
}

void MainWindow::autoGenToolBarOrientationChanged(Qt::Orientation orientation)
{
    qDebug() << "void MainWindow::autoGenToolBarOrientationChanged(Qt::Orientation)" << "orientation =" << orientation;
    autoGenGridLayout->removeWidget(autoGenInnerToolBar2);
    if (orientation == Qt::Horizontal)
        autoGenGridLayout->addWidget(autoGenInnerToolBar2, 1, 0);
    else
        autoGenGridLayout->addWidget(autoGenInnerToolBar2, 0, 1);
    autoGenInnerToolBar1->setOrientation(orientation);
    autoGenInnerToolBar2->setOrientation(orientation);
}

void MainWindow::resetAutoGenInputs()
{
    qDebug() << "void MainWindow::resetAutoGenInputs()";
}

void MainWindow::resetAutoGenInputDialog4AdvertisementInputs()
{
    qDebug() << "void MainWindow::resetAutoGenInputDialog4AdvertisementInputs()";
}

void MainWindow::resetAutoGenInputDialog4AdvertisementSoftInputs()
{
    qDebug() << "void MainWindow::resetAutoGenInputDialog4AdvertisementSoftInputs()";
}

void MainWindow::userDefinedTemplate(const QString &templateFileName)
{
    qDebug() << "void MainWindow::userDefinedTemplate(const QString&)" << "templateFileName =" << templateFileName;
}

void MainWindow::skeleton()
{
    qDebug() << "void MainWindow::skeleton()";
}

void MainWindow::chapter()
{
    qDebug() << "void MainWindow::chapter()";
}

void MainWindow::accost()
{
    qDebug() << "void MainWindow::accost()";
}

void MainWindow::conversation()
{
    qDebug() << "void MainWindow::conversation()";
}

void MainWindow::loving()
{
    qDebug() << "void MainWindow::loving()";
}

void MainWindow::figure()
{
    qDebug() << "void MainWindow::figure()";
}

void MainWindow::story()
{
    qDebug() << "void MainWindow::story()";
}

void MainWindow::war()
{
    qDebug() << "void MainWindow::war()";
}

void MainWindow::loveLetter()
{
    qDebug() << "void MainWindow::loveLetter()";
}

void MainWindow::poem()
{
    qDebug() << "void MainWindow::poem()";
}

void MainWindow::characterDesignDummy()
{
    qDebug() << "void MainWindow::characterDesignDummy()";
}

void MainWindow::storyDesignDummy()
{
    qDebug() << "void MainWindow::storyDesignDummy()";
}

void MainWindow::advertisement()
{
    qDebug() << "void MainWindow::advertisement()";
}

void MainWindow::news()
{
    qDebug() << "void MainWindow::news()";
}

void MainWindow::worldNews()
{
    qDebug() << "void MainWindow::worldNews()";
}

void MainWindow::domesticNews()
{
    qDebug() << "void MainWindow::domesticNews()";
}

void MainWindow::cultureNews()
{
    qDebug() << "void MainWindow::cultureNews()";
}

void MainWindow::entertainmentNews()
{
    qDebug() << "void MainWindow::entertainmentNews()";
}

void MainWindow::sportsNews()
{
    qDebug() << "void MainWindow::sportsNews()";
}

void MainWindow::technologyNews()
{
    qDebug() << "void MainWindow::technologyNews()";
}

void MainWindow::houseNews()
{
    qDebug() << "void MainWindow::houseNews()";
}

void MainWindow::carNews()
{
    qDebug() << "void MainWindow::carNews()";
}

void MainWindow::politics()
{
    qDebug() << "void MainWindow::politics()";
}

void MainWindow::partyAffairs()
{
    qDebug() << "void MainWindow::partyAffairs()";
}

void MainWindow::diplomacy()
{
    qDebug() << "void MainWindow::diplomacy()";
}

void MainWindow::industry()
{
    qDebug() << "void MainWindow::industry()";
}

void MainWindow::economy()
{
    qDebug() << "void MainWindow::economy()";
}

void MainWindow::agriculture()
{
    qDebug() << "void MainWindow::agriculture()";
}

void MainWindow::culture()
{
    qDebug() << "void MainWindow::culture()";
}

void MainWindow::education()
{
    qDebug() << "void MainWindow::education()";
}

void MainWindow::publicWelfare()
{
    qDebug() << "void MainWindow::publicWelfare()";
}

void MainWindow::ethnicGroups()
{
    qDebug() << "void MainWindow::ethnicGroups()";
}

void MainWindow::religions()
{
    qDebug() << "void MainWindow::religions()";
}

void MainWindow::disasterPrevention()
{
    qDebug() << "void MainWindow::disasterPrevention()";
}

void MainWindow::environmentalProtection()
{
    qDebug() << "void MainWindow::environmentalProtection()";
}

void MainWindow::diary()
{
    qDebug() << "void MainWindow::diary()";
}

void MainWindow::prose()
{
    qDebug() << "void MainWindow::prose()";
}

void MainWindow::letter()
{
    qDebug() << "void MainWindow::letter()";
}

void MainWindow::autoGen()
{
    qDebug() << "void MainWindow::autoGen()";
}

void MainWindow::autoGenFromCurrentItem()
{
    qDebug() << "void MainWindow::autoGenFromCurrentItem()";
}

void MainWindow::autoGenAll()
{
    qDebug() << "void MainWindow::autoGenAll()";
}
