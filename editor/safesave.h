#ifndef TESSARINE_SAFESAVE_H
#define TESSARINE_SAFESAVE_H

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// The one path form used for the file watcher and for "same file" tests: the
// canonical path of an existing file, else the cleaned absolute path.
QString canonicalOrAbsolutePath(const QString &fileName);

// Replaces fileName (through symbolic links) by what write puts on the device:
// the content goes to a temporary file in the same folder, which takes the
// file's place only once write returned true and everything reached the disk.
// The new file keeps the permissions of the one it replaces. With keepBackup
// the replaced file becomes fileName + ".bak". On failure the file and its
// backup are exactly as they were and false is returned.
bool saveFileSafely(const QString &fileName, const std::function<bool(QIODevice &)> &write,
                    bool keepBackup, QString *errorString = nullptr);
bool saveFileSafely(const QString &fileName, const QByteArray &content, bool keepBackup,
                    QString *errorString = nullptr);

#endif
