#include "tests/language/jiebadict.h"
#include "tests/testsupport.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

// The pair databases the build makes: synonyms, antonyms, the black list and
// the punctuation faults, checked against jieba's dictionary.

namespace {

constexpr int minimumSynonymPairs = 10100;
constexpr int minimumAntonymPairs = 3290;
constexpr int minimumTypoPairs = 1410;
constexpr int minimumPunctuationFaults = 800;
// A black-list wrong form may be a jieba word only below this frequency
// (jieba lists a few miswritings it met, such as 再接再励, at 2 to 20).
constexpr qint64 maximumTypoFrequency = 20;

struct JiebaEntry
{
    qint64 frequency;
    QString tag;
};

QHash<QString, JiebaEntry> readJieba()
{
    QHash<QString, JiebaEntry> words;
    for (const JiebaWord &entry : jiebaWords())
        words.insert(entry.word, {entry.frequency, entry.tag});
    return words;
}

// The coarse classes of a jieba tag: nominal, predicative (verbs and
// adjectives), adverbial; an idiom or set phrase may be any of the three.
// Proper-noun tags give none: jieba tags 美丽 and 安静 as names.
QSet<QString> classesOf(const QString &tag)
{
    static const QSet<QString> proper{"nr", "ns", "nt", "nz", "nrt", "nrfg"};
    QSet<QString> classes;
    if (proper.contains(tag) || tag.isEmpty())
        return classes;
    const QChar first = tag.at(0);
    if (QStringLiteral("nstf").contains(first) || tag == QLatin1String("vn") || tag == QLatin1String("an"))
        classes << QStringLiteral("N");
    if (QStringLiteral("vaz").contains(first) || tag == QLatin1String("b"))
        classes << QStringLiteral("P");
    if (tag == QLatin1String("d") || tag == QLatin1String("dg") || tag == QLatin1String("ad"))
        classes << QStringLiteral("D");
    if (tag == QLatin1String("i") || tag == QLatin1String("l"))
        classes << QStringLiteral("N") << QStringLiteral("P") << QStringLiteral("D");
    if (classes.isEmpty())
        classes << QString(first);
    return classes;
}

} // namespace

class TestWordPairs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pairs_data();
    void pairs();
    void synonymsSharePartOfSpeech();
    void typosAreNotWords();

private:
    QVector<QStringList> rows(const QString &name, int columns);

    QTemporaryDir dir;
    QHash<QString, JiebaEntry> jieba;
};

void TestWordPairs::initTestCase()
{
    QVERIFY(dir.isValid());
    TestSupport::useProgramFolderCopy(dir);
    jieba = readJieba();
    QVERIFY(jieba.size() > 300000);
}

void TestWordPairs::cleanupTestCase()
{
    QSqlDatabase::removeDatabase(QStringLiteral("pairs"));
}

QVector<QStringList> TestWordPairs::rows(const QString &name, int columns)
{
    QVector<QStringList> result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pairs"));
        db.setDatabaseName(QStringLiteral("Dictionary/") + name + QStringLiteral(".db"));
        if (!db.open())
            return result;
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT * FROM \"") + name + QLatin1Char('"'));
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < columns; ++i)
                row << query.value(i).toString();
            result << row;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pairs"));
    return result;
}

void TestWordPairs::pairs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<bool>("unordered");
    QTest::newRow("synonyms") << "近义词" << minimumSynonymPairs << true;
    QTest::newRow("antonyms") << "反义词" << minimumAntonymPairs << true;
    QTest::newRow("black list") << "黑名单" << minimumTypoPairs << false;
    QTest::newRow("punctuation") << "错误标点符号" << minimumPunctuationFaults << false;
}

// Enough rows, none twice (a pair in either order), none pairing a word with itself.
void TestWordPairs::pairs()
{
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(bool, unordered);
    const QVector<QStringList> all = rows(name, 2);
    QVERIFY2(all.size() >= minimum, qPrintable(QString::number(all.size())));
    QSet<QString> seen;
    for (const QStringList &row : all) {
        QVERIFY2(!row.at(0).isEmpty() && !row.at(1).isEmpty(), qPrintable(row.join(QLatin1Char('|'))));
        QVERIFY2(row.at(0) != row.at(1), qPrintable(row.at(0)));
        const QString key = unordered && row.at(1) < row.at(0) ? row.at(1) + QLatin1Char('\t') + row.at(0)
                                                               : row.at(0) + QLatin1Char('\t') + row.at(1);
        // A correction table looks up the wrong form: one row for each.
        const QString lookUp = unordered ? key : row.at(0);
        QVERIFY2(!seen.contains(lookUp), qPrintable(row.join(QLatin1Char('|'))));
        seen.insert(lookUp);
    }
}

// Both words of a synonym pair fall in one class of jieba's tags; a word that
// jieba does not know, or tags only as a name, is not held to it.
void TestWordPairs::synonymsSharePartOfSpeech()
{
    QStringList failures;
    for (const QStringList &row : rows(QStringLiteral("近义词"), 2)) {
        const auto first = jieba.constFind(row.at(0));
        const auto second = jieba.constFind(row.at(1));
        if (first == jieba.cend() || second == jieba.cend())
            continue;
        const QSet<QString> a = classesOf(first->tag);
        const QSet<QString> b = classesOf(second->tag);
        if (!a.isEmpty() && !b.isEmpty() && !a.intersects(b))
            failures << row.join(QLatin1Char('/'));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 20).join(QLatin1Char(' '))));
}

// The black list marks its wrong forms in any text: none may be a common word,
// nor a word the synonyms or antonyms offer.
void TestWordPairs::typosAreNotWords()
{
    QStringList failures;
    QSet<QString> typos;
    for (const QStringList &row : rows(QStringLiteral("黑名单"), 2)) {
        typos.insert(row.at(0));
        const auto found = jieba.constFind(row.at(0));
        if (found != jieba.cend() && found->frequency > maximumTypoFrequency)
            failures << row.at(0);
    }
    for (const QString &name : {QStringLiteral("近义词"), QStringLiteral("反义词")}) {
        for (const QStringList &row : rows(name, 2)) {
            for (const QString &word : row) {
                if (typos.contains(word))
                    failures << name + QLatin1Char(':') + word;
            }
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char(' '))));
}

TESSARINE_TEST_MAIN(TestWordPairs)
#include "tst_wordpairs.moc"
