/*
 * Runs DomParser's random reading on small template files written for each test and checks the
 * results against what the file allows: one child per entry, lines for a poem, and composed names.
 * init() builds a fresh folder with three atom templates, files whose contents replace their name
 * in square brackets, and makes it the current directory, since the relative paths of templates
 * and atoms start there.
 */
#include "templates/domparser.h"
#include "tests/testsupport.h"

#include <QVector>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

typedef QList<QStringList> Entries;

// A plain template with one top-level entry per list, one content per text.
QByteArray templateOf(const Entries &entries)
{
    // Texts go in unescaped, so they must not hold markup characters. An empty outer list gives a
    // template without entries, an empty inner list an entry without contents.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"t\">\n";
    for (const QStringList &contents : entries) {
        xml += "<entry title=\"e\">";
        for (const QString &text : contents)
            xml += "<content>" + text.toUtf8() + "</content>";
        xml += "</entry>\n";
    }
    return xml + "</template>\n";
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // The file is closed when the function returns, so a parser can read it at once.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Entries count in document order, nested ones included: A is 0, B 1, C 2 and D 3. B is also the
// third child of A.
const QByteArray NESTED =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"t\">\n"
    "<entry title=\"A\"><content>a1</content><content>a2</content>"
    "<entry title=\"B\"><content>b1</content><content>b2</content></entry></entry>\n"
    "<entry title=\"C\"/>\n<entry title=\"D\"><content>d1</content></entry>\n</template>\n";

} // namespace

class TestRandomRead : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomReadPicksOneChildPerEntry();
    void poemRead_data();
    void poemRead();
    void names_data();
    void names();
    void namesStopAtMissingAtom();

private:
    QTemporaryDir *dir = nullptr;
};

void TestRandomRead::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("Templates/Atom")));
    QDir::setCurrent(dir->path());
    writeBytes(QStringLiteral("Templates/Atom/复姓.tsm"), templateOf({{"司马"}}));
    writeBytes(QStringLiteral("Templates/Atom/套.tsm"), templateOf({{"[套]"}}));
    writeBytes(QStringLiteral("Templates/Atom/空.tsm"), templateOf({{}}));
}

void TestRandomRead::cleanup()
{
    // Leaves the folder before it is deleted; some systems refuse to remove a directory that is in
    // use as the current one.
    QDir::setCurrent(QDir::tempPath());
    delete dir;
    dir = nullptr;
}

void TestRandomRead::randomReadPicksOneChildPerEntry()
{
    writeBytes(QStringLiteral("t.tsm"), NESTED);
    DomParser parser;
    QVERIFY(parser.readFile(QStringLiteral("t.tsm")));
    // Indexed by entry. When A picks its nested entry, the text is all of B's joined, b1b2. C has
    // no children: it is counted, but gives no text and no path, so three results come from four
    // entries.
    const QList<QStringList> children{{"a1", "a2", "b1b2"}, {"b1", "b2"}, {}, {"d1"}};
    QSet<QString> seen;
    // Many seeds are needed to reach every child at least once; fixed ones make the draws
    // repeatable.
    for (unsigned seed = 1; seed <= 64; ++seed) {
        std::srand(seed);
        QList<QString> texts;
        QList<QList<int>> paths;
        int count = -1;
        QVERIFY(parser.randomReadFile(&texts, &count, &paths));
        QCOMPARE(count, 4);
        QCOMPARE(paths.size(), 3);
        QCOMPARE(texts.size(), 3);
        for (int k = 0; k < paths.size(); ++k) {
            QCOMPARE(paths[k].size(), 2);
            QCOMPARE(paths[k][0], (QList<int>{0, 1, 3}).at(k));
            QCOMPARE(texts[k], children[paths[k][0]].at(paths[k][1]));
            seen << texts[k];
        }
    }
    QCOMPARE(seen.size(), 6);
}

void TestRandomRead::poemRead_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("choices");
    // The line count must be a multiple of the choices: 12 lines from 3 choices use each one 4
    // times.
    QTest::newRow("first entry") << NESTED << 12 << QStringList{"a1", "a2", "b1b2"};
    QTest::newRow("no entry") << templateOf({}) << 5 << QStringList();
    // Only the first entry supplies lines; x from the second must not stand in for it.
    QTest::newRow("first entry empty") << templateOf({{}, {"x"}}) << 5 << QStringList();
}

void TestRandomRead::poemRead()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, lines);
    QFETCH(QStringList, choices);
    writeBytes(QStringLiteral("p.tsm"), xml);
    DomParser parser;
    QVERIFY(parser.readFile(QStringLiteral("p.tsm")));
    std::srand(3);
    QList<QString> texts;
    QList<QList<int>> paths;
    QVERIFY(parser.randomReadFileMulti4Poem(&texts, &paths, lines));
    const int expected = choices.isEmpty() ? 0 : lines;
    QCOMPARE(texts.size(), expected);
    QCOMPARE(paths.size(), expected);
    QVector<int> uses(choices.size(), 0);
    for (int k = 0; k < texts.size(); ++k) {
        QCOMPARE(paths[k].at(0), 0);
        QCOMPARE(texts[k], choices.at(paths[k].at(1)));
        ++uses[paths[k].at(1)];
    }
    // No line comes again before every line has been used.
    for (int use : uses)
        QCOMPARE(use, lines / choices.size());
}

void TestRandomRead::names_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QStringList>("fixed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstHalf");
    QTest::addColumn<QString>("secondHalf");

    // The entries hold the surname and the two characters of the given name. In the rows below,
    // mode 0 draws at random, 1 and 2 ask for one or two characters, and 3 takes the text from the
    // fixed list.
    const Entries personal{{"李", "欧阳", "[复姓]"}, {"明"}, {"华"}};
    const QStringList none{"", "", "", "", ""};
    QTest::newRow("male, random parts")
        << personal << 58 << QList<int>{0, 0, 0, 0, 0} << none << 10 << "^(李|欧阳|司马)华$"
        << "^(李|欧阳|司马)明华$";
    // 11 / 2 is 5, so names 0 to 4 get the one-character given name and 5 to 10 the longer one.
    QTest::newRow("male, odd count")
        << personal << 58 << QList<int>{0, 0, 0, 0, 0} << none << 11 << "^(李|欧阳|司马)华$"
        << "^(李|欧阳|司马)明华$";
    // [复姓] counts by what it expands to, 司马, and so passes as two characters, though the bracketed
    // text is longer.
    QTest::newRow("male, two-character surname, atom expanded first")
        << personal << 58 << QList<int>{2, 0, 0, 0, 0} << none << 10 << "^(欧阳|司马)华$"
        << "^(欧阳|司马)明华$";
    QTest::newRow("male, one-character surname")
        << personal << 58 << QList<int>{1, 2, 0, 0, 0} << none << 10 << "^李明华$" << "^李明华$";
    QTest::newRow("male, fixed given name")
        << personal << 58 << QList<int>{0, 3, 0, 0, 0} << QStringList{"", "亮", "", "", ""} << 10
        << "^(李|欧阳|司马)亮$" << "^(李|欧阳|司马)亮$";
    QTest::newRow("female, one-character given name")
        << personal << 59 << QList<int>{0, 1, 0, 0, 0} << none << 10 << "^(李|欧阳|司马)华$"
        << "^(李|欧阳|司马)华$";
    QTest::newRow("place, empty fixed first part")
        << personal << 61 << QList<int>{3, 0, 0, 0, 0} << none << 10 << "^明华$" << "^明华$";
    // X replaces the fourth part, and the third and fifth may be left out, so 12X6 and 123X56 are
    // both right.
    QTest::newRow("alien, optional and fixed parts")
        << Entries{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}} << 64 << QList<int>{0, 0, 0, 3, 0}
        << QStringList{"", "", "", "X", ""} << 30 << "^123?X5?6$" << "^123?X5?6$";
    QTest::newRow("entry without contents is an empty part")
        << Entries{{"甲"}, {}, {"丙"}} << 62 << QList<int>{0, 0, 0, 0, 0} << none << 10 << "^甲丙$"
        << "^甲丙$";
    // Without a match the surname stays empty and the search ends.
    QTest::newRow("no suitable surname ends with an empty surname")
        << Entries{{"欧阳"}, {"明"}, {"华"}} << 58 << QList<int>{1, 2, 0, 0, 0} << none << 10
        << "^明华$" << "^明华$";
    QTest::newRow("atom without contents")
        << Entries{{"[空]甲"}} << 62 << QList<int>{0, 0, 0, 0, 0} << none << 10 << "^甲$" << "^甲$";
    QTest::newRow("no entries") << Entries{} << 58 << QList<int>{0, 0, 0, 0, 0} << none << 10 << "^$"
                                << "^$";
}

void TestRandomRead::names()
{
    QFETCH(Entries, entries);
    QFETCH(int, type);
    QFETCH(QList<int>, modes);
    QFETCH(QStringList, fixed);
    QFETCH(int, count);
    QFETCH(QString, firstHalf);
    QFETCH(QString, secondHalf);
    writeBytes(QStringLiteral("n.tsm"), templateOf(entries));
    DomParser parser;
    QVERIFY(parser.readFile(QStringLiteral("n.tsm")));
    std::srand(11);
    QList<QString> names;
    // Each part is a text followed by its mode; the fourth and fifth pairs come after the result
    // list, not next to the first three.
    QVERIFY(parser.randomReadFileMulti4Name(fixed[0], modes[0], fixed[1], modes[1], fixed[2], modes[2],
                                            count, type, &names, fixed[3], modes[3], fixed[4], modes[4]));
    QCOMPARE(names.size(), count);
    for (int i = 0; i < count; ++i) {
        const QRegularExpression pattern(i < count / 2 ? firstHalf : secondHalf);
        QVERIFY2(pattern.match(names[i]).hasMatch(), qPrintable(QString::number(i) + ": " + names[i]));
    }
    // The pattern would also match if the optional part were always or never there, so both cases
    // have to occur.
    if (type == 64) {
        const int withThree = int(std::count_if(names.cbegin(), names.cend(),
                                                [](const QString &n) { return n.contains('3'); }));
        QVERIFY(withThree > 0 && withThree < count);
    }
}

void TestRandomRead::namesStopAtMissingAtom()
{
    writeBytes(QStringLiteral("n.tsm"), templateOf({{"[缺失]"}, {"明"}}));
    DomParser parser;
    QVERIFY(parser.readFile(QStringLiteral("n.tsm")));
    QList<QString> names{"旧"};
    // Has to be announced before the call; Qt Test fails the test if the message does not come.
    QTest::ignoreMessage(QtCriticalMsg, "Templates/Atom/缺失.tsm does not exist.");
    QVERIFY(!parser.randomReadFileMulti4Name("", 0, "", 0, "", 0, 10, 62, &names, "", 0, "", 0));
    QCOMPARE(names, QList<QString>{"旧"});

    // A self-referencing atom ends after a bounded number of expansions, as a
    // failed run that keeps the names made before.
    writeBytes(QStringLiteral("s.tsm"), templateOf({{"[套]"}}));
    DomParser loop;
    QVERIFY(loop.readFile(QStringLiteral("s.tsm")));
    names.clear();
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Atom template expansion does not end"));
    QVERIFY(!loop.randomReadFileMulti4Name("", 0, "", 0, "", 0, 1, 62, &names, "", 0, "", 0));
    QCOMPARE(names, QList<QString>{});
}

TESSARINE_TEST_MAIN(TestRandomRead)
#include "tst_randomread.moc"
