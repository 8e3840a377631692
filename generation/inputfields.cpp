/*
 * Describes the input fields of the generator forms as tables and fills the matching combo boxes.
 * A table row ties a box's object name to the settings key of its history and to a word list;
 * loadInputFields finds the boxes and gives them history, separator and words, in that order. The
 * separator is what later divides a box: keyProductDetails swaps just the words behind it when the
 * product changes class, so it has to run after loadInputFields.
 */
#include "generation/inputfields.h"

#include "app/globals.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <QtDebug>

namespace {

// Builds the novel table by combining parts of names: 5 persons times 8 attributes give 40 fields,
// 8 groups times 4 numbers give 32 more. The results must equal the object names in the form,
// since the boxes are looked up by them.
QVector<InputFieldSpec> buildNovelSpecs()
{
    QVector<InputFieldSpec> specs;
    const QStringList persons = {QStringLiteral("Man1"), QStringLiteral("Woman1"),
                                 QStringLiteral("Opponent1"), QStringLiteral("Opponent2"),
                                 QStringLiteral("Opponent3")};
    const QVector<QPair<QString, QString>> personRows = {
        {QStringLiteral("Name"), QString()},
        {QStringLiteral("Occupation"), QStringLiteral("职业.txt")},
        {QStringLiteral("Character"), QStringLiteral("特长.txt")},
        {QStringLiteral("Defect"), QStringLiteral("弱点.txt")},
        {QStringLiteral("Habit"), QStringLiteral("习惯.txt")},
        {QStringLiteral("Behavior"), QStringLiteral("目标.txt")},
        {QStringLiteral("Props"), QStringLiteral("道具.txt")},
        {QStringLiteral("Weapon"), QStringLiteral("兵器.txt")}};
    // The name boxes read a list of names of the person's gender; opponents may be either.
    auto nameList = [](const QString &who) {
        // Male and Female come from the supporting-role groups below, not from persons.
        if (who.startsWith(QLatin1String("Man")) || who.startsWith(QLatin1String("Male")))
            return QStringLiteral("男人名.txt");
        if (who.startsWith(QLatin1String("Woman")) || who.startsWith(QLatin1String("Female")))
            return QStringLiteral("女人名.txt");
        return QStringLiteral("人名.txt");
    };
    for (const QString &person : persons) {
        for (const auto &row : personRows) {
            const QString field = person + row.first;
            // The Name row leaves its list empty because it depends on the person: Man1Name gets
            // 男人名.txt, Opponent2Name gets 人名.txt.
            const QString wordList = row.first == QLatin1String("Name") ? nameList(person) : row.second;
            // These two keep their histories under a capital A.
            const bool capital = field == QLatin1String("Man1Name") || field == QLatin1String("Man1Occupation");
            // Man1Habit becomes the box comboBoxMan1Habit, the history autogen/Man1Habit and the
            // list 习惯.txt. A changed key would cut the field off from the entries already stored
            // under the old one.
            specs.append({QStringLiteral("comboBox") + field,
                          (capital ? QStringLiteral("Autogen/") : QStringLiteral("autogen/")) + field,
                          wordList});
        }
    }
    const QVector<QPair<QString, QString>> groups = {
        {QStringLiteral("MaleSupportRole"), nameList(QStringLiteral("Male"))},
        {QStringLiteral("FemaleSupportRole"), nameList(QStringLiteral("Female"))},
        {QStringLiteral("Scene"), QStringLiteral("场景.txt")},
        {QStringLiteral("Industry"), QStringLiteral("行业.txt")},
        {QStringLiteral("Animal"), QStringLiteral("动物.txt")},
        {QStringLiteral("Region"), QStringLiteral("地区.txt")},
        {QStringLiteral("Vehicle"), QStringLiteral("交通工具.txt")},
        {QStringLiteral("CommunicationTool"), QStringLiteral("通讯工具.txt")}};
    for (const auto &group : groups) {
        // Scene gives Scene1 to Scene4, which share 场景.txt but have a history each.
        for (int n = 1; n <= 4; ++n) {
            const QString field = group.first + QString::number(n);
            specs.append({QStringLiteral("comboBox") + field, QStringLiteral("autogen/") + field, group.second});
        }
    }
    return specs;
}

// Builds either advertisement table from one list of 35 rows. Eight of them (two persons with
// occupation and age, two scenes) are for the advertorial alone, which leaves 27 for the plain
// form. Both tables use the advertisement/ keys, so a field found in both, such as ProductName,
// has one stored history.
QVector<InputFieldSpec> buildAdvertisementSpecs(bool advertorial)
{
    const struct { const char *field; const char *wordList; bool advertorialOnly; } rows[] = {
        {"Url", "网址.txt", false},
        {"Man1", "男主人公.txt", true},
        {"Man1Occupation", "男主人公职业.txt", true},
        {"Man1Age", "年龄.txt", true},
        {"Woman1", "女主人公.txt", true},
        {"Woman1Occupation", "女主人公职业.txt", true},
        {"Woman1Age", "年龄.txt", true},
        {"Scene1", "场景.txt", true},
        {"Scene2", "场景.txt", true},
        {"ProductName", "产品名.txt", false},
        {"BrandName", "品牌名.txt", false},
        {"ManufactureName", "生产商.txt", false},
        {"DistributorName", "销售商.txt", false},
        {"Price", "价格.txt", false},
        {"MeritName", "产品优点.txt", false},
        {"Property", "产品属性.txt", false},
        {"Theory", "产品原理.txt", false},
        {"Material", "材料.txt", false},
        {"Process", "工艺.txt", false},
        {"Media", "媒体.txt", false},
        {"Expert", "专家.txt", false},
        {"Administrator", "机构.txt", false},
        {"Prize", "荣誉.txt", false},
        {"AdaptName", "适应症状.txt", false},
        {"AdaptPeopleName", "适应人群.txt", false},
        {"Time", "时间.txt", false},
        {"SalePlaceName", "销售地.txt", false},
        {"MadePlaceName", "原产地.txt", false},
        {"Keyword1", "关键词.txt", false},
        {"Keyword2", "关键词.txt", false},
        {"Keyword3", "关键词.txt", false},
        {"Keyword4", "关键词.txt", false},
        {"Customer1Name", "顾客姓名.txt", false},
        {"Customer2Name", "顾客姓名.txt", false},
        {"Customer3Name", "顾客姓名.txt", false},
    };
    QVector<InputFieldSpec> specs;
    for (const auto &row : rows) {
        if (row.advertorialOnly && !advertorial)
            continue;
        const QString field = QString::fromUtf8(row.field);
        specs.append({QStringLiteral("comboBox") + field, QStringLiteral("advertisement/") + field,
                      QString::fromUtf8(row.wordList)});
    }
    return specs;
}

// Boxes whose words depend on the product class, with the file name looked for both in the class
// folder and in the general one. The names repeat those of the advertisement table, so that the
// fallback gives back the list the box was first filled with.
const char *const PRODUCT_DETAILS[][2] = {{"MeritName", "产品优点.txt"},
                                          {"Property", "产品属性.txt"},
                                          {"Theory", "产品原理.txt"},
                                          {"Material", "材料.txt"},
                                          {"Process", "工艺.txt"},
                                          {"Expert", "专家.txt"},
                                          {"AdaptName", "适应症状.txt"},
                                          {"AdaptPeopleName", "适应人群.txt"}};

// Reads the lines of a UTF-8 file, trimmed and without blank ones. An empty result can mean a
// missing file or one without words; found, when given, tells the two apart.
QStringList readLines(const QString &fileName, bool *found = nullptr)
{
    QStringList lines;
    QFile file(fileName);
    const bool opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (found)
        *found = opened;
    if (!opened)
        return lines;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// Puts words in place of the word list behind a box's separator.
void replaceWordList(QComboBox *box, const QStringList &words)
{
    // Qt marks a separator item with this accessible description. A box without one is left alone,
    // as its history and its words could not be told apart.
    int separator = -1;
    for (int i = 0; i < box->count() && separator < 0; ++i) {
        if (box->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
            separator = i;
    }
    if (separator < 0)
        return;
    // Removing items can change the current item and with it the edit text, so the text is kept
    // here and settled at the end.
    const QString current = box->currentText();
    QStringList history;
    QStringList listed;
    for (int i = 0; i < box->count(); ++i)
        (i < separator ? history : listed) << box->itemText(i);
    // The separator itself went into listed as its first item, because its index is not below
    // separator.
    listed.removeFirst();
    // Deleting from the end leaves the indexes of the history and the separator valid.
    while (box->count() > separator + 1)
        box->removeItem(box->count() - 1);
    box->addItems(words);
    // A text picked from the old list is cleared if neither the history nor the new list holds it.
    // A text that was not in the old list was typed or comes from the history, and stays.
    const bool otherClass = listed.contains(current) && !history.contains(current) && !words.contains(current);
    box->setEditText(otherClass ? QString() : current);
}

} // namespace

// Matches by substring and in file order: with a line "A x y", a name containing y gives A, unless
// an earlier line matched already. The file is read again on each call, so edits to it take effect
// without a restart.
QString productClass(const QString &productName, const QString &wordListFolder)
{
    if (productName.trimmed().isEmpty())
        return QString();
    for (const QString &line : readLines(wordListFolder + QStringLiteral("产品类别.txt"))) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Starts at 1 because word 0 is the class itself; a line holding nothing else can never
        // match.
        for (int i = 1; i < words.size(); ++i) {
            if (productName.contains(words.at(i)))
                return words.first();
        }
    }
    return QString();
}

void keyProductDetails(QWidget *form, const QString &wordListFolder)
{
    auto *product = form->findChild<QComboBox *>(QStringLiteral("comboBoxProductName"));
    if (!product)
        return;
    // Form and folder are captured by value, since the lambda lives on as a slot after this call
    // has returned.
    auto apply = [form, wordListFolder](const QString &name) {
        const QString kind = productClass(name, wordListFolder);
        // The class last applied is kept as a dynamic property of the form, which spares rereading
        // the lists at each keystroke. At first the property is unset and reads as empty, so a
        // name without a class leaves the boxes as they were loaded.
        if (form->property("productClass").toString() == kind)
            return;
        form->setProperty("productClass", kind);
        for (const auto &detail : PRODUCT_DETAILS) {
            auto *box = form->findChild<QComboBox *>(QStringLiteral("comboBox") + QString::fromUtf8(detail[0]));
            if (!box)
                continue;
            const QString file = QString::fromUtf8(detail[1]);
            bool found = false;
            QStringList words;
            if (!kind.isEmpty())
                words = readLines(wordListFolder + QStringLiteral("类别/%1/").arg(kind) + file, &found);
            // The file's existence decides, not its content: a class file without words empties
            // the list, while a class lacking the file gets the general one.
            if (!found)
                words = readLines(wordListFolder + file);
            replaceWordList(box, words);
        }
    };
    // Using the form as context ends the connection when the form is destroyed.
    QObject::connect(product, &QComboBox::editTextChanged, form, apply);
    // The name already in the box sends no signal, so it is applied by hand.
    apply(product->currentText());
}

const QVector<InputFieldSpec> &novelInputFieldSpecs()
{
    static const QVector<InputFieldSpec> specs = buildNovelSpecs();
    return specs;
}

// The first call builds both tables, whichever is asked for; the references stay valid until the
// program ends.
const QVector<InputFieldSpec> &advertisementInputFieldSpecs(bool advertorial)
{
    static const QVector<InputFieldSpec> advertisement = buildAdvertisementSpecs(false);
    static const QVector<InputFieldSpec> soft = buildAdvertisementSpecs(true);
    return advertorial ? soft : advertisement;
}

// A box the form lacks is logged and left out, so positions in the result match those of the table
// only while no box is missing.
QVector<InputField> inputFields(const QWidget *form, const QVector<InputFieldSpec> &specs)
{
    QVector<InputField> fields;
    fields.reserve(specs.size());
    for (const InputFieldSpec &spec : specs) {
        auto *comboBox = form->findChild<QComboBox *>(spec.comboBox);
        if (!comboBox) {
            qCritical() << "Missing input field" << spec.comboBox;
            continue;
        }
        fields.append({comboBox, spec.historyKey});
    }
    return fields;
}

// Boxes, history counts and word list names go into three parallel vectors, and a missing box is
// left out of all three, so index i means the same field in each. The boxes should arrive empty:
// the history count serves as the separator's position, which fits only when nothing stands before
// the history.
QVector<InputField> loadInputFields(QWidget *form, const QVector<InputFieldSpec> &specs,
                                    const QString &wordListFolder, PlaceholderRule rule)
{
    QVector<InputField> fields;
    QVector<int> historyCounts;
    QVector<QString> wordLists;
    for (const InputFieldSpec &spec : specs) {
        auto *comboBox = form->findChild<QComboBox *>(spec.comboBox);
        if (!comboBox) {
            qCritical() << "Missing input field" << spec.comboBox;
            continue;
        }
        fields.append({comboBox, spec.historyKey});
        historyCounts.append(readInputHistory(spec.historyKey, comboBox));
        wordLists.append(spec.wordList);
    }

    // A box that is not editable has no line edit and so gets no placeholder.
    auto showPlaceholder = [&](int i) {
        if (historyCounts[i] == 0 && fields[i].comboBox->lineEdit())
            fields[i].comboBox->lineEdit()->setPlaceholderText(inputPlaceholderText());
    };
    for (int i = 0; i < fields.size(); ++i) {
        fields[i].comboBox->insertSeparator(historyCounts[i]);
        // Under AfterWordList, a field without a list has nothing to wait for and gets its
        // placeholder here.
        if (rule == PlaceholderRule::EveryEmptyField || wordLists[i].isEmpty())
            showPlaceholder(i);
    }

    // Each file once, to every field it feeds in field order.
    QStringList files;
    for (const QString &file : wordLists) {
        if (!file.isEmpty() && !files.contains(file))
            files.append(file);
    }
    for (const QString &file : files) {
        QList<QComboBox *> boxes;
        QVector<int> fed;
        for (int i = 0; i < fields.size(); ++i) {
            // fed keeps the indexes next to the boxes, because showPlaceholder needs the history
            // count of the field.
            if (wordLists[i] == file) {
                boxes.append(fields[i].comboBox);
                fed.append(i);
            }
        }
        // An unreadable file leaves its boxes with history and separator only, and under
        // AfterWordList without a placeholder.
        if (!appendWordList(wordListFolder + file, boxes))
            continue;
        if (rule == PlaceholderRule::AfterWordList) {
            for (int i : fed)
                showPlaceholder(i);
        }
    }

    // The first item is current: the newest history entry, or the separator.
    for (const InputField &field : fields)
        field.comboBox->setCurrentIndex(0);
    return fields;
}

void setUpBatchFields(QWidget *frame, QTextEdit *dir, QTextEdit *name, QSpinBox *count, int defaultCount)
{
    // Outside batch mode the values of the hidden fields are left untouched.
    if (!g_autoGenBatch) {
        frame->hide();
        return;
    }
    frame->show();
    dir->setPlainText(QDir::homePath());
    name->setPlainText(QStringLiteral("tmp"));
    // The range comes first because setValue clamps to it: a spin box starts out with 0 to 99, so
    // a default of 200 set earlier would become 99.
    count->setRange(1, 1000);
    count->setValue(defaultCount);
}
