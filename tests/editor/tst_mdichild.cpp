/*
 * Drives the MdiChild editor through loading, reloading, saving, auto-saving, save-as and closing,
 * and compares both its state and the exact bytes on disk. A typical test writes a file into a
 * fresh temporary folder, opens it with loaded() or starts with newFile(), edits through
 * replaceText() and reads the file back. A modal dialog blocks the call that opens it, so its
 * answer has to be set up before that call. The settings, g_superUser and gp_fileSystemWatcher are
 * shared by the whole process; init() and cleanup() reset them around each test.
 */
#include "app/globals.h"
#include "editor/mdichild.h"
#include "tests/editor/documentfiles.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// Types over the whole document, as a user would, so it counts as modified.
void replaceText(MdiChild *child, const QString &text)
{
    // An edit through a cursor goes on the undo stack and sets the modified flag, whereas
    // setPlainText() would clear both.
    QTextCursor cursor(child->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

// Types a full name into a shown file dialog and accepts it.
void typeFileName(QFileDialog *dialog, const QString &fileName)
{
    // selectFile() moves the dialog to the folder; the full path is then put into the name field,
    // so accept() works on exactly this name even if no such file exists.
    dialog->selectFile(fileName);
    // This is the object name Qt's own file dialog gives its name field. A native dialog has no
    // such child, and the check below would then fail.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(fileName);
    // QFileDialog makes accept() protected while QDialog has it public. The call is virtual, so
    // the file dialog's own version still runs, with its checks.
    static_cast<QDialog *>(dialog)->accept();
}

// Answers the next file dialog with a name and a filter, or cancels it.
void answerFileDialog(const QString &fileName, const QString &filter = QString(),
                      QString *proposal = nullptr, QString *initialFilter = nullptr)
{
    // The strings are captured by value because the dialog opens after this function has returned.
    // The two pointers are copied as pointers, so what they point at must live until the dialog is
    // answered.
    TestSupport::answerNextModal([=](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        // Some other window came up. Closing it lets the blocked call return, so the test fails on
        // its comparisons instead of hanging.
        if (!dialog) {
            widget->close();
            return;
        }
        // Read before the filter or the name is touched, so the caller sees what the editor itself
        // proposed.
        if (proposal)
            *proposal = dialog->selectedFiles().value(0);
        if (initialFilter)
            *initialFilter = dialog->selectedNameFilter();
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        // The filter is chosen before the name is typed, so that switching it cannot alter the
        // typed name.
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        typeFileName(dialog, fileName);
    });
}

// Presses the button with the given text in the next message box.
void pressNextBoxButton(const QString &buttonText)
{
    // For boxes whose buttons have their own captions and so cannot be picked by a standard button
    // code. If no caption fits, the box is rejected so that the test goes on and fails on the
    // result.
    TestSupport::answerNextModal([=](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box) {
            widget->close();
            return;
        }
        QAbstractButton *pressed = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == buttonText)
                pressed = button;
        }
        if (pressed)
            pressed->click();
        else
            box->reject();
    });
}

// These must equal the filter texts of the save dialog character for character: they are used to
// select a filter and to compare with the one preselected.
const QString kTxtFilter = QStringLiteral("txt 文件 (*.txt)");
const QString kTsdFilter = QStringLiteral("tsd 文件 (*.tsd)");
const QString kAllFilter = QStringLiteral("所有文件 (*)");

} // namespace

// Qt Test runs init() before and cleanup() after each test slot, and for slots with a _data
// partner around each row, so rows do not see each other's files or settings.
class TestMdiChild : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void load_data();
    void load();
    void loadFormatsAsSetPlainText_data();
    void loadFormatsAsSetPlainText();
    void reloadInEncoding_data();
    void reloadInEncoding();
    void failedLoadChangesNothing();
    void reloadFromWatcher();
    void newDocumentWritesMarkOnce();
    void plainSaveWritesUtf8();
    void richRoundTrip_data();
    void richRoundTrip();
    void logView_data();
    void logView();
    void logDetection_data();
    void logDetection();
    void logLineColouring_data();
    void logLineColouring();
    void saveWithBackup_data();
    void saveWithBackup();
    void failedSaveKeepsDocument();
    void saveKeepsEveryCharacter_data();
    void saveKeepsEveryCharacter();
    void unreadableCharactersAskBeforeSave_data();
    void unreadableCharactersAskBeforeSave();
    void unreadableCharactersNotAutoSaved();
    void symbolicLink();
    void ownSaveRaisesNoChange();
    void autoSaveOfTitled();
    void autoSaveOfUntitled();
    void saveAs_data();
    void saveAs();
    void saveAsOverwriteQuestion_data();
    void saveAsOverwriteQuestion();
    void saveAsIntoUnwritablePlace();
    void closeQuestion_data();
    void closeQuestion();
    void untitledNumbering();
    void lineSpacing_data();
    void lineSpacing();
    void lookFromSettings();

private:
    MdiChild *loaded(const QString &fileName);

    // Replaced for each test; path() gives names inside it and may only be used between init() and
    // cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

// The watcher starts out null, so most editor calls here run without one. A test that needs a
// watcher creates it, and cleanup() deletes it.
void TestMdiChild::init()
{
    TestSupport::clearSettings();
    g_superUser = false;
    gp_fileSystemWatcher = nullptr;
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestMdiChild::cleanup()
{
    // Editors held by a test's local pointers are already gone here, so none of them outlives the
    // watcher. Deleting a null pointer does nothing.
    delete gp_fileSystemWatcher;
    gp_fileSystemWatcher = nullptr;
    g_superUser = false;
    m_dir.reset();
}

// The caller owns the editor. On a failed load it is deleted here and null is returned, which the
// callers check before using it.
MdiChild *TestMdiChild::loaded(const QString &fileName)
{
    auto *child = new MdiChild;
    if (!child->loadFile(fileName, QString())) {
        delete child;
        return nullptr;
    }
    return child;
}

void TestMdiChild::load_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rich");

    const QByteArray utf8 = QByteArray("\xE4\xB8\xAD\xE6\x96\x87");
    const QByteArray gb = QByteArray("\xD6\xD0\xCE\xC4");
    QTest::newRow("mark") << "a.txt" << QByteArray("\xEF\xBB\xBF") + utf8 << "UTF-8" << "中文" << false;
    // Plain ASCII reads the same in UTF-8 and GB18030; the expected name for it, and for an empty
    // file, is GB18030.
    QTest::newRow("ascii") << "a.txt" << QByteArray("hello") << "GB18030" << "hello" << false;
    QTest::newRow("mark alone") << "a.txt" << QByteArray("\xEF\xBB\xBF") << "UTF-8" << "" << false;
    QTest::newRow("gb18030") << "a.txt" << gb << "GB18030" << "中文" << false;
    QTest::newRow("utf-8") << "a.txt" << utf8 << "UTF-8" << "中文" << false;
    // The size is passed because the newline is stored as 0A 00, and without it the byte array
    // would end at that zero.
    QTest::newRow("utf-16 le mark") << "a.txt" << QByteArray("\xFF\xFE\x2D\x4E\x87\x65\x0A\x00", 8)
                                    << "UTF-16LE" << "中文\n" << false;
    QTest::newRow("utf-16 be mark") << "a.txt" << QByteArray("\xFE\xFF\x4E\x2D\x65\x87", 6)
                                    << "UTF-16BE" << "中文" << false;
    QTest::newRow("big5") << "a.txt" << QByteArray("\xBB\x4F\xA5\x5F\xA4\xA4\xA4\xE5\xA6\x72\xC5\xE9")
                          << "Big5" << "臺北中文字體" << false;
    QTest::newRow("empty") << "a.txt" << QByteArray() << "GB18030" << "" << false;
    // Line ends become single \n characters in the editor, and a name without a suffix is loaded
    // as plain text here.
    QTest::newRow("crlf") << "a" << QByteArray("a\r\nb\r\n") << "GB18030" << "a\nb\n" << false;
    QTest::newRow("txt with tags") << "a.txt" << QByteArray("<b>x</b>\n&lt;y") << "GB18030"
                                   << "<b>x</b>\n&lt;y" << false;
    QTest::newRow("TXT with tags") << "a.TXT" << QByteArray("<b>x</b> z") << "GB18030"
                                   << "<b>x</b> z" << false;
    QTest::newRow("html guessed") << "a.htm" << QByteArray("<b>x</b> z") << "GB18030" << "x z"
                                  << true;
    // With no charset in the markup the bytes decide: the same two characters are expected to be
    // recognised from their UTF-8 form here and from their GB18030 form in the next row.
    QTest::newRow("rich utf-8 without charset")
        << "a.tsd" << QByteArray("<p>") + utf8 + "</p>" << "UTF-8" << "中文" << true;
    QTest::newRow("rich gb18030 without charset")
        << "a.tsd" << QByteArray("<p>") + gb + "</p>" << "GB18030" << "中文" << true;
    // Here the charset named in the meta tag has to be used to decode the body.
    QTest::newRow("rich with charset")
        << "a.tsd"
        << QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                      "charset=Big5\" /></head><body>\xA4\xA4\xA4\xE5</body></html>")
        << "Big5" << "中文" << true;
}

void TestMdiChild::load()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, text);
    QFETCH(bool, rich);
    writeFile(path(fileName), bytes);

    std::unique_ptr<MdiChild> child(loaded(path(fileName)));
    QVERIFY(child);
    QCOMPARE(child->encoding, encoding);
    QCOMPARE(child->toPlainText(), text);
    // init() cleared the settings, so no option for showing blanks or paragraph marks may be on.
    QCOMPARE(child->document()->defaultTextOption().flags(), QTextOption::Flags());
    // The text equals the raw bytes exactly when the file is plain and needs no conversion. hello
    // gives true on both sides; a\r\nb\r\n gives false on both, since the expected text has no \r.
    QCOMPARE(child->toPlainText() == QString::fromLatin1(bytes), !rich && bytes == text.toLatin1());
    QVERIFY(!child->untitled);
    // Also expected for the rows whose file begins with a mark: loading drops it, and a later save
    // does not write it again.
    QVERIFY(!child->writeByteOrderMark);
    // The editor keeps the resolved path, which differs from path() when the temporary folder is
    // reached through a link.
    QCOMPARE(child->currentFile, QFileInfo(path(fileName)).canonicalFilePath());
    QCOMPARE(child->windowTitle(), "[*]" + fileName);
    // Filling the editor from a file is no edit: it must leave neither a modified flag nor an undo
    // step that would bring back the old text.
    QVERIFY(!child->document()->isModified());
    QVERIFY(!child->isWindowModified());
    QVERIFY(!child->document()->isUndoAvailable());
    QVERIFY(!child->isReadOnly());
    QVERIFY(!child->unreadableCharacters);
}

void TestMdiChild::loadFormatsAsSetPlainText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QVariant>("spacing");
    QTest::newRow("new editor") << QString() << QVariant();
    QTest::newRow("new editor, spacing 1.5") << QString() << QVariant(1.5);
    // Starts from bold text and a 200% line height, so formats left over from the previous content
    // would show up as differences.
    QTest::newRow("over bold rich text") << "<p><b>粗体</b></p><p style=\"line-height:200%\">x</p>" << QVariant(1.5);
}

// The text, every paragraph's format with its line spacing, every character's
// format and the cursor are those the toolkit's setPlainText would give.
void TestMdiChild::loadFormatsAsSetPlainText()
{
    QFETCH(QString, before);
    QFETCH(QVariant, spacing);
    if (spacing.isValid())
        QSettings().setValue("LineSpacing", spacing);
    const QString text = QStringLiteral("第一段\n第二段 two\n\n第四段\n");
    writeFile(path("x.txt"), QTextCodec::codecForName("GB18030")->fromUnicode(text));
    MdiChild child;
    // The reference: it gets the same text through setPlainText() and setLineSpacing(), and
    // everything that loadFile() did to child is compared with it.
    MdiChild expected;
    for (MdiChild *editor : {&child, &expected}) {
        if (before.isEmpty())
            continue;
        editor->setHtml(before);
        // The cursor goes one character into the bold text. At the very start setPlainText() would
        // keep the current character format; anywhere else it resets it, and loading has to do the
        // same.
        editor->moveCursor(QTextCursor::Start);
        editor->moveCursor(QTextCursor::Right);
    }
    // Where the editor says its cursor is while the file is read.
    QList<int> told;
    QString textWhenLastTold;
    connect(&child, &QTextEdit::cursorPositionChanged, &child, [&] {
        told << child.textCursor().position();
        textWhenLastTold = child.toPlainText();
    });
    QVERIFY(child.loadFile(path("x.txt"), QString()));
    QVERIFY(!told.isEmpty());
    // Each reported position must be 0. A count of zeros equal to the size of the list says so for
    // the whole list.
    QCOMPARE(told.count(0), told.size());
    // At the last signal the document must already be complete, or a listener would have worked
    // with half a text.
    QCOMPARE(textWhenLastTold, text);
    expected.setPlainText(text);
    // Undo is off while the spacing is set, so that the spacing does not become a step the user
    // could undo.
    expected.document()->setUndoRedoEnabled(false);
    expected.setLineSpacing();
    expected.document()->setUndoRedoEnabled(true);

    QCOMPARE(child.toPlainText(), text);
    // Five paragraphs: the empty one in the middle and the one after the last newline count too.
    // The counts must agree before the loop below walks both documents in step, because it only
    // tests a for its end.
    QCOMPARE(child.document()->blockCount(), expected.document()->blockCount());
    for (QTextBlock a = child.document()->begin(), b = expected.document()->begin(); a.isValid();
         a = a.next(), b = b.next()) {
        QCOMPARE(a.blockFormat(), b.blockFormat());
        QCOMPARE(a.charFormat(), b.charFormat());
        for (QTextBlock::iterator i = a.begin(), j = b.begin(); !i.atEnd(); ++i, ++j)
            QCOMPARE(i.fragment().charFormat(), j.fragment().charFormat());
    }
    QCOMPARE(child.textCursor().position(), 0);
    QCOMPARE(child.textCursor().charFormat(), expected.textCursor().charFormat());
    QCOMPARE(child.currentCharFormat(), expected.currentCharFormat());
    QVERIFY(!child.document()->isUndoAvailable());
    QVERIFY(!child.document()->isModified());
    // The toolkit's layout, not a stand-in, lays the text out.
    QCOMPARE(child.document()->documentLayout()->metaObject()->className(),
             expected.document()->documentLayout()->metaObject()->className());
}

// The encoding is given by the caller here instead of being worked out from the bytes.
void TestMdiChild::reloadInEncoding_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("text");
    const auto encoded = [](const char *codec, const QString &text) {
        return QTextCodec::codecForName(codec)->fromUnicode(text);
    };
    QTest::newRow("Big5") << "a.txt" << encoded("Big5", "繁體中文") << "Big5" << "繁體中文";
    QTest::newRow("Big5-HKSCS") << "a.txt" << encoded("Big5-HKSCS", "繁體中文") << "Big5-HKSCS"
                                << "繁體中文";
    QTest::newRow("GB2312") << "a.txt" << encoded("GB2312", "简体中文") << "GB2312" << "简体中文";
    // Neither byte forms a UTF-8 character: D6 needs a continuation byte and gets D0, and D0 is
    // the last byte. Each becomes one replacement character, and the reload still succeeds.
    QTest::newRow("UTF-8 of gb18030 bytes") << "a.txt" << QByteArray("\xD6\xD0")
                                            << "UTF-8" << QString(2, QChar(0xFFFD));
    // The first load renders the tags; a reload in a named encoding shows the file's source as
    // plain text instead.
    QTest::newRow("rich shows its source") << "r.tsd" << QByteArray("<b>\xE7\xB2\x97</b>")
                                           << "UTF-8" << "<b>粗</b>";
}

void TestMdiChild::reloadInEncoding()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, text);
    writeFile(path(fileName), bytes);
    std::unique_ptr<MdiChild> child(loaded(path(fileName)));
    QVERIFY(child);
    // Created after the first load, so it records only what the reload sends.
    QSignalSpy spy(child.get(), &MdiChild::encodingChanged);

    QVERIFY(child->reloadFile(encoding));
    QCOMPARE(child->toPlainText(), text);
    QCOMPARE(child->encoding, encoding);
    QVERIFY(!child->document()->isModified());
    // The first load may already have found this encoding, so a missing signal is accepted. If any
    // came, the last must carry the final name.
    if (spy.count())
        QCOMPARE(spy.last().at(0).toString(), encoding);
}

// A load that fails must leave text, path and encoding of the open document as they were, so the
// new file has to be read before anything is replaced.
void TestMdiChild::failedLoadChangesNothing()
{
    writeFile(path("a.txt"), "kept");
    std::unique_ptr<MdiChild> child(loaded(path("a.txt")));
    QVERIFY(child);
    QString message;
    // Set up before the call: loadFile() reports the failure in a box and does not return until
    // that is closed.
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &message);
    QVERIFY(!child->loadFile(path("missing.txt"), QString()));
    QVERIFY(message.startsWith("读取 " + path("missing.txt") + " 失败:\n"));
    QCOMPARE(child->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(child->currentFile, QFileInfo(path("a.txt")).canonicalFilePath());
    QCOMPARE(child->encoding, QStringLiteral("GB18030"));
}

void TestMdiChild::reloadFromWatcher()
{
    writeFile(path("a.txt"), "first");
    std::unique_ptr<MdiChild> child(loaded(path("a.txt")));
    QVERIFY(child);

    // Another file's change is not this document's.
    child->reloadFilePath(path("b.txt"));
    QCOMPARE(child->toPlainText(), QStringLiteral("first"));

    // Another program replaces the file by renaming; the new file is watched.
    gp_fileSystemWatcher = new QFileSystemWatcher;
    // The watcher was created after the load and is still empty, so a path found in it later was
    // put there by the reload.
    writeFile(path("a.txt.new"), "\xE4\xB8\xAD\xE6\x96\x87");
    // rename() puts a different file under the same name. A watch held on the old file does not
    // follow the name, which is why the path has to be added anew.
    QVERIFY(std::rename(QFile::encodeName(path("a.txt.new")), QFile::encodeName(path("a.txt"))) == 0);
    child->reloadFilePath(child->currentFile);
    QCOMPARE(child->toPlainText(), QStringLiteral("中文"));
    QCOMPARE(child->encoding, QStringLiteral("UTF-8"));
    QCOMPARE(gp_fileSystemWatcher->files(), QStringList(child->currentFile));

    // A file that cannot be read leaves the edited text and its marker.
    replaceText(child.get(), "edited");
    QVERIFY(QFile::remove(path("a.txt")));
    TestSupport::answerNextMessageBox(QMessageBox::Ok);
    child->reloadFilePath(child->currentFile);
    QCOMPARE(child->toPlainText(), QStringLiteral("edited"));
    QVERIFY(child->document()->isModified());
    QVERIFY(child->isWindowModified());
}

// A new document gets a byte order mark on its first save. Once the file is loaded again, saving
// leaves the mark out.
void TestMdiChild::newDocumentWritesMarkOnce()
{
    std::unique_ptr<MdiChild> child(new MdiChild);
    child->newFile();
    replaceText(child.get(), "中文a");
    QCOMPARE(child->saveFile(path("x.txt"), false), 0);
    // The final a is written as \x61 because a plain a after \x87 would be read as another digit
    // of that escape.
    QCOMPARE(readAll(path("x.txt")), QByteArray("\xEF\xBB\xBF\xE4\xB8\xAD\xE6\x96\x87\x61"));
    QVERIFY(!child->untitled);
    QCOMPARE(child->currentFile, QFileInfo(path("x.txt")).canonicalFilePath());

    std::unique_ptr<MdiChild> again(loaded(path("x.txt")));
    QVERIFY(again);
    QCOMPARE(again->toPlainText(), QStringLiteral("中文a"));
    // Nothing was changed since the load, yet save(true) writes the file; save(false) would leave
    // an unmodified one alone, as autoSaveOfTitled() checks.
    QCOMPARE(again->save(true), 0);
    QCOMPARE(readAll(path("x.txt")), QByteArray("\xE4\xB8\xAD\xE6\x96\x87\x61"));
}

// Plain text is written as UTF-8 whatever the file was read in. The encoding member has to follow,
// and the change is announced exactly once.
void TestMdiChild::plainSaveWritesUtf8()
{
    writeFile(path("gb.txt"), "\xD6\xD0\xCE\xC4");
    std::unique_ptr<MdiChild> child(loaded(path("gb.txt")));
    QVERIFY(child);
    QCOMPARE(child->encoding, QStringLiteral("GB18030"));
    QSignalSpy spy(child.get(), &MdiChild::encodingChanged);
    QCOMPARE(child->save(true), 0);
    QCOMPARE(readAll(path("gb.txt")), QByteArray("\xE4\xB8\xAD\xE6\x96\x87"));
    QCOMPARE(child->encoding, QStringLiteral("UTF-8"));
    QCOMPARE(spy.count(), 1);
}

// Unlike plain text, a rich document keeps its encoding when saved, as long as that can hold the
// whole text; otherwise it switches to UTF-8.
void TestMdiChild::richRoundTrip_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("written");
    QTest::newRow("GB18030") << "GB18030" << "GB18030";
    QTest::newRow("UTF-8") << "UTF-8" << "UTF-8";
    QTest::newRow("Big5 cannot hold simplified text") << "Big5" << "UTF-8";
}

void TestMdiChild::richRoundTrip()
{
    QFETCH(QString, encoding);
    QFETCH(QString, written);
    std::unique_ptr<MdiChild> child(new MdiChild);
    child->newFile();
    child->setEncoding(encoding);
    child->setHtml("普通<b>粗体</b>简体");
    QCOMPARE(child->saveFile(path("a.tsd"), false), 0);
    QCOMPARE(child->encoding, written);
    const QByteArray bytes = readAll(path("a.tsd"));
    // The charset named in the markup must be the one really used for the bytes, so the file is
    // also decoded with that codec and searched for the simplified characters.
    QVERIFY(bytes.contains("charset=" + written.toLatin1()));
    QCOMPARE(QTextCodec::codecForName(written.toLatin1())->toUnicode(bytes).contains("简体"), true);

    std::unique_ptr<MdiChild> back(loaded(path("a.tsd")));
    QVERIFY(back);
    QCOMPARE(back->toPlainText(), QStringLiteral("普通粗体简体"));
    QCOMPARE(back->encoding, written);
    // find() returns a cursor that selects the match, and charFormat() then describes the
    // character before its end, here 体. The plain words are checked too, so bold must not have
    // spread.
    const QTextCursor bold = back->document()->find("粗体");
    QCOMPARE(bold.charFormat().fontWeight(), int(QFont::Bold));
    const QTextCursor plain = back->document()->find("普通");
    QCOMPARE(plain.charFormat().fontWeight(), int(QFont::Normal));
}

// The log view needs both the developer flag and the suffix .log in small letters. A null text
// stands for the log shown unchanged, and is not looked at in the row that gets the view.
void TestMdiChild::logView_data()
{
    QTest::addColumn<bool>("developer");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("view");
    QTest::addColumn<QString>("text");
    // What rich text makes of the log: the b tags vanish, and the line break and the run of blanks
    // in [INFO    ] each shrink to one space.
    const QString tagsAsRichText = QStringLiteral("2019.01.22 14:14:19.189: [WARNING ] 注意 x 2019.01.22 14:14:19.190: [INFO ] 完成");
    QTest::newRow("developer .log") << true << "run.log" << true << QString();
    QTest::newRow("user .log") << false << "run.log" << false << tagsAsRichText;
    QTest::newRow("developer .LOG") << true << "run.LOG" << false << tagsAsRichText;
    QTest::newRow("developer .txt") << true << "run.txt" << false << QString();
}

void TestMdiChild::logView()
{
    QFETCH(bool, developer);
    QFETCH(QString, fileName);
    QFETCH(bool, view);
    QFETCH(QString, text);
    g_superUser = developer;
    const QString log = QStringLiteral("2019.01.22 14:14:19.189: [WARNING ] 注意 <b>x</b>\n"
                                       "2019.01.22 14:14:19.190: [INFO    ] 完成");
    writeFile(path(fileName), log.toUtf8());
    std::unique_ptr<MdiChild> child(loaded(path(fileName)));
    QVERIFY(child);
    QCOMPARE(child->isReadOnly(), view);
    QCOMPARE(child->encoding, QStringLiteral("UTF-8"));
    if (!view) {
        QCOMPARE(child->toPlainText(), text.isNull() ? log : text);
        return;
    }
    QVERIFY(child->toPlainText().contains("注意 <b>x</b>"));
    // The word is found in the document itself, so this checks the colour that reached the text
    // and not only the markup. HTML green is #008000, which is Qt::darkGreen and not Qt::green.
    const QTextCursor warning = child->document()->find("WARNING");
    QCOMPARE(warning.charFormat().foreground().color(), QColor(Qt::yellow));
    const QTextCursor info = child->document()->find("INFO");
    QCOMPARE(info.charFormat().foreground().color(), QColor(Qt::darkGreen));

    // Typing into the view is refused with a warning.
    child->show();
    QString message;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &message);
    // The key press opens the box and returns only once that is closed, so message is filled by
    // the time it is compared.
    QTest::keyClick(child.get(), Qt::Key_A);
    QCOMPARE(message, QStringLiteral("当前文档为只读模式, 请取消只读模式后再修改!"));
    QVERIFY(!child->document()->isModified());
}

// The text must be longer than the 35 characters of time and label: 25 for the time with its colon
// and blank, and 10 for the bracketed label.
void TestMdiChild::logDetection_data()
{
    QTest::addColumn<bool>("developer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("log");
    const QString head = QStringLiteral("2019.01.22 14:14:19.189: [WARNING ]");
    QTest::newRow("35 characters") << true << head << false;
    QTest::newRow("36 characters") << true << head + " " << true;
    QTest::newRow("not a developer") << false << head + " x" << false;
    // Index 25 is where the opening bracket belongs, right after the time. With another character
    // there the text does not count as a log.
    QTest::newRow("brackets elsewhere") << true << QString(head).replace(25, 1, "(") + " x" << false;
}

void TestMdiChild::logDetection()
{
    QFETCH(bool, developer);
    QFETCH(QString, text);
    QFETCH(bool, log);
    g_superUser = developer;
    QCOMPARE(MdiChild::isTsLogFile(text), log);
}

// Labels are padded with blanks to a fixed width. HTML would shrink those to one, so inside a
// coloured label they become &nbsp; and the columns stay aligned.
void TestMdiChild::logLineColouring_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    const QString time = QStringLiteral("2019.01.22 14:14:19.189: ");
    // A line that ends right after the label, with nothing to follow it, must still be coloured.
    QTest::newRow("exactly 35") << time + "[CRITICAL]" << time + "<font color=\"red\">[CRITICAL]</font>";
    QTest::newRow("debug") << time + "[DEBUG   ] a&b"
                           << time + "<font color=\"blue\">[DEBUG&nbsp;&nbsp;&nbsp;]</font> a&amp;b";
    QTest::newRow("fatal") << time + "[FATAL   ] x"
                           << time + "<font color=\"red\">[FATAL&nbsp;&nbsp;&nbsp;]</font> x";
    // Too short to hold a time and a label: the line is only escaped, and a newline follows it.
    QTest::newRow("short line") << "short <i>" << "short &lt;i&gt;\n";
    QTest::newRow("unknown label") << time + "[OTHER   ] x" << time + "[OTHER   ] x";
    // The lines are joined by <p/>, with none after the last.
    QTest::newRow("two lines") << time + "[INFO    ] a\n" + time + "[WARNING ] b"
                               << time + "<font color=\"green\">[INFO&nbsp;&nbsp;&nbsp;&nbsp;]</font> a<p/>"
                                      + time + "<font color=\"yellow\">[WARNING&nbsp;]</font> b";
}

void TestMdiChild::logLineColouring()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(MdiChild::str2LogStr(text), html);
}

// <missing> is what readAll() is expected to give for a file that does not exist, so the second
// row says that no backup appears.
void TestMdiChild::saveWithBackup_data()
{
    QTest::addColumn<int>("backup");
    QTest::addColumn<QByteArray>("firstBackup");
    QTest::addColumn<QByteArray>("secondBackup");
    QTest::newRow("backups on") << 2 << QByteArray("old") << QByteArray("first");
    QTest::newRow("backups off") << 0 << QByteArray("<missing>") << QByteArray("<missing>");
}

// The backup holds the content just before the latest save: old after the first save, then first
// after the second. Only one generation is kept.
void TestMdiChild::saveWithBackup()
{
    QFETCH(int, backup);
    QFETCH(QByteArray, firstBackup);
    QFETCH(QByteArray, secondBackup);
    QSettings().setValue("BackupFileBeforeSave", backup);
    writeFile(path("x.txt"), "old");
    std::unique_ptr<MdiChild> child(loaded(path("x.txt")));
    QVERIFY(child);

    replaceText(child.get(), "first");
    QVERIFY(child->isWindowModified());
    QCOMPARE(child->save(true), 0);
    QCOMPARE(readAll(path("x.txt")), QByteArray("first"));
    QCOMPARE(readAll(path("x.txt.bak")), firstBackup);
    QVERIFY(!child->isWindowModified());

    replaceText(child.get(), "second");
    QCOMPARE(child->save(true), 0);
    QCOMPARE(readAll(path("x.txt")), QByteArray("second"));
    QCOMPARE(readAll(path("x.txt.bak")), secondBackup);
}

// A failed save must not tie the document to the new name, clear its modified mark, leave a backup
// or drop the watch on the file it still belongs to.
void TestMdiChild::failedSaveKeepsDocument()
{
    QSettings().setValue("BackupFileBeforeSave", 2);
    gp_fileSystemWatcher = new QFileSystemWatcher;
    writeFile(path("x.txt"), "old");
    std::unique_ptr<MdiChild> child(loaded(path("x.txt")));
    QVERIFY(child);
    gp_fileSystemWatcher->addPath(child->currentFile);
    replaceText(child.get(), "new");

    QString message;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &message);
    // x.txt is a regular file, so nothing can be created below it. That fails for root as well,
    // which a test based on permissions would not.
    QCOMPARE(child->saveFile(path("x.txt/inner.txt"), false), 0xFFFF);
    QVERIFY2(message.startsWith("保存 " + path("x.txt/inner.txt") + " 失败:\n"), qPrintable(message));
    QCOMPARE(child->currentFile, QFileInfo(path("x.txt")).canonicalFilePath());
    QVERIFY(child->isWindowModified());
    QVERIFY(child->document()->isModified());
    QCOMPARE(readAll(path("x.txt")), QByteArray("old"));
    QVERIFY(!QFileInfo::exists(path("x.txt.bak")));
    QVERIFY(gp_fileSystemWatcher->files().contains(child->currentFile));
}

void TestMdiChild::saveKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("codec");
    QTest::newRow("utf-8") << "UTF-8";
    QTest::newRow("gb18030") << "GB18030";
}

void TestMdiChild::saveKeepsEveryCharacter()
{
    QFETCH(QString, codec);
    // QTextDocument::toPlainText() turns no-break spaces into ordinary ones, so a save built on it
    // would change this text. Tabs, empty lines and blanks at line ends must come back too.
    const QString text = QString::fromUtf8("第一段\u00A0不断行的空格\u3000全角空格\n"
                                           "\t缩进\t两个制表符\n\n\n"
                                           "  两个空格  \n"
                                           "末行\u00A0\u00A0");
    writeFile(path("x.txt"), QTextCodec::codecForName(codec.toLatin1())->fromUnicode(text));
    std::unique_ptr<MdiChild> child(loaded(path("x.txt")));
    QVERIFY(child);
    QCOMPARE(child->encoding, codec);
    QCOMPARE(child->save(true), 0);
    QCOMPARE(readAll(path("x.txt")), text.toUtf8());
}

// The result is what save() returns; overwritten tells whether the file on disk differs from the
// damaged original afterwards.
void TestMdiChild::unreadableCharactersAskBeforeSave_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("overwritten");
    QTest::newRow("save") << "保存" << 0 << true;
    QTest::newRow("save as") << "另存为" << 0 << false;
    QTest::newRow("cancel") << "取消" << int(ERROR_CODE_SAVE_AS_CANCELLED) << false;
}

void TestMdiChild::unreadableCharactersAskBeforeSave()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(bool, overwritten);
    // A poem whose last character was cut short.
    const QByteArray cut = QString("白日依山尽，黄河入海流。\n欲穷千里目，更上一层楼。").toUtf8().chopped(4);
    // The last two characters take 3 bytes each. Chopping 4 removes the full stop and one byte of
    // 楼, and the 2 bytes left over are no complete character.
    writeFile(path("x.txt"), cut);
    std::unique_ptr<MdiChild> child(loaded(path("x.txt")));
    QVERIFY(child);
    QCOMPARE(child->encoding, QStringLiteral("UTF-8"));
    // The encoding is still UTF-8 in spite of the broken end; the flag alone records that the text
    // shown cannot give back the original bytes.
    QVERIFY(child->unreadableCharacters);
    QVERIFY(child->toPlainText().startsWith(QStringLiteral("白日依山尽")));

    // Answers the question, then the file dialog that "另存为" opens.
    QString question;
    QStringList buttons;
    const QString copy = path("copy.txt");
    QTimer answerer;
    answerer.setInterval(10);
    // Runs every 10 ms, also inside the event loops of the dialogs, so one save() call can be led
    // through two windows in turn. What to do is decided by the kind of window that is open.
    connect(&answerer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            typeFileName(dialog, copy);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            question = box->text();
            for (QAbstractButton *button : box->buttons()) {
                buttons << button->text();
                if (button->text() == answer)
                    button->click();
            }
            buttons.sort();
        }
    });
    answerer.start();
    QCOMPARE(child->save(true), result);
    answerer.stop();
    QCOMPARE(question, QStringLiteral("'x.txt' 含有无法识别的字符, 保存后将无法恢复原文, 确定保存吗?"));
    // Each caption appears once. Had the question been asked twice, its buttons would be listed
    // twice and this would fail.
    QCOMPARE(buttons, QStringList({"保存", "取消", "另存为"}));
    QCOMPARE(readAll(path("x.txt")) == cut, !overwritten);
    // The flag is cleared by a successful save or save-as and stays set after a cancel, so the
    // next save would ask again.
    QCOMPARE(child->unreadableCharacters, result != 0);
    if (answer == QLatin1String("另存为"))
        QCOMPARE(child->currentFile, QFileInfo(path("copy.txt")).canonicalFilePath());
    if (result == 0) {
        // What is on disk now is what the editor shows: no more questions.
        replaceText(child.get(), "改过");
        // The timer is stopped by now, so a question here would find nobody to answer it.
        QCOMPARE(child->save(true), 0);
    }

    // Closing asks the same question first.
    writeFile(path("y.txt"), cut);
    QVERIFY(child->loadFile(path("y.txt"), QString()));
    replaceText(child.get(), "typed");
    // Two boxes follow each other: first whether to save the changes, then the question about
    // unreadable characters. The answer to the second is set up before Save is clicked in the
    // first, since the click leads to it.
    TestSupport::answerNextModal([](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY(box);
        pressNextBoxButton("取消");
        box->button(QMessageBox::Save)->click();
    });
    // Cancelling the inner question cancels the closing as well, and the damaged file keeps its
    // bytes.
    QVERIFY(!child->maybeSave());
    QCOMPARE(readAll(path("y.txt")), cut);
}

// An automatic save must neither ask nor overwrite the damaged original. It puts a copy into the
// temporary folder and leaves the document modified.
void TestMdiChild::unreadableCharactersNotAutoSaved()
{
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // Qt takes its temporary folder from TMPDIR on Unix. Pointing it into the test's own folder
    // makes the copies countable and keeps them out of the system's folder.
    qputenv("TMPDIR", QFile::encodeName(path("tmp")));
    QVERIFY(QDir(m_dir->path()).mkdir("tmp"));
    const QByteArray cut = QString("春眠不觉晓").toUtf8().chopped(1);
    writeFile(path("x.txt"), cut);
    std::unique_ptr<MdiChild> child(loaded(path("x.txt")));
    QVERIFY(child);
    // The text now shown is entirely readable, but the file on disk still has its broken end, so
    // the original is protected all the same.
    replaceText(child.get(), "春眠不觉");
    TestSupport::MessageBoxCloser closer;
    QCOMPARE(child->save(false), 0);
    QCOMPARE(child->save(false), 0);
    QVERIFY(closer.texts.isEmpty());
    QCOMPARE(readAll(path("x.txt")), cut);
    // Two calls leave two files: the second copy does not replace the first.
    QCOMPARE(QDir(path("tmp")).entryList(QDir::Files).size(), 2);
    QVERIFY(child->document()->isModified());
    // qgetenv() gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so the former state is restored exactly.
    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
}

void TestMdiChild::symbolicLink()
{
    QVERIFY(QDir(m_dir->path()).mkdir("real"));
    writeFile(path("real/x.txt"), "old");
    QVERIFY(QFile::link(path("real/x.txt"), path("link.txt")));
    std::unique_ptr<MdiChild> child(loaded(path("link.txt")));
    QVERIFY(child);
    // The document belongs to the link's target, not to the link.
    QCOMPARE(child->currentFile, QFileInfo(path("real/x.txt")).canonicalFilePath());

    replaceText(child.get(), "new");
    QCOMPARE(child->save(true), 0);
    // Saving has to write the target and leave the link in place. Replacing the file under the
    // opened name would turn link.txt into a regular file and leave real/x.txt old.
    QVERIFY(QFileInfo(path("link.txt")).isSymLink());
    QCOMPARE(readAll(path("link.txt")), QByteArray("new"));

    // A change reported under the link's name reloads the document too.
    writeFile(path("real/x.txt"), "outside");
    child->reloadFilePath(path("link.txt"));
    QCOMPARE(child->toPlainText(), QStringLiteral("outside"));
}

// The editor's own write must not come back as an outside change, yet the file has to be watched
// again afterwards.
void TestMdiChild::ownSaveRaisesNoChange()
{
    gp_fileSystemWatcher = new QFileSystemWatcher;
    writeFile(path("x.txt"), "old");
    writeFile(path("sentinel"), "0");
    std::unique_ptr<MdiChild> child(loaded(path("x.txt")));
    QVERIFY(child);
    // The watcher reports a path in the form in which it was added, so the resolved name is used
    // both for adding and for comparing.
    const QString sentinel = QFileInfo(path("sentinel")).canonicalFilePath();
    gp_fileSystemWatcher->addPaths({child->currentFile, sentinel});
    QSignalSpy spy(gp_fileSystemWatcher, &QFileSystemWatcher::fileChanged);

    replaceText(child.get(), "new");
    QCOMPARE(child->save(true), 0);
    QVERIFY(gp_fileSystemWatcher->files().contains(child->currentFile));

    // Change notes arrive in order: once the sentinel's is in, the save's would be too.
    writeFile(sentinel, "1");
    // Waiting for the sentinel avoids a fixed delay: a note caused by the save would have been
    // recorded before it, and the loop below would find it.
    QTRY_VERIFY(!spy.isEmpty() && spy.last().at(0).toString() == sentinel);
    for (const QList<QVariant> &signal : spy)
        QCOMPARE(signal.at(0).toString(), sentinel);

    // A later outside change to the saved file is still noticed.
    spy.clear();
    writeFile(path("x.txt"), "outside");
    QTRY_VERIFY(!spy.isEmpty());
    QCOMPARE(spy.first().at(0).toString(), child->currentFile);
}

void TestMdiChild::autoSaveOfTitled()
{
    QSettings().setValue("BackupFileBeforeSave", 2);
    writeFile(path("x.txt"), "old");
    // A date long past makes any rewrite visible, as that would set the time to now.
    const QDateTime past(QDate(2020, 1, 1), QTime(12, 0));
    {
        QFile file(path("x.txt"));
        // The file time can only be set on an open file. ReadWrite keeps the content, which
        // WriteOnly would cut to nothing.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    std::unique_ptr<MdiChild> child(loaded(path("x.txt")));
    QVERIFY(child);

    // An automatic save of an unmodified document does nothing: no new file time and no backup.
    QCOMPARE(child->save(false), 0);
    QCOMPARE(QFileInfo(path("x.txt")).lastModified(), past);
    QVERIFY(!QFileInfo::exists(path("x.txt.bak")));

    replaceText(child.get(), "typed");
    // Once the text is modified, the same call writes the file itself, with a backup, and clears
    // the modified flag.
    QCOMPARE(child->save(false), 0);
    QCOMPARE(readAll(path("x.txt")), QByteArray("typed"));
    QCOMPARE(readAll(path("x.txt.bak")), QByteArray("old"));
    QVERIFY(!child->document()->isModified());
}

// An untitled document has no file of its own, so an automatic save writes a copy to the temporary
// folder. The document stays untitled and modified, and so still has to be saved by the user.
void TestMdiChild::autoSaveOfUntitled()
{
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(path("tmp")));
    QVERIFY(QDir(m_dir->path()).mkdir("tmp"));
    std::unique_ptr<MdiChild> child(new MdiChild);
    child->newFile();
    const QString name = child->currentFile;

    // Nothing typed: nothing written, no question.
    QCOMPARE(child->save(false), 0);
    QCOMPARE(QDir(path("tmp")).entryList(QDir::Files).size(), 0);

    // Kept silently: no box interrupts the typing.
    replaceText(child.get(), "草稿");
    TestSupport::MessageBoxCloser closer;
    QCOMPARE(child->save(false), 0);
    QVERIFY(closer.texts.isEmpty());
    const QStringList copies = QDir(path("tmp")).entryList(QDir::Files);
    QCOMPARE(copies.size(), 1);
    // The copy starts with the byte order mark, like the first proper save of a new document.
    QCOMPARE(readAll(path("tmp/" + copies.first())), QByteArray("\xEF\xBB\xBF") + QString("草稿").toUtf8());
    QVERIFY(child->untitled);
    QCOMPARE(child->currentFile, name);
    QVERIFY(child->document()->isModified());
    if (oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
}

// The suffix of the chosen filter is added when the typed name lacks it, and the final name
// decides the format. An empty filter leaves the one the dialog opened with.
void TestMdiChild::saveAs_data()
{
    QTest::addColumn<int>("defaultFormat");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("rich");
    QTest::newRow("txt filter appends") << 0 << QString() << "a" << "a.txt" << false;
    QTest::newRow("txt name kept") << 0 << QString() << "a.TXT" << "a.TXT" << false;
    QTest::newRow("tsd filter appends") << 0 << kTsdFilter << "b" << "b.tsd" << true;
    // The name already counts as having the suffix, so nothing is added, but only .tsd in small
    // letters is written as rich text.
    QTest::newRow("upper-case TSD is plain") << 0 << kTsdFilter << "c.TSD" << "c.TSD" << false;
    QTest::newRow("all files append nothing") << 0 << kAllFilter << "d" << "d" << false;
    QTest::newRow("rich default format") << 1 << QString() << "e" << "e.tsd" << true;
}

void TestMdiChild::saveAs()
{
    QFETCH(int, defaultFormat);
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, rich);
    QSettings().setValue("DefaultFileFormat", defaultFormat);
    std::unique_ptr<MdiChild> child(new MdiChild);
    child->newFile();
    replaceText(child.get(), "正文");

    const QString untitledName = child->currentFile;
    QString proposal, initialFilter;
    // The two results are locals, which is fine because saveAs() does not return before the dialog
    // has been answered.
    answerFileDialog(path(typed), filter, &proposal, &initialFilter);
    QCOMPARE(child->saveAs(), 0);
    // init() removed any remembered folder, so the proposal falls back to the home directory.
    QCOMPARE(proposal, QDir::homePath() + "/" + untitledName);
    QCOMPARE(initialFilter, defaultFormat ? kTsdFilter : kTxtFilter);
    QCOMPARE(child->currentFile, QFileInfo(path(saved)).canonicalFilePath());
    QVERIFY(!child->untitled);
    // Qt's HTML output begins with a DOCTYPE, while the plain files of these rows begin with the
    // byte order mark.
    QCOMPARE(readAll(path(saved)).startsWith("<!DOCTYPE"), rich);
    QCOMPARE(QSettings().value("LastOpenFilePath").toString(), m_dir->path());

    // The next save-as starts in that folder and proposes the document's own path.
    answerFileDialog(QString(), QString(), &proposal);
    QCOMPARE(child->saveAs(), int(ERROR_CODE_SAVE_AS_CANCELLED));
    // The document now has a name, so that is proposed in place of the untitled one. Cancelling
    // changes nothing.
    QCOMPARE(proposal, child->currentFile);
}

// Refusing to overwrite counts as cancelling the whole save-as, so the old file stays and the
// document remains untitled.
void TestMdiChild::saveAsOverwriteQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("overwrite") << int(QMessageBox::Ok) << 0 << QByteArray("\xEF\xBB\xBFnew");
    QTest::newRow("keep") << int(QMessageBox::Cancel) << int(ERROR_CODE_SAVE_AS_CANCELLED)
                          << QByteArray("old");
}

void TestMdiChild::saveAsOverwriteQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(QByteArray, bytes);
    writeFile(path("x.txt"), "old");
    std::unique_ptr<MdiChild> child(new MdiChild);
    child->newFile();
    replaceText(child.get(), "new");

    QString message;
    TestSupport::answerNextModal([&](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        QVERIFY(dialog);
        // Set up inside the first handler, before the name is accepted, because accepting it is
        // what leads to the question.
        TestSupport::answerNextMessageBox(QMessageBox::StandardButton(answer), &message);
        typeFileName(dialog, path("x.txt"));
    });
    QCOMPARE(child->saveAs(), result);
    QCOMPARE(message, "文件: " + path("x.txt") + " 已经存在，确定要覆盖吗?");
    QCOMPARE(readAll(path("x.txt")), bytes);
    QCOMPARE(child->untitled, result != 0);
}

void TestMdiChild::saveAsIntoUnwritablePlace()
{
    writeFile(path("file"), "x");
    std::unique_ptr<MdiChild> child(new MdiChild);
    child->newFile();
    const QString name = child->currentFile;
    replaceText(child.get(), "text");
    // Here file is a regular file and cannot hold another one, so the save fails whoever runs the
    // test.
    const QString target = path("file/inner.txt");
    TestSupport::answerNextModal([target](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        QVERIFY(dialog);
        // Then the box that tells of the failure.
        TestSupport::answerNextMessageBox(QMessageBox::Ok);
        // With this filter no suffix is added, so the target is exactly the one above.
        dialog->selectNameFilter(kAllFilter);
        typeFileName(dialog, target);
    });
    QCOMPARE(child->saveAs(), 0xFFFF);
    // After the failure the document must look as if save-as had not been called: still untitled,
    // under its old name and modified.
    QVERIFY(child->untitled);
    QCOMPARE(child->currentFile, name);
    QVERIFY(child->isWindowModified());
    QCOMPARE(readAll(path("file")), QByteArray("x"));
}

// An answer of 0 means that no question may appear. In the untitled rows x.txt has nothing to do
// with the document and so must keep its content.
void TestMdiChild::closeQuestion_data()
{
    QTest::addColumn<bool>("titled");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("unmodified") << true << false << 0 << true << QByteArray("old");
    QTest::newRow("cancel") << true << true << int(QMessageBox::Cancel) << false << QByteArray("old");
    QTest::newRow("don't save") << true << true << int(QMessageBox::Discard) << true
                                << QByteArray("old");
    QTest::newRow("save") << true << true << int(QMessageBox::Save) << true << QByteArray("new");
    QTest::newRow("untitled, save-as cancelled")
        << false << true << int(QMessageBox::Save) << false << QByteArray("old");
    QTest::newRow("untitled, don't save") << false << true << int(QMessageBox::Discard) << true
                                          << QByteArray("old");
}

void TestMdiChild::closeQuestion()
{
    QFETCH(bool, titled);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, bytes);
    writeFile(path("x.txt"), "old");
    // QPointer turns null when the editor is deleted, which is how the test tells whether closing
    // really destroyed it.
    QPointer<MdiChild> child = new MdiChild;
    if (titled)
        QVERIFY(child->loadFile(path("x.txt"), QString()));
    else
        child->newFile();
    const QString shownName = child->userFriendlyCurrentFile();
    if (edited)
        replaceText(child, "new");
    child->show();

    QString message;
    QStringList buttons;
    bool asked = false;
    if (answer) {
        TestSupport::answerNextModal([&](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            QVERIFY(box);
            asked = true;
            message = box->text();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            // Cancel is the default, so pressing Enter without reading neither writes nor throws
            // away anything.
            QCOMPARE(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::Cancel));
            // An untitled document needs a name, so Save leads on to the file dialog. That is
            // cancelled here, and the editor has to stay open.
            if (!titled && answer == QMessageBox::Save)
                answerFileDialog(QString());
            box->button(QMessageBox::StandardButton(answer))->click();
        });
    }
    QCOMPARE(child->close(), closed);
    // Deletion on close is only posted as an event. No event loop runs at this point, so it is
    // carried out by hand before the pointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(child.isNull(), closed);
    QCOMPARE(asked, answer != 0);
    if (answer) {
        QCOMPARE(message, "'" + shownName + "' 已经修改，是否保存?");
        buttons.sort();
        QCOMPARE(buttons, QStringList({"不保存", "保存", "取消"}));
    }
    QCOMPARE(readAll(path("x.txt")), bytes);
    // Still open, so the text must be intact, and the test has to delete the editor itself.
    if (child) {
        QCOMPARE(child->toPlainText(), QStringLiteral("new"));
        delete child;
    }
}

void TestMdiChild::untitledNumbering()
{
    std::unique_ptr<MdiChild> first(new MdiChild), second(new MdiChild);
    first->newFile();
    second->newFile();
    const QString date = QDate::currentDate().toString("yyyyMMdd_");
    QVERIFY(first->currentFile.startsWith(date));
    // Earlier tests in the same process may already have used up numbers, so only a lower limit is
    // checked for the first one; the second must be the next in line.
    const int number = first->currentFile.mid(date.size()).toInt();
    QVERIFY(number >= 1);
    QCOMPARE(second->currentFile, date + QString::number(number + 1));
    QCOMPARE(second->windowTitle(), "[*]" + second->currentFile);
    QVERIFY(second->untitled);
    // The encoding is named GB18030 although the first plain save writes UTF-8 with a mark, as
    // newDocumentWritesMarkOnce() shows.
    QCOMPARE(second->encoding, QStringLiteral("GB18030"));
    QVERIFY(second->writeByteOrderMark);
    QCOMPARE(second->property("SubWindowType").toInt(), 1);
}

// A spacing of 1 or more becomes a percentage, so 1.5 gives 150. With 0.5 the fixed value applies
// instead: 20 is taken, while 40 is not and gives 15, the same as with no settings. Numbers and
// strings both have to be understood.
void TestMdiChild::lineSpacing_data()
{
    QTest::addColumn<QVariant>("spacing");
    QTest::addColumn<QVariant>("fixed");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("type");
    QTest::newRow("1.5") << QVariant(1.5) << QVariant() << 150 << int(QTextBlockFormat::ProportionalHeight);
    QTest::newRow("1") << QVariant("1") << QVariant() << 100 << int(QTextBlockFormat::ProportionalHeight);
    QTest::newRow("0.5, fixed 40") << QVariant(0.5) << QVariant(40) << 15 << int(QTextBlockFormat::FixedHeight);
    QTest::newRow("0.5, fixed 20") << QVariant(0.5) << QVariant("20") << 20 << int(QTextBlockFormat::FixedHeight);
    QTest::newRow("absent") << QVariant() << QVariant() << 15 << int(QTextBlockFormat::FixedHeight);
}

void TestMdiChild::lineSpacing()
{
    QFETCH(QVariant, spacing);
    QFETCH(QVariant, fixed);
    QFETCH(int, height);
    QFETCH(int, type);
    writeFile(path("x.txt"), "one\ntwo\nthree");
    std::unique_ptr<MdiChild> child(loaded(path("x.txt")));
    QVERIFY(child);
    // The values are stored after the load, so setLineSpacing() has to read the settings at the
    // time of the call.
    QSettings settings;
    if (spacing.isValid())
        settings.setValue("LineSpacing", spacing);
    if (fixed.isValid())
        settings.setValue("LineSpacingFixedValue", fixed);
    child->setLineSpacing();
    // Spacing is a matter of display. Changing the paragraph formats would normally mark the
    // document as modified, so the flag has to be put back.
    QVERIFY(!child->document()->isModified());
    QVERIFY(!child->isWindowModified());
    for (QTextBlock block = child->document()->begin(); block.isValid(); block = block.next()) {
        QCOMPARE(qRound(block.blockFormat().lineHeight()), height);
        QCOMPARE(block.blockFormat().lineHeightType(), type);
    }
    // The other direction: a document with real edits must still count as modified afterwards, so
    // the flag is restored and not simply cleared.
    replaceText(child.get(), "changed");
    child->setLineSpacing();
    QVERIFY(child->document()->isModified());
    QVERIFY(child->isWindowModified());
}

void TestMdiChild::lookFromSettings()
{
    QSettings settings;
    settings.setValue("EditorBackgroundType", 1);
    settings.setValue("EditorBackgroundColor", "#102030");
    settings.setValue("EditorFontType", 1);
    settings.setValue("EditorFontFamily", "Serif");
    settings.setValue("EditorFontSize", "13.5");
    settings.setValue("ShowSymbol", 3);
    // The settings are stored first because the constructor already applies them.
    std::unique_ptr<MdiChild> child(new MdiChild);
    QCOMPARE(child->styleSheet(), QStringLiteral("MdiChild { background-color: #102030; }"));
    QCOMPARE(child->font().pointSizeF(), 13.5);
    const QString paper = path("paper.png");
    // The pixels do not matter; the file only has to load as a picture.
    QImage(4, 4, QImage::Format_RGB32).save(paper);
    child->changeBackground(paper);
    const QString paperSheet = QStringLiteral("MdiChild { background-image: url(\"%1\"); }").arg(paper);
    QCOMPARE(child->styleSheet(), paperSheet);
    // Neither a colour nor a readable picture: the style sheet stays.
    writeFile(path("not-a-picture.png"), "text");
    // A good picture under a name with a quotation mark, so it can only be refused for its name:
    // the mark would end the quoted url in the style sheet.
    QFile::copy(paper, path("quote\".png"));
    // The first two begin like a colour but go on to close the rule and open another one. The
    // value ends up inside the style sheet, so it has to be a colour as a whole.
    for (const QString &refused : {QStringLiteral("red; } QWidget { x"), QStringLiteral("#12; } QWidget { x"),
                                   path("missing.png"), path("not-a-picture.png"), path("quote\".png")}) {
        child->changeBackground(refused);
        QCOMPARE(child->styleSheet(), paperSheet);
    }
    // An empty value is accepted, in contrast to the refused ones, and removes the background.
    child->changeBackground(QString());
    QCOMPARE(child->styleSheet(), QString());

    writeFile(path("plain.txt"), "a b");
    QVERIFY(child->loadFile(path("plain.txt"), QString()));
    // 3 is ShowTabsAndSpaces, 1, together with ShowLineParagraphSeparators, 2. The marks are for
    // plain text only, so loading a rich file into the same editor has to switch them off again.
    QCOMPARE(int(child->document()->defaultTextOption().flags()), 3);
    writeFile(path("rich.tsd"), "<b>a</b>");
    QVERIFY(child->loadFile(path("rich.tsd"), QString()));
    QCOMPARE(int(child->document()->defaultTextOption().flags()), 0);
}

TESSARINE_TEST_MAIN(TestMdiChild)
#include "tst_mdichild.moc"
