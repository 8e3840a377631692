// Fills a template page from a template with 20,000 contents and times the
// page's searches, medians of several runs.
// Run: bench_templatepage [contents] [runs] (offscreen is fine).

#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/comboboxhistory.h"
#include "templates/domparser.h"
#include "templates/templatedialog.h"
#include "templates/xmlwriter.h"
#include "tests/testsupport.h"
#include "bench/benchsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Ten words, so the decimal digits of a content's number choose which of them it holds; the
// searches below for "春风" and "明月" count on both being here.
const QStringList WORDS{"春风", "明月", "山川", "故乡", "少年", "城市", "夜色", "归途", "远方", "花开"};

// The text depends on i alone, so every run of the bench works on the same contents. For i = 123
// the words are at 3 and (12 % 10) = 2 and the tail is 123 % 97 = 26, giving "故乡123山川的句子 ab26".
// "春风" lands in 19 of every 100 contents.
QString contentText(int i)
{
    return WORDS.at(i % WORDS.size()) + QString::number(i) + WORDS.at((i / 10) % WORDS.size())
           + QStringLiteral("的句子 ab") + QString::number(i % 97);
}

// With 20000 contents the first entry takes 15000 and the other 5000 fill 100 entries of 50. The
// large entry has to come first, as main() selects it as top-level item 0. A positive count always
// leaves at least one content over for a second entry, which main() selects near its end.
bool writeTemplate(const QString &path, int contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("template"));
    xml.writeAttribute(QStringLiteral("title"), QStringLiteral("大模板"));
    // Most contents in one paragraph, the worst case for the content list.
    const int big = contents * 3 / 4;
    xml.writeStartElement(QStringLiteral("entry"));
    xml.writeAttribute(QStringLiteral("title"), QStringLiteral("大段落"));
    for (int i = 0; i < big; ++i)
        xml.writeTextElement(QStringLiteral("content"), contentText(i));
    xml.writeEndElement();
    // The inner loop alone advances i, while n numbers the entry titles. The last entry may be
    // shorter: 100 contents leave 25 after the large entry, all in one entry.
    for (int i = big, n = 0; i < contents; ++n) {
        xml.writeStartElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("title"), QStringLiteral("段落%1").arg(n));
        for (int k = 0; k < 50 && i < contents; ++k, ++i)
            xml.writeTextElement(QStringLiteral("content"), contentText(i));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return true;
}

// Events already waiting are handled before the clock starts, so they are not charged to run().
// Those that run() posts, repaints among them, are handled before the clock is read.
double timeIt(const std::function<void()> &run)
{
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    run();
    QApplication::processEvents();
    return elapsedMs(timer);
}

// For steps timed once. The shared report() takes five arguments, so the two overloads do not
// clash.
void report(const char *what, double ms)
{
    std::printf("%-44s %9.1f ms\n", what, ms);
}

// Median and range of runs, in milliseconds.
void reportRuns(const QString &what, const std::vector<double> &runs)
{
    // Both iterators are dereferenced below, so runs must not be empty; main() makes at least one
    // run.
    const auto [low, high] = std::minmax_element(runs.begin(), runs.end());
    std::printf("%-44s %9.1f ms  (%.1f-%.1f, %zu runs)\n", qPrintable(what), median(runs), *low, *high,
                runs.size());
}

} // namespace

// Writes the template, lets the window settle, fills one page per run, then times searches and
// edits on the last page. The later steps share that page and its search box, so each starts from
// the state the previous one left, and moving one changes what the others measure.
int main(int argc, char *argv[])
{
    TestSupport::isolateUserFolders();
    const int contents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int runs = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    // The window's deferred start-up opens its arguments as documents.
    int appArgc = 1;
    // QApplication keeps a reference to appArgc, so the variable must outlive app.
    QApplication app(appArgc, argv);
    Q_INIT_RESOURCE(tessarine);

    // Declared before the window, so the folder with the template is removed only after the window
    // is gone.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/big.tsm");
    if (!writeTemplate(path, contents)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    QTabWidget *tabs = window.templateTabWidget();
    // The deferred start-up runs first, so that it falls in no measurement.
    QElapsedTimer started;
    started.start();
    while (started.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);

    // The fill: a new page reads the template, builds its tree, is put in a
    // tab and shows the large paragraph's contents, painted. Each run fills a
    // page of its own; the last one stays for the searches.
    TemplateDialog *page = nullptr;
    std::vector<double> fills, reads, trees, shows;
    for (int run = 0; run < runs; ++run) {
        // removeTab() does not delete the page, hence the explicit delete. Both happen before the
        // timer starts, so no fill pays for discarding its predecessor.
        if (page) {
            tabs->removeTab(tabs->indexOf(page));
            delete page;
        }
        page = new TemplateDialog(&window);
        page->setSizes(window.width());
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        DomParser parser(page->getParagraphList());
        parser.readFile(path);
        reads.push_back(elapsedMs(timer));
        parser.setTreeWidgetContent();
        page->title = parser.title();
        // The timer is never restarted within a run, so each step is a difference. Readings of
        // 120, 200 and 500 ms give 120 for reading, 80 for the tree and 300 for showing.
        trees.push_back(elapsedMs(timer) - reads.back());
        tabs->addTab(page, QIcon(QStringLiteral(":/Images/Template.png")), page->title);
        tabs->setCurrentWidget(page);
        page->getParagraphList()->setCurrentItem(page->getParagraphList()->topLevelItem(0));
        QApplication::processEvents();
        fills.push_back(elapsedMs(timer));
        shows.push_back(fills.back() - reads.back() - trees.back());
    }
    std::printf("contents: %d, rows in the list: %d\n", contents, page->getContentList()->count());
    reportRuns(QStringLiteral("open and fill the page"), fills);
    reportRuns(QStringLiteral("  step: read the file"), reads);
    reportRuns(QStringLiteral("  step: build the tree"), trees);
    reportRuns(QStringLiteral("  step: show the large paragraph"), shows);

    // The widgets are found by object name: renaming one still compiles, but findChild() then
    // returns null and the bench fails when it runs.
    auto *search = page->findChild<QComboBox *>(QStringLiteral("searchComboBox"));
    auto *replace = page->findChild<QComboBox *>(QStringLiteral("replaceComboBox"));

    // One search: the text typed into the search box until the list is
    // painted. Each run changes the text from the one before it.
    const QStringList texts{QStringLiteral("春"), QStringLiteral("春风"), QStringLiteral("春风1"),
                            QStringLiteral("明月 ab"), QStringLiteral("zzz"), QString()};
    std::vector<std::vector<double>> searches(texts.size());
    std::vector<double> all;
    // The texts rotate inside each run, because setting the same text twice in a row would signal
    // no change and time nothing. The empty text ends a run, so the next one starts again from a
    // cleared box.
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < texts.size(); ++i) {
            searches[i].push_back(timeIt([&]() { search->setCurrentText(texts.at(i)); }));
            all.push_back(searches[i].back());
        }
    }
    for (int i = 0; i < texts.size(); ++i)
        reportRuns(QStringLiteral("search \"%1\"").arg(texts.at(i)), searches[i]);
    reportRuns(QStringLiteral("one search, all texts"), all);

    search->setCurrentText(QStringLiteral("春风"));
    report("next (下个)", timeIt([&]() { page->searchNext(); }));
    report("previous (上个)", timeIt([&]() { page->searchPrev(); }));
    auto *filter = page->findChild<QPushButton *>(QStringLiteral("filterPushButton"));
    // The two clicks are a pair: the second undoes the first and brings back the filtered list for
    // what follows.
    report("filter toggle to all rows", timeIt([&]() { filter->click(); }));
    report("filter toggle to results", timeIt([&]() { filter->click(); }));

    page->findChild<QRadioButton *>(QStringLiteral("matchFlagUserRadioButton"))->setChecked(true);
    auto *user = page->findChild<QComboBox *>(QStringLiteral("matchFlagUserComboBox"));
    // The entry is looked up by its stored data, not by position, so reordering the box does not
    // matter.
    report("length class 四字以上", timeIt([&]() { user->setCurrentIndex(user->findData(518)); }));
    page->findChild<QRadioButton *>(QStringLiteral("matchFlagOperRadioButton"))->setChecked(true);

    // The steps of one search, for the search text "春风".
    search->setCurrentText(QStringLiteral("春风"));
    report("  step: clear colours", timeIt([&]() { page->clearSearchResult(); }));
    report("  step: tree highlight", timeIt([&]() { page->highlightSearchResult(); }));
    report("  step: show all rows", timeIt([&]() { page->showAll(); }));
    report("  step: hide non-matching rows", timeIt([&]() { page->showResultsOnly(QStringLiteral("春风")); }));
    report("  step: next", timeIt([&]() { page->searchNext(); }));
    // The figure is the total of ten rounds, each updating both boxes; divide by ten for one
    // search.
    report("  step: record both histories, 10 times", timeIt([&]() {
               for (int i = 0; i < 10; ++i) {
                   updateComboBox(search, QStringLiteral("TemplateDialogSearchString"));
                   updateComboBox(replace, QStringLiteral("TemplateDialogReplaceString"));
               }
           }));
    report("  step: keyword test of every row", timeIt([&]() {
               QListWidget *list = page->getContentList();
               for (int i = 0; i < list->count(); ++i)
                   page->patternSearch(list->item(i)->text(), QStringLiteral("春风"));
           }));

    // As a plain substring "ab1" occurs where i % 97 is 1 or 10 to 19, which is 2275 of 20000
    // contents. The replacement comes after all searches because it alters the texts they look
    // through.
    search->setCurrentText(QStringLiteral("ab1"));
    replace->setCurrentText(QStringLiteral("cd1"));
    report("replace all in the template",
           timeIt([&]() { page->findChild<QPushButton *>(QStringLiteral("replaceAllInTemplatePushButton"))->click(); }));
    report("select another paragraph",
           timeIt([&]() { page->getParagraphList()->setCurrentItem(page->getParagraphList()->topLevelItem(1)); }));
    // Needs the selection of the other paragraph just before it, since making the current item
    // current again would signal no change.
    report("select the large paragraph again",
           timeIt([&]() { page->getParagraphList()->setCurrentItem(page->getParagraphList()->topLevelItem(0)); }));
    return 0;
}
