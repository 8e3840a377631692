/*
 * Drives four input dialogs (novel, advertisement, advertorial and poem) and checks what they read
 * from word lists and QSettings, what they write back and which controls they show. The setup
 * writes a small set of word lists with relative paths into a temporary program folder, and the
 * expected item lists in the data tables follow from those files. Settings and the global batch
 * flag are cleared before each run, so a test first stores the history it needs and then
 * constructs the form, which reads both while it is being built. Drop-downs are compared as plain
 * string lists in which the separator between history and word list appears as an empty string.
 * Most checks come in pairs: a _data method fills the rows and the method of the same name runs
 * once for each.
 */
#include "app/globals.h"
#include "generation/autogeninputdialog.h"
#include "generation/autogeninputdialog4advertisement.h"
#include "generation/autogeninputdialog4advertisementsoft.h"
#include "generation/inputhistory.h"
#include "generation/poemconfigdialog.h"
#include "tests/generation/generatorforms.h"
#include "tests/testsupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

class TestInputForms : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests, while init() runs again before every data row, so the word
    // lists are shared by all rows and the settings are not.
    void initTestCase();
    void init();

    void historyWriter_data();
    void historyWriter();
    void historyRoundTrip();
    void novelFields_data();
    void novelFields();
    void novelHistoryKeys();
    void setType_data();
    void setType();
    void novelReset();
    void advertisementFields_data();
    void advertisementFields();
    void productDetailsFollowTheClass_data();
    void productDetailsFollowTheClass();
    void batchAtConstruction_data();
    void batchAtConstruction();
    void batchCheckBoxSwitchesMode();
    void advertisementResetClearsBothHistories();
    void buttons_data();
    void buttons();
    void poemStartsFromStoredKeys_data();
    void poemStartsFromStoredKeys();
    void poemStoresItsKeys_data();
    void poemStoresItsKeys();

private:
    // Owned by the test object so that the folder outlives every form. QTemporaryDir deletes the
    // folder when it is destroyed.
    QTemporaryDir programFolder;
};

namespace {

// Creates the parent folders first, because opening a QFile for writing does not create them. A
// failed QVERIFY returns from this helper only: the failure is recorded, but the calling function
// goes on with its next statement.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Writes the QSettings array layout that the forms read: key/size, then key/1/Key, key/2/Key and
// so on, because array index 0 is stored as 1. The first entry counts as the newest, so pass
// entries newest first.
void storeHistory(const QString &key, const QStringList &entries)
{
    QSettings settings;
    settings.beginWriteArray(key, entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("Key"), entries.at(i));
    }
    settings.endArray();
}

// A separator counts as an item with empty text, so a form with no history and the words 码头 and 山顶
// gives "", "码头", "山顶".
QStringList items(const QComboBox *comboBox)
{
    QStringList texts;
    for (int i = 0; i < comboBox->count(); ++i)
        texts << comboBox->itemText(i);
    return texts;
}

// Takes the items above the first empty one, which is the separator when no history entry is
// empty. With "b", "a", "", "x" the result is "b", "a". If there is no empty item, indexOf gives
// -1 and mid(0, -1) returns the whole list.
QStringList historyPart(const QComboBox *comboBox)
{
    const QStringList all = items(comboBox);
    return all.mid(0, all.indexOf(QString()));
}

// Needs an editable combo box, since lineEdit() is null for any other.
QString placeholder(const QComboBox *comboBox)
{
    return comboBox->lineEdit()->placeholderText();
}

// Any kind other than the two advertising ones gives the novel form. The dialog has no parent, so
// the caller must delete it. Set g_autoGenBatch and the stored history before the call, because
// the constructors act on them.
QDialog *newForm(const QString &kind)
{
    if (kind == QLatin1String("advertisement"))
        return new AutoGenInputDialog4Advertisement(nullptr);
    if (kind == QLatin1String("advertorial"))
        return new AutoGenInputDialog4AdvertisementSoft(nullptr);
    return new AutoGenInputDialog(nullptr);
}

} // namespace

void TestInputForms::initTestCase()
{
    QVERIFY(programFolder.isValid());
    // Has to come before the List folder is removed and refilled, since those paths are relative
    // and resolve against the current directory.
    TestSupport::useProgramFolderCopy(programFolder);
    // Only the lists below, whatever the shipped folder holds.
    QDir(QStringLiteral("List")).removeRecursively();
    // The blank line in the middle is meant to survive as an empty item, while the final line end
    // must not add one. The form then shows the separator, 医生, an empty item and 教师.
    writeFile(QStringLiteral("List/职业.txt"), "医生\r\n\r\n教师\r\n");
    // Has no line end after the last word, which must still be loaded.
    writeFile(QStringLiteral("List/场景.txt"), "码头\n山顶");
    writeFile(QStringLiteral("List/男人名.txt"), "林远\n");
    writeFile(QStringLiteral("List/女人名.txt"), "苏晴\n林晚照\n");
    writeFile(QStringLiteral("List/广告/关键词.txt"), "快\n好\n");
    writeFile(QStringLiteral("List/广告/年龄.txt"), "30\n40\n");
    // Starts with a UTF-8 byte order mark. The expected item is plain 茶, so a reader that kept the
    // mark would fail the product name rows.
    writeFile(QStringLiteral("List/广告/产品名.txt"), "\xEF\xBB\xBF茶\n");
    // Each line holds a class, then the words that assign a product to it. 龙井 is listed under 食品,
    // and 护眼台灯 contains 灯, so it belongs to 灯具. The class is also the name of the folder under 类别
    // that holds its own lists.
    writeFile(QStringLiteral("List/广告/产品类别.txt"), "灯具 灯\n食品 茶 龙井\n");
    // The general list, expected when the product fits no class. There is no list for materials at
    // either level, which is why that field stays empty in the product test.
    writeFile(QStringLiteral("List/广告/工艺.txt"), "通用工艺\n");
    writeFile(QStringLiteral("List/广告/类别/灯具/工艺.txt"), "压铸\n打磨\n");
    writeFile(QStringLiteral("List/广告/类别/食品/工艺.txt"), "烘焙\n");
    writeFile(QStringLiteral("List/广告/专家.txt"), "通用专家\n");
    writeFile(QStringLiteral("List/广告/类别/灯具/专家.txt"), "照明设计师\n");
    writeFile(QStringLiteral("List/广告/类别/食品/专家.txt"), "营养学专家\n");
}

void TestInputForms::init()
{
    // Without this, history stored by one row would appear in the forms of the next.
    TestSupport::clearSettings();
    // The flag is a process-wide global that some tests leave switched on, and the form
    // constructors read it.
    g_autoGenBatch = false;
}

void TestInputForms::historyWriter_data()
{
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one") << QStringList{"张三"} << QStringList{"张三"};
    // The history holds five entries, newest first. After a to f the oldest, a, has been pushed
    // out.
    QTest::newRow("six keep the newest five")
        << QStringList{"a", "b", "c", "d", "e", "f"} << QStringList{"f", "e", "d", "c", "b"};
    // Once f, e, d, c, b are stored, entering d again moves it to the front instead of adding a
    // second copy. The a dropped earlier does not come back.
    QTest::newRow("a kept entry moves to the top")
        << QStringList{"a", "b", "c", "d", "e", "f", "d"} << QStringList{"d", "f", "e", "c", "b"};
    QTest::newRow("case counts") << QStringList{"Tom", "tom"} << QStringList{"tom", "Tom"};
    QTest::newRow("empty writes nothing") << QStringList{""} << QStringList{};
    QTest::newRow("empty keeps the history") << QStringList{"a", ""} << QStringList{"a"};
    // The prompt text itself counts as no input, so it must not end up in the history.
    QTest::newRow("placeholder writes nothing") << QStringList{"在此选择或输入"} << QStringList{};
    // A word that is already in the list below the separator still gets a history entry, and its
    // place in the list stays.
    QTest::newRow("word-list entry") << QStringList{"教师"} << QStringList{"教师"};
    // Input is not trimmed: two blanks are stored as two blanks, unlike the empty string.
    QTest::newRow("blanks are a value") << QStringList{"  "} << QStringList{"  "};
}

void TestInputForms::historyWriter()
{
    QFETCH(QStringList, entered);
    QFETCH(QStringList, expected);
    const QString key = QStringLiteral("autogen/Man1Habit");

    QComboBox comboBox;
    comboBox.setEditable(true);
    // Builds the layout the writer expects by hand: the separator at index 0 with the words below
    // it. History entries are then inserted above the separator.
    comboBox.insertSeparator(0);
    comboBox.addItems({QStringLiteral("医生"), QStringLiteral("教师")});
    QSettings settings;
    for (const QString &text : entered) {
        comboBox.setEditText(text);
        writeInputHistory(&comboBox, key, settings);
    }
    settings.sync();

    QCOMPARE(historyPart(&comboBox), expected);
    // Everything from the separator down must be unchanged, however many entries were added above
    // it.
    QCOMPARE(items(&comboBox).mid(expected.size()), (QStringList{"", "医生", "教师"}));
    QCOMPARE(storedHistory(key), expected);
    // With nothing worth storing, no array may be created at all, not even one of size 0.
    QCOMPARE(QSettings().contains(key + QStringLiteral("/size")), !expected.isEmpty());
    // Reordering the items must not disturb the text the user entered.
    QCOMPARE(comboBox.currentText(), entered.last());
}

// Follows a name from one form through the settings into the next form. The key's upper and lower
// case matters: an entry under autogen/Man1Name must not show up in a field that reads
// Autogen/Man1Name.
void TestInputForms::historyRoundTrip()
{
    storeHistory(QStringLiteral("autogen/Man1Name"), {QStringLiteral("错键")});
    {
        AutoGenInputDialog form(nullptr);
        QCOMPARE(items(form.comboBoxMan1Name), (QStringList{"", "林远"}));
        QSettings settings;
        // 李四 is written first and 张三 second, so 张三 is the newest and must come out on top in the
        // stored array and in the next form.
        for (const char *name : {"李四", "张三"}) {
            form.comboBoxMan1Name->setEditText(QString::fromUtf8(name));
            writeInputHistory(form.comboBoxMan1Name, QStringLiteral("Autogen/Man1Name"), settings);
        }
    }
    QSettings stored;
    stored.sync();
    // Opens the settings file by name as INI, so that the array can be checked as the plain keys
    // size, 1/Key and 2/Key. The sync() before it writes pending changes out first.
    QSettings file(stored.fileName(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Autogen/Man1Name/size")).toInt(), 2);
    QCOMPARE(file.value(QStringLiteral("Autogen/Man1Name/1/Key")).toString(), QStringLiteral("张三"));
    QCOMPARE(file.value(QStringLiteral("Autogen/Man1Name/2/Key")).toString(), QStringLiteral("李四"));

    AutoGenInputDialog again(nullptr);
    QCOMPARE(items(again.comboBoxMan1Name), (QStringList{"张三", "李四", "", "林远"}));
    // A form with history starts with the newest entry as its text, and then has no prompt.
    QCOMPARE(again.comboBoxMan1Name->currentText(), QStringLiteral("张三"));
    QCOMPARE(placeholder(again.comboBoxMan1Name), QString());
    // Reads the same key into a different field to check the return value, which is the number of
    // entries found.
    QCOMPARE(again.readSettings(QStringLiteral("Autogen/Man1Name"), again.comboBoxWoman1Name), 2);
}

// No history is stored for these rows, so each expected list begins with the separator. The prompt
// depends on the word list: a field whose list has no file holds the separator alone and shows no
// prompt.
void TestInputForms::novelFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expectedItems");
    QTest::addColumn<bool>("hasPlaceholder");
    const QStringList occupations{"", "医生", "", "教师"};
    QTest::newRow("list with CRLF and an empty line") << "comboBoxMan1Occupation" << occupations << true;
    QTest::newRow("one list feeds every person") << "comboBoxOpponent3Occupation" << occupations << true;
    QTest::newRow("numbered fields") << "comboBoxScene4" << QStringList{"", "码头", "山顶"} << true;
    QTest::newRow("missing list") << "comboBoxMan1Weapon" << QStringList{""} << false;
    const QStringList womenNames{"", "苏晴", "林晚照"};
    QTest::newRow("name field, names of her gender") << "comboBoxWoman1Name" << womenNames << true;
    QTest::newRow("supporting role, same list") << "comboBoxFemaleSupportRole2" << womenNames << true;
    QTest::newRow("male supporting role") << "comboBoxMaleSupportRole1" << QStringList{"", "林远"} << true;
    // Opponents do not fall back to the male or female names. With no mixed list on disk the field
    // stays empty.
    QTest::newRow("opponent, mixed list missing") << "comboBoxOpponent1Name" << QStringList{""} << false;
}

void TestInputForms::novelFields()
{
    QFETCH(QString, field);
    QFETCH(QStringList, expectedItems);
    QFETCH(bool, hasPlaceholder);
    AutoGenInputDialog form(nullptr);
    auto *comboBox = form.findChild<QComboBox *>(field);
    QVERIFY(comboBox);
    QCOMPARE(items(comboBox), expectedItems);
    // Qt marks a separator with this accessible description. The check tells a real separator from
    // an ordinary item with empty text, which items() cannot do.
    QCOMPARE(comboBox->itemData(0, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
    QCOMPARE(comboBox->currentText(), QString());
    QCOMPARE(placeholder(comboBox), hasPlaceholder ? QStringLiteral("在此选择或输入") : QString());
    QVERIFY(comboBox->lineEdit()->isClearButtonEnabled());
}

// Pins the settings key of the fields, since a changed key would cut users off from the history
// they have stored. The prefix is not uniform: the name and occupation keys checked here begin
// with Autogen, the others with autogen.
void TestInputForms::novelHistoryKeys()
{
    AutoGenInputDialog form(nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("自动生成"));
    QCOMPARE(form.tabWidget->currentIndex(), 0);
    QCOMPARE(form.getDir(), QDir::homePath());
    QCOMPARE(form.getName(), QStringLiteral("tmp"));
    const QVector<InputField> fields = form.historyFields();
    QCOMPARE(fields.size(), 72);
    QMap<QString, QString> keys;
    for (const InputField &field : fields)
        keys.insert(field.comboBox->objectName(), field.historyKey);
    // The map is keyed by object name, so a size of 72 also proves that no two fields share a
    // name.
    QCOMPARE(keys.size(), 72);
    QCOMPARE(keys.value("comboBoxMan1Name"), QStringLiteral("Autogen/Man1Name"));
    QCOMPARE(keys.value("comboBoxMan1Occupation"), QStringLiteral("Autogen/Man1Occupation"));
    QCOMPARE(keys.value("comboBoxMan1Character"), QStringLiteral("autogen/Man1Character"));
    QCOMPARE(keys.value("comboBoxWoman1Props"), QStringLiteral("autogen/Woman1Props"));
    QCOMPARE(keys.value("comboBoxCommunicationTool4"), QStringLiteral("autogen/CommunicationTool4"));
}

// Each row replays a series of mode and code changes on one form and gives the state after the
// last step, because some of the state carries over from step to step.
void TestInputForms::setType_data()
{
    // Steps as "batch:code", batch 1 or 0.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("countShown");
    QTest::addColumn<bool>("frameShown");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::newRow("title") << QStringList{"0:4"} << true << false << 10 << 30 << 10;
    QTest::newRow("other") << QStringList{"0:5"} << false << false << 10 << 30 << 10;
    QTest::newRow("war") << QStringList{"0:53"} << false << false << 10 << 30 << 10;
    // In batch mode the range becomes 1 to 1000 and the value jumps to 1000, and the count is
    // shown even for a code that hides it otherwise.
    QTest::newRow("other in batch") << QStringList{"1:5"} << true << true << 1 << 1000 << 1000;
    QTest::newRow("title in batch keeps the frame") << QStringList{"1:5", "1:4"} << true << true << 1 << 1000 << 1000;
    // Leaving batch mode hides the frame but does not restore the 10 to 30 range, so the value
    // stays at 1000.
    QTest::newRow("batch range stays") << QStringList{"1:0", "0:4"} << true << false << 1 << 1000 << 1000;
}

void TestInputForms::setType()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, countShown);
    QFETCH(bool, frameShown);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    AutoGenInputDialog form(nullptr);
    for (const QString &step : steps) {
        // A step such as "1:5" is split at the colon into the batch flag and the code. The flag
        // has to be set first, because setType() works from its current value.
        g_autoGenBatch = step.section(QLatin1Char(':'), 0, 0) == QLatin1String("1");
        form.setType(step.section(QLatin1Char(':'), 1).toInt());
    }
    // The form is never shown, so isVisible() would be false for every widget. isHidden() tells
    // whether a widget was hidden explicitly.
    QCOMPARE(!form.labelGenCount->isHidden(), countShown);
    QCOMPARE(!form.spinBoxGenCount->isHidden(), countShown);
    QCOMPARE(!form.frameAutoGenBatch->isHidden(), frameShown);
    QCOMPARE(form.spinBoxGenCount->minimum(), minimum);
    QCOMPARE(form.spinBoxGenCount->maximum(), maximum);
    QCOMPARE(form.getGenCount(), value);
}

// A reset removes the stored history under both spellings of the prefix and empties the fields,
// but leaves the advertisement group, the text in textEditName and the drop-down entries of the
// open form alone.
void TestInputForms::novelReset()
{
    storeHistory(QStringLiteral("Autogen/Man1Name"), {QStringLiteral("张三")});
    storeHistory(QStringLiteral("Autogen/Man1Occupation"), {QStringLiteral("医生")});
    storeHistory(QStringLiteral("autogen/Scene1"), {QStringLiteral("码头")});
    storeHistory(QStringLiteral("advertisement/Url"), {QStringLiteral("http://a.cn")});
    {
        AutoGenInputDialog form(nullptr);
        QCOMPARE(form.comboBoxScene1->currentText(), QStringLiteral("码头"));
        form.textEditName->setPlainText(QStringLiteral("稿"));
        form.resetAllSettings();

        QSettings settings;
        QVERIFY(!settings.contains(QStringLiteral("Autogen/Man1Name/size")));
        QVERIFY(!settings.contains(QStringLiteral("Autogen/Man1Occupation/size")));
        QVERIFY(settings.childGroups().contains(QStringLiteral("advertisement")));
        QVERIFY(!settings.childGroups().contains(QStringLiteral("autogen")));
        // Goes through every combo box, not just those with history, and names the one that fails.
        for (QComboBox *comboBox : form.findChildren<QComboBox *>())
            QVERIFY2(comboBox->currentText().isEmpty(), qPrintable(comboBox->objectName()));
        QCOMPARE(items(form.comboBoxMan1Name), (QStringList{"张三", "", "林远"}));
        QCOMPARE(form.getName(), QStringLiteral("稿"));

        // The entries still shown are written again by the next run.
        form.comboBoxMan1Name->setEditText(QStringLiteral("李四"));
        writeInputHistory(form.comboBoxMan1Name, QStringLiteral("Autogen/Man1Name"), settings);
        QCOMPARE(storedHistory(QStringLiteral("Autogen/Man1Name")), (QStringList{"李四", "张三"}));
        // Removes what the last write stored, so that the second form below starts with no history
        // and shows its prompts again.
        settings.remove(QStringLiteral("Autogen"));
    }
    AutoGenInputDialog again(nullptr);
    QCOMPARE(items(again.comboBoxScene1), (QStringList{"", "码头", "山顶"}));
    QCOMPARE(placeholder(again.comboBoxScene1), QStringLiteral("在此选择或输入"));
    QCOMPARE(placeholder(again.comboBoxMan1Name), QStringLiteral("在此选择或输入"));
}

void TestInputForms::advertisementFields_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expectedItems");
    QTest::addColumn<bool>("hasPlaceholder");
    // Both advertising forms run the same rows, since they share the history keys and the word
    // lists.
    for (const char *kind : {"advertisement", "advertorial"}) {
        const QString k = QString::fromLatin1(kind);
        // The stored 龙井 fills the field, so no prompt is expected here even though the word list
        // exists.
        QTest::addRow("%s shared history", kind) << k << "comboBoxProductName" << QStringList{"龙井", "", "茶"} << false;
        QTest::addRow("%s keyword 1", kind) << k << "comboBoxKeyword1" << QStringList{"", "快", "好"} << true;
        QTest::addRow("%s keyword 4", kind) << k << "comboBoxKeyword4" << QStringList{"", "快", "好"} << true;
        // Unlike the novel form, the advertising forms show the prompt even when a field has no
        // word list.
        QTest::addRow("%s missing list", kind) << k << "comboBoxBrandName" << QStringList{""} << true;
    }
    QTest::newRow("ages share a list") << "advertorial" << "comboBoxWoman1Age" << QStringList{"", "30", "40"} << true;
    // An empty expected list means that the form must not have this field at all. An existing
    // field with nothing in it would be a list holding one empty string.
    QTest::newRow("no lead fields") << "advertisement" << "comboBoxMan1Age" << QStringList{} << false;
}

void TestInputForms::advertisementFields()
{
    QFETCH(QString, kind);
    QFETCH(QString, field);
    QFETCH(QStringList, expectedItems);
    QFETCH(bool, hasPlaceholder);
    storeHistory(QStringLiteral("advertisement/ProductName"), {QStringLiteral("龙井")});
    // The form has no parent, so the scoped pointer deletes it, also when a failed check returns
    // early.
    QScopedPointer<QDialog> form(newForm(kind));
    auto *comboBox = form->findChild<QComboBox *>(field);
    if (expectedItems.isEmpty()) {
        QVERIFY(!comboBox);
        return;
    }
    QVERIFY(comboBox);
    QCOMPARE(items(comboBox), expectedItems);
    // Index 0 is the newest history entry if there is one and otherwise the separator, whose text
    // is empty.
    QCOMPARE(comboBox->currentIndex(), 0);
    QCOMPARE(placeholder(comboBox), hasPlaceholder ? QStringLiteral("在此选择或输入") : QString());
}

void TestInputForms::productDetailsFollowTheClass_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("advertisement") << "advertisement";
    QTest::newRow("advertorial") << "advertorial";
}

// The process, material and expert lists depend on the product's class and are exchanged whenever
// the product text changes. The steps run on one form, because what happens to the current detail
// depends on where it came from: a pick from the old list is cleared, typed text is kept.
void TestInputForms::productDetailsFollowTheClass()
{
    QFETCH(QString, kind);
    storeHistory(QStringLiteral("advertisement/ProductName"), {QStringLiteral("龙井")});
    QScopedPointer<QDialog> form(newForm(kind));
    auto *product = form->findChild<QComboBox *>(QStringLiteral("comboBoxProductName"));
    auto *process = form->findChild<QComboBox *>(QStringLiteral("comboBoxProcess"));
    auto *material = form->findChild<QComboBox *>(QStringLiteral("comboBoxMaterial"));
    auto *expert = form->findChild<QComboBox *>(QStringLiteral("comboBoxExpert"));
    QVERIFY(product && process && material && expert);
    // The stored product is a food: the food's processes and experts.
    QCOMPARE(items(process), (QStringList{"", "烘焙"}));
    QCOMPARE(items(expert), (QStringList{"", "营养学专家"}));
    // Index 1 is 烘焙, the first word below the separator. Picking it sets up the next step, where
    // it must disappear along with its list.
    process->setCurrentIndex(1);

    // A lamp: the lamp's processes, and the food process goes.
    product->setEditText(QStringLiteral("护眼台灯"));
    QCOMPARE(items(process), (QStringList{"", "压铸", "打磨"}));
    QCOMPARE(process->currentText(), QString());
    QCOMPARE(items(material), QStringList{""});
    QCOMPARE(items(expert), (QStringList{"", "照明设计师"}));

    // A product of no class: the general list; a typed detail stays.
    process->setEditText(QStringLiteral("自研工艺"));
    // Contains none of the words 灯, 茶 or 龙井, so no class applies.
    product->setEditText(QStringLiteral("无名之物"));
    QCOMPARE(items(process), (QStringList{"", "通用工艺"}));
    QCOMPARE(items(expert), (QStringList{"", "通用专家"}));
    QCOMPARE(process->currentText(), QStringLiteral("自研工艺"));
}

// The two forms differ when batch is on at the start: both allow up to 1000, but the advertisement
// form keeps a count of 10 while the advertorial form begins at 1000. With batch off, folder and
// name are empty.
void TestInputForms::batchAtConstruction_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    const QString home = QDir::homePath();
    QTest::newRow("advertisement off") << "advertisement" << false << "" << "" << 30 << 10;
    QTest::newRow("advertisement on") << "advertisement" << true << home << "tmp" << 1000 << 10;
    QTest::newRow("advertorial off") << "advertorial" << false << "" << "" << 30 << 10;
    QTest::newRow("advertorial on") << "advertorial" << true << home << "tmp" << 1000 << 1000;
}

void TestInputForms::batchAtConstruction()
{
    QFETCH(QString, kind);
    QFETCH(bool, batch);
    QFETCH(QString, dir);
    QFETCH(QString, name);
    QFETCH(int, maximum);
    QFETCH(int, value);
    // Must be set before the form is created, because this test covers what the constructor does
    // with it.
    g_autoGenBatch = batch;
    QScopedPointer<QDialog> form(newForm(kind));
    QCOMPARE(!form->findChild<QFrame *>(QStringLiteral("frameAutoGenBatch"))->isHidden(), batch);
    if (auto *ad = qobject_cast<AutoGenInputDialog4Advertisement *>(form.data())) {
        QCOMPARE(ad->batchGenCheckBox->isChecked(), batch);
        QCOMPARE(ad->getDir(), dir);
        QCOMPARE(ad->getName(), name);
        QCOMPARE(ad->spinBoxGenCount->maximum(), maximum);
        QCOMPARE(ad->getGenCount(), value);
        QCOMPARE(ad->historyFields().size(), 27);
    } else {
        auto *soft = qobject_cast<AutoGenInputDialog4AdvertisementSoft *>(form.data());
        QVERIFY(soft);
        // Only the advertisement form can switch batch mode by itself, so the advertorial form
        // must contain no check box.
        QVERIFY(!soft->findChild<QCheckBox *>());
        QCOMPARE(soft->getDir(), dir);
        QCOMPARE(soft->getName(), name);
        QCOMPARE(soft->spinBoxGenCount->maximum(), maximum);
        QCOMPARE(soft->getGenCount(), value);
        QCOMPARE(soft->historyFields().size(), 35);
    }
    // Building a form, including setting its check box, must not change the global flag.
    QCOMPARE(g_autoGenBatch, batch);
}

// Clicking the box changes the global flag and shows or hides the frame, and nothing else. A form
// built with batch on has a maximum of 1000 and a default folder, whereas after a click the
// maximum is still 30 and the folder empty.
void TestInputForms::batchCheckBoxSwitchesMode()
{
    AutoGenInputDialog4Advertisement form(nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("广告自动生成"));
    QVERIFY(form.frameAutoGenBatch->isHidden());
    form.batchGenCheckBox->click();
    QVERIFY(g_autoGenBatch);
    QVERIFY(!form.frameAutoGenBatch->isHidden());
    QCOMPARE(form.getGenCount(), 10);
    QCOMPARE(form.spinBoxGenCount->maximum(), 30);
    QCOMPARE(form.getDir(), QString());
    // The mode lasts only as long as the program and is not written to the settings.
    QVERIFY(!QSettings().contains(QStringLiteral("AutoGenBatch")));
    form.batchGenCheckBox->click();
    QVERIFY(!g_autoGenBatch);
    QVERIFY(form.frameAutoGenBatch->isHidden());
}

// Both advertising forms keep their history in one settings group, so a reset in one also deletes
// entries that only the other uses, such as Man1. The autogen group has to survive.
void TestInputForms::advertisementResetClearsBothHistories()
{
    storeHistory(QStringLiteral("advertisement/Url"), {QStringLiteral("http://a.cn")});
    storeHistory(QStringLiteral("advertisement/Man1"), {QStringLiteral("老王")});
    storeHistory(QStringLiteral("autogen/Scene1"), {QStringLiteral("码头")});
    AutoGenInputDialog4Advertisement ad(nullptr);
    AutoGenInputDialog4AdvertisementSoft soft(nullptr);
    QCOMPARE(soft.windowTitle(), QStringLiteral("软文自动生成"));
    QCOMPARE(soft.comboBoxMan1->currentText(), QStringLiteral("老王"));
    ad.comboBoxPrice->setEditText(QStringLiteral("9元"));
    ad.resetAllSettings();

    QSettings settings;
    QVERIFY(!settings.childGroups().contains(QStringLiteral("advertisement")));
    QVERIFY(settings.childGroups().contains(QStringLiteral("autogen")));
    QCOMPARE(ad.comboBoxUrl->currentText(), QString());
    QCOMPARE(ad.comboBoxPrice->currentText(), QString());
    QCOMPARE(items(ad.comboBoxUrl), (QStringList{"http://a.cn", ""}));
    // The reset works on the settings and on its own form. Another form that is already open keeps
    // its text.
    QCOMPARE(soft.comboBoxUrl->currentText(), QStringLiteral("http://a.cn"));
}

void TestInputForms::buttons_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("novel") << "novel";
    QTest::newRow("advertisement") << "advertisement";
    QTest::newRow("advertorial") << "advertorial";
}

// Reset must leave the dialog open, while OK and Cancel close it. The counts are compared at the
// end, so a Reset that accepted or rejected the dialog would show up as an extra signal.
void TestInputForms::buttons()
{
    QFETCH(QString, kind);
    QScopedPointer<QDialog> form(newForm(kind));
    auto *buttons = form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QSignalSpy accepted(form.data(), &QDialog::accepted);
    QSignalSpy rejected(form.data(), &QDialog::rejected);
    form->show();
    buttons->button(QDialogButtonBox::Reset)->click();
    QVERIFY(form->isVisible());
    buttons->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!form->isVisible());
    // OK has hidden the dialog, so it is shown again to give Cancel something to close.
    form->show();
    buttons->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!form->isVisible());
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(rejected.count(), 1);
}

// An invalid QVariant stands for a key that is not stored. Line counts are pulled into the range 4
// to 100, so 2 becomes 4 and 150 becomes 100, and an unknown final sound falls back to a=a-ia-ua.
void TestInputForms::poemStartsFromStoredKeys_data()
{
    QTest::addColumn<QVariant>("lines");
    QTest::addColumn<QVariant>("finalSound");
    QTest::addColumn<int>("expectedLines");
    QTest::addColumn<QString>("expectedFinalSound");
    QTest::newRow("nothing stored") << QVariant() << QVariant() << 4 << "a=a-ia-ua";
    QTest::newRow("too few lines") << QVariant(2) << QVariant() << 4 << "a=a-ia-ua";
    QTest::newRow("too many lines") << QVariant(150) << QVariant() << 100 << "a=a-ia-ua";
    // Numbers may come back from a settings file as strings, so "12" has to be read as 12.
    QTest::newRow("stored as text") << QVariant("12") << QVariant("ing=ing") << 12 << "ing=ing";
    QTest::newRow("unknown final sound") << QVariant(8) << QVariant("xyz") << 8 << "a=a-ia-ua";
    QTest::newRow("last item") << QVariant(5) << QVariant("un=un") << 5 << "un=un";
}

void TestInputForms::poemStartsFromStoredKeys()
{
    QFETCH(QVariant, lines);
    QFETCH(QVariant, finalSound);
    QFETCH(int, expectedLines);
    QFETCH(QString, expectedFinalSound);
    {
        // The block ends the life of this QSettings object before the form reads the keys.
        QSettings settings;
        if (lines.isValid())
            settings.setValue(QStringLiteral("Poem/LineNumbers"), lines);
        if (finalSound.isValid())
            settings.setValue(QStringLiteral("Poem/FinalSound"), finalSound);
    }
    PoemConfigDialog form(nullptr);
    QCOMPARE(form.windowTitle(), QStringLiteral("诗歌配置"));
    QCOMPARE(form.getLineNumbers(), expectedLines);
    QCOMPARE(form.getFinalSound(), expectedFinalSound);
    QCOMPARE(form.getTitle(), QString());
    QVERIFY(form.findChild<QComboBox *>(QStringLiteral("titleComboBox"))->isHidden());
    QCOMPARE(form.findChild<QComboBox *>(QStringLiteral("finalSoundComboBox"))->count(), 18);
}

void TestInputForms::poemStoresItsKeys_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("finalSound");
    QTest::addColumn<QString>("templateFile");
    // The template file name carries the final sound in upper case, so ang=ang-iang-uang leads to
    // ANG=ANG-IANG-UANG.
    QTest::newRow("ang") << 4 << "ang=ang-iang-uang" << "Templates/诗歌/诗歌ANG=ANG-IANG-UANG.tsm";
    QTest::newRow("ong") << 8 << "ong=ong-iong" << "Templates/诗歌/诗歌ONG=ONG-IONG.tsm";
    QTest::newRow("u") << 100 << "u=u-v" << "Templates/诗歌/诗歌U=U-V.tsm";
}

void TestInputForms::poemStoresItsKeys()
{
    QFETCH(int, lines);
    QFETCH(QString, finalSound);
    QFETCH(QString, templateFile);
    PoemConfigDialog form(nullptr);
    form.findChild<QSpinBox *>(QStringLiteral("lineNumbersSpinBox"))->setValue(lines);
    auto *finalSounds = form.findChild<QComboBox *>(QStringLiteral("finalSoundComboBox"));
    // findText() gives -1 for a sound that is not offered, which would clear the selection and
    // make the file name check below fail.
    finalSounds->setCurrentIndex(finalSounds->findText(finalSound));
    QCOMPARE(form.getTemplateFile(), templateFile);
    {
        QSettings settings;
        form.writeSettings(settings);
    }
    QSettings second;
    QCOMPARE(second.value(QStringLiteral("Poem/LineNumbers")).toInt(), lines);
    QCOMPARE(second.value(QStringLiteral("Poem/FinalSound")).toString(), finalSound);
    // The title is stored even when it is empty. Reading the value alone could not show this,
    // because an absent key also reads as an empty string.
    QVERIFY(second.contains(QStringLiteral("Poem/Title")));
    QCOMPARE(second.value(QStringLiteral("Poem/Title")).toString(), QString());
    PoemConfigDialog again(nullptr);
    QCOMPARE(again.getLineNumbers(), lines);
    QCOMPARE(again.getFinalSound(), finalSound);
}

TESSARINE_TEST_MAIN(TestInputForms)
#include "tst_inputforms.moc"
