/*
 * Exercises the round trip between a QTreeWidget and a template file: trees are built through
 * TemplateItem, written by XmlWriter and read back by DomParser, and both the stored bytes and a
 * text dump of the tree are compared. Reading takes two calls in a fixed order, readFile() to
 * parse and setTreeWidgetContent() to fill the tree, and failures may appear in either. The
 * EncryptTemplate setting chooses between plain XML and Base64, so tests that compare plain bytes
 * set it to 0 first. Two helpers provoke trouble on purpose: a device that runs out of room, and a
 * timer-driven watcher that observes, cancels or destroys things while a fill is running. The last
 * tests register a name in a catalogue file found relative to the current directory, and check
 * that a refusal leaves that file as it was.
 */
#include "templates/domparser.h"
#include "templates/templateitem.h"
#include "templates/xmlwriter.h"
#include "tests/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Serves both as input and as the exact bytes expected from a save. It pins the details of the
// format: double quotes in text are escaped but the apostrophe is not, an entry without children
// closes itself, and an empty title is still written out.
const QByteArray WEEKLY =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<template title=\"周记\">\n"
    "    <entry title=\"开头\">\n"
    "        <content>今天。</content>\n"
    "        <content>a&lt;b &amp; &quot;c&quot; 'd'</content>\n"
    "        <entry title=\"空\"/>\n"
    "    </entry>\n"
    "    <entry title=\"\">\n"
    "        <content>x</content>\n"
    "    </entry>\n"
    "</template>\n";

// One line per item: depth, kind, text, marker and hidden state.
void dumpItem(const QTreeWidgetItem *item, int depth, QString &out)
{
    // An entry leaves the marker column empty, so it prints as "entry|开头|", while a loaded content
    // prints as "content|x|content|hidden". Two spaces per depth make a misplaced child show up as
    // a difference in the dump.
    out += QString(depth * 2, QLatin1Char(' ')) + TemplateItem::kind(item) + QLatin1Char('|')
           + item->text(0) + QLatin1Char('|') + item->text(1)
           + (item->isHidden() ? QStringLiteral("|hidden") : QString()) + QLatin1Char('\n');
    for (int i = 0; i < item->childCount(); ++i)
        dumpItem(item->child(i), depth + 1, out);
}

// The invisible root is left out, so top-level items have depth 0 and a tree without items gives
// an empty string.
QString dump(const QTreeWidget &tree)
{
    QString out;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        dumpItem(tree.topLevelItem(i), 0, out);
    return out;
}

// The tree that WEEKLY stands for, with entities decoded. The file's title has no item, which is
// why tests compare it separately through parser.title().
const QString WEEKLY_DUMP = QStringLiteral(
    "entry|开头|\n"
    "  content|今天。|content|hidden\n"
    "  content|a<b & \"c\" 'd'|content|hidden\n"
    "  entry|空|\n"
    "entry||\n"
    "  content|x|content|hidden\n");

// Builds by hand the tree of WEEKLY_DUMP. The order of the calls matters, because children are
// appended and the dump and the saved file both follow child order.
void buildWeekly(QTreeWidget &tree)
{
    QTreeWidgetItem *root = tree.invisibleRootItem();
    QTreeWidgetItem *opening = TemplateItem::appendEntry(root, QStringLiteral("开头"));
    TemplateItem::appendContent(opening, QStringLiteral("今天。"));
    TemplateItem::appendContent(opening, QStringLiteral("a<b & \"c\" 'd'"));
    TemplateItem::appendEntry(opening, QStringLiteral("空"));
    // The entry is created with an empty title, the case where the file must still carry title="".
    TemplateItem::appendContent(TemplateItem::appendEntry(root, QString()), QStringLiteral("x"));
}

// QVERIFY and QCOMPARE return from this helper alone, so after a failure the calling test is
// marked failed but runs on. The missing Text flag keeps CRLF and UTF-16 input byte for byte.
// Folders are not created here, so the parent has to exist.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A file that cannot be opened gives an empty array, which then fails the comparison with any
// non-empty expectation.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An invalid QVariant removes the key, which brings back the default form, Base64; 0 selects plain
// XML. The data tables rely on this by using QVariant() for their Base64 rows.
void setEncrypt(const QVariant &value)
{
    QSettings settings;
    if (value.isValid())
        settings.setValue(QStringLiteral("EncryptTemplate"), value);
    else
        settings.remove(QStringLiteral("EncryptTemplate"));
}

// Saves the tree as the savers do: a text-mode file, the page's title.
bool save(QTreeWidget &tree, const QString &path, const QString &title)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // The writer works on the live tree, so what is saved is the state at the moment of
    // writeFile().
    XmlWriter writer(&tree);
    const bool ok = writer.writeFile(&file, title);
    file.close();
    return ok;
}

// The title is assigned only after both steps have succeeded, so on failure the caller's string
// stays as it was. The parser ends with this function, and the tests go on using the tree
// afterwards.
bool load(QTreeWidget &tree, const QString &path, QString *title = nullptr)
{
    DomParser parser(&tree);
    if (!parser.readFile(path) || !parser.setTreeWidgetContent())
        return false;
    if (title)
        *title = parser.title();
    return true;
}

// Cuts the line into pieces of width bytes and ends each with lineEnd, the last one too: 100 bytes
// at width 76 become pieces of 76 and 24. The width must be positive or the loop would not
// advance.
QByteArray wrapped(const QByteArray &line, int width, const QByteArray &lineEnd)
{
    QByteArray out;
    for (int i = 0; i < line.size(); i += width)
        out += line.mid(i, width) + lineEnd;
    return out;
}

// Accepts limit bytes, then reports a write error.
class FailingDevice : public QIODevice
{
public:
    // Opens itself, so a writer can use it at once. With a limit of 0 the very first write fails.
    explicit FailingDevice(qint64 limit) : limit(limit) { open(QIODevice::WriteOnly); }
    QByteArray data;

protected:
    // QIODevice declares this pure virtual, so it has to exist even though the device is opened
    // for writing only.
    qint64 readData(char *, qint64) override { return -1; }
    // The write that crosses the limit is cut short rather than refused: with limit 50, a block of
    // 80 bytes stores 50 and returns 50, and the error comes with the next write. A caller
    // therefore has to compare the returned count with the size and not just look for -1.
    qint64 writeData(const char *bytes, qint64 size) override
    {
        const qint64 room = limit - data.size();
        if (room <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        // Keeps data.size() from ever exceeding limit, so room reaches 0 but does not go below it
        // when limit starts at 0 or more.
        const qint64 taken = qMin(room, size);
        data.append(bytes, int(taken));
        return taken;
    }

private:
    qint64 limit;
};

// Records the label of every progress dialog a walk shows.
class ProgressWatcher : public QObject
{
public:
    // A timer with interval 0 fires whenever the event loop gets a turn. look() can therefore run
    // in the middle of a load, at the points where the progress dialog lets events through.
    ProgressWatcher()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
        timer.start();
    }
    // Holds consecutive distinct texts: the timer may see the same label many times between two
    // updates, and it is stored once.
    QStringList labels;
    // Stays true once a busy tree was seen next to a dialog, so the test can ask after the walk
    // has ended.
    bool sawBusy = false;
    // May stay null. The busy check and the deletion are then skipped, and labels are still
    // recorded.
    QTreeWidget *tree = nullptr;
    bool deleteTreeOnFirstDialog = false;
    bool cancelOnFirstDialog = false;

private:
    void look()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(widget);
            if (!dialog)
                continue;
            // Recording comes before the cancel click below, so the label that was showing when
            // the dialog was cancelled is part of the list.
            if (labels.isEmpty() || labels.last() != dialog->labelText())
                labels << dialog->labelText();
            if (tree)
                sawBusy = sawBusy || TemplateItem::isBusy(tree);
            // Waits until the dialog is really visible, then presses its button as a user would.
            // Clearing the flag limits this to one click.
            if (cancelOnFirstDialog && dialog->isVisible()) {
                dialog->findChild<QPushButton *>()->click();
                cancelOnFirstDialog = false;
            }
            // Imitates a tree that vanishes during a fill. The null pointer left behind lets the
            // test prove that the deletion took place.
            if (deleteTreeOnFirstDialog && tree) {
                delete tree;
                tree = nullptr;
                // The list being walked was taken before the deletion, and a tree without a parent
                // is itself a top-level widget in it. Going on could touch a dangling pointer.
                return;
            }
        }
    }
    QTimer timer;
};

// Makes one entry whose contents are numbered from 0 to count - 1, all direct children, because
// the direct count is what decides whether a progress dialog appears.
QByteArray entryWithContents(int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"大\">\n<entry title=\"e\">\n";
    for (int i = 0; i < count; ++i)
        xml += "<content>" + QByteArray::number(i) + "</content>\n";
    return xml + "</entry>\n</template>\n";
}

// levels elements deep counting the root: entries inside entries, a content
// in the innermost.
QByteArray nested(int levels)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"深\">";
    for (int i = 1; i < levels - 1; ++i)
        xml += "<entry title=\"" + QByteArray::number(i) + "\">";
    xml += "<content>底</content>";
    for (int i = 1; i < levels - 1; ++i)
        xml += "</entry>";
    return xml + "</template>\n";
}

// Depth of the deepest item, 1 for a top-level one.
int depthOf(const QTreeWidgetItem *item)
{
    // An item without children keeps 0 here and returns 1; each ancestor adds one to the deepest
    // of its children.
    int deepest = 0;
    for (int i = 0; i < item->childCount(); ++i)
        deepest = qMax(deepest, depthOf(item->child(i)));
    return deepest + 1;
}

} // namespace

// Qt Test pairs each slot ending in _data with the test of the same name and runs init() and
// cleanup() around each row, so rows share neither files nor settings.
class TestTemplateFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void plainFormIsExact();
    void base64FormIsOneLine();
    void readsEveryForm_data();
    void readsEveryForm();
    void readFailures_data();
    void readFailures();
    void caseFallbacks_data();
    void caseFallbacks();
    void readEdgeCases_data();
    void readEdgeCases();
    void rootContentsSurviveSaveAndReload_data();
    void rootContentsSurviveSaveAndReload();
    void charactersXmlCannotHoldAreDropped_data();
    void charactersXmlCannotHoldAreDropped();
    void databasePageKeepsItsRows();
    void contentListMirrorsNonEntries();
    void progressDialogForLargeEntries_data();
    void progressDialogForLargeEntries();
    void progressCountsDirectContentsOnly();
    void deepNesting_data();
    void deepNesting();
    void deepTreesStayLinearWhenSaved();
    void treeDestroyedWhileFilling();
    void busyTreeIsNotRefilled();
    void readerWithoutTree();
    void failingDeviceIsReported_data();
    void failingDeviceIsReported();
    void fullDiskIsReported_data();
    void fullDiskIsReported();
    void addNewAtomTemplate_data();
    void addNewAtomTemplate();
    void refusedAtomRegistrationChangesNothing_data();
    void refusedAtomRegistrationChangesNothing();

private:
    // Created in init() and deleted in cleanup(), so path() may be used only between the two. A
    // pointer is used because each row needs a new folder.
    QTemporaryDir *dir = nullptr;
    QString path(const QString &name) const { return dir->filePath(name); }
};

void TestTemplateFile::init()
{
    // Tests that do not call setEncrypt() count on finding no EncryptTemplate value after this.
    TestSupport::clearSettings();
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
}

void TestTemplateFile::cleanup()
{
    // Some tests move the current directory into the temporary folder. Leaving it first matters,
    // since some systems refuse to remove a directory in use and later relative paths would point
    // nowhere.
    QDir::setCurrent(QDir::tempPath());
    delete dir;
    dir = nullptr;
}

void TestTemplateFile::plainFormIsExact()
{
    setEncrypt(0);
    QTreeWidget tree;
    buildWeekly(tree);
    // Checks the hand-built tree before saving, so a mistake in building is not mistaken for one
    // in writing.
    QCOMPARE(dump(tree), WEEKLY_DUMP);
    QVERIFY(save(tree, path("w.tsm"), QStringLiteral("周记")));
    QCOMPARE(readBytes(path("w.tsm")), WEEKLY);

    // Loads into a second tree, so nothing can be left over from the one that was saved.
    QTreeWidget back;
    QString title;
    QVERIFY(load(back, path("w.tsm"), &title));
    QCOMPARE(title, QStringLiteral("周记"));
    QCOMPARE(dump(back), WEEKLY_DUMP);
}

void TestTemplateFile::base64FormIsOneLine()
{
    // EncryptTemplate is not set here, so this also fixes Base64 as the default form.
    QTreeWidget tree;
    buildWeekly(tree);
    QVERIFY(save(tree, path("w.tsm"), QStringLiteral("周记")));
    const QByteArray stored = readBytes(path("w.tsm"));
    QCOMPARE(stored, WEEKLY.toBase64());
    // Not even a final line end follows the Base64 text.
    QVERIFY(!stored.contains('\n'));

    // Base64 does not depend on one particular number: 7 gives the same bytes as having no value.
    setEncrypt(7);
    QVERIFY(save(tree, path("w7.tsm"), QStringLiteral("周记")));
    QCOMPARE(readBytes(path("w7.tsm")), WEEKLY.toBase64());
}

// Each row stores the same template in a different form, and readsEveryForm() expects one and the
// same tree and title from them all.
void TestTemplateFile::readsEveryForm_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << WEEKLY;
    QTest::newRow("plain with byte-order mark") << QByteArray("\xEF\xBB\xBF") + WEEKLY;
    // Drops the first line. XML without a declaration or byte-order mark is read as UTF-8.
    QTest::newRow("plain without declaration") << WEEKLY.mid(WEEKLY.indexOf('\n') + 1);
    QByteArray gb = QTextCodec::codecForName("GB18030")->fromUnicode(QString::fromUtf8(WEEKLY));
    // The declared name has to match the new bytes. A byte-wise replace works because ASCII
    // letters keep their codes in GB18030.
    gb.replace("UTF-8", "GB18030");
    QTest::newRow("plain GB18030") << gb;
    QByteArray utf16("\xFF\xFE");
    const QString text = QString::fromUtf8(WEEKLY).replace("UTF-8", "UTF-16");
    // size() counts 16-bit units, hence twice as many bytes. utf16() gives them in the machine's
    // own order, which agrees with the mark FF FE on a little-endian machine.
    utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QTest::newRow("plain UTF-16 with byte-order mark") << utf16;
    QTest::newRow("base64 one line") << WEEKLY.toBase64();
    QTest::newRow("base64 wrapped at 76") << wrapped(WEEKLY.toBase64(), 76, "\n");
    // Here the reader has to ignore carriage returns as well as line feeds, and the width differs
    // from the row above.
    QTest::newRow("base64 wrapped, CRLF") << wrapped(WEEKLY.toBase64(), 64, "\r\n");
}

void TestTemplateFile::readsEveryForm()
{
    QFETCH(QByteArray, bytes);
    writeBytes(path("t.tsm"), bytes);
    QTreeWidget tree;
    QString title;
    QVERIFY(load(tree, path("t.tsm"), &title));
    QCOMPARE(title, QStringLiteral("周记"));
    QCOMPARE(dump(tree), WEEKLY_DUMP);
}

// readResult tells which step fails. Four rows fail in readFile(); a root named Template is
// well-formed XML, so it is read successfully and refused by setTreeWidgetContent(), since element
// names are case-sensitive.
void TestTemplateFile::readFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("readResult");
    QTest::newRow("missing") << "missing" << "^.*/t\\.tsm does not exist\\.$" << false;
    QTest::newRow("unreadable") << "directory" << "^Error: Cannot read file .*/t\\.tsm: .+$" << false;
    QTest::newRow("empty") << "empty" << "^Error: Parse error at line \\d+, column \\d+: .+$" << false;
    QTest::newRow("damaged plain") << "damaged"
                                   << "^Error: Parse error at line \\d+, column \\d+: .+$" << false;
    QTest::newRow("root Template") << "Template" << "^Error: Not a template file$" << true;
}

void TestTemplateFile::readFailures()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(bool, readResult);
    const QString file = path("t.tsm");
    // A directory under the file's name exists but cannot be read as a file, and unlike missing
    // permissions this also holds for a superuser. The kind "missing" matches no branch, so no
    // file is made for it.
    if (kind == "directory")
        QVERIFY(QDir().mkpath(file));
    else if (kind == "empty")
        writeBytes(file, QByteArray());
    else if (kind == "damaged")
        writeBytes(file, "<?xml version=\"1.0\"?>\n<template><entry title=\"a\"></template>\n");
    else if (kind == "Template")
        writeBytes(file, "<?xml version=\"1.0\"?>\n<Template title=\"t\"><entry title=\"a\"/></Template>\n");

    QTreeWidget tree;
    // An entry that is there beforehand shows whether a failed read has cleared or changed the
    // tree.
    TemplateItem::appendEntry(tree.invisibleRootItem(), QStringLiteral("旧"));
    DomParser parser(&tree);
    // Has to stand before the calls that log. Qt Test also fails the test when the announced
    // message does not arrive, so this checks the wording too.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(message));
    const bool read = parser.readFile(file);
    QCOMPARE(read, readResult);
    if (read)
        QVERIFY(!parser.setTreeWidgetContent());
    QCOMPARE(dump(tree), QStringLiteral("entry|旧|\n"));
}

// The name asked for is tried as it stands, then in lower case, then in upper case. The rows need
// a case-sensitive file system; elsewhere the three names would be one file.
void TestTemplateFile::caseFallbacks_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("title");
    QTest::newRow("exact wins") << QStringList{"MiXed.tsm", "mixed.tsm", "MIXED.TSM"} << "MiXed.tsm";
    QTest::newRow("lower before upper") << QStringList{"mixed.tsm", "MIXED.TSM"} << "mixed.tsm";
    QTest::newRow("lower only") << QStringList{"mixed.tsm"} << "mixed.tsm";
    QTest::newRow("upper only") << QStringList{"MIXED.TSM"} << "MIXED.TSM";
}

void TestTemplateFile::caseFallbacks()
{
    QFETCH(QStringList, present);
    QFETCH(QString, title);
    // Inside the folder the name can be given bare, so the letters of the temporary path play no
    // part in the change of case.
    QDir::setCurrent(dir->path());
    // Each file carries its own name as its title, so the title read back tells which file was
    // picked.
    for (const QString &name : present)
        writeBytes(name, "<?xml version=\"1.0\"?>\n<template title=\"" + name.toUtf8() + "\"/>\n");
    DomParser parser;
    QVERIFY(parser.readFile(QStringLiteral("MiXed.tsm")));
    QVERIFY(parser.setTreeWidgetContent());
    QCOMPARE(parser.title(), title);
}

// Each row gives the XML inside the root, the dump expected after loading, and the lines expected
// when that tree is saved again. The last two differ on purpose where loading or saving leaves
// something out.
void TestTemplateFile::readEdgeCases_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QByteArray>("saved");

    // A content before the first entry gets no item in the tree but is back in its place in the
    // saved file. One that follows an entry becomes a hidden top-level item.
    QTest::newRow("root contents")
        << QByteArray("<content>lead</content><entry title=\"a\"/><content>later</content>")
        << "entry|a|\ncontent|later|content|hidden\n"
        << QByteArray("    <content>lead</content>\n    <entry title=\"a\"/>\n"
                      "    <content>later</content>\n");
    // Text made of spaces alone loads as an empty content and is left out when saved, while the
    // spaces around b survive both ways.
    QTest::newRow("blank content")
        << QByteArray("<entry title=\"a\"><content>   </content><content> b </content></entry>")
        << "entry|a|\n  content||content|hidden\n  content| b |content|hidden\n"
        << QByteArray("    <entry title=\"a\">\n        <content> b </content>\n    </entry>\n");
    // The outer text already includes the inner one, x and y giving "xy", and the inner content
    // also becomes a child item. Saving writes the outer text alone, so y is not doubled.
    QTest::newRow("nested content")
        << QByteArray("<entry title=\"a\"><content>x<content>y</content></content></entry>")
        << "entry|a|\n  content|xy|content|hidden\n    content|y|content|hidden\n"
        << QByteArray("    <entry title=\"a\">\n        <content>xy</content>\n    </entry>\n");
    // Comments, loose text, processing instructions, unknown elements and the capitalised Entry
    // give no items, so a later save loses them.
    QTest::newRow("ignored nodes")
        << QByteArray("<!-- c --><entry title=\"a\">text<?pi x?><other>o</other>"
                      "<content>k</content></entry><Entry title=\"b\"/>")
        << "entry|a|\n  content|k|content|hidden\n"
        << QByteArray("    <entry title=\"a\">\n        <content>k</content>\n    </entry>\n");
    // A missing attribute reads as an empty title and is written back explicitly as title="".
    QTest::newRow("no title attribute")
        << QByteArray("<entry><content>k</content></entry>")
        << "entry||\n  content|k|content|hidden\n"
        << QByteArray("    <entry title=\"\">\n        <content>k</content>\n    </entry>\n");
}

void TestTemplateFile::readEdgeCases()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, tree);
    QFETCH(QByteArray, saved);
    setEncrypt(0);
    writeBytes(path("t.tsm"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"t\">"
                                  + body + "</template>\n");
    QTreeWidget widget;
    QVERIFY(load(widget, path("t.tsm")));
    QCOMPARE(dump(widget), tree);

    QVERIFY(save(widget, path("s.tsm"), QStringLiteral("t")));
    QCOMPARE(readBytes(path("s.tsm")),
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"t\">\n" + saved
                 + "</template>\n");
}

void TestTemplateFile::rootContentsSurviveSaveAndReload_data()
{
    QTest::addColumn<QVariant>("encrypt");
    QTest::newRow("plain") << QVariant(0);
    QTest::newRow("base64") << QVariant();
}

void TestTemplateFile::rootContentsSurviveSaveAndReload()
{
    QFETCH(QVariant, encrypt);
    setEncrypt(encrypt);
    QTreeWidget tree;
    QTreeWidgetItem *root = tree.invisibleRootItem();
    // This empty content leaves no trace in the expected dump. The one after it also precedes the
    // first entry, yet it must come back as an item, unlike the leading content read from a file
    // in readEdgeCases().
    TemplateItem::appendContent(root, QString());
    TemplateItem::appendContent(root, QStringLiteral("首"));
    TemplateItem::appendContent(TemplateItem::appendEntry(root, QStringLiteral("a")), QStringLiteral("k"));
    TemplateItem::appendContent(root, QStringLiteral("尾"));
    const QString expected = QStringLiteral("content|首|content|hidden\nentry|a|\n"
                                            "  content|k|content|hidden\ncontent|尾|content|hidden\n");

    QVERIFY(save(tree, path("a.tsm"), QStringLiteral("t")));
    QTreeWidget first;
    QVERIFY(load(first, path("a.tsm")));
    QCOMPARE(dump(first), expected);

    // A second round keeps the tree and the file as they are.
    QVERIFY(save(first, path("b.tsm"), QStringLiteral("t")));
    // Saving what was loaded must give identical bytes, otherwise a file would drift with every
    // open and save.
    QCOMPARE(readBytes(path("b.tsm")), readBytes(path("a.tsm")));
    QTreeWidget second;
    QVERIFY(load(second, path("b.tsm")));
    QCOMPARE(dump(second), expected);
}

void TestTemplateFile::charactersXmlCannotHoldAreDropped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // The literal is split because b is a hexadecimal digit: written together, \x01b would be read
    // as one character.
    QTest::newRow("control characters") << QStringLiteral("a\x01" "b\x0B" " c\x1F") << "ab c";
    QTest::newRow("lone high surrogate") << QString("a" + QString(QChar(0xD800)) + "b") << "ab";
    QTest::newRow("lone low surrogate") << QString(QString(QChar(0xDC00)) + "b") << "b";
    QTest::newRow("non-characters") << QString("a" + QString(QChar(0xFFFE)) + QChar(0xFFFF)) << "a";
    // Each of these characters beyond U+FFFF is stored as two surrogates. The filter has to judge
    // the pair as a whole, or it would drop both halves as it does with lone ones.
    QTest::newRow("pair and tab kept") << QString::fromUcs4(U"𠀀\t\U0010FFFD") << QString::fromUcs4(U"𠀀\t\U0010FFFD");
    QTest::newRow("nothing left") << QStringLiteral("\x02") << QString();
}

void TestTemplateFile::charactersXmlCannotHoldAreDropped()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    setEncrypt(0);
    QTreeWidget tree;
    // The same text serves as entry title, content and file title, so all three ways of writing
    // text are checked.
    QTreeWidgetItem *entry = TemplateItem::appendEntry(tree.invisibleRootItem(), text);
    TemplateItem::appendContent(entry, text);
    // Shows that writing carries on after a content that was cleaned or dropped.
    TemplateItem::appendContent(entry, QStringLiteral("后"));
    QVERIFY(save(tree, path("c.tsm"), text));

    QTreeWidget back;
    QString title;
    QVERIFY(load(back, path("c.tsm"), &title));
    QCOMPARE(title, kept);
    QString expected = "entry|" + kept + "|\n";
    // With nothing left the content disappears from the file, while the entry stays with an empty
    // title.
    if (!kept.isEmpty())
        expected += "  content|" + kept + "|content|hidden\n";
    QCOMPARE(dump(back), expected + "  content|后|content|hidden\n");
}

void TestTemplateFile::databasePageKeepsItsRows()
{
    setEncrypt(0);
    QTreeWidget tree;
    // The table is a plain item made without TemplateItem, and it must still be saved as an entry.
    auto *table = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("近义词")});
    for (const QString &row : {QStringLiteral("美丽 = 漂亮"), QStringLiteral("高兴 = 快乐")})
        QVERIFY(TemplateItem::appendDatabaseRow(table, row)->isHidden());
    new QTreeWidgetItem(&tree, QStringList{QStringLiteral("空表")});
    QCOMPARE(TemplateItem::contentListTexts(table), (QStringList{"美丽 = 漂亮", "高兴 = 快乐"}));

    QVERIFY(save(tree, path("db.tsm"), QStringLiteral("近义词")));
    // Rows are saved as ordinary contents and a table without rows as a self-closing entry, so
    // after loading they are marked and hidden like those of any other template.
    QCOMPARE(readBytes(path("db.tsm")),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"近义词\">\n"
                        "    <entry title=\"近义词\">\n        <content>美丽 = 漂亮</content>\n"
                        "        <content>高兴 = 快乐</content>\n    </entry>\n"
                        "    <entry title=\"空表\"/>\n</template>\n"));
    QTreeWidget back;
    QVERIFY(load(back, path("db.tsm")));
    QCOMPARE(dump(back), QStringLiteral("entry|近义词|\n  content|美丽 = 漂亮|content|hidden\n"
                                        "  content|高兴 = 快乐|content|hidden\nentry|空表|\n"));
}

void TestTemplateFile::contentListMirrorsNonEntries()
{
    QTreeWidget tree;
    TemplateItem::setUpTree(&tree);
    QTreeWidgetItem *entry = TemplateItem::appendEntry(tree.invisibleRootItem(), QStringLiteral("p"));
    TemplateItem::appendContent(entry, QStringLiteral("two"));
    TemplateItem::insertEntry(entry, 0, QStringLiteral("sub"));
    TemplateItem::insertContent(entry, 0, QStringLiteral("one"));
    // A plain child without the content marker: it is listed along with the contents, but
    // hideContents() passes over it.
    new QTreeWidgetItem(entry, QStringList{QStringLiteral("row")});
    // The children are now one, sub, two, row. Taking out index 2 and appending it gives one, sub,
    // row, two, the order the checks below rely on.
    entry->addChild(entry->takeChild(2));
    QVERIFY(entry->child(0)->isHidden());

    QListWidget list;
    TemplateItem::fillContentList(&list, entry);
    // Three of the four children are listed, in child order; the entry "sub" is skipped.
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.item(0)->text(), QStringLiteral("one"));
    QCOMPARE(list.item(1)->text(), QStringLiteral("row"));
    QCOMPARE(list.item(2)->text(), QStringLiteral("two"));
    // The list rows carry no data of their own under Qt::UserRole, just text.
    QVERIFY(list.item(0)->data(Qt::UserRole).isNull());

    // Items rebuilt by a drop come back shown; the marker hides them again.
    for (int i = 0; i < entry->childCount(); ++i)
        entry->child(i)->setHidden(false);
    // Returns the number of contents it hid, here "one" and "two". The sub-entry and the unmarked
    // row stay visible.
    QCOMPARE(TemplateItem::hideContents(&tree), 2);
    QVERIFY(entry->child(0)->isHidden());
    QVERIFY(!entry->child(1)->isHidden());
    QVERIFY(!entry->child(2)->isHidden());
    QVERIFY(entry->child(3)->isHidden());
}

void TestTemplateFile::progressDialogForLargeEntries_data()
{
    QTest::addColumn<int>("contents");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("labels");
    QStringList large;
    // The label changes at each full hundred and once more at the end, which adds 501 to the list.
    for (int i : {100, 200, 300, 400, 500, 501})
        large << QStringLiteral("正在处理模板条目 %1, 共 501...").arg(i);
    QTest::newRow("501 contents") << 501 << false << large;
    // Exactly 500 contents show no dialog, so the dialog starts with 501.
    QTest::newRow("500 contents") << 500 << false << QStringList();
    // Cancelling only hides the dialog: the walk goes on without updates.
    QTest::newRow("cancelled") << 1200 << true
                               << QStringList{QStringLiteral("正在处理模板条目 100, 共 1200...")};
}

void TestTemplateFile::progressDialogForLargeEntries()
{
    QFETCH(int, contents);
    QFETCH(bool, cancel);
    QFETCH(QStringList, labels);
    writeBytes(path("big.tsm"), entryWithContents(contents));
    QTreeWidget tree;
    ProgressWatcher watcher;
    watcher.tree = &tree;
    watcher.cancelOnFirstDialog = cancel;
    QVERIFY(load(tree, path("big.tsm")));
    QCOMPARE(watcher.labels, labels);
    // The tree must be marked busy whenever a dialog can be seen, because events are handled then
    // and other code could start a second fill.
    QCOMPARE(watcher.sawBusy, !labels.isEmpty());
    // The mark has to be gone after a cancelled walk as well, or the tree would refuse later
    // fills.
    QVERIFY(!TemplateItem::isBusy(&tree));
    // A cancelled dialog must not cut the template short: all 1200 contents are still there.
    QCOMPARE(tree.topLevelItem(0)->childCount(), contents);
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QProgressDialog *>(widget));
}

void TestTemplateFile::progressCountsDirectContentsOnly()
{
    // 600 contents below the entry, 60 in each of its ten sub-entries.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"分\"><entry title=\"e\">";
    for (int group = 0; group < 10; ++group) {
        xml += "<entry title=\"" + QByteArray::number(group) + "\">";
        for (int i = 0; i < 60; ++i)
            xml += "<content>" + QByteArray::number(i) + "</content>";
        xml += "</entry>";
    }
    writeBytes(path("groups.tsm"), xml + "</entry></template>\n");
    QTreeWidget tree;
    ProgressWatcher watcher;
    QVERIFY(load(tree, path("groups.tsm")));
    // The entry has 10 direct children and each sub-entry 60, so none exceeds 500, although
    // together there are 600 contents.
    QCOMPARE(watcher.labels, QStringList());
    QCOMPARE(tree.topLevelItem(0)->childCount(), 10);
    QCOMPARE(tree.topLevelItem(0)->child(9)->childCount(), 60);
}

void TestTemplateFile::deepNesting_data()
{
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("base64");
    QTest::addColumn<bool>("read");
    // The root element counts as a level, so 256 levels are still read and 257 are refused.
    QTest::newRow("at the bound") << 256 << false << true;
    QTest::newRow("at the bound, Base64") << 256 << true << true;
    QTest::newRow("one past") << 257 << false << false;
    QTest::newRow("30000 levels") << 30000 << false << false;
    QTest::newRow("30000 levels, Base64") << 30000 << true << false;
}

void TestTemplateFile::deepNesting()
{
    QFETCH(int, levels);
    QFETCH(bool, base64);
    QFETCH(bool, read);
    const QByteArray xml = nested(levels);
    writeBytes(path("deep.tsm"), base64 ? xml.toBase64() : xml);
    QTreeWidget tree;
    DomParser parser(&tree);
    // The column differs with the number of digits in the titles, so just the line is fixed.
    if (!read)
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^Error: Parse error at line 2, column \\d+: 模板嵌套超过 256 层$"));
    QCOMPARE(parser.readFile(path("deep.tsm")), read);
    if (!read) {
        // errorString() gives the bare reason; the position and the "Error:" prefix belong to the
        // logged message.
        QCOMPARE(parser.errorString(), QStringLiteral("模板嵌套超过 256 层"));
        return;
    }
    QVERIFY(parser.setTreeWidgetContent());
    // The root holds 254 nested entries, the last one a content.
    QCOMPARE(depthOf(tree.topLevelItem(0)), levels - 1);
}

void TestTemplateFile::deepTreesStayLinearWhenSaved()
{
    setEncrypt(0);
    // With the root element and the content this makes 252 levels, below the reader's bound of
    // 256, so the file can be loaded again.
    const int levels = 250;
    QTreeWidget tree;
    QTreeWidgetItem *item = tree.invisibleRootItem();
    for (int i = 0; i < levels; ++i)
        item = TemplateItem::appendEntry(item, QString::number(i));
    TemplateItem::appendContent(item, QStringLiteral("底"));
    QVERIFY(save(tree, path("deep.tsm"), QStringLiteral("深")));
    const QByteArray saved = readBytes(path("deep.tsm"));
    // No line is indented by more than 64 levels.
    int widest = 0;
    // The difference counts white space at both ends, which equals the indentation as long as
    // lines have no trailing blanks.
    for (const QByteArray &line : saved.split('\n'))
        widest = qMax(widest, line.size() - line.trimmed().size());
    // Four spaces per level, capped at 64 levels, gives 256. Without a cap the total indentation
    // would grow with the square of the depth.
    QCOMPARE(widest, 64 * 4);
    QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"深\">\n    <entry title=\"0\">\n"));
    QVERIFY(saved.endsWith("\n    </entry>\n</template>\n"));

    QTreeWidget back;
    QVERIFY(load(back, path("deep.tsm")));
    // Levels beyond the cap look equally deep in the file, but the elements still carry the
    // nesting, so the tree comes back unchanged.
    QCOMPARE(dump(back), dump(tree));
}

void TestTemplateFile::treeDestroyedWhileFilling()
{
    // Large enough to bring up the progress dialog, which is the watcher's cue to delete the tree.
    writeBytes(path("big.tsm"), entryWithContents(1200));
    // Allocated on the heap because the watcher deletes it; a tree on the stack would be destroyed
    // twice.
    auto *tree = new QTreeWidget;
    ProgressWatcher watcher;
    watcher.tree = tree;
    watcher.deleteTreeOnFirstDialog = true;
    DomParser parser(tree);
    QVERIFY(parser.readFile(path("big.tsm")));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("destroyed"));
    // The fill has to notice after handling events that its tree is gone, and give up without
    // touching it.
    QVERIFY(!parser.setTreeWidgetContent());
    QVERIFY(!watcher.tree);
}

void TestTemplateFile::busyTreeIsNotRefilled()
{
    writeBytes(path("t.tsm"), WEEKLY);
    QTreeWidget tree;
    TemplateItem::appendEntry(tree.invisibleRootItem(), QStringLiteral("旧"));
    // Sets by hand the mark that a running fill would leave, so the refusal can be tested without
    // nesting two fills.
    tree.setProperty(TemplateItem::BUSY_PROPERTY, true);
    DomParser parser(&tree);
    QVERIFY(parser.readFile(path("t.tsm")));
    QTest::ignoreMessage(QtCriticalMsg, "Error: The template tree is being filled already");
    QVERIFY(!parser.setTreeWidgetContent());
    QCOMPARE(dump(tree), QStringLiteral("entry|旧|\n"));
    // The refused call must not clear the mark, since it belongs to the fill that set it.
    QVERIFY(TemplateItem::isBusy(&tree));
}

// Without a tree setTreeWidgetContent() still succeeds and supplies the title, and the parsed
// document can be queried directly.
void TestTemplateFile::readerWithoutTree()
{
    writeBytes(path("t.tsm"), WEEKLY.toBase64());
    DomParser parser;
    QVERIFY(parser.readFile(path("t.tsm")));
    QVERIFY(parser.setTreeWidgetContent());
    QCOMPARE(parser.title(), QStringLiteral("周记"));
    // WEEKLY holds two contents in its first entry and one in the last.
    QCOMPARE(parser.document().elementsByTagName(QStringLiteral("content")).count(), 3);
}

void TestTemplateFile::failingDeviceIsReported_data()
{
    QTest::addColumn<QVariant>("encrypt");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("result");
    // Sizes in bytes, not characters, since that is what the device counts; each Chinese character
    // here takes three in UTF-8.
    const int plain = WEEKLY.size();
    const int base64 = WEEKLY.toBase64().size();
    QTest::newRow("plain, nothing fits") << QVariant(0) << 0 << false;
    // The declaration line takes 39 bytes, so the device gives out inside the root's start tag.
    QTest::newRow("plain, 50 bytes") << QVariant(0) << 50 << false;
    // Just the final line end is missing. A loss this small must be reported too.
    QTest::newRow("plain, one short") << QVariant(0) << plain - 1 << false;
    QTest::newRow("plain, fits") << QVariant(0) << plain << true;
    QTest::newRow("base64, nothing fits") << QVariant() << 0 << false;
    QTest::newRow("base64, one short") << QVariant() << base64 - 1 << false;
    QTest::newRow("base64, fits") << QVariant() << base64 << true;
}

void TestTemplateFile::failingDeviceIsReported()
{
    QFETCH(QVariant, encrypt);
    QFETCH(int, limit);
    QFETCH(bool, result);
    setEncrypt(encrypt);
    QTreeWidget tree;
    buildWeekly(tree);
    FailingDevice device(limit);
    XmlWriter writer(&tree);
    if (!result)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Error: Writing the template failed"));
    QCOMPARE(writer.writeFile(&device, QStringLiteral("周记")), result);
    // The rows use either 0 or an invalid value, so isValid() is enough to tell plain from Base64.
    if (result)
        QCOMPARE(device.data, encrypt.isValid() ? WEEKLY : WEEKLY.toBase64());
}

void TestTemplateFile::fullDiskIsReported_data()
{
    QTest::addColumn<QVariant>("encrypt");
    QTest::newRow("plain") << QVariant(0);
    QTest::newRow("base64") << QVariant();
}

void TestTemplateFile::fullDiskIsReported()
{
    QFETCH(QVariant, encrypt);
    // This device accepts being opened but fails writes for lack of space. Systems without it skip
    // the test.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    setEncrypt(encrypt);
    QTreeWidget tree;
    buildWeekly(tree);
    QFile file(QStringLiteral("/dev/full"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    XmlWriter writer(&tree);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Error: Writing the template failed"));
    // QFile buffers an output this small, so the error appears when the buffer is flushed.
    // writeFile() can report it only if it flushes before giving its result.
    QVERIFY(!writer.writeFile(&file, QStringLiteral("周记")));
}

namespace {

const QByteArray DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// Built from DECLARATION, which has to stay above it: objects in one source file are initialised
// in the order they are written.
const QByteArray CATALOGUE = DECLARATION
                             + "<template title=\"原子模板库\">\n"
                               "    <entry title=\"形容\">\n        <content>[形容美女]</content>\n    </entry>\n"
                               "    <entry title=\"描写\"/>\n</template>\n";
// CATALOGUE after registering 描写风景: the name goes in square brackets to the end of the first
// entry, though a later entry has a more similar title.
const QByteArray REGISTERED = DECLARATION
                              + "<template title=\"原子模板库\">\n"
                                "    <entry title=\"形容\">\n"
                                "        <content>[形容美女]</content>\n"
                                "        <content>[描写风景]</content>\n"
                                "    </entry>\n"
                                "    <entry title=\"描写\"/>\n"
                                "</template>\n";
// Relative on purpose, so the current directory must be the copied program folder before it is
// used.
const QString CATALOGUE_FILE = QStringLiteral("Templates/Atom/原子模板库.tsm");

} // namespace

void TestTemplateFile::addNewAtomTemplate_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("plain") << CATALOGUE << REGISTERED;
    QTest::newRow("base64 stays base64") << CATALOGUE.toBase64() << REGISTERED.toBase64();
    QTest::newRow("already cited: untouched") << REGISTERED << REGISTERED;
    // Without any entry to hold the name, one titled 原子模板 is created.
    QTest::newRow("root without entry")
        << DECLARATION + "<template title=\"t\"/>\n"
        << DECLARATION + "<template title=\"t\">\n    <entry title=\"原子模板\">\n"
                         "        <content>[描写风景]</content>\n    </entry>\n</template>\n";
    // A null array, as opposed to an empty one, stands for a catalogue that does not exist.
    QTest::newRow("missing: created")
        << QByteArray()
        << DECLARATION + "<template title=\"原子模板库\">\n    <entry title=\"原子模板\">\n"
                         "        <content>[描写风景]</content>\n    </entry>\n</template>\n";
}

void TestTemplateFile::addNewAtomTemplate()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    // Must come before the catalogue is touched, because CATALOGUE_FILE is resolved against the
    // current directory.
    TestSupport::useProgramFolderCopy(*dir);
    if (before.isNull())
        QFile::remove(CATALOGUE_FILE);
    else
        writeBytes(CATALOGUE_FILE, before);
    QString error;
    QVERIFY2(XmlWriter::addNewAtomTemplate(QStringLiteral("描写风景"), &error), qPrintable(error));
    QCOMPARE(readBytes(CATALOGUE_FILE), after);
    // A backup is expected only if there was a file and it changed, so the rows "already cited"
    // and "missing" must leave none.
    QCOMPARE(QFile::exists(CATALOGUE_FILE + QStringLiteral(".bak")), !before.isNull() && before != after);
    DomParser back;
    QVERIFY(back.readFile(CATALOGUE_FILE));
}

void TestTemplateFile::refusedAtomRegistrationChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<int>("failAfter");  // -1: the write succeeds
    // The first four names are refused for what they are. The catalogue itself is one of them, as
    // it would otherwise be cited in its own list.
    QTest::newRow("empty name") << QString() << CATALOGUE << -1;
    QTest::newRow("path") << QStringLiteral("../x") << CATALOGUE << -1;
    QTest::newRow("brackets") << QStringLiteral("[x]") << CATALOGUE << -1;
    QTest::newRow("the catalogue itself") << QStringLiteral("原子模板库") << CATALOGUE << -1;
    QTest::newRow("unreadable catalogue") << QStringLiteral("x") << QByteArray("<template><entry>") << -1;
    // The limits run from no byte at all to a single byte short of the complete new catalogue.
    for (int n : {0, 1, 100, 200, REGISTERED.size() - 1})
        QTest::newRow(qPrintable(QStringLiteral("device fails after %1 bytes").arg(n)))
            << QStringLiteral("描写风景") << CATALOGUE << n;
    // A Base64 catalogue is written back as Base64, so the limit is taken from the length of that
    // form.
    QTest::newRow("base64, device fails at the end")
        << QStringLiteral("描写风景") << CATALOGUE.toBase64() << REGISTERED.toBase64().size() - 1;
}

void TestTemplateFile::refusedAtomRegistrationChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, catalogue);
    QFETCH(int, failAfter);
    TestSupport::useProgramFolderCopy(*dir);
    writeBytes(CATALOGUE_FILE, catalogue);
    // Stays empty when failAfter is -1, so those rows pass no writer of their own and have to be
    // refused for another reason.
    XmlWriter::DeviceWrite write;
    if (failAfter >= 0) {
        // Passes the accepted bytes on to the real device before reporting failure, so a truncated
        // output really exists and the catalogue has to be protected from it.
        write = [failAfter](QIODevice &device, const QByteArray &bytes) {
            FailingDevice failing(failAfter);
            if (failing.write(bytes) == bytes.size())
                return true;
            device.write(failing.data);
            return false;
        };
    }
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Registering the atom template failed: .+"));
    QString error;
    QVERIFY(!XmlWriter::addNewAtomTemplate(name, &error, write));
    QVERIFY(!error.isEmpty());
    // Compares bytes and not trees, so even a rewrite with the same meaning would count as a
    // change.
    QCOMPARE(readBytes(CATALOGUE_FILE), catalogue);
    QVERIFY(!QFile::exists(CATALOGUE_FILE + QStringLiteral(".bak")));
    // The pattern begins with a dot, and such names are listed only when QDir::Hidden is given.
    const QStringList leftovers = QDir(QStringLiteral("Templates/Atom")).entryList({QStringLiteral(".*bak-*")}, QDir::Files | QDir::Hidden);
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QLatin1Char(' '))));
}

// Q_OBJECT is used in a source file here, so the moc output has to be included at the end by hand.
TESSARINE_TEST_MAIN(TestTemplateFile)
#include "tst_templatefile.moc"
