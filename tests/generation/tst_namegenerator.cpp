/*
 * Checks the random name builder, the scan for bracketed atom references and the dialog that
 * collects the choices for a run. Templates are built in memory as XML, while the atoms they refer
 * to are real files in a temporary folder that becomes the current directory. makeNames() joins
 * the two by passing the template and a file reader to randomNames(). Most templates offer a
 * single content per entry, which makes the random result predictable. Where real choice is
 * involved, the tests draw many names and check the set or the frequency instead.
 */
#include "generation/atomreference.h"
#include "generation/autogennamedialog.h"
#include "generation/namebuilder.h"
#include "tests/testsupport.h"

#include <QDir>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdlib>

// One mode for each part of a name, in order: 0 picks at random, 1 and 2 ask for one or two
// characters, 3 uses the fixed text. Parts left out of a short list count as 0.
typedef QList<int> Modes;

class TestNameGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void names_data();
    void names();
    void surnameLength_data();
    void surnameLength();
    void alienOptionalParts();
    void atomExpansion_data();
    void atomExpansion();
    void unreadableAtomKeepsEarlierNames();
    void atomNames_data();
    void atomNames();
    void referenceScan_data();
    void referenceScan();

    void formByCode_data();
    void formByCode();
    void codeChangeResetsEveryPart();
    void okSendsTheChoices();

private:
    // Holds the atom files and is the current directory during the tests. It is removed together
    // with the test object.
    QTemporaryDir folder;
};

namespace {

// A template whose entries hold the given contents, "|" between contents.
QDomDocument nameTemplate(const QStringList &entries)
{
    QString xml = QStringLiteral("<template title=\"名\">");
    for (const QString &entry : entries) {
        xml += QStringLiteral("<entry title=\"部分\">");
        // An empty string must give an entry without any content element. Splitting it would yield
        // one empty string and so an entry with one empty content, which is a different case.
        if (!entry.isEmpty()) {
            for (const QString &content : entry.split(QLatin1Char('|')))
                xml += QStringLiteral("<content>") + content.toHtmlEscaped() + QStringLiteral("</content>");
        }
        xml += QStringLiteral("</entry>");
    }
    xml += QStringLiteral("</template>");
    QDomDocument document;
    document.setContent(xml);
    return document;
}

// The path is relative, so the current directory has to be set before the call.
void writeAtom(const QString &name, const QStringList &entries)
{
    QDir().mkpath(QStringLiteral("Templates/Atom"));
    QFile file(QStringLiteral("Templates/Atom/") + name + QStringLiteral(".tsm"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(nameTemplate(entries).toByteArray());
}

// Reads an atom file of the working folder and picks one child per entry.
bool readAtomFile(const QString &fileName, QStringList *picks)
{
    QFile file(fileName);
    QDomDocument document;
    // A file that cannot be opened and one that is not well-formed XML are treated alike: false
    // tells the builder that the atom could not be read.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return false;
    const QDomNodeList entries = document.elementsByTagName(QStringLiteral("entry"));
    for (int i = 0; i < entries.count(); ++i) {
        const QDomNodeList children = entries.at(i).childNodes();
        // An entry without children adds no pick. The check also keeps the remainder below from
        // dividing by zero.
        if (!children.isEmpty())
            picks->append(children.at(std::rand() % children.count()).toElement().text());
    }
    return true;
}

// Puts the per-part lists into the argument order of randomNames(), where count and type stand
// between the third and the fourth part. Tests can pass short lists, because value() gives 0 or an
// empty string past the end.
QStringList makeNames(const QDomDocument &document, int type, const Modes &modes, const QStringList &texts,
                      int count, bool *ok = nullptr, const AtomPickReader &reader = readAtomFile)
{
    QList<QString> names;
    const bool result = randomNames(document, reader, texts.value(0), modes.value(0), texts.value(1),
                                    modes.value(1), texts.value(2), modes.value(2), count, type, &names,
                                    texts.value(3), modes.value(3), texts.value(4), modes.value(4));
    if (ok)
        *ok = result;
    return names;
}

QStringList repeated(const QString &text, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << text;
    return list;
}

} // namespace

void TestNameGenerator::initTestCase()
{
    QVERIFY(folder.isValid());
    // Atom files are looked up by relative path, so this comes before the first writeAtom() call.
    QDir::setCurrent(folder.path());
    writeAtom(QStringLiteral("复姓"), {QStringLiteral("诸葛")});
    writeAtom(QStringLiteral("空"), {QString()});
    // Its only content refers to the atom itself, for the test that such a loop is reported as a
    // failure.
    writeAtom(QStringLiteral("环"), {QStringLiteral("x[环]")});
    // Leads on to 复姓, so that expansion has to go two levels deep.
    writeAtom(QStringLiteral("外"), {QStringLiteral("内[复姓]")});
}

// The expected lists are exact and ordered. For the person codes 58 and 59 the entries are the
// surname and two given-name characters, and the first half of the names uses only the last
// character.
void TestNameGenerator::names_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("type");
    QTest::addColumn<Modes>("modes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");

    const QStringList male{"欧阳", "明", "华"};
    const Modes random{0, 0, 0, 0, 0};
    QTest::newRow("all random: half one-character given names")
        << male << 58 << random << QStringList{} << 10 << repeated("欧阳华", 5) + repeated("欧阳明华", 5);
    // Half of 11 is rounded down, which gives five short names and then six long ones.
    QTest::newRow("odd count") << male << 59 << random << QStringList{} << 11
                               << repeated("欧阳华", 5) + repeated("欧阳明华", 6);
    // A fixed given name replaces both given-name entries, so every name has the same length and
    // there are no halves.
    QTest::newRow("fixed given name") << male << 58 << Modes{0, 3} << QStringList{"", "亮"} << 10
                                      << repeated("欧阳亮", 10);
    QTest::newRow("two-character surname") << male << 58 << Modes{2, 0} << QStringList{} << 4
                                           << repeated("欧阳华", 2) + repeated("欧阳明华", 2);
    // The only surname has two characters and the mode asks for one. The part is left empty and
    // the names are still made.
    QTest::newRow("no one-character surname") << male << 58 << Modes{1, 0} << QStringList{} << 4
                                              << repeated("华", 2) + repeated("明华", 2);
    QTest::newRow("one-character given name") << male << 59 << Modes{0, 1} << QStringList{} << 10
                                              << repeated("欧阳华", 10);
    QTest::newRow("two-character given name") << male << 58 << Modes{0, 2} << QStringList{} << 10
                                              << repeated("欧阳明华", 10);
    QTest::newRow("fixed surname") << male << 58 << Modes{3, 0} << QStringList{"李"} << 4
                                   << repeated("李华", 2) + repeated("李明华", 2);
    // Choosing fixed text and leaving it empty means an empty part. It must not fall back to the
    // entry's 东.
    QTest::newRow("place with an empty fixed part") << QStringList{"东", "山"} << 61 << Modes{3, 0}
                                                    << QStringList{""} << 3 << repeated("山", 3);
    QTest::newRow("empty entry gives an empty part") << QStringList{"欧阳", "", "华"} << 58 << random
                                                     << QStringList{} << 4 << repeated("欧阳华", 4);
    QTest::newRow("empty surname entry with a length") << QStringList{"", "明", "华"} << 58 << Modes{2, 2}
                                                       << QStringList{} << 2 << repeated("明华", 2);
    // A template with nothing to pick from is no error: the requested number of names is returned,
    // all of them empty.
    QTest::newRow("template without entries") << QStringList{} << 60 << random << QStringList{} << 3
                                              << repeated("", 3);
    // Modes exist for five parts only. The sixth entry is picked at random, and the fixed x takes
    // the place of D.
    QTest::newRow("parts beyond five are random") << QStringList{"A", "B", "C", "D", "E", "F"} << 62
                                                  << Modes{0, 0, 0, 3, 0} << QStringList{"", "", "", "x"}
                                                  << 2 << repeated("ABCxEF", 2);
    // With code 64 the parts from the third on may be dropped when they are random. Fixed ones
    // have to appear in each of the 20 names.
    QTest::newRow("fixed alien parts are always there")
        << QStringList{"甲", "乙", "丙", "丁", "戊"} << 64 << Modes{0, 0, 3, 3, 3}
        << QStringList{"", "", "3", "4", "5"} << 20 << repeated("甲乙345", 20);
}

void TestNameGenerator::names()
{
    QFETCH(QStringList, entries);
    QFETCH(int, type);
    QFETCH(Modes, modes);
    QFETCH(QStringList, texts);
    QFETCH(int, count);
    QFETCH(QStringList, expected);
    bool ok = false;
    QCOMPARE(makeNames(nameTemplate(entries), type, modes, texts, count, &ok), expected);
    QVERIFY(ok);
}

void TestNameGenerator::surnameLength_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("surnames");
    QTest::newRow("one character") << 1 << QStringList{"王", "李"};
    // 诸葛 can only come from expanding [复姓], so length is judged after expansion. The last surname
    // takes four UTF-16 units but counts as two characters, and 张王李 with three fits neither row.
    QTest::newRow("two characters") << 2 << QStringList{"欧阳", "司马", "诸葛", "𠀀𠀁"};
}

void TestNameGenerator::surnameLength()
{
    QFETCH(int, mode);
    QFETCH(QStringList, surnames);
    // Fixes the std::rand() sequence, which readAtomFile() draws from, so that its picks repeat
    // from run to run.
    std::srand(7);
    const QDomDocument document = nameTemplate({"欧阳|王|司马|李|[复姓]|𠀀𠀁|张王李", "明", "华"});
    // Asks for one-character given names, so each name ends in 华 and cutting one character off
    // leaves the surname.
    const QStringList names = makeNames(document, 58, Modes{mode, 1}, QStringList{}, 300);
    QCOMPARE(names.size(), 300);
    QSet<QString> seen;
    for (const QString &name : names) {
        QVERIFY2(name.endsWith(QStringLiteral("华")), qPrintable(name));
        const QString surname = name.chopped(1);
        QVERIFY2(surnames.contains(surname), qPrintable(name));
        seen.insert(surname);
    }
    // Every surname seen was an allowed one, so equal sizes mean that each allowed surname turned
    // up at least once.
    QCOMPARE(seen.size(), surnames.size());
}

void TestNameGenerator::alienOptionalParts()
{
    const QDomDocument document = nameTemplate({"甲", "乙", "丙", "丁", "戊"});
    const QStringList names = makeNames(document, 64, Modes{0, 0, 0, 0, 0}, QStringList{}, 2000);
    for (const QString &part : {QStringLiteral("丙"), QStringLiteral("丁"), QStringLiteral("戊")}) {
        int present = 0;
        for (const QString &name : names)
            present += name.contains(part) ? 1 : 0;
        // Each optional part should be present about half the time, so in about 1000 of 2000
        // names. The standard deviation is about 22, which puts the limits some nine deviations
        // away and makes a chance failure negligible.
        QVERIFY2(present > 800 && present < 1200, qPrintable(QString::number(present)));
    }
    for (const QString &name : names)
        QVERIFY(name.startsWith(QStringLiteral("甲乙")));
}

void TestNameGenerator::atomExpansion_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    QTest::newRow("reference") << "[复姓]氏" << true << "诸葛氏";
    QTest::newRow("each occurrence") << "[复姓][复姓]" << true << "诸葛诸葛";
    QTest::newRow("at depth") << "[外]" << true << "内诸葛";
    // An atom that exists but offers nothing expands to nothing. That differs from an atom with no
    // file, which makes the whole call fail.
    QTest::newRow("atom without contents") << "前[空]后" << true << "前后";
    // A dot is not allowed in an atom name, so the brackets are ordinary text and stay as they
    // are.
    QTest::newRow("not a name") << "[a.b]" << true << "[a.b]";
    QTest::newRow("missing atom") << "[无此]" << false << "";
    // The loop has to end with a failure instead of running on without limit.
    QTest::newRow("refers to itself") << "[环]" << false << "";
}

void TestNameGenerator::atomExpansion()
{
    QFETCH(QString, content);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    // Starts as the opposite of the expected value, so a result that was never written cannot
    // pass.
    bool result = !ok;
    const QStringList names = makeNames(nameTemplate({content}), 62, Modes{}, QStringList{}, 1, &result);
    QCOMPARE(result, ok);
    QCOMPARE(names, ok ? QStringList{expected} : QStringList{});
}

// The first name needs one read of 复姓 and succeeds; the second name reads the atom again and
// fails. Of three requested names the finished one stays in the list and the call reports failure.
void TestNameGenerator::unreadableAtomKeepsEarlierNames()
{
    int reads = 0;
    const AtomPickReader failSecond = [&reads](const QString &fileName, QStringList *picks) {
        if (++reads > 1)
            return false;
        return readAtomFile(fileName, picks);
    };
    bool ok = true;
    const QStringList names = makeNames(nameTemplate({"[复姓]", "亮"}), 60, Modes{}, QStringList{}, 3, &ok, failSecond);
    QVERIFY(!ok);
    QCOMPARE(names, QStringList{"诸葛亮"});
}

void TestNameGenerator::atomNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ideographs") << "形容美女" << true;
    QTest::newRow("letters, digits and bar") << "Ab|09" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "a.b" << false;
    QTest::newRow("path") << "../甲" << false;
    QTest::newRow("slash") << "甲/乙" << false;
    QTest::newRow("blank") << "甲 乙" << false;
    QTest::newRow("kana") << "カナ" << false;
    // In a regular expression, $ also matches just before a final line feed, so a check anchored
    // that way would wrongly accept this name.
    QTest::newRow("line end") << "甲\n" << false;
}

void TestNameGenerator::atomNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(isAtomTemplateName(name), valid);
    const QString reference = QLatin1Char('[') + name + QLatin1Char(']');
    // The character in front makes sure that a reference is found inside a text and not only at
    // its start.
    const QRegularExpressionMatch match = atomReferencePattern().match(QStringLiteral("前") + reference);
    // The match has to cover the whole reference, since a hit on some shorter piece would not make
    // the name valid.
    QCOMPARE(match.hasMatch() && match.captured(0) == reference, valid);
    if (valid)
        QCOMPARE(atomTemplateFile(reference), QStringLiteral("Templates/Atom/") + name + QStringLiteral(".tsm"));
}

void TestNameGenerator::referenceScan_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "没有引用";
    QTest::newRow("one") << "前[甲]后";
    QTest::newRow("nested brackets") << "[[A]]";
    QTest::newRow("not names") << "[a.b]和[a b][]";
    QTest::newRow("adjacent") << "[A|B][c9][Z]";
    // Sets U+4E00 and U+9FA5 beside their outer neighbours U+4DFF and U+9FA6, where a bound that
    // is off by one in either implementation would show.
    QTest::newRow("ideograph bounds") << QStringLiteral("[\u4e00][\u9fa5][\u9fa6][\u4dff]");
    // U+20000 takes two UTF-16 units, so a scan that steps through it differently from the pattern
    // would report other positions.
    QTest::newRow("surrogate pair") << QStringLiteral("[\U00020000][甲\U00020000]");
    QTest::newRow("unterminated") << "[甲 [乙";
    QTest::newRow("stray closers") << "]甲[乙]]";
    QTest::newRow("open inside") << "[A[B]]x[";
}

// The scan that expansion uses finds what the reference pattern finds.
void TestNameGenerator::referenceScan()
{
    // There are no hand-written expectations: the pattern supplies them. Both sides are noted as
    // position and text, so 前[甲]后 gives 1:[甲].
    QFETCH(QString, text);
    QStringList expected;
    QRegularExpressionMatchIterator it = atomReferencePattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        expected << QStringLiteral("%1:%2").arg(match.capturedStart()).arg(match.captured(0));
    }
    QStringList found;
    int length = 0;
    // Continues behind the last hit, as globalMatch() does, so hits never overlap. The start
    // position is worked out from the old length before the call overwrites it. A negative
    // position ends the loop.
    for (int at = findAtomReference(text, 0, &length); at >= 0; at = findAtomReference(text, at + length, &length))
        found << QStringLiteral("%1:%2").arg(at).arg(text.mid(at, length));
    QCOMPARE(found, expected);
}

void TestNameGenerator::formByCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("shownParts");
    QTest::addColumn<bool>("lengthChoices");
    // Person names show two parts although their templates have three entries, because the given
    // name is a single part in the form. Only these two codes offer a choice of length.
    QTest::newRow("男名") << 58 << "批量起男名" << 2 << true;
    QTest::newRow("女名") << 59 << "批量起女名" << 2 << true;
    QTest::newRow("称谓") << 60 << "自动生成称谓" << 2 << false;
    QTest::newRow("地名") << 61 << "批量起地名" << 2 << false;
    QTest::newRow("机构") << 62 << "自动生成机构名称" << 3 << false;
    QTest::newRow("媒体") << 63 << "自动生成媒体名称" << 3 << false;
    QTest::newRow("外星") << 64 << "自动生成外星名称" << 5 << false;
}

void TestNameGenerator::formByCode()
{
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(int, shownParts);
    QFETCH(bool, lengthChoices);
    AutoGenNameDialog form(nullptr, 0);
    // Starts from the code that shows all five parts, so the next call has to hide the surplus
    // ones and not merely leave them hidden.
    form.setType(64);
    form.setType(code);
    QCOMPARE(form.windowTitle(), title);
    QCOMPARE(nameTemplateFile(code).startsWith(QStringLiteral("Templates/")), true);
    for (int part = 1; part <= 5; ++part) {
        const QString n = QString::number(part);
        const bool shown = part <= shownParts;
        QCOMPARE(!form.findChild<QWidget *>("partGroupBox" + n)->isHidden(), shown);
        if (!shown)
            continue;
        QCOMPARE(!form.findChild<QRadioButton *>("oneCharRadioButton" + n)->isHidden(), lengthChoices);
        QCOMPARE(!form.findChild<QRadioButton *>("twoCharRadioButton" + n)->isHidden(), lengthChoices);
        QVERIFY(!form.findChild<QRadioButton *>("fixedRadioButton" + n)->isHidden());
        QCOMPARE(form.findChild<QRadioButton *>("randomRadioButton" + n)->text(),
                 code == 64 && part >= 3 ? QStringLiteral("随机 (可能为空)") : QStringLiteral("随机"));
    }
    QCOMPARE(nameTemplateFile(63), QStringLiteral("Templates/媒体名称.tsm"));
    // A code without a name template gives an empty path.
    QCOMPARE(nameTemplateFile(57), QString());
}

// Setting the same code again keeps all choices. A different code returns every part to random,
// including parts it does not show, but keeps the typed text and the count.
void TestNameGenerator::codeChangeResetsEveryPart()
{
    AutoGenNameDialog form(nullptr, 0);
    QCOMPARE(form.findChild<QSpinBox *>("countSpinBox")->value(), 10);
    QCOMPARE(form.findChild<QSpinBox *>("countSpinBox")->toolTip(), QStringLiteral("10 - 30"));
    form.setType(64);
    // Widget names count from 1 and partMode() counts from 0, so fixedRadioButton4 belongs to
    // partMode(3).
    auto *fixed4 = form.findChild<QRadioButton *>("fixedRadioButton4");
    auto *edit4 = form.findChild<QLineEdit *>("fixedLineEdit4");
    QVERIFY(!edit4->isEnabled());
    fixed4->click();
    QVERIFY(edit4->isEnabled());
    edit4->setText(QStringLiteral("星"));
    form.findChild<QRadioButton *>("fixedRadioButton1")->click();
    form.findChild<QSpinBox *>("countSpinBox")->setValue(20);
    QCOMPARE(form.partMode(3), int(NAME_PART_FIXED));

    form.setType(64);
    QCOMPARE(form.partMode(0), int(NAME_PART_FIXED));
    QCOMPARE(form.partMode(3), int(NAME_PART_FIXED));

    form.setType(62);
    for (int part = 0; part < 5; ++part)
        QCOMPARE(form.partMode(part), int(NAME_PART_RANDOM));
    // The field is enabled only while fixed text is chosen, so the reset disables it although its
    // text remains.
    QVERIFY(!edit4->isEnabled());
    QCOMPARE(edit4->text(), QStringLiteral("星"));
    QCOMPARE(form.findChild<QSpinBox *>("countSpinBox")->value(), 20);
}

void TestNameGenerator::okSendsTheChoices()
{
    AutoGenNameDialog form(nullptr, 0);
    form.setType(58);
    // A dialog that was never shown already reports isHidden(), so without this the last check
    // would prove nothing.
    form.show();
    form.findChild<QRadioButton *>("twoCharRadioButton1")->click();
    form.findChild<QRadioButton *>("fixedRadioButton2")->click();
    form.findChild<QLineEdit *>("fixedLineEdit2")->setText(QStringLiteral("亮"));
    QSignalSpy spy(&form, &AutoGenNameDialog::Ok);
    form.findChild<QPushButton *>("okPushButton")->click();
    QCOMPARE(spy.count(), 1);
    const QList<QVariant> args = spy.takeFirst();
    // The modes of the first three parts are at 0, 2 and 4, each followed by its text. The count
    // is at 6 and the code at 7, the same order in which randomNames() takes the count and type.
    QCOMPARE(args.size(), 12);
    QCOMPARE(args.at(0).toInt(), int(NAME_PART_TWO_CHAR));
    QCOMPARE(args.at(2).toInt(), int(NAME_PART_FIXED));
    QCOMPARE(args.at(3).toString(), QStringLiteral("亮"));
    QCOMPARE(args.at(4).toInt(), int(NAME_PART_RANDOM));
    QCOMPARE(args.at(6).toInt(), 10);
    QCOMPARE(args.at(7).toInt(), 58);
    QVERIFY(form.isHidden());
}

TESSARINE_TEST_MAIN(TestNameGenerator)
#include "tst_namegenerator.moc"
