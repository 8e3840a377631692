#ifndef TESSARINE_TESTS_PAGEFIXTURE_H
#define TESSARINE_TESTS_PAGEFIXTURE_H

#include <QByteArray>
#include <QFile>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// Helpers of the template page tests.

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Runs statements on a database file through a connection of its own; the
// values of every result row's first column ("NULL" for null, "error" for a
// failed statement).
inline QStringList sql(const QString &file, const QStringList &statements)
{
    QStringList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst"));
        db.setDatabaseName(file);
        if (!db.open())
            return {QStringLiteral("open failed")};
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement))
                values << QStringLiteral("error");
            while (query.next())
                values << (query.value(0).isNull() ? QStringLiteral("NULL") : query.value(0).toString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst"));
    return values;
}

// A table name as SQL writes it.
inline QString quoted(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

#endif
