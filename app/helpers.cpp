/*
 * Independent helpers that read the version file, recognise a UTF-8 byte order mark and compute a
 * base-2 logarithm; they share no state.
 */
#include "app/helpers.h"

#include <QDir>
#include <QFile>
#include <QtDebug>
#include <cmath>

QString getVersionFileName()
{
    QString name = QStringLiteral("Version_Tessarine_ZenithEdition.ini");
    name.replace(QStringLiteral(".ini"), QStringLiteral("_macOS.ini"), Qt::CaseSensitive);
    return name;
}

// Drops everything from the first NUL byte on. At the end of the file the result is empty, so a
// missing date line does not make getVersionInfo() fail.
static QString readUtf8Line(QFile &file)
{
    const QByteArray line = file.readLine();
    const int nul = line.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? line : line.left(nul));
}

bool getVersionInfo(QString &version, QString &date, const QString &folder)
{
    const QString name = getVersionFileName();
    QFile file(folder.isEmpty() ? name : QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Open" << name << "failed.";
        return false;
    }
    version = readUtf8Line(file);
    date = readUtf8Line(file);
    file.close();
    return true;
}

// The casts matter where char is signed: 0xEF would otherwise compare as a negative number.
bool hasBOM(const QByteArray &data)
{
    return data.size() >= 4 && static_cast<unsigned char>(data.at(0)) == 0xEF
           && static_cast<unsigned char>(data.at(1)) == 0xBB
           && static_cast<unsigned char>(data.at(2)) == 0xBF;
}

// Divides by ln 2: for 8, 2.0794 / 0.6931 gives 3.
double _log2(double value)
{
    return std::log(value) / 0.6931471805599453;
}
