#ifndef TESSARINE_STARTUPICONS_H
#define TESSARINE_STARTUPICONS_H

#include <QIcon>
#include <QStringList>

// Icon images decoded ahead on a worker thread while the start goes on, so that
// building the main window does not decode its icon files one after another.
namespace StartupIcons {

// Starts decoding the image files on one thread of its own.
void prefetch(const QStringList &files);
// Every PNG and ICO file under the folder and its subfolders.
QStringList imageFiles(const QString &folder);
// The icon of the file, as IconFiles::icon gives it: from the decoded images
// when the worker has them already, else read now (never waiting for the worker).
QIcon icon(const QString &file);
// Drops the images decoded ahead, once the window is built.
void release();

} // namespace StartupIcons

#endif
