#ifndef TESSARINE_STARTUPICONS_H
#define TESSARINE_STARTUPICONS_H

#include <QIcon>
#include <QStringList>

// Icon images decoded ahead on worker threads while the start goes on, so that
// building the main window does not decode its icon files one after another.
namespace StartupIcons {

// Starts decoding the image files on the global thread pool.
void prefetch(const QStringList &files);
// Every PNG and ICO file under the folder and its subfolders.
QStringList imageFiles(const QString &folder);
// The icon of the file, as QIcon(file) gives it: from the decoded image when it
// was prefetched (waiting for it if need be), else read now.
QIcon icon(const QString &file);
// Drops the images decoded ahead, once the window is built.
void release();

} // namespace StartupIcons

#endif
