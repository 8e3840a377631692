/*
 * Runs the real Python scripts on small texts and reads their output with the program's own
 * parsers, so that both sides of the text format are tested against each other. Some tests go
 * through runAnalysisScript as the program does; the others use the local run(), which allows a
 * chosen file, encoding or module path. initTestCase must come first: it prepares a copy of the
 * program folder, which the relative script paths rely on, and finds out which Python modules are
 * installed. Tests that need a missing module are skipped. Failures must come out as one readable
 * line with a non-zero exit code.
 */
#include "language/analysisoutput.h"
#include "language/analysisrun.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextCodec>

namespace {

// Imports all modules in one statement, so the exit code is 0 only if every one of them loads. It
// asks /usr/bin/python3 because that is the interpreter named in the scripts' first line; another
// Python might have other modules.
bool hasPythonModules(const QStringList &modules)
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import ") + modules.join(QLatin1Char(','))});
    // A program that cannot be started also makes the wait fail, and an exit code means something
    // only after a normal exit, hence the order of the checks.
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit
        && probe.exitCode() == 0;
}

// Missing parent folders are created on the way, which the tests use for nested folders such as
// texts/sub and broken/jieba.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The codec must be one that Qt knows by this name.
QByteArray encoded(const char *codec, const QString &text)
{
    return QTextCodec::codecForName(codec)->fromUnicode(text);
}

// Turns a row into text such as "的=66.67". Fixed to two decimals, the values compare exactly
// without rounding trouble, and a failed test shows label and number together.
QStringList rowsOf(const FrequencyTable &table)
{
    QStringList rows;
    for (const FrequencyRow &row : table.rows)
        rows << row.label + QLatin1Char('=') + QString::number(row.value, 'f', 2);
    return rows;
}

} // namespace

class TestAnalysisScripts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scriptsAreProgramsOfTheRightInterpreter();
    void characterFrequency_data();
    void characterFrequency();
    void characterFrequencyOfFolder();
    void segmentation();
    void wordFrequency_data();
    void wordFrequency();
    void partOfSpeechTagging();
    void highlight();
    void wordCloud();
    void wordCloudFailures_data();
    void wordCloudFailures();
    void badCommandLines_data();
    void badCommandLines();
    void unforeseenErrorsAreOneLine_data();
    void unforeseenErrorsAreOneLine();

private:
    // Runs a script as the program does: merged output, at most 30 s, from the program folder.
    QString run(const QString &script, const QStringList &arguments, int *exitCode = nullptr,
                const QString &pythonPath = QString());
    // Saves the text under a new name at each call and returns the path.
    QString input(const QString &text);

    // Holds the program folder copy and everything the scripts write, and removes it all with the
    // test object.
    QTemporaryDir folder;
    QString tempDir;
    // Both stay false until initTestCase has probed the interpreter.
    bool jieba = false;
    bool wordcloud = false;
};

void TestAnalysisScripts::initTestCase()
{
    QVERIFY(folder.isValid());
    TestSupport::useProgramFolderCopy(folder);
    tempDir = folder.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tempDir));
    jieba = hasPythonModules({QStringLiteral("jieba")});
    // The word cloud script needs jieba too, so without jieba the second probe is not even
    // started.
    wordcloud = jieba && hasPythonModules({QStringLiteral("wordcloud"), QStringLiteral("numpy")});
}

QString TestAnalysisScripts::run(const QString &script, const QStringList &arguments, int *exitCode,
                                 const QString &pythonPath)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Temporary files of the scripts, such as WordCloud.png, end up in the test's own folder,
    // where a test can look for them.
    env.insert(QStringLiteral("TMPDIR"), tempDir);
    // Folders in PYTHONPATH are searched before the installed packages, so a module placed there
    // hides the real one of the same name.
    if (!pythonPath.isEmpty())
        env.insert(QStringLiteral("PYTHONPATH"), pythonPath);
    process.setProcessEnvironment(env);
    // Error messages and normal output arrive in one stream, so reading standard output below gets
    // both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(script, arguments);
    const bool finished = process.waitForFinished(30000);
    if (!finished)
        process.kill();
    // The check macros contain a plain return, which a function returning QString does not allow,
    // so each stands in a lambda. A failed check therefore marks the test as failed but leaves
    // only the lambda, and the code below still runs.
    [&] { QVERIFY2(finished, qPrintable(script + QStringLiteral(" did not finish"))); }();
    [&] { QCOMPARE(process.exitStatus(), QProcess::NormalExit); }();
    if (exitCode)
        *exitCode = process.exitCode();
    return decodeScriptOutput(process.readAllStandardOutput());
}

QString TestAnalysisScripts::input(const QString &text)
{
    // The counter lasts for the whole test program, giving input1.txt, input2.txt and so on, so no
    // call overwrites the file of another. Unlike the program's runner, this writes no byte-order
    // mark.
    static int count = 0;
    const QString path = QDir(tempDir).filePath(QStringLiteral("input%1.txt").arg(++count));
    writeFile(path, text.toUtf8());
    return path;
}

void TestAnalysisScripts::scriptsAreProgramsOfTheRightInterpreter()
{
    for (const char *name : {"CharFreqCounter.py", "JieBa.py", "WordCloud.py"}) {
        const QString path = QStringLiteral("./Utilities/") + QLatin1String(name);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), name);
        // The line is compared with its line break, so a carriage return before it would fail. On
        // Unix that character would become part of the interpreter's name and the script would not
        // start.
        QCOMPARE(file.readLine(), QByteArray("#!/usr/bin/python3\n"));
        // The tests start the scripts as programs and do not pass them to Python, so the
        // permission matters as much as the first line.
        QVERIFY2(QFileInfo(path).isExecutable(), name);
    }
}

void TestAnalysisScripts::characterFrequency_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("nonChinese");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");

    // The same text is stored in several encodings and must give the same counts each time: 的 is 2
    // of 3, or 66.67, and 了 is 1 of 3. A byte-order mark must not be counted as a character.
    const QString text = QStringLiteral("的的了");
    QTest::newRow("utf-8") << text.toUtf8() << "false" << QStringLiteral("总字数: 3, 不同的字: 2, ")
                           << QStringList{"的=66.67", "了=33.33"};
    QTest::newRow("utf-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << "false"
                                    << QStringLiteral("总字数: 3, 不同的字: 2, ")
                                    << QStringList{"的=66.67", "了=33.33"};
    QTest::newRow("gb18030") << encoded("GB18030", text) << "false"
                             << QStringLiteral("总字数: 3, 不同的字: 2, ")
                             << QStringList{"的=66.67", "了=33.33"};
    QTest::newRow("utf-16 with BOM") << QByteArray("\xFF\xFE") + encoded("UTF-16LE", text) << "false"
                                     << QStringLiteral("总字数: 3, 不同的字: 2, ")
                                     << QStringList{"的=66.67", "了=33.33"};
    // Traditional characters need a text of their own: 們 is 3 of 4, or 75.
    QTest::newRow("big5") << encoded("Big5", QStringLiteral("們們們說")) << "false"
                          << QStringLiteral("总字数: 4, 不同的字: 2, ")
                          << QStringList{"們=75.00", "說=25.00"};
    // Leaving out the space, the tab and the line break, this text has 8 characters, 6 of them
    // different. The Chinese count takes only 的, 了 and 的, so the full stop 。 is left out as well.
    const QByteArray mixed = QStringLiteral("的 a>a%\n了\t的。").toUtf8();
    QTest::newRow("Chinese only") << mixed << "false" << QStringLiteral("总字数: 3, 不同的字: 2, ")
                                  << QStringList{"的=66.67", "了=33.33"};
    // Of 8 characters, a and 的 occur twice, 25 each, and the others once, 12.5 each. "%" and ">"
    // are expected in their full-width forms because the plain ones separate the fields of an
    // output line and would mislead the parser. Equal counts are ordered by code point, which puts
    // 。 before 了 and the full-width signs last.
    QTest::newRow("with non-Chinese") << mixed << "true" << QStringLiteral("总字数: 8, 不同的字: 6, ")
                                      << QStringList{"a=25.00", "的=25.00", "。=12.50", "了=12.50",
                                                     "％=12.50", "＞=12.50"};
    // An empty file is not an error: the totals are 0, no rows follow and no division by the total
    // may fail.
    QTest::newRow("empty") << QByteArray() << "true" << QStringLiteral("总字数: 0, 不同的字: 0, ")
                           << QStringList();
}

void TestAnalysisScripts::characterFrequency()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, nonChinese);
    // Every data row writes to this one file, and opening it for writing drops the previous
    // content.
    const QString path = QDir(tempDir).filePath(QStringLiteral("chars.txt"));
    writeFile(path, bytes);
    // Starts at a value other than 0, so success has to be reported by the run itself.
    int exitCode = -1;
    const QString output = run(QStringLiteral("./Utilities/CharFreqCounter.py"), {nonChinese, path},
                               &exitCode);
    QCOMPARE(exitCode, 0);
    // The limit of 100 is far above the number of rows, so nothing is cut and the lists are
    // complete.
    const FrequencyTable table = parseFrequencyOutput(extendOutput(output), 100);
    QTEST(table.title, "title");
    QTEST(rowsOf(table), "rows");
}

void TestAnalysisScripts::characterFrequencyOfFolder()
{
    const QString texts = QDir(tempDir).filePath(QStringLiteral("texts"));
    // Three files test the search: one directly in the folder, one in a subfolder with an
    // upper-case ending and another encoding, and one that is no text file. The encoding has to be
    // found for each file separately.
    writeFile(texts + QStringLiteral("/a.txt"), QStringLiteral("春春").toUtf8());
    writeFile(texts + QStringLiteral("/sub/b.TXT"), encoded("GB18030", QStringLiteral("春天")));
    // The explicit length of 13 keeps the bytes behind the two zeros: 8 for the signature, 2 zeros
    // and 3 for 春. If this file were counted, 春 would be 4 of 5, or 80, instead of 3 of 4.
    writeFile(texts + QStringLiteral("/c.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0春", 13));
    const QString output = run(QStringLiteral("./Utilities/CharFreqCounter.py"),
                               {QStringLiteral("false"), texts});
    // One progress line is printed for each file read. The parser leaves these lines out, so the
    // title below starts with the totals.
    QCOMPARE(output.count(QStringLiteral("正在处理文件: ")), 2);
    const FrequencyTable table = parseFrequencyOutput(extendOutput(output), 20);
    QCOMPARE(table.title, QStringLiteral("总字数: 4, 不同的字: 2, "));
    QCOMPARE(rowsOf(table), QStringList({"春=75.00", "天=25.00"}));
}

void TestAnalysisScripts::segmentation()
{
    if (!jieba)
        QSKIP("python3-jieba is not installed");
    // Through the program's runner: a UTF-8 input file with its byte-order mark.
    const QString text = QStringLiteral("我来到北京清华大学\n他来到了网易杭研大厦");
    const AnalysisRunResult result =
        runAnalysisScript(QStringLiteral("./Utilities/JieBa.py"), {QStringLiteral("seg")}, &text, nullptr);
    QVERIFY(result.succeeded());
    // Words are joined by " / " and the line break of the input is kept. The byte-order mark must
    // not show up before the first word.
    QCOMPARE(result.output, QStringLiteral("我 / 来到 / 北京 / 清华大学\n他 / 来到 / 了 / 网易 / 杭研 / 大厦\n"));
}

void TestAnalysisScripts::wordFrequency_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QStringList>("rows");

    // jieba cuts: 我 / 的 / 书 / 和 / 你 / 的 / 书 / 。 / Qt / 很 / 好 / , / 学习 / 学习
    QTest::newRow("words of two characters or more")
        << QStringList{"false", "false", "false"} << QStringList{"学习=100.00"};
    // Eight words count here: 书 and 学习 twice each, and 你, 好, 很 and 我 once each, so 2 of 8 is 25. 我
    // comes last by code point and is cut by the limit of 5 rows.
    QTest::newRow("one-character words")
        << QStringList{"false", "true", "false"}
        << QStringList{"书=25.00", "学习=25.00", "你=12.50", "好=12.50", "很=12.50"};
    // 的 twice and 和 once raise the total from 8 to 11, so 书 falls from 25 to 2 of 11, or 18.18.
    // Percentages refer to the words that passed the filters, not to the whole text.
    QTest::newRow("function words too")
        << QStringList{"false", "true", "true"}
        << QStringList{"书=18.18", "学习=18.18", "的=18.18", "你=9.09", "和=9.09"};
    // Qt joins 学习, which occurs twice, so the shares are 2 and 1 of 3. Punctuation is not counted
    // as a word.
    QTest::newRow("non-Chinese words")
        << QStringList{"true", "false", "false"} << QStringList{"学习=66.67", "Qt=33.33"};
}

void TestAnalysisScripts::wordFrequency()
{
    if (!jieba)
        QSKIP("python3-jieba is not installed");
    QFETCH(QStringList, flags);
    const QString text = QStringLiteral("我的书和你的书。Qt很好, 学习学习");
    // The input path must be the last argument, behind the mode and the three flags.
    const QString output = run(QStringLiteral("./Utilities/JieBa.py"),
                               QStringList{QStringLiteral("freq")} + flags + QStringList{input(text)});
    const FrequencyTable table = parseFrequencyOutput(extendOutput(output), 5);
    // The output is given as the message because a script error would show up here first, as a
    // title that does not fit.
    QVERIFY2(table.title.startsWith(QStringLiteral("总词数: ")), qPrintable(output));
    QTEST(rowsOf(table), "rows");
}

void TestAnalysisScripts::partOfSpeechTagging()
{
    if (!jieba)
        QSKIP("python3-jieba is not installed");
    // The same file is tagged twice. With "false" the full stop and Qt are missing from the tagged
    // line; with "true" they appear with the tags x and eng.
    const QString path = input(QStringLiteral("我来到北京。Qt"));
    QString output = run(QStringLiteral("./Utilities/JieBa.py"), {QStringLiteral("flag"), QStringLiteral("false"), path});
    QVERIFY2(output.startsWith(QStringLiteral("我/r 来到/v 北京/ns\n")), qPrintable(output));
    // A summary follows the tagged text, giving the tag, its name and the number of words found.
    QVERIFY(output.contains(QStringLiteral("ns = 地名: 1")));
    output = run(QStringLiteral("./Utilities/JieBa.py"), {QStringLiteral("flag"), QStringLiteral("true"), path});
    QVERIFY2(output.startsWith(QStringLiteral("我/r 来到/v 北京/ns 。/x Qt/eng\n")), qPrintable(output));
}

void TestAnalysisScripts::highlight()
{
    if (!jieba)
        QSKIP("python3-jieba is not installed");
    // The text contains "<b>" and "&" on purpose: the script has to escape them, otherwise the
    // document would lose them as markup.
    const QString output = run(QStringLiteral("./Utilities/JieBa.py"),
                               {QStringLiteral("highlight"), QStringLiteral("n"),
                                input(QStringLiteral("小猫追蝴蝶 <b>&\n妈妈在厨房"))});
    QString html;
    QString summary;
    QVERIFY2(splitHighlightOutput(output, &html, &summary), qPrintable(output));
    QVERIFY(summary.startsWith(QStringLiteral("词性 n (名词): 共 4 处")));

    QTextDocument document;
    // Comparing the plain text after loading proves that highlighting changes only the look, not a
    // character or a line break.
    document.setHtml(html);
    QCOMPARE(document.toPlainText(), QStringLiteral("小猫追蝴蝶 <b>&\n妈妈在厨房"));
    // A fragment is a run of text with one format, so each highlighted word is a fragment of its
    // own and can be collected by its colour. The result is the four nouns, matching the 4 places
    // named in the summary.
    QStringList coloured;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().foreground().color() == QColor(Qt::red))
                coloured << it.fragment().text();
    QCOMPARE(coloured, QStringList({"小猫", "蝴蝶", "妈妈", "厨房"}));
}

void TestAnalysisScripts::wordCloud()
{
    if (!wordcloud)
        QSKIP("python3-wordcloud is not installed");
    const QString mask = QStringLiteral("./WordCloudImages/心形.png");
    QVERIFY(QFileInfo::exists(mask));
    // Repeating the sentences gives the script plenty of words to draw.
    QString text;
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral("春天来了，花儿开了，小鸟在树上唱歌。我们一起去公园散步。\n");
    // Through the program's runner, which gives the script a temporary folder of its own.
    const AnalysisRunResult result = runAnalysisScript(
        QStringLiteral("./Utilities/WordCloud.py"),
        {mask, QStringLiteral("#102030"), QStringLiteral("60"), QStringLiteral("200")}, &text, nullptr);
    QVERIFY2(result.succeeded(), qPrintable(result.output));
    // The script names the file it wrote, but the picture itself is taken from the result, as its
    // folder is gone by now.
    QVERIFY(result.output.contains(QStringLiteral("WordCloud.png")));
    const QImage image = result.wordCloud;
    QVERIFY(!image.isNull());
    // The picture takes its size from the mask.
    QCOMPARE(image.size(), QImage(mask).size());
    // The background colour, and words drawn over it.
    QCOMPARE(image.pixelColor(0, 0), QColor(0x10, 0x20, 0x30));
    // Every 5th pixel in both directions is looked at. A bare background would give one colour, so
    // more than 10 show that words were drawn.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 10);
}

void TestAnalysisScripts::wordCloudFailures_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("text");
    // The first argument must be an existing picture: a missing file, an empty name, a text file
    // and a folder each fail in a different way inside the script, but have to end alike.
    QTest::newRow("missing mask") << QStringLiteral("./WordCloudImages/none.png") << "#FFFFFF"
                                  << QStringLiteral("春天来了春天来了");
    QTest::newRow("bad colour") << QStringLiteral("./WordCloudImages/圆形.png") << "nocolour"
                                << QStringLiteral("春天来了春天来了");
    // Only function words and punctuation are given, so filtering leaves nothing to draw, and that
    // has to be reported as an error too.
    QTest::newRow("no words") << QStringLiteral("./WordCloudImages/圆形.png") << "#FFFFFF"
                              << QStringLiteral("的了。，");
    QTest::newRow("empty mask") << QString() << "#FFFFFF" << QStringLiteral("春天来了春天来了");
    QTest::newRow("mask not a picture") << QStringLiteral("./Utilities/analysistext.py") << "#FFFFFF"
                                        << QStringLiteral("春天来了春天来了");
    QTest::newRow("mask a folder") << QStringLiteral("./WordCloudImages") << "#FFFFFF"
                                   << QStringLiteral("春天来了春天来了");
}

void TestAnalysisScripts::wordCloudFailures()
{
    if (!wordcloud)
        QSKIP("python3-wordcloud is not installed");
    QFETCH(QString, mask);
    QFETCH(QString, colour);
    QFETCH(QString, text);
    // run() points TMPDIR at this folder, so a picture would appear here. It is deleted beforehand
    // so that the last check speaks about this run alone.
    const QString picture = QDir(tempDir).filePath(QStringLiteral("WordCloud.png"));
    QFile::remove(picture);
    // Starts at 0, so the check for failure passes only if the run really delivered another code.
    int exitCode = 0;
    const QString output = run(QStringLiteral("./Utilities/WordCloud.py"),
                               {mask, colour, QStringLiteral("40"), QStringLiteral("100"), input(text)},
                               &exitCode);
    QVERIFY(exitCode != 0);
    // One plain line, never a traceback.
    QVERIFY2(!output.trimmed().isEmpty() && !output.trimmed().contains(QLatin1Char('\n')), qPrintable(output));
    QVERIFY(!output.contains(QStringLiteral("Traceback")));
    QVERIFY(!QFileInfo::exists(picture));
}

void TestAnalysisScripts::badCommandLines_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("arguments");
    // Each row breaks one rule of the command line: a missing or unreadable input, a flag other
    // than true or false, an unknown mode, an empty tag or a word where a number belongs.
    QTest::newRow("no input") << "./Utilities/CharFreqCounter.py" << QStringList{"false"};
    QTest::newRow("missing file") << "./Utilities/CharFreqCounter.py" << QStringList{"false", "/none/x.txt"};
    QTest::newRow("bad flag") << "./Utilities/CharFreqCounter.py" << QStringList{"yes", "/none/x.txt"};
    QTest::newRow("unknown mode") << "./Utilities/JieBa.py" << QStringList{"cut", "/none/x.txt"};
    QTest::newRow("missing jieba input") << "./Utilities/JieBa.py" << QStringList{"seg", "/none/x.txt"};
    QTest::newRow("highlight without tag") << "./Utilities/JieBa.py" << QStringList{"highlight", "", "/none/x.txt"};
    QTest::newRow("word cloud numbers") << "./Utilities/WordCloud.py"
                                        << QStringList{"m.png", "#FFFFFF", "big", "100", "/none/x.txt"};
}

// There is no skip for missing modules, because a script without its module is likewise expected
// to end with one line and a non-zero code.
void TestAnalysisScripts::badCommandLines()
{
    QFETCH(QString, script);
    QFETCH(QStringList, arguments);
    int exitCode = 0;
    const QString output = run(script, arguments, &exitCode);
    QVERIFY(exitCode != 0);
    QVERIFY2(!output.trimmed().isEmpty() && !output.trimmed().contains(QLatin1Char('\n')), qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("Traceback")), qPrintable(output));
    // The end tag is what splitHighlightOutput takes as the sign of a complete document, so an
    // error message must not contain it.
    QVERIFY(!output.contains(QStringLiteral("</html>")));
}

void TestAnalysisScripts::unforeseenErrorsAreOneLine_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("module");  // the body of a broken jieba module
    QTest::addColumn<QString>("line");
    const QStringList seg{"seg"};
    // The error text contains a line break, written as \n inside the Python string. The script has
    // to replace it with a space to keep its promise of one line.
    QTest::newRow("error in a module") << "./Utilities/JieBa.py" << seg
                                       << QByteArray("raise ValueError('broken\\nmodule')\n")
                                       << QStringLiteral("脚本运行出错: ValueError: broken module");
    // jieba itself is found, but an import inside it fails. The message must name the module that
    // is really missing and not jieba.
    QTest::newRow("missing module") << "./Utilities/JieBa.py" << seg
                                    << QByteArray("import no_such_module_here\n")
                                    << QStringLiteral("缺少 Python 模块: no_such_module_here");
    // The word cloud script loads jieba as well, so the same broken module stops it, and the error
    // must be reported in the same form.
    QTest::newRow("word cloud") << "./Utilities/WordCloud.py"
                                << QStringList{"./WordCloudImages/圆形.png", "#FFFFFF", "40", "100"}
                                << QByteArray("raise RuntimeError('no')\n")
                                << QStringLiteral("脚本运行出错: RuntimeError: no");
}

void TestAnalysisScripts::unforeseenErrorsAreOneLine()
{
    QFETCH(QString, script);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, module);
    QFETCH(QString, line);
    // Serves as PYTHONPATH, so the broken package is found before an installed jieba. The test
    // therefore gives the same result whether or not the real one is there.
    const QString modules = folder.filePath(QStringLiteral("broken"));
    // Python runs __init__.py when the package is imported, so its body decides which error
    // occurs. Each data row overwrites it.
    writeFile(modules + QStringLiteral("/jieba/__init__.py"), module);
    int exitCode = 0;
    // The input path is appended to the fetched copy of the arguments, as both scripts expect it
    // last.
    const QString output = run(script, arguments << input(QStringLiteral("春天来了春天来了")), &exitCode, modules);
    QCOMPARE(exitCode, 1);
    // The whole output is compared, so not a single extra line, such as part of a traceback, can
    // pass.
    QCOMPARE(output, line + QLatin1Char('\n'));
}

TESSARINE_TEST_MAIN(TestAnalysisScripts)
#include "tst_analysisscripts.moc"
