// Fills a template page from a template with 20,000 contents and times the
// page's searches. Run: bench_templatepage [contents] (offscreen is fine).

#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/comboboxhistory.h"
#include "templates/domparser.h"
#include "templates/templatedialog.h"
#include "templates/xmlwriter.h"
#include "tests/testsupport.h"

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

#include <cstdio>
#include <functional>

namespace {

const QStringList WORDS{"春风", "明月", "山川", "故乡", "少年", "城市", "夜色", "归途", "远方", "花开"};

QString contentText(int i)
{
    return WORDS.at(i % WORDS.size()) + QString::number(i) + WORDS.at((i / 10) % WORDS.size())
           + QStringLiteral("的句子 ab") + QString::number(i % 97);
}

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

double timeIt(const std::function<void()> &run)
{
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    run();
    QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    TestSupport::isolateUserFolders();
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(tessarine);
    const int contents = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;

    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/big.tsm");
    if (!writeTemplate(path, contents)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }

    MainWindow window;
    auto *tabs = new QTabWidget(&window);
    tabs->setObjectName(QStringLiteral("mainTabWidget"));
    window.setCentralWidget(tabs);
    window.resize(1400, 900);
    window.show();
    auto *page = new TemplateDialog(&window);
    page->setSizes(window.width());

    const double fill = timeIt([&]() {
        DomParser parser(page->getParagraphList());
        parser.readFile(path);
        parser.setTreeWidgetContent();
        page->title = parser.title();
        tabs->addTab(page, QIcon(QStringLiteral(":/Images/Template.png")), page->title);
        page->getParagraphList()->setCurrentItem(page->getParagraphList()->topLevelItem(0));
    });
    std::printf("contents: %d, rows in the list: %d\n", contents, page->getContentList()->count());
    std::printf("%-40s %9.1f ms\n", "open and fill the page", fill);

    auto *search = page->findChild<QComboBox *>(QStringLiteral("searchComboBox"));
    auto *replace = page->findChild<QComboBox *>(QStringLiteral("replaceComboBox"));
    auto report = [](const char *what, double ms) { std::printf("%-40s %9.1f ms\n", what, ms); };

    for (const QString &text : {QStringLiteral("春"), QStringLiteral("春风"), QStringLiteral("春风1"),
                                QStringLiteral("明月 ab"), QStringLiteral("zzz"), QString()}) {
        const double ms = timeIt([&]() { search->setCurrentText(text); });
        report(qPrintable(QStringLiteral("search \"%1\"").arg(text)), ms);
    }
    search->setCurrentText(QStringLiteral("春风"));
    report("next (下个)", timeIt([&]() { page->searchNext(); }));
    report("previous (上个)", timeIt([&]() { page->searchPrev(); }));
    auto *filter = page->findChild<QPushButton *>(QStringLiteral("filterPushButton"));
    report("filter toggle to all rows", timeIt([&]() { filter->click(); }));
    report("filter toggle to results", timeIt([&]() { filter->click(); }));

    page->findChild<QRadioButton *>(QStringLiteral("matchFlagUserRadioButton"))->setChecked(true);
    auto *user = page->findChild<QComboBox *>(QStringLiteral("matchFlagUserComboBox"));
    report("length class 四字以上", timeIt([&]() { user->setCurrentIndex(user->findData(518)); }));
    page->findChild<QRadioButton *>(QStringLiteral("matchFlagOperRadioButton"))->setChecked(true);

    // The steps of one search, for the search text "春风".
    search->setCurrentText(QStringLiteral("春风"));
    report("  step: clear colours", timeIt([&]() { page->clearSearchResult(); }));
    report("  step: tree highlight", timeIt([&]() { page->highlightSearchResult(); }));
    report("  step: show all rows", timeIt([&]() { page->showAll(); }));
    report("  step: hide non-matching rows", timeIt([&]() { page->showResultsOnly(QStringLiteral("春风")); }));
    report("  step: next", timeIt([&]() { page->searchNext(); }));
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

    search->setCurrentText(QStringLiteral("ab1"));
    replace->setCurrentText(QStringLiteral("cd1"));
    report("replace all in the template",
           timeIt([&]() { page->findChild<QPushButton *>(QStringLiteral("replaceAllInTemplatePushButton"))->click(); }));
    report("select another paragraph",
           timeIt([&]() { page->getParagraphList()->setCurrentItem(page->getParagraphList()->topLevelItem(1)); }));
    report("select the large paragraph again",
           timeIt([&]() { page->getParagraphList()->setCurrentItem(page->getParagraphList()->topLevelItem(0)); }));
    return 0;
}
