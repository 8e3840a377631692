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
// the content goes to a temporary file in the same folder, which is flushed and
// synced to the disk and only then takes the file's place. The new file keeps
// the permissions of the one it replaces. With keepBackup the current file
// becomes fileName + ".bak" before it is replaced. On any failure the file is
// exactly as it was, false is returned and *errorString says why (the system's
// own text where there is one). Hidden copies that a save stopped half-way
// left beside the file are removed.
bool saveFileSafely(const QString &fileName, const std::function<bool(QIODevice &)> &write,
                    bool keepBackup, QString *errorString = nullptr);
bool saveFileSafely(const QString &fileName, const QByteArray &content, bool keepBackup,
                    QString *errorString = nullptr);

#endif
