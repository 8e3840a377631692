/*
 * Checks the code that turns the raw text of the analysis scripts into what the program shows:
 * frequency tables and charts, highlighted documents with a summary, pictures in the editor, and
 * the list of part-of-speech tags. Text goes through extendOutput before parseFrequencyOutput, and
 * the resulting table is compared directly or handed on to renderFrequencyChart. Most cases are
 * data-driven, so a slot with the suffix _data supplies the rows for the slot it is named after.
 * The two tag file tests share process-wide state, namely the current directory and two global
 * lists, so both clear the lists before loading and put the directory back afterwards.
 */
#include "app/globals.h"
#include "language/analysisoutput.h"
#include "language/frequencychart.h"
#include "language/partofspeech.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextImageFormat>
#include <QUrl>

namespace {

// Picks one field out of the rows, in table order, so that a whole table can be compared with a
// single list column of the test data.
QStringList labels(const FrequencyTable &table)
{
    QStringList list;
    for (const FrequencyRow &row : table.rows)
        list << row.label;
    return list;
}

QList<double> values(const FrequencyTable &table)
{
    QList<double> list;
    for (const FrequencyRow &row : table.rows)
        list << row.value;
    return list;
}

// Makes the parent folders first, because QFile does not create them. The bytes reach the disk
// when the QFile goes out of scope, so the caller can read the file straight after this returns.
// QVERIFY contains a plain return, which is why the function has to be void.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestAnalysisOutput : public QObject
{
    Q_OBJECT

private slots:
    void frequencyOutput_data();
    void frequencyOutput();
    void scriptOutputStopsAtZeroByte();
    void highlightOutput_data();
    void highlightOutput();
    void chartPicture_data();
    void chartPicture();
    void pictureStaysWithoutItsFile();
    void partOfSpeechFile();
    void shippedPartOfSpeechFile();
};

void TestAnalysisOutput::frequencyOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("topN");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<double>>("values");

    // Three heading lines come before the data: the first two are joined into the title, each
    // followed by a comma and a space, and the third, the column heading, is dropped.
    const QString heading = QStringLiteral("总字数: 3\n不同的字: 2\n字 -> 百分比% (次数)\n");
    QTest::newRow("two rows")
        << heading + QStringLiteral("的 -> 66.67% (2)\n了 -> 33.33% (1)\n") << 20
        << QStringLiteral("总字数: 3, 不同的字: 2, ") << QStringList{"的", "了"}
        << QList<double>{66.67, 33.33};
    // The percentage is taken from the text and not worked out from the counts: 2 of 3 would be
    // 66.67, but the row says 50% and 50 is expected. With a limit of 2 the third row is cut,
    // while the title keeps the totals of the whole text.
    QTest::newRow("top N cuts the rows")
        << heading + QStringLiteral("的 -> 50% (2)\n了 -> 25% (1)\n是 -> 25% (1)\n") << 2
        << QStringLiteral("总字数: 3, 不同的字: 2, ") << QStringList{"的", "了"}
        << QList<double>{50, 25};
    // Progress lines and empty lines have to go before the heading lines are counted. Here one
    // progress line stands before the title lines and another between them and the column heading
    // "h", yet 北京 must still be the first data row. No carriage return may be left in the title or
    // label.
    QTest::newRow("progress lines, CR LF and empty lines")
        << QStringLiteral("正在处理文件: /a.txt\r\n总词数: 1\r\n\r\n不同的词: 1\r\n正在处理文件: /b.txt\r\n"
                          "h\r\n北京 -> 100.00% (1)\r\n")
        << 20 << QStringLiteral("总词数: 1, 不同的词: 1, ") << QStringList{"北京"}
        << QList<double>{100};
    // The label in "ab>10%" has no " -" before the ">", and must still come out whole. Rows
    // without a number between ">" and "%" are passed over and do not use up the limit: two of the
    // four lines are rejected, and with a limit of 2 the last line is still reached.
    QTest::newRow("short label kept, row without value left out")
        << heading + QStringLiteral("ab>10%\nno value here\nxyz>abc%\n的 -> 5%\n") << 2
        << QStringLiteral("总字数: 3, 不同的字: 2, ") << QStringList{"ab", "的"}
        << QList<double>{10, 5};
    // Even an empty output reaches the parser as a line of dashes, since extendOutput adds one;
    // that line must not turn up in the title.
    QTest::newRow("no output") << QString() << 20 << QString() << QStringList() << QList<double>();
}

void TestAnalysisOutput::frequencyOutput()
{
    QFETCH(QString, output);
    QFETCH(int, topN);
    const FrequencyTable table = parseFrequencyOutput(extendOutput(output), topN);
    QTEST(table.title, "title");
    QTEST(labels(table), "labels");
    QTEST(values(table), "values");
    // Each row also keeps its source line, which has to be found literally in the script's output.
    for (const FrequencyRow &row : table.rows)
        QVERIFY(output.contains(row.line));
}

void TestAnalysisOutput::scriptOutputStopsAtZeroByte()
{
    // The length 7 is two characters of three UTF-8 bytes each plus the newline. The zero byte is
    // added as an array of its own because a plain C string would end there, and "tail" behind it
    // must be dropped.
    QCOMPARE(decodeScriptOutput(QByteArray("北京\n", 7) + QByteArray(1, '\0') + "tail"),
             QStringLiteral("北京\n"));
    // The separator is 40 dashes on a line of their own, put in front of the text.
    QCOMPARE(extendOutput(QStringLiteral("x")), QString(40, QLatin1Char('-')) + QStringLiteral("\nx"));
}

void TestAnalysisOutput::highlightOutput_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("summary");

    // The line breaks around the summary are trimmed, while the document part ends exactly with
    // its end tag.
    QTest::newRow("document and summary")
        << QStringLiteral("<html><body>猫</body></html>\n词性 n: 1\n") << true
        << QStringLiteral("<html><body>猫</body></html>") << QStringLiteral("词性 n: 1");
    QTest::newRow("first end tag counts")
        << QStringLiteral("<html></html>a</html>") << true << QStringLiteral("<html></html>")
        << QStringLiteral("a</html>");
    // Without an end tag there is no complete document, so neither part is handed out, not even
    // the text that did arrive. A usage message printed by the script takes the same path.
    QTest::newRow("cut off") << QStringLiteral("<html><body>猫") << false << QString() << QString();
    QTest::newRow("script error") << QStringLiteral("用法: ...") << false << QString() << QString();
}

void TestAnalysisOutput::highlightOutput()
{
    QFETCH(QString, output);
    // Both strings start with old content, so the incomplete cases also prove that the function
    // empties them instead of leaving them untouched.
    QString html = QStringLiteral("old");
    QString summary = QStringLiteral("old");
    QTEST(splitHighlightOutput(output, &html, &summary), "complete");
    QTEST(html, "html");
    QTEST(summary, "summary");
}

void TestAnalysisOutput::chartPicture_data()
{
    QTest::addColumn<bool>("bar");
    QTest::addColumn<QString>("output");
    // The lines a, b and c fill the places of the three heading lines, so the two percentages are
    // the only data. The empty cases below stop after the two title lines.
    const QString rows = QStringLiteral("a\nb\nc\n的 -> 60%\n了 -> 40%\n");
    QTest::newRow("pie") << false << rows;
    QTest::newRow("bar") << true << rows;
    // A run without data rows still gives a (titled, empty) chart.
    QTest::newRow("empty pie") << false << QStringLiteral("a\nb\n");
    QTest::newRow("empty bar") << true << QStringLiteral("a\nb\n");
}

void TestAnalysisOutput::chartPicture()
{
    QFETCH(bool, bar);
    QFETCH(QString, output);
    const FrequencyTable table = parseFrequencyOutput(extendOutput(output), 20);
    // The last argument gives the side of a square picture, for pies and bars alike.
    const QImage image = renderFrequencyChart(table, bar, 600);
    QCOMPARE(image.size(), QSize(600, 600));
    // Not one flat colour: the chart was drawn.
    const QImage small = image.convertToFormat(QImage::Format_RGB32);
    // Looking at every 7th pixel in both directions gives 86 x 86 samples for 600 x 600, enough to
    // meet text or shapes without reading the whole image. An empty chart has to pass the same
    // limit.
    QSet<QRgb> colours;
    for (int y = 0; y < small.height(); y += 7)
        for (int x = 0; x < small.width(); x += 7)
            colours.insert(small.pixel(x, y));
    QVERIFY(colours.size() > 3);
}

// Inserts a picture between two characters, deletes its file and then expects the document to
// still hold the pixels. This matters because pictures come from temporary files that do not
// outlast a run.
void TestAnalysisOutput::pictureStaysWithoutItsFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ZenithEditionchart.png"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(name));

    QTextEdit editor;
    editor.setPlainText(QStringLiteral("前后"));
    QTextCursor cursor = editor.textCursor();
    // Position 1 lies between the two characters, so the order afterwards must be 前, picture, 后.
    cursor.setPosition(1);
    editor.setTextCursor(cursor);
    insertPicture(&editor, name, image);
    // The file has to be gone before the resource is asked for, otherwise the image could have
    // been loaded from disk and the check would prove nothing.
    QVERIFY(QFile::remove(name));

    // Two characters, one object character for the picture and the paragraph separator that ends
    // every block make 4.
    QCOMPARE(editor.document()->characterCount(), 4);
    // The first fragment of the first block is 前; one step further is the picture, which is a
    // fragment of its own because its format differs.
    QTextBlock::iterator it = editor.document()->begin().begin();
    ++it;
    QVERIFY(it.fragment().charFormat().isImageFormat());
    QCOMPARE(it.fragment().charFormat().toImageFormat().name(), name);
    const QImage kept = editor.document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    QCOMPARE(kept.size(), QSize(40, 30));
    QCOMPARE(kept.pixelColor(5, 5), QColor(Qt::green));
}

void TestAnalysisOutput::partOfSpeechFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The loader finds the file by a path relative to the current directory, so the test moves
    // into an empty folder and remembers where it came from.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // Loading adds to these lists and does not replace them, so entries from an earlier load would
    // spoil the counts below.
    g_partOfSpeechTagList.clear();
    g_partOfSpeechNameList.clear();

    // A missing file is reported by the return value and leaves the lists empty.
    QVERIFY(!parseJieBaFlagConfigFile());
    QVERIFY(g_partOfSpeechTagList.isEmpty());

    // Of these lines n, v and x survive. Spaces, the carriage return and the trailing comment are
    // stripped; "broken line" has no equals sign and "a=b=c" has two, so both are skipped; nr is
    // dropped because its name 名词 already belongs to n.
    writeFile(QStringLiteral("Utilities/JieBa/JieBaFlag.ini"),
              QByteArray("# comment\n"
                         "n = 名词  # trailing comment\n"
                         "\n"
                         "   \n"
                         "  v  =动词\r\n"
                         "broken line\n"
                         "a=b=c\n"
                         "nr = 名词\n"
                         "x = 非语素字\n"));
    QVERIFY(parseJieBaFlagConfigFile());
    QCOMPARE(g_partOfSpeechTagList, QStringList({"n", "v", "x"}));
    QCOMPARE(g_partOfSpeechNameList, QStringList({"名词", "动词", "非语素字"}));

    // A second load adds nothing already listed.
    QVERIFY(parseJieBaFlagConfigFile());
    QCOMPARE(g_partOfSpeechTagList.size(), 3);
    // The process leaves the temporary folder before QTemporaryDir deletes it at the end of the
    // scope.
    QDir::setCurrent(cwd);
}

void TestAnalysisOutput::shippedPartOfSpeechFile()
{
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(TestSupport::programDir());
    g_partOfSpeechTagList.clear();
    g_partOfSpeechNameList.clear();
    QVERIFY(parseJieBaFlagConfigFile());
    QFile file(QStringLiteral("Utilities/JieBa/JieBaFlag.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Counts the entries independently of the loader. As the loader skips malformed lines and
    // repeated names, equal numbers below mean that the file has neither.
    int entries = 0;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            ++entries;
    QDir::setCurrent(cwd);
    // Every line is read, and no name is given twice.
    QCOMPARE(g_partOfSpeechTagList.size(), entries);
    QCOMPARE(g_partOfSpeechNameList.size(), entries);
    QCOMPARE(QSet<QString>(g_partOfSpeechTagList.begin(), g_partOfSpeechTagList.end()).size(), entries);
    // Every tag jieba gives its words is offered, each once.
    for (const char *tag : {"n", "nr", "ns", "nt", "nz", "v", "vn", "a", "ad", "d", "r", "m", "q",
                            "p", "c", "u", "uj", "ul", "i", "l", "eng", "x"})
        QCOMPARE(g_partOfSpeechTagList.count(QLatin1String(tag)), 1);
    // The two lists are parallel: the name of a tag stands at the same index as the tag itself.
    QCOMPARE(g_partOfSpeechNameList.at(g_partOfSpeechTagList.indexOf(QStringLiteral("n"))),
             QStringLiteral("名词"));
}

TESSARINE_TEST_MAIN(TestAnalysisOutput)
#include "tst_analysisoutput.moc"
