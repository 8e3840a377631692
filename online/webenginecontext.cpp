#include "online/webenginecontext.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>

// Exported by the toolkit's GUI library (no public header declares it).
void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

QOpenGLContext *reserved = nullptr;
bool created = false;

void releaseReserved()
{
    if (QOpenGLContext::globalShareContext() == reserved)
        qt_gl_set_global_share_context(nullptr);
    delete reserved;
    reserved = nullptr;
    created = false;
}

} // namespace

void reserveWebEngineShareContext()
{
    if (reserved || QOpenGLContext::globalShareContext())
        return;
    reserved = new QOpenGLContext;
    qt_gl_set_global_share_context(reserved);
}

void createWebEngineShareContext()
{
    if (!reserved || created || QOpenGLContext::globalShareContext() != reserved)
        return;
    created = true;
    // Deleted with the application object, after the web engine has shut down.
    qAddPostRoutine(releaseReserved);
    // Made before the application object, it has no screen yet.
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    reserved->setScreen(screen);
    reserved->setFormat(QSurfaceFormat::defaultFormat());
    reserved->create();
}
