/*
 * Splits Chinese and English lines into word and non-word segments and checks them against small
 * word lists, then checks how the segments are written out as marked HTML or straight into a
 * document. The lower tests drive Embellish line by line and compare the source and embellished
 * lists, while the later ones go through EmbellishRun: start the workers, wait or cancel, then
 * join or render the results. The word lists are written once to a temporary current directory and
 * shared by all tests. Settings and g_embellishType are global state that init() resets, so a test
 * sets what it needs before building an Embellish or a run.
 */
#include "app/globals.h"
#include "language/embellish.h"
#include "language/embellishrun.h"
#include "tests/language/worddbfixture.h"
#include "tests/testsupport.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// "text*" for a word, "text" for a non-word, joined by " | ".
QString describe(const SegmentList &segments, bool flags = true)
{
    // With flags false the star is left out, which lets replacement texts be compared on their
    // own. An empty list gives an empty string.
    QStringList parts;
    for (const Segment &segment : segments)
        parts << segment.text + (segment.isWord && flags ? QStringLiteral("*") : QString());
    return parts.join(QStringLiteral(" | "));
}

// Turns each segment's escaped text back into plain text and joins the results. If this equals the
// input line, segmentation has lost, doubled and reordered nothing.
QString joinedPlain(const SegmentList &segments)
{
    QString text;
    for (const Segment &segment : segments)
        text += segmentTextToPlain(segment.text);
    return text;
}

} // namespace

// Qt Test runs the private slots as tests, in the order of declaration, and takes the rows of a
// test from the slot of the same name ending in _data. A new test has to be a private slot to be
// run.
class TestSegmentation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void segments_data();
    void segments();
    void whiteListAndHighFrequency_data();
    void whiteListAndHighFrequency();
    void atomTemplateCandidates();
    void randomLinesKeepTheirText_data();
    void randomLinesKeepTheirText();
    void proofReadingBlackAndWhite();
    void renderingMarksAndColours();
    void renderingLineHeight_data();
    void renderingLineHeight();
    void resultMessagesAndDurations();
    void dryRunMarksSynonym();
    void runOverThreadsMatchesOneThread();
    void cancelledRunKeepsLaterLines();
    void renderingOfARun_data();
    void renderingOfARun();
    void dryRunsKeepTheDocumentText();
    void documentWrittenAsItsHtmlReads_data();
    void documentWrittenAsItsHtmlReads();
    void documentWrittenWhileWorkersRun_data();
    void documentWrittenWhileWorkersRun();

private:
    // The directory is deleted with this object, so it has to be a member that outlives all tests,
    // not a local of initTestCase().
    QTemporaryDir dir;
};

void TestSegmentation::initTestCase()
{
    QVERIFY(dir.isValid());
    // The current directory belongs to the whole process, so it also holds for the worker threads
    // started by later tests.
    QDir::setCurrent(dir.path());
    const QStringList pair = {QStringLiteral("Word01"), QStringLiteral("Word02")};
    // The entries overlap on purpose: 美丽动人 can also be read as 美丽 and 动人, which tells the longest
    // match from the first one. 青山绿水间 has five characters, one more than the default length limit
    // finds.
    writePairs(QStringLiteral("近义词"), pair,
               {{"美丽", "漂亮"}, {"美丽动人", "楚楚动人"}, {"动人", "迷人"}, {"天气", "气候"},
                {"非常", "十分"}, {"青山绿水间", "山水之间"}});
    // 一愁莫展了 also has five characters; the row for the black list's length limit relies on it not
    // being found.
    writePairs(QStringLiteral("黑名单"), {QStringLiteral("TypoWord"), QStringLiteral("CorrectWord")},
               {{"即然", "既然"}, {"再接再励", "再接再厉"}, {"一愁莫展了", "一筹莫展了"}});
    writeWordList(QStringLiteral("白名单"), {"既然", "我们", "继续"});
    // An entry of two characters counts as two single ones, as whiteListAndHighFrequency() checks.
    writeWordList(QStringLiteral("高频字"), {"的了", "乙"});
    // 丽人 is the end of 美丽人, so the two compete for the same characters. AB is there for the rows
    // on letters and capitals.
    writeWordList(QStringLiteral("敏感词"), {"丽人", "美丽人", "AB"});
    writeWordList(QStringLiteral("英文"), {"a b"});
}

// Runs before every test function and every data row, so settings stored by one row do not reach
// the next.
void TestSegmentation::init()
{
    TestSupport::clearSettings();
    g_embellishType = 0;
}

void TestSegmentation::segments_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("embellished");

    // A value of 2 prefers the longest word and 0 the shortest: 美丽动人 is one segment with the first
    // and 美丽 | 动人 with the second.
    const QVariantMap longest{{"EmbellishTryMaxNewWordLength", 2}};
    const QVariantMap shortest{{"EmbellishTryMaxNewWordLength", 0}};
    const QString line = QStringLiteral("今天天气好，很美丽\t美丽动人AB9。");
    QTest::newRow("longest match") << 64u << longest << line
        << "今天 | 天气* | 好，很 | 美丽* | &#9; | 美丽动人* | AB9。"
        << "今天 | 气候 | 好，很 | 漂亮 | &#9; | 楚楚动人 | AB9。";
    QTest::newRow("first match") << 64u << shortest << line
        << "今天 | 天气* | 好，很 | 美丽* | &#9; | 美丽* | 动人* | AB9。"
        << "今天 | 气候 | 好，很 | 漂亮 | &#9; | 漂亮 | 迷人 | AB9。";
    QTest::newRow("words in a row") << 64u << longest << "今天天气非常美丽"
        << "今天 | 天气* | 非常* | 美丽*" << "今天 | 气候 | 十分 | 漂亮";
    // Non-words on both sides of a delimiter form one segment with it, so the text after 美丽 is a
    // single ，也聪明.
    QTest::newRow("comma joins the run after it") << 64u << longest << "他很美丽，也聪明"
        << "他很 | 美丽* | ，也聪明" << "他很 | 漂亮 | ，也聪明";
    // Blanks and tabs are stored as entities, because HTML would otherwise collapse them. Between
    // two words they make a non-word segment of their own.
    QTest::newRow("blank between words") << 64u << longest << "美丽 美丽"
        << "美丽* | &nbsp; | 美丽*" << "漂亮 | &nbsp; | 漂亮";
    QTest::newRow("empty line") << 64u << longest << "" << "" << "";
    QTest::newRow("delimiters only") << 64u << longest << " \t，!"
        << "&nbsp;&#9;，!" << "&nbsp;&#9;，!";
    // Segment text is HTML already, so <, > and & are escaped here and joinedPlain() has to undo
    // it.
    QTest::newRow("markup is escaped") << 64u << longest << "a<b>&c美丽"
        << "a&lt;b&gt;&amp;c | 美丽*" << "a&lt;b&gt;&amp;c | 漂亮";
    // Code 16 has no replacements, so the embellished text equals the source and only the cuts
    // differ.
    QTest::newRow("longest wins") << 16u << longest << "美丽人" << "美丽人*" << "美丽人";
    // The shorter word wins even though it starts later: 丽人 at the second character is taken
    // before 美丽人 at the first, which leaves 美 as a non-word.
    QTest::newRow("shortest wins") << 16u << shortest << "美丽人" << "美 | 丽人*" << "美 | 丽人";
    // AB is in the list, yet by default letters only separate candidates and are never looked up.
    QTest::newRow("letters are delimiters") << 16u << longest << "是AB的" << "是AB的" << "是AB的";
    QTest::newRow("letters in candidates") << 16u
        << QVariantMap{{"EmbellishTryMaxNewWordLength", 2}, {"EmbellishAlphaAsSymbol", false}}
        << "是AB的" << "是 | AB* | 的" << "是 | AB | 的";
    // The entry is AB, but the segment keeps the spelling of the line, ab.
    QTest::newRow("capitals match small letters") << 16u
        << QVariantMap{{"EmbellishAlphaAsSymbol", false}} << "ab" << "ab*" << "ab";
    // Code 80 looks up letters and blanks without EmbellishAlphaAsSymbol being changed, so "a b"
    // is found as one word.
    QTest::newRow("blank inside a candidate") << 80u << longest << "a b" << "a&nbsp;b*" << "a&nbsp;b";
    QTest::newRow("five characters, default length") << 64u << longest << "青山绿水间"
        << "青山绿水间" << "青山绿水间";
    QTest::newRow("five characters, longer words on") << 64u
        << QVariantMap{{"EmbellishTryMaxNewWordLength", 2}, {"MaxWordLength", 5}}
        << "青山绿水间" << "青山绿水间*" << "山水之间";
    // Limits below 4 are raised to 4. If 2 were taken as stored, the four characters of 美丽动人 could
    // not match as a whole.
    QTest::newRow("stored length 2 acts as 4") << 64u
        << QVariantMap{{"EmbellishTryMaxNewWordLength", 2}, {"MaxWordLength", 2}}
        << "美丽动人" << "美丽动人*" << "楚楚动人";
    // MaxWordLength has no effect on the black list: even with 8 stored, the five characters of
    // 一愁莫展了 are not found, while 即然 is.
    QTest::newRow("black list keeps length 4") << 32u
        << QVariantMap{{"EmbellishTryMaxNewWordLength", 2}, {"MaxWordLength", 8}}
        << "一愁莫展了，即然" << "一愁莫展了， | 即然*" << "一愁莫展了， | 既然";
    // No list was written for code 17. That has to give a line without words, not a failure.
    QTest::newRow("missing list finds nothing") << 17u << longest << "美丽的天" << "美丽的天" << "美丽的天";
}

void TestSegmentation::segments()
{
    QFETCH(uint, code);
    QFETCH(QVariantMap, settings);
    QFETCH(QString, line);
    {
        // Stored before Embellish is built, so the row's values are in force whether they are read
        // then or on a later call.
        QSettings store;
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            store.setValue(it.key(), it.value());
    }
    Embellish embellish;
    SegmentList source;
    SegmentList embellished;
    embellish.embellishString(line, &source, &embellished, code);
    QTEST(describe(source), "source");
    QTEST(describe(embellished, false), "embellished");
    // Only the source list can be joined back to the line, as the embellished one holds
    // replacements.
    QCOMPARE(joinedPlain(source), line);
    // Non-words carry the type name too, not just the words that were found.
    for (const Segment &segment : qAsConst(source))
        QCOMPARE(segment.typeName, Embellish::typeName(code));
}

void TestSegmentation::whiteListAndHighFrequency_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("source");

    // 乙 is not in the white list but is a high-frequency character, so it passes as a word. The
    // characters that stay unknown are joined again, which gives 丙丁 as one segment.
    QTest::newRow("white list cuts misses into characters") << 33u << "甲乙丙丁" << "甲 | 乙* | 丙丁";
    // In a white list pass a word is something accepted and a non-word is a suspect. Delimiters
    // are therefore flagged as words, or each comma would be reported.
    QTest::newRow("white list delimiters are words") << 33u << "我们， 继续"
        << "我们* | ，&nbsp;* | 继续*";
    QTest::newRow("white list delimiters only") << 33u << " \t" << "&nbsp;&#9;*";
    QTest::newRow("high frequency by character") << 36u << "我的书了" << "我 | 的* | 书 | 了*";
    // Under this code blank and tab stay as they are and join the characters around them, where
    // other codes write &nbsp; and &#9;.
    QTest::newRow("high frequency keeps blanks") << 36u << "书 \t书" << "书 \t书";
}

void TestSegmentation::whiteListAndHighFrequency()
{
    QFETCH(uint, code);
    QFETCH(QString, line);
    Embellish embellish;
    // The entries 的了 and 乙 are run together into one string of single characters.
    QCOMPARE(embellish.highFrequencyCharacters, QStringLiteral("的了乙"));
    SegmentList source;
    SegmentList embellished;
    embellish.embellishString(line, &source, &embellished, code);
    QTEST(describe(source), "source");
    // Neither code replaces anything, so both lists agree in text and flags.
    QCOMPARE(describe(embellished), describe(source));
}

void TestSegmentation::atomTemplateCandidates()
{
    // init() does not reset this global list, so it is saved here and put back at the end.
    const QStringList saved = g_atomTemplateTOC;
    // Two of the three titles contain 美丽. The third must not turn up as a candidate for it.
    g_atomTemplateTOC = QStringList{QStringLiteral("[形容美丽]"), QStringLiteral("[美丽语境]"), QStringLiteral("[描写春天]")};
    Embellish embellish;
    SegmentList source;
    SegmentList embellished;
    embellish.embellishString(QStringLiteral("她很美丽，天气好"), &source, &embellished, 2);
    QCOMPARE(describe(source), QStringLiteral("她很 | 美丽* | ，天气好"));
    // Which of the matching titles is chosen is left open, so either one passes.
    QVERIFY2(embellished.at(1).text == QStringLiteral("[形容美丽]")
                 || embellished.at(1).text == QStringLiteral("[美丽语境]"),
             qPrintable(describe(embellished)));
    QCOMPARE(source.at(1).typeName, QStringLiteral("扩写"));
    g_atomTemplateTOC = saved;
}

void TestSegmentation::randomLinesKeepTheirText_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<uint>("runType");
    QTest::newRow("synonyms") << 64u << 64u;
    QTest::newRow("white list") << 33u << 33u;
    QTest::newRow("high frequency") << 36u << 36u;
    QTest::newRow("black list") << 32u << 32u;
    // The code passed in and the type of the whole run differ here, which covers the black list
    // pass of a combined run.
    QTest::newRow("black list of a black-and-white run") << 32u << 34u;
    QTest::newRow("english") << 80u << 80u;
}

void TestSegmentation::randomLinesKeepTheirText()
{
    QFETCH(uint, code);
    QFETCH(uint, runType);
    g_embellishType = runType;
    {
        QSettings store;
        store.setValue(QStringLiteral("EmbellishTryMaxNewWordLength"), 2);
    }
    // Mixes characters of the lists with delimiters, blanks, markup characters and letters, so
    // that random lines hit words, near misses and escaping.
    const QString alphabet = QStringLiteral("美丽动人天气今好很非常即然再接励我们的了乙甲，。 \t&<>aB9“”—…");
    // The fixed seed gives the same lines on each run, so a failure can be repeated.
    QRandomGenerator random(20261221);
    // One instance handles all the lines, so state left over from one line would show up in the
    // next.
    Embellish embellish;
    for (int n = 0; n < 10000; ++n) {
        QString line;
        // The bound is exclusive: lengths go from 0 to 23, so empty lines occur as well.
        const int length = int(random.bounded(24));
        for (int i = 0; i < length; ++i)
            line += alphabet.at(int(random.bounded(alphabet.size())));
        SegmentList source;
        SegmentList embellished;
        embellish.embellishString(line, &source, &embellished, code);
        // The lists run in parallel: the segment at an index in one is the source or the
        // replacement of the same index in the other.
        QCOMPARE(source.size(), embellished.size());
        QCOMPARE(joinedPlain(source), line);
        for (int i = 0; i < source.size(); ++i) {
            QCOMPARE(source.at(i).isWord, embellished.at(i).isWord);
            // Two non-words never stand side by side, because such a run is one segment. Words may
            // follow each other directly.
            if (i > 0)
                QVERIFY2(source.at(i - 1).isWord || source.at(i).isWord, qPrintable(describe(source)));
        }
    }
}

void TestSegmentation::proofReadingBlackAndWhite()
{
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_WHITE_LIST;
    Embellish embellish;
    SegmentList source;
    SegmentList embellished;
    segmentDocumentLine(&embellish, QStringLiteral("即然我们的 再接再励吧"), g_embellishType, &source,
                        &embellished);
    // The black list finds 即然 and 再接再励, and the white list handles what lies between and after
    // them. 吧 is in no list and stays a non-word. The line end is added as a last segment without
    // a flag.
    QCOMPARE(describe(source), QStringLiteral("即然* | 我们* | 的* | &nbsp;* | 再接再励* | 吧 | \n"));
    QCOMPARE(describe(embellished), QStringLiteral("既然* | 我们* | 的* | &nbsp;* | 再接再厉* | 吧 | \n"));
    QString html;
    int black = 0;
    int white = 0;
    const int marks = segmentList2String(source, html, black, white);
    // Two black list hits and one white list miss make three marks. Accepted words such as 我们 are
    // flagged as words but not marked.
    QCOMPARE(marks, 3);
    QCOMPARE(embellishResultMessage(g_embellishType, marks, black, white),
             QStringLiteral("本次检查发现错误及疑点共 3 处, 其中\n黑名单检出 2 处,\n白名单检出 1 处."));
    QVERIFY(html.contains(QStringLiteral("<a href=\"即然#0\" style=\"text-decoration:underline;\">"
                                         "<font color=\"#0000FF\">即然</font></a>")));
    // The number after # counts marks, not segments: 吧 is the sixth segment but the third mark,
    // hence 2. Misses are red and black list hits blue.
    QVERIFY(html.contains(QStringLiteral("<a href=\"吧#2\" style=\"text-decoration:underline;\">"
                                         "<font color=\"#FF0000\">吧</font></a>")));

    // The white list on an instance of its own gives the same lists, line after line.
    Embellish whiteListPass;
    for (int line = 0; line < 2; ++line) {
        SegmentList twoSource;
        SegmentList twoEmbellished;
        segmentDocumentLine(&embellish, QStringLiteral("即然我们的 再接再励吧"), g_embellishType, &twoSource,
                            &twoEmbellished, &whiteListPass);
        QCOMPARE(describe(twoSource), describe(source));
        QCOMPARE(describe(twoEmbellished), describe(embellished));
    }
}

void TestSegmentation::renderingMarksAndColours()
{
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    SegmentList segments;
    // Eight words are one more than the seven colours, so the last one shows that the colours
    // start over. The commas between them must not use up a number or a colour.
    for (int i = 0; i < 8; ++i)
        segments << Segment{QStringLiteral("美丽"), QStringLiteral("近义词"), true}
                 << Segment{QStringLiteral("，"), QStringLiteral("近义词"), false};
    segments << Segment{QStringLiteral("\n"), QString(), false};
    QString html;
    int black = 0;
    int white = 0;
    QCOMPARE(segmentList2String(segments, html, black, white), 8);
    for (int i = 0; i < 8; ++i) {
        // Mark 7 gets colour 7 % 7 = 0, the same as mark 0.
        const QString color = g_segmentColorList.at(i % 7);
        QVERIFY2(html.contains(QStringLiteral("<a href=\"美丽#%1\" style=\"text-decoration:underline;\">"
                                              "<font color=\"%2\">美丽</font></a>").arg(i).arg(color)),
                 qPrintable(html));
    }
    // The line end after the last line starts no new paragraph, so a single line gives no
    // paragraph break.
    QCOMPARE(html.count(QStringLiteral("</p><p>")), 0);
    QVERIFY(html.startsWith(QStringLiteral("<html> <style>")));
    QVERIFY(html.endsWith(QStringLiteral("</p></html>")));
}

void TestSegmentation::renderingLineHeight_data()
{
    QTest::addColumn<QVariant>("lineSpacing");
    QTest::addColumn<QVariant>("fixedValue");
    QTest::addColumn<QString>("style");
    // An invalid QVariant means that the key is not stored at all. The factor 1.5 is written as
    // 150%.
    QTest::newRow("proportional") << QVariant(1.5) << QVariant() << "line-height: 150%; }";
    QTest::newRow("fixed") << QVariant() << QVariant(20) << "line-height: 20; -qt-line-height-type: fixed; }";
    // A LineSpacing of 0 selects the fixed height just as a missing one does. The value 8 is
    // outside the accepted range and is replaced by 15.
    QTest::newRow("fixed out of range") << QVariant(0) << QVariant(8)
                                        << "line-height: 15; -qt-line-height-type: fixed; }";
}

void TestSegmentation::renderingLineHeight()
{
    QFETCH(QVariant, lineSpacing);
    QFETCH(QVariant, fixedValue);
    QFETCH(QString, style);
    {
        QSettings store;
        if (lineSpacing.isValid())
            store.setValue(QStringLiteral("LineSpacing"), lineSpacing);
        if (fixedValue.isValid())
            store.setValue(QStringLiteral("LineSpacingFixedValue"), fixedValue);
    }
    QString html;
    int black = 0;
    int white = 0;
    // The style is written even for an empty list, so no segments are needed here.
    segmentList2String(SegmentList(), html, black, white);
    QVERIFY2(html.contains(style), qPrintable(html));
}

void TestSegmentation::resultMessagesAndDurations()
{
    QCOMPARE(embellishResultMessage(64, 1, 0, 0), QStringLiteral("标记近义词 1 处"));
    QCOMPARE(embellishResultMessage(2, 3, 0, 0), QStringLiteral("标记扩写 3 处"));
    QCOMPARE(embellishResultMessage(18, 2, 0, 0), QStringLiteral("标记反义词 2 处"));
    QCOMPARE(embellishResultMessage(33, 4, 0, 0), QStringLiteral("本次检查发现错误及疑点共 4 处"));
    QCOMPARE(embellishResultMessage(36, 5, 0, 0), QStringLiteral("标记高频词 5 处"));
    // A code without a name of its own in the message gives the bare count.
    QCOMPARE(embellishResultMessage(16, 6, 0, 0), QStringLiteral("标记 6 处"));
    QCOMPARE(embellishDurationText(5), QStringLiteral("05秒"));
    QCOMPARE(embellishDurationText(75), QStringLiteral("01分钟15秒"));
    QCOMPARE(embellishDurationText(3725), QStringLiteral("01小时02分钟05秒"));
    // 90061 seconds are 86400 + 3600 + 60 + 1. Hours, minutes and seconds have two digits, days
    // have no padding, and larger units that are zero are left out, as in 05秒 above.
    QCOMPARE(embellishDurationText(90061), QStringLiteral("1天01小时01分钟01秒"));
}

void TestSegmentation::dryRunMarksSynonym()
{
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    EmbellishRun run({QStringLiteral("今天很美丽")}, g_embellishType);
    run.start(1);
    // The results are joined only once the workers are done, otherwise the line might still be
    // missing.
    run.waitForAll();
    SegmentList source;
    SegmentList embellished;
    run.joinedResults(&source, &embellished);
    QString html;
    int black = 0;
    int white = 0;
    const int marks = segmentList2String(source, html, black, white);
    QVERIFY2(html.contains(QStringLiteral("<a href=\"美丽#0\" style=\"text-decoration:underline;\">"
                                          "<font color=\"#D2691E\">美丽</font></a>")),
             qPrintable(html));
    QCOMPARE(embellishResultMessage(g_embellishType, marks, black, white), QStringLiteral("标记近义词 1 处"));
    // Embellishing writes the replacement, in the link target too.
    html.clear();
    segmentList2String(embellished, html, black, white);
    QVERIFY2(html.contains(QStringLiteral("<a href=\"漂亮#0\"")), qPrintable(html));
}

void TestSegmentation::runOverThreadsMatchesOneThread()
{
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("今天天气很美丽，%1").arg(i) << QString() << QStringLiteral("\t美丽动人");
    // Taken before any worker starts, for the comparison at the end that shows that no database
    // connection is left behind.
    const QStringList connectionsBefore = QSqlDatabase::connectionNames();
    QString outputs[2];
    for (int pass = 0; pass < 2; ++pass) {
        EmbellishRun run(lines, TEMPLATE_TYPE_SQLITE_DB_SYNONYM);
        // The first pass uses one worker as the reference, the second spreads the same 900 lines
        // over eight.
        run.start(pass == 0 ? 1 : 8);
        // pollWorkers() returns true once the workers have finished, so this loop is the wait.
        while (!run.pollWorkers()) {
        }
        QCOMPARE(run.workerCount(), 0);
        // The index may go beyond the last line, so it is not compared for equality.
        QVERIFY(run.currentIndex() >= lines.size());
        SegmentList source;
        SegmentList embellished;
        run.joinedResults(&source, &embellished);
        int black = 0;
        int white = 0;
        // Each round of three lines gives 4 marks: 天气 and 美丽 in the first, none in the empty one,
        // and 美丽 and 动人 in the third, as the default takes the shorter words. 300 rounds make
        // 1200.
        QCOMPARE(segmentList2String(source, outputs[pass], black, white), 1200);
    }
    // The order of the lines and the numbering of the marks must not depend on which worker
    // finished first.
    QCOMPARE(outputs[1], outputs[0]);
    QCOMPARE(QSqlDatabase::connectionNames(), connectionsBefore);
}

void TestSegmentation::cancelledRunKeepsLaterLines()
{
    QStringList lines;
    // Enough lines that two workers are still busy when cancel() comes right after start().
    for (int i = 0; i < 20000; ++i)
        lines << QStringLiteral("今天天气很美丽，非常美丽动人的一天");
    EmbellishRun run(lines, TEMPLATE_TYPE_SQLITE_DB_SYNONYM);
    run.start(2);
    run.cancel();
    // cancel() returns only after the workers have gone, so the index read next no longer moves.
    QCOMPARE(run.workerCount(), 0);
    const int index = run.currentIndex();
    QVERIFY(index < lines.size());
    SegmentList source;
    SegmentList embellished;
    run.joinedResults(&source, &embellished);
    int lineEnds = 0;
    for (const Segment &segment : qAsConst(source))
        lineEnds += segment.text == QLatin1String("\n") ? 1 : 0;
    // Each finished line ends in one "\n" segment, so counting these counts the lines. The index
    // can be negative when nothing was finished, which is taken as 0.
    QCOMPARE(lineEnds, qMax(index, 0));
    // The joined results and the unprocessed lines meet at the index: no line is in both and none
    // is dropped.
    QCOMPARE(run.unprocessedLines(), lines.mid(qMax(index, 0)));
    QString html;
    int black = 0;
    int white = 0;
    segmentList2String(embellished, html, black, white);
    QCOMPARE(run.render(false).html, html);
}

void TestSegmentation::renderingOfARun_data()
{
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<int>("verbose");
    QTest::addColumn<QString>("plain");
    QTest::newRow("dry run") << true << 0 << "很美丽\n非常好";
    QTest::newRow("embellish") << false << 0 << "很漂亮\n十分好";
    // Verbose output puts the original text before the embellished one, each under its heading.
    QTest::newRow("embellish, verbose") << false << 1 << "原文 >>> \n很美丽\n非常好\n\n\n润色 >>> \n很漂亮\n十分好";
}

void TestSegmentation::renderingOfARun()
{
    QFETCH(bool, dryRun);
    QFETCH(int, verbose);
    QSettings().setValue(QStringLiteral("EmbellishVerbose"), verbose);
    g_embellishType = TEMPLATE_TYPE_SQLITE_DB_SYNONYM;
    EmbellishRun run({QStringLiteral("很美丽"), QStringLiteral("非常好")}, g_embellishType);
    run.start(2);
    run.waitForAll();
    QVERIFY(run.unprocessedLines().isEmpty());
    const EmbellishRun::Rendering rendering = run.render(dryRun);
    // Still 2 with verbose output, where each word appears twice: only one of the two texts is
    // counted.
    QCOMPARE(rendering.markCount, 2);
    QTextEdit editor;
    QTextCursor cursor = editor.textCursor();
    cursor.insertHtml(rendering.html);
    QString plain = editor.toPlainText();
    plain.replace(QChar(0x2028), QLatin1Char('\n'));
    QTEST(plain.trimmed(), "plain");
}

void TestSegmentation::dryRunsKeepTheDocumentText()
{
    // Tabs, double and leading blanks, an empty line, a line of blanks and markup characters are
    // what HTML would swallow or reinterpret if they were not escaped.
    const QString text = QStringLiteral("今天\t天气  很美丽\n\n a<b>&c 再接再励\t\t即然我们\n   \n最后一行");
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (quint32 code : {2u, 64u, 18u, 17u, 16u, 32u, 33u, 34u}) {
        // segmentList2String() takes no type argument, so the global type is set to match the run.
        g_embellishType = code;
        QTextEdit editor;
        editor.setPlainText(text);
        EmbellishRun run(lines, code);
        run.start(3);
        run.waitForAll();
        SegmentList source;
        SegmentList embellished;
        run.joinedResults(&source, &embellished);
        QString html;
        int black = 0;
        int white = 0;
        segmentList2String(source, html, black, white);
        const EmbellishRun::Rendering rendering = run.render(true);
        QCOMPARE(rendering.html, html);
        // The figures are those of the embellished lists.
        QString embellishedHtml;
        black = 0;
        white = 0;
        QCOMPARE(rendering.markCount, segmentList2String(embellished, embellishedHtml, black, white));
        QCOMPARE(rendering.blackCount, black);
        QCOMPARE(rendering.whiteCount, white);
        QTextCursor cursor = editor.textCursor();
        // Selects the whole document, so that insertHtml() replaces the text instead of adding to
        // it.
        cursor.setPosition(0);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertHtml(html);
        // A dry run only marks, so the text has to come back character for character.
        QCOMPARE(editor.toPlainText(), text);
    }
}

void TestSegmentation::documentWrittenAsItsHtmlReads_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<QVariant>("lineSpacing");
    QTest::addColumn<bool>("marked");
    // The fixture's databases hold no antonyms, atoms or frequent words of the text.
    const struct
    {
        const char *name;
        quint32 code;
        bool dryRun;
        bool marked;
    } runs[] = {{"synonyms", 64, true, true},          {"expansion", 2, true, false},
                {"antonyms", 18, true, false},         {"sensitive", 16, true, true},
                {"black list", 32, true, true},        {"white list", 33, true, true},
                {"black and white", 34, true, true},   {"high frequency", 17, true, false},
                {"synonyms rewritten", 64, false, true}, {"proof-reading rewritten", 34, false, true}};
    for (const auto &run : runs) {
        // Every run comes twice, with proportional spacing here and with 0 below, which switches
        // to the fixed value, so both block formats are compared.
        QTest::addRow("%s", run.name) << run.code << run.dryRun << QVariant(1.5) << run.marked;
        QTest::addRow("%s, fixed spacing", run.name) << run.code << run.dryRun << QVariant(0) << run.marked;
    }
}

// The document written through the cursor is the one the marked HTML gives:
// the same text, blocks, formats, links and colours.
void TestSegmentation::documentWrittenAsItsHtmlReads()
{
    QFETCH(quint32, code);
    QFETCH(bool, dryRun);
    QFETCH(QVariant, lineSpacing);
    QFETCH(bool, marked);
    QSettings().setValue(QStringLiteral("LineSpacing"), lineSpacing);
    QSettings().setValue(QStringLiteral("LineSpacingFixedValue"), 20);
    // The text holds quotes and literal entities such as &amp;, which must stay visible text, and
    // it ends in empty lines, which must remain as blocks.
    const QString text = QStringLiteral("今天\t天气  很美丽\n\n a<b>&c \"美丽\" 再接再励\t\t即然我们\n   \n"
                                        "&amp; &nbsp;<p> 的了乙 丽人AB 非常美丽动人\n\n");
    const QStringList lines = text.split(QLatin1Char('\n'));
    g_embellishType = code;
    EmbellishRun run(lines, code);
    run.start(2);
    run.waitForAll();
    QVERIFY(run.unprocessedLines().isEmpty());
    const EmbellishRun::Rendering expected = run.render(dryRun);
    QTextDocument fromHtml;
    // Both documents start from the same old text, so replacing a selection of two blocks affects
    // them alike.
    fromHtml.setPlainText(QStringLiteral("旧的文字\n第二段"));
    QTextCursor htmlCursor(&fromHtml);
    htmlCursor.select(QTextCursor::Document);
    htmlCursor.insertHtml(expected.html);
    QTextDocument written;
    written.setPlainText(QStringLiteral("旧的文字\n第二段"));
    QTextCursor cursor(&written);
    // The edit block gathers all changes made through the cursor into a single undo step.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    const EmbellishRun::Rendering rendering = run.renderInto(cursor, dryRun);
    cursor.endEditBlock();
    QCOMPARE(rendering.markCount, expected.markCount);
    QCOMPARE(rendering.blackCount, expected.blackCount);
    QCOMPARE(rendering.whiteCount, expected.whiteCount);
    // renderInto() writes to the document and returns just the counts, so its html stays empty.
    QVERIFY(rendering.html.isEmpty());
    QCOMPARE(written.toPlainText(), fromHtml.toPlainText());
    QCOMPARE(written.toHtml(), fromHtml.toHtml());
    // The link of the first mark ends in #0, so this shows whether anything was marked. Without
    // it, two unmarked documents would pass as equal.
    QCOMPARE(written.toHtml().contains(QStringLiteral("#0\"")), marked);
    // One step undoes it.
    written.undo();
    QCOMPARE(written.toPlainText(), QStringLiteral("旧的文字\n第二段"));
}

void TestSegmentation::documentWrittenWhileWorkersRun_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<int>("workers");
    QTest::newRow("synonyms, 1 worker") << quint32(64) << true << 1;
    QTest::newRow("synonyms, 3 workers") << quint32(64) << true << 3;
    QTest::newRow("proof-reading rewritten, 3 workers") << quint32(34) << false << 3;
}

// Written as the workers finish lines, the document is the one written after the run.
void TestSegmentation::documentWrittenWhileWorkersRun()
{
    QFETCH(quint32, code);
    QFETCH(bool, dryRun);
    QFETCH(int, workers);
    g_embellishType = code;
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines << QStringLiteral("今天天气很美丽 a<b>&c %1 即然我们再接再励").arg(i) << QString();
    // The QtTest check macros return without a value and cannot be used in a lambda that returns
    // one, so the outcome is gathered here and checked afterwards.
    bool allLines = true;
    // Runs the same lines afresh for each document. With waitFirst, writing begins after the last
    // line is done; without it, renderInto() has to wait for lines that the workers have yet to
    // finish.
    auto write = [&](bool waitFirst, QTextDocument *document) {
        EmbellishRun run(lines, code);
        run.start(workers);
        if (waitFirst)
            run.waitForAll();
        QTextCursor cursor(document);
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        const EmbellishRun::Rendering rendering = run.renderInto(cursor, dryRun);
        cursor.endEditBlock();
        run.waitForAll();
        allLines = allLines && run.unprocessedLines().isEmpty();
        return rendering;
    };
    QTextDocument after;
    after.setPlainText(QStringLiteral("旧的文字"));
    QTextDocument during;
    during.setPlainText(QStringLiteral("旧的文字"));
    const EmbellishRun::Rendering expected = write(true, &after);
    const EmbellishRun::Rendering rendering = write(false, &during);
    QVERIFY(allLines);
    // Half of the 6000 lines are empty and each of the others has at least one mark. This rules
    // out a match between two documents without marks.
    QVERIFY2(expected.markCount >= lines.size() / 2, qPrintable(QString::number(expected.markCount)));
    QCOMPARE(rendering.markCount, expected.markCount);
    QCOMPARE(rendering.blackCount, expected.blackCount);
    QCOMPARE(rendering.whiteCount, expected.whiteCount);
    // Each line becomes one block, empty ones included, and no block of the old text is left over.
    QCOMPARE(during.blockCount(), lines.size());
    QCOMPARE(during.toHtml(), after.toHtml());
    during.undo();
    QCOMPARE(during.toPlainText(), QStringLiteral("旧的文字"));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it.
TESSARINE_TEST_MAIN(TestSegmentation)
#include "tst_segmentation.moc"
