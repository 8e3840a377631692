/*
 * Tests a template page, that is a dialog with a tree of paragraphs, a list of the current
 * paragraph's contents, and search and replace boxes. A harness puts one such page into the tabs
 * of a real main window, writes XML to a temporary file and has it parsed into the tree; selecting
 * the first paragraph then fills the list. The tests change the search text, click buttons or send
 * input events, and compare text dumps of tree and list, the tab's modified mark and the stored
 * settings. Settings and two global variables are shared by the whole process, so they are reset
 * before a test function or data row runs.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "templates/domparser.h"
#include "templates/listwidget.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"
#include "templates/treewidget.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

namespace {

// Mixes "cat", "CAT" and "Cat" in paragraph titles, a sub-entry title and contents, so a test can
// tell a case-sensitive replacement from a case-insensitive search and see how far a command
// reaches.
const QByteArray CATS =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<template title=\"周记\">\n"
    "    <entry title=\"cat house\">\n"
    "        <content>cat one</content>\n"
    "        <content>CAT two</content>\n"
    "        <entry title=\"big cat\"/>\n"
    "    </entry>\n"
    "    <entry title=\"other\">\n"
    "        <content>a cat</content>\n"
    "        <content>Cat</content>\n"
    "    </entry>\n"
    "</template>\n";

// Writes one line for the item and then recurses into its children with two more blanks of indent.
// A hidden content below a top-level entry becomes "  content|cat one|hidden".
void dumpItem(const QTreeWidgetItem *item, int depth, QString &out)
{
    out += QString(depth * 2, QLatin1Char(' ')) + TemplateItem::kind(item) + QLatin1Char('|')
           + item->text(0) + (item->isHidden() ? QStringLiteral("|hidden") : QString()) + QLatin1Char('\n');
    for (int i = 0; i < item->childCount(); ++i)
        dumpItem(item->child(i), depth + 1, out);
}

// Joins the lines of the top-level items in tree order. A single string compare then covers
// structure, kinds, texts and hidden state, and a failure prints both trees.
QString dump(const QTreeWidget *tree)
{
    QString out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        dumpItem(tree->topLevelItem(i), 0, out);
    return out;
}

// Takes hidden rows along as well; use shownRows() where the filter matters.
QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// QIcon has no equality operator, so icons are compared by the pixels they render at one fixed
// size.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Paragraphs given as "title:content|content|..." (no contents after ":" ).
QByteArray templateXml(const QStringList &paragraphs)
{
    // The title is the fixed one that the harness also gives the tab, without the star.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"周记\">\n";
    for (const QString &paragraph : paragraphs) {
        const QString title = paragraph.section(QLatin1Char(':'), 0, 0);
        // Takes the whole remainder after the first colon, so a content may itself hold colons
        // while a title can't.
        const QString rest = paragraph.section(QLatin1Char(':'), 1);
        xml += "<entry title=\"" + title.toHtmlEscaped().toUtf8() + "\">";
        // Skipping empty parts lets "x:" stand for a paragraph without contents. With "P:a|b" the
        // entry P gets the two contents a and b.
        for (const QString &content : rest.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            xml += "<content>" + content.toHtmlEscaped().toUtf8() + "</content>";
        xml += "</entry>\n";
    }
    return xml + "</template>\n";
}

// The texts of the shown rows; every shown row is coloured as a hit, no hidden one.
QStringList shownRows(const QListWidget *list)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *row = list->item(i);
        // The two sides are equal in just the bad cases: hidden and coloured, or shown and not
        // coloured. The message is returned as a one-row list, so the caller's comparison fails
        // and prints which row broke the rule.
        if (row->isHidden() == (row->background().color() == QColor(QStringLiteral("lightblue"))))
            return {QStringLiteral("row %1 hidden and coloured alike").arg(i)};
        if (!row->isHidden())
            shown << row->text();
    }
    return shown;
}

} // namespace

// One template page in the tab widget of a real main window.
struct Harness
{
    // The window owns the tab widget and the page through Qt's parent links, so the two pointers
    // below need no deletion and are valid as long as this member lives.
    MainWindow window;
    QTabWidget *tabs;
    TemplateDialog *page;

    Harness()
    {
        // The main window's own bottom tab widget, once it has one.
        tabs = window.templateTabWidget();
        // Without a tab widget of the window's own, one is made and set as the central widget, so
        // the tests run the same way in both cases.
        if (!tabs) {
            tabs = new QTabWidget(&window);
            tabs->setObjectName(QStringLiteral("mainTabWidget"));
            window.setCentralWidget(tabs);
        }
        // Adding the page to the tabs reparents it from the window to the tab widget's inner
        // stack.
        page = new TemplateDialog(&window);
        tabs->addTab(page, QIcon(QStringLiteral(":/Images/Template.png")), QStringLiteral("周记"));
        tabs->setCurrentWidget(page);
        // As the opening of a page connects it.
        QObject::connect(static_cast<TreeWidget *>(page->getParagraphList()), &TreeWidget::dropped, &window,
                         &MainWindow::removeTemplateContent);
        window.resize(1000, 700);
    }

    // Replaces the page's tree content by the given XML and returns false when writing or parsing
    // fails, so callers wrap it in QVERIFY. The file name is fixed, and a second load into the
    // same directory overwrites the first file; a page loaded earlier keeps its tree in memory.
    bool load(const QString &dir, const QByteArray &xml)
    {
        const QString path = dir + QStringLiteral("/page.tsm");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
            return false;
        // QFile buffers its writes. Closing flushes them before the parser opens the same path.
        file.close();
        DomParser parser(page->getParagraphList());
        if (!parser.readFile(path) || !parser.setTreeWidgetContent())
            return false;
        // The parser fills only the tree it was given; file name, title and type are copied to the
        // page here.
        page->fileName = path;
        page->title = parser.title();
        page->templateType = TEMPLATE_TYPE_TSM_FILE;
        // Comes last because making a paragraph current fills the content list. After load() the
        // list holds the rows of the first paragraph, and tests read it without further steps.
        tree()->setCurrentItem(tree()->topLevelItem(0));
        return true;
    }

    // Needed before a test uses item rectangles, keys or mouse events, since geometry and
    // visibility are settled only once the window is on screen.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    QTreeWidget *tree() const { return page->getParagraphList(); }
    QListWidget *list() const { return page->getContentList(); }
    QComboBox *searchBox() const { return page->findChild<QComboBox *>(QStringLiteral("searchComboBox")); }
    QComboBox *replaceBox() const { return page->findChild<QComboBox *>(QStringLiteral("replaceComboBox")); }
    // Dereferences the label directly, so a renamed label crashes the test instead of failing a
    // comparison.
    QString info() const
    {
        return page->findChild<QLabel *>(QStringLiteral("contentListInfoLabel"))->text();
    }
    // Looks the button up by object name and returns null if no child has it.
    QPushButton *button(const char *name) const { return page->findChild<QPushButton *>(QLatin1String(name)); }
    QString tabText() const { return tabs->tabText(tabs->indexOf(page)); }
    // Needs both signs, the leading star and the changed icon; one without the other counts as not
    // marked.
    bool marked() const
    {
        return tabText().startsWith(QLatin1Char('*'))
               && iconImage(tabs->tabIcon(tabs->indexOf(page)))
                      == iconImage(QIcon(QStringLiteral(":/Images/TemplateModified.png")));
    }

    // Sends a drag of the list's selected rows onto pos of view's viewport.
    void drop(QAbstractItemView *view, const QPoint &pos)
    {
        // The model hands the mime data to its caller, hence the unique_ptr. Both events below
        // keep only a raw pointer to it, so it must outlive them. At least one row has to be
        // selected, as a model gives null for an empty selection.
        std::unique_ptr<QMimeData> data(
            list()->model()->mimeData(list()->selectionModel()->selectedIndexes()));
        // The enter event goes first, as in a real drag, so that the view can accept the drag
        // before the drop arrives. Both are sent straight to the viewport and no QDrag runs.
        QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        QDropEvent dropEvent(pos, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &dropEvent);
    }
};

// A content list that sees a marked word in the editor.
class WordListWidget : public ListWidget
{
public:
    using ListWidget::ListWidget;
    // Stands for the marked place in the editor: the word, then "#" and a number.
    QString anchor;

protected:
    // Keeps what is before the first "#", so "花#3" yields "花" and an empty anchor yields an empty
    // word.
    QString editorWord() const override { return anchor.section(QLatin1Char('#'), 0, 0); }
};

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class TestTemplatePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void patternSearch_data();
    void patternSearch();
    void filterColoursAndCounts();
    void caseInsensitiveHits_data();
    void caseInsensitiveHits();
    void coloursAcrossSearches();
    void nextAndPreviousWrap();
    void searchFollowsChangedRowsAndTree();
    void rowSizesFollowStyle();
    void historiesReachTheStore();
    void historyRecordsWhileTyping();
    void historiesLoadInNumericOrder_data();
    void historiesLoadInNumericOrder();
    void replace_data();
    void replace();
    void listFollowsParagraphItem_data();
    void listFollowsParagraphItem();
    void modifiedMark();
    void atomNames_data();
    void atomNames();
    void contextMenus();
    void expansionEntries();
    void tooltips_data();
    void tooltips();
    void dragContentOntoParagraph();
    void dragWithinList();
    void movedContentsHiddenAgain();
    void deleteKeyRemovesContents();
    void escapeAndBusyPage();

private:
    // One directory for the whole run, removed with its files when the test object is destroyed.
    QTemporaryDir tempDir;
};

void TestTemplatePage::initTestCase()
{
    // Registers the compiled-in resources that the ":/Images" icon paths point into. Unregistered,
    // the icons would be empty and the comparisons of tab icons would mean nothing.
    Q_INIT_RESOURCE(tessarine);
    QVERIFY(tempDir.isValid());
}

// Runs before each test function and also before each data row. Tests count history entries
// exactly and check the modified flag, so a value left by an earlier row would change their
// results.
void TestTemplatePage::init()
{
    TestSupport::clearSettings();
    g_templateModified = false;
    g_embellishType = 0;
}

// The rows fix what blanks and several keywords mean. 与 needs all keywords, 或 needs one, and both
// accept everything when the search text is blank, whereas 开头 and 结尾 accept nothing then. One
// keyword is enough for 开头: "x AB" matches "abc".
void TestTemplatePage::patternSearch_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");

    QTest::newRow("与, blanks") << int(MATCH_FLAG_AND) << "  " << "abc" << true;
    QTest::newRow("或, blanks") << int(MATCH_FLAG_OR) << "  " << "abc" << true;
    QTest::newRow("开头, blanks") << int(MATCH_FLAG_STARTS_WITH) << "  " << "abc" << false;
    QTest::newRow("结尾, blanks") << int(MATCH_FLAG_ENDS_WITH) << "  " << "abc" << false;
    QTest::newRow("与, all keywords, any case") << int(MATCH_FLAG_AND) << "a B" << "xAyb" << true;
    QTest::newRow("与, one keyword missing") << int(MATCH_FLAG_AND) << "a z" << "abc" << false;
    QTest::newRow("或, one keyword") << int(MATCH_FLAG_OR) << "q Z" << "zoo" << true;
    QTest::newRow("或, none") << int(MATCH_FLAG_OR) << "q z" << "abc" << false;
    QTest::newRow("开头, any case") << int(MATCH_FLAG_STARTS_WITH) << "x AB" << "abc" << true;
    QTest::newRow("结尾, any case") << int(MATCH_FLAG_ENDS_WITH) << "BC" << "abc" << true;
    QTest::newRow("结尾, not at the end") << int(MATCH_FLAG_ENDS_WITH) << "ab" << "abc" << false;
    QTest::newRow("四字, four") << int(MATCH_FLAG_FOUR_CHARACTERS) << "" << "四字成语" << true;
    QTest::newRow("四字, five") << int(MATCH_FLAG_FOUR_CHARACTERS) << "" << "五个字成语" << false;
    QTest::newRow("四字以上, four") << int(MATCH_FLAG_MORE_THAN_FOUR_CHARACTERS) << "" << "四字成语" << false;
    QTest::newRow("四字以上, five") << int(MATCH_FLAG_MORE_THAN_FOUR_CHARACTERS) << "" << "五个字成语" << true;
    // Blanks count as characters here, so two blanks and two letters make four and the text isn't
    // trimmed first.
    QTest::newRow("四字, two blanks and two letters") << int(MATCH_FLAG_FOUR_CHARACTERS) << "" << "  ab" << true;
    QTest::newRow("单字, search text plays no part") << int(MATCH_FLAG_ONE_CHARACTER) << "zzz" << "a" << true;
}

// The last check leans on the order of the codes: those that use the search text must be numbered
// below MATCH_FLAG_ONE_CHARACTER, and the length classes from there on.
void TestTemplatePage::patternSearch()
{
    QFETCH(int, code);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, matches);

    TemplateDialog page;
    // 与 and 或 sit in one combo box and the other codes in a second one, each behind its own radio
    // button.
    const bool combination = code == MATCH_FLAG_AND || code == MATCH_FLAG_OR;
    QComboBox *box = page.findChild<QComboBox *>(combination ? QStringLiteral("matchFlagOperComboBox")
                                                             : QStringLiteral("matchFlagUserComboBox"));
    page.findChild<QRadioButton *>(combination ? QStringLiteral("matchFlagOperRadioButton")
                                               : QStringLiteral("matchFlagUserRadioButton"))
        ->setChecked(true);
    // Checking the radio button must have enabled its box.
    QVERIFY(box->isEnabled());
    // Looks the entry up by its stored code, so the order of entries in the box doesn't matter.
    box->setCurrentIndex(box->findData(code));
    QCOMPARE(page.patternSearch(text, pattern), matches);
    // A length class disables the search text.
    QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("searchComboBox"))->isEnabled(),
             code < MATCH_FLAG_ONE_CHARACTER);
}

void TestTemplatePage::filterColoursAndCounts()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"P:ab1|xyz|AB2|cab|q", "Q:zz"})));
    QCOMPARE(rowTexts(h.list()), QStringList({"ab1", "xyz", "AB2", "cab", "q"}));

    h.searchBox()->setCurrentText(QStringLiteral("ab"));
    const QStringList shown = shownRows(h.list());
    QCOMPARE(shown, QStringList({"ab1", "AB2", "cab"}));
    // "下个" is case-sensitive: from row 0 the first hit is "cab".
    QCOMPARE(h.info(), QStringLiteral("当前: 4, 搜索结果: 3, 总共: 5"));
    // The title "P" holds no "ab", so the paragraph is coloured on account of its contents. "Q",
    // whose only content is "zz", stays plain.
    QCOMPARE(h.tree()->topLevelItem(0)->background(0).color(), QColor(QStringLiteral("lightblue")));
    QVERIFY(!h.tree()->topLevelItem(1)->background(0).style());
    // The label tells what the next click shows: 全部 (all) while only hits are visible, 结果
    // (results) while every row is. Each click flips both the rows and the label.
    QCOMPARE(h.button("filterPushButton")->text(), QStringLiteral("全部"));
    // Key 0 holds the newest entry of the search history.
    QCOMPARE(QSettings().value(QStringLiteral("TemplateDialogSearchString/0")).toString(), QStringLiteral("ab"));

    h.button("filterPushButton")->click();
    QCOMPARE(h.button("filterPushButton")->text(), QStringLiteral("结果"));
    for (int i = 0; i < h.list()->count(); ++i)
        QVERIFY(!h.list()->item(i)->isHidden());
    h.button("filterPushButton")->click();
    QVERIFY(h.list()->item(1)->isHidden());

    // Clearing the text shows every row uncoloured.
    h.searchBox()->setCurrentText(QString());
    for (int i = 0; i < h.list()->count(); ++i)
        QVERIFY(!h.list()->item(i)->isHidden() && !h.list()->item(i)->background().style());
    // The current row stays at 4 after clearing; just the number of results goes back to 0.
    QCOMPARE(h.info(), QStringLiteral("当前: 4, 搜索结果: 0, 总共: 5"));
}

// Pairs that a simple lower-casing or an ASCII comparison would miss. U+03C2 is already lower case
// yet must match a capital sigma, whose lower case is U+03C3, so both sides need case folding.
// U+212A folds to a plain "k".
void TestTemplatePage::caseInsensitiveHits_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("hits");

    QTest::newRow("latin") << "cAT" << QStringList{"Cat"};
    QTest::newRow("title case letter") << QString(QChar(0x01C6)) << QStringList{QString(QChar(0x01C5)) + "emal"};
    QTest::newRow("final sigma") << QString(QChar(0x03C2)) << QStringList{QString::fromUtf8("ΣΟΦΙΑ")};
    QTest::newRow("kelvin sign") << "kel" << QStringList{QString(QChar(0x212A)) + "elvin"};
    // These letters take two UTF-16 units each, so folding has to work on whole code points and
    // not on single QChars.
    QTest::newRow("beyond the basic plane")
        << QString::fromUcs4(U"\U00010428") << QStringList{QString::fromUcs4(U"\U00010400\U00010401")};
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QStringList{QString(QChar(0xD800)) + "x"};
    // No text holds both parts: "CA" is found in "Cat" and "ΣΟ" in another text.
    QTest::newRow("two keywords") << "CA ΣΟ" << QStringList{};
}

// The rows and the tree's items are found as a case-insensitive comparison
// finds them, whatever their script.
void TestTemplatePage::caseInsensitiveHits()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, hits);
    const QStringList texts{"Cat", QString(QChar(0x01C5)) + "emal", QString::fromUtf8("ΣΟΦΙΑ"),
                            QString(QChar(0x212A)) + "elvin", QString::fromUcs4(U"\U00010400\U00010401"),
                            "lone"};
    // Paragraph P gets the texts as its contents, and one more paragraph without contents follows
    // for each text. Top-level item i + 1 therefore has texts[i] as its title.
    QStringList paragraphs{"P:" + texts.join('|')};
    for (const QString &text : texts)
        paragraphs << text + ":";
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml(paragraphs)));
    // A text no template file can hold.
    h.list()->item(5)->setText(QString(QChar(0xD800)) + "x");
    h.searchBox()->setCurrentText(pattern);
    QCOMPARE(shownRows(h.list()), hits);
    // Leaves out the last text: its row was changed to a lone surrogate above, while the paragraph
    // title is still "lone", so the two no longer correspond.
    for (int i = 0; i < texts.size() - 1; ++i) {
        const QTreeWidgetItem *title = h.tree()->topLevelItem(i + 1);
        QCOMPARE(bool(title->background(0).style()), hits.contains(texts.at(i)));
    }
}

// The colours of the tree and the rows, and the rows' hidden state.
QString colourState(const QTreeWidget *tree, const QListWidget *list)
{
    QString out;
    // A brush without a style means no background was set. It is written as "-", to keep it apart
    // from a brush that was set to some colour.
    const auto brush = [](const QBrush &b) { return b.style() ? b.color().name() : QStringLiteral("-"); };
    // A std::function, because a plain lambda can't call itself by name. It captures itself by
    // reference and is used only while this function runs.
    std::function<void(const QTreeWidgetItem *)> visit = [&](const QTreeWidgetItem *item) {
        out += item->text(0) + QLatin1Char('=') + brush(item->background(0)) + QLatin1Char(' ');
        for (int i = 0; i < item->childCount(); ++i)
            visit(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        visit(tree->topLevelItem(i));
    for (int i = 0; i < list->count(); ++i)
        out += QLatin1Char('|') + list->item(i)->text() + QLatin1Char('=') + brush(list->item(i)->background())
               + (list->item(i)->isHidden() ? QStringLiteral(" hidden") : QString());
    return out;
}

// A search after others leaves the colours a page shows after that search
// alone, also when the hit colour changed between them.
void TestTemplatePage::coloursAcrossSearches()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), CATS));
    // The steps widen the hits (cat to ca), change them altogether (big), repeat a text in another
    // colour, clear the search, and then hit a title and a text with a blank. Neighbouring steps
    // differ in their text, since setting an equal text sends no change signal and would start no
    // search.
    const QList<QPair<QString, QColor>> steps{{"cat", Qt::cyan},   {"ca", Qt::cyan},  {"big", Qt::cyan},
                                              {"ca", Qt::red},     {"cat", Qt::red},  {"", Qt::red},
                                              {"house", Qt::red}, {"cat one", Qt::red}};
    for (const auto &step : steps) {
        h.page->setHitColor(step.second);
        h.searchBox()->setCurrentText(step.first);
        // A fresh page that runs only this one search gives the expected colours, so nothing has
        // to be spelled out by hand.
        Harness alone;
        QVERIFY(alone.load(tempDir.path(), CATS));
        alone.page->setHitColor(step.second);
        alone.searchBox()->setCurrentText(step.first);
        QCOMPARE(colourState(h.tree(), h.list()), colourState(alone.tree(), alone.list()));
    }
}

// Covers stepping with wrap-around, a pattern that is no valid expression, and a list without a
// current row.
void TestTemplatePage::nextAndPreviousWrap()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"P:abc|xbz|a.c|zzz"})));
    h.searchBox()->setCurrentText(QStringLiteral("a.c"));
    // A regular expression: the dot matches any character.
    QCOMPARE(h.list()->currentRow(), 2);
    // From row 2, row 3 doesn't match and the search wraps to row 0, where "abc" fits "a.c". Going
    // back from row 0 it passes row 3 and lands on row 2 again.
    QVERIFY(h.page->searchNext());
    QCOMPARE(h.list()->currentRow(), 0);
    QVERIFY(h.page->searchPrev());
    QCOMPARE(h.list()->currentRow(), 2);

    // An unclosed bracket is no valid regular expression. Both directions must report failure and
    // leave the current row alone.
    h.searchBox()->setCurrentText(QStringLiteral("("));
    h.list()->setCurrentRow(1);
    QVERIFY(!h.page->searchNext());
    QVERIFY(!h.page->searchPrev());
    QCOMPARE(h.list()->currentRow(), 1);

    h.searchBox()->setCurrentText(QStringLiteral("zzz"));
    // Done after the search text is set, because setting the text moves the current row itself.
    // With no current row, the backward search still has to find row 3.
    h.list()->setCurrentRow(-1);
    QVERIFY(h.page->searchPrev());
    QCOMPARE(h.list()->currentRow(), 3);
}

void TestTemplatePage::searchFollowsChangedRowsAndTree()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"P:ab1|xyz|q", "Q:zz"})));
    h.searchBox()->setCurrentText(QStringLiteral("ab"));
    QVERIFY(h.list()->item(1)->isHidden());

    // A row changed, added or moved after a search counts in the next one.
    h.list()->item(1)->setText(QStringLiteral("xab"));
    h.list()->addItem(QStringLiteral("new ab"));
    // Moves "q" to the top, giving q, ab1, xab, new ab. The current row "ab1" thereby goes from
    // first to second place, which the info text below shows as 2 of 4.
    h.list()->insertItem(0, h.list()->takeItem(2));
    // The trailing blank makes the text differ from the last one, so a new search starts, while
    // the keyword and thus the filter stay the same.
    h.searchBox()->setCurrentText(QStringLiteral("ab "));
    const QStringList shown = shownRows(h.list());
    QCOMPARE(shown, QStringList({"ab1", "xab", "new ab"}));
    QCOMPARE(h.info(), QStringLiteral("当前: 2, 搜索结果: 3, 总共: 4"));

    // A renamed paragraph, and a colour set by other code, are seen too.
    h.tree()->topLevelItem(1)->setText(0, QStringLiteral("Qab"));
    // The red background must be gone after the next search, although no search had set it: the
    // content "zz" is no hit for "Qa".
    h.tree()->topLevelItem(1)->child(0)->setBackground(0, QColor(Qt::red));
    h.searchBox()->setCurrentText(QStringLiteral("Qa"));
    QCOMPARE(h.tree()->topLevelItem(1)->background(0).color(), QColor(QStringLiteral("lightblue")));
    QVERIFY(!h.tree()->topLevelItem(0)->background(0).style());
    QVERIFY(!h.tree()->topLevelItem(1)->child(0)->background(0).style());
    h.searchBox()->setCurrentText(QString());
    QVERIFY(!h.tree()->topLevelItem(1)->background(0).style());
}

void TestTemplatePage::rowSizesFollowStyle()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"P:one|two lines"})));
    h.list()->item(1)->setText(QStringLiteral("two\nlines"));
    QVERIFY(h.show());
    // Height of a one-line row without padding, the measure for the checks below.
    const int plain = h.list()->visualItemRect(h.list()->item(0)).height();
    QVERIFY(h.list()->visualItemRect(h.list()->item(1)).height() > plain);
    // Sizes measured before a style or font change are not used after it.
    h.list()->setStyleSheet(QStringLiteral("QListView::item { padding: 10px; }"));
    // This text and the one used further down both hit row 0, so the row stays shown and has a
    // rectangle to measure.
    h.searchBox()->setCurrentText(QStringLiteral("o"));
    // Ten pixels of padding above and below add at least 20. The layout may happen later in the
    // event loop, hence the retrying check.
    QTRY_VERIFY(h.list()->visualItemRect(h.list()->item(0)).height() >= plain + 20);
    // The padding goes away first, so that the growth checked next comes from the tripled font
    // alone.
    h.list()->setStyleSheet(QString());
    QFont font = h.list()->font();
    font.setPointSize(font.pointSize() * 3);
    h.list()->setFont(font);
    h.searchBox()->setCurrentText(QStringLiteral("on"));
    QTRY_VERIFY(h.list()->visualItemRect(h.list()->item(0)).height() > 2 * plain);
}

void TestTemplatePage::historiesReachTheStore()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"P:abc|x"})));
    h.searchBox()->setCurrentText(QStringLiteral("abc"));
    const QString storeFile = QSettings().fileName();
    // In this process at once, in the store's file a moment later.
    QCOMPARE(QSettings().value(QStringLiteral("TemplateDialogSearchString/0")).toString(), QStringLiteral("abc"));
    // QSettings writes its file from the event loop, so the check is repeated for up to five
    // seconds. The lambda is part of the retried expression and opens the file anew on each try; a
    // file that doesn't exist yet just counts as not ready.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&]() {
            QFile file(storeFile);
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("0=abc");
        }(),
        5000);
}

// Types "ac", steps left and inserts "b", so the history is recorded once with the caret in the
// middle of the text.
void TestTemplatePage::historyRecordsWhileTyping()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"P:abc|x"})));
    QVERIFY(h.show());
    QLineEdit *edit = h.searchBox()->lineEdit();
    // Key events go to the line edit directly; the focus makes it behave as it does under a typing
    // user.
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("ac"));
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClicks(edit, QStringLiteral("b"));
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    // Recording the history does not move the caret while the user types.
    QCOMPARE(edit->cursorPosition(), 2);
    QStringList items;
    for (int i = 0; i < h.searchBox()->count(); ++i)
        items << h.searchBox()->itemText(i);
    // Each keystroke changes the text and is recorded, newest first: "a", then "ac", then "abc".
    QCOMPARE(items, QStringList({"abc", "ac", "a"}));

    // An empty text is not recorded: the box has no empty entry and the store still has its three
    // keys.
    edit->clear();
    QCOMPARE(h.searchBox()->findText(QString()), -1);
    QSettings settings;
    settings.beginGroup(QStringLiteral("TemplateDialogSearchString"));
    QCOMPARE(settings.childKeys().size(), 3);
    QCOMPARE(settings.value(QStringLiteral("0")).toString(), QStringLiteral("abc"));
}

// Eleven entries are stored, 0 to 10. A maximum of 12 loads all of them, a maximum of 3 the first
// three.
void TestTemplatePage::historiesLoadInNumericOrder_data()
{
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<int>("loaded");
    QTest::newRow("room for all") << 12 << 11;
    QTest::newRow("cut at the maximum") << 3 << 3;
}

void TestTemplatePage::historiesLoadInNumericOrder()
{
    QFETCH(int, maxCount);
    QFETCH(int, loaded);
    {
        // The inner scope destroys this object, which writes its pending values back, before the
        // page below reads them.
        QSettings settings;
        settings.setValue(QStringLiteral("RecentSearchNumberMax"), maxCount);
        // Going up to 10 is the point of the test: sorted as strings, key "10" comes before "2",
        // and "s10" would turn up as the third entry.
        for (int i = 0; i <= 10; ++i) {
            settings.setValue(QStringLiteral("TemplateDialogSearchString/%1").arg(i), QStringLiteral("s%1").arg(i));
            settings.setValue(QStringLiteral("TemplateDialogReplaceString/%1").arg(i), QStringLiteral("r%1").arg(i));
        }
    }
    TemplateDialog page;
    auto *search = page.findChild<QComboBox *>(QStringLiteral("searchComboBox"));
    auto *replace = page.findChild<QComboBox *>(QStringLiteral("replaceComboBox"));
    QCOMPARE(search->count(), loaded);
    QCOMPARE(replace->count(), loaded);
    for (int i = 0; i < loaded; ++i) {
        QCOMPARE(search->itemText(i), QStringLiteral("s%1").arg(i));
        QCOMPARE(replace->itemText(i), QStringLiteral("r%1").arg(i));
    }
    // The loaded entries only fill the drop-down lists; the edit fields start empty.
    QVERIFY(search->currentText().isEmpty() && replace->currentText().isEmpty());
    // Loading records nothing over the stored history.
    QCOMPARE(QSettings().value(QStringLiteral("TemplateDialogSearchString/10")).toString(), QStringLiteral("s10"));
}

// The expected trees differ in reach, and replacing is case-sensitive throughout, so "CAT two" and
// "Cat" never change. Contents are hidden in the tree because the list shows them.
void TestTemplatePage::replace_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("tree");

    const QString unchanged = QStringLiteral(
        "entry|cat house\n  content|cat one|hidden\n  content|CAT two|hidden\n  entry|big cat\n"
        "entry|other\n  content|a cat|hidden\n  content|Cat|hidden\n");
    // Only the content in the current row changes, not even the title of its paragraph.
    QTest::newRow("current row") << "replacePushButton" << "cat" << false
                                 << QStringLiteral(
                                        "entry|cat house\n  content|dog one|hidden\n  content|CAT two|hidden\n"
                                        "  entry|big cat\nentry|other\n  content|a cat|hidden\n  content|Cat|hidden\n");
    // Reaches the contents and the title of the sub-entry "big cat", but not the paragraph's own
    // title "cat house" nor the second paragraph.
    QTest::newRow("current paragraph") << "replaceAllInParagraphPushButton" << "cat" << false
                                       << QStringLiteral(
                                              "entry|cat house\n  content|dog one|hidden\n  content|CAT two|hidden\n"
                                              "  entry|big dog\nentry|other\n  content|a cat|hidden\n"
                                              "  content|Cat|hidden\n");
    // Reaches titles and contents everywhere, "cat house" included.
    QTest::newRow("template") << "replaceAllInTemplatePushButton" << "cat" << false
                              << QStringLiteral(
                                     "entry|dog house\n  content|dog one|hidden\n  content|CAT two|hidden\n"
                                     "  entry|big dog\nentry|other\n  content|a dog|hidden\n  content|Cat|hidden\n");
    QTest::newRow("read-only") << "replaceAllInTemplatePushButton" << "cat" << true << unchanged;
    // An empty search text must do nothing, without a warning, rather than insert "dog" between
    // the characters.
    QTest::newRow("empty search text") << "replaceAllInTemplatePushButton" << "" << false << unchanged;
}

void TestTemplatePage::replace()
{
    QFETCH(QString, command);
    QFETCH(QString, search);
    QFETCH(bool, readOnly);
    QFETCH(QString, tree);

    Harness h;
    QVERIFY(h.load(tempDir.path(), CATS));
    h.page->setProperty("ReadOnly", readOnly);
    h.searchBox()->setCurrentText(search);
    h.replaceBox()->setCurrentText(QStringLiteral("dog"));
    // Set after the search text, since a search may move the current row. Row 0 is "cat one".
    h.list()->setCurrentRow(0);
    QString warning;
    // Armed before the click, because the box opens while the click is being handled. Only the
    // read-only case expects one.
    if (readOnly)
        TestSupport::answerNextMessageBox(QMessageBox::Ok, &warning);
    // The temporary byte array lives until the end of the whole statement, so the pointer stays
    // valid for the lookup.
    h.button(command.toLatin1().constData())->click();

    QCOMPARE(dump(h.tree()), tree);
    // The list mirrors the content children of the current paragraph, so a replacement has to
    // reach both in the same order.
    QCOMPARE(rowTexts(h.list()), TemplateItem::contentListTexts(h.tree()->currentItem()));
    // The source text holds no "dog", so the word in the expected tree means that something was
    // replaced and the page must be marked.
    const bool changed = tree.contains(QLatin1String("dog"));
    QCOMPARE(h.marked(), changed);
    QCOMPARE(g_templateModified, changed);
    if (changed)
        QCOMPARE(h.tabText(), QStringLiteral("*周记"));
    if (readOnly)
        QCOMPARE(warning, QStringLiteral("当前模板是只读模式，如要修改此模板，请取消只读模式！"));
}

// Two paragraphs with the same or no title can't be told apart by text. The list has to follow the
// tree item itself.
void TestTemplatePage::listFollowsParagraphItem_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("empty titles") << QString();
    QTest::newRow("equal titles") << QStringLiteral("x");
}

void TestTemplatePage::listFollowsParagraphItem()
{
    QFETCH(QString, title);
    Harness h;
    // An empty title gives ":one cat", which templateXml() splits into an empty title and one
    // content.
    QVERIFY(h.load(tempDir.path(), templateXml({title + ":one cat", title + ":two cat"})));
    QCOMPARE(rowTexts(h.list()), QStringList({"one cat"}));
    h.tree()->setCurrentItem(h.tree()->topLevelItem(1));
    QCOMPARE(rowTexts(h.list()), QStringList({"two cat"}));

    h.searchBox()->setCurrentText(QStringLiteral("cat"));
    h.replaceBox()->setCurrentText(QStringLiteral("dog"));
    h.list()->setCurrentRow(0);
    h.button("replacePushButton")->click();
    // The edit lands in the current paragraph, and its namesake keeps its text.
    QCOMPARE(h.tree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("one cat"));
    QCOMPARE(h.tree()->topLevelItem(1)->child(0)->text(0), QStringLiteral("two dog"));
}

void TestTemplatePage::modifiedMark()
{
    Harness h;
    auto *other = new TemplateDialog(&h.window);
    const int first = h.tabs->indexOf(h.page);
    const int second = h.tabs->addTab(other, QStringLiteral("游记"));
    h.window.setTemplateModified(true, first);
    // Marking a marked page again must not add a second star.
    h.window.setTemplateModified(true, first);
    h.window.setTemplateModified(true, second);
    QCOMPARE(h.tabText(), QStringLiteral("*周记"));
    QVERIFY(h.marked());
    h.window.setTemplateModified(false, first);
    QCOMPARE(h.tabText(), QStringLiteral("周记"));
    QCOMPARE(iconImage(h.tabs->tabIcon(first)), iconImage(QIcon(QStringLiteral(":/Images/Template.png"))));
    // The global flag stands for the pages together: the second page is still modified, so
    // clearing the first one leaves it set.
    QVERIFY(g_templateModified);
    // An index of -1 in the next call means the current tab, so the second page is made current
    // first. With it the last modified page is cleared and the flag drops.
    h.tabs->setCurrentIndex(second);
    h.window.setTemplateModified(false, -1);
    QCOMPARE(h.tabs->tabText(second), QStringLiteral("游记"));
    QVERIFY(!g_templateModified);
}

// A name runs from an opening bracket to the next closing one, so "[a[b]" gives "a[b". Repeated
// names are kept, while unclosed and empty brackets give none.
void TestTemplatePage::atomNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("side by side") << "[a][b][a]" << QStringList({"a", "b", "a"});
    QTest::newRow("in text") << "x[甲]y[乙]z" << QStringList({"甲", "乙"});
    QTest::newRow("second bracket belongs to the name") << "[a[b]" << QStringList({"a[b"});
    QTest::newRow("never closed") << "[abc" << QStringList();
    QTest::newRow("empty brackets") << "[]" << QStringList();
}

void TestTemplatePage::atomNames()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    ListWidget list;
    QCOMPARE(list.getAtomTemplateList(text), names);
}

// Right-clicks rows and paragraphs and checks which entries the page adds, removes and disables.
// Pressing the button is enough; no menu has to open.
void TestTemplatePage::contextMenus()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"P:[a][b][a]|plain"})));
    QVERIFY(h.show());
    // The editing entries the main window puts on every page.
    for (const char *text : {"新增条目", "新增子条目", "修改条目", "删除条目", "复制条目", "粘贴条目", "编辑模板标题"})
        h.tree()->addAction(new QAction(QString::fromUtf8(text), h.tree()));
    for (const char *text : {"新增条目", "复制", "粘贴", "修改条目", "删除选定条目", "按音序排列", "按字数排列", "剔除重复条目"}) {
        auto *action = new QAction(QString::fromUtf8(text), h.list());
        if (h.list()->actions().isEmpty())
            action->setData(1);
        h.list()->addAction(action);
    }
    auto enabled = [](QWidget *view) {
        QStringList texts;
        for (QAction *action : view->actions()) {
            if (action->isEnabled())
                texts << action->text();
        }
        return texts;
    };
    const QStringList atomEntries{"打开原子模板: a", "打开原子模板: b", "用本条目生成"};

    // The second round finds the atom entries of the first one still there. The total stays at 11,
    // so they are replaced and not added again.
    for (bool readOnly : {false, true}) {
        h.page->setProperty("ReadOnly", readOnly);
        QTest::mousePress(h.list()->viewport(), Qt::RightButton, {},
                          h.list()->visualItemRect(h.list()->item(0)).center());
        const QList<QAction *> actions = h.list()->actions();
        QCOMPARE(actions.size(), 11);
        // The last entry keeps the whole text of the clicked row and not just its atom names.
        QCOMPARE(actions.last()->property("content").toString(), QStringLiteral("[a][b][a]"));
        QStringList added;
        // The eight editing entries have the indexes 0 to 7, and the atom entries follow. The
        // repeated "a" in the row yields one entry only.
        for (int i = 8; i < 11; ++i)
            added << actions.at(i)->text();
        QCOMPARE(added, atomEntries);
        // A read-only page leaves 复制 and the three atom entries enabled, which makes 4, as none of
        // these changes the template.
        QCOMPARE(enabled(h.list()).size(), readOnly ? 4 : 11);
        if (readOnly)
            QCOMPARE(enabled(h.list()), QStringList{"复制"} + atomEntries);

        QTest::mousePress(h.tree()->viewport(), Qt::RightButton, {},
                          h.tree()->visualItemRect(h.tree()->topLevelItem(0)).center());
        QCOMPARE(enabled(h.tree()), readOnly ? QStringList{"复制条目"} : QStringList({"新增条目", "新增子条目",
                                                                                    "修改条目", "删除条目",
                                                                                    "复制条目", "粘贴条目",
                                                                                    "编辑模板标题"}));
    }
    // A content without citations takes the atom entries away again.
    QTest::mousePress(h.list()->viewport(), Qt::RightButton, {},
                      h.list()->visualItemRect(h.list()->item(1)).center());
    QCOMPARE(h.list()->actions().size(), 8);
}

void TestTemplatePage::expansionEntries()
{
    TemplateDialog page;
    // Declared after its parent page, so it is destroyed first and detaches itself. The other way
    // round, the page would try to delete an object on the stack.
    WordListWidget list(&page);
    list.resize(300, 200);
    list.addItems({"美丽", "[x]"});
    auto *add = new QAction(QStringLiteral("新增条目"), &list);
    add->setData(1);
    list.addAction(add);
    list.addAction(new QAction(QStringLiteral("复制"), &list));
    list.anchor = QStringLiteral("花#3");
    page.resize(600, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    list.raise();

    auto texts = [&list]() {
        QStringList out;
        for (QAction *action : list.actions())
            out << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return out;
    };
    auto rightClick = [&list](int row) {
        QTest::mousePress(list.viewport(), Qt::RightButton, {}, list.visualItemRect(list.item(row)).center());
    };

    // With this value and a marked word, a right click puts three expansion entries and a
    // separator before the others.
    g_embellishType = 2;
    rightClick(0);
    // The second click on the same row must not double the entries.
    rightClick(0);
    QCOMPARE(texts(), QStringList({"前置修饰: 美丽 花", "后置修饰: 花 美丽", "替换: 花 -> 美丽", "-", "新增条目", "复制"}));
    // The property tells the actions apart: 1 puts the row's text before the word, 2 after it, and
    // 0 replaces the word.
    QCOMPARE(list.actions().at(0)->property("ExpandType").toInt(), 1);
    QCOMPARE(list.actions().at(1)->property("ExpandType").toInt(), 2);
    QCOMPARE(list.actions().at(2)->property("ExpandType").toInt(), 0);
    // A row with a citation gets the atom entries at the end instead, and the expansion entries of
    // the last click are gone.
    rightClick(1);
    QCOMPARE(texts(), QStringList({"新增条目", "复制", "打开原子模板: x", "用本条目生成"}));
    g_embellishType = 0;
    rightClick(0);
    QCOMPARE(texts(), QStringList({"新增条目", "复制"}));
}

// A long text gets a tool tip of fixed width, with its markup characters escaped so that "a<b"
// isn't read as a tag. A short one gets none.
void TestTemplatePage::tooltips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    const QString longText = QStringLiteral("a<b ") + QString(200, QLatin1Char('x'));
    QTest::newRow("long, escaped") << longText
                                   << QStringLiteral("<div style=\"width: 300px;\">a&lt;b ") + QString(200, QLatin1Char('x'))
                                          + QStringLiteral("</div>");
    QTest::newRow("short") << "a<b" << QString();
}

void TestTemplatePage::tooltips()
{
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    ListWidget list;
    list.resize(200, 100);
    list.addItem(text);
    // Called directly, so the test needs neither a shown window nor mouse movement.
    list.onItemEntered(list.item(0));
    QCOMPARE(list.item(0)->toolTip(), toolTip);
}

// A drop has two halves: the tree adds the content to the target paragraph, and its dropped
// signal, connected in the harness, makes the window remove it from the source.
void TestTemplatePage::dragContentOntoParagraph()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"A:a1|a2|a3", "B:b1"})));
    QVERIFY(h.show());
    QTreeWidgetItem *a = h.tree()->topLevelItem(0);
    QTreeWidgetItem *b = h.tree()->topLevelItem(1);
    const QString before = dump(h.tree());

    // Onto its own paragraph, and on a read-only page: refused.
    h.list()->setCurrentRow(1);
    // No message box answer is armed for the two refused drops, as neither may get as far as
    // asking.
    h.drop(h.tree(), h.tree()->visualItemRect(a).center());
    h.page->setProperty("ReadOnly", true);
    h.drop(h.tree(), h.tree()->visualItemRect(b).center());
    QCOMPARE(dump(h.tree()), before);
    QVERIFY(!h.marked());
    h.page->setProperty("ReadOnly", false);

    QString question;
    // The removal from the source paragraph asks for confirmation, answered here with yes.
    TestSupport::answerNextMessageBox(QMessageBox::Yes, &question);
    h.drop(h.tree(), h.tree()->visualItemRect(b).center());
    QCOMPARE(question, QStringLiteral("确认要删除模板内容以及其包含的子项吗？"));
    QCOMPARE(dump(h.tree()), QStringLiteral("entry|A\n  content|a1|hidden\n  content|a3|hidden\n"
                                            "entry|B\n  content|b1|hidden\n  content|a2|hidden\n"));
    QCOMPARE(rowTexts(h.list()), QStringList({"a1", "a3"}));
    QVERIFY(h.marked());
    // Selecting the target shows "a2" appended after its own content.
    h.tree()->setCurrentItem(b);
    QCOMPARE(rowTexts(h.list()), QStringList({"b1", "a2"}));
}

void TestTemplatePage::dragWithinList()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"A:a1|a2|a3"})));
    QTreeWidgetItem *a = h.tree()->topLevelItem(0);
    // The sub-entry checks that reordering touches contents only: it must still come after them at
    // the end.
    TemplateItem::appendEntry(a, QStringLiteral("sub"));
    QVERIFY(h.show());
    h.list()->setCurrentRow(0);
    const QRect last = h.list()->visualItemRect(h.list()->item(2));
    // The lower edge of the last row means below that row, while its centre could count as onto
    // it.
    h.drop(h.list(), QPoint(last.center().x(), last.bottom()));
    QCOMPARE(rowTexts(h.list()), QStringList({"a2", "a3", "a1"}));
    QCOMPARE(dump(h.tree()), QStringLiteral("entry|A\n  content|a2|hidden\n  content|a3|hidden\n"
                                            "  content|a1|hidden\n  entry|sub\n"));
    QVERIFY(h.marked());
}

void TestTemplatePage::movedContentsHiddenAgain()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"A:a1|a2", "B:b1"})));
    auto *tree = static_cast<TreeWidget *>(h.tree());
    // What the toolkit does to a moved paragraph: taken out and put back.
    QTreeWidgetItem *a = tree->takeTopLevelItem(0);
    TemplateItem::appendContent(a->child(0), QStringLiteral("nested"));
    tree->insertTopLevelItem(1, a);
    // The hidden state of an item belongs to the view and is lost once the item is taken out, so
    // it has to be set again. The nested content shows that the repair goes down through all
    // levels below the moved item.
    tree->fixHiddenChildren(a);
    QCOMPARE(dump(tree), QStringLiteral("entry|B\n  content|b1|hidden\nentry|A\n  content|a1|hidden\n"
                                        "    content|nested|hidden\n  content|a2|hidden\n"));
}

void TestTemplatePage::deleteKeyRemovesContents()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), templateXml({"A:a1|a2|a3"})));
    QVERIFY(h.show());
    h.list()->setCurrentRow(1);
    h.page->setProperty("ReadOnly", true);
    QString warning;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &warning);
    // Only the release of the key is sent, as that is what triggers the removal.
    QTest::keyRelease(h.list(), Qt::Key_Delete);
    QCOMPARE(warning, QStringLiteral("当前模板是只读模式，如要修改此模板，请取消只读模式！"));
    QCOMPARE(rowTexts(h.list()), QStringList({"a1", "a2", "a3"}));

    h.page->setProperty("ReadOnly", false);
    // On a writable page the same key asks first; after a yes the row leaves both the list and the
    // tree.
    TestSupport::answerNextMessageBox(QMessageBox::Yes);
    QTest::keyRelease(h.list(), Qt::Key_Delete);
    QCOMPARE(rowTexts(h.list()), QStringList({"a1", "a3"}));
    QCOMPARE(TemplateItem::contentListTexts(h.tree()->topLevelItem(0)), QStringList({"a1", "a3"}));
    QVERIFY(h.marked());
}

void TestTemplatePage::escapeAndBusyPage()
{
    Harness h;
    QVERIFY(h.load(tempDir.path(), CATS));
    QVERIFY(h.show());
    // A QDialog closes on Escape by default, which would blank the tab, so the page has to ignore
    // the key.
    QTest::keyClick(h.page, Qt::Key_Escape);
    QVERIFY(h.page->isVisible());

    // While the tree carries this property, the page must neither close nor replace anything.
    h.tree()->setProperty(TemplateItem::BUSY_PROPERTY, true);
    QVERIFY(!h.page->close());
    QVERIFY(h.page->isVisible());
    h.searchBox()->setCurrentText(QStringLiteral("cat"));
    h.replaceBox()->setCurrentText(QStringLiteral("dog"));
    h.button("replaceAllInTemplatePushButton")->click();
    QVERIFY(!dump(h.tree()).contains(QLatin1String("dog")));
    QVERIFY(!h.marked());
    // Setting an invalid QVariant removes the dynamic property, so the page is no longer busy when
    // the harness is destroyed.
    h.tree()->setProperty(TemplateItem::BUSY_PROPERTY, QVariant());
}

// The include after this line is required because a class with Q_OBJECT is defined in a source
// file and not in a header.
TESSARINE_TEST_MAIN(TestTemplatePage)
#include "tst_templatepage.moc"
