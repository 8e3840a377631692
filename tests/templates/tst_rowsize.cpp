/*
 * Loads one template of 1509 rows into a shown MainWindow and checks that the content list
 * measures its rows exactly as a plain QStyledItemDelegate would. The first nine rows are awkward
 * texts compared one by one; the rest make the list long and count towards the scroll range. Each
 * test opens the page, waits for the sizes measured ahead, and then runs the same comparison under
 * different themes, fonts or item style rules.
 */
#include "app/mainwindow.h"
#include "templates/cachedsizedelegate.h"
#include "templates/domparser.h"
#include "templates/templatedialog.h"
#include "tests/testsupport.h"

#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// The options a list view gives its delegate (a protected member reached
// through a derived class, called on the list itself).
struct ViewOptions : QListWidget {
    // No ViewOptions object is ever made: the member pointer named through the derived class has
    // the base class's type, so it can be applied to any QListWidget and still calls the virtual
    // function.
    static QStyleOptionViewItem of(const QListWidget *list) { return (list->*(&ViewOptions::viewOptions))(); }
};

// Rows whose sizes are compared; the padding after them makes the list long
// enough to be measured ahead on several threads.
const QStringList TEXTS{
    QStringLiteral("春风明月夜色故乡"),
    QStringLiteral("AVATAR Wave To Ty fi"),
    QStringLiteral("春风 ab12 明月, Yes。"),
    QString::fromUtf8("\xF0\xA0\x80\x80\xF0\xA0\x80\x81 ext B"),
    QStringLiteral("第一行\n第二行"),
    QStringLiteral("a\tb\t\t春"),
    QString(),
    QString(300, QChar(0x5C71)) + QStringLiteral(" long line WAVE"),
    QStringLiteral("i"),
};
const int PADDING = 1500;

// TEXTS goes in first, so list row n holds TEXTS.at(n) for rows 0 to 8, which compareWithStandard
// relies on. Escaping keeps the XML well formed, and the empty text is written as an empty content
// element.
QByteArray templateXml()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"量\">\n<entry title=\"P\">";
    QStringList contents = TEXTS;
    // Multiplying by 7 gives distinct texts with numbers of one to five digits, from 0 up to
    // 10493.
    for (int i = 0; i < PADDING; ++i)
        contents << QStringLiteral("填充%1 ab").arg(i * 7);
    for (const QString &content : qAsConst(contents))
        xml += "<content>" + content.toHtmlEscaped().toUtf8() + "</content>";
    return xml + "</entry>\n</template>\n";
}

} // namespace

class TestRowSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sizesAsStandard_data();
    void sizesAsStandard();
    void itemRules_data();
    void itemRules();

private:
    // A shown page of window with the template's paragraph in its list.
    bool openPage(MainWindow *window, TemplateDialog **page);
    // Every compared row sized as the standard delegate sizes it, in the
    // list's layout and in its scroll range.
    void compareWithStandard(const QListWidget *list);

    QTemporaryDir tempDir;
    QString path;
};

void TestRowSize::initTestCase()
{
    Q_INIT_RESOURCE(tessarine);
    QVERIFY(tempDir.isValid());
    path = tempDir.filePath(QStringLiteral("rows.tsm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(templateXml());
}

void TestRowSize::init()
{
    TestSupport::clearSettings();
}

bool TestRowSize::openPage(MainWindow *window, TemplateDialog **page)
{
    *page = new TemplateDialog(window);
    QTabWidget *tabs = window->templateTabWidget();
    if (!tabs)
        return false;
    tabs->addTab(*page, (*page)->windowTitle());
    tabs->setCurrentWidget(*page);
    window->resize(1000, 700);
    window->show();
    // The list needs its real geometry before it is filled, because the expected scroll range is
    // worked out from the viewport's width.
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    DomParser parser((*page)->getParagraphList());
    if (!parser.readFile(path) || !parser.setTreeWidgetContent())
        return false;
    (*page)->getParagraphList()->setCurrentItem((*page)->getParagraphList()->topLevelItem(0));
    // Making the first paragraph current is what fills the content list, so the count of 1509
    // shows that parsing and filling both worked.
    return (*page)->getContentList()->count() == TEXTS.size() + PADDING;
}

void TestRowSize::compareWithStandard(const QListWidget *list)
{
    // Fetched anew on each call, so the expected sizes follow whatever font and style sheet the
    // list has by then.
    const QStyleOptionViewItem option = ViewOptions::of(list);
    const QStyledItemDelegate standard;
    int widest = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QSize expected = standard.sizeHint(option, index);
        // Padding rows are measured here but not compared singly: the widest row of the whole list
        // sets the scroll range. With a widest row of 5000 and a viewport of 900 the maximum must
        // be 4100; if every row fits, it must be 0.
        widest = qMax(widest, expected.width());
        if (row >= TEXTS.size())
            continue;
        QCOMPARE(list->item(row)->text(), TEXTS.at(row));
        QCOMPARE(list->itemDelegate()->sizeHint(option, index), expected);
        // Only the height is compared, since a list may stretch a row beyond the width of its own
        // text.
        QCOMPARE(list->visualItemRect(list->item(row)).height(), expected.height());
    }
    QCOMPARE(list->horizontalScrollBar()->maximum(), qMax(0, widest - list->viewport()->width()));
}

void TestRowSize::sizesAsStandard_data()
{
    QTest::addColumn<int>("theme");
    for (int theme = 0; theme < 9; ++theme)
        QTest::addRow("theme %d", theme) << theme;
}

void TestRowSize::sizesAsStandard()
{
    QFETCH(int, theme);
    MainWindow window;
    // Set before the page is made, so the rows are laid out under this theme from the start.
    window.setCustomStyleSheet(theme);
    TemplateDialog *page = nullptr;
    QVERIFY(openPage(&window, &page));
    QListWidget *list = page->getContentList();
    auto *delegate = qobject_cast<CachedSizeDelegate *>(list->itemDelegate());
    QVERIFY(delegate);
    // Every text but the empty one took the size measured ahead.
    const int measured = TEXTS.size() - 1 + PADDING;
    // Measuring ahead finishes some time after the page opens, so the count is polled while events
    // run: 9 - 1 + 1500 = 1508.
    QTRY_COMPARE(delegate->sizedAhead(), measured);
    compareWithStandard(list);

    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSize(15);
    list->setFont(serif);
    // A new font makes the earlier sizes useless, yet the same 1508 rows must again be served from
    // sizes measured ahead.
    QTRY_COMPARE(delegate->sizedAhead(), measured);
    compareWithStandard(list);

    // Pixel size, bold, 120 percent letter spacing and 3 extra pixels between words each change a
    // text's width, so a measurement that dropped one of them would differ from the standard. If
    // the family is not installed, both sides get the same substitute.
    QFont spaced(QStringLiteral("WenQuanYi Micro Hei"));
    spaced.setPixelSize(13);
    spaced.setBold(true);
    spaced.setLetterSpacing(QFont::PercentageSpacing, 120);
    spaced.setWordSpacing(3);
    list->setFont(spaced);
    QTRY_COMPARE(delegate->sizedAhead(), measured);
    compareWithStandard(list);
}

void TestRowSize::itemRules_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("measuredAhead");
    QTest::newRow("padding and border") << "QListView::item { padding: 3px 7px; border: 2px solid red; }" << true;
    // Heights no longer follow the texts: every row takes the standard size.
    QTest::newRow("minimum height") << "QListView::item { min-height: 30px; }" << false;
}

void TestRowSize::itemRules()
{
    QFETCH(QString, sheet);
    QFETCH(bool, measuredAhead);
    MainWindow window;
    TemplateDialog *page = nullptr;
    QVERIFY(openPage(&window, &page));
    QListWidget *list = page->getContentList();
    auto *delegate = qobject_cast<CachedSizeDelegate *>(list->itemDelegate());
    list->setStyleSheet(sheet);
    QTRY_VERIFY(list->visualItemRect(list->item(0)).isValid());
    // The minimum height row expects a count of 0, which polling would accept too early. A fixed
    // wait gives measuring time to start where it should not.
    QTest::qWait(50);
    QCOMPARE(delegate->sizedAhead() > 0, measuredAhead);
    compareWithStandard(list);
}

TESSARINE_TEST_MAIN(TestRowSize)
#include "tst_rowsize.moc"
