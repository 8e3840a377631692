#ifndef TESSARINE_PLUGINMANAGER_H
#define TESSARINE_PLUGINMANAGER_H

#include <QObject>
#include <QString>

// Finds and loads the program's plug-ins from the "plugins" folder.
class PluginManager : public QObject
{
    Q_OBJECT

public:
    explicit PluginManager(QObject *parent = nullptr);

    void loadAllPlugins();
    QString pluginsFolder() const { return folder; }

private:
    QString folder;
};

#endif
