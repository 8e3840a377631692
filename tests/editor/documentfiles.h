#ifndef TESSARINE_TESTS_DOCUMENTFILES_H
#define TESSARINE_TESTS_DOCUMENTFILES_H

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

// The bytes of a file, or "<missing>" when it cannot be read.
inline QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

inline void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

#endif
