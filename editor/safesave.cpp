#include "editor/safesave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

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
    if (info.isSymLink()) {
        if (info.exists())
            return info.canonicalFilePath();
        return QDir::cleanPath(QDir(info.absolutePath()).absoluteFilePath(info.symLinkTarget()));
    }
    return QDir::cleanPath(info.absoluteFilePath());
}

bool renameReplacing(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A second name for the current file, so it survives the replacement; a hard
// link where the file system has them, else a copy.
QString preserveCurrentFile(const QString &target, QString *errorString)
{
    const QFileInfo info(target);
    const QByteArray from = QFile::encodeName(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = info.absolutePath() + QStringLiteral("/.") + info.fileName()
                             + QStringLiteral(".bak-%1-%2").arg(getpid()).arg(attempt);
        if (QFileInfo::exists(name))
            continue;
        if (::link(from.constData(), QFile::encodeName(name).constData()) == 0)
            return name;
        if (errno == EEXIST)
            continue;
        if (QFile::copy(target, name)) {
            QFile::setPermissions(name, QFile::permissions(target));
            return name;
        }
        if (errorString)
            *errorString = QStringLiteral("cannot keep %1: %2").arg(target, QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    if (errorString)
        *errorString = QStringLiteral("cannot keep %1").arg(target);
    return QString();
}

} // namespace

bool saveFileSafely(const QString &fileName, const std::function<bool(QIODevice &)> &write,
                    bool keepBackup, QString *errorString)
{
    qDebug() << "saveFileSafely(const QString&, const std::function<bool(QIODevice&)>&, bool, QString*): fileName ="
             << fileName << ", keepBackup =" << keepBackup;
    const QString target = resolveTarget(fileName);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorString)
            *errorString = file.errorString();
        return false;
    }
    if (!write(file)) {
        if (errorString)
            *errorString = file.error() != QFileDevice::NoError ? file.errorString()
                                                                 : QStringLiteral("write failed");
        file.cancelWriting();
        return false;
    }
    QString keptOld;
    if (keepBackup && QFileInfo(target).isFile()) {
        keptOld = preserveCurrentFile(target, errorString);
        if (keptOld.isEmpty()) {
            file.cancelWriting();
            return false;
        }
    }
    if (!file.commit()) {
        if (errorString)
            *errorString = file.errorString();
        if (!keptOld.isEmpty())
            QFile::remove(keptOld);
        return false;
    }
    if (!keptOld.isEmpty() && !renameReplacing(keptOld, target + QStringLiteral(".bak"))) {
        qWarning() << "rename(" + keptOld + ", " + target + ".bak) failed!";
        QFile::remove(keptOld);
    }
    return true;
}

bool saveFileSafely(const QString &fileName, const QByteArray &content, bool keepBackup,
                    QString *errorString)
{
    return saveFileSafely(
        fileName, [&content](QIODevice &device) { return device.write(content) == content.size(); },
        keepBackup, errorString);
}
