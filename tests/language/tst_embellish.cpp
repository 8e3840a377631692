/*
 * Checks the word lookups of Embellish against small SQLite lists written into a temporary folder.
 * That folder is made the current directory, because the lists are opened by paths relative to it.
 * Most tests read the lists written by initTestCase(), so a test that changes one puts it back,
 * and others write lists of their own. A lookup switches the instance's single connection to the
 * list its code names, and the tests check both the answer and where the connection stands
 * afterwards. The last test compares many random lookups with what SQLite itself answers.
 */
#include "app/globals.h"
#include "language/embellish.h"
#include "tests/language/worddbfixture.h"
#include "tests/testsupport.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Reads one number over a separate connection, or gives -1 if the file can't be opened or the
// query yields no row.
qint64 pragmaValue(const QString &path, const QString &pragma)
{
    qint64 value = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(pragma) && query.next())
                value = query.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return value;
}

// Changes a list from outside, over a connection that no Embellish instance knows. A failed check
// returns from this helper and not from the calling test.
void execOn(const QString &path, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
}

} // namespace

class TestEmbellish : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void connectionPerInstance();
    void getDatabaseSwitching();
    void missingFileIsLoggedWithoutBox();
    void unknownCodeShowsBox();
    void workerInstanceOnlyLogs();
    void getNewWord_data();
    void getNewWord();
    void pairCandidatesSkipEmptyCells();
    void atomTemplates();
    void getNewWordList_data();
    void getNewWordList();
    void transitiveSynonyms();
    void unsupportedListCode();
    void freePagesAreCompacted();
    void editedListIsSeen();
    void veryLongEntries();
    void memoryAnswersLikeTheDatabase();

private:
    QTemporaryDir dir;
};

void TestEmbellish::initTestCase()
{
    QVERIFY(dir.isValid());
    // From here on ./Dictionary means the folder with the lists written below.
    QDir::setCurrent(dir.path());
    const QStringList pair = {QStringLiteral("Word01"), QStringLiteral("Word02")};
    // The rows cover the special cases of the later tests: 甲, 乙 and 戊 form a chain over two rows,
    // 美丽 has two partners, and 丙 and 丁 have an empty and a null one. There is deliberately no list
    // for 形容词, which missingFileIsLoggedWithoutBox() depends on.
    writePairs(QStringLiteral("近义词"), pair,
               {{"甲", "乙"}, {"美丽", "漂亮"}, {"美丽", "秀丽"}, {"丙", ""}, {"丁", QString()},
                {"乙", "戊"}, {"hello", "hi"}});
    writePairs(QStringLiteral("反义词"), pair, {{"美丽", "丑陋"}, {"高", "低"}});
    writePairs(QStringLiteral("黑名单"), {QStringLiteral("TypoWord"), QStringLiteral("CorrectWord")},
               {{"即然", "既然"}, {"再接再励", "再接再厉"}});
    writeWordList(QStringLiteral("高频字"), {"的", "了是"});
    writeWordList(QStringLiteral("敏感词"), {"丽人", "ab", "绝对"});
    writeWordList(QStringLiteral("白名单"), {"既然"});
    writeWordList(QStringLiteral("词典"), {"美丽"});
    writeWordList(QStringLiteral("自定义词"), {"美丽"});
}

void TestEmbellish::init()
{
    // Settings written by one test, such as the transitive one, would otherwise change the lists
    // the next tests get.
    TestSupport::clearSettings();
}

// Two living instances add two connections, named by a UUID in braces: 36 characters of hex digits
// and hyphens. When the inner scope ends, both names must be gone again.
void TestEmbellish::connectionPerInstance()
{
    const QStringList before = QSqlDatabase::connectionNames();
    {
        Embellish first;
        Embellish second;
        const QStringList during = QSqlDatabase::connectionNames();
        QCOMPARE(during.size(), before.size() + 2);
        for (const QString &name : during) {
            if (!before.contains(name))
                QVERIFY2(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}$")).match(name).hasMatch(),
                         qPrintable(name));
        }
        // The entries 的 and 了是 are joined into one string. The connection still stands on that
        // list after construction, and code 0 returns it without switching.
        QCOMPARE(first.highFrequencyCharacters, QStringLiteral("的了是"));
        QCOMPARE(first.getDatabase(0).databaseName(), QStringLiteral("./Dictionary/高频字.db"));
        QVERIFY(first.getDatabase(0).isOpen());
        // The limits fit the black list, from 即然 with 2 characters to 再接再励 with 4. The 5 letters
        // of hello in the synonym list do not raise the maximum.
        QCOMPARE(first.maxWordLength, 4);
        QCOMPARE(first.minWordLength, 2);
    }
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

// Follows the connection through a list code, code 0 and free file paths. Asking for the path that
// is already open must return an open connection too.
void TestEmbellish::getDatabaseSwitching()
{
    Embellish embellish;
    QSqlDatabase db = embellish.getDatabase(TEMPLATE_TYPE_SQLITE_DB_SYNONYM);
    QCOMPARE(db.databaseName(), QStringLiteral("./Dictionary/近义词.db"));
    QVERIFY(db.isOpen());
    QCOMPARE(embellish.getDatabase(0).databaseName(), QStringLiteral("./Dictionary/近义词.db"));
    QVERIFY(embellish.getDatabase(0).isOpen());

    const QString other = QDir(dir.path()).filePath(QStringLiteral("Dictionary/黑名单.db"));
    db = embellish.getDatabase(TEMPLATE_TYPE_SQLITE_DB_FILE, other);
    QCOMPARE(db.databaseName(), other);
    QVERIFY(db.isOpen());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM \"黑名单\"")) && query.next());
    QCOMPARE(query.value(0).toInt(), 2);
    db = embellish.getDatabase(TEMPLATE_TYPE_SQLITE_DB_FILE, other);
    QVERIFY(db.isOpen());
    const QString third = QDir(dir.path()).filePath(QStringLiteral("Dictionary/反义词.db"));
    QCOMPARE(embellish.getDatabase(TEMPLATE_TYPE_SQLITE_DB_FILE, third).databaseName(), third);
    // The file code takes its path from the caller, so it has no list name of its own.
    QCOMPARE(embellish.databaseType2DatabaseName(TEMPLATE_TYPE_SQLITE_DB_FILE), QString());
}

void TestEmbellish::missingFileIsLoggedWithoutBox()
{
    Embellish embellish;
    // The expected message has to be announced before the call, and the test fails if it does not
    // come.
    QTest::ignoreMessage(QtCriticalMsg,
                         "Open database:./Dictionary/形容词.db 错误: 无法找到数据库文件: ./Dictionary/形容词.db");
    QSqlDatabase db = embellish.getDatabase(TEMPLATE_TYPE_SQLITE_DB_ADJECTIVE_WORD);
    QVERIFY(!db.isOpen());
    // SQLite creates an empty file when it opens a path that does not exist. The check makes sure
    // that asking for a missing list leaves none behind.
    QVERIFY(!QFile::exists(QStringLiteral("Dictionary/形容词.db")));
    QVERIFY(!embellish.getNewWord(QStringLiteral("美丽"), nullptr, TEMPLATE_TYPE_SQLITE_DB_ADJECTIVE_WORD));
}

void TestEmbellish::unknownCodeShowsBox()
{
    Embellish embellish;
    QString text;
    // Armed before the call, because the box blocks until it is answered.
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    QTest::ignoreMessage(QtCriticalMsg, "未知数据库类型: 5");
    QCOMPARE(embellish.databaseType2DatabaseName(5), QString());
    QCOMPARE(text, QStringLiteral("未知数据库类型: 5"));
}

void TestEmbellish::workerInstanceOnlyLogs()
{
    // A start value other than the expected empty string shows that the thread really ran and
    // wrote its result.
    QString name = QStringLiteral("unset");
    QTest::ignoreMessage(QtCriticalMsg, "未知数据库类型: 7");
    // The instance is built inside the thread because a Qt database connection belongs to the
    // thread that created it. Widgets are limited to the main thread, so an unknown code must not
    // bring up a box here.
    QThread *thread = QThread::create([&name]() {
        Embellish embellish;
        name = embellish.databaseType2DatabaseName(7);
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    QCOMPARE(name, QString());
    QVERIFY(!QApplication::activeModalWidget());
}

// Code 16 asks a plain word list, codes 18, 32 and 64 ask lists of pairs. Codes 20, 38 and 128
// find nothing although 美丽 is stored in the dictionary and among the user words.
void TestEmbellish::getNewWord_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("newWord");

    QTest::newRow("membership gives the word") << 16u << "丽人" << true << "丽人";
    QTest::newRow("membership miss") << 16u << "美丽" << false << "";
    // Matching follows SQL LIKE, so ASCII case is ignored and % and _ act as wildcards. The word
    // handed back is the one asked for: AB finds the stored ab but returns AB, and 丽% finds 丽人 but
    // returns 丽%.
    QTest::newRow("capitals find small letters") << 16u << "AB" << true << "AB";
    QTest::newRow("percent is a wildcard") << 16u << "丽%" << true << "丽%";
    QTest::newRow("underscore is a wildcard") << 16u << "_人" << true << "_人";
    QTest::newRow("black list correction") << 32u << "即然" << true << "既然";
    QTest::newRow("black list miss") << 32u << "既然" << false << "";
    QTest::newRow("synonym partner") << 64u << "丁" << false << "";
    // A pair works in both directions. 戊 stands in the second column of the row 乙, 戊, so the
    // answer is 乙.
    QTest::newRow("partner in the second column") << 64u << "戊" << true << "乙";
    QTest::newRow("partner in the first column") << 64u << "hi" << true << "hello";
    QTest::newRow("antonym") << 18u << "高" << true << "低";
    QTest::newRow("empty partner") << 64u << "丙" << false << "";
    QTest::newRow("dictionary is no list") << 20u << "美丽" << false << "";
    QTest::newRow("user words are no list") << 38u << "美丽" << false << "";
    QTest::newRow("file code is no list") << 128u << "美丽" << false << "";
}

void TestEmbellish::getNewWord()
{
    QFETCH(uint, code);
    QFETCH(QString, word);
    QFETCH(bool, found);
    Embellish embellish;
    QString newWord;
    QCOMPARE(embellish.getNewWord(word, &newWord, code), found);
    QTEST(newWord, "newWord");
    // A lookup leaves the connection on the list it asked. The file code is left out because it
    // has no list name to compare with.
    if (code != TEMPLATE_TYPE_SQLITE_DB_FILE)
        QCOMPARE(embellish.getDatabase(0).databaseName(), embellish.databaseType2DatabaseName(code));
}

void TestEmbellish::pairCandidatesSkipEmptyCells()
{
    Embellish embellish;
    QSet<QString> seen;
    // The partner is picked anew for each call, so 200 calls are made to see both 漂亮 and 秀丽, and
    // nothing else.
    for (int i = 0; i < 200; ++i) {
        QString newWord;
        QVERIFY(embellish.getNewWord(QStringLiteral("美丽"), &newWord, TEMPLATE_TYPE_SQLITE_DB_SYNONYM));
        seen.insert(newWord);
    }
    QCOMPARE(seen, (QSet<QString>{QStringLiteral("漂亮"), QStringLiteral("秀丽")}));

    QSet<QString> candidates;
    QString newWord;
    // The optional set receives the candidates the answer was chosen from. 乙 is the second word of
    // one row and the first of another, which gives 甲 and 戊.
    QVERIFY(embellish.getNewWord(QStringLiteral("乙"), &newWord, TEMPLATE_TYPE_SQLITE_DB_SYNONYM, &candidates));
    QCOMPARE(candidates, (QSet<QString>{QStringLiteral("甲"), QStringLiteral("戊")}));
    QVERIFY(candidates.contains(newWord));
    // The row for 丙 exists, but its partner is empty and does not count as a hit. The output may
    // be null when just the yes or no matters.
    QVERIFY(!embellish.getNewWord(QStringLiteral("丙"), nullptr, TEMPLATE_TYPE_SQLITE_DB_SYNONYM));
}

void TestEmbellish::atomTemplates()
{
    // The catalogue is a global that other code reads too, so it is put back at the end.
    const QStringList saved = g_atomTemplateTOC;
    g_atomTemplateTOC = QStringList{QStringLiteral("[美丽语境]"), QStringLiteral("[描写春天]"),
                                    QStringLiteral("[形容美丽]")};
    Embellish embellish;
    // Names with 形容 in front come before those with 语境 behind, although the catalogue holds them
    // the other way round.
    QCOMPARE(embellish.matchAtomTemplate(QStringLiteral("美丽")),
             (QStringList{QStringLiteral("[形容美丽]"), QStringLiteral("[美丽语境]")}));
    QCOMPARE(embellish.matchAtomTemplate(QStringLiteral("春天")), QStringList{QStringLiteral("[描写春天]")});
    QString newWord;
    // For a word without a template the answer depends on the output: false when a name is asked
    // for, true when the pointer is null.
    QVERIFY(!embellish.getNewWord(QStringLiteral("秋天"), &newWord, TEMPLATE_TYPE_TSM_FILE_ATOM_TOC));
    QVERIFY(embellish.getNewWord(QStringLiteral("秋天"), nullptr, TEMPLATE_TYPE_TSM_FILE_ATOM_TOC));
    QVERIFY(embellish.getNewWord(QStringLiteral("美丽"), &newWord, TEMPLATE_TYPE_TSM_FILE_ATOM_TOC));
    QVERIFY(newWord == QStringLiteral("[形容美丽]") || newWord == QStringLiteral("[美丽语境]"));
    QCOMPARE(embellish.getNewWordList(QStringLiteral("春天"), TEMPLATE_TYPE_TSM_FILE_ATOM_TOC, true),
             QStringList{QStringLiteral("[描写春天]")});

    // A changed catalogue is read again; a name may expand two words, a
    // repeated name counts once, a form around nothing expands none.
    g_atomTemplateTOC = QStringList{QStringLiteral("[形容美丽语境]"), QStringLiteral("[指代春]"),
                                    QStringLiteral("[指代春]"), QStringLiteral("[形容]"), QStringLiteral("[语境]")};
    // One form is taken off a name, not two. [形容美丽语境] therefore expands 美丽语境 or 形容美丽, but not 美丽,
    // which would need both removed.
    QCOMPARE(embellish.matchAtomTemplate(QStringLiteral("美丽")), QStringList());
    QCOMPARE(embellish.matchAtomTemplate(QStringLiteral("美丽语境")), QStringList{QStringLiteral("[形容美丽语境]")});
    QCOMPARE(embellish.matchAtomTemplate(QStringLiteral("形容美丽")), QStringList{QStringLiteral("[形容美丽语境]")});
    QCOMPARE(embellish.matchAtomTemplate(QStringLiteral("春")), QStringList{QStringLiteral("[指代春]")});
    // [形容] and [语境] have nothing left once the form is removed, so the empty word must not match
    // them.
    QCOMPARE(embellish.matchAtomTemplate(QString()), QStringList());
    QVERIFY(embellish.getNewWord(QStringLiteral("春"), &newWord, TEMPLATE_TYPE_TSM_FILE_ATOM_TOC));
    QCOMPARE(newWord, QStringLiteral("[指代春]"));
    // Changes the catalogue in place, and the same instance has to notice it without being built
    // again.
    g_atomTemplateTOC.append(QStringLiteral("[描写美丽]"));
    QCOMPARE(embellish.matchAtomTemplate(QStringLiteral("美丽")), QStringList{QStringLiteral("[描写美丽]")});
    g_atomTemplateTOC = saved;
}

void TestEmbellish::getNewWordList_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("list");

    // A synonym list starts with the word itself, even when it has no partners. The antonym and
    // black list results hold the partners alone.
    QTest::newRow("synonyms, word first") << 64u << "美丽" << QStringList{"美丽", "漂亮", "秀丽"};
    QTest::newRow("synonyms without partners") << 64u << "天空" << QStringList{"天空"};
    // Without the transitive setting the search stops after the direct partners, so 戊, which is
    // reached through 乙, is missing.
    QTest::newRow("one pass only") << 64u << "甲" << QStringList{"甲", "乙"};
    QTest::newRow("antonyms") << 18u << "美丽" << QStringList{"丑陋"};
    QTest::newRow("antonyms without partners") << 18u << "天空" << QStringList();
    QTest::newRow("black list") << 32u << "即然" << QStringList{"既然"};
    QTest::newRow("empty partner cells are left out") << 64u << "丙" << QStringList{"丙"};
}

void TestEmbellish::getNewWordList()
{
    QFETCH(uint, code);
    QFETCH(QString, word);
    QFETCH(QStringList, list);
    Embellish embellish;
    QStringList result = embellish.getNewWordList(word, code, true);
    if (code == TEMPLATE_TYPE_SQLITE_DB_SYNONYM) {
        QVERIFY(!result.isEmpty());
        // Checked before sorting, since the sort below loses the place of the first word. The
        // order of the partners is not fixed, so both lists are sorted for the comparison.
        QCOMPARE(result.first(), word);
    }
    std::sort(result.begin(), result.end());
    std::sort(list.begin(), list.end());
    QCOMPARE(result, list);
}

void TestEmbellish::transitiveSynonyms()
{
    // From 甲 the first pass finds 乙, and the next one, starting from 乙, finds 甲 and 戊. That makes
    // 甲 appear twice, once as the leading word and once as a partner of 乙.
    QSettings().setValue(QStringLiteral("EmbellishTransitiveSynonym"), 1);
    Embellish embellish;
    QStringList result = embellish.getNewWordList(QStringLiteral("甲"), TEMPLATE_TYPE_SQLITE_DB_SYNONYM, true);
    QCOMPARE(result.first(), QStringLiteral("甲"));
    QVERIFY(result.contains(QStringLiteral("乙")));
    QVERIFY(result.contains(QStringLiteral("戊")));
    // A later pass brings the word itself back.
    QCOMPARE(result.count(QStringLiteral("甲")), 2);
}

void TestEmbellish::unsupportedListCode()
{
    Embellish embellish;
    // The white list has no partner column to list, so the call logs the code and returns an empty
    // list.
    QTest::ignoreMessage(QtWarningMsg, "Unsupported newWordType: 33");
    QCOMPARE(embellish.getNewWordList(QStringLiteral("既然"), TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST, true),
             QStringList());
}

// Deleting nearly all of 3000 rows leaves unused pages in the file, and opening the list through
// Embellish must give them back.
void TestEmbellish::freePagesAreCompacted()
{
    QStringList words;
    for (int i = 0; i < 3000; ++i)
        words << QStringLiteral("词%1").arg(i);
    writeWordList(QStringLiteral("涉黄"), words);
    const QString path = QStringLiteral("Dictionary/涉黄.db");
    execOn(path, {QStringLiteral("DELETE FROM \"涉黄\" WHERE rowid > 10")});
    // Without free pages at this point the check for 0 below would prove nothing.
    QVERIFY(pragmaValue(path, QStringLiteral("PRAGMA freelist_count")) > 0);
    Embellish embellish;
    QVERIFY(embellish.getDatabase(TEMPLATE_TYPE_SQLITE_DB_OBSCENE).isOpen());
    QCOMPARE(pragmaValue(path, QStringLiteral("PRAGMA freelist_count")), 0);
    // Rows count from 1 and the words from 0, so the ten rows kept hold 词0 to 词9. 词3 is still
    // found and 词30 is not.
    QVERIFY(embellish.getNewWord(QStringLiteral("词3"), nullptr, TEMPLATE_TYPE_SQLITE_DB_OBSCENE));
    QVERIFY(!embellish.getNewWord(QStringLiteral("词30"), nullptr, TEMPLATE_TYPE_SQLITE_DB_OBSCENE));
}

void TestEmbellish::editedListIsSeen()
{
    Embellish embellish;
    // This first lookup takes place before the edit, so an answer remembered from it would be out
    // of date afterwards.
    QVERIFY(!embellish.getNewWord(QStringLiteral("新词"), nullptr, TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD));
    // Edited through the instance's own connection, as a database template does.
    QSqlQuery query(embellish.getDatabase(TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO \"敏感词\" VALUES ('新词')")));
    Embellish other;
    QVERIFY(other.getNewWord(QStringLiteral("新词"), nullptr, TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD));
    // Moving to another list and back makes the first instance look at the edited list again.
    embellish.getDatabase(TEMPLATE_TYPE_SQLITE_DB_SYNONYM);
    QVERIFY(embellish.getNewWord(QStringLiteral("新词"), nullptr, TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD));
    // Removes the word from outside, which also restores the shared list. The wait leaves more
    // than a second between this edit and the lookup, which has to notice the change without a
    // switch of lists in between.
    execOn(QStringLiteral("Dictionary/敏感词.db"), {QStringLiteral("DELETE FROM \"敏感词\" WHERE \"Word\" = '新词'")});
    QTest::qWait(1100);
    QVERIFY(!embellish.getNewWord(QStringLiteral("新词"), nullptr, TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD));
}

void TestEmbellish::veryLongEntries()
{
    // An entry of 300 characters must match in full length: the same word with one character more
    // is not found.
    const QString longWord = QString(300, QChar(0x957F));
    writeWordList(QStringLiteral("粗俗"), {longWord, QStringLiteral("短词")});
    Embellish embellish;
    QVERIFY(embellish.getNewWord(longWord, nullptr, TEMPLATE_TYPE_SQLITE_DB_VULGAR));
    QVERIFY(!embellish.getNewWord(longWord + QChar(0x957F), nullptr, TEMPLATE_TYPE_SQLITE_DB_VULGAR));
    QVERIFY(embellish.getNewWord(QStringLiteral("短词"), nullptr, TEMPLATE_TYPE_SQLITE_DB_VULGAR));
    // Begins like the long entry and ends like the short one, so a match on the beginning or the
    // end alone would be wrong here.
    QVERIFY(!embellish.getNewWord(QStringLiteral("长词"), nullptr, TEMPLATE_TYPE_SQLITE_DB_VULGAR));
}

// Random words over a few characters share many beginnings and endings; every
// probe must be answered from memory exactly as the database's LIKE answers it.
void TestEmbellish::memoryAnswersLikeTheDatabase()
{
    // A folder of its own keeps the random antonym list from replacing the shared one.
    QTemporaryDir lists;
    QVERIFY(lists.isValid());
    QDir::setCurrent(lists.path());
    // Has A as well as a, because LIKE treats them as equal, and no % or _, so wildcards play no
    // part in this comparison.
    const QString alphabet = QStringLiteral("甲乙丙丁Aab");
    // The fixed seed gives the same words in each run, so a failure can be repeated.
    QRandomGenerator random(11);
    auto randomWord = [&](int longest) {
        QString word;
        // bounded() stays below its argument, so the length runs from 1 to the given maximum.
        const int length = 1 + int(random.bounded(longest));
        for (int i = 0; i < length; ++i)
            word += alphabet.at(int(random.bounded(alphabet.size())));
        return word;
    };
    // The first entry is an empty string and not a null one, so the list also holds a row with
    // empty text.
    QStringList words{QString(QLatin1String(""))};
    QList<QStringList> pairs;
    for (int i = 0; i < 300; ++i) {
        words << randomWord(5);
        // About one pair in five gets a null second word, so rows without a partner are among the
        // data.
        pairs.append({randomWord(4), random.bounded(5) == 0 ? QString() : randomWord(4)});
    }
    writeWordList(QStringLiteral("涉黄"), words);
    writePairs(QStringLiteral("反义词"), {QStringLiteral("Word01"), QStringLiteral("Word02")}, pairs);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reference"));
    db.setDatabaseName(QStringLiteral("Dictionary/涉黄.db"));
    QVERIFY(db.open());
    QSqlDatabase pairDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("referencePairs"));
    pairDb.setDatabaseName(QStringLiteral("Dictionary/反义词.db"));
    QVERIFY(pairDb.open());
    {
        Embellish embellish;
        QSqlQuery member(db);
        QSqlQuery partner(pairDb);
        for (int i = 0; i < 3000; ++i) {
            // Probes go up to 6 characters while the stored words end at 5, so some are longer
            // than any entry.
            const QString probe = randomWord(6);
            member.prepare(QStringLiteral("SELECT COUNT(*) FROM \"涉黄\" WHERE \"Word\" LIKE ?"));
            member.addBindValue(probe);
            QVERIFY(member.exec() && member.next());
            QCOMPARE(embellish.getNewWord(probe, nullptr, TEMPLATE_TYPE_SQLITE_DB_OBSCENE),
                     member.value(0).toInt() > 0);

            partner.prepare(QStringLiteral("SELECT \"Word01\", \"Word02\" FROM \"反义词\" "
                                           "WHERE \"Word01\" LIKE ? OR \"Word02\" LIKE ?"));
            partner.addBindValue(probe);
            partner.addBindValue(probe);
            QVERIFY(partner.exec());
            QSet<QString> expected;
            while (partner.next()) {
                for (int column = 0; column < 2; ++column) {
                    const QString value = partner.value(column).toString();
                    // Collects the acceptable partners from both columns. The comparison with the
                    // probe is exact while LIKE ignores case: for the probe ab a row AB, 甲 gives
                    // both AB and 甲.
                    if (!value.isEmpty() && value != probe)
                        expected.insert(value);
                }
            }
            QString newWord;
            QCOMPARE(embellish.getNewWord(probe, &newWord, TEMPLATE_TYPE_SQLITE_DB_ANTONYM), !expected.isEmpty());
            // The pick among several partners is free, so it only has to be one of the expected
            // words.
            QVERIFY2(expected.isEmpty() || expected.contains(newWord), qPrintable(probe + QLatin1Char(' ') + newWord));
        }
    }
    db.close();
    pairDb.close();
    // The handles are emptied first, because removeDatabase() expects that none refers to the
    // connection any more.
    db = QSqlDatabase();
    pairDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("reference"));
    QSqlDatabase::removeDatabase(QStringLiteral("referencePairs"));
    // Goes back to the shared folder before the local one is deleted at the end of the function.
    QDir::setCurrent(dir.path());
}

TESSARINE_TEST_MAIN(TestEmbellish)
#include "tst_embellish.moc"
