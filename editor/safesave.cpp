/*
 * Replaces a file so that a failed or interrupted save does not leave it half written. The new
 * content goes into QSaveFile's temporary file and is forced to disk, then the present version
 * becomes the ".bak" file if wanted, and only the final commit puts the new file in place. Every
 * failure before that cancels the temporary file and reports through errorString, which may be
 * null. Hidden copies left by processes that no longer run are cleared at the start of the next
 * save of the same file.
 */
#include "editor/safesave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <signal.h>
#include <unistd.h>

// Existing files get one path whatever links lead to them. A file that does not exist has no
// canonical path, so it gets the cleaned absolute one, "/a/b/../c" giving "/a/c", with links in
// its folders unresolved.
QString canonicalOrAbsolutePath(const QString &fileName)
{
    if (fileName.isEmpty())
        return QString();
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

namespace {

QString resolveTarget(const QString &fileName)
{
    QFileInfo info(fileName);
    // Writes go to the file behind a symbolic link, because renaming over the link itself would
    // turn it into a plain file. For a dangling link the path it names is used, so the save
    // creates the file there.
    if (info.isSymLink()) {
        if (info.exists())
            return info.canonicalFilePath();
        return QDir::cleanPath(QDir(info.absolutePath()).absoluteFilePath(info.symLinkTarget()));
    }
    return QDir::cleanPath(info.absoluteFilePath());
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool renameReplacing(const QString &from, const QString &to)
{
    // POSIX rename replaces an existing target in one step, where QFile::rename refuses. The
    // reason of a failure is left in errno.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QString hiddenCopyPrefix(const QFileInfo &target)
{
    return QStringLiteral(".") + target.fileName() + QStringLiteral(".bak-");
}

// Hidden copies ".name.bak-<pid>-<n>" that a save killed half-way left behind.
void removeStaleCopies(const QFileInfo &target)
{
    const QString prefix = hiddenCopyPrefix(target);
    const QDir folder = target.absoluteDir();
    // Compared as text: the file's own name may hold wildcard characters.
    const QStringList names = folder.entryList({QStringLiteral(".*.bak-*")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!name.startsWith(prefix))
            continue;
        // ".a.txt.bak-4321-0" leaves "4321" and "0"; names of any other shape are kept.
        const QStringList parts = name.mid(prefix.size()).split(QLatin1Char('-'));
        bool pidOk = false, numberOk = false;
        const pid_t pid = parts.size() == 2 ? parts.at(0).toInt(&pidOk) : 0;
        if (parts.size() == 2)
            parts.at(1).toInt(&numberOk);
        // Zero and negative ids must not reach kill, which would take them for process groups.
        // Signal 0 only asks whether the process exists; any answer but ESRCH, such as a missing
        // permission, keeps the copy.
        if (!pidOk || !numberOk || pid <= 0)
            continue;
        // A process that is gone (or never was) no longer needs its copy.
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        if (QFile::remove(folder.filePath(name)))
            qInfo() << "Removed the copy a stopped save left:" << folder.filePath(name);
    }
}

// A second name for the current file, so it survives the replacement; a hard
// link where the file system has them, else a copy.
QString preserveCurrentFile(const QString &target, QString *errorString)
{
    const QFileInfo info(target);
    const QByteArray from = QFile::encodeName(target);
    // Each attempt tries another number behind this process's id, so copies still in use are not
    // overwritten.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = info.absolutePath() + QLatin1Char('/') + hiddenCopyPrefix(info)
                             + QStringLiteral("%1-%2").arg(getpid()).arg(attempt);
        if (QFileInfo::exists(name))
            continue;
        // Both names share the same data; the commit later gives the target name to a new file,
        // and this one still leads to the old content.
        if (::link(from.constData(), QFile::encodeName(name).constData()) == 0)
            return name;
        // The name may have been taken between the check and the call, so the next number is
        // tried.
        if (errno == EEXIST)
            continue;
        // Saved at once because the copy may change errno; the message gives the reason the link
        // failed.
        const int linkError = errno;
        if (QFile::copy(target, name)) {
            QFile::setPermissions(name, QFile::permissions(target));
            return name;
        }
        if (errorString)
            *errorString = QCoreApplication::translate("saveFileSafely", "无法保留原文件 %1: %2")
                               .arg(target, systemError(linkError));
        return QString();
    }
    if (errorString)
        *errorString = QCoreApplication::translate("saveFileSafely", "无法保留原文件 %1").arg(target);
    return QString();
}

// The written bytes on the disk before the file takes the old one's place.
bool syncToDisk(QSaveFile &file, QString *errorString)
{
    // The order matters: flush hands Qt's buffer to the system, and fsync can only force to disk
    // what the system has.
    if (!file.flush()) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    if (::fsync(file.handle()) != 0) {
        if (errorString)
            *errorString = systemError(errno);
        return false;
    }
    return true;
}

} // namespace

bool saveFileSafely(const QString &fileName, const std::function<bool(QIODevice &)> &write,
                    bool keepBackup, QString *errorString)
{
    qDebug() << "saveFileSafely(const QString&, const std::function<bool(QIODevice&)>&, bool, QString*): fileName ="
             << fileName << ", keepBackup =" << keepBackup;
    const QString target = resolveTarget(fileName);
    const QFileInfo targetInfo(target);
    if (targetInfo.absoluteDir().exists())
        removeStaleCopies(targetInfo);

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    if (!write(file)) {
        if (errorString)
            *errorString = file.error() != QFileDevice::NoError ? file.errorString()
                                                                 : QCoreApplication::translate("saveFileSafely", "写入失败");
        // The message is fetched first, because canceling sets an error of its own.
        file.cancelWriting();
        return false;
    }
    if (!syncToDisk(file, errorString)) {
        file.cancelWriting();
        return false;
    }
    // The previous version is the backup before the new file replaces it.
    if (keepBackup && targetInfo.isFile()) {
        // The backup takes two steps, since a hard link cannot replace an existing name; the
        // earlier ".bak" stays until the rename swaps it. A file saved for the first time has
        // nothing to back up.
        const QString kept = preserveCurrentFile(target, errorString);
        if (kept.isEmpty()) {
            file.cancelWriting();
            return false;
        }
        const QString backup = target + QStringLiteral(".bak");
        if (!renameReplacing(kept, backup)) {
            // Kept before the removal below, which may overwrite errno.
            const int renameError = errno;
            QFile::remove(kept);
            if (errorString)
                *errorString = QCoreApplication::translate("saveFileSafely", "无法保留备份文件 %1: %2")
                                   .arg(backup, systemError(renameError));
            file.cancelWriting();
            return false;
        }
    }
    // If this fails, the target still has its old content, and with keepBackup the ".bak" file
    // already holds that same version.
    if (!file.commit()) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    return true;
}

bool saveFileSafely(const QString &fileName, const QByteArray &content, bool keepBackup,
                    QString *errorString)
{
    // A short write counts as a failure: 10 bytes accepted out of 12, or -1 on an error, cancels
    // the save.
    return saveFileSafely(
        fileName, [&content](QIODevice &device) { return device.write(content) == content.size(); },
        keepBackup, errorString);
}
