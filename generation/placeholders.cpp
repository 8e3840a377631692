/*
 * Replaces markers such as __PRICE_VALUE__ in generated pieces with what was entered in the combo
 * boxes of a form. The template path selects one of three tables, whose rows pair a marker with
 * the object name of a combo box. The core substitutePlaceholders reads the fields of the table
 * once in row order and then edits the pieces in place; the other two overloads only supply the
 * field lookup. Row order matters, because the address row decides whether the linked rows after
 * it become links.
 */
#include "generation/placeholders.h"

#include "generation/inputhistory.h"

#include <QComboBox>
#include <QHash>
#include <QStringList>
#include <QWidget>

bool isAdvertisementTemplate(const QString &templateFile)
{
    // Paths are compared exactly, including case and folder, so a template given by another path
    // counts as a novel.
    static const QStringList advertisements = {
        QStringLiteral("Templates/广告.tsm"), QStringLiteral("Templates/服装.tsm"),
        QStringLiteral("Templates/保健.tsm"), QStringLiteral("Templates/美容.tsm"),
        QStringLiteral("Templates/旅游.tsm"), QStringLiteral("Templates/餐饮.tsm"),
        QStringLiteral("Templates/食品.tsm")};
    return advertisements.contains(templateFile, Qt::CaseSensitive);
}

PlaceholderTable placeholderTableFor(const QString &templateFile)
{
    if (isAdvertisementTemplate(templateFile))
        return PlaceholderTable::Advertisement;
    if (templateFile == QStringLiteral("Templates/软文.tsm"))
        return PlaceholderTable::Advertorial;
    return PlaceholderTable::Novel;
}

namespace {

// Written out in full because field names do not follow from markers: PRICE_VALUE belongs to
// Price, but ADAPT_NAME to AdaptName. The last value tells whether the text may become a link to
// the advertised address.
QVector<PlaceholderRow> advertisementRows()
{
    const struct { const char *marker; const char *field; bool linked; } rows[] = {
        {"PRODUCT_NAME", "ProductName", true},
        {"BRAND_NAME", "BrandName", true},
        {"MANUFACTURE_NAME", "ManufactureName", true},
        {"DISTRIBUTOR_NAME", "DistributorName", false},
        {"PRICE_VALUE", "Price", false},
        {"MEDIA_NAME", "Media", false},
        {"ADMINISTRATOR_NAME", "Administrator", false},
        {"EXPERT_NAME", "Expert", false},
        {"PRIZE_NAME", "Prize", false},
        {"ADAPT_NAME", "AdaptName", false},
        {"ADAPT_PEOPLE_NAME", "AdaptPeopleName", false},
        {"TIME_VALUE", "Time", false},
        {"SALE_PLACE_NAME", "SalePlaceName", true},
        {"MADE_PLACE_NAME", "MadePlaceName", false},
        {"MERIT_NAME", "MeritName", false},
        {"PROPERTY_NAME", "Property", false},
        {"THEORY_NAME", "Theory", false},
        {"MATERIAL_NAME", "Material", false},
        {"PROCESS_NAME", "Process", false},
        {"KEYWORD1_NAME", "Keyword1", true},
        {"KEYWORD2_NAME", "Keyword2", true},
        {"KEYWORD3_NAME", "Keyword3", true},
        {"KEYWORD4_NAME", "Keyword4", true},
        {"CUSTOMER1_NAME", "Customer1Name", false},
        {"CUSTOMER2_NAME", "Customer2Name", false},
        {"CUSTOMER3_NAME", "Customer3Name", false},
    };
    QVector<PlaceholderRow> table;
    // The first row becomes marker __PRODUCT_NAME__ and field comboBoxProductName, with linked
    // set.
    for (const auto &row : rows)
        table.append({QStringLiteral("__%1__").arg(QLatin1String(row.marker)),
                      QStringLiteral("comboBox") + QLatin1String(row.field), row.linked, false});
    return table;
}

// The one row with the address flag. It has to stand before the linked rows in a table, or they
// would be built before the address is known.
PlaceholderRow addressRow()
{
    return {QStringLiteral("__ADVERTISEMENT_URL__"), QStringLiteral("comboBoxUrl"), false, true};
}

// The advertisement table with eight rows for persons and scenes put between the address and the
// rest. Those eight are plain text, so they do not become links.
QVector<PlaceholderRow> advertorialRows()
{
    QVector<PlaceholderRow> table{addressRow()};
    const struct { const char *marker; const char *field; } leads[] = {
        {"MAN1_NAME", "Man1"}, {"MAN1_OCCUPATION", "Man1Occupation"}, {"MAN1_AGE", "Man1Age"},
        {"WOMAN1_NAME", "Woman1"}, {"WOMAN1_OCCUPATION", "Woman1Occupation"},
        {"WOMAN1_AGE", "Woman1Age"}, {"SCENE1_NAME", "Scene1"}, {"SCENE2_NAME", "Scene2"},
    };
    for (const auto &row : leads)
        table.append({QStringLiteral("__%1__").arg(QLatin1String(row.marker)),
                      QStringLiteral("comboBox") + QLatin1String(row.field), false, false});
    table += advertisementRows();
    return table;
}

// "OPPONENT1" becomes "Opponent1"; digits stay as they are, and an empty word stays empty.
QString capitalised(const QString &word)
{
    return word.left(1).toUpper() + word.mid(1).toLower();
}

// Builds the rows by pattern, so the combo boxes in the form must be named to match. None of these
// rows is linked or an address.
QVector<PlaceholderRow> novelRows()
{
    QVector<PlaceholderRow> table;
    auto add = [&table](const QString &marker, const QString &field) {
        table.append({QStringLiteral("__") + marker + QStringLiteral("__"),
                      QStringLiteral("comboBox") + field, false, false});
    };
    const QStringList persons = {QStringLiteral("MAN1"), QStringLiteral("WOMAN1"),
                                 QStringLiteral("OPPONENT1"), QStringLiteral("OPPONENT2"),
                                 QStringLiteral("OPPONENT3")};
    const QStringList traits = {QStringLiteral("OCCUPATION"), QStringLiteral("CHARACTER"),
                                QStringLiteral("DEFECT"), QStringLiteral("HABIT"),
                                QStringLiteral("BEHAVIOR"), QStringLiteral("PROPS"),
                                QStringLiteral("WEAPON")};
    // "MAN1" first gives __MAN1_NAME__ for comboBoxMan1Name. With "OCCUPATION" it gives
    // __MAN1_OCCUPATION1_NAME__ for comboBoxMan1Occupation: the marker has a second 1 that the
    // field lacks. Five persons with eight rows each make 40 rows.
    for (const QString &person : persons) {
        add(person + QStringLiteral("_NAME"), capitalised(person) + QStringLiteral("Name"));
        for (const QString &trait : traits)
            add(person + QLatin1Char('_') + trait + QStringLiteral("1_NAME"),
                capitalised(person) + capitalised(trait));
    }
    for (int n = 1; n <= 4; ++n)
        add(QStringLiteral("MALE_SUPPORT_ROLE%1_NAME").arg(n), QStringLiteral("MaleSupportRole%1").arg(n));
    for (int n = 1; n <= 4; ++n)
        add(QStringLiteral("FEMALE_SUPPORT_ROLE%1_NAME").arg(n),
            QStringLiteral("FemaleSupportRole%1").arg(n));
    const QStringList things = {QStringLiteral("REGION"), QStringLiteral("SCENE"),
                                QStringLiteral("INDUSTRY"), QStringLiteral("ANIMAL"),
                                QStringLiteral("VEHICLE")};
    // "SCENE" with 2 gives __SCENE2_NAME__ for comboBoxScene2.
    for (const QString &thing : things) {
        for (int n = 1; n <= 4; ++n)
            add(thing + QString::number(n) + QStringLiteral("_NAME"), capitalised(thing) + QString::number(n));
    }
    // Has its own loop because the number sits inside the marker but at the end of the field:
    // __COMMUNICATION3_TOOL_NAME__ belongs to comboBoxCommunicationTool3.
    for (int n = 1; n <= 4; ++n)
        add(QStringLiteral("COMMUNICATION%1_TOOL_NAME").arg(n), QStringLiteral("CommunicationTool%1").arg(n));
    return table;
}

bool hasTwoUnderscores(const QString &text)
{
    const QChar *data = text.constData();
    // Starts at 1 to compare each character with the one before it, so texts of fewer than two
    // characters give false.
    for (int k = 1, size = text.size(); k < size; ++k) {
        if (data[k] == QLatin1Char('_') && data[k - 1] == QLatin1Char('_'))
            return true;
    }
    return false;
}

} // namespace

const QVector<PlaceholderRow> &placeholderRows(PlaceholderTable table)
{
    // The three tables are built together on the first call and live until the program ends, so
    // the returned reference stays valid.
    static const QVector<PlaceholderRow> novel = novelRows();
    static const QVector<PlaceholderRow> advertisement = QVector<PlaceholderRow>{addressRow()} + advertisementRows();
    static const QVector<PlaceholderRow> advertorial = advertorialRows();
    switch (table) {
    case PlaceholderTable::Advertisement:
        return advertisement;
    case PlaceholderTable::Advertorial:
        return advertorial;
    case PlaceholderTable::Novel:
        break;
    }
    return novel;
}

// Changes the pieces in place; their number and order stay the same. The fields are read through
// fieldText, so this part needs no widgets.
void substitutePlaceholders(QList<QString> &pieces, PlaceholderTable table,
                            const std::function<QString(const QString &field)> &fieldText)
{
    // Every marker starts with two underscores: pieces without them are left
    // alone, and the fields are not read when no piece has them.
    QVector<int> marked;
    // Keeps indexes, not copies, so that the last loop can edit the original pieces.
    for (int k = 0; k < pieces.size(); ++k) {
        if (hasTwoUnderscores(pieces.at(k)))
            marked.append(k);
    }
    if (marked.isEmpty())
        return;

    // The fields do not change during a run: read each one once.
    const QVector<PlaceholderRow> &rows = placeholderRows(table);
    // A null string means that the field is unfilled, and its marker then stays in the text. The
    // last loop therefore tests for null and not for empty.
    QVector<QString> replacements(rows.size());
    QString address;
    bool linkMode = false;
    for (int r = 0; r < rows.size(); ++r) {
        const QString text = fieldText(rows[r].field);
        if (isUnfilledInput(text))
            continue;
        // Linked rows look at linkMode when their turn comes, so a filled address affects only the
        // rows after it. Without an address they fall through to plain text.
        if (rows[r].address) {
            address = text;
            linkMode = true;
            replacements[r] = text.toHtmlEscaped();
        } else if (rows[r].linked && linkMode) {
            // Both values are escaped because they go into HTML: an address "x?a=1&b=2" is written
            // with its & as an entity, and a double quote in it cannot end the href value. The
            // marker is then replaced by a link that shows the field's text.
            replacements[r] = QStringLiteral("<a href=\"") + address.toHtmlEscaped() + QStringLiteral("\">")
                              + text.toHtmlEscaped() + QStringLiteral("</a>");
        } else {
            replacements[r] = text.toHtmlEscaped();
        }
    }

    for (int k : marked) {
        QString &piece = pieces[k];
        for (int r = 0; r < rows.size(); ++r) {
            if (!replacements[r].isNull())
                piece.replace(rows[r].marker, replacements[r], Qt::CaseSensitive);
        }
    }
}

// Collects the combo boxes by object name, at any depth in the form. Boxes added later are not
// found, and without a form each lookup gives an empty text.
PlaceholderFields::PlaceholderFields(const QWidget *form) : m_form(form)
{
    if (!form)
        return;
    // One walk over the form finds every field.
    for (const QComboBox *comboBox : form->findChildren<QComboBox *>()) {
        // When two boxes share a name, the first one found is kept.
        if (!m_fields.contains(comboBox->objectName()))
            m_fields.insert(comboBox->objectName(), comboBox);
    }
}

// Reads the box at the time of the call, so input made after construction is seen. An unknown
// field name gives a null string.
QString PlaceholderFields::text(const QString &field) const
{
    const QPointer<const QComboBox> comboBox = m_fields.value(field);
    return comboBox ? comboBox->currentText() : QString();
}

void substitutePlaceholders(QList<QString> &pieces, PlaceholderTable table, const PlaceholderFields &fields)
{
    // The lambda holds fields by reference, which is enough because it is used only during this
    // call.
    substitutePlaceholders(pieces, table, [&fields](const QString &field) { return fields.text(field); });
}

// Searches the form anew on each call. For repeated runs on one form, a kept PlaceholderFields
// with the overload above avoids that.
void substitutePlaceholders(QList<QString> &pieces, PlaceholderTable table, const QWidget *form)
{
    // Returns before the form is searched, which would be wasted work without pieces.
    if (pieces.isEmpty())
        return;
    substitutePlaceholders(pieces, table, PlaceholderFields(form));
}
