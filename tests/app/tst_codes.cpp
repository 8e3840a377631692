/*
 * Pins the results of small helper functions: texts for error codes and template types, byte order
 * mark detection, reading of the version file, and the base-two logarithm. Expected strings are
 * exact, down to letter case and line ends, so a text changed in the program has to be changed
 * here too. Table-driven tests take their rows from the _data method of the same name. The version
 * tests write their own file into a temporary folder and so need no installed one.
 */
#include "app/codes.h"
#include "app/helpers.h"
#include "tests/testsupport.h"

#include <QTemporaryDir>

class TestCodes : public QObject
{
    Q_OBJECT

private slots:
    void errorCodeText_data();
    void errorCodeText();
    void templateTypeText_data();
    void templateTypeText();
    void bom_data();
    void bom();
    void versionFileName();
    void versionInfo_data();
    void versionInfo();
    void missingVersionFileLeavesStrings();
    void log2();
};

void TestCodes::errorCodeText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("success") << 0 << "成功";
    QTest::newRow("no document") << 0x100 << "无法找到当前文档窗口";
    QTest::newRow("save as cancelled") << 0x101 << "文件另存为被取消";
    QTest::newRow("empty template name") << 0x200 << "以空文件名保存模板文件";
    QTest::newRow("template open failed") << 0x201 << "打开模板文件失败";
    QTest::newRow("no table") << 0x1001 << "数据库没有表存在";
    QTest::newRow("table not found") << 0x1002 << "数据库里不存在指定的表名";
    QTest::newRow("column count") << 0x1003 << "数据库表的列数不匹配";
    QTest::newRow("template invalid") << 0x2001 << "模板不存在或格式错误";
    QTest::newRow("not single instance") << 0xE001 << "非唯一实例";
    QTest::newRow("failure") << 0xFFFF << "未知错误";
    // As an int, -1 is 0xFFFFFFFF and not 0xFFFF. Like the unlisted 0x102, it must still give the
    // general text.
    QTest::newRow("minus one") << -1 << "未知错误";
    QTest::newRow("unlisted") << 0x102 << "未知错误";
}

void TestCodes::errorCodeText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(errorCode2String(code), text);
}

void TestCodes::templateTypeText_data()
{
    // Qt Test wants the exact column type, hence the u suffix on the values below; a plain 1 would
    // be an int and be rejected.
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("text");
    // The text is the value in lower-case hex without padding, then the name in brackets. A value
    // without a name still shows its number, such as 0x22, which lies between two named ones.
    QTest::newRow("none") << 0u << "0x0 (TEMPLATE_TYPE_NONE)";
    QTest::newRow("tsm") << 1u << "0x1 (TEMPLATE_TYPE_TSM_FILE)";
    QTest::newRow("toc") << 2u << "0x2 (TEMPLATE_TYPE_TSM_FILE_ATOM_TOC)";
    QTest::newRow("sensitive") << 0x10u << "0x10 (TEMPLATE_TYPE_SQLITE_DB_SENSITIVE_WORD)";
    QTest::newRow("adjective") << 0x11u << "0x11 (TEMPLATE_TYPE_SQLITE_DB_ADJECTIVE_WORD)";
    QTest::newRow("antonym") << 0x12u << "0x12 (TEMPLATE_TYPE_SQLITE_DB_ANTONYM)";
    QTest::newRow("atom") << 0x13u << "0x13 (TEMPLATE_TYPE_SQLITE_DB_ATOM)";
    QTest::newRow("dictionary") << 0x14u << "0x14 (TEMPLATE_TYPE_SQLITE_DB_DICTIONARY)";
    QTest::newRow("black") << 0x20u << "0x20 (TEMPLATE_TYPE_SQLITE_DB_SPELLING_BLACK_LIST)";
    QTest::newRow("white") << 0x21u << "0x21 (TEMPLATE_TYPE_SQLITE_DB_SPELLING_WHITE_LIST)";
    QTest::newRow("black white") << 0x22u << "0x22 (TEMPLATE_TYPE_UNKNOWN)";
    QTest::newRow("punctuation") << 0x23u << "0x23 (TEMPLATE_TYPE_SQLITE_DB_SPELLING_PUNCTUATION)";
    QTest::newRow("high freq") << 0x24u << "0x24 (TEMPLATE_TYPE_SQLITE_DB_HIGH_FREQ_CHARACTER)";
    QTest::newRow("user word") << 0x26u << "0x26 (TEMPLATE_TYPE_SQLITE_DB_SPELLING_USER_DEFINED_WORD)";
    QTest::newRow("synonym") << 0x40u << "0x40 (TEMPLATE_TYPE_SQLITE_DB_SYNONYM)";
    QTest::newRow("idiom") << 0x61u << "0x61 (TEMPLATE_TYPE_UNKNOWN)";
    QTest::newRow("db file") << 0x80u << "0x80 (TEMPLATE_TYPE_UNKNOWN)";
    QTest::newRow("invalid lower case") << 0xFFu << "0xff (TEMPLATE_TYPE_INVALID)";
    QTest::newRow("large") << 0xABCDEFu << "0xabcdef (TEMPLATE_TYPE_UNKNOWN)";
}

void TestCodes::templateTypeText()
{
    QFETCH(uint, type);
    QFETCH(QString, text);
    QCOMPARE(templateType2String(type), text);
}

void TestCodes::bom_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("result");
    QTest::newRow("empty") << QByteArray() << false;
    // The mark needs at least one byte after it: these three bytes alone give false, and the same
    // three with "A" give true.
    QTest::newRow("bom alone") << QByteArray("\xEF\xBB\xBF") << false;
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \xBF escape.
    QTest::newRow("bom and A") << QByteArray("\xEF\xBB\xBF" "A") << true;
    // The length is given because of the zero byte. Without it the array would end after two bytes
    // and test a short input instead of a wrong third byte.
    QTest::newRow("broken bom") << QByteArray("\xEF\xBB\x00" "A", 4) << false;
    QTest::newRow("plain text") << QByteArray("abcd") << false;
}

void TestCodes::bom()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, result);
    QCOMPARE(hasBOM(bytes), result);
}

void TestCodes::versionFileName()
{
    QCOMPARE(getVersionFileName(), QStringLiteral("Version_Tessarine_ZenithEdition_macOS.ini"));
}

void TestCodes::versionInfo_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("date");
    // Line ends stay in the results, and anything after the second line is ignored.
    QTest::newRow("two lines") << QByteArray("v5.6.0\n2026-12-21\nextra\n") << "v5.6.0\n" << "2026-12-21\n";
    // With no second line, the date stays empty.
    QTest::newRow("one line") << QByteArray("v5.6.0") << "v5.6.0" << "";
    QTest::newRow("windows line ends") << QByteArray("v1\r\n2020-01-01\r\n") << "v1\r\n" << "2020-01-01\r\n";
    // 19 counts the bytes up to the last line end, including the zero byte. "junk" and its line
    // end are dropped with the rest of the first line, yet the second line is still found.
    QTest::newRow("nul stops a line") << QByteArray("v2\0junk\n2021-02-02\n", 19) << "v2" << "2021-02-02\n";
}

void TestCodes::versionInfo()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(getVersionFileName()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    QString version, date;
    getVersionInfo(version, date, dir.path());
    QTEST(version, "version");
    QTEST(date, "date");

    // Without a folder the name resolves against the working directory.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QString version2, date2;
    getVersionInfo(version2, date2);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the whole process in a folder about to be deleted.
    QDir::setCurrent(previous);
    QCOMPARE(version2, version);
}

void TestCodes::missingVersionFileLeavesStrings()
{
    QTemporaryDir dir;
    QString version = QStringLiteral("keep");
    QString date = QStringLiteral("this");
    // Must precede the call. The test also fails if this message never comes, so it checks that
    // the failure is reported, with the bare file name although a folder was given.
    QTest::ignoreMessage(QtCriticalMsg, "Open \"Version_Tessarine_ZenithEdition_macOS.ini\" failed.");
    getVersionInfo(version, date, dir.path());
    // The strings must keep what the caller put in, so callers can set defaults beforehand.
    QCOMPARE(version, QStringLiteral("keep"));
    QCOMPARE(date, QStringLiteral("this"));
}

void TestCodes::log2()
{
    QCOMPARE(_log2(1.0), 0.0);
    // Only 1.0 has to be exact; the others allow for rounding. 0.25 is 2 to the power -2, so
    // adding 2.0 below should leave about zero.
    QVERIFY(qAbs(_log2(8.0) - 3.0) < 1e-12);
    QVERIFY(qAbs(_log2(0.25) + 2.0) < 1e-12);
}

TESSARINE_TEST_MAIN(TestCodes)
#include "tst_codes.moc"
