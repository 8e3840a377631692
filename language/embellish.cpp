/*
 * Splits text into words and non-words by looking candidates up in SQLite word lists, and builds
 * two parallel segment lists: the source text and the text with replacements. embellishString
 * picks the list, moves the instance's one database connection to its file, fetches a trie of its
 * keys and starts scan. That works from right to left and appends, so the new segments are then
 * turned round, put in front and merged. getDatabase has to come before wordTable and lookUpRows,
 * which read whatever file the connection is on. Tries are shared between instances under a mutex
 * and replaced when the file's stamp changes.
 */
#include "language/embellish.h"

#include "app/globals.h"

#include <QCoreApplication>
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

// Decides which columns hold the keys and what a hit yields. MEMBERSHIP and IDIOM look in "Word",
// CORRECTION in "TypoWord", PAIR in "Word01" and "Word02". A MEMBERSHIP hit stands for itself; the
// other three take replacements from the first two columns of the matching rows. NONE marks a list
// that is not looked up.
enum LookupKind { LOOKUP_NONE, LOOKUP_MEMBERSHIP, LOOKUP_CORRECTION, LOOKUP_PAIR, LOOKUP_IDIOM };

// Plain data with literal strings, so pointers to the entries of the table below stay good for the
// whole run.
struct WordListInfo
{
    quint32 code;
    const char *file;
    // UTF-8 text that typeName hands to the segments; empty for the lists without a look-up.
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

// Linear search by code. The result points into kWordLists and is nullptr for an unknown code, so
// it has to be tested before use.
const WordListInfo *wordListInfo(quint32 code)
{
    for (const WordListInfo &info : kWordLists) {
        if (info.code == code)
            return &info;
    }
    return nullptr;
}

// An unknown code counts as LOOKUP_NONE and is then treated like a list without a look-up.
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

// In a LIKE pattern % stands for a run of characters of any length and _ for exactly one.
bool isWildcard(QChar c)
{
    return c == QLatin1Char('%') || c == QLatin1Char('_');
}

// A word with either character is a pattern that may match many keys, which the trie's exact walk
// cannot answer; look-ups send it to the database.
bool hasWildcard(QStringView word)
{
    return std::any_of(word.begin(), word.end(), isWildcard);
}

// What identifies one state of a database file on disk.
struct FileStamp
{
    // A missing file keeps -1 and an empty header, so two stamps of a missing file are equal and
    // differ from that of an existing one.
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
    // A write can leave size and modification time as they were; the counter at bytes 24 to 27 can
    // still tell such states apart. A file that cannot be opened just leaves this part empty.
    if (file.open(QIODevice::ReadOnly))
        stamp.header = file.read(100).mid(24, 4); // SQLite's file change counter
    return stamp;
}

} // namespace

// Names cannot be bound as parameters, so they go into the SQL text in double quotes with inner
// quotes doubled: a"b becomes "a""b".
QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A word list read into memory once per file state and shared read-only by
// every instance on every thread; it answers exactly what the LIKE look-up of
// a word without wildcards answers. Keys are folded like LIKE folds them and
// kept in a trie read from the last character backwards, the direction the
// segmentation grows its candidates in: a candidate one character longer is
// one step from the last one, and once a step fails no longer candidate can
// be a key.
struct WordTable
{
    // The connection's file name as it was given; wordTable compares it before it reuses an entry.
    QString path;
    FileStamp stamp;
    // Set once the rows could be queried. While it is false, plain words are answered with no,
    // without asking the database.
    bool valid = false;
    QVector<QString> first;  // column 0 of each row (null for NULL)
    QVector<QString> second; // column 1 of each row
    bool storeRows = true;   // word lists keep only their keys
    // Row numbers for each key index, ascending and without repeats; they index first and second.
    QVector<QVector<int>> keyRows;
    // Keys of 255 characters or more stay out, so 254 is the longest that memory holds.
    static const int kMaxKeyLength = 255;
    bool complete = true;  // false when a key too long for memory was left out
    bool overflow = false; // true when the keys did not fit: the database answers

    // A node: its number + 1 (0 is no node, the root is 1) and two flags.
    // Nodes are numbered level by level, each level in character order, so the
    // children of a node are the numbers firstChild[n] to firstChild[n + 1] - 1
    // and a step is a search among their characters in labels.
    typedef quint32 Node;
    static const quint32 kKey = 0x40000000u;          // the text up to here is a key
    static const quint32 kFirstPresent = 0x80000000u; // some row of it has column 0
    // The low 30 bits hold number + 1, which caps the size of the trie; build gives up before a
    // number runs into the flags.
    static const quint32 kIndexMask = 0x3FFFFFFFu;
    // Node 0 has no flag bits, so the result of a failed walk can be tested directly.
    static bool isKey(Node node) { return node & kKey; }
    static bool firstPresent(Node node) { return node & kFirstPresent; }
    // Needs a real node: for 0 the subtraction wraps around to 0xFFFFFFFF.
    static quint32 index(Node node) { return (node & kIndexMask) - 1; }

    // The root without flags. build sets it anew, because an empty key would end right here.
    Node root = 1;
    // Indexed by UTF-16 unit, which spares the first step the search that deeper levels need.
    QVector<Node> rootChildren = QVector<Node>(65536, 0); // the root's children by character
    // Entry n + 1 closes the range of node n, hence one entry more than there are nodes. The two
    // entries here describe a bare root.
    QVector<quint32> firstChild = QVector<quint32>(2, 0); // with each node's flags in the top bits
    QVector<ushort> labels = QVector<ushort>(1, 0);       // the character of each node
    // -1 marks a node where no key ends.
    QVector<int> nodeKeys;                                // key index of each node, when rows are stored

    // Folds ASCII letters and nothing else, as SQLite's LIKE does by default: A (65) becomes a
    // (97). Keys and looked-up characters both pass through here and so meet in one form.
    static ushort fold(QChar c)
    {
        const ushort u = c.unicode();
        return u >= 'A' && u <= 'Z' ? ushort(u + 32) : u;
    }

    // Whether a text can be answered from memory.
    bool answers(QStringView text) const
    {
        // Keys that were left out have 255 characters or more, so a shorter text can still be
        // decided from memory when complete is false.
        return !overflow && (complete || text.size() < kMaxKeyLength);
    }
    // Lets scan use the trie without checking length and validity for each candidate.
    bool answersAll() const { return valid && complete && !overflow; }

    // Packs number and flags into one value: node number 4, where a key ends, gives 5 |
    // 0x40000000. A step thus brings the key flag along and needs no second read for it.
    Node nodeAt(quint32 n) const { return (n + 1) | (firstChild.at(int(n)) & ~kIndexMask); }

    // The node one character further left, or 0.
    Node step(Node node, QChar c) const
    {
        const ushort u = fold(c);
        // The caller must not pass 0; walk and scan stop stepping once a step has failed.
        const quint32 n = index(node);
        if (n == 0)
            return rootChildren.at(u);
        const quint32 *starts = firstChild.constData();
        const quint32 begin = starts[n] & kIndexMask;
        // The next node's start is this node's end, so equal starts mean a leaf.
        quint32 count = (starts[n + 1] & kIndexMask) - begin;
        if (count == 0)
            return 0;
        const ushort *base = labels.constData() + begin;
        // Halving search that leaves base on the last label not above u, if there is one. With
        // labels a c f k and u = f: half 2 moves base to f, leaving count 2; half 1 sees k and
        // stays, leaving count 1. The comparison after the loop decides the hit.
        while (count > 1) {
            const quint32 half = count / 2;
            base = base[half] <= u ? base + half : base;
            count -= half;
        }
        if (*base != u)
            return 0;
        return nodeAt(quint32(base - labels.constData()));
    }

    // The node of a whole text, or 0.
    Node walk(QStringView text) const
    {
        // Reads c, b, a for "abc" and ends early on a failed step. An empty text gives the root,
        // which is a key if an empty key was added.
        Node node = root;
        for (int i = text.size() - 1; i >= 0 && node; --i)
            node = step(node, text.at(i));
        return node;
    }

    // Meaningful for a key node in a table with storeRows; without it nodeKeys is empty.
    int keyIndex(Node node) const { return nodeKeys.at(int(index(node))); }

    // The keys added, folded and reversed one after the other in keyChars.
    struct KeyRow
    {
        // An offset and not a pointer, since the data of keyChars may move while it grows.
        int offset;
        int length;
        int row;
        // Whether column 0 of the row is not NULL; it ends up as kFirstPresent.
        bool present;
    };
    QVector<ushort> keyChars;
    QVector<KeyRow> pendingKeys;

    void addKey(const QString &text, int row, bool present)
    {
        // The key is dropped and complete cleared, which sends texts of this length or more to the
        // database.
        if (text.size() >= kMaxKeyLength) {
            complete = false;
            return;
        }
        // Keeps the total at 2^30 characters at most, so offsets fit an int. Beyond that memory no
        // longer answers for this list and the database does.
        if (keyChars.size() > (1 << 30) - text.size()) {
            overflow = true;
            return;
        }
        const int offset = keyChars.size();
        keyChars.resize(offset + text.size());
        ushort *out = keyChars.data() + offset;
        // Stored back to front, so that sorting from the front groups keys by their endings: "Ab"
        // is stored as b, a.
        for (int i = text.size() - 1; i >= 0; --i)
            *out++ = fold(text.at(i));
        pendingKeys.append(KeyRow{offset, int(text.size()), row, present});
    }

    // Builds the trie from the keys added. In sorted order the keys that share
    // their first d characters are neighbours, so each level is one pass, and
    // the nodes of a level come out grouped by parent in character order.
    void build()
    {
        const ushort *chars = keyChars.constData();
        // A key that begins another one sorts before it, and equal keys are ordered by row, which
        // endKey relies on to spot a repeated row.
        std::sort(pendingKeys.begin(), pendingKeys.end(), [chars](const KeyRow &a, const KeyRow &b) {
            const ushort *x = chars + a.offset;
            const ushort *y = chars + b.offset;
            const int common = qMin(a.length, b.length);
            for (int i = 0; i < common; ++i) {
                if (x[i] != y[i])
                    return x[i] < y[i];
            }
            return a.length != b.length ? a.length < b.length : a.row < b.row;
        });
        const int keys = pendingKeys.size();
        // The arrays by node begin with the root's entry, number 0.
        QVector<quint32> flags(1, 0);
        QVector<quint32> parents(1, 0);
        labels = QVector<ushort>(1, 0);
        nodeKeys = storeRows ? QVector<int>(1, -1) : QVector<int>();
        keyRows.clear();
        QVector<quint32> nodeOf(keys, 0); // each key's node at the level before
        // Marks the node that a key ends at.
        auto endKey = [&](int k) {
            const KeyRow &key = pendingKeys.at(k);
            const int n = int(nodeOf.at(k));
            // Flags add up over the rows of a key: a single row with column 0 is enough for
            // kFirstPresent.
            flags[n] |= kKey | (key.present ? kFirstPresent : 0);
            if (!storeRows)
                return;
            // The first row of a key opens its slot in keyRows; later rows of that key find the
            // slot through nodeKeys.
            if (nodeKeys.at(n) < 0) {
                nodeKeys[n] = keyRows.size();
                keyRows.append(QVector<int>());
            }
            QVector<int> &rows = keyRows[nodeKeys.at(n)];
            // A pair row with the same word in both columns brings the same key and row twice.
            // Sorting made them neighbours, so comparing with the last row is enough.
            if (rows.isEmpty() || rows.last() != key.row)
                rows.append(key.row);
        };
        QVector<int> active(keys); // the keys of d characters or more, in order
        for (int k = 0; k < keys; ++k)
            active[k] = k;
        // Level d places the d-th character of the keys still active. The reversed keys b, ba, bc
        // make node 1 (b) at level 1, then nodes 2 (a) and 3 (c) with parent 1 at level 2.
        for (int d = 0; !active.isEmpty(); ++d) {
            int previous = -1;
            for (int k : qAsConst(active)) {
                // Level 0 has no character to place; it only lets empty keys end at the root.
                if (d == 0)
                    break;
                const ushort u = chars[pendingKeys.at(k).offset + d - 1];
                const quint32 parent = nodeOf.at(k);
                // nodeOf[previous] already points to this level while nodeOf[k] still holds the
                // level above. So the parent of the first is compared with the second itself;
                // equal parent and character mean a shared node.
                if (previous >= 0 && parents.at(int(nodeOf.at(previous))) == parent
                    && labels.at(int(nodeOf.at(previous))) == u) {
                    nodeOf[k] = nodeOf.at(previous);
                } else {
                    // Number + 1 has to stay below the flag bits. The half-built arrays are then
                    // not consulted, because answers returns false on overflow.
                    if (quint32(labels.size()) >= kIndexMask - 1) {
                        overflow = true;
                        pendingKeys = QVector<KeyRow>();
                        keyChars = QVector<ushort>();
                        return;
                    }
                    parents.append(parent);
                    labels.append(u);
                    flags.append(0);
                    if (storeRows)
                        nodeKeys.append(-1);
                    nodeOf[k] = quint32(labels.size() - 1);
                }
                previous = k;
            }
            // Packs the remaining keys to the front in place. Their order is kept, so the next
            // level again finds shared beginnings side by side.
            int kept = 0;
            for (int k : qAsConst(active)) {
                if (pendingKeys.at(k).length == d)
                    endKey(k);
                else
                    active[kept++] = k;
            }
            active.resize(kept);
        }
        // The nodes now hold what is needed, so the memory of the collected keys is given back.
        pendingKeys = QVector<KeyRow>();
        keyChars = QVector<ushort>();
        // Parents never decrease along the numbers: the children of n start
        // at the first node whose parent is n or later.
        const int nodes = labels.size();
        firstChild = QVector<quint32>(nodes + 1, 0);
        int child = 1;
        for (int n = 0; n < nodes; ++n) {
            // For the keys b, ba, bc the starts come out as 1, 2, 4, 4 and the closing 4: node 1
            // has the children 2 and 3, while nodes 2 and 3 have none.
            while (child < nodes && parents.at(child) < quint32(n))
                ++child;
            firstChild[n] = quint32(child) | flags.at(n);
        }
        firstChild[nodes] = quint32(nodes);
        // Has to follow firstChild, from which nodeAt takes the flags. The nodes of level 1 come
        // directly after the root, so the loop can stop at the first one with another parent.
        rootChildren.fill(0);
        for (int n = 1; n < nodes && parents.at(n) == 0; ++n)
            rootChildren[labels.at(n)] = nodeAt(quint32(n));
        root = nodeAt(0);
    }
};

namespace {

// Guards the map that instances on different threads share. The tables in it are not written any
// more once they are inserted.
QMutex g_wordTableMutex;
// The key is the absolute path, a newline and the look-up kind. A replaced table lives on until
// the last instance holding it lets go.
QHash<QString, QSharedPointer<const WordTable>> g_wordTables;

} // namespace

// Undoes plainToSegmentText in a single pass, so decoded output is not decoded again: an escaped
// ampersand followed by "lt;" stays the text "&lt;" and does not become "<".
QString segmentTextToPlain(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString plain;
    // Decoding can only shorten the text, so the input's size is enough.
    plain.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&')) {
            const QStringRef rest = text.midRef(i);
            if (rest.startsWith(QLatin1String("&nbsp;"))) {
                plain += QLatin1Char(' ');
                // Five here and one from the loop's own ++i skip the six characters of the entity;
                // the cases below count the same way.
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
        // An ampersand that starts none of the five entities is kept as it is.
        plain += c;
    }
    return plain;
}

// Escapes character by character, so an ampersand it inserts is not escaped again. With
// replaceBlanks a space becomes "&nbsp;" and a tab "&#9;"; without it both stay as they are.
QString plainToSegmentText(const QString &plain, bool replaceBlanks)
{
    // Text with nothing to escape is handed back as the same implicitly shared string, which costs
    // no allocation.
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

// Prepares the connection and loads the high-frequency characters, which leaves the connection set
// to that list's file.
Embellish::Embellish(QObject *parent)
    : QObject(parent)
{
    qDebug() << "Embellish::Embellish(QObject *parent)";
    // Connection names are global to the process, so each instance takes a fresh one. Qt wants a
    // connection to be used in the thread that created it.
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
    // removeDatabase wants no QSqlDatabase object left on the connection, so the member is
    // replaced by an empty one first.
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

// Logs in either case. The box is modal, so on the interface thread the call returns once the user
// has closed it.
void Embellish::reportFailure(const QString &text) const
{
    qCritical().noquote() << text;
    // Boxes belong to the user-interface thread; workers only log.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("Embellish", "错误"), text, QMessageBox::Ok);
    }
}

void Embellish::getHighFrequencyCharacters()
{
    qDebug() << "void Embellish::getHighFrequencyCharacters()";
    QSqlDatabase db = getDatabase(TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER, QString());
    QSqlQuery query(db);
    // If the list cannot be read, no characters are added and construction simply carries on.
    if (!query.exec(QStringLiteral("SELECT * FROM ") + quoteIdentifier(QStringLiteral("高频字"))))
        return;
    while (query.next())
        highFrequencyCharacters += query.value(0).toString();
}

// Compacts the open file if it has unused pages. getDatabase runs it right after opening, before
// wordTable takes a stamp, so this rewrite does not make a freshly loaded table look outdated.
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
    // VACUUM rewrites the whole file, so it is left out when there are no free pages to win back.
    if (freePages > 0)
        query.exec(QStringLiteral("VACUUM;"));
}

// Gives an empty name for the type whose file the caller names itself and, after a report, for an
// unknown code.
QString Embellish::databaseType2DatabaseName(quint32 databaseType)
{
    if (databaseType == TEMPLATE_TYPE_SQLITE_DB_FILE)
        return QString();
    if (const WordListInfo *info = wordListInfo(databaseType))
        return QString::fromUtf8(info->file);
    reportFailure(QCoreApplication::translate("Embellish", "未知数据库类型: ") + QString::number(databaseType));
    return QString();
}

// Moves the instance's one connection to the wanted file and opens it if needed. The returned
// object refers to that same connection and comes back on failure too, so callers check isOpen or
// let their query fail. A later call for another file also redirects objects handed out before.
QSqlDatabase Embellish::getDatabase(quint32 databaseType, const QString &databaseFileName)
{
    qDebug() << "QSqlDatabase Embellish::getDatabase(quint32 databaseType, const QString &databaseFileName)"
             << templateType2String(databaseType) << databaseFileName;
    // Leaves the connection on whatever file it has, open or not.
    if (databaseType == TEMPLATE_TYPE_NONE)
        return database;

    const QString wanted = databaseType == TEMPLATE_TYPE_SQLITE_DB_FILE
                               ? databaseFileName
                               : databaseType2DatabaseName(databaseType);
    // A new name takes effect at the next open, hence the close. Asking for the file already in
    // use keeps it open.
    if (wanted != database.databaseName()) {
        database.close();
        database.setDatabaseName(wanted);
    }
    if (!database.isOpen()) {
        // SQLite would create an empty file when told to open a missing one, so existence is
        // checked first.
        if (!QFileInfo::exists(wanted)) {
            qCritical().noquote() << QStringLiteral("Open database:") + wanted
                                         + QCoreApplication::translate("Embellish", " 错误: 无法找到数据库文件: ") + wanted;
            return database;
        }
        // A freshly opened file is checked against the shared word tables again.
        tables.clear();
        if (!database.open()) {
            reportFailure(QStringLiteral("Open database:") + wanted + QCoreApplication::translate("Embellish", " 错误: ")
                          + database.lastError().text());
            return database;
        }
        QSqlQuery attach(database);
        // ATTACH takes file and schema name as expressions, so both can be bound without quoting;
        // the file's path serves as the schema name.
        attach.prepare(QStringLiteral("ATTACH DATABASE ? AS ?"));
        attach.addBindValue(wanted);
        attach.addBindValue(wanted);
        if (attach.exec()) {
            vacuumDatabase();
        } else {
            QString error = attach.lastError().text().trimmed();
            if (error.isEmpty())
                error = QCoreApplication::translate("Embellish", "未知错误");
            reportFailure(attach.lastQuery() + QCoreApplication::translate("Embellish", "\n 错误信息: ") + error);
        }
    }
    return database;
}

namespace {

// The names an atom expands a word to: "[形容…]", "[描写…]", "[指代…]", "[…语境]".
const struct
{
    const char *prefix;
    const char *suffix;
} atomForms[] = {{"[形容", "]"}, {"[描写", "]"}, {"[指代", "]"}, {"[", "语境]"}};

} // namespace

void Embellish::refreshAtomNames() const
{
    // The kept copy shares its data with g_atomTemplateTOC until the global is changed, since a
    // write to a shared container detaches it. A change therefore shows as lost sharing and the
    // names are built again.
    if (!atomFirstCharacters.isEmpty() && atomNamesSource.isSharedWith(g_atomTemplateTOC))
        return;
    atomNamesSource = g_atomTemplateTOC;
    atomNames.clear();
    atomFirstCharacters.reset();
    atomWordMinLength = 0;
    atomWordMaxLength = 0;
    for (const auto &form : atomForms) {
        const QString prefix = QString::fromUtf8(form.prefix);
        const QString suffix = QString::fromUtf8(form.suffix);
        for (const QString &name : qAsConst(atomNamesSource)) {
            // What lies between prefix and suffix: "[形容高兴]" has 6 characters, and taking off 3 and
            // 1 leaves the 2 of 高兴. "[语境]" leaves 0 in the last form and is skipped, as there is
            // no word in it.
            const int length = name.size() - prefix.size() - suffix.size();
            if (length <= 0 || !name.startsWith(prefix) || !name.endsWith(suffix))
                continue;
            const QString word = name.mid(prefix.size(), length);
            // A word can have names in several forms; they are listed in the order of atomForms.
            QStringList &names = atomNames[word];
            if (!names.contains(name))
                names.append(name);
            atomFirstCharacters.insert(word.at(0));
            // 0 means that no word was seen yet, so the first length is taken as it is.
            atomWordMinLength = atomWordMinLength ? qMin(atomWordMinLength, length) : length;
            atomWordMaxLength = qMax(atomWordMaxLength, length);
        }
    }
}

// A cheap filter before the hash look-up: false is certain, true means that matchAtomTemplate
// still has to be asked. With no names the longest length is 0 and every word is turned away.
bool Embellish::mayBeAtomWord(QStringView word) const
{
    refreshAtomNames();
    if (word.isEmpty() || word.size() < atomWordMinLength || word.size() > atomWordMaxLength)
        return false;
    return atomFirstCharacters.contains(word.at(0));
}

// Exact match; a word without names gives an empty list.
QStringList Embellish::matchAtomTemplate(const QString &word) const
{
    refreshAtomNames();
    return atomNames.value(word);
}

// Collects what is related to the word: atom names, or partners from one of three tables. An
// unsupported type gives an empty list. Database results pass through a QSet, so their order is
// arbitrary.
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
    // Following partners of partners is off unless the setting exists and is not 0. Black-list
    // corrections are not followed.
    if (newWordType != TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST) {
        QSettings settings;
        transitive = settings.contains(QStringLiteral("EmbellishTransitiveSynonym"))
                     && settings.value(QStringLiteral("EmbellishTransitiveSynonym")).toInt() != 0;
    }

    QSqlDatabase db = getDatabase(newWordType, QString());
    const bool pairs = newWordType != TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST;
    // Without exactly the word is a prefix; || binds tighter than LIKE, so the % is joined to the
    // word first. In both forms a % or _ inside the word still acts as a wildcard.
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
    // Work list of the search: a found word is queued unless it was visited. With A and B naming
    // each other, A is visited, then B, and the search ends.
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
                // Both of the first two cells are read, since t may stand on either side; a cell
                // equal to t is dropped.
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
                        // The result shows the link as "v = t", while the bare word is what gets
                        // queued.
                        result.insert(v + QStringLiteral(" = ") + t);
                        if (!visited.contains(v))
                            toVisit.insert(v);
                    }
                }
            }
        }
        // t is in visited by now, so it is not queued a second time. Without transitive the loop
        // ends after the first word.
        toVisit.remove(t);
    } while (transitive && !toVisit.isEmpty());

    QStringList list = result.values();
    // A synonym list starts with the word itself, even when nothing was found.
    if (newWordType == TEMPLATE_TYPE_SQLITE_DB_SYNONYM)
        list.prepend(word);
    return list;
}

// Returns the trie for the file the connection is on, so the connection has to be on the code's
// file already. The instance's own tables are tried first, then the shared map, and last the file
// is loaded.
QSharedPointer<const WordTable> Embellish::wordTable(quint32 code, int kind)
{
    const QString path = database.databaseName();
    auto it = tables.find(code);
    if (it != tables.end() && (*it)->path == path) {
        // Within a second of the last check the file is not even looked at; one timer serves all
        // codes of the instance.
        if (tableCheckTimer.elapsed() < 1000)
            return *it;
        tableCheckTimer.restart();
        if (fileStamp(path) == (*it)->stamp)
            return *it;
    }

    // Taken before loading: if the file changes while it is read, the older stamp is stored and a
    // later check sees the difference and loads again.
    const FileStamp stamp = fileStamp(path);
    // Shared per file, whatever folder a relative name was given in.
    const QString key = QFileInfo(path).absoluteFilePath() + QLatin1Char('\n') + QString::number(kind);
    // Held during the load as well, so threads that want the same file at once load it a single
    // time.
    QMutexLocker locker(&g_wordTableMutex);
    QSharedPointer<const WordTable> shared = g_wordTables.value(key);
    if (!shared || !(shared->stamp == stamp)) {
        QSharedPointer<WordTable> table(new WordTable);
        table->path = path;
        table->stamp = stamp;
        // The table inside the file is named like the file: 成语.db holds 成语.
        const QString name = QFileInfo(path).completeBaseName();
        const QSqlRecord record = database.record(name);
        QStringList keyColumns;
        if (kind == LOOKUP_PAIR)
            keyColumns << QStringLiteral("Word01") << QStringLiteral("Word02");
        else if (kind == LOOKUP_CORRECTION)
            keyColumns << QStringLiteral("TypoWord");
        else
            keyColumns << QStringLiteral("Word");
        // SQLite may take an unknown name in double quotes for a string, so a missing column need
        // not make the query fail. The columns are therefore looked for beforehand.
        bool columnsPresent = !record.isEmpty();
        QString select = QStringLiteral("SELECT ");
        for (const QString &column : keyColumns) {
            columnsPresent = columnsPresent && record.contains(column);
            // The key columns come first and then the whole row, so the row's column 0 sits at
            // index keyCount. For a pair list 0 and 1 are the keys, 2 and 3 the first two columns.
            select += quoteIdentifier(column) + QStringLiteral(", ");
        }
        select += QStringLiteral("* FROM ") + quoteIdentifier(name);
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (columnsPresent && query.exec(select)) {
            table->valid = true;
            const int keyCount = keyColumns.size();
            const bool twoColumns = record.count() > 1;
            // For a membership list the flags in the trie say enough, so its rows are not kept.
            table->storeRows = kind != LOOKUP_MEMBERSHIP;
            int row = 0;
            while (query.next()) {
                const bool present = !query.value(keyCount).isNull();
                if (table->storeRows) {
                    table->first.append(query.value(keyCount).toString());
                    table->second.append(twoColumns ? query.value(keyCount + 1).toString() : QString());
                }
                for (int k = 0; k < keyCount; ++k) {
                    const QVariant value = query.value(k);
                    const QString text = value.isNull() ? QString() : value.toString();
                    // A NULL key matches nothing under LIKE, so it is left out.
                    if (!text.isNull())
                        table->addKey(text, row, present);
                }
                // Rows without a usable key are counted too, which keeps the numbers in step with
                // first and second.
                ++row;
            }
            table->build();
        }
        shared = table;
        // A table that could not be filled is stored as well, so the file is not tried again until
        // its stamp changes.
        g_wordTables.insert(key, shared);
    }
    // tables belongs to this instance alone, so the lock can go before the insert.
    locker.unlock();
    tables.insert(code, shared);
    return shared;
}

// Appends columns 0 and 1 of the rows that match the word, keeping both lists equally long, and
// tells whether there were any. Like wordTable it works on the file the connection is on.
bool Embellish::lookUpRows(const QString &word, quint32 code, int kind, QStringList *firstColumns,
                           QStringList *secondColumns)
{
    const QSharedPointer<const WordTable> table = wordTable(code, kind);
    if (!hasWildcard(word) && table->answers(word)) {
        if (!table->valid)
            return false;
        const WordTable::Node node = table->walk(word);
        if (!WordTable::isKey(node))
            return false;
        if (!table->storeRows) {
            // Rows are not kept for membership lists, so one entry stands for them all: the word,
            // or a null string if column 0 was NULL in each of them.
            firstColumns->append(WordTable::firstPresent(node) ? word : QString());
            secondColumns->append(QString());
            return true;
        }
        for (int row : table->keyRows.at(table->keyIndex(node))) {
            firstColumns->append(table->first.at(row));
            secondColumns->append(table->second.at(row));
        }
        return true;
    }

    // A word with wildcards is handed to the database as the pattern it is.
    const QString name = QFileInfo(database.databaseName()).completeBaseName();
    // Also reached for texts too long to be decided by the trie and for lists that overflowed it.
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
        // NULL becomes a null string, which getNewWord tests to ignore rows without column 0.
        firstColumns->append(query.value(0).toString());
        secondColumns->append(twoColumns ? query.value(1).toString() : QString());
    }
    return any;
}

// Looks for a replacement in the list of newWordType. newWord receives one picked at random, or
// the word itself for a membership list; newWordSet receives the candidates. Either may be
// nullptr, and on false neither is written.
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
        // A table cached for the file of the open connection spares the call; otherwise the
        // connection is moved or opened again.
        if (cached == tables.constEnd() || (*cached)->path != database.databaseName()
            || !database.isOpen())
            getDatabase(newWordType, QString());
        if (!database.isOpen())
            return false;

        QStringList firstColumns;
        QStringList secondColumns;
        if (!lookUpRows(word, newWordType, kind, &firstColumns, &secondColumns))
            return false;
        // A row with NULL in column 0 does not make the word a member. newWordSet stays as it was
        // in this case.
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
        // A lone candidate equal to the word would change nothing.
        if (candidates.isEmpty() || (candidates.size() == 1 && candidates.first() == word))
            return false;
    }

    if (newWord) {
        // Asking for one replacement rules out the word itself, which then is missing from
        // newWordSet too. A call for the set alone can get the word among the candidates.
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

// The label stored with each segment; an unknown code gives a null string.
QString Embellish::typeName(quint32 embellishType)
{
    if (embellishType == TEMPLATE_TYPE_TSM_FILE_ATOM_TOC)
        return QStringLiteral("扩写");
    const WordListInfo *info = wordListInfo(embellishType);
    return info ? QString::fromUtf8(info->label) : QString();
}

// Fills config and also sets the instance's minWordLength and maxWordLength, which scan reads. It
// therefore has to run before a scan and whenever the type changes.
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
    // For these four types punctuation, digits and letters are part of the candidates and do not
    // end them.
    config->noDelimiters = embellishType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_PUNCTUATION
                           || embellishType == TEMPLATE_TYPE_SQLITE_DB_ENGLISH
                           || embellishType == TEMPLATE_TYPE_SQLITE_DB_DIGIT
                           || embellishType == TEMPLATE_TYPE_SQLITE_DB_IDIOM;

    // Candidates are single characters here, so growing stops at length 1.
    if (embellishType == TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER) {
        minWordLength = 1;
        maxWordLength = 1;
        config->longestMatch = false;
        return;
    }
    // Two to four characters with longest match, whatever the settings say.
    if (embellishType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST) {
        minWordLength = 2;
        maxWordLength = 4;
        config->longestMatch = true;
        return;
    }
    // The labels are decimal: 33 is the 0x21 of kWordLists, 117 is 0x75 and 254 is 0xFE. These
    // types accept words of one character, the others start at two.
    switch (embellishType) {
    case 2: case 16: case 17: case 33: case 80: case 81: case 82: case 83: case 84:
    case 86: case 87: case 88: case 89: case 117: case 254:
        minWordLength = 1;
        break;
    default:
        minWordLength = 2;
    }
    // A setting other than 0 lets scan go on past a first hit. The stored length counts just in
    // that case and is raised to 4 if smaller: 3 becomes 4, 6 stays 6.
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
        // What is left of the printable characters is punctuation. Control characters other than 9
        // to 13 are not delimiters, nor is 127.
        return u > ' ' && u < 127;
    }
    // Punctuation outside ASCII; a character not listed here may be part of a word.
    switch (u) {
    case 0x3002: case 0xFF0C: case 0xFF1F: case 0x201C: case 0x201D: case 0xFF01: case 0x300A:
    case 0x300B: case 0x3010: case 0x3011: case 0x2026: case 0xFF1A: case 0x3001: case 0x2018:
    case 0x2019: case 0xFF1B: case 0x2014: case 0xFF08: case 0xFF09: case 0x00B7:
        return true;
    default:
        return false;
    }
}

// Puts one run in front of both lists. appendSegments adds at the back, so the sizes taken before
// tell moveNewToFront which segments are new.
void Embellish::prependSeg(const QString &text, bool isWord, SegmentList *source,
                           SegmentList *embellished, const QString &typeName, quint32 embellishType)
{
    const int sourceSize = source ? source->size() : 0;
    const int embellishedSize = embellished ? embellished->size() : 0;
    appendSegments(text, isWord, source, embellished, typeName, embellishType);
    moveNewToFront(source, sourceSize);
    // If one list was passed twice, a second move would turn its new segments round again.
    if (embellished != source)
        moveNewToFront(embellished, embellishedSize);
}

// Reverses the segments added after oldSize and moves them in front of the others:
// appending in reverse reading order and this one step give what prepending gives.
void Embellish::moveNewToFront(SegmentList *list, int oldSize)
{
    if (!list || list->size() - oldSize < 1)
        return;
    // With old segments A, B and new ones y, x, reversing gives A, B, x, y and rotating then gives
    // x, y, A, B.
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
    // Both lists hold the same segment: one copy, one move.
    auto add = [source, embellished](Segment &&segment) {
        if (source && embellished)
            source->append(segment);
        if (embellished)
            embellished->append(std::move(segment));
        else if (source)
            source->append(std::move(segment));
    };
    // Non-words of these two types are searched for high-frequency characters, which become words
    // of their own.
    const bool singleCharacters = !isWord
                                  && (embellishType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST
                                      || embellishType == TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER);
    if (!singleCharacters) {
        // The black-list pass of a black-and-white run keeps blanks for the white-list pass.
        const bool replaceBlanks = !(embellishType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST
                                     && g_embellishType == TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_WHITE_LIST);
        add(Segment{plainToSegmentText(text, replaceBlanks), typeName, isWord});
        return;
    }
    // One segment per high-frequency character; the characters between them
    // go out as one run, which is what merging the single characters gives.
    refreshHighFrequencyBits();
    // Exclusive end of the part not yet emitted.
    int end = text.size();
    // The extra turn at -1 emits what is left at the front. For abXcd with X frequent the order is
    // cd, X, ab: back to front, as moveNewToFront needs it.
    for (int i = text.size() - 1; i >= -1; --i) {
        const bool frequent = i >= 0 && isHighFrequency(text.at(i));
        if (i >= 0 && !frequent)
            continue;
        // Piece 0 is the run after the character, piece 1 the character itself. At -1 there is no
        // character, and the test on from skips it.
        for (int piece = 0; piece < 2; ++piece) {
            const int from = piece == 0 ? i + 1 : i;
            const int length = piece == 0 ? end - i - 1 : 1;
            if (length <= 0 || from < 0)
                continue;
            add(Segment{plainToSegmentText(text.mid(from, length), false), typeName, piece == 1});
        }
        end = i;
    }
}

// Brings the bits in line with highFrequencyCharacters; appendSegments calls it before it asks
// isHighFrequency.
void Embellish::refreshHighFrequencyBits()
{
    // The kept copy shares the characters' data until they change.
    if (!highFrequencyBits.isEmpty() && highFrequencySource.constData() == highFrequencyCharacters.constData()
        && highFrequencySource.size() == highFrequencyCharacters.size())
        return;
    // The same characters in another buffer: taking the copy anew lets the cheap pointer
    // comparison succeed next time.
    if (!highFrequencyBits.isEmpty() && highFrequencySource == highFrequencyCharacters) {
        highFrequencySource = highFrequencyCharacters;
        return;
    }
    highFrequencySource = highFrequencyCharacters;
    highFrequencyBits.reset();
    for (const QChar c : qAsConst(highFrequencySource))
        highFrequencyBits.insert(c);
}

// Joins neighbouring non-words. The word flags of source decide for both lists, so without a
// source nothing is merged.
void Embellish::concatenateNonWordSegment(SegmentList *source, SegmentList *embellished)
{
    if (!source || source->size() < 2)
        return;
    // One list passed twice is merged once.
    if (embellished == source)
        embellished = nullptr;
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
                // Stays on the same segment, so a third non-word in a row joins it too.
                --i;
            }
        }
        return;
    }
    // In place: w is the last kept segment, every run of non-words joins into it.
    // Non-words are mostly one text shared by both lists; such a run is joined
    // once and shared again when it ends.
    Segment *s = source->data();
    Segment *e = both ? embellished->data() : nullptr;
    bool pendingShare = false; // e[w].text is to be s[w].text when the run ends
    // Segments before w are finished; the one at w may still grow. For non-word, non-word, word,
    // non-word the second joins the first, the word moves to 1 and the last one to 2, so 3 are
    // kept.
    int w = 0;
    for (int i = 1; i < source->size(); ++i) {
        if (!s[i].isWord && !s[w].isWord) {
            if (both) {
                const bool shared = e[i].text.isSharedWith(s[i].text);
                if (!pendingShare && shared && e[w].text.isSharedWith(s[w].text)) {
                    // Lets go of the shared data, so that growing s[w].text does not have to copy
                    // on its account.
                    e[w].text = QString();
                    pendingShare = true;
                } else if (pendingShare && !shared) {
                    // The texts part ways here: e[w] has to take the joined text before s[w] grows
                    // by a piece that is not its partner's.
                    e[w].text = s[w].text;
                    pendingShare = false;
                }
                if (!pendingShare)
                    e[w].text += e[i].text;
            }
            s[w].text += s[i].text;
            continue;
        }
        // A word ends the run, so the joined text goes to the partner before w moves on.
        if (pendingShare) {
            e[w].text = s[w].text;
            pendingShare = false;
        }
        ++w;
        if (w != i) {
            s[w] = std::move(s[i]);
            if (both)
                e[w] = std::move(e[i]);
        }
    }
    // A run that reaches the end of the list has no word after it to trigger the hand-over.
    if (pendingShare)
        e[w].text = s[w].text;
    const int kept = w + 1;
    if (kept < source->size()) {
        source->erase(source->begin() + kept, source->end());
        if (both)
            embellished->erase(embellished->begin() + kept, embellished->end());
    }
}

// Segments one text and puts the result in front of what the lists hold; either list may be
// nullptr. Merging covers the old segments too, so non-words on both sides of the seam are joined.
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
        // lookUpCandidate then answers no without asking a table or the database.
        config.missing = true;
    } else if (embellishType != TEMPLATE_TYPE_TSM_FILE_ATOM_TOC) {
        // getDatabase is called only if the file or its open state does not fit, so consecutive
        // lines of one type keep the connection and its tables.
        if (!database.isOpen() || database.databaseName() != databaseType2DatabaseName(embellishType))
            getDatabase(embellishType, QString());
        if (database.isOpen())
            config.table = wordTable(embellishType, kind);
        else
            config.missing = true;
    }
    const int sourceSize = source ? source->size() : 0;
    const int embellishedSize = embellished ? embellished->size() : 0;
    // Where every word stands for itself both lists come out alike: two empty
    // lists get one list, built once and shared.
    const bool alike = source && embellished && source != embellished && sourceSize == 0 && embellishedSize == 0
                       && (kind == LOOKUP_MEMBERSHIP
                           || (kind == LOOKUP_NONE && embellishType != TEMPLATE_TYPE_TSM_FILE_ATOM_TOC));
    // With lists that come out alike the scan fills source alone; the assignment at the end makes
    // the second list.
    SegmentList *second = alike ? nullptr : embellished;
    // The scan runs right to left and appends; the new segments are put in
    // reading order in front of the lists in one step.
    scan(str, source, second, config);
    moveNewToFront(source, sourceSize);
    if (second != source)
        moveNewToFront(second, embellishedSize);
    // Inner scans only add; one merge at the end gives the same lists.
    concatenateNonWordSegment(source, second);
    if (alike)
        *embellished = *source;
}

// Adds the label and code of the running scan. A nullptr list gets nothing, which lets emitMatch
// give the two lists different texts.
void Embellish::emitText(const QString &text, bool isWord, SegmentList *source,
                         SegmentList *embellished, const ScanConfig &config)
{
    appendSegments(text, isWord, source, embellished, config.label, config.code);
}

namespace {

// A word's replacements from its rows, one picked at random.
bool pickReplacement(const WordTable *table, WordTable::Node node, QStringView candidate, QString *replacement)
{
    // For 高兴 with the rows 高兴/快乐 and 高兴/开心 the candidates are 快乐 and 开心. Repeats are dropped, so
    // each distinct text is equally likely.
    QStringList candidates;
    for (int row : table->keyRows.at(table->keyIndex(node))) {
        for (const QString *value : {&table->first.at(row), &table->second.at(row)}) {
            // This comparison is exact while the trie ignores ASCII case: for OK a stored ok
            // counts as a replacement.
            if (!value->isEmpty() && candidate != *value && !candidates.contains(*value))
                candidates.append(*value);
        }
    }
    if (candidates.isEmpty())
        return false;
    *replacement = candidates.at(int(QRandomGenerator::global()->bounded(quint32(candidates.size()))));
    return true;
}

// Whether the node a candidate reached makes it a word, and its replacement.
inline bool acceptNode(const WordTable *table, WordTable::Node node, QStringView candidate, QString *replacement)
{
    if (!WordTable::isKey(node))
        return false;
    // Finding the key is not enough here: if its rows hold nothing but the candidate itself, there
    // is no replacement and the candidate is no word.
    if (table->storeRows)
        return pickReplacement(table, node, candidate, replacement);
    if (!WordTable::firstPresent(node))
        return false;
    // A member replaces itself: the scan takes the matched text as it is.
    replacement->clear();
    return true;
}

} // namespace

// Takes the candidates that scan cannot step through the trie itself. The cheap refusals come
// first, then the trie, and getNewWord where the trie cannot decide.
bool Embellish::lookUpCandidate(QStringView candidate, QString *replacement, const ScanConfig &config)
{
    if (config.missing)
        return false;
    // Most candidates start no catalogue word: no look-up for them.
    if (config.code == TEMPLATE_TYPE_TSM_FILE_ATOM_TOC && !mayBeAtomWord(candidate))
        return false;
    // The atom type has no table, so it goes on to getNewWord, as do patterns and texts too long
    // for an incomplete trie.
    const WordTable *table = config.table.data();
    if (!table || hasWildcard(candidate) || !table->answers(candidate))
        return getNewWord(candidate.toString(), replacement, config.code, nullptr);
    if (!table->valid)
        return false;
    return acceptNode(table, table->walk(candidate), candidate, replacement);
}

namespace {

// Where the last look-up of a scan ended in the word table: a candidate one
// character longer on the left goes on from there.
struct LookupCursor
{
    // Both point into the text being scanned, so a cursor is good for that one scan.
    const QChar *start = nullptr;
    const QChar *end = nullptr;
    // 0 once a step has failed; longer candidates with the same end then miss without a search.
    WordTable::Node node = 0;
};

// A run of a text's characters gathered right to left: where it starts and ends.
struct TextRun
{
    // Half-open: the run is str[start, end), and equal values mean an empty run.
    int start = 0;
    int end = 0;
    bool isEmpty() const { return start == end; }
};

} // namespace

// Hands out short texts from a cache, so that repeated characters and words share one string.
// Texts of more than 8 characters are copied without it. A text that meets an occupied slot
// replaces what was there.
QString Embellish::sharedText(const QString &str, int from, int length)
{
    if (length > 8)
        return str.mid(from, length);
    const QChar *text = str.constData() + from;
    quint32 h = 2166136261u;
    for (int i = 0; i < length; ++i)
        h = (h ^ text[i].unicode()) * 16777619u;
    // The high bits are folded in before the mask takes the low ones. kTextCacheSize has to be a
    // power of two for every slot to be reachable.
    QString &cached = textCache[int((h ^ (h >> 16)) & (kTextCacheSize - 1))];
    // Different texts can land in one slot, so length and characters are compared before the entry
    // is used.
    if (cached.size() == length && std::equal(text, text + length, cached.constData()))
        return cached;
    cached = QString(text, length);
    return cached;
}

// Cuts the text from the right. A candidate grows leftwards from a fixed end and is looked up at
// each length from minWordLength to maxWordLength. After a match the scan goes on at its left
// edge; without one, the end moves left by one character. Delimiters close a candidate early.
// Segments are appended in the order found, right to left, for embellishString to turn round.
// Nothing is merged here, so neighbouring non-words may come out as separate segments.
void Embellish::scan(const QString &str, SegmentList *source, SegmentList *embellished,
                     const ScanConfig &config)
{
    if (str.isEmpty())
        return;
    // White-list scans mark delimiters as words, so the later merge does not join them to their
    // neighbours.
    const bool delimitersAreWords = config.code == TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST;
    // The candidate is always str[candidateStart, candidateEnd); the match is its
    // last matchLength characters.
    int p = str.size();
    // Where the next candidate ends if this one brings no match: one character further left.
    int r = p - 1;
    // The left edge of the match, where the next candidate ends after a hit.
    int m = 0;
    bool found = false;
    int candidateStart = 0;
    int candidateEnd = 0;
    int matchLength = 0;
    // Written by successful look-ups alone, so it belongs to the latest hit. A null string means
    // that the word stands for itself.
    QString replacement;
    LookupCursor cursor;
    // A list that memory answers for every candidate without wildcards.
    const WordTable *memory = !config.missing && config.table && config.table->answersAll() ? config.table.data()
                                                                                              : nullptr;
    // Characters gathered right to left.
    TextRun pending, delimiters;

    auto candidateLength = [&]() { return candidateEnd - candidateStart; };
    auto clearCandidate = [&]() {
        candidateStart = candidateEnd = 0;
        matchLength = 0;
    };
    auto flushDelimiters = [&]() {
        if (!delimiters.isEmpty())
            emitText(sharedText(str, delimiters.start, delimiters.end - delimiters.start), delimitersAreWords,
                     source, embellished, config);
        delimiters = TextRun();
    };
    auto flushPending = [&]() {
        if (!pending.isEmpty())
            emitText(sharedText(str, pending.start, pending.end - pending.start), false, source, embellished,
                     config);
        pending = TextRun();
    };
    // A character that does not join the run on its left goes out first.
    auto gather = [&](TextRun &run, int index, bool isDelimiterRun) {
        if (!run.isEmpty() && index != run.start - 1) {
            if (isDelimiterRun)
                flushDelimiters();
            else
                flushPending();
        }
        if (run.isEmpty())
            run.end = index + 1;
        run.start = index;
    };
    auto emitMatch = [&]() {
        const QString matched = sharedText(str, candidateEnd - matchLength, matchLength);
        if (replacement.isNull()) {
            emitText(matched, true, source, embellished, config);
        } else {
            // The original goes to one list and the replacement to the other, one segment each, so
            // that both lists keep the same length.
            emitText(matched, true, source, nullptr, config);
            emitText(replacement, true, nullptr, embellished, config);
        }
    };

    // Take 我很高兴 with the word 高兴, lengths 2 to 4 and no longest match. 兴 is too short, 高兴 hits and
    // is emitted, and p becomes 2. Then 我很 misses at the front of the text with length 2 and goes
    // out as a non-word.
    for (;;) {
        const QChar c = str.at(p - 1);
        const int q = p - 1;
        // Ideographs, most of a Chinese text, are never delimiters.
        const bool ideograph = c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
        if (ideograph || !isDelimiter(c, config)) {
            // The delimiters gathered so far lie to the right of this character, so they go out
            // before anything to their left.
            flushDelimiters();
            if (candidateLength() == 0)
                candidateEnd = p;
            candidateStart = p - 1;
        } else {
            gather(delimiters, q, true);
            // The next candidate ends at q, so p - 2 is one character left of that end; at the
            // front it stays at 0.
            r = qMax(p - 2, 0);
            flushPending();
            const int length = candidateLength();
            if (matchLength > 0) {
                emitMatch();
                // What lies left of the match still needs its own look-ups. A candidate holds no
                // delimiters, so the inner scan does not recurse further.
                if (length > matchLength)
                    scan(str.mid(candidateStart, length - matchLength), source, embellished, config);
            } else if (length > 0 && length <= minWordLength) {
                // Either too short for a look-up or already looked up in vain, so it goes out as a
                // non-word.
                emitText(sharedText(str, candidateStart, length), false, source, embellished, config);
            } else if (length > 0) {
                // No word ends at the right edge, but words may end further left, which the inner
                // scan tries.
                scan(str.mid(candidateStart, length), source, embellished, config);
            }
            clearCandidate();
            // A delimiter at the very front falls through with an empty candidate, so the flushes
            // below still run before the loop ends.
            if (q != 0) {
                p = q;
                continue;
            }
        }

        const int length = candidateLength();
        if (length >= minWordLength && length > 0) {
            const QChar *begin = str.constData() + candidateStart;
            const QChar *end = begin + length;
            bool hit;
            // The usual case, a list held in memory: one step on from the last
            // candidate, or a walk for the first one at this end.
            if (memory && cursor.end == end && cursor.start == begin + 1 && !isWildcard(*begin)) {
                // The characters to the right were checked for wildcards with the previous
                // candidate, so testing the new one was enough. A node of 0 stays 0.
                cursor.start = begin;
                cursor.node = cursor.node ? memory->step(cursor.node, *begin) : 0;
                hit = acceptNode(memory, cursor.node, QStringView(begin, end), &replacement);
            } else if (memory && !hasWildcard(QStringView(begin, end))) {
                cursor = LookupCursor{begin, end, memory->walk(QStringView(begin, end))};
                hit = acceptNode(memory, cursor.node, QStringView(begin, end), &replacement);
            } else {
                // Clears the chain, so that a longer candidate does not go on from a node that no
                // longer fits.
                cursor = LookupCursor();
                hit = lookUpCandidate(QStringView(begin, end), &replacement, config);
            }
            if (hit) {
                // With longestMatch a longer hit overwrites the shorter one; a miss in between
                // leaves the earlier hit in place.
                matchLength = length;
                m = q;
                found = true;
            }
        }
        // The candidate grows until it meets the front of the text, maxWordLength or, without
        // longestMatch, the first hit.
        if (q > 0 && length < maxWordLength && (config.longestMatch || !found)) {
            p = q;
            continue;
        }
        flushDelimiters();
        flushPending();
        if (matchLength > 0)
            emitMatch();
        // At the front with no more than minWordLength characters, moving the end left would leave
        // candidates too short to look up. The part outside the match goes out as one non-word.
        if (q == 0 && length <= minWordLength) {
            if (length > matchLength)
                emitText(str.mid(candidateStart, length - matchLength), false, source, embellished, config);
            break;
        }
        // No word ends here, so the last character is set aside as a non-word. It is emitted
        // before the next match or remainder, which keeps the right-to-left order.
        if (matchLength == 0 && length > 0)
            gather(pending, candidateEnd - 1, false);
        // With a match the scan skips all its characters; without one it gives up only the last
        // character of the candidate.
        p = matchLength > 0 ? m : r;
        r = p - 1;
        clearCandidate();
        found = false;
        if (p == 0)
            break;
    }
}
