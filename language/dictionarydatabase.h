#ifndef TESSARINE_DICTIONARYDATABASE_H
#define TESSARINE_DICTIONARYDATABASE_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

// Read-only look-up in the two dictionaries of the dictionary dock, on a
// connection of its own that follows the dictionary asked for.
class DictionaryDatabase : public QObject
{
    Q_OBJECT

public:
    explicit DictionaryDatabase(QObject *parent = nullptr);
    ~DictionaryDatabase() override;

    // "./Dictionary/词典.db" for 20, "./Dictionary/成语词典.db" for 97, else empty.
    static QString fileName(unsigned int code);
    // "词典" for 20, "成语词典" for 97, else empty.
    static QString tableName(unsigned int code);

    // Every column, as text, of the rows whose Word is word (or, with prefix,
    // begins with it), in the database's order; none when the file, the table
    // or the query fails. Typed "%" and "_" match themselves; Latin letters
    // match in either case.
    QVector<QStringList> lookUp(unsigned int code, const QString &word, bool prefix);

private:
    QString connectionName;
};

// Builds the database file from a UTF-8 source: one row per line, fields
// separated by tabs, the first line the column names. The table is named after
// the file's base name; an existing file is replaced. False, with the reason in
// *error, when the source cannot be read, a row has the wrong number of fields
// or the database cannot be written.
bool buildDictionaryDatabase(const QString &sourceFile, const QString &databaseFile,
                             QString *error = nullptr);

#endif
