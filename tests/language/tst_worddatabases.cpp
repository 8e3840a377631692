/*
 * Checks the word databases as files and then through the look-up that uses them. The layout tests
 * open each listed database over SQLite and compare its table, columns, indexes and row count with
 * a data row; the template database has a check of its own. The last test asks Embellish for known
 * words and expects known results. All paths are relative, so initTestCase has to set up the
 * program folder copy before anything else runs.
 */
#include "language/embellish.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

// The word databases that the build lays into the program's folder.
class TestWordDatabases : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void atomDatabase();
    void realEntries_data();
    void realEntries();

private:
    // Lives as long as the test object, so the folder serves all the tests and is deleted with the
    // object at the end.
    QTemporaryDir dir;
};

void TestWordDatabases::initTestCase()
{
    QVERIFY(dir.isValid());
    TestSupport::useProgramFolderCopy(dir);
}

void TestWordDatabases::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("indexed");
    // A lower bound, not an exact count, so a list may grow without a change here. With 0 the
    // table may be empty.
    QTest::addColumn<int>("minimumRows");

    const QStringList word{"Word"};
    // Both columns of a pair are listed as indexed as well, since either word may be looked up; a
    // correction table needs an index only on the wrong form.
    const QStringList pair{"Word01", "Word02"};
    const QStringList correction{"TypoWord", "CorrectWord"};
    QTest::newRow("synonyms") << "近义词" << pair << pair << 10000;
    QTest::newRow("antonyms") << "反义词" << pair << pair << 3000;
    QTest::newRow("black list") << "黑名单" << correction << QStringList{"TypoWord"} << 1000;
    QTest::newRow("punctuation") << "错误标点符号" << correction << QStringList{"TypoWord"} << 500;
    QTest::newRow("white list") << "白名单" << word << word << 300000;
    QTest::newRow("adjectives") << "形容词" << word << word << 4000;
    QTest::newRow("idioms") << "成语" << word << word << 20000;
    QTest::newRow("place names") << "地名" << word << word << 10000;
    QTest::newRow("classifiers") << "量词" << word << word << 100;
    QTest::newRow("high frequency") << "高频字" << word << word << 500;
    QTest::newRow("sensitive") << "敏感词" << word << word << 80;
    QTest::newRow("obscene") << "涉黄" << word << word << 20;
    QTest::newRow("politics") << "政治" << word << word << 20;
    QTest::newRow("vulgar") << "粗俗" << word << word << 40;
    QTest::newRow("internet slang") << "网络语言" << word << word << 100;
    QTest::newRow("surnames") << "姓氏" << word << word << 400;
    QTest::newRow("digits") << "数字" << word << word << 50;
    QTest::newRow("english") << "英文" << word << word << 150;
    QTest::newRow("polyphones") << "多音字" << word << word << 150;
    // A minimum of 0 also turns off the check for blank words in layout().
    QTest::newRow("custom") << "自定义" << word << word << 0;
    QTest::newRow("user words") << "自定义词" << word << word << 0;
    QTest::newRow("dictionary") << "词典" << QStringList{"Word", "Definition", "Pinyin", "PartOfSpeech"} << word
                                << 300000;
    QTest::newRow("idiom dictionary") << "成语词典" << QStringList{"Word", "Pinyin", "Explanation"} << word << 50;
}

void TestWordDatabases::layout()
{
    QFETCH(QString, name);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, indexed);
    QFETCH(int, minimumRows);
    // The name serves twice: as the file name here and as the name of the single table inside.
    const QString path = QStringLiteral("Dictionary/") + name + QStringLiteral(".db");
    QVERIFY2(QFile::exists(path), qPrintable(path));
    {
        // The inner block makes db and query go out of scope before removeDatabase, which warns
        // about a connection still in use if a handle to it is alive.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // tables() leaves out SQLite's own system tables, so the list must hold exactly the one
        // table.
        QCOMPARE(db.tables(), QStringList{name});
        const QSqlRecord record = db.record(name);
        QStringList actual;
        for (int i = 0; i < record.count(); ++i)
            actual << record.fieldName(i);
        // The lists are compared in order, so swapping two columns fails even when the names are
        // right.
        QCOMPARE(actual, columns);
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM \"") + name + QLatin1Char('"')) && query.next());
        QVERIFY2(query.value(0).toInt() >= minimumRows, qPrintable(query.value(0).toString()));
        // Every look-up column has a case-insensitive index.
        QVERIFY(query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index'")));
        QStringList indexes;
        // SQLite stores no SQL text for indexes it makes itself, such as those behind UNIQUE; they
        // arrive here as empty strings and match nothing.
        while (query.next())
            indexes << query.value(0).toString();
        for (const QString &column : indexed) {
            bool present = false;
            // This is a plain text match: for Word01 some index must contain "Word01" COLLATE
            // NOCASE, with the double quotes and single spaces as written. An equivalent index
            // spelled differently would fail.
            for (const QString &sql : qAsConst(indexes))
                present = present || (sql.contains(QLatin1Char('"') + column + QStringLiteral("\" COLLATE NOCASE")));
            QVERIFY2(present, qPrintable(column));
        }
        if (minimumRows > 0) {
            // Counts the rows whose first column is NULL or empty. SQL treats these as different
            // values, so both are asked for.
            QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM \"") + name + QStringLiteral("\" WHERE \"")
                               + columns.first() + QStringLiteral("\" IS NULL OR \"") + columns.first()
                               + QStringLiteral("\" = ''")) && query.next());
            QCOMPARE(query.value(0).toInt(), 0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

void TestWordDatabases::atomDatabase()
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("atom"));
        db.setDatabaseName(QStringLiteral("Dictionary/原子模板.db"));
        QVERIFY(db.open());
        QVERIFY(db.tables().size() >= 3);
        // The table names are left open: there must be at least three tables, and each must have
        // the one column "content".
        for (const QString &table : db.tables()) {
            const QSqlRecord record = db.record(table);
            QCOMPARE(record.count(), 1);
            QCOMPARE(record.fieldName(0), QStringLiteral("content"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("atom"));
}

void TestWordDatabases::realEntries_data()
{
    // The column type is uint, and QTest checks the type of each streamed value, hence the u
    // suffix on the codes.
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    QTest::newRow("synonym") << 64u << "美丽" << "漂亮";
    QTest::newRow("antonym") << 18u << "光明" << "黑暗";
    QTest::newRow("black list") << 32u << "即然" << "既然";
    QTest::newRow("black list idiom") << 32u << "再接再励" << "再接再厉";
    QTest::newRow("black list confusion") << 32u << "按步就班" << "按部就班";
    QTest::newRow("half-width comma") << 35u << "了," << "了，";
    QTest::newRow("mismatched quote") << 35u << "“。" << "”。";
    // Where word and expected are the same, the row checks that the look-up succeeds and hands
    // back the word itself.
    QTest::newRow("descriptive idiom") << 17u << "栩栩如生" << "栩栩如生";
    QTest::newRow("white list") << 33u << "我们" << "我们";
    QTest::newRow("idiom") << 96u << "画蛇添足" << "画蛇添足";
    QTest::newRow("place name") << 83u << "北京" << "北京";
    QTest::newRow("high frequency") << 36u << "的" << "的";
    QTest::newRow("surname") << 86u << "欧阳" << "欧阳";
    QTest::newRow("idiom dictionary") << 97u << "迫不及待" << "pò bù jí dài";
}

void TestWordDatabases::realEntries()
{
    QFETCH(uint, code);
    QFETCH(QString, word);
    Embellish embellish;
    QString newWord;
    QSet<QString> candidates;
    // The look-up has to report success as well as deliver the word, so a false return fails
    // before the result is compared.
    QVERIFY(embellish.getNewWord(word, &newWord, code, &candidates));
    QFETCH(QString, expected);
    // The expected word may arrive either way. For 美丽 with code 64, the row passes if 漂亮 is among
    // the candidates or is newWord itself. On failure only newWord is printed.
    QVERIFY2(candidates.contains(expected) || newWord == expected, qPrintable(newWord));
}

TESSARINE_TEST_MAIN(TestWordDatabases)
#include "tst_worddatabases.moc"
