#include "editor/safesave.h"
#include "editor/textencoding.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class TestDocumentFile : public QObject
{
    Q_OBJECT

private slots:
    void strictUtf8_data();
    void strictUtf8();
    void detection_data();
    void detection();
    void crLfFolded();
    void backupRotation_data();
    void backupRotation();
    void failedSaveKeepsFiles_data();
    void failedSaveKeepsFiles();
    void permissionsKept();
    void symbolicLinkKept();

private:
    static QByteArray readAll(const QString &fileName);
    static void write(const QString &fileName, const QByteArray &bytes);
};

QByteArray TestDocumentFile::readAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void TestDocumentFile::write(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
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
    QTest::newRow("highest") << QByteArray("\xF4\x8F\xBF\xBF") << true << true;
    QTest::newRow("gb18030") << QByteArray("\xD6\xD0\xCE\xC4") << false << true;
    QTest::newRow("big5") << QByteArray("\xA4\xA4\xA4\xE5") << false << true;
    QTest::newRow("overlong two") << QByteArray("\xC0\xAF") << false << true;
    QTest::newRow("overlong three") << QByteArray("\xE0\x80\xAF") << false << true;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false << true;
    QTest::newRow("past max") << QByteArray("\xF4\x90\x80\x80") << false << true;
    QTest::newRow("f5") << QByteArray("\xF5\x80\x80\x80") << false << true;
    QTest::newRow("stray continuation") << QByteArray("a\x80") << false << true;
    QTest::newRow("truncated at end") << QByteArray("ok\xE4\xB8") << false << true;
    QTest::newRow("bad continuation") << QByteArray("\xE4\x41\xAD") << false << true;
    QTest::newRow("valid then invalid") << QByteArray("\xE4\xB8\xAD\xD6\xD0") << false << true;
}

void TestDocumentFile::strictUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(bool, nonAscii);
    bool sawNonAscii = !nonAscii;
    QCOMPARE(isStrictUtf8(bytes, &sawNonAscii), valid);
    QCOMPARE(sawNonAscii, nonAscii);
}

void TestDocumentFile::detection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("mark") << QByteArray("\xEF\xBB\xBF" "abc") << "UTF-8";
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << "UTF-8";
    QTest::newRow("mark before invalid") << QByteArray("\xEF\xBB\xBF\xD6\xD0") << "UTF-8";
    QTest::newRow("empty") << QByteArray() << "GB18030";
    QTest::newRow("ascii") << QByteArray("hello") << "GB18030";
    QTest::newRow("utf-8 chinese") << QByteArray("\xE4\xB8\xAD\xE6\x96\x87") << "UTF-8";
    QTest::newRow("gb18030 chinese") << QByteArray("\xD6\xD0\xCE\xC4") << "GB18030";
    QTest::newRow("nul then gb18030") << QByteArray("a\0\xD6\xD0", 4) << "GB18030";
}

void TestDocumentFile::detection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QCOMPARE(detectTextEncoding(bytes), encoding);
    QVERIFY(textCodecByName(encoding));
}

void TestDocumentFile::crLfFolded()
{
    QCOMPARE(decodeText("a\r\nb\r\n", textCodecByName("UTF-8")), QStringLiteral("a\nb\n"));
    QCOMPARE(decodeText("\xD6\xD0\r\n", textCodecByName("GB18030")), QStringLiteral("中\n"));
    QVERIFY(!textCodecByName("no-such-codec"));
    QVERIFY(!textCodecByName(QString()));
}

void TestDocumentFile::backupRotation_data()
{
    QTest::addColumn<bool>("keepBackup");
    QTest::addColumn<bool>("previousExists");
    QTest::addColumn<QByteArray>("firstBackup");
    QTest::addColumn<QByteArray>("secondBackup");
    QTest::newRow("backups on") << true << true << QByteArray("old") << QByteArray("first");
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
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), expected);
}

void TestDocumentFile::failedSaveKeepsFiles_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("failAfter");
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
        device.write(content.left(failAfter));
        return false;
    };
    QString error;
    QVERIFY(!saveFileSafely(dir.filePath(target), writer, true, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(dir.filePath("x.txt")), QByteArray("old"));
    QCOMPARE(readAll(dir.filePath("x.txt.bak")), QByteArray("older"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"folder", "x.txt", "x.txt.bak"}));
}

void TestDocumentFile::permissionsKept()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("x.txt");
    write(name, "old");
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(name, mode));
    QVERIFY(saveFileSafely(name, QByteArray("new"), true));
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
    QCOMPARE(canonicalOrAbsolutePath(link), QFileInfo(real).canonicalFilePath());
    QCOMPARE(canonicalOrAbsolutePath(dir.filePath("real/../gone.txt")), dir.filePath("gone.txt"));

    QVERIFY(saveFileSafely(link, QByteArray("new"), true));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(real), QByteArray("new"));
    QCOMPARE(readAll(real + ".bak"), QByteArray("old"));
    QVERIFY(!QFileInfo::exists(link + ".bak"));
}

TESSARINE_TEST_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
