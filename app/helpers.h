#ifndef TESSARINE_HELPERS_H
#define TESSARINE_HELPERS_H

#include <QByteArray>
#include <QString>

// Name of the local version file, resolved against the working directory.
QString getVersionFileName();

// Reads line 1 (version) and line 2 (date) of the version file, line ends kept.
// An empty folder means the working directory. On failure the strings stay as
// they were and a critical line is logged.
bool getVersionInfo(QString &version, QString &date, const QString &folder = QString());

bool hasBOM(const QByteArray &data);

double _log2(double value);

#endif
