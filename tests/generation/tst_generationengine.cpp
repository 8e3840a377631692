/*
 * Exercises text generation from templates at two levels: GenerationEngine called directly, where
 * the returned pieces are compared, and MainWindow's autoGenFinal and autoGenStart, where
 * paragraphs, files or list items are. Before a test, init makes a new program folder copy, clears
 * the settings and calls setUpWindow, whose hooks read and write members of the test object. A
 * test therefore steers a run by setting batch, titleCount or editor, and afterwards reads what
 * the hooks noted. Templates are named by relative paths, so the current directory matters.
 * Message boxes are modal, so their answer has to be scheduled before the call that raises them.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "generation/generationengine.h"
#include "tests/generation/templatefixture.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <memory>

namespace {

// The outer list holds a template's entries, which are generated one after another; the inner list
// holds the wordings of one entry, of which one is drawn. {{"a"}, {"b"}} thus gives a and then b,
// while {{"a", "b"}} gives a or b. An empty inner list yields nothing but still takes up an index.
typedef QList<QStringList> Entries;

// Stands in for the paragraph holder: keeps the records it is given and
// tells when it goes.
class RecordHolder : public QTextBlockUserData
{
public:
    // The flag is optional and not owned. When one is given it must outlive the holder, because
    // the destructor writes through the pointer.
    explicit RecordHolder(const GenerationRecordList &records, bool *deleted = nullptr)
        : records(records), deleted(deleted)
    {
    }
    // A text block owns its user data, so this runs when the paragraph is removed, the data is
    // replaced or the document is destroyed.
    ~RecordHolder() override
    {
        if (deleted)
            *deleted = true;
    }
    // These are shared pointers: a record stays alive as long as one holder or one copied list
    // still refers to it.
    GenerationRecordList records;
    bool *deleted;
};

// A reference [name] is looked up under this same path, so the name given here must match the text
// between the brackets exactly.
void writeAtom(const QString &name, const Entries &entries)
{
    writeTemplate(QStringLiteral("Templates/Atom/") + name + QStringLiteral(".tsm"), entries);
}

// The acceptance fixture: the template 测试 and the atoms 甲 and 乙.
void writeFixture(const QString &templateFile)
{
    // The first entry is cut at the reference, so its text and what the atom gives become separate
    // paragraphs. The second entry is empty and produces none, yet it keeps its number, which is
    // why 结尾 is found at index path {2, 0} and not {1, 0}.
    writeTemplate(templateFile, {{QStringLiteral("他叫__MAN1_NAME__。[甲]")}, {}, {QStringLiteral("结尾")}});
    // The atom cites another atom, so records nest: text from 乙 carries the template's record,
    // then the one of 甲, then its own.
    writeAtom(QStringLiteral("甲"), {{QStringLiteral("甲一[乙]")}});
    // Two entries and not two wordings, so both lines appear, in this order.
    writeAtom(QStringLiteral("乙"), {{QStringLiteral("乙一")}, {QStringLiteral("乙二")}});
}

// No entry of the fixture has more than one wording, so this result does not depend on the random
// seed.
const QStringList FIXTURE_PARAGRAPHS{QStringLiteral("他叫张三。"), QStringLiteral("甲一"),
                                     QStringLiteral("乙一"), QStringLiteral("乙二"),
                                     QStringLiteral("结尾")};

// Empty paragraphs are listed too. A document has at least one block, so an empty editor gives a
// list with one empty string, and a stray blank paragraph makes a comparison fail.
QStringList paragraphs(const QTextEdit &editor)
{
    QStringList list;
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next())
        list << b.text();
    return list;
}

// Record-list length per paragraph, -1 for a paragraph without holder.
QList<int> recordCounts(const QTextEdit &editor)
{
    // The cast is unchecked and relies on the attachRecords hook of setUpWindow having put a
    // RecordHolder on the block. A result of 0 means a holder with an empty list, which is
    // different from -1.
    QList<int> list;
    for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next()) {
        auto *holder = static_cast<RecordHolder *>(b.userData());
        list << (holder ? holder->records.size() : -1);
    }
    return list;
}

// Returns a copy whose shared pointers keep the records alive while the copy exists. A paragraph
// without a holder gives an empty list, so first() and last() may be called only where a record is
// expected.
GenerationRecordList recordsOf(const QTextEdit &editor, int blockNumber)
{
    auto *holder = static_cast<RecordHolder *>(editor.document()->findBlockByNumber(blockNumber).userData());
    return holder ? holder->records : GenerationRecordList();
}

// Presses OK on the next count message boxes, one after another.
void answerMessageBoxes(int count, QStringList *texts)
{
    // Ends the recursion: the handler of the last expected box schedules nothing further.
    if (count <= 0)
        return;
    // The handler runs later, from inside the modal loop, so the list behind texts must still
    // exist when the box appears.
    TestSupport::answerNextModal([count, texts](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        // Another kind of modal window is closed so that the blocked call can return. Its text is
        // not recorded, so the caller's comparison fails instead of the test hanging.
        if (!box) {
            widget->close();
            return;
        }
        texts->append(box->text());
        // The next answer is scheduled before the click, so that it is already waiting when the
        // command goes on to its next box.
        answerMessageBoxes(count - 1, texts);
        box->button(QMessageBox::Ok)->click();
    });
}

// A file that cannot be opened gives a marker text, which keeps it distinguishable from an empty
// file in a failed comparison.
QString readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Receives the folders handed to the desktop.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // The slot is registered by its name as a string in init, so a rename here has to be made
    // there as well; the compiler will not notice a mismatch.
    void open(const QUrl &url) { urls << url; }
};

// Qt Test runs the private slots as tests, with init and cleanup around each test and around each
// row of its data table. A function ending in _data fills the table for the test of the same name.
class TestGenerationEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fixtureInDocument();
    void fixtureAsTitle();
    void insertAtCursor_data();
    void insertAtCursor();
    void references_data();
    void references();
    void repeatedReferenceDrawsIndependently();
    void atomDepthBound_data();
    void atomDepthBound();
    void failures_data();
    void failures();
    void highlightWrapsPieces();
    void recordsFreedWithTheirParagraphs();
    void blockUserDataWithoutEditor();
    void splitContent_data();
    void splitContent();
    void generateFromContent();
    void driverDocumentRun();
    void driverBatch_data();
    void driverBatch();
    void batchFileNeverOverwritten();
    void driverTitles();
    void driverPoem();
    void progressWhileRunning_data();
    void progressWhileRunning();

private:
    void setUpWindow();

    // Members are destroyed in reverse order, so the folder, declared first, outlasts the window
    // and the editor even where cleanup has not run.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTextEdit> editor;
    UrlSink urlSink;
    // Filled by the saveHistories hook in the order of the calls, so a comparison with a
    // one-element list also proves that there was exactly one call.
    QList<GenerationTemplateClass> savedHistories;
    QStringList accessoryItems;
    int accessoryShown = 0;
    // The hook reads this when it is called, so a test may set it after the window has been built.
    // The same holds for titleCount.
    GenerationBatchSettings batch;
    int titleCount = 0;
};

void TestGenerationEngine::init()
{
    dir = std::make_unique<QTemporaryDir>();
    // If this fails, Qt Test skips the test function.
    QVERIFY(dir->isValid());
    // The folder copy and the cleared settings come before setUpWindow, so that the window is
    // constructed with both already in place.
    TestSupport::useProgramFolderCopy(*dir);
    TestSupport::clearSettings();
    g_autoGenBatch = false;
    // A fixed seed makes draws from std::rand repeat from one run of the tests to the next.
    std::srand(7);
    // File addresses go to urlSink, so a successful batch run opens no file manager and the test
    // can see which folder was handed over.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urlSink, "open");
    urlSink.urls.clear();
    savedHistories.clear();
    accessoryItems.clear();
    accessoryShown = 0;
    batch = GenerationBatchSettings();
    titleCount = 0;
    setUpWindow();
}

void TestGenerationEngine::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    editor.reset();
    window.reset();
    g_autoGenBatch = false;
    // The process leaves the temporary folder before it is deleted; on Windows a directory that is
    // some process's current one cannot be removed.
    QDir::setCurrent(QDir::tempPath());
    dir.reset();
}

// Can be called again in the middle of a test to get back to a new window, an empty editor and the
// standard hooks. Text and holders of the former editor are lost.
void TestGenerationEngine::setUpWindow()
{
    editor.reset();
    window.reset();
    window = std::make_unique<MainWindow>();
    editor = std::make_unique<QTextEdit>();
    GenerationHooks &hooks = window->autoGenHooks;
    // The editor is looked up at each call, so one created by newDocument is seen at once. After
    // editor.reset() this returns null, which stands for no open document.
    hooks.activeEditor = [this]() { return editor.get(); };
    hooks.newDocument = [this]() { editor = std::make_unique<QTextEdit>(); };
    // Replaces markers in place and leaves the number of pieces alone. It knows a single marker;
    // others would stay in the text.
    hooks.substitute = [](QList<QString> &pieces) {
        for (QString &piece : pieces)
            piece.replace(QStringLiteral("__MAN1_NAME__"), QStringLiteral("张三"));
    };
    // setUserData hands the holder over to the block, so nothing here deletes it.
    hooks.attachRecords = [](QTextBlock &block, const GenerationRecordList &records) {
        block.setUserData(new RecordHolder(records));
    };
    hooks.saveHistories = [this](GenerationTemplateClass kind) { savedHistories << kind; };
    hooks.batchSettings = [this](GenerationTemplateClass) { return batch; };
    hooks.titleCount = [this]() { return titleCount; };
    // Showing the list also empties it, so titles left from an earlier run must not turn up beside
    // the new ones.
    hooks.showAccessoryList = [this]() {
        ++accessoryShown;
        accessoryItems.clear();
    };
    hooks.addAccessoryItem = [this](const QString &text) { accessoryItems << text; };
}

void TestGenerationEngine::fixtureInDocument()
{
    writeFixture(QStringLiteral("Templates/测试.tsm"));
    window->autoGenTemplateFile = QStringLiteral("Templates/测试.tsm");
    QString out;
    QVERIFY(window->autoGenFinal(out, QString()));
    QVERIFY(window->cursorTrackingEnabled);
    // The text went into the document, so the string argument stays as it was.
    QCOMPARE(out, QString());
    QCOMPARE(paragraphs(*editor), FIXTURE_PARAGRAPHS);
    // One record per level: 他叫张三。 and 结尾 come from the template alone, 甲一 adds the record of 甲,
    // and 乙一 and 乙二 add that of 乙 on top.
    QCOMPARE(recordCounts(*editor), (QList<int>{1, 2, 3, 3, 1}));

    const GenerationRecordList fourth = recordsOf(*editor, 3);
    QCOMPARE(fourth.last()->fileName, QStringLiteral("Templates/Atom/乙.tsm"));
    // An index path is the entry followed by the wording: {1, 0} is the second entry of 乙 and its
    // first wording.
    QCOMPARE(fourth.last()->indexPath, (QList<int>{1, 0}));
    QCOMPARE(fourth.last()->templateType, 1);
    const GenerationRecordList fifth = recordsOf(*editor, 4);
    QCOMPARE(fifth.last()->fileName, QStringLiteral("Templates/测试.tsm"));
    QCOMPARE(fifth.last()->indexPath, (QList<int>{2, 0}));

    // One template line's record is shared by everything cut from it.
    const GenerationRecordList first = recordsOf(*editor, 0);
    // Comparing shared pointers compares addresses, so this checks for the very same record object
    // and not for equal contents.
    for (int b = 1; b < 4; ++b)
        QVERIFY(recordsOf(*editor, b).first() == first.first());
    QVERIFY(recordsOf(*editor, 2).at(1) == recordsOf(*editor, 3).at(1));
    // The two lines come from different entries of 乙 and so need different records, although both
    // sit below the one record of 甲.
    QVERIFY(recordsOf(*editor, 2).at(2) != recordsOf(*editor, 3).at(2));
}

void TestGenerationEngine::fixtureAsTitle()
{
    // The file name 标题.tsm is what makes this a title run: the same fixture under another name
    // goes into the document.
    writeFixture(QStringLiteral("Templates/标题.tsm"));
    editor->setPlainText(QStringLiteral("原文"));
    // Batch mode is on to show that a title still goes to the string and not to a file.
    g_autoGenBatch = true;
    QString out = QStringLiteral("已有:");
    // An empty current template takes the file argument and keeps it.
    QVERIFY(window->autoGenFinal(out, QStringLiteral("Templates/标题.tsm")));
    QCOMPARE(window->autoGenTemplateFile, QStringLiteral("Templates/标题.tsm"));
    // The title is appended to what the string already held, and its pieces are joined without
    // line breaks.
    QCOMPARE(out, QStringLiteral("已有:") + FIXTURE_PARAGRAPHS.join(QString()));
    QCOMPARE(editor->toPlainText(), QStringLiteral("原文"));
}

void TestGenerationEngine::insertAtCursor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("expected");
    // The number of the paragraph that receives the third piece; the first piece is two paragraphs
    // earlier.
    QTest::addColumn<int>("lastHolderBlock");

    QTest::newRow("empty document") << QString() << 0 << QStringList{"一", "二", "三"} << 2;
    // At position 3 the paragraph is split: abc stays on its own, the pieces follow as new
    // paragraphs, and the rest, def, joins the last piece.
    QTest::newRow("inside a paragraph")
        << QStringLiteral("abcdef") << 3 << QStringList{"abc", "一", "二", "三def"} << 3;
    // Nothing stands before the cursor, so no paragraph break comes first, and abc joins the third
    // piece.
    QTest::newRow("start of a paragraph")
        << QStringLiteral("abc") << 0 << QStringList{"一", "二", "三abc"} << 2;
    // The line break counts as one position, so 3 lies behind the y. That paragraph is not empty,
    // so the first piece starts a new one.
    QTest::newRow("end of the document")
        << QStringLiteral("x\ny") << 3 << QStringList{"x", "y", "一", "二", "三"} << 4;
}

void TestGenerationEngine::insertAtCursor()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QStringList, expected);
    QFETCH(int, lastHolderBlock);

    // Three entries with one wording each, so the order and the text of the pieces are fixed.
    writeTemplate(QStringLiteral("Templates/三段.tsm"), {{"一"}, {"二"}, {"三"}});
    editor->setPlainText(text);
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(position);
    editor->setTextCursor(cursor);
    window->autoGenTemplateFile = QStringLiteral("Templates/三段.tsm");
    QString out;
    QVERIFY(window->autoGenFinal(out, QString()));
    QCOMPARE(paragraphs(*editor), expected);
    // Each piece's holder sits on the paragraph that ends with it.
    const int firstPiece = lastHolderBlock - 2;
    for (int k = 0; k < 3; ++k) {
        const GenerationRecordList records = recordsOf(*editor, firstPiece + k);
        QCOMPARE(records.size(), 1);
        // Piece k comes from entry k, which ties the holder to its own piece and not merely to
        // some piece of the run.
        QCOMPARE(records.first()->indexPath, (QList<int>{k, 0}));
    }
    // The paragraph in front of the insertion existed before the run and must not gain a holder
    // when it is split.
    if (firstPiece > 0)
        QVERIFY(!editor->document()->findBlockByNumber(firstPiece - 1).userData());
}

void TestGenerationEngine::references_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("expected");
    // The number of records per piece: 1 for the template's own text and 2 for text from an atom
    // it cites.
    QTest::addColumn<QList<int>>("counts");

    QTest::newRow("a reference alone") << QStringLiteral("[A]") << QStringList{"a1"} << QList<int>{2};
    QTest::newRow("text around two references")
        << QStringLiteral("p[A]q[B]r") << QStringList{"p", "a1", "q", "b1", "r"}
        << QList<int>{1, 2, 1, 2, 1};
    // A dot or a space does not belong in a name, so the brackets are ordinary text. No atom is
    // looked up, and the line stays one piece.
    QTest::newRow("not a name") << QStringLiteral("[a.b]和[a b]") << QStringList{"[a.b]和[a b]"}
                                << QList<int>{1};
    QTest::newRow("kana is no name") << QStringLiteral("[かな]") << QStringList{"[かな]"} << QList<int>{1};
    // The atom has entries but no wordings. It adds no piece, yet the text is still cut where it
    // was cited, giving x and y separately.
    QTest::newRow("atom without picks") << QStringLiteral("x[空]y") << QStringList{"x", "y"}
                                        << QList<int>{1, 1};
    // Producing nothing is a success with an empty list, not a failure.
    QTest::newRow("reference to nothing, alone") << QStringLiteral("[空]") << QStringList{}
                                                 << QList<int>{};
    // The inner pair is the reference; the outer brackets remain as literal text on either side of
    // it.
    QTest::newRow("brackets around a reference")
        << QStringLiteral("[[A]]") << QStringList{"[", "a1", "]"} << QList<int>{1, 2, 1};
    QTest::newRow("bar in a name") << QStringLiteral("[A|B]") << QStringList{"ab"} << QList<int>{2};
}

void TestGenerationEngine::references()
{
    QFETCH(QString, content);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, counts);

    writeAtom(QStringLiteral("A"), {{"a1"}});
    writeAtom(QStringLiteral("B"), {{"b1"}});
    // A and B exist as atoms too, so a bar taken as a choice between them would give a1 or b1
    // instead of ab.
    writeAtom(QStringLiteral("A|B"), {{"ab"}});
    writeAtom(QStringLiteral("空"), {{}, {}});
    writeTemplate(QStringLiteral("Templates/引用.tsm"), {{content}});

    // The engine is used without a window, so the pieces are seen before any hook or document has
    // touched them.
    GenerationEngine engine;
    GeneratedPieces pieces;
    QCOMPARE(engine.generate(QStringLiteral("Templates/引用.tsm"), &pieces), GenerationEngine::Success);
    QStringList texts;
    QList<int> lengths;
    for (const GeneratedPiece &piece : pieces) {
        texts << piece.text;
        lengths << piece.records.size();
    }
    QCOMPARE(texts, expected);
    QCOMPARE(lengths, counts);
}

void TestGenerationEngine::repeatedReferenceDrawsIndependently()
{
    QStringList digits;
    for (int d = 0; d < 10; ++d)
        digits << QString::number(d);
    // One entry with ten wordings, so a reference draws a single digit. Ten entries would give all
    // ten digits in a row.
    writeAtom(QStringLiteral("A"), {digits});
    writeTemplate(QStringLiteral("Templates/两次.tsm"), {{"[A][A]"}});

    std::srand(12345);
    // Counts the runs in which both references drew the same digit. Of 400 runs about 40 are
    // expected, and the check below accepts 11 to 99. A draw shared by both references would give
    // 400.
    int same = 0;
    QSet<QString> seen;
    const int runs = 400;
    for (int run = 0; run < runs; ++run) {
        GenerationEngine engine;
        GeneratedPieces pieces;
        QCOMPARE(engine.generate(QStringLiteral("Templates/两次.tsm"), &pieces), GenerationEngine::Success);
        QCOMPARE(pieces.size(), 2);
        if (pieces.at(0).text == pieces.at(1).text)
            ++same;
        seen << pieces.at(0).text + pieces.at(1).text;
    }
    // Independent draws agree about one time in ten.
    QVERIFY2(same > runs / 40 && same < runs / 4, qPrintable(QString::number(same)));
    // There are 100 possible pairs, and 400 independent runs reach nearly all of them. A draw
    // shared by both references could reach ten at most.
    QVERIFY(seen.size() > 60);
}

void TestGenerationEngine::atomDepthBound_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("succeeds");
    // The template itself is not a level: L1 to L16 are sixteen atoms, one inside the other.
    QTest::newRow("sixteen levels") << 16 << true;
    QTest::newRow("seventeen levels") << 17 << false;
}

void TestGenerationEngine::atomDepthBound()
{
    QFETCH(int, levels);
    QFETCH(bool, succeeds);
    // L1 refers to L2 and so on; the last one gives plain text.
    for (int level = 1; level < levels; ++level)
        writeAtom(QStringLiteral("L%1").arg(level), {{QStringLiteral("[L%1]").arg(level + 1)}});
    writeAtom(QStringLiteral("L%1").arg(levels), {{"底"}});
    writeTemplate(QStringLiteral("Templates/深.tsm"), {{"[L1]"}});

    GenerationEngine engine;
    GeneratedPieces pieces;
    const GenerationEngine::Status status = engine.generate(QStringLiteral("Templates/深.tsm"), &pieces);
    if (succeeds) {
        QCOMPARE(status, GenerationEngine::Success);
        QCOMPARE(pieces.size(), 1);
        QCOMPARE(pieces.first().text, QStringLiteral("底"));
        // One record for each atom on the way down and one for the template, so 17 for sixteen
        // levels.
        QCOMPARE(pieces.first().records.size(), levels + 1);
    } else {
        QCOMPARE(status, GenerationEngine::AtomTooDeep);
        // A failed run hands back no pieces, not even those made before the error.
        QVERIFY(pieces.isEmpty());
        // The message names the atom that lies beyond the bound, here L17.
        QVERIFY(engine.errorText().contains(QStringLiteral("Templates/Atom/L%1.tsm").arg(levels)));
    }
}

void TestGenerationEngine::failures_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("mode");
    // Only part of the message is expected here, because the wording around the file name differs
    // from case to case.
    QTest::addColumn<QString>("box");

    const QString missing = QStringLiteral("Templates/Atom/缺.tsm 未找到或格式错误!");
    QTest::newRow("missing atom, document") << QStringLiteral("x[缺]") << "document" << missing;
    QTest::newRow("missing atom, title") << QStringLiteral("x[缺]") << "title" << missing;
    QTest::newRow("missing atom, batch") << QStringLiteral("x[缺]") << "batch" << missing;
    // Empty content tells failures() to write no template, so the file itself is missing.
    QTest::newRow("missing template") << QString() << "document"
                                      << QStringLiteral("Templates/无.tsm 未找到或格式错误!");
    QTest::newRow("atom refers to itself") << QStringLiteral("[自]") << "document"
                                           << QStringLiteral("Templates/Atom/自.tsm");
    // The path stops after the shared first character, so either of the two atoms may be the one
    // at which the bound is hit.
    QTest::newRow("atoms refer to each other") << QStringLiteral("前[互甲]") << "batch"
                                               << QStringLiteral("Templates/Atom/互");
    // Every expansion asks for two more, which makes 65536 branches at sixteen levels. A run that
    // went on after the first reference beyond the bound would have that much work to do.
    QTest::newRow("self reference that multiplies") << QStringLiteral("[倍]") << "title"
                                                    << QStringLiteral("Templates/Atom/倍.tsm");
}

void TestGenerationEngine::failures()
{
    QFETCH(QString, content);
    QFETCH(QString, mode);
    QFETCH(QString, box);

    writeAtom(QStringLiteral("自"), {{"自己[自]"}});
    writeAtom(QStringLiteral("互甲"), {{"[互乙]"}});
    writeAtom(QStringLiteral("互乙"), {{"回[互甲]"}});
    writeAtom(QStringLiteral("倍"), {{"[倍][倍]"}});
    // The title mode follows from the file name and the batch mode from the global flag, so the
    // three modes need different preparations.
    QString templateFile = mode == QLatin1String("title") ? QStringLiteral("Templates/标题.tsm")
                                                          : QStringLiteral("Templates/坏.tsm");
    if (content.isEmpty())
        templateFile = QStringLiteral("Templates/无.tsm");
    else
        writeTemplate(templateFile, {{content}, {"尾"}});

    // The editor and the string get known contents first, so that a partial result of the failed
    // run would show.
    editor->setPlainText(QStringLiteral("原文"));
    g_autoGenBatch = mode == QLatin1String("batch");
    window->autoGenTemplateFile = templateFile;
    QString out = QStringLiteral("旧");
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    // A file name is passed in all three modes, yet on failure the file must not exist, not even
    // empty.
    QVERIFY(!window->autoGenFinal(out, QStringLiteral("batch.txt")));
    QVERIFY2(text.contains(box), qPrintable(text));
    QCOMPARE(out, QStringLiteral("旧"));
    QCOMPARE(paragraphs(*editor), QStringList{"原文"});
    QVERIFY(!QFile::exists(QStringLiteral("batch.txt")));
    // Cursor tracking has to be on again after a failure just as after a success.
    QVERIFY(window->cursorTrackingEnabled);
}

void TestGenerationEngine::highlightWrapsPieces()
{
    writeTemplate(QStringLiteral("Templates/色.tsm"), {{"红字"}, {"<b>粗</b>"}});
    window->autoGenTemplateFile = QStringLiteral("Templates/色.tsm");
    window->highlightAutoGenContent = true;
    window->highlightAutoGenContentColor = QStringLiteral("#ff0000");
    QString out;
    QVERIFY(window->autoGenFinal(out, QString()));
    // The pieces are inserted as rich text, so the tag turns into a format and is not shown.
    QCOMPARE(paragraphs(*editor), (QStringList{"红字", "粗"}));
    for (int b = 0; b < 2; ++b) {
        QTextCursor cursor(editor->document()->findBlockByNumber(b));
        // charFormat() describes the character before the cursor, so the cursor first has to step
        // over the first character of the paragraph.
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::red));
    }
    QTextCursor bold(editor->document()->findBlockByNumber(1));
    bold.movePosition(QTextCursor::NextCharacter);
    // The highlight colour is added around the piece and must not replace the formatting inside
    // it.
    QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Bold));
}

void TestGenerationEngine::recordsFreedWithTheirParagraphs()
{
    writeFixture(QStringLiteral("Templates/测试.tsm"));
    window->autoGenTemplateFile = QStringLiteral("Templates/测试.tsm");
    QString out;
    QVERIFY(window->autoGenFinal(out, QString()));
    // Weak pointers only, so that the test itself does not keep the records alive. The lists
    // returned by recordsOf are gone after the loop.
    QList<QWeakPointer<GenerationRecord>> weak;
    for (int b = 0; b < 5; ++b)
        for (const GenerationRecordPtr &record : recordsOf(*editor, b))
            weak << record;
    // The counts 1 + 2 + 3 + 3 + 1 of the five paragraphs; shared records are counted once per
    // paragraph.
    QCOMPARE(weak.size(), 10);
    // Clearing removes the paragraphs and so their holders. A record kept anywhere else, such as
    // in the window, would leave a weak pointer that is not null.
    editor->clear();
    for (const auto &record : weak)
        QVERIFY(record.isNull());
}

void TestGenerationEngine::blockUserDataWithoutEditor()
{
    window->autoGenHooks.activeEditor = []() { return nullptr; };
    // The holder is discarded, and with it its records.
    GenerationRecordPtr record = newTemplateReference(QStringLiteral("Templates/t.tsm"), {0, 0});
    const QWeakPointer<GenerationRecord> weak = record;
    // Allocated with new because setBlockUserData takes it over, even when there is no paragraph
    // to put it on.
    TextBlockUserData *holder = new TextBlockUserData({record});
    // Gives up the test's own reference, so the holder has the last one and the weak pointer shows
    // when the holder dies.
    record.reset();
    // Has to be announced before the call. The test also fails if the message does not appear.
    QTest::ignoreMessage(QtCriticalMsg, "!block.isValid()");
    window->setBlockUserData(holder);
    QVERIFY(weak.isNull());

    setUpWindow();
    editor->setPlainText(QStringLiteral("一\n二"));
    editor->moveCursor(QTextCursor::End);
    // An empty file name makes a holder with no record. It lands on the cursor's paragraph, the
    // second, which gives the counts -1 and 0.
    window->setBlockUserData(QString(), QModelIndex(), {});
    QCOMPARE(recordCounts(*editor), (QList<int>{-1, 0}));
}

void TestGenerationEngine::splitContent_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("plain") << QStringLiteral("只有文字") << QStringList{"只有文字"};
    // Empty content gives an empty list, not a list with one empty part.
    QTest::newRow("empty") << QString() << QStringList{};
    // The reference keeps its brackets, which is how it can be told from plain text later on.
    QTest::newRow("around") << QStringLiteral("前[A]后") << QStringList{"前", "[A]", "后"};
    QTest::newRow("adjacent") << QStringLiteral("[A][B]") << QStringList{"[A]", "[B]"};
    // The cut is looser than in a template: a name with a space is taken for a reference here, and
    // generateFromContent() shows that it is reported afterwards.
    QTest::newRow("any name") << QStringLiteral("x[a b]") << QStringList{"x", "[a b]"};
    QTest::newRow("across a line break") << QStringLiteral("[a\nb]c") << QStringList{"[a\nb]", "c"};
}

void TestGenerationEngine::splitContent()
{
    QFETCH(QString, content);
    QFETCH(QStringList, parts);
    QCOMPARE(window->splitContentByAtomTemplate(content), parts);
}

void TestGenerationEngine::generateFromContent()
{
    writeAtom(QStringLiteral("A"), {{"a<b>1</b>"}});
    // Taken before the run, so the check at the end notices a text file added beside the atoms.
    const QStringList textFilesBefore = QDir(QStringLiteral("Templates/Atom")).entryList({"*.txt"});
    editor->setPlainText(QStringLiteral("x"));
    editor->moveCursor(QTextCursor::End);
    // The command never writes files.
    g_autoGenBatch = true;
    window->autoGenTemplateFile = QStringLiteral("Templates/其它.tsm");

    QAction action;
    // The slot has no parameter, so the content travels as a property of the action that triggers
    // it. It mixes plain text, one atom that exists and two names that cannot be found.
    action.setProperty("content", QStringLiteral("前<i>[A]后[a b]末[../x]"));
    // autoGenFinal is overloaded; QOverload<> selects the form without arguments.
    connect(&action, &QAction::triggered, window.get(), QOverload<>::of(&MainWindow::autoGenFinal));
    QStringList boxes;
    answerMessageBoxes(2, &boxes);
    action.trigger();
    // Each invalid name gets its box and the command goes on.
    QCOMPARE(boxes, (QStringList{"Templates/Atom/a b.tsm 未找到或格式错误!",
                                 "Templates/Atom/../x.tsm 未找到或格式错误!"}));
    // Plain parts are inserted literally, so <i> stays visible, while the markup in the atom is
    // interpreted: a<b>1</b> shows as a1.
    QCOMPARE(paragraphs(*editor), (QStringList{"x", "前<i>", "a1", "后", "末"}));
    // Just the paragraph from the atom has a holder. It has one record, since no template stands
    // above the atom here.
    QCOMPARE(recordCounts(*editor), (QList<int>{-1, -1, 1, -1, -1}));
    QCOMPARE(recordsOf(*editor, 2).first()->fileName, QStringLiteral("Templates/Atom/A.tsm"));
    QCOMPARE(window->autoGenTemplateFile, QString());
    QCOMPARE(QDir(QStringLiteral("Templates/Atom")).entryList({"*.txt"}), textFilesBefore);
}

void TestGenerationEngine::driverDocumentRun()
{
    writeFixture(QStringLiteral("Templates/测试.tsm"));
    // Without an editor the activeEditor hook returns null, so the driver has to call newDocument
    // before it can insert.
    editor.reset();
    window->autoGenTemplateFile = QStringLiteral("Templates/测试.tsm");
    window->autoGenStart();
    // No document was open: a new one receives the text.
    QVERIFY(editor);
    QCOMPARE(paragraphs(*editor), FIXTURE_PARAGRAPHS);
    QCOMPARE(savedHistories, QList<GenerationTemplateClass>{GenerationTemplateClass::Other});
    QVERIFY(urlSink.urls.isEmpty());
}

void TestGenerationEngine::driverBatch_data()
{
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<QString>("folder");
    // Empty means the folder does not exist, a dash means it exists but is empty, and a .txt name
    // is a file placed in it beforehand.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QStringList>("written");
    // Empty for a run that succeeds; otherwise the complete text of the box that refuses it.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("historyClass");

    // Files are numbered from 0 with four digits after the base name.
    const QStringList three{"tmp0000.txt", "tmp0001.txt", "tmp0002.txt"};
    QTest::newRow("new folder") << "Templates/测试.tsm" << "out/批量" << "" << "tmp" << three << ""
                                << int(GenerationTemplateClass::Other);
    QTest::newRow("empty folder") << "Templates/软文.tsm" << "空" << "-" << "tmp" << three << ""
                                  << int(GenerationTemplateClass::Advertorial);
    QTest::newRow("folder with a file")
        << "Templates/广告.tsm" << "满" << "old.txt" << "tmp" << QStringList{"old.txt"}
        << QStringLiteral("请选择空目录，或输入不存在的目录，系统会自动为您创建。")
        << int(GenerationTemplateClass::Advertisement);
    // Joined to the folder, this name would lead to 新/../tmp0000.txt, which is a file outside the
    // chosen folder.
    QTest::newRow("name leaving the folder")
        << "Templates/测试.tsm" << "新" << "" << "../tmp" << QStringList{}
        << QStringLiteral("文件名不能包含“/”或“..”: ../tmp") << int(GenerationTemplateClass::Other);
}

void TestGenerationEngine::driverBatch()
{
    QFETCH(QString, templateFile);
    QFETCH(QString, folder);
    QFETCH(QString, existing);
    QFETCH(QString, baseName);
    QFETCH(QStringList, written);
    QFETCH(QString, box);
    QFETCH(int, historyClass);

    writeFixture(templateFile);
    if (!existing.isEmpty())
        QVERIFY(QDir().mkpath(folder));
    if (existing.endsWith(QLatin1String(".txt"))) {
        QFile file(folder + QLatin1Char('/') + existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    g_autoGenBatch = true;
    batch = GenerationBatchSettings{3, folder, baseName};
    window->autoGenTemplateFile = templateFile;
    editor->setPlainText(QStringLiteral("原文"));

    QString text;
    if (!box.isEmpty())
        TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    window->autoGenStart();
    QCOMPARE(text, box);
    // The inputs are saved once per start, also when the folder or the name is refused afterwards.
    QCOMPARE(savedHistories, QList<GenerationTemplateClass>{GenerationTemplateClass(historyClass)});
    // A folder that was never created lists as empty, which suits the row that expects no files.
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), written);
    QCOMPARE(editor->toPlainText(), QStringLiteral("原文"));
    if (!box.isEmpty()) {
        QVERIFY(urlSink.urls.isEmpty());
        // This is where the name ../tmp would have put the first file.
        QVERIFY(!QFile::exists(QStringLiteral("tmp0000.txt")));
        return;
    }
    // In a file each paragraph ends with a line break, the last one included.
    const QString expected = FIXTURE_PARAGRAPHS.join(QLatin1Char('\n')) + QLatin1Char('\n');
    for (const QString &name : written)
        QCOMPARE(readUtf8(folder + QLatin1Char('/') + name), expected);
    // The folder is opened once after the whole batch and not once per file.
    QCOMPARE(urlSink.urls, QList<QUrl>{QUrl::fromLocalFile(QDir(folder).absolutePath())});
}

void TestGenerationEngine::batchFileNeverOverwritten()
{
    // Pieces are written as the document would show them.
    writeTemplate(QStringLiteral("Templates/一段.tsm"), {{"新的"}, {"价格&lt;100元 \n <b>粗</b>"}});
    {
        QFile file(QStringLiteral("已有.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("旧的内容");
    }
    g_autoGenBatch = true;
    window->autoGenTemplateFile = QStringLiteral("Templates/一段.tsm");
    QString out;
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    QVERIFY(!window->autoGenFinal(out, QStringLiteral("已有.txt")));
    QCOMPARE(text, QStringLiteral("已有.txt 已存在，不能覆盖!"));
    QCOMPARE(readUtf8(QStringLiteral("已有.txt")), QStringLiteral("旧的内容"));

    // A folder that cannot be made: the run fails quietly.
    QVERIFY(!window->autoGenFinal(out, QStringLiteral("已有.txt/sub/x.txt")));
    // The same template succeeds with a new name, so the failures above were due to the target and
    // not to the template.
    QVERIFY(window->autoGenFinal(out, QStringLiteral("新.txt")));
    // As in rich text, &lt; becomes <, the run of spaces and line break shrinks to one space, and
    // the bold tag leaves just its text.
    QCOMPARE(readUtf8(QStringLiteral("新.txt")), QStringLiteral("新的\n价格<100元 粗\n"));
}

void TestGenerationEngine::driverTitles()
{
    // One wording per entry, so all titles of a run are alike and the order of the list need not
    // be guessed.
    writeTemplate(QStringLiteral("Templates/标题.tsm"), {{"春"}, {"夜"}});
    g_autoGenBatch = true;
    batch = GenerationBatchSettings{3, QStringLiteral("不用"), QStringLiteral("tmp")};
    window->autoGenTemplateFile = QStringLiteral("Templates/标题.tsm");
    // A title left from before; it has to be gone once the list is shown for the new run.
    accessoryItems << QStringLiteral("上次");
    titleCount = 3;
    window->autoGenStart();
    QCOMPARE(accessoryShown, 1);
    QCOMPARE(accessoryItems, (QStringList{"春夜", "春夜", "春夜"}));
    QCOMPARE(savedHistories, QList<GenerationTemplateClass>{GenerationTemplateClass::Title});
    // Batch mode and its settings are ignored for titles, so this folder must not have been
    // created.
    QVERIFY(!QFileInfo::exists(QStringLiteral("不用")));
    QVERIFY(urlSink.urls.isEmpty());

    // The count is asked before each run: the template changes after the
    // first run and goes away after the second.
    int asked = 0;
    // The first question leaves the template alone and yields 春夜, the second rewrites it and
    // yields 秋, the third removes it and the run fails. This works only because the template is
    // read anew for each title.
    window->autoGenHooks.titleCount = [&asked]() {
        ++asked;
        if (asked == 2)
            writeTemplate(QStringLiteral("Templates/标题.tsm"), {{"秋"}});
        else if (asked == 3)
            QFile::remove(QStringLiteral("Templates/标题.tsm"));
        // More than can be made, so the loop is ended by the failure and not by the count.
        return 5;
    };
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    window->autoGenStart();
    QCOMPARE(text, QStringLiteral("Templates/标题.tsm 未找到或格式错误!"));
    // Titles made before the failure remain in the list.
    QCOMPARE(accessoryItems, (QStringList{"春夜", "秋"}));
}

void TestGenerationEngine::driverPoem()
{
    QStringList lines;
    for (int k = 0; k < 5; ++k)
        lines << QStringLiteral("诗句%1").arg(k);
    // The first entry offers five lines and the second must not be used. The file name carries the
    // final sound in capitals.
    writeTemplate(QStringLiteral("Templates/诗歌/诗歌ONG=ONG-IONG.tsm"), {lines, {"第二条不用"}});
    // This path makes the driver ask for a poem choice and then exchange the path for the file of
    // the chosen final sound.
    window->autoGenTemplateFile = QStringLiteral("Templates/诗歌.tsm");
    window->autoGenHooks.poemChoice = []() {
        return GenerationPoemChoice{QStringLiteral("ong=ong-iong"), 8, QString()};
    };
    window->autoGenHooks.poemLineNumbers = []() { return 8; };
    window->autoGenStart();

    QCOMPARE(window->autoGenTemplateFile, QStringLiteral("Templates/诗歌/诗歌ONG=ONG-IONG.tsm"));
    const QStringList poem = paragraphs(*editor);
    // Eight lines are asked for but the entry has five, so a second round is needed.
    QCOMPARE(poem.size(), 8);
    for (const QString &line : poem)
        QVERIFY(lines.contains(line));
    // No line comes again before all five have been used.
    QCOMPARE(QSet<QString>(poem.begin(), poem.begin() + 5).size(), 5);
    // The second round starts with the full set again, and its three lines differ from one
    // another.
    QCOMPARE(QSet<QString>(poem.begin() + 5, poem.end()).size(), 3);
    // Even a line of the second round comes from the first entry; the poem does not move on to the
    // next entry when the lines run out.
    QCOMPARE(recordsOf(*editor, 7).first()->indexPath.first(), 0);
    QVERIFY(savedHistories.isEmpty());
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("Poem/LineNumbers")).toInt(), 8);
    QCOMPARE(settings.value(QStringLiteral("Poem/FinalSound")).toString(), QStringLiteral("ong=ong-iong"));
    // toString() on a missing key would give an empty string as well, so the existence of the key
    // is checked separately.
    QVERIFY(settings.contains(QStringLiteral("Poem/Title")));
    QCOMPARE(settings.value(QStringLiteral("Poem/Title")).toString(), QString());
}

void TestGenerationEngine::progressWhileRunning_data()
{
    QTest::addColumn<int>("files");
    // Zero files stands for a direct call of autoGenFinal, without the driver.
    QTest::newRow("one run into the document") << 0;
    QTest::newRow("three batch files") << 3;
}

// Each run shows the progress dialog (the driver's runs one and the same);
// none is left once the runs are over.
void TestGenerationEngine::progressWhileRunning()
{
    QFETCH(int, files);
    writeFixture(QStringLiteral("Templates/测试.tsm"));
    window->autoGenTemplateFile = QStringLiteral("Templates/测试.tsm");
    QList<QProgressDialog *> shown;
    // Finds dialogs that are children of the window and visible at the moment of the call.
    const auto visibleDialogs = [this]() {
        QList<QProgressDialog *> visible;
        for (QProgressDialog *dialog : window->findChildren<QProgressDialog *>()) {
            if (dialog->isVisible())
                visible << dialog;
        }
        return visible;
    };
    // This hook is called in the middle of a run, which makes it the place to look for the dialog.
    // It leaves the pieces unchanged.
    window->autoGenHooks.substitute = [&shown, &visibleDialogs](QList<QString> &) {
        shown += visibleDialogs();
    };
    if (files > 0) {
        g_autoGenBatch = true;
        batch = GenerationBatchSettings{files, QStringLiteral("批"), QStringLiteral("tmp")};
        window->autoGenStart();
        QCOMPARE(QDir(QStringLiteral("批")).entryList(QDir::Files).size(), files);
    } else {
        QString out;
        QVERIFY(window->autoGenFinal(out, QString()));
    }
    // One visible dialog per run: 1 for the direct call and 3 for the batch. A second dialog shown
    // at the same time would make the list longer.
    QCOMPARE(shown.size(), qMax(1, files));
    // The pointers are only compared and not followed, since the dialog may already have been
    // deleted.
    for (QProgressDialog *dialog : shown)
        QCOMPARE(dialog, shown.first());
    QVERIFY(visibleDialogs().isEmpty());
}

// The .moc file included after this is needed because classes with Q_OBJECT are defined in this
// source file and not in a header.
TESSARINE_TEST_MAIN(TestGenerationEngine)
#include "tst_generationengine.moc"
