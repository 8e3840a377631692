/*
 * Looks words up in SQLite dictionaries and builds such dictionary files from tab-separated text.
 * A DictionaryDatabase keeps one named connection, opens it at the first look-up and points it at
 * another file when a different dictionary is asked for. buildDictionaryDatabase works on a
 * separate temporary connection and checks the whole source before it touches the target. Both
 * sides rely on the table having the same name as the file, and look-ups also need a column called
 * Word.
 */
#include "language/dictionarydatabase.h"

#include "app/codes.h"
#include "language/embellish.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

// Returns false so that a caller can log, report and leave in one statement; error may be null.
bool fail(QString *error, const QString &text)
{
    qCritical() << text;
    if (error)
        *error = text;
    return false;
}

// A LIKE pattern (escape character "\") that takes word literally.
QString likePattern(const QString &word, bool prefix)
{
    QString pattern;
    pattern.reserve(word.size() + 1);
    for (const QChar c : word) {
        // Escapes the wildcards and the escape character itself: "50%" becomes "50\%", and with
        // prefix "50\%%", where only the last sign is a wildcard.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    if (prefix)
        pattern += QLatin1Char('%');
    return pattern;
}

} // namespace

// The random name keeps each object's connection apart from the others in Qt's global registry.
// Nothing is opened yet.
DictionaryDatabase::DictionaryDatabase(QObject *parent)
    : QObject(parent), connectionName(QUuid::createUuid().toString())
{
    qDebug() << "DictionaryDatabase::DictionaryDatabase(QObject *parent)";
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
}

DictionaryDatabase::~DictionaryDatabase()
{
    {
        // The handle lives in an inner block because removeDatabase must not run while a
        // QSqlDatabase for that connection still exists. Passing false avoids opening the
        // connection just to close it.
        QSqlDatabase database = QSqlDatabase::database(connectionName, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

QString DictionaryDatabase::fileName(unsigned int code)
{
    const QString table = tableName(code);
    // The path is relative, so it depends on the process's working directory.
    return table.isEmpty() ? QString() : QStringLiteral("./Dictionary/") + table + QStringLiteral(".db");
}

QString DictionaryDatabase::tableName(unsigned int code)
{
    switch (code) {
    case TEMPLATE_TYPE_SQLITE_DB_DICTIONARY:
        return QStringLiteral("词典");
    case TEMPLATE_TYPE_SQLITE_DB_IDIOM_DICTIONARY:
        return QStringLiteral("成语词典");
    default:
        return QString();
    }
}

QVector<QStringList> DictionaryDatabase::lookUp(unsigned int code, const QString &word, bool prefix)
{
    qDebug() << "QVector<QStringList> DictionaryDatabase::lookUp(unsigned int code, const QString &word, bool prefix)"
             << code << word << prefix;
    QVector<QStringList> rows;
    const QString file = fileName(code);
    if (file.isEmpty())
        return rows;

    QSqlDatabase database = QSqlDatabase::database(connectionName, false);
    // A new file name takes effect only at the next open, so the old dictionary is closed first.
    // Repeated look-ups in the same dictionary reuse the open connection.
    if (database.databaseName() != file) {
        database.close();
        database.setDatabaseName(file);
    }
    if (!database.isOpen()) {
        // After a failure here the name stays set but the connection stays closed, so the next
        // look-up tries again.
        if (!QFileInfo::exists(file)) {
            qCritical() << "Open database:" + file + " 错误: 无法找到数据库文件: " + file;
            return rows;
        }
        // Connection options count only when set before open().
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!database.open()) {
            qCritical() << "Open database:" + file + " 错误: " + database.lastError().text();
            return rows;
        }
    }

    QSqlQuery query(database);
    // A table name cannot be a bound value, so it is quoted into the text, while the word is
    // bound. The escape literal reaches SQLite as a single backslash.
    query.prepare(QStringLiteral("SELECT * FROM ") + quoteIdentifier(tableName(code))
                  + QStringLiteral(" WHERE \"Word\" LIKE ? ESCAPE '\\'"));
    query.addBindValue(likePattern(word, prefix));
    if (!query.exec()) {
        qWarning() << "Dictionary query failed:" << query.lastError().text();
        return rows;
    }
    while (query.next()) {
        QStringList row;
        const int columns = query.record().count();
        // A NULL column becomes an empty string, so each row keeps one entry per column.
        for (int i = 0; i < columns; ++i)
            row << query.value(i).toString();
        rows << row;
    }
    return rows;
}

bool buildDictionaryDatabase(const QString &sourceFile, const QString &databaseFile, QString *error)
{
    qDebug() << "bool buildDictionaryDatabase(const QString &sourceFile, const QString &databaseFile, QString *error)"
             << sourceFile << databaseFile;
    QFile source(sourceFile);
    if (!source.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("无法读取: ") + sourceFile);
    QByteArray bytes = source.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // Handles CRLF sources; otherwise the last column name and the last field of each row
        // would end in a carriage return.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // Splitting an empty file still gives one empty line, so the second test is the one that
    // catches it.
    if (lines.isEmpty() || lines.first().isEmpty())
        return fail(error, sourceFile + QStringLiteral(": 没有列名"));
    const QStringList columns = lines.first().split(QLatin1Char('\t'));
    QVector<QStringList> rows;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
        if (fields.size() != columns.size())
            return fail(error, sourceFile + QStringLiteral(":%1: 应有 %2 列, 实有 %3 列")
                                                .arg(i + 1).arg(columns.size()).arg(fields.size()));
        rows << fields;
    }

    // The old file is removed only after every row has passed the check, so a malformed source
    // leaves it in place. A failure while writing does not bring it back.
    if (QFileInfo::exists(databaseFile) && !QFile::remove(databaseFile))
        return fail(error, QStringLiteral("无法替换: ") + databaseFile);
    // For "./Dictionary/成语词典.db" this gives "成语词典", the name tableName() returns for look-ups.
    const QString table = QFileInfo(databaseFile).completeBaseName();
    const QString connection = QUuid::createUuid().toString();
    bool ok = false;
    QString failure;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databaseFile);
        if (database.open()) {
            QStringList definitions;
            for (const QString &column : columns)
                definitions << quoteIdentifier(column) + QStringLiteral(" TEXT");
            QSqlQuery query(database);
            ok = query.exec(QStringLiteral("CREATE TABLE ") + quoteIdentifier(table) + QStringLiteral(" (")
                            + definitions.join(QStringLiteral(", ")) + QLatin1Char(')'));
            // One transaction around all inserts spares SQLite a commit per row. The chained ok
            // skips each later step once one has failed.
            ok = ok && database.transaction();
            if (ok) {
                // One mark per column, so three columns give "?, ?, ?"; the field count checked
                // earlier guarantees that each mark gets a value.
                QStringList marks;
                for (int i = 0; i < columns.size(); ++i)
                    marks << QStringLiteral("?");
                ok = query.prepare(QStringLiteral("INSERT INTO ") + quoteIdentifier(table)
                                   + QStringLiteral(" VALUES (") + marks.join(QStringLiteral(", "))
                                   + QLatin1Char(')'));
                for (int i = 0; ok && i < rows.size(); ++i) {
                    for (const QString &field : rows.at(i))
                        query.addBindValue(field);
                    ok = query.exec();
                }
                ok = ok && database.commit();
            }
            // The error texts are read here, while the query and the connection still exist.
            if (!ok)
                failure = query.lastError().text() + QLatin1Char(' ') + database.lastError().text();
            database.close();
        } else {
            failure = database.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!ok) {
        // Removes a partly written file, so that a later look-up does not open an incomplete
        // dictionary.
        QFile::remove(databaseFile);
        return fail(error, QStringLiteral("无法写入: ") + databaseFile + QStringLiteral(" ") + failure.trimmed());
    }
    return true;
}
