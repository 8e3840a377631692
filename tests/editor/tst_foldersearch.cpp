/*
 * Runs FolderSearch over real files in temporary folders and checks which files it lists, which it
 * cannot read, which lines hit and at what position. runSearch() sets up one search, runs it on
 * the calling thread and gathers its output in a Found; describe() and relative() turn that into
 * sorted strings, so the order in which files are visited does not matter. One fixture folder is
 * filled once by initTestCase() and only read after that; tests that need other files make a
 * folder of their own.
 */
#include "editor/foldersearch.h"
#include "tests/editor/documentfiles.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encode(const char *codec, const QString &text)
{
    return QTextCodec::codecForName(codec)->fromUnicode(text);
}

struct Found {
    QVector<SearchResult> results;
    QStringList unreadable;
    QStringList listed;
};

// The folder, words and fallback are set before run(), and the results are taken after it returns.
// With the default fallback a file that is not valid UTF-8 is read as GB18030.
Found runSearch(const QString &folder, const QStringList &patterns, const QString &include,
                const QString &exclude, const QString &fallback = QStringLiteral("GB18030"))
{
    FolderSearch search;
    search.setFolder(folder, patterns);
    // A blank exclude field becomes an empty list here, without passing through
    // splitSearchWords(); a blank include field does pass through it and is expected to match
    // every line.
    search.setWords(splitSearchWords(include), exclude.trimmed().isEmpty() ? QStringList() : splitSearchWords(exclude));
    search.setFallbackEncoding(fallback);
    search.run();
    Found found;
    found.results = search.takeResults();
    found.unreadable = search.unreadableFiles();
    found.listed = search.listedFiles();
    return found;
}

// "file:line:text" for each hit, the file relative to the folder, sorted.
QStringList describe(const QVector<SearchResult> &results, const QString &folder)
{
    QStringList lines;
    for (const SearchResult &hit : results)
        lines << QStringLiteral("%1:%2:%3").arg(QDir(folder).relativeFilePath(hit.fileName)).arg(hit.lineNumber).arg(hit.lineText);
    lines.sort();
    return lines;
}

// QString sorts by code unit, so capitals come before small letters: NOTES.TXT, README, a.md.
// Expected lists must be written in that order.
QStringList relative(const QStringList &files, const QString &folder)
{
    QStringList names;
    for (const QString &file : files)
        names << QDir(folder).relativeFilePath(file);
    names.sort();
    return names;
}

const char *const TEMPLATE_XML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<template title=\"t\">\n"
                                 "<entry title=\"e\">\n"
                                 "<content>天下山水</content>\n"
                                 "</entry>\n"
                                 "</template>\n";

} // namespace

class TestFolderSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mixedFolder_data();
    void mixedFolder();
    void positions();
    void blankAndRepeatedWords_data();
    void blankAndRepeatedWords();
    void namePatterns_data();
    void namePatterns();
    void utf8Judgement_data();
    void utf8Judgement();
    void largeFiles_data();
    void largeFiles();
    void cancelInsideOneFile();

private:
    QTemporaryDir fixture;
};

// The line and byte counts of these files come back as numbers in positions() and
// blankAndRepeatedWords_data(), so a changed line here changes those too.
void TestFolderSearch::initTestCase()
{
    // Include "山水 天下", exclude "排除": words written alike in simplified and traditional Chinese.
    const QString root = fixture.path();
    QVERIFY(QDir(root).mkpath(QStringLiteral("sub")));
    QVERIFY(QDir(root).mkpath(QStringLiteral(".hidden")));
    writeFile(root + QStringLiteral("/utf8.txt"),
              QStringLiteral("山水甲天下\n只有山水\n天下山水排除\r\n天下 山水 风景\r\n").toUtf8());
    writeFile(root + QStringLiteral("/bom.txt"), "\xEF\xBB\xBF" + QStringLiteral("天下的山水\n").toUtf8());
    // Neither gb.txt nor big5.txt is valid UTF-8, so the fallback encoding decides which of the
    // two hits.
    writeFile(root + QStringLiteral("/gb.txt"), encode("GB18030", QStringLiteral("第一行\n天下山水\n")));
    writeFile(root + QStringLiteral("/big5.txt"), encode("Big5", QStringLiteral("第一行\n天下山水在這裡\n")));
    writeFile(root + QStringLiteral("/tpl.tsm"), QByteArray(TEMPLATE_XML).toBase64());
    writeFile(root + QStringLiteral("/plain.tsm"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"p\">\n<content>" + QStringLiteral("山水天下").toUtf8()
                  + "</content>\n</template>\n");
    // The text would match, but the file starts with a zero byte and is in no expected list. The
    // size is passed because the literal would otherwise end at that byte.
    writeFile(root + QStringLiteral("/binary.dat"), QByteArray("\x00\x01", 2) + QStringLiteral("山水天下\n").toUtf8());
    writeFile(root + QStringLiteral("/empty.txt"), QByteArray());
    writeFile(root + QStringLiteral("/sub/deep.txt"), QStringLiteral("天下山水\n").toUtf8());
    writeFile(root + QStringLiteral("/.hidden/h.txt"), QStringLiteral("天下山水\n").toUtf8());
    writeFile(root + QStringLiteral("/.h.txt"), QStringLiteral("天下山水\n").toUtf8());
    // Opening a pipe for reading blocks until a writer appears, so a search that tried to read
    // this one would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(root + QStringLiteral("/pipe.txt")).constData(), 0600), 0);
    // Following this link would walk the whole tree again under sub/loop.
    QVERIFY(QFile::link(root, root + QStringLiteral("/sub/loop")));
    // Root reads every file it may open: a file that fails on read stands in.
    if (::geteuid() == 0) {
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), root + QStringLiteral("/unreadable.txt")));
    } else {
        writeFile(root + QStringLiteral("/unreadable.txt"), QStringLiteral("天下山水\n").toUtf8());
        QVERIFY(QFile::setPermissions(root + QStringLiteral("/unreadable.txt"), QFileDevice::Permissions()));
    }
}

void TestFolderSearch::mixedFolder_data()
{
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QStringList>("expected");
    const QStringList common = {QStringLiteral("bom.txt:1:天下的山水"),
                                QStringLiteral("plain.tsm:3:<content>山水天下</content>"),
                                QStringLiteral("sub/deep.txt:1:天下山水"),
                                QStringLiteral("tpl.tsm:4:<content>天下山水</content>"),
                                QStringLiteral("utf8.txt:1:山水甲天下"),
                                QStringLiteral("utf8.txt:4:天下 山水 风景")};
    QStringList gb = common;
    gb << QStringLiteral("gb.txt:2:天下山水");
    gb.sort();
    QStringList big5 = common;
    big5 << QStringLiteral("big5.txt:2:天下山水在這裡");
    big5.sort();
    QTest::newRow("GB18030") << QStringLiteral("GB18030") << gb;
    // Naming UTF-8 as the fallback cannot help a file that already failed as UTF-8, so GB18030 is
    // expected to step in and the list equals the first row's.
    QTest::newRow("UTF-8, then GB18030") << QStringLiteral("UTF-8") << gb;
    QTest::newRow("Big5-HKSCS") << QStringLiteral("Big5-HKSCS") << big5;
}

void TestFolderSearch::mixedFolder()
{
    QFETCH(QString, fallback);
    QFETCH(QStringList, expected);
    const Found found = runSearch(fixture.path(), {QStringLiteral("*")}, QStringLiteral("山水 天下"),
                                  QStringLiteral("排除"), fallback);
    QCOMPARE(describe(found.results, fixture.path()), expected);
    QCOMPARE(relative(found.unreadable, fixture.path()), QStringList{QStringLiteral("unreadable.txt")});
    // Hidden entries and the linked folder are not listed; the pipe never is.
    for (const QString &name : relative(found.listed, fixture.path())) {
        QVERIFY2(!name.contains(QLatin1String("hidden")) && !name.startsWith(QLatin1String(".h"))
                     && !name.contains(QLatin1String("loop")) && name != QLatin1String("pipe.txt"),
                 qPrintable(name));
    }
}

void TestFolderSearch::positions()
{
    const Found found = runSearch(fixture.path(), {QStringLiteral("*")}, QStringLiteral("山水 天下"), QString());
    // Keyed as file:line. value() gives 0 for a missing key and the expected positions are above
    // 0, so a lost hit fails as well.
    QHash<QString, qint64> positions;
    for (const SearchResult &hit : found.results)
        positions[QDir(fixture.path()).relativeFilePath(hit.fileName) + QLatin1Char(':')
                  + QString::number(hit.lineNumber)] = hit.position;
    // Byte offset of the line plus the character index of the first word; the
    // mark is no character, and a Base64 template counts in its decoded form.
    QCOMPARE(positions.value(QStringLiteral("bom.txt:1")), qint64(3));
    // 第一行 and its newline take 3 * 2 + 1 = 7 bytes in GB18030, and 山水 starts at character 2 of its
    // line.
    QCOMPARE(positions.value(QStringLiteral("gb.txt:2")), qint64(7 + 2));
    QCOMPARE(positions.value(QStringLiteral("utf8.txt:4")), qint64(16 + 13 + 20 + 3));
    const qint64 lineStart = QByteArray(TEMPLATE_XML).indexOf("<content>");
    QCOMPARE(positions.value(QStringLiteral("tpl.tsm:4")), lineStart + 11);
}

void TestFolderSearch::blankAndRepeatedWords_data()
{
    QTest::addColumn<QString>("include");
    QTest::addColumn<QString>("exclude");
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("positionless");
    // sub/deep.txt has 1 line, gb.txt 2, utf8.txt 4 (one with 排除).
    QTest::newRow("blank include: every line") << QStringLiteral("  ") << QString() << 7 << true;
    QTest::newRow("blank include, exclude word") << QStringLiteral(" ") << QStringLiteral("排除") << 6 << true;
    QTest::newRow("blank exclude excludes nothing") << QStringLiteral(" ") << QStringLiteral("   ") << 7 << true;
    // 山水 is in four lines of utf8.txt, one of gb.txt and one of deep.txt, so 6 hits; counting the
    // word twice must not change that.
    QTest::newRow("a word twice counts once") << QStringLiteral("山水 山水") << QString() << 6 << false;
    QTest::newRow("words are case-sensitive") << QStringLiteral("SHAN") << QString() << 0 << false;
}

void TestFolderSearch::blankAndRepeatedWords()
{
    QFETCH(QString, include);
    QFETCH(QString, exclude);
    QFETCH(int, hits);
    QFETCH(bool, positionless);
    // deep.txt lies in sub, yet its bare name is enough: patterns are matched against file names,
    // not paths.
    const Found found = runSearch(fixture.path(), {QStringLiteral("utf8.txt"), QStringLiteral("gb.txt"),
                                                   QStringLiteral("deep.txt")},
                                  include, exclude);
    QCOMPARE(found.results.size(), hits);
    for (const SearchResult &hit : found.results)
        QCOMPARE(hit.position == -1, positionless);
}

void TestFolderSearch::namePatterns_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("*.* skips names without a dot")
        << QStringList{QStringLiteral("*.*")} << QStringList{QStringLiteral("NOTES.TXT"), QStringLiteral("a.md")};
    QTest::newRow("* takes every file")
        << QStringList{QStringLiteral("*")}
        << QStringList{QStringLiteral("NOTES.TXT"), QStringLiteral("README"), QStringLiteral("a.md")};
    QTest::newRow("letter case ignored, two patterns")
        << QStringList{QStringLiteral("*.txt"), QStringLiteral("read*")}
        << QStringList{QStringLiteral("NOTES.TXT"), QStringLiteral("README")};
}

void TestFolderSearch::namePatterns()
{
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    for (const char *name : {"NOTES.TXT", "README", "a.md"})
        writeFile(dir.filePath(QLatin1String(name)), "x\n");
    const Found found = runSearch(dir.path(), patterns, QStringLiteral("x"), QString());
    QCOMPARE(relative(found.listed, dir.path()), listed);
}

// Twelve sequences at eight offsets give 96 rows. The valid ones sit close to the limits the
// invalid ones break: ED 9F BF is U+D7FF, the last before the surrogates, and ED A0 80 is U+D800,
// the first of them.
void TestFolderSearch::utf8Judgement_data()
{
    QTest::addColumn<QByteArray>("sequence");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("utf8");
    const struct {
        const char *name;
        QByteArray bytes;
        bool valid;
    } sequences[] = {
        {"truncated", QByteArray("\xE4\xB8"), false},
        {"stray continuation", QByteArray("\x80"), false},
        {"overlong C0", QByteArray("\xC0\xAF"), false},
        {"overlong E0", QByteArray("\xE0\x80\x80"), false},
        {"surrogate", QByteArray("\xED\xA0\x80"), false},
        {"past U+10FFFF", QByteArray("\xF4\x90\x80\x80"), false},
        {"F5", QByteArray("\xF5\x80\x80\x80"), false},
        {"two bytes", QByteArray("\xC3\xA9"), true},
        {"three bytes", QByteArray("\xE4\xB8\xAD"), true},
        {"E0 A0", QByteArray("\xE0\xA0\x80"), true},
        {"ED 9F", QByteArray("\xED\x9F\xBF"), true},
        {"four bytes", QByteArray("\xF0\x9F\x98\x80"), true},
    };
    // Around the 64-byte rounds of the block check.
    for (const auto &sequence : sequences) {
        // From 61, 62 and 63 a sequence of four, three or two bytes runs across byte 64; 127 puts
        // a two-byte one across the next edge at 128.
        for (int offset : {1, 61, 62, 63, 64, 65, 127, 200}) {
            QTest::addRow("%s at %d", sequence.name, offset) << sequence.bytes << offset << sequence.valid;
        }
    }
}

void TestFolderSearch::utf8Judgement()
{
    QFETCH(QByteArray, sequence);
    QFETCH(int, offset);
    QFETCH(bool, utf8);
    // Chinese text up to the offset, the sequence, more text; the hit line is
    // found in UTF-8 only when the whole file is judged UTF-8.
    QByteArray bytes = QStringLiteral("夜").toUtf8().repeated(offset / 3) + QByteArray(offset % 3, 'a');
    // The prefix is exactly offset bytes long: for 62 it is twenty 夜 of 3 bytes and two a. The
    // truncated E4 B8 is followed by E7, the lead byte of 窗, so its third byte is really absent.
    bytes += sequence + QStringLiteral("窗外有雨").toUtf8().repeated(30) + "\n" + QStringLiteral("天下山水\n").toUtf8();
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.txt")), bytes);
    const Found found = runSearch(dir.path(), {QStringLiteral("*")}, QStringLiteral("山水"), QString());
    // A file judged not to be UTF-8 is decoded as GB18030, where the UTF-8 bytes of 山水 no longer
    // read as 山水.
    QCOMPARE(found.results.size(), utf8 ? 1 : 0);
}

void TestFolderSearch::largeFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    // 9 MB of 26-byte lines: more than two read blocks; hits near the first
    // block's end (one across it) and in the last block.
    const QByteArray filler = QStringLiteral("城市夜色灯火闪烁\n").toUtf8();
    // As long as the filler, 8 * 3 + 1 = 25 bytes, so a hit does not shift the lines after it.
    const QByteArray hit = QStringLiteral("天下山水灯火闪烁\n").toUtf8();
    const int lines = 9 * 1024 * 1024 / filler.size();
    // 4194304 / 25 gives 167772 whole lines, or 4194300 bytes. Line block thus ends 4 bytes before
    // the 4 MB mark, and line block + 1 runs across it.
    const int block = 4 * 1024 * 1024 / filler.size();
    QByteArray text;
    text.reserve(lines * filler.size());
    QStringList expected;
    for (int line = 1; line <= lines; ++line) {
        if (line == 2 || line == block || line == block + 1 || line == lines - 1) {
            text += hit;
            expected << QStringLiteral("a.txt:%1:天下山水灯火闪烁").arg(line);
        } else {
            text += filler;
        }
    }
    expected.sort();
    QTest::newRow("UTF-8 across blocks") << text << expected;
    // A GB18030 line at the end makes the whole file GB18030: the UTF-8 hits go.
    QTest::newRow("not UTF-8 after the first block")
        << text + encode("GB18030", QStringLiteral("天下山水\n"))
        << QStringList{QStringLiteral("a.txt:%1:天下山水").arg(lines + 1)};
    QTest::newRow("one line longer than a block")
        << QByteArray(5 * 1024 * 1024, 'x') + hit << QStringList{QStringLiteral("a.txt:1:") + QString(5 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("天下山水灯火闪烁")};
}

void TestFolderSearch::largeFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("a.txt")), bytes);
    const Found found = runSearch(dir.path(), {QStringLiteral("*")}, QStringLiteral("山水"), QString());
    QCOMPARE(describe(found.results, dir.path()), expected);
}

void TestFolderSearch::cancelInsideOneFile()
{
    // Every line a hit: cancelled early, the search keeps a first part of them.
    QTemporaryDir dir;
    // At 13 bytes a line the file is about 13 MB, and it is the only one: the stop has to come
    // inside it, not between files.
    const QByteArray line = QStringLiteral("天下山水\n").toUtf8();
    writeFile(dir.filePath(QStringLiteral("a.txt")), line.repeated(1024 * 1024));
    FolderSearch search;
    search.setFolder(dir.path(), {QStringLiteral("*")});
    search.setWords({QStringLiteral("山水")}, {});
    QThread *thread = QThread::create([&search] { search.run(); });
    thread->start();
    // Waits for the worker to count the file, so that cancel() reaches a search that has begun.
    QTRY_VERIFY(search.fileCount() == 1);
    search.cancel();
    // The results are taken after the thread has ended, so the two threads do not touch them at
    // once.
    QVERIFY(thread->wait(5000));
    delete thread;
    QVERIFY(search.isCancelled());
    const QVector<SearchResult> results = search.takeResults();
    QVERIFY(results.size() < 1024 * 1024);
    for (int i = 0; i < results.size(); ++i)
        QCOMPARE(results.at(i).lineNumber, i + 1);
}

TESSARINE_TEST_MAIN(TestFolderSearch)
#include "tst_foldersearch.moc"
