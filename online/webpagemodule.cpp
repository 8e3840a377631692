/*
 * Loads the web page plugin on demand and hands out its single interface pointer. A successful
 * load is cached for the rest of the run, so a changed folder matters only before it; a failure is
 * not cached, and the next request tries again.
 */
#include "online/webpagemodule.h"

#include "online/webpages.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QtDebug>

namespace WebPageModule {

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

WebPages *&loaded()
{
    static WebPages *pages = nullptr;
    return pages;
}

} // namespace

QString filePath()
{
    const QString folder = folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
    return QDir(folder).absoluteFilePath(QStringLiteral("libtessarine_webpages.so"));
}

void setFolder(const QString &folder)
{
    folderOverride() = folder;
}

WebPages *loadedPages()
{
    return loaded();
}

WebPages *pages()
{
    if (loaded())
        return loaded();
    // The loader stays loaded for the rest of the run: pages may exist until exit.
    auto *loader = new QPluginLoader(filePath(), QCoreApplication::instance());
    QObject *root = loader->instance();
    WebPages *found = qobject_cast<WebPages *>(root);
    if (!found) {
        // A root object without the interface means the file did load, so the loader's own error
        // text would not explain it.
        const QString message = root ? QStringLiteral("not a web page module") : loader->errorString();
        qCritical().noquote() << "Load web page module failed:" << filePath() << message;
        loader->deleteLater();
        return nullptr;
    }
    loaded() = found;
    return found;
}

} // namespace WebPageModule
