/*
 * Checks how document bytes are recognised and decoded, and how a document is saved without losing
 * the previous one. Most tests come in pairs: the function ending in _data fills a table, and its
 * partner runs once for each row. The encoding tests compare results for short byte strings and
 * sample poems. The saving tests work in a fresh temporary folder and look at the document, its
 * .bak file and usually the folder listing. Failures are brought about by obstacles in the folder,
 * by writers or a device that stop early, and by an fsync defined here that fails while
 * g_fsyncError is set.
 */
#include "editor/safesave.h"
#include "editor/textencoding.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCodec>

#include <cerrno>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// errno that the next calls of fsync fail with; 0 lets them through.
int g_fsyncError = 0;

// Forwards to a device until limit bytes went through, then fails as a full disk would.
class FailAfterDevice : public QIODevice
{
public:
    // Holds a reference to the target, which must be open for writing and outlive this device.
    FailAfterDevice(QIODevice &target, qint64 limit) : target(target), limit(limit)
    {
        // QIODevice::write refuses to work on a device that is not open, so it is opened at once.
        open(QIODevice::WriteOnly);
    }

protected:
    // QIODevice declares this pure virtual, so it has to exist even though the device is opened
    // for writing only.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *bytes, qint64 size) override
    {
        // With limit 10 and pieces of 7 bytes, the first write passes 7, the second has room for 3
        // and returns 3, and the third finds no room and returns -1. A caller thus meets a short
        // write before the error.
        const qint64 room = limit - passed;
        if (room <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 written = target.write(bytes, qMin(room, size));
        if (written > 0)
            passed += written;
        return written;
    }

private:
    QIODevice &target;
    qint64 limit;
    qint64 passed = 0;
};

QByteArray dataFile(const char *name)
{
    // The folder comes from a macro that is joined to the "/" as a string literal when compiling.
    QFile file(QStringLiteral(TESSARINE_EDITOR_TEST_DATA "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing fixture>");
}

} // namespace

// Stands in for the C library's fsync, so a test can make it fail.
extern "C" int fsync(int fd)
{
    // Fails the way the C function does, with -1 and the reason in errno, so the caller can turn
    // it into an error text.
    if (g_fsyncError) {
        errno = g_fsyncError;
        return -1;
    }
    using Sync = int (*)(int);
    // RTLD_NEXT looks for the definition that comes after this one. Calling fsync by name here
    // would call this function again without end. Being static, the pointer is looked up once.
    static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

class TestDocumentFile : public QObject
{
    Q_OBJECT

private slots:
    void strictUtf8_data();
    void strictUtf8();
    void detection_data();
    void detection();
    void crLfFolded();
    void poemsDetected_data();
    void poemsDetected();
    void lostCharacters_data();
    void lostCharacters();
    void piecesDecodeAsOne_data();
    void piecesDecodeAsOne();
    void backupRotation_data();
    void backupRotation();
    void failedSaveKeepsFiles_data();
    void failedSaveKeepsFiles();
    void backupFolderStopsTheSave_data();
    void backupFolderStopsTheSave();
    void deviceFailingAfterNBytes_data();
    void deviceFailingAfterNBytes();
    void failedSyncKeepsFiles();
    void staleCopiesRemoved_data();
    void staleCopiesRemoved();
    void permissionsKept();
    void symbolicLinkKept();

private:
    static QByteArray readAll(const QString &fileName);
    static void write(const QString &fileName, const QByteArray &bytes);
};

QByteArray TestDocumentFile::readAll(const QString &fileName)
{
    QFile file(fileName);
    // A text that no test writes stands for an absent file, so absence can be compared like any
    // content.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void TestDocumentFile::write(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // A failed check returns from this helper, not from the test that called it; the failure is
    // still recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

void TestDocumentFile::strictUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("nonAscii");
    QTest::newRow("empty") << QByteArray() << true << false;
    QTest::newRow("ascii") << QByteArray("plain text\n") << true << false;
    QTest::newRow("chinese") << QByteArray("\xE4\xB8\xAD\xE6\x96\x87") << true << true;
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << true << true;
    // These bytes are U+10FFFF, the last code point; the row "past max" holds U+110000, one
    // further.
    QTest::newRow("highest") << QByteArray("\xF4\x8F\xBF\xBF") << true << true;
    // D6 announces a two-byte character, but D0 is not a continuation byte (80 to BF).
    QTest::newRow("gb18030") << QByteArray("\xD6\xD0\xCE\xC4") << false << true;
    // A4 is itself a continuation byte, so it cannot start a character.
    QTest::newRow("big5") << QByteArray("\xA4\xA4\xA4\xE5") << false << true;
    // Both overlong rows would decode to 2F, the slash, which has to be written as one byte.
    QTest::newRow("overlong two") << QByteArray("\xC0\xAF") << false << true;
    QTest::newRow("overlong three") << QByteArray("\xE0\x80\xAF") << false << true;
    // These bytes would give U+D800, half of a UTF-16 pair and not a character of its own.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false << true;
    QTest::newRow("past max") << QByteArray("\xF4\x90\x80\x80") << false << true;
    QTest::newRow("f5") << QByteArray("\xF5\x80\x80\x80") << false << true;
    QTest::newRow("stray continuation") << QByteArray("a\x80") << false << true;
    // E4 asks for two continuation bytes and the input ends after one.
    QTest::newRow("truncated at end") << QByteArray("ok\xE4\xB8") << false << true;
    QTest::newRow("bad continuation") << QByteArray("\xE4\x41\xAD") << false << true;
    QTest::newRow("valid then invalid") << QByteArray("\xE4\xB8\xAD\xD6\xD0") << false << true;
}

void TestDocumentFile::strictUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(bool, nonAscii);
    // Starts as the opposite of the expected value, so the test fails if isStrictUtf8 leaves the
    // flag unset.
    bool sawNonAscii = !nonAscii;
    QCOMPARE(isStrictUtf8(bytes, &sawNonAscii), valid);
    QCOMPARE(sawNonAscii, nonAscii);
}

void TestDocumentFile::detection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    // The literal is split because a, b and c are hex digits and would be read as part of the \xBF
    // escape.
    QTest::newRow("mark") << QByteArray("\xEF\xBB\xBF" "abc") << "UTF-8";
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << "UTF-8";
    // The mark settles the encoding even though the bytes after it are not valid UTF-8.
    QTest::newRow("mark before invalid") << QByteArray("\xEF\xBB\xBF\xD6\xD0") << "UTF-8";
    QTest::newRow("empty") << QByteArray() << "GB18030";
    // ASCII bytes read the same in UTF-8 and GB18030, so nothing speaks for either, and GB18030 is
    // the expected default.
    QTest::newRow("ascii") << QByteArray("hello") << "GB18030";
    QTest::newRow("utf-8 chinese") << QByteArray("\xE4\xB8\xAD\xE6\x96\x87") << "UTF-8";
    QTest::newRow("gb18030 chinese") << QByteArray("\xD6\xD0\xCE\xC4") << "GB18030";
    // The length is given because a QByteArray made from the bare literal would end at the NUL and
    // hold just "a".
    QTest::newRow("nul then gb18030") << QByteArray("a\0\xD6\xD0", 4) << "GB18030";
    QTest::newRow("utf-16 le mark") << QByteArray("\xFF\xFE\x2D\x4E", 4) << "UTF-16LE";
    QTest::newRow("utf-16 be mark") << QByteArray("\xFE\xFF\x4E\x2D", 4) << "UTF-16BE";
    const QByteArray utf8Line = QString("床前明月光，疑是地上霜。\n").toUtf8();
    // left(2) adds two of the three bytes of the first character, as when a sample of a file ends
    // inside a character.
    QTest::newRow("utf-8, last character cut") << utf8Line + utf8Line.left(2) << "UTF-8";
    // Unlike the row above, no whole non-ASCII character comes before the cut, so there is no sign
    // of UTF-8 and the default stands.
    QTest::newRow("ascii, then a cut character") << QByteArray("ab\xE4\xB8") << "GB18030";
    // One line has 12 characters of 3 bytes, which makes 36 non-ASCII bytes, and 40 lines make
    // 1440.
    const QByteArray longUtf8 = utf8Line.repeated(40); // 1440 non-ASCII bytes
    const int line = utf8Line.size();
    QTest::newRow("utf-8 with one stray byte in 1440")
        << longUtf8.left(20 * line) + '\xFF' + longUtf8.mid(20 * line) << "UTF-8";
    // The scan may stop early only when the rest cannot make the text UTF-8.
    QTest::newRow("utf-8 with its one stray byte first") << '\xFF' + longUtf8 << "UTF-8";
    // With the rows around it this brackets the tolerance: one stray byte in 1440 is still UTF-8,
    // while two in 1440, or one in the 72 of the short row, are not.
    QTest::newRow("utf-8 with two stray bytes in 1440")
        << longUtf8.left(20 * line) + '\xFF' + longUtf8.mid(20 * line, line) + '\xFF'
               + longUtf8.mid(21 * line)
        << "GB18030";
    QTest::newRow("short utf-8 with a stray byte") << utf8Line + '\xFF' + utf8Line << "GB18030";
}

void TestDocumentFile::detection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QCOMPARE(detectTextEncoding(bytes), encoding);
    // A detected name is of use only if a codec can be found for it.
    QVERIFY(textCodecByName(encoding));
}

void TestDocumentFile::crLfFolded()
{
    QCOMPARE(decodeText("a\r\nb\r\n", textCodecByName("UTF-8")), QStringLiteral("a\nb\n"));
    QCOMPARE(decodeText("\xD6\xD0\r\n", textCodecByName("GB18030")), QStringLiteral("中\n"));
    // An unknown or empty name gives null instead of a fallback codec, so a caller has to check
    // the result.
    QVERIFY(!textCodecByName("no-such-codec"));
    QVERIFY(!textCodecByName(QString()));
}

void TestDocumentFile::poemsDetected_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("line");
    const QByteArray gb = dataFile("tang-gb18030.txt");
    const QByteArray big5 = dataFile("tang-big5.txt");
    QTest::newRow("gb18030") << gb << "GB18030" << "床前明月光，疑是地上霜。";
    QTest::newRow("gb18030, first 60 bytes") << gb.left(60) << "GB18030" << "床前明月光，疑是地上霜。";
    QTest::newRow("big5") << big5 << "Big5" << "感時花濺淚，恨別鳥驚心。";
    // A different line is expected here than for the whole file, because it has to lie within the
    // first 60 bytes, about 30 two-byte characters.
    QTest::newRow("big5, first 60 bytes") << big5.left(60) << "Big5" << "國破山河在，城春草木深。";
    // In the line looked for, just the two characters of the name, four bytes, are not ASCII, so
    // detection has little to go on.
    QTest::newRow("gb18030, short ascii-heavy lines")
        << dataFile("tang-index-gb18030.txt") << "GB18030" << "No. 3  Wang Wei (701-761)  王维  p. 77";
    const QByteArray utf8 = dataFile("tang-utf8.txt");
    QTest::newRow("utf-8, last character cut") << utf8.left(utf8.size() - 2) << "UTF-8"
                                               << "姑苏城外寒山寺，夜半钟声到客船";
}

void TestDocumentFile::poemsDetected()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, line);
    QCOMPARE(detectTextEncoding(bytes), encoding);
    const QString text = decodeText(bytes, textCodecByName(encoding));
    // Finding the right name is not enough: a known line must come out readable. The decoded text
    // is printed if it does not.
    QVERIFY2(text.contains(line), qPrintable(text));
}

void TestDocumentFile::lostCharacters_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lost");
    const QChar replacement(QChar::ReplacementCharacter);
    QTest::newRow("utf-8, whole") << QByteArray("\xE4\xB8\xAD") << "UTF-8" << "中" << false;
    // The two bytes left of the cut character become one U+FFFD each, and the loss is reported.
    QTest::newRow("utf-8, cut") << QByteArray("\xE4\xB8\xAD\xE6\x96") << "UTF-8"
                                << QString("中") + replacement + replacement << true;
    // EF BF BD is U+FFFD properly encoded, so nothing was lost. Looking for U+FFFD in the decoded
    // text would therefore not do as a test for loss.
    QTest::newRow("utf-8, holding U+FFFD") << QByteArray("a\xEF\xBF\xBD") << "UTF-8"
                                           << QString("a") + replacement << false;
    // 84 31 A4 37 is the four-byte GB18030 form of U+FFFD, again a character that the input really
    // holds.
    QTest::newRow("gb18030, holding U+FFFD") << QByteArray("\xD6\xD0\x84\x31\xA4\x37") << "GB18030"
                                             << QString("中") + replacement << false;
    // The last A4 is half a character and leaves no trace in the text, so the flag is the one sign
    // of the loss. The GB18030 row below is the same case.
    QTest::newRow("big5, cut") << QByteArray("\xA4\xA4\xA4") << "Big5" << "中" << true;
    QTest::newRow("gb18030, cut") << QByteArray("\xD6\xD0\xD6") << "GB18030" << "中" << true;
    QTest::newRow("gb18030, crlf") << QByteArray("\xD6\xD0\r\n") << "GB18030" << "中\n" << false;
    // The length is needed because of the zero byte in the UTF-16 line feed. The mark must not
    // show up in the text as U+FEFF.
    QTest::newRow("utf-16 le, mark dropped") << QByteArray("\xFF\xFE\x2D\x4E\x0A\x00", 6) << "UTF-16LE"
                                             << "中\n" << false;
    QTest::newRow("utf-16 be, mark dropped") << QByteArray("\xFE\xFF\x4E\x2D\x00\x0A", 6) << "UTF-16BE"
                                             << "中\n" << false;
}

void TestDocumentFile::lostCharacters()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, text);
    QFETCH(bool, lost);
    // Starts out wrong on purpose, so a flag that decodeText does not write makes the comparison
    // below fail.
    bool sawLoss = !lost;
    QCOMPARE(decodeText(bytes, textCodecByName(encoding), &sawLoss), text);
    QCOMPARE(sawLoss, lost);
}

void TestDocumentFile::piecesDecodeAsOne_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    // Without a lower bound, a TextPieces that never split anything would pass each row.
    QTest::addColumn<int>("fewestPieces");
    QByteArray gb;
    QByteArray big5;
    QByteArray utf8;
    for (int i = 0; i < 40; ++i) {
        // The CR LF endings also check that folding to a single line feed works across pieces.
        gb += QTextCodec::codecForName("GB18030")->fromUnicode(QStringLiteral("第%1行，夜色渐深。\r\n").arg(i));
        big5 += QTextCodec::codecForName("Big5")->fromUnicode(QStringLiteral("第%1行，夜色漸深。\n").arg(i));
        utf8 += QStringLiteral("第%1行\n").arg(i).toUtf8();
    }
    QTest::newRow("gb18030, crlf") << gb << "GB18030" << 6;
    // Characters broken off after one, two and three bytes stand right before a line feed. Pieces
    // starting after such a line feed must give what a single decoder gives when it runs on
    // through it.
    QTest::newRow("gb18030, lead bytes before line feeds")
        << gb + "\xD6\n\x81\x30\n" + gb + "\x81\x30\x81\n" + gb << "GB18030" << 6;
    QTest::newRow("gb18030, last character cut") << gb + "\xD6" << "GB18030" << 6;
    QTest::newRow("big5") << big5 + "\xA4\n" + big5 << "Big5" << 6;
    // Only the first piece may drop a byte-order mark.
    QByteArray marked = utf8;
    // Puts a mark after each line feed, so a decoder starting afresh on any of these lines meets
    // one. Read as a whole, these marks are characters of the text and stay.
    marked.replace("\n", "\n\xEF\xBB\xBF");
    QTest::newRow("utf-8, marks after line feeds")
        << "\xEF\xBB\xBF" + utf8 + "\xEF\xBB\xBF" + marked << "UTF-8" << 2;
    QTest::newRow("utf-8, stray bytes before line feeds")
        << utf8 + "\xE4\xB8\n\xFF\n" + utf8 + "\xE6\x96" << "UTF-8" << 6;
    // In this encoding a line feed is the two bytes 0A 00, so cutting right after the byte 0A
    // would shift all that follows by one byte.
    QTest::newRow("utf-16 le, one piece") << QByteArray("\xFF\xFE\x2D\x4E\x0A\x00\x2D\x4E\x0A\x00", 10)
                                         << "UTF-16LE" << 1;
    QTest::newRow("no line feed") << QByteArray("\xD6\xD0\xD6\xD0") << "GB18030" << 1;
    // Empty input still makes one piece, not zero.
    QTest::newRow("empty") << QByteArray() << "GB18030" << 1;
}

void TestDocumentFile::piecesDecodeAsOne()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(int, fewestPieces);
    QTextCodec *codec = textCodecByName(encoding);
    // The 8 is the greatest number of pieces allowed; short input may give fewer.
    TextPieces pieces(bytes, codec, 8);
    QVERIFY(pieces.count() >= fewestPieces);
    QVERIFY(pieces.count() <= 8);
    QString joined;
    for (int i = 0; i < pieces.count(); ++i)
        joined += pieces.take(i);
    bool lost = false;
    QCOMPARE(joined, decodeText(bytes, codec, &lost));
    // Compared after the last take, when the text of all pieces has been handed out, so a loss in
    // any of them has to show.
    QCOMPARE(pieces.lost(), lost);
}

void TestDocumentFile::backupRotation_data()
{
    QTest::addColumn<bool>("keepBackup");
    QTest::addColumn<bool>("previousExists");
    QTest::addColumn<QByteArray>("firstBackup");
    QTest::addColumn<QByteArray>("secondBackup");
    // The first save moves "old" to the backup; the second puts "first" there and "old" is gone.
    // One earlier version is kept, not a series.
    QTest::newRow("backups on") << true << true << QByteArray("old") << QByteArray("first");
    // The first save finds no earlier file, so it must not make a backup; the second backs up what
    // the first wrote.
    QTest::newRow("backups on, new file") << true << false << QByteArray("<missing>")
                                          << QByteArray("first");
    QTest::newRow("backups off") << false << true << QByteArray("<missing>")
                                 << QByteArray("<missing>");
}

void TestDocumentFile::backupRotation()
{
    QFETCH(bool, keepBackup);
    QFETCH(bool, previousExists);
    QFETCH(QByteArray, firstBackup);
    QFETCH(QByteArray, secondBackup);
    QTemporaryDir dir;
    const QString name = dir.filePath("x.txt");
    if (previousExists)
        write(name, "old");

    QVERIFY(saveFileSafely(name, QByteArray("first"), keepBackup));
    QCOMPARE(readAll(name), QByteArray("first"));
    QCOMPARE(readAll(name + ".bak"), firstBackup);

    QVERIFY(saveFileSafely(name, QByteArray("second"), keepBackup));
    QCOMPARE(readAll(name), QByteArray("second"));
    QCOMPARE(readAll(name + ".bak"), secondBackup);

    // Nothing but the file and its backup is left behind.
    QStringList expected{"x.txt"};
    if (secondBackup != "<missing>")
        expected << "x.txt.bak";
    // Hidden files are listed too, since working copies have names that begin with a dot, as in
    // staleCopiesRemoved.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), expected);
}

void TestDocumentFile::failedSaveKeepsFiles_data()
{
    QTest::addColumn<QString>("target");
    // Number of bytes the writer gets through before it reports failure; -1 means that the writer
    // itself succeeds and the target is the obstacle.
    QTest::addColumn<int>("failAfter");
    // x.txt is a plain file here, so nothing can be created beneath it.
    QTest::newRow("parent is a file") << "x.txt/inner.txt" << -1;
    QTest::newRow("writer fails at once") << "x.txt" << 0;
    QTest::newRow("writer fails after 3 bytes") << "x.txt" << 3;
    QTest::newRow("target is a folder") << "folder" << -1;
}

void TestDocumentFile::failedSaveKeepsFiles()
{
    QFETCH(QString, target);
    QFETCH(int, failAfter);
    QTemporaryDir dir;
    write(dir.filePath("x.txt"), "old");
    write(dir.filePath("x.txt.bak"), "older");
    QVERIFY(QDir(dir.path()).mkdir("folder"));

    const QByteArray content("new content");
    auto writer = [&](QIODevice &device) {
        if (failAfter < 0)
            return device.write(content) == content.size();
        // Some of the new content reaches the device before false is returned, so the save has to
        // throw away what was already written.
        device.write(content.left(failAfter));
        return false;
    };
    QString error;
    // Backups are on, so the check of x.txt.bak below also shows that a failed save does not
    // rotate the backup.
    QVERIFY(!saveFileSafely(dir.filePath(target), writer, true, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(dir.filePath("x.txt")), QByteArray("old"));
    QCOMPARE(readAll(dir.filePath("x.txt.bak")), QByteArray("older"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"folder", "x.txt", "x.txt.bak"}));
}

void TestDocumentFile::backupFolderStopsTheSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("document") << "x.txt";
    // A name outside ASCII has to come through whole in the error text as well.
    QTest::newRow("template") << "周记.tsm";
}

void TestDocumentFile::backupFolderStopsTheSave()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    write(file, "previous");
    QVERIFY(QDir(dir.path()).mkdir(name + ".bak"));
    // A file inside shows afterwards whether the folder was emptied or replaced to make way for
    // the backup.
    write(file + ".bak/inside", "kept");

    QString error;
    QVERIFY(!saveFileSafely(file, QByteArray("new"), true, &error));
    // The message must name what stands in the way and give the system's text for EISDIR, so that
    // the user can act on it.
    QVERIFY2(error.contains(name + ".bak") && error.contains("Is a directory"), qPrintable(error));
    QCOMPARE(readAll(file), QByteArray("previous"));
    QCOMPARE(readAll(file + ".bak/inside"), QByteArray("kept"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({name, name + ".bak"}));

    // Without backups the same save goes through.
    QVERIFY(saveFileSafely(file, QByteArray("new"), false));
    QCOMPARE(readAll(file), QByteArray("new"));
}

void TestDocumentFile::deviceFailingAfterNBytes_data()
{
    QTest::addColumn<bool>("keepBackup");
    QTest::newRow("backups on") << true;
    QTest::newRow("backups off") << false;
}

void TestDocumentFile::deviceFailingAfterNBytes()
{
    QFETCH(bool, keepBackup);
    QTemporaryDir dir;
    const QString name = dir.filePath("x.txt");
    // One line is 33 bytes, 12 for the four Chinese characters and 21 for the rest, so the content
    // is 99 bytes.
    const QByteArray content = QString("新的内容, written in pieces.\n").toUtf8().repeated(3);
    // Tries each possible point of failure: limits 0 to 98 must fail, and 99 lets everything
    // through.
    for (int limit = 0; limit <= content.size(); ++limit) {
        // Both files are written anew so that each limit starts from the same known state.
        write(name, "old");
        write(name + ".bak", "older");
        const auto writer = [&](QIODevice &device) {
            FailAfterDevice failing(device, limit);
            // Pieces of 7 bytes make 15 writes, the last of a single byte, so the failure falls
            // both between writes and within them.
            for (int at = 0; at < content.size(); at += 7) {
                const QByteArray piece = content.mid(at, 7);
                // A short count is a failure as much as -1: with limit 10 the second piece returns
                // 3 instead of 7.
                if (failing.write(piece) != piece.size())
                    return false;
            }
            return true;
        };
        QString error;
        const bool saved = saveFileSafely(name, writer, keepBackup, &error);
        QCOMPARE(saved, limit == content.size());
        const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Holds after success and failure alike: no working copy may remain, whatever the limit.
        QCOMPARE(left, QStringList({"x.txt", "x.txt.bak"}));
        if (saved) {
            QCOMPARE(readAll(name), content);
            // With backups off an existing .bak is left as it was, neither updated nor deleted.
            QCOMPARE(readAll(name + ".bak"), keepBackup ? QByteArray("old") : QByteArray("older"));
        } else {
            QVERIFY2(!error.isEmpty(), qPrintable(QString::number(limit)));
            QCOMPARE(readAll(name), QByteArray("old"));
            QCOMPARE(readAll(name + ".bak"), QByteArray("older"));
        }
    }
}

void TestDocumentFile::failedSyncKeepsFiles()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("x.txt");
    write(name, "old");
    write(name + ".bak", "older");
    QString error;
    // All bytes are written without trouble here; the disk reports that it is full only when the
    // data is synced.
    g_fsyncError = ENOSPC;
    const bool saved = saveFileSafely(name, QByteArray("new"), true, &error);
    // Cleared before the checks, because a failed QVERIFY leaves the function at once and the
    // error would then hit the saves of later tests.
    g_fsyncError = 0;
    QVERIFY(!saved);
    // The text belongs to the errno set above, so the reason must survive any cleaning up done
    // after the failure.
    QCOMPARE(error, QStringLiteral("No space left on device"));
    QCOMPARE(readAll(name), QByteArray("old"));
    QCOMPARE(readAll(name + ".bak"), QByteArray("older"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"x.txt", "x.txt.bak"}));
}

void TestDocumentFile::staleCopiesRemoved_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("neighbour");
    QTest::newRow("plain name") << "x.txt" << "y.txt";
    // Wildcard characters in the name match nothing but the name itself.
    QTest::newRow("name with brackets") << "周记[1].tsm" << "周记1.tsm";
}

void TestDocumentFile::staleCopiesRemoved()
{
    QFETCH(QString, file);
    QFETCH(QString, neighbour);
    // The number of a process that has ended.
    QProcess ended;
    // The program "true" ends at once, which gives a process number that was real but is no longer
    // in use.
    ended.start("true", QStringList());
    QVERIFY(ended.waitForStarted());
    // Read before waiting for the end, since processId returns 0 once the process has finished.
    const qint64 gone = ended.processId();
    QVERIFY(ended.waitForFinished());

    QTemporaryDir dir;
    const QString name = dir.filePath(file);
    write(name, "old");
    // For x.txt and process 4321 the name is .x.txt.bak-4321-0: the document, the process that
    // made the copy, and a counter.
    const QString stale = dir.filePath(QString(".%1.bak-%2-0").arg(file).arg(gone));
    // Carries the number of this running process, so the copy could still be in use and must stay.
    const QString live = dir.filePath(QString(".%1.bak-%2-3").arg(file).arg(getpid()));
    const QString other = dir.filePath(QString(".%1.bak-%2-0").arg(neighbour).arg(gone));
    // Begins like a working copy but has no process number, so it could be a file of the user's
    // and must stay.
    const QString foreign = dir.filePath(QString(".%1.bak-notes").arg(file));
    for (const QString &copy : {stale, live, other, foreign})
        write(copy, "a full copy");

    // The clean-up is not called by itself; it has to happen in the course of an ordinary save.
    QVERIFY(saveFileSafely(name, QByteArray("new"), true));
    QVERIFY(!QFileInfo::exists(stale));
    for (const QString &copy : {live, other, foreign})
        QCOMPARE(readAll(copy), QByteArray("a full copy"));
    QCOMPARE(readAll(name + ".bak"), QByteArray("old"));
}

void TestDocumentFile::permissionsKept()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("x.txt");
    write(name, "old");
    // This is 0640, unlike the 0644 that new files commonly get, so a save that did not carry the
    // permissions over would show.
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(name, mode));
    QVERIFY(saveFileSafely(name, QByteArray("new"), true));
    // Qt reports the rights of the current user in the bits 0F00 besides those of the owner. The
    // mask drops them: 0x6640 becomes 0x6040, which is mode.
    QCOMPARE(QFile::permissions(name) & 0xF0FF, mode);
    QCOMPARE(QFile::permissions(name + ".bak") & 0xF0FF, mode);
}

void TestDocumentFile::symbolicLinkKept()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("real"));
    const QString real = dir.filePath("real/x.txt");
    write(real, "old");
    const QString link = dir.filePath("link.txt");
    QVERIFY(QFile::link(real, link));
    // The expected path is made canonical too, because the temporary folder may itself lie behind
    // a link.
    QCOMPARE(canonicalOrAbsolutePath(link), QFileInfo(real).canonicalFilePath());
    // A file that does not exist has no canonical path, so the absolute path is expected, with
    // "real/.." folded away.
    QCOMPARE(canonicalOrAbsolutePath(dir.filePath("real/../gone.txt")), dir.filePath("gone.txt"));

    QVERIFY(saveFileSafely(link, QByteArray("new"), true));
    // Putting the new file in the place of the link would leave a plain file here and "old" in the
    // real one.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(real), QByteArray("new"));
    QCOMPARE(readAll(real + ".bak"), QByteArray("old"));
    // The backup belongs beside the real file, not beside the link.
    QVERIFY(!QFileInfo::exists(link + ".bak"));
}

TESSARINE_TEST_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
