/*
 * Finds libraries in the plug-in folder and loads those whose metadata names the expected
 * interface, provided g_superUser is set. getAllPluginsBriefInfo() returns records for a listing,
 * while loadAllPlugins() puts each plug-in's widget into the main window's status bar; both take
 * their files from candidateFiles(). From then on the event filter watches the window and its bar.
 * When a bar is about to be deleted its widgets are moved to the window, and placeWidgets() later
 * inserts them into the new bar.
 */
#include "online/pluginmanager.h"

#include "app/globals.h"
#include "app/mainwindow.h"
#include "online/genericplugininterface.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QLayout>
#include <QLibrary>
#include <QMessageBox>
#include <QPluginLoader>
#include <QStatusBar>
#include <QTimer>
#include <QtDebug>

namespace {

const QFileDevice::Permissions sharedWrite = QFileDevice::WriteGroup | QFileDevice::WriteOther;

// The window's status bar, without making one when it has none.
QStatusBar *currentStatusBar(QMainWindow *window)
{
    QLayout *layout = window ? window->layout() : nullptr;
    if (!layout)
        return nullptr;
    // itemAt() returns null past the last item, which ends the loop.
    for (int i = 0; QLayoutItem *item = layout->itemAt(i); ++i) {
        if (auto *bar = qobject_cast<QStatusBar *>(item->widget()))
            return bar;
    }
    return nullptr;
}

} // namespace

PluginManager::PluginManager(QObject *parent, const QString &folderPath) : QObject(parent)
{
    qDebug() << "PluginManager::PluginManager(QObject*)";
    const QString path = folderPath.isEmpty() ? defaultFolder() : folderPath;
    if (QFileInfo(path).isDir()) {
        folder.setPath(QFileInfo(path).absoluteFilePath());
    } else {
        qCritical().noquote() << "cd plugins directory failed: " + QFileInfo(path).absolutePath();
        // The empty path marks the folder as unusable; candidateFiles() tests for it and returns
        // nothing.
        folder.setPath(QString());
    }
}

// For a program in /opt/app/bin this gives /opt/app/plugins. The folder need not exist; the
// constructor checks that.
QString PluginManager::defaultFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    return dir.absoluteFilePath(QStringLiteral("plugins"));
}

QStringList PluginManager::candidateFiles() const
{
    QStringList files;
    if (folder.path().isEmpty())
        return files;
    // The folder is checked as well as the files, because whoever may write in it can replace a
    // file whatever that file's own permissions are.
    if (QFileInfo(folder.path()).permissions() & sharedWrite) {
        qWarning() << "Plug-in folder writable by group or others, nothing loaded:" << folder.path();
        return files;
    }
    // Hidden files are asked for only so that skipping them can be logged. The sorting by name
    // fixes the loading order.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : entries) {
        if (info.isHidden())
            qWarning() << "Hidden file in the plug-in folder skipped:" << info.fileName();
        else if (!QLibrary::isLibrary(info.fileName()))
            qWarning() << "Not a library, skipped:" << info.fileName();
        else if (info.permissions() & sharedWrite)
            qWarning() << "Plug-in writable by group or others, skipped:" << info.fileName();
        else
            files << info.absoluteFilePath();
    }
    return files;
}

// The caller owns the returned records. Although meant for a listing, this does load each matching
// library, since the texts are read from the live root object.
QList<PluginInformation *> PluginManager::getAllPluginsBriefInfo()
{
    qDebug() << "QList<PluginInformation*> PluginManager::getAllPluginsBriefInfo()";
    QList<PluginInformation *> list;
    if (!g_superUser)
        return list;
    for (const QString &path : candidateFiles()) {
        auto *loader = new QPluginLoader(path);
        // Metadata is read without running any code of the library, so this test has to stay ahead
        // of instance().
        if (loader->metaData().value(QStringLiteral("IID")).toString()
            != QLatin1String(GenericPluginInterface_iid)) {
            delete loader;
            continue;
        }
        QObject *root = loader->instance();
        if (!root) {
            delete loader;
            continue;
        }
        auto *info = new PluginInformation;
        // Ties the loader's life to the record, so deleting the record is enough.
        loader->setParent(info);
        // A property the plug-in does not define gives an invalid variant and so an empty text.
        info->name = root->property("TSPluginName").toString();
        info->loader = loader;
        info->file = path;
        info->version = root->property("TSPluginVersion").toString();
        info->releaseDate = root->property("TSPluginReleaseDate").toString();
        list << info;
    }
    return list;
}

void PluginManager::loadAllPlugins()
{
    qDebug() << "void PluginManager::loadAllPlugins()";
    if (!g_superUser || !gp_mainWindow)
        return;
    for (const QString &path : candidateFiles()) {
        // The loader is gone after each pass, but its destructor does not unload the library, so
        // the plug-in and its widget live on.
        QPluginLoader loader(path);
        const QJsonObject meta = loader.metaData();
        if (meta.isEmpty()) {
            qWarning().noquote() << "Not a plug-in, skipped:" << path;
            continue;
        }
        if (meta.value(QStringLiteral("IID")).toString() == QLatin1String(GenericPluginInterface_iid)) {
            QObject *root = loader.instance();
            if (!root) {
                qWarning().noquote() << "Plug-in not loaded:" << loader.errorString();
                continue;
            }
            // Null when the root object does not implement the interface its metadata names; the
            // check below then reports it like a foreign plug-in.
            pluginInterface = qobject_cast<GenericPluginInterface *>(root);
        } else {
            pluginInterface = nullptr;
        }
        if (!pluginInterface) {
            qWarning().noquote() << "Plug-in of another interface, not loaded:" << path;
            QMessageBox::information(gp_mainWindow, tr("错误!"), tr("加载推广插件失败!"), QMessageBox::Ok);
            continue;
        }
        QWidget *widget = pluginInterface->statusBarWidget();
        if (!widget)
            continue;
        QStatusBar *bar = gp_mainWindow->statusBar();
        // Taken before the insertion, which could change the bar's height. A bar 24 pixels high
        // gives a widget of 18.
        const int height = bar->height();
        bar->insertPermanentWidget(0, widget, 0);
        widget->setFixedHeight(height - 6);
        widgets << widget;
        // Repeating this for each widget is harmless: Qt keeps one entry per filter object.
        bar->installEventFilter(this);
    }
    if (!widgets.isEmpty())
        gp_mainWindow->installEventFilter(this);
}

// Widgets deleted in the meantime have turned into null pointers and are left out.
QList<QWidget *> PluginManager::statusBarWidgets() const
{
    QList<QWidget *> list;
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget)
            list << widget;
    }
    return list;
}

// Events are observed and not consumed. Filters are installed only on the main window and on
// status bars, so anything other than the window can be cast to QStatusBar below.
bool PluginManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == gp_mainWindow) {
        // The event can arrive while the child is still being constructed, so only its being a
        // widget is tested and the search for a bar is put off.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType())
            schedulePlacement();
    } else if (event->type() == QEvent::DeferredDelete) {
        // A replaced status bar goes with its children: keep the widgets.
        for (QWidget *widget : statusBarWidgets()) {
            if (widget->parent() == watched) {
                static_cast<QStatusBar *>(watched)->removeWidget(widget);
                widget->hide();
                // removeWidget() leaves the bar as parent, so without this the widget would be
                // deleted together with the bar.
                widget->setParent(gp_mainWindow);
            }
        }
        schedulePlacement();
    }
    return QObject::eventFilter(watched, event);
}

void PluginManager::schedulePlacement()
{
    // Several events before the timer fires lead to a single placement. The zero timeout lets the
    // current event finish first, so a bar being replaced can be in place by then.
    if (placementPending)
        return;
    placementPending = true;
    QTimer::singleShot(0, this, &PluginManager::placeWidgets);
}

void PluginManager::placeWidgets()
{
    // Cleared before the early return, so a later child of the window can schedule another attempt
    // when there is no bar yet.
    placementPending = false;
    QStatusBar *bar = currentStatusBar(gp_mainWindow);
    if (!bar)
        return;
    bool moved = false;
    for (QWidget *widget : statusBarWidgets()) {
        if (widget->parent() == bar)
            continue;
        // Inserting at 0 in loading order repeats the arrangement of loadAllPlugins(): A then B
        // stand as B, A.
        bar->insertPermanentWidget(0, widget, 0);
        // The widget was hidden when it was moved to the window.
        widget->show();
        moved = true;
    }
    // The new bar needs the filter too, or its own replacement would take the widgets with it.
    if (moved)
        bar->installEventFilter(this);
}
