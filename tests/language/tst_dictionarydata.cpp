/*
 * Checks the shipped dictionary data at several stages: the tab-separated sources, the SQLite
 * databases made from them, the builder program, and the dictionary dock of the main window. The
 * source and database tests read the files in place and measure them against the jieba word list.
 * The builder tests copy the sources into a temporary folder, add or replace files there and run
 * the builder as a separate process, so the originals stay unchanged. The dock test comes last;
 * its rows share one window, created by the first, and therefore reset the dock before typing.
 */
#include "app/mainwindow.h"
#include "tests/language/jiebadict.h"
#include "tests/testsupport.h"
#include "tools/dictionarybuilder/sources.h"

#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>

// The shipped dictionaries: their sources in data-src/Dictionary, the
// databases the build makes of them, and the dictionary dock reading them.

namespace {

// The written definitions: every one of the 5,000 most frequent words and of
// the 3,000 most frequent idioms carries one.
constexpr int minimumDefinedWords = 5000;
// covered() is given at most 5,000 words for this check, so a threshold of 5,000 leaves no slack:
// a single missing definition fails the test.
constexpr int minimumDefinedFrequentWords = 5000; // of the 5,000 most frequent jieba words
constexpr int minimumIdioms = 3000;
constexpr int minimumFrequentIdioms = 3000; // of the 3,000 most frequent idioms of 成语.db
// White-list words without pinyin may only be those with no Chinese character
// (AT&T, C++); at most this many.
constexpr int maximumWordsWithoutPinyin = 20;

// Searched for without anchors, so one such character anywhere in a word is enough. The second
// range adds compatibility ideographs, which the anchored pattern in mostFrequent() does not
// accept.
const QRegularExpression ideograph(QStringLiteral("[\\x{3400}-\\x{9FFF}\\x{F900}-\\x{FAFF}]"));

QString sourceFolder()
{
    return QFileInfo(QFINDTESTDATA("../../data-src/Dictionary/jieba-dict.txt")).absolutePath();
}

// The rows of a source file; comments, blank lines and a header are skipped.
QVector<QStringList> sourceRows(const QString &path)
{
    QFile file(path);
    // The QtTest macros return without a value, which does not compile in a function that returns
    // rows; qFatal ends the whole run instead.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QVector<QStringList> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || (i == 0 && line.startsWith(QLatin1String("Word\t"))))
            continue;
        // The untrimmed line is split, so an empty last cell survives: a word followed by a bare
        // tab gives two cells, and sources() reports it as having no definition, not as malformed.
        // A carriage return would stay in the last cell, so the caller trims what it reads.
        rows << lines.at(i).split(QLatin1Char('\t'));
    }
    return rows;
}

// The count most frequent words of Chinese characters only (as the builder
// counts them) that pass the filter; ties keep the dictionary's order.
QStringList mostFrequent(int count, const std::function<bool(const JiebaWord &)> &filter)
{
    QVector<JiebaWord> words = jiebaWords();
    const QRegularExpression han(QStringLiteral("^[\\x{3400}-\\x{9FFF}]+$"));
    words.erase(std::remove_if(words.begin(), words.end(),
                               [&](const JiebaWord &w) { return !han.match(w.word).hasMatch() || !filter(w); }),
                words.end());
    // A plain sort could swap words of equal frequency, and those around the cut at count would
    // then change the result.
    std::stable_sort(words.begin(), words.end(),
                     [](const JiebaWord &a, const JiebaWord &b) { return a.frequency > b.frequency; });
    QStringList result;
    for (int i = 0; i < count && i < words.size(); ++i)
        result << words.at(i).word;
    return result;
}

// How many of the words the set holds.
int covered(const QStringList &words, const QStringList &set)
{
    const QSet<QString> lookUp(set.begin(), set.end());
    return int(std::count_if(words.begin(), words.end(), [&](const QString &w) { return lookUp.contains(w); }));
}

// The definition with its part-of-speech marks and stops taken away, to tell a
// copied headword.
QString bareText(const QString &definition)
{
    // Turns 〔名〕电脑。 into 电脑, which sources() then finds equal to the headword and reports. The
    // first pattern stops at the nearest closing bracket, so text between two marks is kept.
    QString text = definition;
    text.remove(QRegularExpression(QStringLiteral("〔[^〕]*〕")));
    text.remove(QRegularExpression(QStringLiteral("[。.\\s]")));
    return text;
}

// A database opened read-only for the length of one test.
class Database
{
public:
    // The name identifies the connection in Qt's registry, so objects alive at the same time need
    // different names. The read-only option must be set before open(); with it SQLite refuses a
    // missing file instead of creating an empty database.
    Database(const QString &path, const QString &name) : name(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            qFatal("cannot open %s", qPrintable(path));
    }
    ~Database()
    {
        // The temporary handle used for closing is gone before the next statement runs.
        // removeDatabase() warns when a handle or query still uses the connection, so copies taken
        // through db() must be destroyed before this object.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }
    // The first column of every row of one query.
    QStringList column(const QString &statement) const
    {
        QSqlQuery query(db());
        if (!query.exec(statement))
            qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        QStringList values;
        while (query.next())
            values << query.value(0).toString();
        return values;
    }

private:
    QString name;
};

QString programDatabase(const QString &name)
{
    return TestSupport::programDir() + QStringLiteral("/Dictionary/") + name + QStringLiteral(".db");
}

} // namespace

// The slots run in the order declared, with rows from the function of the same name ending in
// _data where there is one. One object serves the whole run, so folder and window carry over from
// test to test.
class TestDictionaryData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { window.reset(); }

    void sources_data();
    void sources();
    void dictionary();
    void idiomDictionary();
    void whiteListHasPinyin();
    void readings_data();
    void readings();
    void builderMergesWrittenFiles();
    void builderRejects_data();
    void builderRejects();
    void dock_data();
    void dock();

private:
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

void TestDictionaryData::initTestCase()
{
    QVERIFY(folder.isValid());
    QVERIFY(QFileInfo::exists(sourceFolder()));
    QVERIFY(QFileInfo::exists(programDatabase(QStringLiteral("词典"))));
}

void TestDictionaryData::sources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("mostCells"); // a row may also leave out the pinyin
    QTest::newRow("dictionary") << "词典" << "词典" << "Word\tDefinition\n" << 2;
    QTest::newRow("idioms") << "成语词典" << "成语" << "Word\tPinyin\tExplanation\n" << 3;
}

void TestDictionaryData::sources()
{
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    QFETCH(QString, header);
    QFETCH(int, mostCells);
    QSet<QString> jieba;
    for (const JiebaWord &entry : jiebaWords())
        jieba.insert(entry.word);
    QStringList faults;
    for (const QString &file : dictionarySourceFiles(sourceFolder(), name, prefix)) {
        const QString path = sourceFolder() + QLatin1Char('/') + file;
        // The main file alone must start with the header. The comparison is by UTF-8 bytes and
        // includes the line feed, so an extra column or a carriage return before it fails.
        if (file == name + QStringLiteral(".tsv")) {
            QFile source(path);
            QVERIFY(source.open(QIODevice::ReadOnly));
            QVERIFY2(source.read(header.toUtf8().size()) == header.toUtf8(), qPrintable(file));
        }
        // Starts empty for each file: a word may be defined again in another file, where the
        // builder lets the first entry win, but not twice in the same one.
        QSet<QString> seen;
        for (const QStringList &row : sourceRows(path)) {
            const QString word = row.first().trimmed();
            // The last cell is the text, with or without a pinyin cell before it. In a row of one
            // cell it is the word itself, which is why the size is tested first.
            const QString text = row.last().trimmed();
            if (row.size() < 2 || row.size() > mostCells || word.isEmpty())
                faults << file + QStringLiteral(": malformed row ") + row.join(QLatin1Char('|'));
            else if (text.isEmpty() || bareText(text) == word)
                faults << file + QStringLiteral(": no definition for ") + word;
            else if (seen.contains(word))
                faults << file + QStringLiteral(": duplicate ") + word;
            else if (!jieba.contains(word))
                faults << file + QStringLiteral(": not a jieba word ") + word;
            seen.insert(word);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
}

void TestDictionaryData::dictionary()
{
    Database data(programDatabase(QStringLiteral("词典")), QStringLiteral("dictionary"));
    QCOMPARE(data.column(QStringLiteral("SELECT Word FROM 词典 GROUP BY Word HAVING COUNT(*) > 1 LIMIT 20")),
             QStringList());
    // NULL is the permitted way to have no definition; a blank one or a copy of the headword is a
    // fault.
    QCOMPARE(data.column(QStringLiteral("SELECT Word FROM 词典 WHERE Definition IS NOT NULL"
                                        " AND (TRIM(Definition) = '' OR Definition = Word) LIMIT 20")),
             QStringList());

    // In SQL a comparison of NULL with <> is not true, so this one condition leaves out both
    // missing and empty definitions.
    const QStringList defined = data.column(QStringLiteral("SELECT Word FROM 词典 WHERE Definition <> ''"));
    QVERIFY2(defined.size() >= minimumDefinedWords, qPrintable(QString::number(defined.size())));

    // The most frequent words carry a definition.
    const int frequentDefined = covered(mostFrequent(5000, [](const JiebaWord &) { return true; }), defined);
    QVERIFY2(frequentDefined >= minimumDefinedFrequentWords, qPrintable(QString::number(frequentDefined)));
}

void TestDictionaryData::idiomDictionary()
{
    Database data(programDatabase(QStringLiteral("成语词典")), QStringLiteral("idioms"));
    QCOMPARE(data.column(QStringLiteral("SELECT Word FROM 成语词典 GROUP BY Word HAVING COUNT(*) > 1 LIMIT 20")),
             QStringList());
    QCOMPARE(data.column(QStringLiteral("SELECT Word FROM 成语词典 WHERE COALESCE(Pinyin, '') = ''"
                                        " OR COALESCE(TRIM(Explanation), '') = '' OR Explanation = Word LIMIT 20")),
             QStringList());
    const QStringList idioms = data.column(QStringLiteral("SELECT Word FROM 成语词典"));
    QVERIFY2(idioms.size() >= minimumIdioms, qPrintable(QString::number(idioms.size())));
    // The idioms of 成语.db (jieba's, four characters or more) by frequency.
    const int frequent = covered(
        mostFrequent(3000, [](const JiebaWord &w) { return w.tag == QLatin1String("i") && w.word.size() >= 4; }),
        idioms);
    QVERIFY2(frequent >= minimumFrequentIdioms, qPrintable(QString::number(frequent)));
}

void TestDictionaryData::whiteListHasPinyin()
{
    Database data(programDatabase(QStringLiteral("词典")), QStringLiteral("pinyin"));
    // This handle and the query are declared after data and so are destroyed before it, as its
    // destructor needs.
    QSqlDatabase db = data.db();
    QSqlQuery attach(db);
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS white"));
    attach.addBindValue(programDatabase(QStringLiteral("白名单")));
    QVERIFY2(attach.exec(), qPrintable(attach.lastError().text()));
    // The left join keeps white-list words that have no row in 词典 at all; their pinyin is NULL,
    // and they count as missing like those with an empty one.
    const QStringList missing = data.column(QStringLiteral(
        "SELECT w.Word FROM white.白名单 w LEFT JOIN 词典 d ON d.Word = w.Word WHERE COALESCE(d.Pinyin, '') = ''"));
    QStringList withChinese;
    for (const QString &word : missing) {
        if (word.contains(ideograph))
            withChinese << word;
    }
    QVERIFY2(withChinese.isEmpty(), qPrintable(withChinese.mid(0, 20).join(QLatin1Char(' '))));
    QVERIFY2(missing.size() <= maximumWordsWithoutPinyin, qPrintable(missing.join(QLatin1Char(' '))));
}

void TestDictionaryData::readings_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("pinyin");
    QTest::addColumn<QString>("partOfSpeech");
    // Polyphonic characters read by the phrase table, or by their common reading.
    QTest::newRow("phrase") << "银行" << "yín háng" << "名词";
    QTest::newRow("common reading") << "行走" << "xíng zǒu" << "动词";
    QTest::newRow("no phrase needed") << "电脑" << "diàn nǎo" << "名词";
    QTest::newRow("phrase inside a longer word") << "银行家" << "yín háng jiā" << "名词";
    QTest::newRow("number rule") << "一目十行" << "yī mù shí háng" << "成语";
    // The dictionary tone is expected, not the one heard: in speech 一 and 不 change tone before
    // some syllables, so the next row has bù yào although it is spoken bú yào.
    QTest::newRow("own tone of 一") << "一模一样" << "yī mú yī yàng" << "习用语";
    QTest::newRow("own tone of 不") << "不要" << "bù yào" << "副词";
    QTest::newRow("neutral tone") << "觉得" << "jué de" << "动词";
    QTest::newRow("letters kept") << "B超" << "B chāo" << "名词";
    QTest::newRow("single character: every reading") << "了" << "le / liǎo" << "助词";
    QTest::newRow("no Chinese character") << "C++" << "" << "专有名词";
    QTest::newRow("idiom") << "天马行空" << "tiān mǎ xíng kōng" << "名词";
    QTest::newRow("word jieba lacks") << "惹人喜爱" << "rě rén xǐ ài" << "";
}

void TestDictionaryData::readings()
{
    QFETCH(QString, word);
    QFETCH(QString, pinyin);
    QFETCH(QString, partOfSpeech);
    Database data(programDatabase(QStringLiteral("词典")), QStringLiteral("readings"));
    QSqlDatabase db = data.db();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT Pinyin, PartOfSpeech FROM 词典 WHERE Word = ?"));
    query.addBindValue(word);
    QVERIFY(query.exec());
    QVERIFY2(query.next(), qPrintable(word));
    QCOMPARE(query.value(0).toString(), pinyin);
    QCOMPARE(query.value(1).toString(), partOfSpeech);
}

// Written definition files: read after the main source, the first entry of a
// word wins, idioms without pinyin get it from the tables.
void TestDictionaryData::builderMergesWrittenFiles()
{
    const QString source = folder.filePath(QStringLiteral("merge/source"));
    const QString output = folder.filePath(QStringLiteral("merge/output"));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/释义")));
    // Copies the files of the source folder but not its subfolders, so the shipped files in 释义
    // stay out and the ones written here are alone there.
    for (const QString &file : QDir(sourceFolder()).entryList(QDir::Files))
        QVERIFY(QFile::copy(sourceFolder() + QLatin1Char('/') + file, source + QLatin1Char('/') + file));
    auto write = [&](const QString &file, const QString &text) {
        QFile out(source + QStringLiteral("/释义/") + file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
    };
    // B is written first, yet the definition from A is expected for 电脑: the files are not taken in
    // order of creation.
    write(QStringLiteral("词典-B.tsv"), QStringLiteral("电脑\t〔名〕后读到的一份。\n"));
    write(QStringLiteral("词典-A.tsv"), QStringLiteral("# 注释\n电脑\t〔名〕电子计算机。例：用～写作。\n"
                                                        "爱护\t〔动〕不会取代已有的释义。\n\n"));
    // One row for each case: no pinyin, so the tables supply it; an idiom already explained, so
    // the row is ignored; and an idiom that brings its own pinyin.
    write(QStringLiteral("成语-A.tsv"), QStringLiteral("天马行空\t比喻气势豪放，不受拘束。例：他的文章～。\n"
                                                        "画蛇添足\t不会取代已有的解释。\n"
                                                        "叶公好龙\tyè gōng hào lóng\t比喻口头上说爱好某事物，实际上并不真爱好。\n"));

    QProcess builder;
    builder.start(QStringLiteral(TESSARINE_DICTIONARYBUILDER), {source, output});
    QVERIFY(builder.waitForFinished(120000));
    QVERIFY2(builder.exitCode() == 0, builder.readAllStandardError().constData());

    Database words(output + QStringLiteral("/词典.db"), QStringLiteral("merged"));
    // Joins two columns into the single one that column() reads. If either were NULL the whole
    // expression would be, and the comparison would fail.
    QCOMPARE(words.column(QStringLiteral("SELECT Definition || '|' || Pinyin FROM 词典 WHERE Word = '电脑'")),
             QStringList{"〔名〕电子计算机。例：用～写作。|diàn nǎo"});
    QCOMPARE(words.column(QStringLiteral("SELECT Definition FROM 词典 WHERE Word = '爱护'")),
             QStringList{"〔动〕爱惜并保护。例：～公物｜～花草树木。"});
    Database idioms(output + QStringLiteral("/成语词典.db"), QStringLiteral("mergedIdioms"));
    // The expected order is by code point: 叶 is U+53F6, 天 U+5929 and 画 U+753B.
    QCOMPARE(idioms.column(QStringLiteral("SELECT Word || '|' || Pinyin || '|' || Explanation FROM 成语词典"
                                          " WHERE Word IN ('天马行空', '画蛇添足', '叶公好龙') ORDER BY Word")),
             (QStringList{"叶公好龙|yè gōng hào lóng|比喻口头上说爱好某事物，实际上并不真爱好。",
                          "天马行空|tiān mǎ xíng kōng|比喻气势豪放，不受拘束。例：他的文章～。",
                          "画蛇添足|huà shé tiān zú|画蛇时给蛇添上脚。比喻做了多余的事，非但无益，反而不合适。"}));
}

void TestDictionaryData::builderRejects_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("pinyin column in a dictionary file")
        << "词典-A.tsv" << "电脑\tdiàn nǎo\t〔名〕电子计算机。\n" << "释义/词典-A.tsv:1: expected a word and its definition";
    QTest::newRow("word alone") << "成语-A.tsv" << "# 注释\n天马行空\n" << "释义/成语-A.tsv:2: expected a word";
    // The leading dots lead out of 释义, so this row writes a pinyin table beside the copied
    // sources, with a space and no tab between characters and syllables.
    QTest::newRow("pinyin table line") << "../pinyin-pro-phrases.tsv" << "银行 yín háng\n"
                                       << "pinyin-pro-phrases.tsv:1: expected text and syllables";
}

void TestDictionaryData::builderRejects()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Each row gets a folder named after its tag, since QFile::copy() does not overwrite files
    // left by an earlier row.
    const QString source = folder.filePath(QStringLiteral("reject/") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/释义")));
    for (const QString &name : QDir(sourceFolder()).entryList(QDir::Files))
        QVERIFY(QFile::copy(sourceFolder() + QLatin1Char('/') + name, source + QLatin1Char('/') + name));
    QFile out(source + QStringLiteral("/释义/") + file);
    // A copy takes over the permissions of its original, and a read-only one could not be opened
    // for writing. Where no such file exists, remove() returns false, which does not matter here.
    QFile::remove(out.fileName());
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(text.toUtf8());
    // Closed by hand because out lives to the end of the function, and buffered text might
    // otherwise not reach the builder.
    out.close();

    QProcess builder;
    builder.start(QStringLiteral(TESSARINE_DICTIONARYBUILDER), {source, source + QStringLiteral("/out")});
    QVERIFY(builder.waitForFinished(120000));
    QCOMPARE(builder.exitCode(), 1);
    const QString error = QString::fromUtf8(builder.readAllStandardError());
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestDictionaryData::dock_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry"); // the start of the entry shown; empty: the miss message
    QTest::addColumn<QString>("pinyin");
    QTest::newRow("word without a definition") << "电脑病毒" << "电脑病毒: diàn nǎo bìng dú 〔名词〕" << "diàn nǎo bìng dú";
    QTest::newRow("frequent word") << "觉得" << "觉得: jué de 〔动〕产生某种感觉；认为" << "jué de";
    QTest::newRow("single character") << "了" << "了: le / liǎo 〔助" << "le / liǎo";
    QTest::newRow("not a word") << "电脑鼠标" << "" << "";
}

void TestDictionaryData::dock()
{
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    QFETCH(QString, pinyin);
    // Built for the first row and kept for the others. The folder copy and the cleared settings
    // come first so that the window starts from them.
    if (!window) {
        TestSupport::useProgramFolderCopy(folder);
        TestSupport::clearSettings();
        window = std::make_unique<MainWindow>();
    }
    // Undoes what the previous row left: after a hit the dock holds the text view, and the list
    // has to be put back.
    window->dictComboBox->setCurrentIndex(0);
    window->dictListWidget->clear();
    window->dictDock->setWidget(window->dictListWidget);
    window->dictLineEdit->setText(typed);
    // Return asks for an exact look-up, after the prefix look-up that setText() sets off.
    QTest::keyClick(window->dictLineEdit, Qt::Key_Return);

    if (entry.isEmpty()) {
        QCOMPARE(window->dictDock->widget(), window->dictListWidget);
        QCOMPARE(window->dictListWidget->count(), 1);
        QCOMPARE(window->dictListWidget->item(0)->text(), QStringLiteral("未找到对应词条"));
        return;
    }
    QCOMPARE(window->dictDock->widget(), window->dictTextEdit);
    QCOMPARE(window->dictListWidget->count(), 1);
    const QString shown = window->dictTextEdit->toPlainText();
    QVERIFY2(shown.startsWith(entry), qPrintable(shown));
    // The pinyin, and only it, is set in a face that has every tone mark.
    QTextCursor cursor(window->dictTextEdit->document());
    // charFormat() describes the character before the cursor, so position i + 1 reads character i.
    // In "觉得: jué de" the pinyin begins at index 4 and is 6 long, so indexes 4 to 9 must be
    // sans-serif and the others not.
    for (int i = 0; i < shown.size(); ++i) {
        cursor.setPosition(i + 1);
        const bool inPinyin = i >= shown.indexOf(pinyin) && i < shown.indexOf(pinyin) + pinyin.size();
        QCOMPARE(cursor.charFormat().fontFamily() == QStringLiteral("sans-serif"), inPinyin);
    }
}

TESSARINE_TEST_MAIN(TestDictionaryData)
#include "tst_dictionarydata.moc"
