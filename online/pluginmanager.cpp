#include "online/pluginmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

PluginManager::PluginManager(QObject *parent) : QObject(parent)
{
    qDebug() << "PluginManager::PluginManager(QObject*)";
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    folder = dir.absoluteFilePath(QStringLiteral("plugins"));
}

void PluginManager::loadAllPlugins()
{
    qDebug() << "void PluginManager::loadAllPlugins()";
}
