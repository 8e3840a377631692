/*
 * Builds small SQLite word databases for tests. Two thin helpers shape their input and pass it to
 * one writer, which replaces the file of that name in the Dictionary folder below the current one.
 * A test must therefore set its current folder first.
 */
#ifndef TESSARINE_WORDDBFIXTURE_H
#define TESSARINE_WORDDBFIXTURE_H

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QtTest>

// Writes "./Dictionary/<table>.db" below the current folder with one table of
// the given columns and rows (a null QString in a row writes NULL).
inline void writeWordDatabase(const QString &table, const QStringList &columns,
                              const QList<QStringList> &rows)
{
    QDir().mkpath(QStringLiteral("Dictionary"));
    const QString path = QStringLiteral("Dictionary/") + table + QStringLiteral(".db");
    // An old file would still hold its table, and CREATE TABLE would fail on it.
    QFile::remove(path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        // QVERIFY returns from this function only: the failure is recorded, but the calling test
        // carries on.
        QVERIFY(db.open());
        QSqlQuery query(db);
        QStringList definitions;
        QStringList marks;
        // Two columns A and B give the definitions "A" TEXT, "B" TEXT and the marks ?, ?.
        for (const QString &column : columns) {
            definitions << QLatin1Char('"') + column + QStringLiteral("\" TEXT");
            marks << QStringLiteral("?");
        }
        QVERIFY2(query.exec(QStringLiteral("CREATE TABLE \"") + table + QStringLiteral("\" (")
                            + definitions.join(QStringLiteral(", ")) + QLatin1Char(')')),
                 qPrintable(query.lastError().text()));
        for (const QStringList &row : rows) {
            // Preparing again for each row starts the binding afresh at the first mark.
            query.prepare(QStringLiteral("INSERT INTO \"") + table + QStringLiteral("\" VALUES (")
                          + marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
            // value(i) gives a null string past the end, so a short row is filled up with NULL;
            // surplus values are ignored.
            for (int i = 0; i < columns.size(); ++i)
                query.addBindValue(row.value(i).isNull() ? QVariant(QVariant::String) : QVariant(row.value(i)));
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

// An empty list still creates the file, with an empty table.
inline void writeWordList(const QString &table, const QStringList &words)
{
    QList<QStringList> rows;
    for (const QString &word : words)
        rows.append({word});
    writeWordDatabase(table, {QStringLiteral("Word")}, rows);
}

inline void writePairs(const QString &table, const QStringList &columns, const QList<QStringList> &rows)
{
    writeWordDatabase(table, columns, rows);
}

#endif
