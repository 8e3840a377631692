#ifndef TESSARINE_EMBELLISH_H
#define TESSARINE_EMBELLISH_H

#include "app/codes.h"
#include "language/segment.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

// Word-list codes of the language tools beyond the shared ones.
enum : quint32 {
    TEMPLATE_TYPE_SQLITE_DB_ENGLISH = 0x50,
    TEMPLATE_TYPE_SQLITE_DB_OBSCENE = 0x51,
    TEMPLATE_TYPE_SQLITE_DB_DIGIT = 0x52,
    TEMPLATE_TYPE_SQLITE_DB_PLACE_NAME = 0x53,
    TEMPLATE_TYPE_SQLITE_DB_POLITICS = 0x54,
    TEMPLATE_TYPE_SQLITE_DB_SURNAME = 0x56,
    TEMPLATE_TYPE_SQLITE_DB_VULGAR = 0x57,
    TEMPLATE_TYPE_SQLITE_DB_INTERNET_SLANG = 0x58,
    TEMPLATE_TYPE_SQLITE_DB_POLYPHONE = 0x59,
    TEMPLATE_TYPE_SQLITE_DB_IDIOM = 0x60,
    TEMPLATE_TYPE_SQLITE_DB_CLASSIFIER = 0x75,
    TEMPLATE_TYPE_SQLITE_DB_CUSTOM = 0xFE
};

struct WordTable;

// A set of UTF-16 code units, one bit each; empty until reset.
struct CodeUnitSet
{
    QVector<quint64> bits;
    bool isEmpty() const { return bits.isEmpty(); }
    void reset() { bits = QVector<quint64>(1024, 0); }
    void insert(QChar c) { bits[c.unicode() >> 6] |= quint64(1) << (c.unicode() & 63); }
    bool contains(QChar c) const { return bits.at(c.unicode() >> 6) >> (c.unicode() & 63) & 1; }
};

// An SQL identifier: the name in double quotes, its own quotes doubled.
QString quoteIdentifier(const QString &name);

// The word-database service: one SQLite connection per instance, switched
// between the word lists by code, and the backward maximum-matching
// segmentation against one list. An instance belongs to the thread that
// created it.
class Embellish : public QObject
{
    Q_OBJECT

public:
    explicit Embellish(QObject *parent = nullptr);
    ~Embellish() override;

    void getHighFrequencyCharacters();
    void vacuumDatabase();
    QString databaseType2DatabaseName(quint32 databaseType);
    QSqlDatabase getDatabase(quint32 databaseType, const QString &databaseFileName = QString());

    QStringList getNewWordList(const QString &word, quint32 newWordType, bool exactly = true);
    QStringList matchAtomTemplate(const QString &word) const;
    bool getNewWord(const QString &word, QString *newWord, quint32 newWordType,
                    QSet<QString> *newWordSet = nullptr);

    // Segmentation: adds the segments of str to both lists.
    void embellishString(const QString &str, SegmentList *source, SegmentList *embellished,
                         quint32 embellishType);
    void prependSeg(const QString &text, bool isWord, SegmentList *source,
                    SegmentList *embellished, const QString &typeName, quint32 embellishType);
    void concatenateNonWordSegment(SegmentList *source, SegmentList *embellished);

    // The label of a word list ("近义词", ...); empty for codes without one.
    static QString typeName(quint32 embellishType);

    QString highFrequencyCharacters;
    int maxWordLength = 4;
    int minWordLength = 2;

private:
    struct ScanConfig
    {
        quint32 code = 0;
        QString label;
        bool longestMatch = false;
        bool digitsAreDelimiters = true;
        bool lettersAreDelimiters = true;
        bool noDelimiters = false;
        int kind = 0;
        bool missing = false;
        QSharedPointer<const WordTable> table;
    };

    void configureScan(quint32 embellishType, ScanConfig *config);
    void scan(const QString &str, SegmentList *source, SegmentList *embellished,
              const ScanConfig &config);
    bool isDelimiter(QChar c, const ScanConfig &config) const;
    bool lookUpCandidate(QStringView candidate, QString *replacement, const ScanConfig &config);
    void emitText(const QString &text, bool isWord, SegmentList *source,
                  SegmentList *embellished, const ScanConfig &config);
    void appendSegments(const QString &text, bool isWord, SegmentList *source,
                        SegmentList *embellished, const QString &typeName, quint32 embellishType);
    static void moveNewToFront(SegmentList *list, int oldSize);
    // A short piece of a text as a string that recent pieces of the same text
    // share: a frequent word is one string however often it comes.
    QString sharedText(const QString &str, int from, int length);
    static const int kTextCacheSize = 1024;
    QVector<QString> textCache = QVector<QString>(kTextCacheSize);
    void reportFailure(const QString &text) const;
    void refreshHighFrequencyBits();
    bool isHighFrequency(QChar c) const { return highFrequencyBits.contains(c); }
    QSharedPointer<const WordTable> wordTable(quint32 code, int lookupKind);
    bool lookUpRows(const QString &word, quint32 code, int lookupKind,
                    QStringList *firstColumns, QStringList *secondColumns);

    QSqlDatabase database;
    QString connectionName;
    QHash<quint32, QSharedPointer<const WordTable>> tables;
    QElapsedTimer tableCheckTimer;
    QElapsedTimer settingsTimer;
    bool digitsAsSymbol = true;
    bool alphaAsSymbol = true;
    int tryMaxWordLength = 0;
    int storedMaxWordLength = 4;
    // One bit per UTF-16 unit of highFrequencyCharacters, rebuilt when it changes.
    QString highFrequencySource;
    CodeUnitSet highFrequencyBits;
    // The atom catalogue's names by the word they expand, in the forms' order;
    // rebuilt when the catalogue changes.
    void refreshAtomNames() const;
    // Whether some catalogue name expands a word of this length and first character.
    bool mayBeAtomWord(QStringView word) const;
    mutable QStringList atomNamesSource;
    mutable QHash<QString, QStringList> atomNames;
    mutable CodeUnitSet atomFirstCharacters; // empty until first built
    mutable int atomWordMinLength = 0;
    mutable int atomWordMaxLength = 0;
};

#endif
