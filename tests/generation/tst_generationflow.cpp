/*
 * Runs the generators the way a user would: a menu action opens a form, the form is filled and
 * confirmed, and the result is read from the document, the side list or the output folder. The
 * expected values come partly from small fixtures and partly from the template files themselves.
 * One program folder copy serves the whole run, so files written by a test remain for later ones
 * unless they are put back. makeWindow stands for a program start and clearDocuments for closing
 * the documents, while init combines both so that a test begins with one empty document.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "generation/autogeninputdialog.h"
#include "generation/autogeninputdialog4advertisement.h"
#include "generation/autogeninputdialog4advertisementsoft.h"
#include "generation/autogennamedialog.h"
#include "generation/poemconfigdialog.h"
#include "generation/textblockuserdata.h"
#include "tests/generation/generatorforms.h"
#include "tests/generation/templatefixture.h"
#include "tests/testsupport.h"

#include <algorithm>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QDomDocument>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <cstdlib>
#include <memory>

namespace {

// Matches markers such as __MAN1_NAME__, whether or not the name is a known one.
const QRegularExpression MARKER(QStringLiteral("__[A-Za-z0-9_]+__"));

// Creates the parent folder and replaces existing content. QVERIFY returns from this helper alone,
// so a caller carries on after a failure here, although the test is already marked as failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    // The marker for an unreadable file is also compared in ReplacedTemplate, so both places have
    // to use the same text.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Puts a fixture in place of a shipped template and brings the original back.
class ReplacedTemplate
{
public:
    // The present content is read in the initializer list, before the body overwrites the file.
    ReplacedTemplate(const QString &path, const QList<QStringList> &entries)
        : path(path), original(readFile(path))
    {
        writeFile(path, templateOf(entries));
    }
    // Runs on leaving the scope, also when a failed check returns early, so later tests find the
    // file as it was.
    ~ReplacedTemplate()
    {
        // There was no file before, so restoring means removing the fixture.
        if (original == "<missing>")
            QFile::remove(path);
        else
            writeFile(path, original);
    }

private:
    QString path;
    QByteArray original;
};

// The contents of a template's first entry.
QStringList firstEntryContents(const QString &path)
{
    QDomDocument document;
    // If the file is missing, the marker text is no valid XML. The document then has no root
    // element and the result is an empty list.
    document.setContent(readFile(path));
    QStringList texts;
    const QDomElement entry = document.documentElement().firstChildElement(QStringLiteral("entry"));
    // Visits direct children only, in file order, so a position in the list equals the wording
    // number in an index path.
    for (QDomElement c = entry.firstChildElement(QStringLiteral("content")); !c.isNull();
         c = c.nextSiblingElement(QStringLiteral("content")))
        texts << c.text();
    return texts;
}

// How many texts a story generator can tell: for each arc it cites, the
// product of its beats' wording counts (atoms cited inside a wording count once).
qint64 storyTexts(const QString &generatorFile)
{
    qint64 total = 0;
    for (const QString &citation : firstEntryContents(generatorFile)) {
        QDomDocument arc;
        // Cuts off the first and last character, so a wording must consist of nothing but its
        // citation: [甲] becomes 甲.
        const QString name = citation.mid(1, citation.size() - 2);
        // One arc that cannot be read makes the whole result 0, which fails the minimum in
        // storyArcs() instead of being hidden by the other arcs.
        if (!arc.setContent(readFile(QStringLiteral("Templates/Atom/%1.tsm").arg(name))))
            return 0;
        // Three beats with 4, 5 and 3 wordings make 4 * 5 * 3 = 60 texts. A beat without wordings
        // makes its arc count as 0.
        qint64 texts = 1;
        for (QDomElement entry = arc.documentElement().firstChildElement(QStringLiteral("entry"));
             !entry.isNull(); entry = entry.nextSiblingElement(QStringLiteral("entry")))
            texts *= entry.elementsByTagName(QStringLiteral("content")).size();
        total += texts;
    }
    return total;
}

// Fills every editable combo box of a form through the box itself: an entry
// of its word list where it has one, a name otherwise. Variant picks which.
void fillForm(QWidget *form, int variant)
{
    static const QStringList names{"林远", "苏晴", "秦峰", "韩冰", "赵磊", "周明", "吴刚", "郑浩",
                                   "钱进", "孙悦", "李雪", "王芳", "陈静", "杨帆", "何平", "沈约"};
    // Boxes without a word list take consecutive names from here on, so neighbours differ until
    // the sixteen names have been used up.
    int n = variant;
    // The product first: the details offered follow its class.
    QList<QComboBox *> boxes = form->findChildren<QComboBox *>();
    // Moves the product box to the front and keeps the order of the others, so the names they
    // receive do not change.
    std::stable_partition(boxes.begin(), boxes.end(), [](const QComboBox *box) {
        return box->objectName() == QLatin1String("comboBoxProductName");
    });
    for (QComboBox *box : boxes) {
        if (!box->isEditable())
            continue;
        // A box lists its stored inputs first, then an empty item, then its word list. Only
        // positions behind the empty item are collected, so a value from an earlier run is not
        // taken for a word.
        QList<int> words;
        bool pastSeparator = false;
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).isEmpty())
                pastSeparator = true;
            else if (pastSeparator)
                words << i;
        }
        // The same variant picks the same words again; the remainder keeps the position within
        // lists of different lengths.
        if (!words.isEmpty())
            box->setCurrentIndex(words.at(variant % words.size()));
        else
            box->setEditText(names.at(n++ % names.size()));
        // An empty value would leave a gap in the generated text, so it is reported here with the
        // name of the box.
        QVERIFY2(!box->currentText().isEmpty(), qPrintable(box->objectName()));
    }
}

// The click is handled before this returns, so callers can read the result of the run directly
// afterwards.
void clickOk(QWidget *form)
{
    auto *buttons = form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    buttons->button(QDialogButtonBox::Ok)->click();
}

// The text a generator must never leave behind.
QString leftover(const QString &text)
{
    // Returns the first thing found, or an empty string when there is nothing. A bracket points to
    // a reference that was not replaced.
    if (text.contains(QLatin1Char('[')) || text.contains(QLatin1Char(']')))
        return QStringLiteral("bracket");
    const QRegularExpressionMatch marker = MARKER.match(text);
    if (marker.hasMatch())
        return marker.captured(0);
    // Entities and tag beginnings mean that markup reached the reader as text. A lone < is not
    // reported here; the batch test looks for it separately.
    for (const char *entity : {"&lt;", "&gt;", "&amp;", "&quot;", "<a ", "</"})
        if (text.contains(QLatin1String(entity)))
            return QString::fromLatin1(entity);
    return QString();
}

} // namespace

// Receives the folders handed to the desktop.
class FolderSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Registered by name as a string in initTestCase, so the two names have to stay the same.
    void open(const QUrl &url) { urls << url; }
};

// Tests run in the order in which the slots are declared, with init before each test and each data
// row. There is no cleanup slot, so what a test leaves open is dealt with by the next init or by
// cleanupTestCase.
class TestGenerationFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void everyGenerator_data();
    void everyGenerator();
    void fixtureThroughTheForm();
    void histories_data();
    void histories();
    void batchThroughTheCheckBox();
    void plainTextDeliveries_data();
    void plainTextDeliveries();
    void poemFromTheForm();
    void storyArcs_data();
    void storyArcs();
    void personDescriptionsKeepTheirGender_data();
    void personDescriptionsKeepTheirGender();
    void nameBoxesOfferNames();

private:
    // A new window, as at the next start; the settings go unless kept.
    void makeWindow(bool keepSettings = false);
    void clearDocuments();
    QAction *action(const QString &text) const;
    QWidget *form(const QString &kind) const;
    QStringList accessoryItems() const;

    // Declared before the window and therefore destroyed after it.
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    // True when the present window was made for the catalogue rows, which tells the next row that
    // it may go on using it.
    bool windowKeptForRows = false;
    FolderSink sink;
};

void TestGenerationFlow::initTestCase()
{
    QVERIFY(folder.isValid());
    // Done once for the whole run, unlike the window, because the tests address the templates by
    // relative paths throughout.
    TestSupport::useProgramFolderCopy(folder);
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
}

void TestGenerationFlow::init()
{
    // The catalogue rows share one window; every other test starts afresh.
    const bool rows = QByteArray(QTest::currentTestFunction()) == "everyGenerator";
    // A new window is needed if there is none, if the test is not a catalogue row, or if the test
    // before it was not one. Rows after the first therefore keep the window.
    if (!window || !rows || !windowKeptForRows) {
        g_autoGenBatch = false;
        makeWindow();
        // The rows' window lives long: its start-up timer (which opens a
        // document of its own) fires here, not in the middle of a row.
        if (rows)
            QTest::qWait(1600);
    }
    windowKeptForRows = rows;
    // Needed again for rows that keep the window, since they skip the block above.
    g_autoGenBatch = false;
    sink.urls.clear();
    clearDocuments();
    // Leaves one empty document open. Tests whose result goes elsewhere compare it with an empty
    // string afterwards.
    window->newFile();
}

void TestGenerationFlow::cleanupTestCase()
{
    // Closing the documents first keeps the window from being destroyed with modified ones still
    // open.
    if (window)
        clearDocuments();
    window.reset();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestGenerationFlow::makeWindow(bool keepSettings)
{
    if (window)
        clearDocuments();
    // The former window goes before the settings are cleared, so nothing it may store while
    // closing is left behind for the new one.
    window.reset();
    // Keeping the settings imitates a restart, which is how the tests check what was stored.
    if (!keepSettings)
        TestSupport::clearSettings();
    window = std::make_unique<MainWindow>();
    // Called directly so that a test need not wait for it; the four forms checked next have to
    // exist from here on.
    window->initTimeConsumingStaff();
    QVERIFY(window->autoGenInputDialog && window->autoGenInputDialog4Advertisement
            && window->autoGenInputDialog4AdvertisementSoft && window->poemConfigDialog);
}

void TestGenerationFlow::clearDocuments()
{
    // subWindowList() returns a list of its own, so deleting windows inside the loop does not
    // disturb it.
    for (QMdiSubWindow *sub : window->mdiArea->subWindowList()) {
        // Marked as unmodified, so that closing has no reason to ask about saving.
        if (auto *child = qobject_cast<MdiChild *>(sub->widget()))
            child->document()->setModified(false);
        window->mdiArea->removeSubWindow(sub);
        delete sub;
    }
}

QAction *TestGenerationFlow::action(const QString &text) const
{
    return catalogueAction(*window, text);
}

QWidget *TestGenerationFlow::form(const QString &kind) const
{
    return generatorForm(*window, kind);
}

// Reads the texts from the list widget in the order shown, which is where titles and names are
// delivered.
QStringList TestGenerationFlow::accessoryItems() const
{
    QStringList items;
    for (int i = 0; i < window->accessoryListWidget->count(); ++i)
        items << window->accessoryListWidget->item(i)->text();
    return items;
}

void TestGenerationFlow::everyGenerator_data()
{
    // how: "action:<text>", "generic:<code>", "slot:<name>", "user:<menu>:<title>"
    // (a user-defined template menu), "stored:<file>" (a user-defined template
    // by its stored file name) or "poem:<final sound>".
    // form: the form that is filled and confirmed; "start": the opener runs
    // at once with the novel form's values.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("form");
    // The path the window must hold after the run. It is listed separately because some menu texts
    // differ from the file name.
    QTest::addColumn<QString>("templateFile");

    // For these the menu text is also the file name, so one word serves as row name, action and
    // path.
    const char *const novel[] = {
        "标题", "美女", "帅哥", "职业", "装束", "爱好", "特长", "道具", "兵器", "宠物", "经历", "秘密",
        "个性", "恋人", "伤病", "思想", "愿望", "误会", "对手", "配角", "习惯", "死亡", "语言", "恋爱",
        "关系", "景观", "打斗", "场景", "台词", "巧合", "都市言情", "武侠", "冒险", "复仇", "爱情",
        "励志", "商战", "职场", "悬疑", "校园爱情", "科幻", "宫斗", "童话",
        "梗概", "开头", "搭讪", "对话", "相爱", "人物", "故事", "战争"};
    for (const char *text : novel)
        QTest::newRow(text) << QStringLiteral("action:") + QString::fromUtf8(text) << "novel"
                            << QStringLiteral("Templates/%1.tsm").arg(QString::fromUtf8(text));
    // Here the names differ: 自建 leads to 自建语段.tsm, and 情感 below leads to 情绪.tsm.
    QTest::newRow("自建") << "action:自建" << "novel" << "Templates/自建语段.tsm";
    QTest::newRow("情感") << "action:情感" << "novel" << "Templates/情绪.tsm";
    // The number is passed to autoGenGeneric directly, without looking for an action.
    QTest::newRow("code 46") << "generic:46" << "novel" << "Templates/人物设计.tsm";
    QTest::newRow("code 47") << "generic:47" << "novel" << "Templates/故事设计.tsm";
    // These are slots called by their name, so renaming them in the window makes the row fail when
    // it runs, not when it is compiled.
    QTest::newRow("name()") << "slot:name" << "novel" << "Templates/人名.tsm";
    QTest::newRow("title()") << "slot:title" << "novel" << "Templates/称谓.tsm";

    // The number selects the menu, counted from 1 in the order of the array in everyGenerator();
    // the rest is the title its single entry must have.
    QTest::newRow("user skeleton") << "user:1:UserDefinedSkeleton001" << "novel" << "Templates/自定义梗概.tsm";
    QTest::newRow("user chapter") << "user:2:UserDefinedChapter001" << "novel" << "Templates/自定义章节.tsm";
    QTest::newRow("user paragraph") << "user:3:UserDefinedAutoGen001" << "novel" << "Templates/自定义语段.tsm";
    for (const char *name : {"自定义广告", "自定义新闻", "自定义公文"})
        QTest::newRow(name) << QStringLiteral("stored:%1.tsm").arg(QString::fromUtf8(name)) << "novel"
                            << QStringLiteral("Templates/%1.tsm").arg(QString::fromUtf8(name));

    QTest::newRow("情书") << "action:情书" << "start" << "Templates/情书.tsm";
    const char *const topics[] = {"新闻", "政治", "党务", "外交", "工业", "经济", "农业", "文化", "教育",
                                  "公益", "民族", "宗教", "防灾", "环保", "日记", "散文", "书信"};
    for (const char *text : topics)
        QTest::newRow(text) << QStringLiteral("action:") + QString::fromUtf8(text) << "start"
                            << QStringLiteral("Templates/%1.tsm").arg(QString::fromUtf8(text));
    // These templates lie in a subfolder, so the path differs from that of the topics above.
    const char *const news[] = {"国际新闻", "国内新闻", "文化新闻", "娱乐新闻",
                                "体育新闻", "科技新闻", "房产新闻", "汽车新闻"};
    for (const char *text : news)
        QTest::newRow(text) << QStringLiteral("action:") + QString::fromUtf8(text) << "start"
                            << QStringLiteral("Templates/新闻/%1.tsm").arg(QString::fromUtf8(text));

    for (const char *text : {"广告", "服装", "保健", "美容", "旅游", "餐饮", "食品"})
        QTest::newRow(text) << QStringLiteral("action:") + QString::fromUtf8(text) << "advertisement"
                            << QStringLiteral("Templates/%1.tsm").arg(QString::fromUtf8(text));
    QTest::newRow("软文") << "action:软文" << "advertorial" << "Templates/软文.tsm";

    // The menu text and the file are kept apart because 媒体 leads to 媒体名称.tsm.
    const struct {
        const char *text;
        const char *file;
    } names[] = {{"男名", "男名"}, {"女名", "女名"}, {"称谓", "称谓"}, {"地名", "地名"},
                 {"机构", "机构"}, {"媒体", "媒体名称"}, {"外星", "外星"}};
    for (const auto &row : names)
        QTest::newRow(row.text) << QStringLiteral("action:") + QString::fromUtf8(row.text) << "name"
                                << QStringLiteral("Templates/%1.tsm").arg(QString::fromUtf8(row.file));

    // One row for each final sound the form offers, so a sound added there needs its template as
    // well. The file name has the sound in capitals.
    for (const QString &finalSound : PoemConfigDialog::finalSounds())
        QTest::newRow(qPrintable(QStringLiteral("诗歌 ") + finalSound))
            << QStringLiteral("poem:") + finalSound << "poem"
            << QStringLiteral("Templates/诗歌/诗歌%1.tsm").arg(finalSound.toUpper());
}

void TestGenerationFlow::everyGenerator()
{
    QFETCH(QString, how);
    QFETCH(QString, form);
    QFETCH(QString, templateFile);

    // Gives each row its own seed and form values. A row run alone starts at 1 and so sees other
    // draws than it does in a complete run, which matters when a failure has to be reproduced.
    static int variant = 0;
    ++variant;
    std::srand(variant);
    // The novel form is filled for every row, because the rows marked start read its values
    // without showing it.
    fillForm(window->autoGenInputDialog, variant);
    if (form == QLatin1String("advertisement") || form == QLatin1String("advertorial"))
        fillForm(this->form(form), variant);

    // Gathers the texts of message boxes during the row; the list is checked below and must be
    // empty.
    TestSupport::MessageBoxCloser closer;
    // The part before the first colon is the kind and the rest is its argument:
    // user:1:UserDefinedSkeleton001 gives user and 1:UserDefinedSkeleton001.
    const QString kind = how.section(QLatin1Char(':'), 0, 0);
    const QString what = how.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("action") || kind == QLatin1String("poem")) {
        // All poem rows use the same action; the final sound is chosen in the form afterwards.
        QAction *opener = action(kind == QLatin1String("poem") ? QStringLiteral("诗歌") : what);
        QVERIFY2(opener, qPrintable(what));
        opener->trigger();
    } else if (kind == QLatin1String("generic")) {
        window->autoGenGeneric(what.toInt());
    } else if (kind == QLatin1String("slot")) {
        QVERIFY(QMetaObject::invokeMethod(window.get(), what.toLatin1().constData()));
    } else if (kind == QLatin1String("stored")) {
        window->userDefinedTemplate(what);
    } else {
        QMenu *const menus[] = {window->userDefinedSkeletonMenu, window->userDefinedChapterMenu,
                                window->userDefinedAutoGenMenu};
        // Menus are numbered from 1 in the rows and from 0 in the array.
        const QList<QAction *> entries = menus[how.section(QLatin1Char(':'), 1, 1).toInt() - 1]->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), how.section(QLatin1Char(':'), 2));
        entries.first()->trigger();
    }

    // Rows marked start have already generated their text at the trigger, so there is no form to
    // confirm.
    if (form != QLatin1String("start")) {
        QWidget *dialog = this->form(form);
        QVERIFY(dialog && dialog->isVisible());
        if (form == QLatin1String("poem")) {
            auto *finalSounds = dialog->findChild<QComboBox *>(QStringLiteral("finalSoundComboBox"));
            finalSounds->setCurrentIndex(finalSounds->findText(what));
            // findText gives -1 for an unknown sound, which would clear the selection; this check
            // notices it before the poem is made.
            QCOMPARE(finalSounds->currentText(), what);
            // The same 8 as in the paragraph count at the end of the test.
            dialog->findChild<QSpinBox *>(QStringLiteral("lineNumbersSpinBox"))->setValue(8);
            clickOk(dialog);
        } else if (form == QLatin1String("name")) {
            // The name form is confirmed by a button of its own, so clickOk does not fit here.
            dialog->findChild<QPushButton *>(QStringLiteral("okPushButton"))->click();
        } else {
            clickOk(dialog);
        }
        // Confirming must close the form; one left open would mean that the input was not
        // accepted.
        QVERIFY(!dialog->isVisible());
    }
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('\n'))));
    QCOMPARE(window->autoGenTemplateFile, templateFile);

    // Names and titles are delivered to the side list, everything else to the document.
    const bool toList = form == QLatin1String("name") || templateFile == QStringLiteral("Templates/标题.tsm");
    if (toList) {
        const QStringList items = accessoryItems();
        // The expected number is read from the form itself, so its default may change without
        // breaking this test.
        const int count = form == QLatin1String("name")
                              ? window->autoGenNameDialog->findChild<QSpinBox *>(QStringLiteral("countSpinBox"))->value()
                              : window->autoGenInputDialog->getGenCount();
        QCOMPARE(items.size(), count);
        for (const QString &item : items) {
            QVERIFY2(!item.trimmed().isEmpty(), qPrintable(items.join(QLatin1Char('|'))));
            QVERIFY2(leftover(item).isEmpty(), qPrintable(leftover(item) + QStringLiteral(": ") + item));
        }
        // The document opened by init has to stay empty when the result goes to the list.
        QCOMPARE(window->activeMdiChild()->toPlainText(), QString());
        return;
    }

    MdiChild *document = window->activeMdiChild();
    QVERIFY(document);
    // The text has to go into the document that is already open and not into a second one.
    QCOMPARE(window->mdiArea->subWindowList().size(), 1);
    const QString text = document->toPlainText();
    QVERIFY2(!text.trimmed().isEmpty(), qPrintable(templateFile));
    QVERIFY2(leftover(text).isEmpty(), qPrintable(leftover(text) + QStringLiteral(": ") + text));
    // Every paragraph is linked back to the template it came from.
    for (QTextBlock block = document->document()->begin(); block.isValid(); block = block.next()) {
        // A dynamic cast, because the holder comes from the program itself and its type is part of
        // what is checked.
        auto *holder = dynamic_cast<TextBlockUserData *>(block.userData());
        QVERIFY2(holder, qPrintable(QStringLiteral("paragraph %1: ").arg(block.blockNumber()) + block.text()));
        QVERIFY(!holder->templateReferenceList.isEmpty());
        // The first record belongs to the template that was started; records of atoms follow it.
        QCOMPARE(holder->templateReferenceList.first()->fileName, templateFile);
    }
    if (form == QLatin1String("poem"))
        QCOMPARE(document->document()->blockCount(), 8);
}

void TestGenerationFlow::fixtureThroughTheForm()
{
    writeFile(QStringLiteral("Templates/测试.tsm"),
              templateOf({{QStringLiteral("他叫__MAN1_NAME__。[甲]")}, {}, {QStringLiteral("结尾")}}));
    writeFile(QStringLiteral("Templates/Atom/甲.tsm"), templateOf({{QStringLiteral("甲一[乙]")}}));
    writeFile(QStringLiteral("Templates/Atom/乙.tsm"), templateOf({{QStringLiteral("乙一")}, {QStringLiteral("乙二")}}));

    // No document is open: the run makes one.
    clearDocuments();
    // Takes the file name alone; the Templates folder is added by the window.
    window->userDefinedTemplate(QStringLiteral("测试.tsm"));
    AutoGenInputDialog *novel = window->autoGenInputDialog;
    QVERIFY(novel->isVisible());
    novel->comboBoxMan1Name->setEditText(QStringLiteral("张三"));
    clickOk(novel);

    MdiChild *document = window->activeMdiChild();
    QVERIFY(document);
    QStringList paragraphs;
    QList<int> lengths;
    QList<TemplateReferenceList> records;
    for (QTextBlock block = document->document()->begin(); block.isValid(); block = block.next()) {
        paragraphs << block.text();
        auto *holder = dynamic_cast<TextBlockUserData *>(block.userData());
        QVERIFY(holder);
        lengths << holder->templateReferenceList.size();
        records << holder->templateReferenceList;
    }
    QCOMPARE(paragraphs, (QStringList{"他叫张三。", "甲一", "乙一", "乙二", "结尾"}));
    // One record for text of the template, one more for 甲 and another for 乙. These are the real
    // holders, attached by the window on the way through the form.
    QCOMPARE(lengths, (QList<int>{1, 2, 3, 3, 1}));
    QCOMPARE(records[3].last()->fileName, QStringLiteral("Templates/Atom/乙.tsm"));
    QCOMPARE(records[3].last()->indexPath, (QList<int>{1, 0}));
    QCOMPARE(records[4].last()->fileName, QStringLiteral("Templates/测试.tsm"));
    QCOMPARE(records[4].last()->indexPath, (QList<int>{2, 0}));
    for (const TemplateReferenceList &list : records) {
        QCOMPARE(list.first()->templateType, 1);
        // A generated record points to its source by file name and index path and leaves the model
        // index unset.
        QVERIFY(!list.first()->modelIndex.isValid());
    }
    // One template line's record is shared by the paragraphs cut from it.
    QVERIFY(records[0].first() == records[3].first());
    QVERIFY(records[2].at(1) == records[3].at(1));
    QVERIFY(window->cursorTrackingEnabled);
    // The typed name is stored by the run. Settings were cleared in init, so it is the only entry.
    QCOMPARE(storedHistory(QStringLiteral("Autogen/Man1Name")), QStringList{"张三"});

    // The records go with their paragraphs.
    QWeakPointer<TemplateReference> shared = records[0].first();
    // The lists copied above hold strong references. Without dropping them first, the weak pointer
    // would stay valid even after the document has released its holders.
    records.clear();
    document->clear();
    QVERIFY(shared.isNull());
}

void TestGenerationFlow::histories_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("field");
    // Keys have to be spelled as the form stores them, with Autogen or autogen in front, since
    // QSettings tells upper and lower case apart on some platforms.
    QTest::addColumn<QString>("key");
    // A box that stays empty during the runs; nothing may be stored under its key.
    QTest::addColumn<QString>("emptyField");
    QTest::addColumn<QString>("emptyKey");

    QTest::newRow("novel") << "美女" << "novel" << "comboBoxMan1Name" << "Autogen/Man1Name"
                           << "comboBoxOpponent3Name" << "autogen/Opponent3Name";
    QTest::newRow("novel, numbered field") << "情书" << "novel" << "comboBoxScene2" << "autogen/Scene2"
                                           << "comboBoxFemaleSupportRole4" << "autogen/FemaleSupportRole4";
    QTest::newRow("advertisement") << "美容" << "advertisement" << "comboBoxProductName"
                                   << "advertisement/ProductName" << "comboBoxKeyword4" << "advertisement/Keyword4";
    QTest::newRow("advertorial") << "软文" << "advertorial" << "comboBoxMan1" << "advertisement/Man1"
                                 << "comboBoxUrl" << "advertisement/Url";
}

void TestGenerationFlow::histories()
{
    QFETCH(QString, opener);
    QFETCH(QString, form);
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(QString, emptyField);
    QFETCH(QString, emptyKey);

    QWidget *dialog = this->form(form);
    auto *box = dialog->findChild<QComboBox *>(field);
    auto *empty = dialog->findChild<QComboBox *>(emptyField);
    QVERIFY(box && empty);
    TestSupport::MessageBoxCloser closer;
    // This generator runs at the trigger, so there is no form to confirm.
    const bool atOnce = opener == QStringLiteral("情书");
    // Six values for a history of five, so the first one, 值1, has to drop out.
    for (int i = 1; i <= 6; ++i) {
        // With no document open, each run creates its own, so the text checked below is from this
        // run and not from the one before.
        clearDocuments();
        box->setEditText(QStringLiteral("值%1").arg(i));
        empty->setEditText(QString());
        action(opener)->trigger();
        if (!atOnce) {
            QVERIFY(dialog->isVisible());
            clickOk(dialog);
        }
        QVERIFY(!window->activeMdiChild()->toPlainText().isEmpty());
    }
    QVERIFY2(closer.texts.isEmpty(), qPrintable(closer.texts.join(QLatin1Char('\n'))));
    const QStringList newestFive{"值6", "值5", "值4", "值3", "值2"};
    QCOMPARE(storedHistory(key), newestFive);
    QStringList shown;
    // Reads one item beyond the five values, because the empty item that separates them from the
    // word list must follow directly.
    for (int i = 0; i <= newestFive.size(); ++i)
        shown << box->itemText(i);
    QCOMPARE(shown, newestFive + QStringList{QString()});
    // An empty input is not stored, not even as an empty string.
    QCOMPARE(storedHistory(emptyKey), QStringList());

    // The next start offers them again, newest first.
    makeWindow(true);
    // The former window was destroyed together with its forms, so the box has to be looked up
    // again; the older pointers are no longer valid.
    box = this->form(form)->findChild<QComboBox *>(field);
    // The newest value is not just offered but already filled in.
    QCOMPARE(box->currentText(), QStringLiteral("值6"));
    QCOMPARE(box->itemText(4), QStringLiteral("值2"));
    QCOMPARE(box->itemText(5), QString());
}

void TestGenerationFlow::batchThroughTheCheckBox()
{
    // The batch mode was on at start-up: the form offers 1 to 1000 files.
    g_autoGenBatch = true;
    makeWindow();
    AutoGenInputDialog4Advertisement *ads = window->autoGenInputDialog4Advertisement;
    QVERIFY(ads->batchGenCheckBox->isChecked());
    // The click has to change the global flag as well as the box, as the next check shows.
    ads->batchGenCheckBox->click();
    QVERIFY(!g_autoGenBatch);

    // Off: the text goes into the document.
    action(QStringLiteral("广告"))->trigger();
    QVERIFY(ads->isVisible());
    QVERIFY(!ads->frameAutoGenBatch->isVisible());
    fillForm(ads, 3);
    clickOk(ads);
    QVERIFY(!window->activeMdiChild()->toPlainText().isEmpty());
    // Without batch mode no folder is opened.
    QVERIFY(sink.urls.isEmpty());

    clearDocuments();
    window->newFile();
    action(QStringLiteral("广告"))->trigger();
    ads->batchGenCheckBox->click();
    QVERIFY(g_autoGenBatch);
    QVERIFY(ads->frameAutoGenBatch->isVisible());
    // Neither of the two folder levels exists yet, so the run has to create both.
    const QString out = QDir(folder.path()).filePath(QStringLiteral("批量/广告"));
    ads->textEditDir->setPlainText(out);
    ads->textEditName->setPlainText(QStringLiteral("tmp"));
    // Three files, in line with the names expected below.
    ads->spinBoxGenCount->setValue(3);
    QCOMPARE(ads->getGenCount(), 3);
    clickOk(ads);

    const QStringList files{"tmp0000.txt", "tmp0001.txt", "tmp0002.txt"};
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), files);
    QList<QByteArray> written;
    for (const QString &name : files) {
        const QByteArray bytes = readFile(QDir(out).filePath(name));
        written << bytes;
        const QString text = QString::fromUtf8(bytes);
        // Bytes that are not valid UTF-8 would be decoded to replacement characters and would not
        // come back the same.
        QCOMPARE(text.toUtf8(), bytes);
        QVERIFY(!text.trimmed().isEmpty());
        QVERIFY2(leftover(text).isEmpty(), qPrintable(leftover(text) + QStringLiteral(": ") + text));
        // Stricter than leftover(): with these form values a file may not contain the character at
        // all.
        QVERIFY2(!text.contains(QLatin1Char('<')), qPrintable(text));
    }
    QCOMPARE(window->activeMdiChild()->toPlainText(), QString());
    QCOMPARE(sink.urls, QList<QUrl>{QUrl::fromLocalFile(out)});
    // The form was filled once and used for two runs, so the product name is stored a single time
    // and not repeated.
    QCOMPARE(storedHistory(QStringLiteral("advertisement/ProductName")), QStringList{ads->comboBoxProductName->currentText()});

    // A second run into the same folder is refused; nothing is overwritten.
    sink.urls.clear();
    QString text;
    // The answer is scheduled first, because the box blocks the click that confirms the form.
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    action(QStringLiteral("广告"))->trigger();
    clickOk(ads);
    QCOMPARE(text, QStringLiteral("请选择空目录，或输入不存在的目录，系统会自动为您创建。"));
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), files);
    // Compares bytes with what the first run wrote, so a rewritten file would be noticed even
    // though its name is the same.
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(readFile(QDir(out).filePath(files.at(i))), written.at(i));
    QVERIFY(sink.urls.isEmpty());
}

void TestGenerationFlow::plainTextDeliveries_data()
{
    QTest::addColumn<QString>("delivery");
    QTest::newRow("titles") << "titles";
    QTest::newRow("batch files") << "batch";
    QTest::newRow("document") << "document";
}

void TestGenerationFlow::plainTextDeliveries()
{
    QFETCH(QString, delivery);
    // Form values are text: markup characters arrive as they were typed.
    const QString value = QStringLiteral("A<b>&amp;\"C\"");
    AutoGenInputDialog *novel = window->autoGenInputDialog;
    // A quote, a tag and an entity together: the value tells apart a form that escapes its input
    // once from one that does not or that does it twice.
    novel->comboBoxMan1Name->setEditText(value);
    novel->comboBoxWoman1Name->setEditText(QStringLiteral("林 <i>"));
    const QString expected = value + QStringLiteral("与林 <i>");

    if (delivery == QLatin1String("titles")) {
        // The title mode depends on this file name, so the existing template is replaced for the
        // duration of the block and restored when it is left.
        ReplacedTemplate titles(QStringLiteral("Templates/标题.tsm"),
                                {{QStringLiteral("__MAN1_NAME__与__WOMAN1_NAME__")}});
        action(QStringLiteral("标题"))->trigger();
        QVERIFY(novel->spinBoxGenCount->isVisible());
        clickOk(novel);
        QStringList titleItems;
        // The fixture has one wording, so all titles are the same and only their number comes from
        // the form.
        for (int i = 0; i < novel->getGenCount(); ++i)
            titleItems << expected;
        QCOMPARE(accessoryItems(), titleItems);
        // isHidden() asks for the state of the dock itself, whether or not the main window is on
        // the screen.
        QVERIFY(window->dictDock->isHidden());
        QVERIFY(!window->accessoryDock->isHidden());
        QCOMPARE(window->activeMdiChild()->toPlainText(), QString());
        return;
    }

    writeFile(QStringLiteral("Templates/转义.tsm"),
              templateOf({{QStringLiteral("__MAN1_NAME__与__WOMAN1_NAME__")}, {QStringLiteral("第二段")}}));
    const QString out = QDir(folder.path()).filePath(QStringLiteral("转义输出"));
    if (delivery == QLatin1String("batch")) {
        // Sets the mode directly, without going through the check box.
        g_autoGenBatch = true;
        novel->setType(0);
        novel->textEditDir->setPlainText(out);
        novel->textEditName->setPlainText(QStringLiteral("tmp"));
        // A single file is enough, since the subject here is the text and not the numbering.
        novel->spinBoxGenCount->setValue(1);
    }
    window->userDefinedTemplate(QStringLiteral("转义.tsm"));
    clickOk(novel);
    if (delivery == QLatin1String("batch")) {
        // A file has a line break after the last paragraph too, whereas the document text below
        // has one only between paragraphs.
        QCOMPARE(QString::fromUtf8(readFile(out + QStringLiteral("/tmp0000.txt"))),
                 expected + QStringLiteral("\n第二段\n"));
    } else {
        QCOMPARE(window->activeMdiChild()->toPlainText(), expected + QStringLiteral("\n第二段"));
    }
}

void TestGenerationFlow::poemFromTheForm()
{
    const QString poemFile = QStringLiteral("Templates/诗歌/诗歌ANG=ANG-IANG-UANG.tsm");
    // The lines are read from the template in use, so the test follows changes to its wording.
    const QStringList lines = firstEntryContents(poemFile);
    // Four lines are requested below, so the entry must offer at least four for a poem without
    // repetition.
    QVERIFY(lines.size() >= 4);

    action(QStringLiteral("诗歌"))->trigger();
    PoemConfigDialog *poem = window->poemConfigDialog;
    QVERIFY(poem->isVisible());
    auto *finalSounds = poem->findChild<QComboBox *>(QStringLiteral("finalSoundComboBox"));
    finalSounds->setCurrentIndex(finalSounds->findText(QStringLiteral("ang=ang-iang-uang")));
    poem->findChild<QSpinBox *>(QStringLiteral("lineNumbersSpinBox"))->setValue(4);
    // Remembered before the name is changed, so that the comparison at the end shows whether the
    // poem run stored the novel form's input.
    const QStringList novelHistoryBefore = storedHistory(QStringLiteral("Autogen/Man1Name"));
    window->autoGenInputDialog->comboBoxMan1Name->setEditText(QStringLiteral("不存"));
    clickOk(poem);

    QCOMPARE(window->autoGenTemplateFile, poemFile);
    MdiChild *document = window->activeMdiChild();
    QCOMPARE(document->document()->blockCount(), 4);
    for (QTextBlock block = document->document()->begin(); block.isValid(); block = block.next()) {
        QVERIFY2(lines.contains(block.text()), qPrintable(block.text()));
        auto *holder = dynamic_cast<TextBlockUserData *>(block.userData());
        QVERIFY(holder);
        // Poem lines cite no atoms, so there is only the template's own record.
        QCOMPARE(holder->templateReferenceList.size(), 1);
        QCOMPARE(holder->templateReferenceList.first()->fileName, poemFile);
        QCOMPARE(holder->templateReferenceList.first()->indexPath.first(), 0);
        // The second number of the index path is the wording, so the record has to lead back to
        // exactly the line that is shown.
        QCOMPARE(lines.at(holder->templateReferenceList.first()->indexPath.at(1)), block.text());
    }
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("Poem/LineNumbers")).toInt(), 4);
    QCOMPARE(settings.value(QStringLiteral("Poem/FinalSound")).toString(), QStringLiteral("ang=ang-iang-uang"));
    // An empty title is stored as well; without this check a missing key would look the same.
    QVERIFY(settings.contains(QStringLiteral("Poem/Title")));
    QCOMPARE(settings.value(QStringLiteral("Poem/Title")).toString(), QString());
    // A poem keeps no input history.
    QCOMPARE(storedHistory(QStringLiteral("Autogen/Man1Name")), novelHistoryBefore);

    // The next start shows the stored choices.
    makeWindow(true);
    // Read from the new window's form, so the values went through the settings and are not left
    // over in memory.
    QCOMPARE(window->poemConfigDialog->getLineNumbers(), 4);
    QCOMPARE(window->poemConfigDialog->getFinalSound(), QStringLiteral("ang=ang-iang-uang"));
}

// The tests defined after this line run as well: Qt Test finds them through the slots of the class
// and not by their place in the file.
TESSARINE_TEST_MAIN(TestGenerationFlow)
void TestGenerationFlow::storyArcs_data()
{
    QTest::addColumn<QString>("opener");
    // The synopsis menu's stories and the chapter menu's pieces.
    for (const char *text : {"梗概", "宫斗", "童话", "科幻", "都市言情", "武侠", "冒险", "爱情", "复仇",
                             "励志", "商战", "职场", "悬疑", "校园爱情", "人物", "故事", "开头", "搭讪",
                             "对话", "相爱", "打斗", "战争"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

// Ten runs of a story generator tell ten different texts, each one arc of at
// least five paragraphs with none said twice; the arcs allow many more.
void TestGenerationFlow::storyArcs()
{
    QFETCH(QString, opener);
    // Computed from the template files, so it is a count of possible texts and not a sample.
    const qint64 texts = storyTexts(QStringLiteral("Templates/%1.tsm").arg(opener));
    QVERIFY2(texts >= 1000, qPrintable(QString::number(texts)));

    // With a fixed seed the ten texts are the same at each run of the test, so a repetition shows
    // up reliably and not by chance.
    std::srand(7);
    fillForm(window->autoGenInputDialog, 3);
    QStringList runs;
    for (int run = 0; run < 10; ++run) {
        clearDocuments();
        window->newFile();
        QAction *action = this->action(opener);
        QVERIFY2(action, qPrintable(opener));
        action->trigger();
        clickOk(window->autoGenInputDialog);

        QStringList paragraphs;
        QSet<QString> arcOfRun;
        QTextDocument *document = window->activeMdiChild()->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            // Compares with the paragraphs of this run so far, so it must come before the
            // paragraph is added.
            QVERIFY2(!paragraphs.contains(block.text()), qPrintable(block.text()));
            paragraphs << block.text();
            auto *holder = dynamic_cast<TextBlockUserData *>(block.userData());
            // The first record is the generator's template and the second is the arc it cites, so
            // there must be at least two.
            QVERIFY(holder && holder->templateReferenceList.size() >= 2);
            arcOfRun.insert(holder->templateReferenceList.at(1)->fileName);
        }
        QVERIFY2(paragraphs.size() >= 5, qPrintable(paragraphs.join(QLatin1Char('\n'))));
        // The set holds the arc file of every paragraph; more than one would mean that a run had
        // mixed two stories.
        QCOMPARE(arcOfRun.size(), 1);
        const QString text = paragraphs.join(QLatin1Char('\n'));
        // Run numbers in the message count from 1, hence the additions.
        QVERIFY2(!runs.contains(text), qPrintable(QStringLiteral("run %1 repeats run %2:\n%3")
                                                      .arg(run + 1).arg(runs.indexOf(text) + 1).arg(text)));
        runs << text;
    }
}

void TestGenerationFlow::personDescriptionsKeepTheirGender_data()
{
    QTest::addColumn<QString>("how");
    // The pronoun that must not occur: 他 for the woman of 美女, and 她 for the men of 帅哥 and 人物设计.
    QTest::addColumn<QString>("otherPronoun");
    QTest::newRow("美女") << "action:美女" << "他";
    QTest::newRow("帅哥") << "action:帅哥" << "她";
    QTest::newRow("人物设计") << "generic:46" << "她";
}

// A description of one person, atoms included, never speaks of them with the
// other gender's pronoun.
void TestGenerationFlow::personDescriptionsKeepTheirGender()
{
    QFETCH(QString, how);
    QFETCH(QString, otherPronoun);
    // Words that contain one of the characters without meaning the person described, such as 其他,
    // and the plural forms. They are removed before the search, which looks for a single character
    // and so cannot be misled by the text closing up around the gap.
    static const QRegularExpression notAPronoun(QStringLiteral("其他|吉他|他乡|他国|他人|他日|他们|她们"));
    std::srand(11);
    fillForm(window->autoGenInputDialog, 2);
    // Wordings are drawn at random, so twenty runs sample them and do not cover them completely.
    for (int run = 0; run < 20; ++run) {
        clearDocuments();
        window->newFile();
        if (how.startsWith(QLatin1String("generic:"))) {
            window->autoGenGeneric(how.section(QLatin1Char(':'), 1).toInt());
        } else {
            QAction *opener = action(how.section(QLatin1Char(':'), 1));
            QVERIFY2(opener, qPrintable(how));
            opener->trigger();
        }
        clickOk(window->autoGenInputDialog);
        QString text = window->activeMdiChild()->toPlainText();
        QVERIFY(!text.trimmed().isEmpty());
        text.remove(notAPronoun);
        QVERIFY2(!text.contains(otherPronoun), qPrintable(text));
    }
}

void TestGenerationFlow::nameBoxesOfferNames()
{
    // Each name box offers names: the hero men's, the heroine women's.
    AutoGenInputDialog *form = window->autoGenInputDialog;
    auto offered = [form](const char *box) {
        QStringList names;
        auto *comboBox = form->findChild<QComboBox *>(QString::fromLatin1(box));
        // Starts at 1 to pass over the empty item, which comes first because the new window has no
        // stored inputs. A box that is not found gives an empty list and so fails the checks
        // below.
        for (int i = 1; comboBox && i < comboBox->count(); ++i)
            names << comboBox->itemText(i);
        return names;
    };
    const QStringList men = offered("comboBoxMan1Name");
    const QStringList women = offered("comboBoxWoman1Name");
    QVERIFY(men.size() >= 20 && women.size() >= 20);
    QVERIFY(offered("comboBoxOpponent2Name").size() >= 20);
    // Supporting roles must offer the same names in the same order as the leading role of their
    // gender.
    QCOMPARE(offered("comboBoxMaleSupportRole3"), men);
    QCOMPARE(offered("comboBoxFemaleSupportRole1"), women);
    // The two lists may not share a name, or a box could offer a name of the other gender.
    for (const QString &name : men)
        QVERIFY2(!women.contains(name), qPrintable(name));
}

#include "tst_generationflow.moc"
