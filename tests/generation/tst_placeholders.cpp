/*
 * Checks how form values replace markers in text pieces, which marker table a template path
 * selects, and how long shared template records live. The data rows run through substituted(),
 * where a map stands in for a form; two further tests fill real dialogs and read the outcome back
 * through a QTextDocument, so escaping is judged by what a reader would see. The rest pin the
 * tables themselves: rows are applied one after another, so their order is part of the behaviour.
 */
#include "generation/autogeninputdialog.h"
#include "generation/autogeninputdialog4advertisement.h"
#include "generation/autogeninputdialog4advertisementsoft.h"
#include "generation/placeholders.h"
#include "generation/textblockuserdata.h"
#include "tests/testsupport.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

// A name without a comma is needed because the macros take the type as an argument:
// QFETCH(QMap<QString, QString>, fields) would be split into three arguments.
typedef QMap<QString, QString> FieldTexts;
// QTest keeps column values in a QVariant-like store, so a custom enum has to be known to the
// meta-type system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(PlaceholderTable)

class TestPlaceholders : public QObject
{
    Q_OBJECT

private slots:
    void substitution_data();
    void substitution();
    void valuesArriveAsText();
    void linkTargetIsTheAddress();
    void tableChoice_data();
    void tableChoice();
    void novelMarkers();
    void everyRowNamesAFormField_data();
    void everyRowNamesAFormField();
    void recordsLiveAsLongAsAHolder();
};

namespace {

// Works on a copy because substitutePlaceholders() edits its list in place. The lambda answers
// with an empty string for a field missing from the map, so a row has to name just the fields it
// cares about; the others behave like fields left blank.
QList<QString> substituted(const QList<QString> &pieces, PlaceholderTable table, const FieldTexts &fields)
{
    QList<QString> result = pieces;
    substitutePlaceholders(result, table, [&fields](const QString &field) { return fields.value(field); });
    return result;
}

} // namespace

void TestPlaceholders::substitution_data()
{
    QTest::addColumn<PlaceholderTable>("table");
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<QStringList>("expected");

    const PlaceholderTable novel = PlaceholderTable::Novel;
    const PlaceholderTable ad = PlaceholderTable::Advertisement;
    const PlaceholderTable soft = PlaceholderTable::Advertorial;

    QTest::newRow("every occurrence in every piece")
        << novel << QStringList{"__MAN1_NAME__和__MAN1_NAME__", "见__MAN1_NAME__"}
        << FieldTexts{{"comboBoxMan1Name", "张三"}} << QStringList{"张三和张三", "见张三"};
    // The characters <, & and " are escaped on insertion, since the pieces are later inserted as
    // HTML. A value therefore cannot open a tag or an entity of its own.
    QTest::newRow("markup in a value is text")
        << novel << QStringList{"价：__MAN1_WEAPON1_NAME__"}
        << FieldTexts{{"comboBoxMan1Weapon", "价格<100元 & \"好\""}}
        << QStringList{"价：价格&lt;100元 &amp; &quot;好&quot;"};
    // A blank field does not erase its marker. The marker stays in the text, where the user can
    // see what was not filled in.
    QTest::newRow("empty field keeps its marker")
        << novel << QStringList{"__WOMAN1_NAME__"} << FieldTexts{{"comboBoxWoman1Name", ""}}
        << QStringList{"__WOMAN1_NAME__"};
    // The value here is the form's prompt to choose or type something. It counts as no value,
    // exactly like the empty field above.
    QTest::newRow("placeholder text keeps its marker")
        << novel << QStringList{"__WOMAN1_NAME__"} << FieldTexts{{"comboBoxWoman1Name", "在此选择或输入"}}
        << QStringList{"__WOMAN1_NAME__"};
    QTest::newRow("marker case counts")
        << novel << QStringList{"__man1_name__"} << FieldTexts{{"comboBoxMan1Name", "张三"}}
        << QStringList{"__man1_name__"};
    QTest::newRow("numbered and tool markers")
        << novel << QStringList{"__SCENE4_NAME__/__COMMUNICATION2_TOOL_NAME__/__OPPONENT3_PROPS1_NAME__"}
        << FieldTexts{{"comboBoxScene4", "码头"}, {"comboBoxCommunicationTool2", "手机"},
                      {"comboBoxOpponent3Props", "铜镜"}}
        << QStringList{"码头/手机/铜镜"};
    // The field has a value, but the Novel table holds no row for this marker, so the text passes
    // through unchanged.
    QTest::newRow("another table's marker stays")
        << novel << QStringList{"__PRODUCT_NAME__"} << FieldTexts{{"comboBoxProductName", "茶"}}
        << QStringList{"__PRODUCT_NAME__"};
    QTest::newRow("no address: linked rows plain")
        << ad << QStringList{"__PRODUCT_NAME__，__KEYWORD4_NAME__"}
        << FieldTexts{{"comboBoxProductName", "茶"}, {"comboBoxKeyword4", "香"}} << QStringList{"茶，香"};
    // With an address given, the product and sale place become links while the distributor stays
    // plain. The address is escaped both as visible text and inside href: x=1&y=2 turns into
    // x=1&amp;y=2, which an HTML reader decodes back to the original.
    QTest::newRow("address: linked rows become links, others plain")
        << ad << QStringList{"__ADVERTISEMENT_URL__ __PRODUCT_NAME__ __DISTRIBUTOR_NAME__ __SALE_PLACE_NAME__"}
        << FieldTexts{{"comboBoxUrl", "http://a.cn/?x=1&y=2"}, {"comboBoxProductName", "茶"},
                      {"comboBoxDistributorName", "某店"}, {"comboBoxSalePlaceName", "杭州"}}
        << QStringList{"http://a.cn/?x=1&amp;y=2 <a href=\"http://a.cn/?x=1&amp;y=2\">茶</a> 某店 "
                       "<a href=\"http://a.cn/?x=1&amp;y=2\">杭州</a>"};
    // Rows run in table order over the text as it stands by then. The product row comes first and
    // yields "__BRAND_NAME__茶"; the brand row then finds its marker in that value and gives "龙井茶".
    QTest::newRow("a later row fills a marker in an earlier value")
        << ad << QStringList{"__PRODUCT_NAME__"}
        << FieldTexts{{"comboBoxProductName", "__BRAND_NAME__茶"}, {"comboBoxBrandName", "龙井"}}
        << QStringList{"龙井茶"};
    // The reverse of the row above: the product row has already run when the brand row brings in
    // "__PRODUCT_NAME__牌". There is no second pass, so the marker remains. Reordering the table
    // would change both results.
    QTest::newRow("an earlier row's marker in a later value stays")
        << ad << QStringList{"__BRAND_NAME__"}
        << FieldTexts{{"comboBoxProductName", "茶"}, {"comboBoxBrandName", "__PRODUCT_NAME__牌"}}
        << QStringList{"__PRODUCT_NAME__牌"};
    QTest::newRow("advertorial leads")
        << soft << QStringList{"__MAN1_NAME__(__MAN1_AGE__)在__SCENE2_NAME__买了__PRODUCT_NAME__"}
        << FieldTexts{{"comboBoxMan1", "老王"}, {"comboBoxMan1Age", "40"}, {"comboBoxScene2", "超市"},
                      {"comboBoxProductName", "茶"}}
        << QStringList{"老王(40)在超市买了茶"};
}

void TestPlaceholders::substitution()
{
    QFETCH(PlaceholderTable, table);
    QFETCH(QStringList, pieces);
    QFETCH(FieldTexts, fields);
    QFETCH(QStringList, expected);
    QCOMPARE(QStringList(substituted(pieces, table, fields)), expected);
}

void TestPlaceholders::valuesArriveAsText()
{
    // Read through a real form, inserted as HTML the way generation inserts it.
    AutoGenInputDialog form(nullptr);
    // The < is the point of this value. It must be escaped on the way into the piece and decoded
    // again by insertHtml, while the piece's own <b> tags still work as markup and vanish from the
    // plain text.
    form.comboBoxMan1Name->setEditText(QStringLiteral("价格<100元"));
    QList<QString> pieces{QStringLiteral("<b>他叫__MAN1_NAME__。</b>")};
    substitutePlaceholders(pieces, PlaceholderTable::Novel, &form);

    QTextDocument document;
    QTextCursor(&document).insertHtml(pieces.first());
    QCOMPARE(document.toPlainText(), QStringLiteral("他叫价格<100元。"));
}

void TestPlaceholders::linkTargetIsTheAddress()
{
    AutoGenInputDialog4Advertisement form(nullptr);
    // Holds an ampersand and a space, two characters that are easily altered in an href. The check
    // below wants the address back exactly as typed.
    const QString address = QStringLiteral("https://shop.example.cn/item?id=7&from=ad x");
    form.comboBoxUrl->setEditText(address);
    form.comboBoxProductName->setEditText(QStringLiteral("<i>好茶</i>"));
    QList<QString> pieces{QStringLiteral("请买__PRODUCT_NAME__。")};
    substitutePlaceholders(pieces, PlaceholderTable::Advertisement, &form);

    QTextDocument document;
    QTextCursor(&document).insertHtml(pieces.first());
    QCOMPARE(document.toPlainText(), QStringLiteral("请买<i>好茶</i>。"));
    QStringList anchors;
    // Walking the first block is enough, since the piece is one paragraph. Each anchor fragment is
    // recorded as "href|text", so target and wording are compared together.
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        if (it.fragment().charFormat().isAnchor())
            anchors << it.fragment().charFormat().anchorHref() + QLatin1Char('|') + it.fragment().text();
    }
    // Just one anchor is expected: the words around the marker must stay outside the link, and the
    // tags typed in the product name must appear as literal text within it.
    QCOMPARE(anchors, QStringList{address + QStringLiteral("|<i>好茶</i>")});
}

void TestPlaceholders::tableChoice_data()
{
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<bool>("advertisement");
    QTest::addColumn<PlaceholderTable>("table");
    for (const char *name : {"广告", "服装", "保健", "美容", "旅游", "餐饮", "食品"})
        QTest::newRow(name) << QStringLiteral("Templates/%1.tsm").arg(QString::fromUtf8(name)) << true
                            << PlaceholderTable::Advertisement;
    // Has a table of its own although isAdvertisementTemplate() says false, so that function alone
    // cannot be used to choose the table.
    QTest::newRow("advertorial") << "Templates/软文.tsm" << false << PlaceholderTable::Advertorial;
    // This row and the next three show that the path is matched as a whole and by case. A
    // lower-case folder, another file name, the Atom subfolder and an empty path all fall back to
    // the Novel table.
    QTest::newRow("case differs") << "templates/广告.tsm" << false << PlaceholderTable::Novel;
    QTest::newRow("title") << "Templates/标题.tsm" << false << PlaceholderTable::Novel;
    QTest::newRow("atom") << "Templates/Atom/广告.tsm" << false << PlaceholderTable::Novel;
    QTest::newRow("empty") << "" << false << PlaceholderTable::Novel;
}

void TestPlaceholders::tableChoice()
{
    QFETCH(QString, templateFile);
    QFETCH(bool, advertisement);
    QFETCH(PlaceholderTable, table);
    QCOMPARE(isAdvertisementTemplate(templateFile), advertisement);
    QCOMPARE(placeholderTableFor(templateFile), table);
}

void TestPlaceholders::novelMarkers()
{
    QStringList markers;
    for (const PlaceholderRow &row : placeholderRows(PlaceholderTable::Novel))
        markers << row.marker;
    QCOMPARE(markers.size(), 72);
    // The first eight rows belong to the first man, and index 8 starts the first woman. Sizes and
    // slices are pinned because a row moved within the table can change which markers inside
    // values are still filled.
    QCOMPARE(markers.mid(0, 9),
             (QStringList{"__MAN1_NAME__", "__MAN1_OCCUPATION1_NAME__", "__MAN1_CHARACTER1_NAME__",
                          "__MAN1_DEFECT1_NAME__", "__MAN1_HABIT1_NAME__", "__MAN1_BEHAVIOR1_NAME__",
                          "__MAN1_PROPS1_NAME__", "__MAN1_WEAPON1_NAME__", "__WOMAN1_NAME__"}));
    // Indexes 40 to 43 are the male supporting roles, 44 to 47 the female ones, and 48 opens the
    // regions. A row added or dropped earlier in the table would shift this window.
    QCOMPARE(markers.mid(40, 9),
             (QStringList{"__MALE_SUPPORT_ROLE1_NAME__", "__MALE_SUPPORT_ROLE2_NAME__",
                          "__MALE_SUPPORT_ROLE3_NAME__", "__MALE_SUPPORT_ROLE4_NAME__",
                          "__FEMALE_SUPPORT_ROLE1_NAME__", "__FEMALE_SUPPORT_ROLE2_NAME__",
                          "__FEMALE_SUPPORT_ROLE3_NAME__", "__FEMALE_SUPPORT_ROLE4_NAME__",
                          "__REGION1_NAME__"}));
    QCOMPARE(markers.last(), QStringLiteral("__COMMUNICATION4_TOOL_NAME__"));
    QCOMPARE(placeholderRows(PlaceholderTable::Advertisement).size(), 27);
    QCOMPARE(placeholderRows(PlaceholderTable::Advertorial).size(), 35);
}

void TestPlaceholders::everyRowNamesAFormField_data()
{
    QTest::addColumn<PlaceholderTable>("table");
    QTest::newRow("novel") << PlaceholderTable::Novel;
    QTest::newRow("advertisement") << PlaceholderTable::Advertisement;
    QTest::newRow("advertorial") << PlaceholderTable::Advertorial;
}

void TestPlaceholders::everyRowNamesAFormField()
{
    QFETCH(PlaceholderTable, table);
    // Owned by a scoped pointer because QVERIFY2 leaves the function on failure, and the dialog
    // must be destroyed on that path as well.
    QScopedPointer<QDialog> form;
    switch (table) {
    case PlaceholderTable::Novel:
        form.reset(new AutoGenInputDialog(nullptr));
        break;
    case PlaceholderTable::Advertisement:
        form.reset(new AutoGenInputDialog4Advertisement(nullptr));
        break;
    case PlaceholderTable::Advertorial:
        form.reset(new AutoGenInputDialog4AdvertisementSoft(nullptr));
        break;
    }
    QSet<QString> markers;
    for (const PlaceholderRow &row : placeholderRows(table)) {
        // Rows refer to form fields by object name, which the compiler cannot check. Renaming a
        // combo box without its row makes the lookup return null, and the failure message names
        // the field.
        QVERIFY2(form->findChild<QComboBox *>(row.field), qPrintable(row.field));
        // A marker must occur once per table. With two rows for one marker, the first one having a
        // value would replace it throughout and leave the second nothing to do.
        QVERIFY2(!markers.contains(row.marker), qPrintable(row.marker));
        markers.insert(row.marker);
    }
}

void TestPlaceholders::recordsLiveAsLongAsAHolder()
{
    // Both records start with one strong reference, the local variable. The weak pointers taken
    // below observe the records without keeping them alive.
    TemplateReferencePointer outer = newTemplateReference(QStringLiteral("Templates/测试.tsm"), {2, 0});
    TemplateReferencePointer atom = newTemplateReference(QStringLiteral("Templates/Atom/乙.tsm"), {1, 0});
    QCOMPARE(outer->templateType, 1);
    QVERIFY(!outer->modelIndex.isValid());
    const QWeakPointer<TemplateReference> outerWatch = outer;
    const QWeakPointer<TemplateReference> atomWatch = atom;

    auto *document = new QTextDocument;
    QTextCursor cursor(document);
    cursor.insertText(QStringLiteral("一"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("二"));
    // The document takes ownership of block data. After the local pointers are reset, outer is
    // held by two blocks and atom by the last block alone.
    document->firstBlock().setUserData(new TextBlockUserData({outer}));
    document->lastBlock().setUserData(new TextBlockUserData({outer, atom}));
    outer.reset();
    atom.reset();
    QVERIFY(!outerWatch.isNull());

    // Replacing one holder leaves the shared record to the other.
    document->lastBlock().setUserData(new TextBlockUserData);
    // Setting new user data destroys the old object and the references in it. That was the sole
    // holder of atom, so it is gone, while outer survives through the first block.
    QVERIFY(atomWatch.isNull());
    QVERIFY(!outerWatch.isNull());
    auto *first = static_cast<TextBlockUserData *>(document->firstBlock().userData());
    QCOMPARE(first->templateReferenceList.first()->indexPath, (QList<int>{2, 0}));

    // Deleting the document destroys its remaining block data, which drops the final reference to
    // outer. It is heap-allocated so that this can happen in the middle of the test.
    delete document;
    QVERIFY(outerWatch.isNull());
}

TESSARINE_TEST_MAIN(TestPlaceholders)
#include "tst_placeholders.moc"
