#include "language/embellish.h"

#include "app/globals.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUuid>
#include <QVarLengthArray>
#include <QVariant>
#include <QVector>
#include <QtDebug>
#include <algorithm>

namespace {

enum LookupKind { LOOKUP_NONE, LOOKUP_MEMBERSHIP, LOOKUP_CORRECTION, LOOKUP_PAIR, LOOKUP_IDIOM };

struct WordListInfo
{
    quint32 code;
    const char *file;
    const char *label;
    LookupKind lookup;
};

// Every word list the service knows, with its file, label and look-up kind.
const WordListInfo kWordLists[] = {
    {0x10, "./Dictionary/敏感词.db", "敏感词", LOOKUP_MEMBERSHIP},
    {0x11, "./Dictionary/形容词.db", "形容词", LOOKUP_MEMBERSHIP},
    {0x12, "./Dictionary/反义词.db", "反义词", LOOKUP_PAIR},
    {0x13, "./Dictionary/原子模板.db", "", LOOKUP_NONE},
    {0x14, "./Dictionary/词典.db", "", LOOKUP_NONE},
    {0x20, "./Dictionary/黑名单.db", "黑名单", LOOKUP_CORRECTION},
    {0x21, "./Dictionary/白名单.db", "白名单", LOOKUP_MEMBERSHIP},
    {0x23, "./Dictionary/错误标点符号.db", "错误标点符号", LOOKUP_CORRECTION},
    {0x24, "./Dictionary/高频字.db", "高频字", LOOKUP_MEMBERSHIP},
    {0x26, "./Dictionary/自定义词.db", "", LOOKUP_NONE},
    {0x40, "./Dictionary/近义词.db", "近义词", LOOKUP_PAIR},
    {0x50, "./Dictionary/英文.db", "英文", LOOKUP_MEMBERSHIP},
    {0x51, "./Dictionary/涉黄.db", "涉黄", LOOKUP_MEMBERSHIP},
    {0x52, "./Dictionary/数字.db", "数字", LOOKUP_MEMBERSHIP},
    {0x53, "./Dictionary/地名.db", "地名", LOOKUP_MEMBERSHIP},
    {0x54, "./Dictionary/政治.db", "政治", LOOKUP_MEMBERSHIP},
    {0x56, "./Dictionary/姓氏.db", "姓氏", LOOKUP_MEMBERSHIP},
    {0x57, "./Dictionary/粗俗.db", "粗俗", LOOKUP_MEMBERSHIP},
    {0x58, "./Dictionary/网络语言.db", "网络语言", LOOKUP_MEMBERSHIP},
    {0x59, "./Dictionary/多音字.db", "多音字", LOOKUP_MEMBERSHIP},
    {0x60, "./Dictionary/成语.db", "成语", LOOKUP_MEMBERSHIP},
    {0x61, "./Dictionary/成语词典.db", "成语词典", LOOKUP_IDIOM},
    {0x75, "./Dictionary/量词.db", "量词", LOOKUP_MEMBERSHIP},
    {0xFE, "./Dictionary/自定义.db", "自定义", LOOKUP_MEMBERSHIP},
};

const WordListInfo *wordListInfo(quint32 code)
{
    for (const WordListInfo &info : kWordLists) {
        if (info.code == code)
            return &info;
    }
    return nullptr;
}

LookupKind lookupKind(quint32 code)
{
    const WordListInfo *info = wordListInfo(code);
    return info ? info->lookup : LOOKUP_NONE;
}

// The key under which the database's LIKE finds a text: ASCII letters folded.
QString foldKey(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = text.at(i).unicode();
        if (u >= 'A' && u <= 'Z') {
            QString folded = text;
            QChar *data = folded.data();
            for (int j = i; j < folded.size(); ++j) {
                const ushort v = data[j].unicode();
                if (v >= 'A' && v <= 'Z')
                    data[j] = QChar(v + 32);
            }
            return folded;
        }
    }
    return text;
}

bool hasWildcard(const QString &word)
{
    return word.contains(QLatin1Char('%')) || word.contains(QLatin1Char('_'));
}

// What identifies one state of a database file on disk.
struct FileStamp
{
    qint64 size = -1;
    qint64 modified = -1;
    QByteArray header;
    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modified == other.modified && header == other.header;
    }
};

FileStamp fileStamp(const QString &path)
{
    FileStamp stamp;
    QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.size = info.size();
    stamp.modified = info.lastModified().toMSecsSinceEpoch();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        stamp.header = file.read(100).mid(24, 4); // SQLite's file change counter
    return stamp;
}

} // namespace

QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A word list read into memory once per file state and shared read-only by
// every instance on every thread; it answers exactly what the LIKE look-up of
// a word without wildcards answers. Keys are folded like LIKE folds them and
// kept in an open-addressing table.
struct WordTable
{
    QString path;
    FileStamp stamp;
    bool valid = false;
    QVector<QString> first;  // column 0 of each row (null for NULL)
    QVector<QString> second; // column 1 of each row
    bool storeRows = true;   // word lists keep only their keys
    int keyCount = 0;
    QVector<QVector<int>> keyRows;
    // One key: its hash, index + 1 (bit 31: some row has a non-NULL column 0),
    // place and length in keyText, and its first two characters, so that short
    // keys are compared without reading keyText.
    struct Slot
    {
        quint32 hash;
        quint32 key;
        quint32 offsetLength; // offset << 8 | length
        ushort head[2];
    };
    static const quint32 kFirstPresent = 0x80000000u;
    static const int kMaxKeyLength = 255;
    QVector<Slot> slotTable;
    QString keyText; // every key, one after the other
    quint32 slotMask = 0;
    quint64 lengths = 0;  // bit n: a key of n characters exists (63: longer)
    bool complete = true;  // false when a key too long for memory was left out
    bool overflow = false; // true when the keys did not fit: the database answers

    static quint32 hashOf(QStringView text)
    {
        quint32 h = 2166136261u;
        for (const QChar c : text) {
            ushort u = c.unicode();
            if (u >= 'A' && u <= 'Z')
                u += 32;
            h = (h ^ u) * 16777619u;
        }
        return h ^ (h >> 15);
    }

    static quint64 lengthBit(int length) { return quint64(1) << qMin(length, 63); }

    static ushort fold(QChar c)
    {
        const ushort u = c.unicode();
        return u >= 'A' && u <= 'Z' ? ushort(u + 32) : u;
    }

    bool equalFolded(QStringView text, const Slot &slot) const
    {
        const int length = int(slot.offsetLength & 0xFF);
        if (length != text.size())
            return false;
        for (int i = 0; i < length && i < 2; ++i) {
            if (fold(text.at(i)) != slot.head[i])
                return false;
        }
        if (length <= 2)
            return true;
        const QChar *key = keyText.constData() + (slot.offsetLength >> 8);
        for (int i = 2; i < length; ++i) {
            if (fold(text.at(i)) != key[i].unicode())
                return false;
        }
        return true;
    }

    // Whether a text can be answered from memory.
    bool answers(QStringView text) const
    {
        return !overflow && (complete || text.size() < kMaxKeyLength);
    }

    // Two bits of one word of the filter per key; a text whose bits are not
    // both set is no key, which spares most misses a look at the slot table.
    QVector<quint64> filter;
    int filterShift = 32;
    // Keys of one character, and those of them with column 0 present.
    QVector<quint64> singleKeys = QVector<quint64>(1024, 0);
    QVector<quint64> singleFirst = QVector<quint64>(1024, 0);

    quint64 filterBits(quint32 h) const { return quint64(1) << (h & 63) | quint64(1) << ((h >> 6) & 63); }
    quint32 filterWord(quint32 h) const { return (h * 0x9E3779B1u) >> filterShift; }

    static bool testBit(const QVector<quint64> &bits, ushort u) { return bits.at(u >> 6) >> (u & 63) & 1; }

    // For a one-character text: false when it is no key; else whether column 0 is present.
    bool singleKey(QChar c, bool *first) const
    {
        const ushort u = fold(c);
        if (!testBit(singleKeys, u))
            return false;
        *first = testBit(singleFirst, u);
        return true;
    }

    // The slot of a text, or null.
    const Slot *find(QStringView text) const
    {
        if (!(lengths & lengthBit(text.size())) || slotTable.isEmpty())
            return nullptr;
        const quint32 h = hashOf(text);
        const quint64 bits = filterBits(h);
        if ((filter.at(int(filterWord(h))) & bits) != bits)
            return nullptr;
        const Slot *table = slotTable.constData();
        for (quint32 i = h & slotMask;; i = (i + 1) & slotMask) {
            const Slot &slot = table[i];
            if (slot.key == 0)
                return nullptr;
            if (slot.hash == h && equalFolded(text, slot))
                return &slot;
        }
    }

    static int keyIndex(const Slot *slot) { return int(slot->key & ~kFirstPresent) - 1; }
    static bool firstPresent(const Slot *slot) { return slot->key & kFirstPresent; }

    void addKey(const QString &text, int row, bool present)
    {
        const QString key = foldKey(text);
        if (key.size() >= kMaxKeyLength) {
            complete = false;
            return;
        }
        if (keyText.size() + key.size() >= (1 << 24)) {
            overflow = true;
            return;
        }
        const quint32 h = hashOf(key);
        filter[int(filterWord(h))] |= filterBits(h);
        if (key.size() == 1) {
            const ushort u = key.at(0).unicode();
            singleKeys[u >> 6] |= quint64(1) << (u & 63);
            if (present)
                singleFirst[u >> 6] |= quint64(1) << (u & 63);
        }
        quint32 i = h & slotMask;
        for (;; i = (i + 1) & slotMask) {
            Slot &slot = slotTable[int(i)];
            if (slot.key == 0)
                break;
            if (slot.hash == h && equalFolded(key, slot)) {
                if (storeRows) {
                    QVector<int> &rows = keyRows[keyIndex(&slot)];
                    if (rows.last() != row)
                        rows.append(row);
                }
                if (present)
                    slot.key |= kFirstPresent;
                return;
            }
        }
        ++keyCount;
        if (storeRows)
            keyRows.append(QVector<int>{row});
        Slot &slot = slotTable[int(i)];
        slot.hash = h;
        slot.key = quint32(keyCount) | (present ? kFirstPresent : 0);
        slot.offsetLength = quint32(keyText.size()) << 8 | quint32(key.size());
        slot.head[0] = key.size() > 0 ? key.at(0).unicode() : 0;
        slot.head[1] = key.size() > 1 ? key.at(1).unicode() : 0;
        keyText += key;
        lengths |= lengthBit(key.size());
    }

    void reserveSlots(int count)
    {
        int size = 16;
        while (size < count + count / 2)
            size *= 2;
        slotTable = QVector<Slot>(size, Slot{0, 0, 0, {0, 0}});
        slotMask = quint32(size - 1);
        // About twelve bits per key.
        int words = 2;
        filterShift = 31;
        while (words * 64 < count * 12) {
            words *= 2;
            --filterShift;
        }
        filter = QVector<quint64>(words, 0);
    }
};

namespace {

QMutex g_wordTableMutex;
QHash<QString, QSharedPointer<const WordTable>> g_wordTables;

} // namespace

QString segmentTextToPlain(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            const QStringRef rest = text.midRef(i);
            if (rest.startsWith(QLatin1String("&nbsp;"))) {
                plain += QLatin1Char(' ');
                i += 5;
                continue;
            }
            if (rest.startsWith(QLatin1String("&#9;"))) {
                plain += QLatin1Char('\t');
                i += 3;
                continue;
            }
            if (rest.startsWith(QLatin1String("&amp;"))) {
                plain += QLatin1Char('&');
                i += 4;
                continue;
            }
            if (rest.startsWith(QLatin1String("&lt;"))) {
                plain += QLatin1Char('<');
                i += 3;
                continue;
            }
            if (rest.startsWith(QLatin1String("&gt;"))) {
                plain += QLatin1Char('>');
                i += 3;
                continue;
            }
        }
        plain += c;
    }
    return plain;
}

QString plainToSegmentText(const QString &plain, bool replaceBlanks)
{
    bool plainAlready = true;
    for (const QChar c : plain) {
        const ushort u = c.unicode();
        if (u == '&' || u == '<' || u == '>' || (replaceBlanks && (u == ' ' || u == '\t'))) {
            plainAlready = false;
            break;
        }
    }
    if (plainAlready)
        return plain;
    QString text;
    text.reserve(plain.size() + 16);
    for (const QChar c : plain) {
        switch (c.unicode()) {
        case '&': text += QLatin1String("&amp;"); break;
        case '<': text += QLatin1String("&lt;"); break;
        case '>': text += QLatin1String("&gt;"); break;
        case ' ':
            if (replaceBlanks)
                text += QLatin1String("&nbsp;");
            else
                text += c;
            break;
        case '\t':
            if (replaceBlanks)
                text += QLatin1String("&#9;");
            else
                text += c;
            break;
        default: text += c;
        }
    }
    return text;
}

Embellish::Embellish(QObject *parent)
    : QObject(parent)
{
    qDebug() << "Embellish::Embellish(QObject *parent)";
    connectionName = QUuid::createUuid().toString();
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    maxWordLength = 4;
    minWordLength = 2;
    tableCheckTimer.start();
    getHighFrequencyCharacters();
}

Embellish::~Embellish()
{
    tables.clear();
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

void Embellish::reportFailure(const QString &text) const
{
    qCritical().noquote() << text;
    // Boxes belong to the user-interface thread; workers only log.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        QMessageBox::critical(nullptr, QStringLiteral("错误"), text, QMessageBox::Ok);
    }
}

void Embellish::getHighFrequencyCharacters()
{
    qDebug() << "void Embellish::getHighFrequencyCharacters()";
    QSqlDatabase db = getDatabase(TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER, QString());
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM ") + quoteIdentifier(QStringLiteral("高频字"))))
        return;
    while (query.next())
        highFrequencyCharacters += query.value(0).toString();
}

void Embellish::vacuumDatabase()
{
    qDebug() << "void Embellish::vacuumDatabase()";
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA page_count;")) || !query.next())
        return;
    if (query.value(0).toLongLong() == 0)
        return;
    if (!query.exec(QStringLiteral("PRAGMA freelist_count;")) || !query.next())
        return;
    const qint64 freePages = query.value(0).toLongLong();
    query.finish();
    if (freePages > 0)
        query.exec(QStringLiteral("VACUUM;"));
}

QString Embellish::databaseType2DatabaseName(quint32 databaseType)
{
    if (databaseType == TEMPLATE_TYPE_SQLITE_DB_FILE)
        return QString();
    if (const WordListInfo *info = wordListInfo(databaseType))
        return QString::fromUtf8(info->file);
    reportFailure(QStringLiteral("未知数据库类型: ") + QString::number(databaseType));
    return QString();
}

QSqlDatabase Embellish::getDatabase(quint32 databaseType, const QString &databaseFileName)
{
    qDebug() << "QSqlDatabase Embellish::getDatabase(quint32 databaseType, const QString &databaseFileName)"
             << templateType2String(databaseType) << databaseFileName;
    if (databaseType == TEMPLATE_TYPE_NONE)
        return database;

    const QString wanted = databaseType == TEMPLATE_TYPE_SQLITE_DB_FILE
                               ? databaseFileName
                               : databaseType2DatabaseName(databaseType);
    if (wanted != database.databaseName()) {
        database.close();
        database.setDatabaseName(wanted);
    }
    if (!database.isOpen()) {
        if (!QFileInfo::exists(wanted)) {
            qCritical().noquote() << QStringLiteral("Open database:") + wanted
                                         + QStringLiteral(" 错误: 无法找到数据库文件: ") + wanted;
            return database;
        }
        // A freshly opened file is checked against the shared word tables again.
        tables.clear();
        if (!database.open()) {
            reportFailure(QStringLiteral("Open database:") + wanted + QStringLiteral(" 错误: ")
                          + database.lastError().text());
            return database;
        }
        QSqlQuery attach(database);
        attach.prepare(QStringLiteral("ATTACH DATABASE ? AS ?"));
        attach.addBindValue(wanted);
        attach.addBindValue(wanted);
        if (attach.exec()) {
            vacuumDatabase();
        } else {
            QString error = attach.lastError().text().trimmed();
            if (error.isEmpty())
                error = QStringLiteral("未知错误");
            reportFailure(attach.lastQuery() + QStringLiteral("\n 错误信息: ") + error);
        }
    }
    return database;
}

QStringList Embellish::matchAtomTemplate(const QString &word) const
{
    QStringList names;
    const QString forms[] = {QStringLiteral("[形容") + word + QLatin1Char(']'),
                             QStringLiteral("[描写") + word + QLatin1Char(']'),
                             QStringLiteral("[指代") + word + QLatin1Char(']'),
                             QLatin1Char('[') + word + QStringLiteral("语境]")};
    for (const QString &name : forms) {
        if (g_atomTemplateTOC.contains(name))
            names.append(name);
    }
    return names;
}

QStringList Embellish::getNewWordList(const QString &word, quint32 newWordType, bool exactly)
{
    qDebug() << "QStringList Embellish::getNewWordList(const QString &word, quint32 newWordType, bool exactly)"
             << word << templateType2String(newWordType) << exactly;
    if (newWordType == TEMPLATE_TYPE_TSM_FILE_ATOM_TOC)
        return matchAtomTemplate(word);

    QString table;
    if (newWordType == TEMPLATE_TYPE_SQLITE_DB_ANTONYM)
        table = QStringLiteral("反义词");
    else if (newWordType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST)
        table = QStringLiteral("黑名单");
    else if (newWordType == TEMPLATE_TYPE_SQLITE_DB_SYNONYM)
        table = QStringLiteral("近义词");
    else {
        qWarning().noquote() << QStringLiteral("Unsupported newWordType: ") + QString::number(newWordType);
        return QStringList();
    }

    bool transitive = false;
    if (newWordType != TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST) {
        QSettings settings;
        transitive = settings.contains(QStringLiteral("EmbellishTransitiveSynonym"))
                     && settings.value(QStringLiteral("EmbellishTransitiveSynonym")).toInt() != 0;
    }

    QSqlDatabase db = getDatabase(newWordType, QString());
    const bool pairs = newWordType != TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST;
    const QString compare = exactly ? QStringLiteral(" LIKE ?") : QStringLiteral(" LIKE ? || '%'");
    const QString first = QStringLiteral("SELECT * FROM ") + quoteIdentifier(table)
                          + (pairs ? QStringLiteral(" WHERE \"Word01\"") + compare
                                         + QStringLiteral(" OR \"Word02\"") + compare
                                   : QStringLiteral(" WHERE \"TypoWord\"") + compare);
    // Rows that name the word in a column called after the table ("近义词02").
    const QString crossColumn = table + QStringLiteral("02");
    const bool hasCrossColumn = pairs && db.record(table).contains(crossColumn);
    const QString second = QStringLiteral("SELECT * FROM ") + quoteIdentifier(table)
                           + QStringLiteral(" WHERE ") + quoteIdentifier(crossColumn) + compare;

    QSet<QString> result;
    QSet<QString> toVisit{word};
    QSet<QString> visited;
    do {
        const QString t = *toVisit.constBegin();
        visited.insert(t);
        QSqlQuery query(db);
        query.prepare(first);
        query.addBindValue(t);
        if (pairs)
            query.addBindValue(t);
        if (query.exec()) {
            while (query.next()) {
                for (int column = 0; column < 2 && column < query.record().count(); ++column) {
                    const QString v = query.value(column).toString();
                    // An empty partner cell is no related word.
                    if (!v.isEmpty() && v != t) {
                        result.insert(v);
                        if (!visited.contains(v))
                            toVisit.insert(v);
                    }
                }
            }
        }
        if (hasCrossColumn) {
            query.prepare(second);
            query.addBindValue(t);
            if (query.exec()) {
                while (query.next()) {
                    const QString v = query.value(0).toString();
                    if (!v.isEmpty() && v != t) {
                        result.insert(v + QStringLiteral(" = ") + t);
                        if (!visited.contains(v))
                            toVisit.insert(v);
                    }
                }
            }
        }
        toVisit.remove(t);
    } while (transitive && !toVisit.isEmpty());

    QStringList list = result.values();
    if (newWordType == TEMPLATE_TYPE_SQLITE_DB_SYNONYM)
        list.prepend(word);
    return list;
}

QSharedPointer<const WordTable> Embellish::wordTable(quint32 code, int kind)
{
    const QString path = database.databaseName();
    auto it = tables.find(code);
    if (it != tables.end() && (*it)->path == path) {
        if (tableCheckTimer.elapsed() < 1000)
            return *it;
        tableCheckTimer.restart();
        if (fileStamp(path) == (*it)->stamp)
            return *it;
    }

    const FileStamp stamp = fileStamp(path);
    // Shared per file, whatever folder a relative name was given in.
    const QString key = QFileInfo(path).absoluteFilePath() + QLatin1Char('\n') + QString::number(kind);
    QMutexLocker locker(&g_wordTableMutex);
    QSharedPointer<const WordTable> shared = g_wordTables.value(key);
    if (!shared || !(shared->stamp == stamp)) {
        QSharedPointer<WordTable> table(new WordTable);
        table->path = path;
        table->stamp = stamp;
        const QString name = QFileInfo(path).completeBaseName();
        const QSqlRecord record = database.record(name);
        QStringList keyColumns;
        if (kind == LOOKUP_PAIR)
            keyColumns << QStringLiteral("Word01") << QStringLiteral("Word02");
        else if (kind == LOOKUP_CORRECTION)
            keyColumns << QStringLiteral("TypoWord");
        else
            keyColumns << QStringLiteral("Word");
        bool columnsPresent = !record.isEmpty();
        QString select = QStringLiteral("SELECT ");
        for (const QString &column : keyColumns) {
            columnsPresent = columnsPresent && record.contains(column);
            select += quoteIdentifier(column) + QStringLiteral(", ");
        }
        select += QStringLiteral("* FROM ") + quoteIdentifier(name);
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (columnsPresent && query.exec(select)) {
            table->valid = true;
            const int keyCount = keyColumns.size();
            const bool twoColumns = record.count() > 1;
            table->storeRows = kind != LOOKUP_MEMBERSHIP;
            QVector<QStringList> rowKeys;
            QVector<bool> firstPresent;
            while (query.next()) {
                firstPresent.append(!query.value(keyCount).isNull());
                if (table->storeRows) {
                    table->first.append(query.value(keyCount).toString());
                    table->second.append(twoColumns ? query.value(keyCount + 1).toString() : QString());
                }
                QStringList texts;
                for (int k = 0; k < keyCount; ++k) {
                    const QVariant value = query.value(k);
                    texts << (value.isNull() ? QString() : value.toString());
                }
                rowKeys.append(texts);
            }
            table->reserveSlots(rowKeys.size() * keyCount);
            for (int row = 0; row < rowKeys.size(); ++row) {
                for (const QString &text : rowKeys.at(row)) {
                    if (!text.isNull())
                        table->addKey(text, row, firstPresent.at(row));
                }
            }
        }
        shared = table;
        g_wordTables.insert(key, shared);
    }
    locker.unlock();
    tables.insert(code, shared);
    return shared;
}

bool Embellish::lookUpRows(const QString &word, quint32 code, int kind, QStringList *firstColumns,
                           QStringList *secondColumns)
{
    const QSharedPointer<const WordTable> table = wordTable(code, kind);
    if (!hasWildcard(word) && table->answers(word)) {
        if (!table->valid)
            return false;
        const WordTable::Slot *slot = table->find(word);
        if (!slot)
            return false;
        if (!table->storeRows) {
            firstColumns->append(WordTable::firstPresent(slot) ? word : QString());
            secondColumns->append(QString());
            return true;
        }
        for (int row : table->keyRows.at(WordTable::keyIndex(slot))) {
            firstColumns->append(table->first.at(row));
            secondColumns->append(table->second.at(row));
        }
        return true;
    }

    // A word with wildcards is handed to the database as the pattern it is.
    const QString name = QFileInfo(database.databaseName()).completeBaseName();
    const QSqlRecord record = database.record(name);
    QString where;
    if (kind == LOOKUP_PAIR) {
        if (!record.contains(QStringLiteral("Word01")) || !record.contains(QStringLiteral("Word02")))
            return false;
        where = QStringLiteral("\"Word01\" LIKE ? OR \"Word02\" LIKE ?");
    } else if (kind == LOOKUP_CORRECTION) {
        if (!record.contains(QStringLiteral("TypoWord")))
            return false;
        where = QStringLiteral("\"TypoWord\" LIKE ?");
    } else {
        if (!record.contains(QStringLiteral("Word")))
            return false;
        where = QStringLiteral("\"Word\" LIKE ?");
    }
    QSqlQuery query(database);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT * FROM ") + quoteIdentifier(name) + QStringLiteral(" WHERE ") + where);
    query.addBindValue(word);
    if (kind == LOOKUP_PAIR)
        query.addBindValue(word);
    if (!query.exec())
        return false;
    const bool twoColumns = record.count() > 1;
    bool any = false;
    while (query.next()) {
        any = true;
        firstColumns->append(query.value(0).toString());
        secondColumns->append(twoColumns ? query.value(1).toString() : QString());
    }
    return any;
}

bool Embellish::getNewWord(const QString &word, QString *newWord, quint32 newWordType,
                           QSet<QString> *newWordSet)
{
    QStringList candidates;
    if (newWordType == TEMPLATE_TYPE_TSM_FILE_ATOM_TOC) {
        candidates = matchAtomTemplate(word);
    } else {
        const LookupKind kind = lookupKind(newWordType);
        if (kind == LOOKUP_NONE) {
            // The connection still moves to the code's file, as for any look-up.
            getDatabase(newWordType, QString());
            return false;
        }
        const auto cached = tables.constFind(newWordType);
        if (cached == tables.constEnd() || (*cached)->path != database.databaseName()
            || !database.isOpen())
            getDatabase(newWordType, QString());
        if (!database.isOpen())
            return false;

        QStringList firstColumns;
        QStringList secondColumns;
        if (!lookUpRows(word, newWordType, kind, &firstColumns, &secondColumns))
            return false;
        if (kind == LOOKUP_MEMBERSHIP) {
            bool present = false;
            for (const QString &value : qAsConst(firstColumns))
                present = present || !value.isNull();
            if (!present)
                return false;
            if (newWord)
                *newWord = word;
            return true;
        }
        // A partner cell that is empty never becomes a replacement.
        for (int row = 0; row < firstColumns.size(); ++row) {
            for (const QString *value : {&firstColumns.at(row), &secondColumns.at(row)}) {
                if (!value->isEmpty() && !candidates.contains(*value))
                    candidates.append(*value);
            }
        }
        if (candidates.isEmpty() || (candidates.size() == 1 && candidates.first() == word))
            return false;
    }

    if (newWord) {
        candidates.removeAll(word);
        if (candidates.isEmpty())
            return false;
        *newWord = candidates.at(int(QRandomGenerator::global()->bounded(quint32(candidates.size()))));
    }
    if (newWordSet) {
        newWordSet->clear();
        for (const QString &candidate : qAsConst(candidates))
            newWordSet->insert(candidate);
    }
    return true;
}

QString Embellish::typeName(quint32 embellishType)
{
    if (embellishType == TEMPLATE_TYPE_TSM_FILE_ATOM_TOC)
        return QStringLiteral("扩写");
    const WordListInfo *info = wordListInfo(embellishType);
    return info ? QString::fromUtf8(info->label) : QString();
}

void Embellish::configureScan(quint32 embellishType, ScanConfig *config)
{
    config->code = embellishType;
    config->label = typeName(embellishType);
    // The four settings are read again at most once a second per instance.
    if (!settingsTimer.isValid() || settingsTimer.elapsed() >= 1000) {
        QSettings settings;
        digitsAsSymbol = settings.value(QStringLiteral("EmbellishDigitsAsSymbol"), true).toBool();
        alphaAsSymbol = settings.value(QStringLiteral("EmbellishAlphaAsSymbol"), true).toBool();
        tryMaxWordLength = settings.value(QStringLiteral("EmbellishTryMaxNewWordLength"), 0).toInt();
        storedMaxWordLength = settings.value(QStringLiteral("MaxWordLength"), 4).toInt();
        settingsTimer.start();
    }
    config->digitsAreDelimiters = digitsAsSymbol;
    config->lettersAreDelimiters = alphaAsSymbol;
    config->noDelimiters = embellishType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_PUNCTUATION
                           || embellishType == TEMPLATE_TYPE_SQLITE_DB_ENGLISH
                           || embellishType == TEMPLATE_TYPE_SQLITE_DB_DIGIT
                           || embellishType == TEMPLATE_TYPE_SQLITE_DB_IDIOM;

    if (embellishType == TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER) {
        minWordLength = 1;
        maxWordLength = 1;
        config->longestMatch = false;
        return;
    }
    if (embellishType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST) {
        minWordLength = 2;
        maxWordLength = 4;
        config->longestMatch = true;
        return;
    }
    switch (embellishType) {
    case 2: case 16: case 17: case 33: case 80: case 81: case 82: case 83: case 84:
    case 86: case 87: case 88: case 89: case 117: case 254:
        minWordLength = 1;
        break;
    default:
        minWordLength = 2;
    }
    config->longestMatch = tryMaxWordLength != 0;
    if (config->longestMatch)
        maxWordLength = qMax(4, storedMaxWordLength);
    else
        maxWordLength = 4;
}

bool Embellish::isDelimiter(QChar c, const ScanConfig &config) const
{
    if (config.noDelimiters)
        return false;
    const ushort u = c.unicode();
    if (u < 128) {
        if ((u >= '\t' && u <= '\r') || u == ' ')
            return true;
        if (u >= '0' && u <= '9')
            return config.digitsAreDelimiters;
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'))
            return config.lettersAreDelimiters;
        return u > ' ' && u < 127;
    }
    switch (u) {
    case 0x3002: case 0xFF0C: case 0xFF1F: case 0x201C: case 0x201D: case 0xFF01: case 0x300A:
    case 0x300B: case 0x3010: case 0x3011: case 0x2026: case 0xFF1A: case 0x3001: case 0x2018:
    case 0x2019: case 0xFF1B: case 0x2014: case 0xFF08: case 0xFF09: case 0x00B7:
        return true;
    default:
        return false;
    }
}

void Embellish::prependSeg(const QString &text, bool isWord, SegmentList *source,
                           SegmentList *embellished, const QString &typeName, quint32 embellishType)
{
    const int sourceSize = source ? source->size() : 0;
    const int embellishedSize = embellished ? embellished->size() : 0;
    appendSegments(text, isWord, source, embellished, typeName, embellishType);
    moveNewToFront(source, sourceSize);
    if (embellished != source)
        moveNewToFront(embellished, embellishedSize);
}

// Reverses the segments added after oldSize and moves them in front of the others:
// appending in reverse reading order and this one step give what prepending gives.
void Embellish::moveNewToFront(SegmentList *list, int oldSize)
{
    if (!list || list->size() - oldSize < 1)
        return;
    std::reverse(list->begin() + oldSize, list->end());
    if (oldSize > 0)
        std::rotate(list->begin(), list->begin() + oldSize, list->end());
}

// The segments of one run, added at the back in reverse reading order.
void Embellish::appendSegments(const QString &text, bool isWord, SegmentList *source,
                               SegmentList *embellished, const QString &typeName, quint32 embellishType)
{
    if (text.isEmpty())
        return;
    const bool singleCharacters = !isWord
                                  && (embellishType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST
                                      || embellishType == TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER);
    if (!singleCharacters) {
        // The black-list pass of a black-and-white run keeps blanks for the white-list pass.
        const bool replaceBlanks = !(embellishType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST
                                     && g_embellishType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_WHITE_LIST);
        const Segment segment{plainToSegmentText(text, replaceBlanks), typeName, isWord};
        if (source)
            source->append(segment);
        if (embellished)
            embellished->append(segment);
        return;
    }
    // One segment per high-frequency character; the characters between them
    // go out as one run, which is what merging the single characters gives.
    refreshHighFrequencyBits();
    int end = text.size();
    for (int i = text.size() - 1; i >= -1; --i) {
        const bool frequent = i >= 0 && isHighFrequency(text.at(i));
        if (i >= 0 && !frequent)
            continue;
        for (int piece = 0; piece < 2; ++piece) {
            const int from = piece == 0 ? i + 1 : i;
            const int length = piece == 0 ? end - i - 1 : 1;
            if (length <= 0 || from < 0)
                continue;
            const Segment segment{plainToSegmentText(text.mid(from, length), false), typeName, piece == 1};
            if (source)
                source->append(segment);
            if (embellished)
                embellished->append(segment);
        }
        end = i;
    }
}

void Embellish::refreshHighFrequencyBits()
{
    // The kept copy shares the characters' data until they change.
    if (!highFrequencyBits.isEmpty() && highFrequencySource.constData() == highFrequencyCharacters.constData()
        && highFrequencySource.size() == highFrequencyCharacters.size())
        return;
    if (!highFrequencyBits.isEmpty() && highFrequencySource == highFrequencyCharacters) {
        highFrequencySource = highFrequencyCharacters;
        return;
    }
    highFrequencySource = highFrequencyCharacters;
    highFrequencyBits = QVector<quint64>(1024, 0);
    quint64 *bits = highFrequencyBits.data();
    for (const QChar c : qAsConst(highFrequencySource))
        bits[c.unicode() >> 6] |= quint64(1) << (c.unicode() & 63);
}

void Embellish::concatenateNonWordSegment(SegmentList *source, SegmentList *embellished)
{
    if (!source || source->size() < 2)
        return;
    const bool both = embellished && embellished->size() == source->size();
    if (!both && embellished) {
        // Lists of unequal length: merge the embellished list where it has a partner.
        for (int i = 0; i + 1 < source->size(); ++i) {
            if (!source->at(i).isWord && !source->at(i + 1).isWord) {
                (*source)[i].text += source->at(i + 1).text;
                source->removeAt(i + 1);
                if (embellished->size() > i + 1) {
                    (*embellished)[i].text += embellished->at(i + 1).text;
                    embellished->removeAt(i + 1);
                }
                --i;
            }
        }
        return;
    }
    // In place: w is the last kept segment, every run of non-words joins into it.
    int w = 0;
    for (int i = 1; i < source->size(); ++i) {
        if (!source->at(i).isWord && !source->at(w).isWord) {
            (*source)[w].text += source->at(i).text;
            if (both)
                (*embellished)[w].text += embellished->at(i).text;
            continue;
        }
        ++w;
        if (w != i) {
            (*source)[w] = source->at(i);
            if (both)
                (*embellished)[w] = embellished->at(i);
        }
    }
    const int kept = w + 1;
    if (kept < source->size()) {
        source->erase(source->begin() + kept, source->end());
        if (both)
            embellished->erase(embellished->begin() + kept, embellished->end());
    }
}

void Embellish::embellishString(const QString &str, SegmentList *source, SegmentList *embellished,
                                quint32 embellishType)
{
    if (str.isEmpty())
        return;
    ScanConfig config;
    configureScan(embellishType, &config);
    // Resolve the word table once for the whole line.
    const LookupKind kind = lookupKind(embellishType);
    config.kind = kind;
    if (embellishType != TEMPLATE_TYPE_TSM_FILE_ATOM_TOC && kind == LOOKUP_NONE) {
        // Nothing to look up: every candidate is a non-word.
        if (database.databaseName() != databaseType2DatabaseName(embellishType))
            getDatabase(embellishType, QString());
        config.missing = true;
    } else if (embellishType != TEMPLATE_TYPE_TSM_FILE_ATOM_TOC) {
        if (!database.isOpen() || database.databaseName() != databaseType2DatabaseName(embellishType))
            getDatabase(embellishType, QString());
        if (database.isOpen())
            config.table = wordTable(embellishType, kind);
        else
            config.missing = true;
    }
    const int sourceSize = source ? source->size() : 0;
    const int embellishedSize = embellished ? embellished->size() : 0;
    // The scan runs right to left and appends; the new segments are put in
    // reading order in front of the lists in one step.
    scan(str, source, embellished, config);
    moveNewToFront(source, sourceSize);
    if (embellished != source)
        moveNewToFront(embellished, embellishedSize);
    // Inner scans only add; one merge at the end gives the same lists.
    concatenateNonWordSegment(source, embellished);
}

void Embellish::emitText(const QString &text, bool isWord, SegmentList *source,
                         SegmentList *embellished, const ScanConfig &config)
{
    appendSegments(text, isWord, source, embellished, config.label, config.code);
}

bool Embellish::lookUpCandidate(QStringView candidate, QString *replacement, const ScanConfig &config)
{
    if (config.missing)
        return false;
    const WordTable *table = config.table.data();
    bool wildcard = false;
    for (const QChar c : candidate)
        wildcard = wildcard || c == QLatin1Char('%') || c == QLatin1Char('_');
    if (!table || wildcard || !table->answers(candidate))
        return getNewWord(candidate.toString(), replacement, config.code, nullptr);
    if (!table->valid)
        return false;
    if (!table->storeRows && candidate.size() == 1) {
        bool first = false;
        if (!table->singleKey(candidate.at(0), &first) || !first)
            return false;
        replacement->clear();
        return true;
    }
    const WordTable::Slot *slot = table->find(candidate);
    if (!slot)
        return false;
    const int key = WordTable::keyIndex(slot);
    if (!table->storeRows) {
        if (!WordTable::firstPresent(slot))
            return false;
        // A member replaces itself: the scan takes the matched text as it is.
        replacement->clear();
        return true;
    }
    QStringList candidates;
    for (int row : table->keyRows.at(key)) {
        for (const QString *value : {&table->first.at(row), &table->second.at(row)}) {
            if (!value->isEmpty() && candidate != *value && !candidates.contains(*value))
                candidates.append(*value);
        }
    }
    if (candidates.isEmpty())
        return false;
    *replacement = candidates.at(int(QRandomGenerator::global()->bounded(quint32(candidates.size()))));
    return true;
}

namespace {

// Text built by prepending one character at a time, without reallocating for each.
class ReversedRun
{
public:
    bool isEmpty() const { return characters.isEmpty(); }
    void prepend(QChar c) { characters.append(c); }
    QString take()
    {
        const int size = characters.size();
        QString text(size, Qt::Uninitialized);
        QChar *out = text.data();
        for (int i = 0; i < size; ++i)
            out[i] = characters.at(size - 1 - i);
        characters.clear();
        return text;
    }

private:
    QVarLengthArray<QChar, 64> characters;
};

} // namespace

void Embellish::scan(const QString &str, SegmentList *source, SegmentList *embellished,
                     const ScanConfig &config)
{
    if (str.isEmpty())
        return;
    const bool delimitersAreWords = config.code == TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST;
    // The candidate is always str[candidateStart, candidateEnd); the match is its
    // last matchLength characters.
    int p = str.size();
    int r = p - 1;
    int m = 0;
    bool found = false;
    int candidateStart = 0;
    int candidateEnd = 0;
    int matchLength = 0;
    QString replacement;
    // Characters gathered right to left, kept in reading order when taken.
    ReversedRun pending, delimiters;

    auto candidateLength = [&]() { return candidateEnd - candidateStart; };
    auto clearCandidate = [&]() {
        candidateStart = candidateEnd = 0;
        matchLength = 0;
    };
    auto flushDelimiters = [&]() {
        if (!delimiters.isEmpty())
            emitText(delimiters.take(), delimitersAreWords, source, embellished, config);
    };
    auto flushPending = [&]() {
        if (!pending.isEmpty())
            emitText(pending.take(), false, source, embellished, config);
    };
    auto emitMatch = [&]() {
        const QString matched = str.mid(candidateEnd - matchLength, matchLength);
        if (replacement.isNull()) {
            emitText(matched, true, source, embellished, config);
        } else {
            emitText(matched, true, source, nullptr, config);
            emitText(replacement, true, nullptr, embellished, config);
        }
    };

    for (;;) {
        const QChar c = str.at(p - 1);
        const int q = p - 1;
        if (!isDelimiter(c, config)) {
            flushDelimiters();
            if (candidateLength() == 0)
                candidateEnd = p;
            candidateStart = p - 1;
        } else {
            delimiters.prepend(c);
            r = qMax(p - 2, 0);
            flushPending();
            const int length = candidateLength();
            if (matchLength > 0) {
                emitMatch();
                if (length > matchLength)
                    scan(str.mid(candidateStart, length - matchLength), source, embellished, config);
            } else if (length > 0 && length <= minWordLength) {
                emitText(str.mid(candidateStart, length), false, source, embellished, config);
            } else if (length > 0) {
                scan(str.mid(candidateStart, length), source, embellished, config);
            }
            clearCandidate();
            if (q != 0) {
                p = q;
                continue;
            }
        }

        const int length = candidateLength();
        if (length >= minWordLength && length > 0
            && lookUpCandidate(QStringView(str).mid(candidateStart, length), &replacement, config)) {
            matchLength = length;
            m = q;
            found = true;
        }
        if (q > 0 && length < maxWordLength && (config.longestMatch || !found)) {
            p = q;
            continue;
        }
        flushDelimiters();
        flushPending();
        if (matchLength > 0)
            emitMatch();
        if (q == 0 && length <= minWordLength) {
            if (length > matchLength)
                emitText(str.mid(candidateStart, length - matchLength), false, source, embellished, config);
            break;
        }
        if (matchLength == 0 && length > 0)
            pending.prepend(str.at(candidateEnd - 1));
        p = matchLength > 0 ? m : r;
        r = p - 1;
        clearCandidate();
        found = false;
        if (p == 0)
            break;
    }
}
