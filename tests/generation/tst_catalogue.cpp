/*
 * Drives one MainWindow through its generator openers, reset buttons and name and poem forms, and
 * compares the recorded template path, the visible form and the logged calls with what is
 * expected. Settings and design templates are written before the window is built, since the window
 * is then shared by the whole run. The reset before each row hides the forms and puts a marker in
 * the template path, so that a row sees only its own effects. The expectations sit mostly in data
 * tables, which the matching test functions replay.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "generation/autogeninputdialog.h"
#include "generation/autogeninputdialog4advertisement.h"
#include "generation/autogeninputdialog4advertisementsoft.h"
#include "generation/autogennamedialog.h"
#include "generation/poemconfigdialog.h"
#include "tests/app/logcapture.h"
#include "tests/generation/generatorforms.h"
#include "tests/generation/templatefixture.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <memory>

namespace {

// Marker that init() puts in autoGenTemplateFile. A row that expects it proves the opener left the
// field alone, which an empty string could not tell from an opener that cleared it.
const QString Unchanged = QStringLiteral("<unchanged>");

// Each element is a title followed by a file name. value() gives an empty string where a list is
// too short, so a short element is stored with blanks and does not stop the run.
void writeArray(QSettings &settings, const QString &array, const QList<QStringList> &elements)
{
    settings.beginWriteArray(array, elements.size());
    for (int i = 0; i < elements.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("TemplateTitle"), elements[i].value(0));
        settings.setValue(QStringLiteral("TemplateFileName"), elements[i].value(1));
    }
    settings.endArray();
}

QStringList repeated(const QString &text, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list << text;
    return list;
}

// The codes the novel form was prepared with, in order.
QList<int> setTypeCodes()
{
    // The code is what follows the last space of a logged setType line, so a line ending in " 6"
    // gives 6. Text that is not a number would come out as 0, which is also a valid code here.
    QList<int> codes;
    for (const QString &line : LogCapture::starting({QStringLiteral("void AutoGenInputDialog::setType(int)")}))
        codes << line.section(QLatin1Char(' '), -1).toInt();
    return codes;
}

} // namespace

// Qt Test runs initTestCase() once, init() before each data row and cleanupTestCase() last. A slot
// ending in _data fills the table for the slot of the same name without the ending.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void openers_data();
    void openers();
    void userDefinedTemplates_data();
    void userDefinedTemplates();
    void reopenedFormKeepsPlaceAndTexts();
    void advertisementPathFollowsActionText();
    void resetButtons_data();
    void resetButtons();
    void names_data();
    void names();
    void missingNameTemplate();
    void poemAcceptance();

private:
    QAction *action(const QString &text) const;
    QWidget *form(const QString &kind) const;

    // Declared before the window, so it is destroyed after it; the folder and its contents are
    // then removed.
    QTemporaryDir folder;
    // Set from initTestCase() to cleanupTestCase(); action() and form() dereference it without a
    // check.
    std::unique_ptr<MainWindow> window;
};

QAction *TestCatalogue::action(const QString &text) const
{
    return catalogueAction(*window, text);
}

QWidget *TestCatalogue::form(const QString &kind) const
{
    return generatorForm(*window, kind);
}

void TestCatalogue::initTestCase()
{
    QVERIFY(folder.isValid());
    TestSupport::useProgramFolderCopy(folder);
    // Clearing has to come before the arrays are written, so that the run starts from these
    // entries alone.
    TestSupport::clearSettings();
    {
        // The inner block ends this QSettings object, and so flushes its changes, before the
        // window is built.
        QSettings settings;
        // The second element has no title and the third lies in a sub-folder;
        // userDefinedTemplates() expects two menu entries from these three.
        writeArray(settings, QStringLiteral("UserDefinedSkeletonTemplate"),
                   {{"我的宫斗", "我的宫斗.tsm"}, {"", "无题.tsm"}, {"别处", "自建/别处.tsm"}});
        writeArray(settings, QStringLiteral("UserDefinedChapterTemplate"), {{"我的章节", "章节.tsm"}});
        writeArray(settings, QStringLiteral("UserDefinedAutoGenTemplate"), {{"我的语段", "语段.TSM"}});
    }
    // Pages the design openers bring up.
    writeTemplate(QStringLiteral("Templates/人物设计.tsm"), {{"人物"}});
    writeTemplate(QStringLiteral("Templates/故事设计.tsm"), {{"故事"}});
    // Built only now, so that the settings and templates are there whenever the window reads them.
    window = std::make_unique<MainWindow>();
    window->initTimeConsumingStaff();
    // The name form is not checked here; init() and openers() both allow for it being null.
    QVERIFY(window->autoGenInputDialog && window->poemConfigDialog);
}

void TestCatalogue::init()
{
    // A global, so a value left by one row would carry over to the next.
    g_autoGenBatch = false;
    // A form left open by the previous row would otherwise count as shown by the next opener.
    for (const char *kind : {"novel", "advertisement", "advertorial", "poem", "name"})
        if (QWidget *widget = form(QLatin1String(kind)))
            widget->hide();
    window->autoGenTemplateFile = Unchanged;
}

void TestCatalogue::cleanupTestCase()
{
    // Destroys the window while the temporary folder still exists, instead of leaving it to the
    // test object's destructor.
    window.reset();
}

void TestCatalogue::openers_data()
{
    // how: "action:<text>", "generic:<code>", "init:<code>", "slot:<name>" or "item:<code>".
    // form: the form shown ("start": the run starts at once, "page": the
    // template opens for editing, "none": nothing happens); code: the novel
    // form's setType or the name form's code.
    QTest::addColumn<QString>("how");
    // The value autoGenTemplateFile must have after the opener has run; Unchanged where the opener
    // must not touch it.
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("code");

    // Actions that open the novel form with a code of their own. Codes 30, 31, 46 and 47 are
    // absent because no action here leads to them; they are tried through autoGenGeneric() further
    // down.
    const struct {
        int code;
        const char *text;
        const char *name;  // null: the action's text
    } generators[] = {
        {4, "标题", nullptr}, {5, "美女", nullptr}, {6, "帅哥", nullptr}, {7, "职业", nullptr},
        {8, "装束", nullptr}, {9, "爱好", nullptr}, {10, "特长", nullptr}, {11, "道具", nullptr},
        {12, "兵器", nullptr}, {13, "宠物", nullptr}, {14, "经历", nullptr}, {15, "秘密", nullptr},
        {16, "个性", nullptr}, {17, "恋人", nullptr}, {18, "伤病", nullptr}, {19, "思想", nullptr},
        {20, "愿望", nullptr}, {21, "误会", nullptr}, {22, "对手", nullptr}, {23, "配角", nullptr},
        {24, "习惯", nullptr}, {25, "死亡", nullptr}, {26, "语言", nullptr}, {27, "恋爱", nullptr},
        {28, "关系", nullptr}, {29, "景观", nullptr}, {32, "自建", "自建语段"}, {33, "打斗", nullptr},
        {34, "场景", nullptr}, {35, "台词", nullptr}, {36, "巧合", nullptr}, {37, "情感", "情绪"},
        {38, "都市言情", nullptr}, {39, "武侠", nullptr}, {40, "冒险", nullptr}, {41, "复仇", nullptr},
        {42, "爱情", nullptr}, {43, "励志", nullptr}, {44, "商战", nullptr}, {45, "职场", nullptr},
        {48, "悬疑", nullptr}, {49, "校园爱情", nullptr}, {50, "科幻", nullptr}, {51, "宫斗", nullptr},
        {52, "童话", nullptr},
    };
    for (const auto &row : generators) {
        const QString text = QString::fromUtf8(row.text);
        // The file name normally equals the action text. Two rows differ: "自建" expects
        // Templates/自建语段.tsm and "情感" expects Templates/情绪.tsm.
        const QString name = row.name ? QString::fromUtf8(row.name) : text;
        QTest::newRow(row.text) << "action:" + text << "Templates/" + name + ".tsm" << "novel" << row.code;
    }

    // Openers whose form varies. Here code is a setType code for "novel" rows and the name form's
    // type for "name" rows; -1 marks rows where openers() does not look at it.
    const struct {
        const char *text;
        const char *file;
        const char *form;
        int code;
    } openerSlots[] = {
        {"梗概", "Templates/梗概.tsm", "novel", 0},
        {"开头", "Templates/开头.tsm", "novel", 0},
        {"搭讪", "Templates/搭讪.tsm", "novel", 0},
        {"对话", "Templates/对话.tsm", "novel", 0},
        {"相爱", "Templates/相爱.tsm", "novel", 0},
        {"人物", "Templates/人物.tsm", "novel", 0},
        {"故事", "Templates/故事.tsm", "novel", 0},
        {"战争", "Templates/战争.tsm", "novel", 53},
        {"情书", "Templates/情书.tsm", "start", -1},
        {"诗歌", "Templates/诗歌.tsm", "poem", -1},
        {"广告", "Templates/广告.tsm", "advertisement", -1},
        {"软文", "Templates/软文.tsm", "advertorial", -1},
        {"服装", "Templates/服装.tsm", "advertisement", -1},
        {"保健", "Templates/保健.tsm", "advertisement", -1},
        {"美容", "Templates/美容.tsm", "advertisement", -1},
        {"旅游", "Templates/旅游.tsm", "advertisement", -1},
        {"餐饮", "Templates/餐饮.tsm", "advertisement", -1},
        {"食品", "Templates/食品.tsm", "advertisement", -1},
        {"人物设计", nullptr, "page", -1},
        {"故事设计", nullptr, "page", -1},
        {"男名", nullptr, "name", 58},
        {"女名", nullptr, "name", 59},
        {"称谓", nullptr, "name", 60},
        {"地名", nullptr, "name", 61},
        {"机构", nullptr, "name", 62},
        {"媒体", nullptr, "name", 63},
        {"外星", nullptr, "name", 64},
    };
    for (const auto &row : openerSlots) {
        // A null file means the path must stay as init() left it. The name actions belong here
        // because their path is recorded only on confirmation, as names() checks.
        QTest::newRow(row.text) << "action:" + QString::fromUtf8(row.text)
                                << (row.file ? QString::fromUtf8(row.file) : Unchanged) << row.form << row.code;
    }

    // These start a run at once without showing a form. The eight specialised news rows expect
    // files in Templates/新闻/, while "新闻" itself and the remaining rows expect theirs directly in
    // Templates/.
    const char *const news[][2] = {
        {"新闻", "Templates/新闻.tsm"},
        {"国际新闻", "Templates/新闻/国际新闻.tsm"},
        {"国内新闻", "Templates/新闻/国内新闻.tsm"},
        {"文化新闻", "Templates/新闻/文化新闻.tsm"},
        {"娱乐新闻", "Templates/新闻/娱乐新闻.tsm"},
        {"体育新闻", "Templates/新闻/体育新闻.tsm"},
        {"科技新闻", "Templates/新闻/科技新闻.tsm"},
        {"房产新闻", "Templates/新闻/房产新闻.tsm"},
        {"汽车新闻", "Templates/新闻/汽车新闻.tsm"},
        {"政治", "Templates/政治.tsm"}, {"党务", "Templates/党务.tsm"},
        {"外交", "Templates/外交.tsm"}, {"工业", "Templates/工业.tsm"},
        {"经济", "Templates/经济.tsm"}, {"农业", "Templates/农业.tsm"},
        {"文化", "Templates/文化.tsm"}, {"教育", "Templates/教育.tsm"},
        {"公益", "Templates/公益.tsm"}, {"民族", "Templates/民族.tsm"},
        {"宗教", "Templates/宗教.tsm"}, {"防灾", "Templates/防灾.tsm"},
        {"环保", "Templates/环保.tsm"}, {"日记", "Templates/日记.tsm"},
        {"散文", "Templates/散文.tsm"}, {"书信", "Templates/书信.tsm"},
    };
    for (const auto &row : news)
        QTest::newRow(row[0]) << "action:" + QString::fromUtf8(row[0]) << row[1] << "start" << -1;

    // Codes and slots without an action of their own.
    QTest::newRow("code 30 keeps the template") << "generic:30" << Unchanged << "novel" << 30;
    QTest::newRow("code 31 keeps the template") << "generic:31" << Unchanged << "novel" << 31;
    // Codes 46 and 47 record the design templates and show the novel form, whereas the actions
    // "人物设计" and "故事设计" open the same templates for editing and leave the path alone.
    QTest::newRow("code 46") << "generic:46" << "Templates/人物设计.tsm" << "novel" << 46;
    QTest::newRow("code 47") << "generic:47" << "Templates/故事设计.tsm" << "novel" << 47;
    QTest::newRow("code 0 keeps the template") << "generic:0" << Unchanged << "novel" << 0;
    // autoGenInit() picks the form, or the immediate start, from the code and must leave the
    // recorded path as it was.
    QTest::newRow("init 2") << "init:2" << Unchanged << "advertisement" << -1;
    QTest::newRow("init 3") << "init:3" << Unchanged << "advertorial" << -1;
    QTest::newRow("init 54") << "init:54" << Unchanged << "start" << -1;
    QTest::newRow("init 55") << "init:55" << Unchanged << "poem" << -1;
    // Called by name, these slots have no triggering action to take a text from. Both must open
    // the novel form, although the action "称谓" opens the name form.
    QTest::newRow("name()") << "slot:name" << "Templates/人名.tsm" << "novel" << 0;
    QTest::newRow("title()") << "slot:title" << "Templates/称谓.tsm" << "novel" << 0;
    QTest::newRow("advertisement() without an action") << "slot:advertisement" << Unchanged << "none" << -1;
    // The code travels in the item's user data. Codes 4 and 58 lead to an opener, while 5 must do
    // nothing here even though the action "美女" uses that code.
    QTest::newRow("list item 4") << "item:4" << "Templates/标题.tsm" << "novel" << 4;
    QTest::newRow("list item 58") << "item:58" << Unchanged << "name" << 58;
    QTest::newRow("list item 5") << "item:5" << Unchanged << "none" << -1;
}

void TestCatalogue::openers()
{
    QFETCH(QString, how);
    QFETCH(QString, templateFile);
    QFETCH(QString, form);
    QFETCH(int, code);

    // Has to exist before the opener runs, since the checks at the end read the calls logged
    // meanwhile.
    LogCapture log;
    // Openers that start at once run a real generation; its boxes are closed.
    TestSupport::MessageBoxCloser closer;
    // "action:美女" splits into "action" and "美女"; the second part is everything after the first
    // colon.
    const QString kind = how.section(QLatin1Char(':'), 0, 0);
    const QString what = how.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("action")) {
        QAction *opener = action(what);
        // Also fails when two actions share the text, because the lookup then gives null.
        QVERIFY2(opener, qPrintable(what));
        opener->trigger();
    } else if (kind == QLatin1String("generic")) {
        window->autoGenGeneric(what.toInt());
    } else if (kind == QLatin1String("init")) {
        window->autoGenInit(what.toInt());
    } else if (kind == QLatin1String("slot")) {
        // invokeMethod() takes the bare slot name without parentheses and returns false if it
        // finds no such slot.
        QVERIFY(QMetaObject::invokeMethod(window.get(), what.toLatin1().constData()));
    } else {
        // A free-standing item, not part of a list widget; it lives just long enough for the
        // direct call below.
        QListWidgetItem item(QStringLiteral("项"));
        item.setData(Qt::UserRole, what.toInt());
        window->onToolBarListWidgetItemClicked(&item);
    }

    QCOMPARE(window->autoGenTemplateFile, templateFile);
    // Every form is compared, not just the expected one, so an opener that shows a second form
    // fails. For "start", "page" and "none" no form may be visible.
    for (const char *other : {"novel", "advertisement", "advertorial", "poem", "name"}) {
        QWidget *widget = this->form(QLatin1String(other));
        QCOMPARE(widget && widget->isVisible(), form == QLatin1String(other));
    }
    // Checked in both directions: a form opener that also starts a run fails, as does a "start"
    // row that does not.
    QCOMPARE(LogCapture::contains(QStringLiteral("void MainWindow::autoGenStart()")), form == QLatin1String("start"));
    // Comparing whole lists means setType must be called exactly once for the novel form and not
    // at all otherwise; a second call with the same code fails too.
    QCOMPARE(setTypeCodes(), form == QLatin1String("novel") ? QList<int>{code} : QList<int>{});

    if (form == QLatin1String("novel")) {
        // Only the title generator asks for a count outside batch mode.
        QCOMPARE(window->autoGenInputDialog->spinBoxGenCount->isVisible(), code == 4);
        // isVisible() on a child is true only while its form is shown, so this check says
        // something only in the novel case.
        QVERIFY(!window->autoGenInputDialog->frameAutoGenBatch->isVisible());
    } else if (form == QLatin1String("name")) {
        // The name form's code is read from the form itself, as its opening must leave no setType
        // line of the novel form in the log.
        QCOMPARE(window->autoGenNameDialog->type(), code);
    } else if (form == QLatin1String("page")) {
        const QStringList opened = LogCapture::starting({QStringLiteral("void MainWindow::openTemplate(")});
        QCOMPARE(opened.size(), 1);
        // The quotation marks are part of the match, so a longer path that merely contains this
        // one does not pass.
        QVERIFY2(opened.first().contains("\"./Templates/" + what + ".tsm\""), qPrintable(opened.first()));
    }
}

void TestCatalogue::userDefinedTemplates_data()
{
    // Counts from 1: skeleton, chapter, paragraph. The test subtracts 1 to index its array of
    // menus.
    QTest::addColumn<int>("menu");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("templateFile");
    // An element without a title makes no entry; the stored name is used as it stands.
    const QStringList skeleton{"我的宫斗", "别处"};
    QTest::newRow("skeleton") << 1 << skeleton << 0 << "Templates/我的宫斗.tsm";
    // Index 1 is the third stored element, because the untitled second one takes no place in the
    // menu.
    QTest::newRow("skeleton, sub-folder") << 1 << skeleton << 1 << "Templates/自建/别处.tsm";
    QTest::newRow("chapter") << 2 << QStringList{"我的章节"} << 0 << "Templates/章节.tsm";
    QTest::newRow("paragraph, extension as stored") << 3 << QStringList{"我的语段"} << 0 << "Templates/语段.TSM";
}

void TestCatalogue::userDefinedTemplates()
{
    QFETCH(int, menu);
    QFETCH(QStringList, titles);
    QFETCH(int, index);
    QFETCH(QString, templateFile);
    QMenu *const menus[] = {window->userDefinedSkeletonMenu, window->userDefinedChapterMenu,
                            window->userDefinedAutoGenMenu};
    const QList<QAction *> entries = menus[menu - 1]->actions();
    QStringList texts;
    for (QAction *entry : entries)
        texts << entry->text();
    // Comes before the access by index: a mismatch returns here, so at(index) is reached only with
    // as many entries as the row expects.
    QCOMPARE(texts, titles);

    LogCapture log;
    entries.at(index)->trigger();
    QCOMPARE(window->autoGenTemplateFile, templateFile);
    QVERIFY(window->autoGenInputDialog->isVisible());
    // User-defined templates of all three menus open the novel form with code 0, like the built-in
    // openers without a code of their own.
    QCOMPARE(setTypeCodes(), QList<int>{0});
}

void TestCatalogue::reopenedFormKeepsPlaceAndTexts()
{
    action(QStringLiteral("美女"))->trigger();
    AutoGenInputDialog *novel = window->autoGenInputDialog;
    QVERIFY(novel->isVisible());
    novel->move(123, 77);
    // The position is read back instead of assuming 123, 77, so the test depends only on the
    // reopening not moving the form.
    const QPoint place = novel->pos();
    novel->comboBoxMan1Name->setEditText(QStringLiteral("张三"));

    // Started after the first opening, so that the list below holds the 6 of the second opening
    // and not the 5 of the first.
    LogCapture log;
    action(QStringLiteral("帅哥"))->trigger();
    QCOMPARE(novel->pos(), place);
    QCOMPARE(novel->comboBoxMan1Name->currentText(), QStringLiteral("张三"));
    QCOMPARE(setTypeCodes(), QList<int>{6});
    QCOMPARE(window->autoGenTemplateFile, QStringLiteral("Templates/帅哥.tsm"));
    // Empties the field again, because the same form object serves the later tests.
    novel->comboBoxMan1Name->setEditText(QString());
}

void TestCatalogue::advertisementPathFollowsActionText()
{
    // The pointer is kept because a lookup by "服装" finds nothing once the text has changed.
    QAction *clothing = action(QStringLiteral("服装"));
    clothing->setText(QStringLiteral("童装"));
    clothing->trigger();
    // Restored before the comparisons: a failed one returns at once and would leave the action
    // renamed for later tests.
    clothing->setText(QStringLiteral("服装"));
    QCOMPARE(window->autoGenTemplateFile, QStringLiteral("Templates/童装.tsm"));
    QVERIFY(window->autoGenInputDialog4Advertisement->isVisible());
}

void TestCatalogue::resetButtons_data()
{
    QTest::addColumn<QString>("kind");
    // The history arrays that Reset must remove; field names one combo box whose text must be
    // emptied as well.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("field");
    QTest::newRow("novel") << "novel" << QStringList{"autogen/Scene1", "Autogen/Man1Name"} << "comboBoxScene1";
    QTest::newRow("advertisement") << "advertisement" << QStringList{"advertisement/Price"} << "comboBoxPrice";
    // The advertorial form is expected to clear keys under "advertisement/", the same prefix as
    // the advertisement form.
    QTest::newRow("advertorial") << "advertorial" << QStringList{"advertisement/Man1", "advertisement/Url"}
                                 << "comboBoxMan1";
}

void TestCatalogue::resetButtons()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, keys);
    QFETCH(QString, field);
    {
        QSettings settings;
        for (const QString &key : keys) {
            // Gives each history one old entry. QSettings stores the array length as "<key>/size",
            // which is the key the check after the click looks for.
            settings.beginWriteArray(key, 1);
            settings.setArrayIndex(0);
            settings.setValue(QStringLiteral("Key"), QStringLiteral("旧值"));
            settings.endArray();
        }
    }
    QWidget *dialog = form(kind);
    auto *comboBox = dialog->findChild<QComboBox *>(field);
    QVERIFY(comboBox);
    comboBox->setEditText(QStringLiteral("新值"));
    // Shown first, so that the last check can tell that Reset leaves the form open.
    dialog->show();
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Reset)->click();

    // A new object opened after the click reads the settings as the form left them.
    QSettings settings;
    for (const QString &key : keys)
        QVERIFY2(!settings.contains(key + QStringLiteral("/size")), qPrintable(key));
    QCOMPARE(comboBox->currentText(), QString());
    QVERIFY(dialog->isVisible());
}

void TestCatalogue::names_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<QList<QStringList>>("entries");
    QTest::addColumn<QString>("choice");  // a radio button to click, "=" and a fixed text; or empty
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");

    // Surname, then two entries for the given name. Each entry has a single content, so a random
    // choice has just one outcome and the expected lists are fixed.
    const QList<QStringList> male{{"欧阳"}, {"明"}, {"华"}};
    // The short form joins the first and third entries, 欧阳 and 华; the long form joins all three.
    // With a count of 10, five short names come first and five long ones follow.
    const QStringList half = repeated(QStringLiteral("欧阳华"), 5);
    const QStringList whole = repeated(QStringLiteral("欧阳明华"), 5);
    QTest::newRow("male, all random") << "男名" << "Templates/男名.tsm" << male << "" << 10 << half + whole;
    // The short half is rounded down: 11 gives 5 short names and 6 long ones.
    QTest::newRow("male, odd count")
        << "男名" << "Templates/男名.tsm" << male << "" << 11 << half + whole + QStringList{"欧阳明华"};
    // A fixed given name replaces both forms, so there is no split and all ten names are 欧阳亮.
    QTest::newRow("male, fixed given name")
        << "男名" << "Templates/男名.tsm" << male << "fixedRadioButton2=亮" << 10
        << repeated(QStringLiteral("欧阳亮"), 10);
    // With the one-character choice the long form drops out, hence ten short names.
    QTest::newRow("female, one-character given name")
        << "女名" << "Templates/女名.tsm" << male << "oneCharRadioButton2" << 10 << half + half;
    // The only surname, 欧阳, has two characters, so a search for a one-character surname finds
    // none. The names are then expected without a surname, and the run has to finish.
    QTest::newRow("male, no one-character surname ends")
        << "男名" << "Templates/男名.tsm" << male << "oneCharRadioButton1" << 10
        << repeated(QStringLiteral("华"), 5) + repeated(QStringLiteral("明华"), 5);
    QTest::newRow("male, fixed surname")
        << "男名" << "Templates/男名.tsm" << male << "fixedRadioButton1=李" << 10
        << repeated(QStringLiteral("李华"), 5) + repeated(QStringLiteral("李明华"), 5);
    // "[山名]" is replaced by a content of Templates/Atom/山名.tsm, which names() writes with the
    // single text 青山; with 村 after it the result is 青山村.
    QTest::newRow("place through an atom")
        << "地名" << "Templates/地名.tsm" << QList<QStringList>{{"[山名]"}, {"村"}} << "" << 10
        << repeated(QStringLiteral("青山村"), 10);
    // The run stops; the list is emptied all the same.
    QTest::newRow("missing atom")
        << "机构" << "Templates/机构.tsm" << QList<QStringList>{{"[无此原子]"}} << "" << 10 << QStringList{};
}

void TestCatalogue::names()
{
    QFETCH(QString, text);
    QFETCH(QString, templateFile);
    QFETCH(QList<QStringList>, entries);
    QFETCH(QString, choice);
    QFETCH(int, count);
    QFETCH(QStringList, expected);
    // Several rows share a file such as Templates/男名.tsm, so each row overwrites it with its own
    // entries first.
    writeTemplate(templateFile, entries);
    writeTemplate(QStringLiteral("Templates/Atom/山名.tsm"), {{"青山"}});
    window->accessoryDock->hide();
    window->accessoryListWidget->clear();
    // An old entry that must be gone afterwards; without it, the row with an empty result could
    // not show that the list was emptied.
    window->accessoryListWidget->addItem(QStringLiteral("旧"));

    action(text)->trigger();
    AutoGenNameDialog *dialog = window->autoGenNameDialog;
    QVERIFY(dialog && dialog->isVisible());
    // Opening the form must not record a path yet; that happens on confirmation, as the check
    // after the click shows.
    QCOMPARE(window->autoGenTemplateFile, Unchanged);
    if (!choice.isEmpty()) {
        // "fixedRadioButton1=李" clicks fixedRadioButton1, and the last character of that name,
        // "1", selects fixedLineEdit1, which receives 李.
        const QString button = choice.section(QLatin1Char('='), 0, 0);
        dialog->findChild<QRadioButton *>(button)->click();
        if (choice.contains(QLatin1Char('=')))
            dialog->findChild<QLineEdit *>(QStringLiteral("fixedLineEdit") + button.right(1))
                ->setText(choice.section(QLatin1Char('='), 1));
    }
    dialog->findChild<QSpinBox *>(QStringLiteral("countSpinBox"))->setValue(count);
    // An empty expected list stands for the missing atom. The message has to be announced before
    // the click, and the test fails if it never comes.
    if (expected.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("无此原子.tsm does not exist"));
    dialog->findChild<QPushButton *>(QStringLiteral("okPushButton"))->click();

    QVERIFY(!dialog->isVisible());
    QCOMPARE(window->autoGenTemplateFile, templateFile);
    // isHidden() looks at the dock's own state, while isVisible() would also require its parent
    // window to be on screen.
    QVERIFY(!window->accessoryDock->isHidden());
    QStringList items;
    for (int i = 0; i < window->accessoryListWidget->count(); ++i)
        items << window->accessoryListWidget->item(i)->text();
    QCOMPARE(items, expected);
}

void TestCatalogue::missingNameTemplate()
{
    // The result is ignored because the file being absent already is just as good.
    QFile::remove(QStringLiteral("Templates/外星.tsm"));
    window->accessoryDock->hide();
    window->accessoryListWidget->clear();
    window->accessoryListWidget->addItem(QStringLiteral("旧"));
    action(QStringLiteral("外星"))->trigger();
    QString text;
    // Arranged before the click, since the box appears while click() is still running; text must
    // outlive that call to receive the message.
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("外星.tsm does not exist"));
    window->autoGenNameDialog->findChild<QPushButton *>(QStringLiteral("okPushButton"))->click();
    QCOMPARE(text, QStringLiteral("Templates/外星.tsm 未找到或格式错误!"));
    // The path is recorded even though the file cannot be read.
    QCOMPARE(window->autoGenTemplateFile, QStringLiteral("Templates/外星.tsm"));
    // Unlike a missing atom, a missing template leaves the old entry in the list and the dock
    // hidden.
    QCOMPARE(window->accessoryListWidget->count(), 1);
    QCOMPARE(window->accessoryListWidget->item(0)->text(), QStringLiteral("旧"));
    QVERIFY(window->accessoryDock->isHidden());
}

void TestCatalogue::poemAcceptance()
{
    action(QStringLiteral("诗歌"))->trigger();
    PoemConfigDialog *poem = window->poemConfigDialog;
    QVERIFY(poem->isVisible());
    QCOMPARE(window->autoGenTemplateFile, QStringLiteral("Templates/诗歌.tsm"));
    auto *finalSounds = poem->findChild<QComboBox *>(QStringLiteral("finalSoundComboBox"));
    // findText() gives -1 if the entry is not there, which would clear the selection; the path
    // comparison after confirmation depends on this choice.
    finalSounds->setCurrentIndex(finalSounds->findText(QStringLiteral("ang=ang-iang-uang")));
    poem->findChild<QSpinBox *>(QStringLiteral("lineNumbersSpinBox"))->setValue(4);

    // What the run reads of the form once it is confirmed.
    LogCapture log;
    poem->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!poem->isVisible());
    QVERIFY(LogCapture::contains(QStringLiteral("void MainWindow::autoGenStart()")));
    // The chosen entry "ang=ang-iang-uang" is put in upper case after "诗歌", and the file lies in
    // the sub-folder of that name.
    QCOMPARE(poem->getTemplateFile(), QStringLiteral("Templates/诗歌/诗歌ANG=ANG-IANG-UANG.tsm"));
    QCOMPARE(poem->getLineNumbers(), 4);

    // Cancel keeps the recorded template.
    action(QStringLiteral("诗歌"))->trigger();
    // Opening the form has already recorded Templates/诗歌.tsm, and Cancel must neither clear it nor
    // replace it with the path for the chosen sound.
    poem->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!poem->isVisible());
    QCOMPARE(window->autoGenTemplateFile, QStringLiteral("Templates/诗歌.tsm"));
}

TESSARINE_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
