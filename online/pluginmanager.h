#ifndef TESSARINE_PLUGINMANAGER_H
#define TESSARINE_PLUGINMANAGER_H

#include <QDir>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class GenericPluginInterface;
class QPluginLoader;
class QStatusBar;
class QWidget;

// One plug-in as the manager dialog lists it.
class PluginInformation : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    QString name;
    QString file;
    QString version;
    QString releaseDate;
    QPluginLoader *loader = nullptr;
};

// Finds and loads the program's plug-ins from the "plugins" folder beside the
// program's folder, in developer mode only. A file is refused when it is not a
// library, is writable by group or others, lies in such a folder, or names
// another interface in its metadata; a refused file is never loaded.
class PluginManager : public QObject
{
    Q_OBJECT

public:
    // folder: the plug-in folder; empty for the one beside the program's folder.
    explicit PluginManager(QObject *parent = nullptr, const QString &folder = QString());

    // The folder beside the program's folder that plug-ins come from; the
    // start-up adds it to the library paths.
    static QString defaultFolder();

    QList<PluginInformation *> getAllPluginsBriefInfo();
    void loadAllPlugins();

    QString pluginsFolder() const { return folder.path(); }
    // The status-bar widgets inserted so far, in loading order.
    QList<QWidget *> statusBarWidgets() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The library files that may be loaded, by name, case ignored.
    QStringList candidateFiles() const;
    void schedulePlacement();
    // Puts the widgets back into the window's current status bar.
    void placeWidgets();

    GenericPluginInterface *pluginInterface = nullptr;
    QDir folder;
    QList<QPointer<QWidget>> widgets;
    bool placementPending = false;
};

#endif
