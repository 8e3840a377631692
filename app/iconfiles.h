#ifndef TESSARINE_ICONFILES_H
#define TESSARINE_ICONFILES_H

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

// Icons of image files with no image above 128 x 128 pixels.
//
// Qt 5.15 converts and smooth-scales larger images on its thread pool and
// waits on a semaphore on the caller's stack; the semaphore's release clears
// a bit of it after the caller may already have gone on, which lands in a
// later frame of the GUI thread (a stack-smashing abort). A 128 x 128 image
// is small enough for the toolkit to handle it on the calling thread, so the
// larger ones are reduced here first, by code of our own.
namespace IconFiles {

// The longest side an icon image keeps.
const int MAX_SIDE = 128;

// The file's images as QIcon reads them (an .ico file has several), larger
// ones reduced to fit MAX_SIDE; a reduced one whose size the file holds
// already is left out. Safe on any thread.
QList<QImage> read(const QString &file);
// An image reduced to fit MAX_SIDE by averaging, in premultiplied ARGB; a
// smaller one is returned as it is.
QImage reduced(const QImage &image);
QIcon fromImages(const QList<QImage> &images);
// The icon of the file, read once per process (GUI thread only).
QIcon icon(const QString &file);
// The same, made from the file's images already read (as read() gives them)
// when the process holds no icon of the file yet.
QIcon icon(const QString &file, const QList<QImage> &images);

} // namespace IconFiles

#endif
