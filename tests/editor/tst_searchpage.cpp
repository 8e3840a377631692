/*
 * Drives the search page of one real MainWindow, shared by all tests, through its form widgets,
 * and checks the results table, the settings and the URLs that come out. A typical test writes
 * files into a fresh temporary folder, calls search() to fill the form and wait for
 * searchFinished, then compares filesTable and the status label with hand-computed values. The web
 * search tests use the main window's search box instead, and a UrlCatcher registered with
 * QDesktopServices records what would have been opened. Since the window outlives each test,
 * init() resets the folder, the caught URLs and two settings, and tests undo other changes that
 * would disturb later ones.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdiarea.h"
#include "editor/mdichild.h"
#include "editor/searchdialog.h"
#include "editor/searchresulttable.h"
#include "templates/templatedialog.h"
#include "tests/editor/documentfiles.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextCodec>
#include <QUrlQuery>
#include <memory>

#include <unistd.h>

namespace {

// Column indexes in filesTable, which must follow the table's layout. SERIAL counts hits from 0
// across all pages while LINE counts file lines from 1, so the first hit of a file with a hit on
// each line shows 0 and 1.
const int CHECK = 0;
const int LINE = 2;
const int TEXT = 4;
const int SERIAL = 6;

// Finds a widget of the search page by its object name, through the global window pointer so that
// free functions can use it too. The warning names the missing widget before the null result
// reaches the caller.
template <typename T>
T *pageChild(const char *name)
{
    T *child = gp_mainWindow->searchDialog->findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning() << "no child" << name;
    return child;
}

QPushButton *button(const char *name)
{
    return pageChild<QPushButton>(name);
}

// Reads the label afresh on each call, so it reflects the last search or filter change.
QString summary()
{
    return pageChild<QLabel>("statusLabel")->text();
}

// 250 hit lines "山水" + 0..59 x, one a line.
QByteArray hitLines(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("山水").toUtf8() + QByteArray(i % 60, 'x') + '\n';
    return text;
}

// Covers the rows of the current page, in table order, not the whole result list.
QStringList columnTexts(int column)
{
    QTableWidget *table = gp_mainWindow->searchDialog->filesTable;
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls init() before each test
// and before each row of a _data table. Later tests therefore see the window as earlier ones left
// it, apart from what init() resets.
class TestSearchPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pagingFilterAndSummary();
    void unreadableFilesInTheSummary();
    void cellMarkup_data();
    void cellMarkup();
    void resultsPerPage_data();
    void resultsPerPage();
    void checkCopyDeleteAndHeader();
    void saveCheckedAsAtomTemplate();
    void openHit_data();
    void openHit();
    void cancelInsideALargeFile();
    void webSearch_data();
    void webSearch();
    void webSearchNeedsAHost();
    void historiesTabAndRefusals();

private:
    // Searches the folder with the page's own form; waits for its end.
    void search(const QString &folder, const QString &include, const QString &exclude = QString(),
                const QString &patterns = QStringLiteral("*"));
    void closeDocuments();

    // Reset by hand in cleanupTestCase(): left to the destructor, it would go last, after the
    // folders and the catcher declared below it.
    std::unique_ptr<MainWindow> window;
    // Holds the copy of the program folder the window runs on, so it has to exist as long as the
    // window does.
    std::unique_ptr<QTemporaryDir> program;
    // Replaced in init(), which also deletes the files of the preceding test.
    std::unique_ptr<QTemporaryDir> dir;
    // Borrowed from window, not owned; it is not to be used after window.reset().
    SearchDialog *page = nullptr;
    TestSupport::UrlCatcher catcher;
    // A reference into catcher, so it has to be declared after it; clearing this list clears the
    // catcher's own.
    QList<QUrl> &openedUrls = catcher.urls;
};

void TestSearchPage::initTestCase()
{
    // Settings and program folder are prepared before the window is constructed, so that its
    // constructor already meets the cleared settings and the copied folder.
    TestSupport::clearSettings();
    program = std::make_unique<QTemporaryDir>();
    TestSupport::useProgramFolderCopy(*program);
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // pluginManager can still be null once the window is exposed, so the event loop runs for up to
    // 15 seconds until it is set.
    QTRY_VERIFY_WITH_TIMEOUT(window->pluginManager, 15000);
    page = window->searchDialog;
    QVERIFY(page);
    // Both schemes go to the catcher: web searches open https URLs, and a hit in a file that is
    // neither document nor template opens a file URL. No browser or outside program starts during
    // the tests.
    for (const char *scheme : {"https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
}

void TestSearchPage::cleanupTestCase()
{
    // The handlers are removed while the catcher still exists, because QDesktopServices keeps a
    // plain pointer to it.
    for (const char *scheme : {"https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    closeDocuments();
    window.reset();
}

void TestSearchPage::init()
{
    dir = std::make_unique<QTemporaryDir>();
    openedUrls.clear();
    // pagingFilterAndSummary() leaves the filter on with both limits at 300, which would hide the
    // short hits of the tests that follow.
    pageChild<QCheckBox>("characterCountCheckBox")->setChecked(false);
    // Puts the page size back to its default of 100, on which the row counts in the tests rely.
    QSettings().remove(QStringLiteral("SearchResultsPerPage"));
}

void TestSearchPage::closeDocuments()
{
    // subWindowList() returns a list of its own, so closing windows inside the loop does not
    // disturb the iteration.
    for (QMdiSubWindow *sub : window->mdiArea->subWindowList()) {
        // With the modified flag cleared, the close finds no unsaved changes to ask about.
        // Subwindows holding another kind of widget are just closed.
        if (auto *child = qobject_cast<MdiChild *>(sub->widget()))
            child->document()->setModified(false);
        sub->close();
    }
}

// Sets all four text fields each time, so nothing from an earlier search is left in the form. A
// failed QVERIFY in here returns from this helper, not from the test that called it.
void TestSearchPage::search(const QString &folder, const QString &include, const QString &exclude,
                            const QString &patterns)
{
    pageChild<QComboBox>("dirComboBox")->setEditText(folder);
    pageChild<QComboBox>("fileComboBox")->setEditText(patterns);
    page->includeComboBox->setEditText(include);
    pageChild<QComboBox>("excludeComboBox")->setEditText(exclude);
    // The spy has to exist before the click, or a signal sent during the click would be missed.
    QSignalSpy finished(page, &SearchDialog::searchFinished);
    button("findButton")->click();
    // The count is checked first because wait() looks for a further signal: if the search had
    // already ended inside the click, waiting would run into the timeout.
    QVERIFY(finished.count() == 1 || finished.wait(60000));
}

// Walks 250 hits over three pages of 100, 100 and 50 and back again, then narrows them by length.
// The filter works on the hits already found; no second search is started.
void TestSearchPage::pagingFilterAndSummary()
{
    writeFile(dir->filePath(QStringLiteral("a.txt")), hitLines(250));
    search(dir->path(), QStringLiteral("山水"));
    QCOMPARE(summary(), QStringLiteral("共查找到250个结果, 其中过滤掉0个, 剩余250个 (双击打开相应文件)"));
    QTableWidget *table = page->filesTable;
    QCOMPARE(table->rowCount(), 100);
    QVERIFY(button("nextPageButton")->isEnabled());
    QVERIFY(!button("prevPageButton")->isEnabled());

    button("nextPageButton")->click();
    QCOMPARE(table->rowCount(), 100);
    QCOMPARE(table->item(0, SERIAL)->text(), QStringLiteral("100"));
    QCOMPARE(table->item(0, LINE)->text(), QStringLiteral("101"));
    QVERIFY(button("nextPageButton")->isEnabled());
    QVERIFY(button("prevPageButton")->isEnabled());
    button("nextPageButton")->click();
    QCOMPARE(table->rowCount(), 50);
    QCOMPARE(table->item(49, LINE)->text(), QStringLiteral("250"));
    QVERIFY(!button("nextPageButton")->isEnabled());
    button("prevPageButton")->click();
    button("prevPageButton")->click();
    QCOMPARE(table->item(0, SERIAL)->text(), QStringLiteral("0"));
    QVERIFY(!button("prevPageButton")->isEnabled());

    // Lengths 2 to 61, "山水" and 0..59 x: 10 to 50 keeps 41 of every 60.
    pageChild<QSpinBox>("minSpinBox")->setValue(10);
    pageChild<QSpinBox>("maxSpinBox")->setValue(50);
    pageChild<QCheckBox>("characterCountCheckBox")->setChecked(true);
    // Counts the expected hits independently of the page. Four full cycles of 60 keep 4 * 41 =
    // 164, and the last ten lines, of lengths 2 to 11, add those of length 10 and 11: 166 kept, 84
    // filtered out.
    int kept = 0;
    for (int i = 0; i < 250; ++i)
        kept += (i % 60 + 2 >= 10 && i % 60 + 2 <= 50);
    QCOMPARE(summary(), QStringLiteral("共查找到250个结果, 其中过滤掉%1个, 剩余%2个 (双击打开相应文件)").arg(250 - kept).arg(kept));
    QCOMPARE(table->rowCount(), 100);
    for (const QString &text : columnTexts(TEXT))
        QVERIFY2(text.size() >= 10 && text.size() <= 50, qPrintable(text));
    QCOMPARE(QSettings().value(QStringLiteral("SearchDialogCharacterCountEnabled")).toBool(), true);

    // No hit passes: an empty table, and the summary says so.
    pageChild<QSpinBox>("maxSpinBox")->setValue(300);
    pageChild<QSpinBox>("minSpinBox")->setValue(300);
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(summary(), QStringLiteral("共查找到250个结果, 其中过滤掉250个, 剩余0个 (双击打开相应文件)"));
    QVERIFY(!button("nextPageButton")->isEnabled());
}

// A file that cannot be read is reported in the summary with its path, without a message box, and
// does not keep the hit in a.txt from being found.
void TestSearchPage::unreadableFilesInTheSummary()
{
    writeFile(dir->filePath(QStringLiteral("a.txt")), "word\n");
    const QString unreadable = dir->filePath(QStringLiteral("b.txt"));
    // Root opens every file: one that fails on read stands in.
    if (::geteuid() == 0) {
        // Permission bits do not stop root, but reading this file from offset 0 fails because
        // nothing is mapped there. The summary is expected to show the link's path, not its
        // target.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), unreadable));
    } else {
        writeFile(unreadable, "word\n");
        // Empty permissions make opening fail for an ordinary user. The file can still be deleted
        // with the folder, since that depends on the folder's permissions.
        QVERIFY(QFile::setPermissions(unreadable, QFileDevice::Permissions()));
    }
    TestSupport::MessageBoxCloser closer;
    search(dir->path(), QStringLiteral("word"));
    QVERIFY(closer.texts.isEmpty());
    QCOMPARE(summary(), QStringLiteral("共查找到1个结果, 其中过滤掉0个, 剩余1个 (双击打开相应文件); 无法读取1个文件: ")
                            + unreadable);
}

void TestSearchPage::cellMarkup_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("words");
    // '^' under each character drawn on the highlight.
    QTest::addColumn<QString>("marked");
    QTest::newRow("markup in the line is text")
        << QStringLiteral("<b>粗</b>体") << QStringList{QStringLiteral("粗")} << QStringLiteral("   ^     ");
    QTest::newRow("a word found in the tags")
        << QStringLiteral("<font color=red>x</font>") << QStringList{QStringLiteral("font")}
        << QStringLiteral(" ^^^^              ^^^^ ");
    QTest::newRow("entities and blanks kept")
        << QStringLiteral("a &amp;  b") << QStringList{QStringLiteral("amp")} << QStringLiteral("   ^^^    ");
    // The two words share a character: the first covers positions 0 and 1, the second 1 and 2. The
    // marks have to merge into one run of three without repeating text.
    QTest::newRow("overlapping words")
        << QStringLiteral("山水天下") << QStringList{QStringLiteral("山水"), QStringLiteral("水天")}
        << QStringLiteral("^^^ ");
}

// Renders the HTML from highlightedLine() in a QTextDocument and checks two things: the plain text
// equals the source line, so nothing was taken as markup or lost, and the background colour lies
// under exactly the expected characters.
void TestSearchPage::cellMarkup()
{
    QFETCH(QString, line);
    QFETCH(QStringList, words);
    QFETCH(QString, marked);
    QTextDocument document;
    document.setHtml(highlightedLine(line, words));
    // toPlainText() turns no-break spaces into ordinary ones, so the double blank may be preserved
    // either way.
    QCOMPARE(document.toPlainText(), line);
    QString drawn;
    // Each fragment is a run of equally formatted text. Writing one mark per character gives a
    // string as long as the line, whatever way the HTML is split into tags. Only the first block
    // is read, as a cell holds one line.
    for (QTextBlock::iterator it = document.begin().begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const bool on = fragment.charFormat().background().color() == QColor(QStringLiteral("#3399FF"));
        drawn += QString(fragment.length(), on ? QLatin1Char('^') : QLatin1Char(' '));
    }
    QCOMPARE(drawn, marked);
}

void TestSearchPage::resultsPerPage_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("perPage");
    QTest::newRow("absent") << QVariant() << 100;
    QTest::newRow("not allowed") << QVariant(30) << 100;
    QTest::newRow("allowed, as text") << QVariant(QStringLiteral("50")) << 50;
    QTest::newRow("largest") << QVariant(10000) << 10000;
    QTest::newRow("no number") << QVariant(QStringLiteral("many")) << 100;
}

// An invalid QVariant writes nothing, and init() has removed the key, so the "absent" row really
// tests a missing setting. Values outside the allowed sizes, such as 30, and text that is no
// number fall back to 100.
void TestSearchPage::resultsPerPage()
{
    QFETCH(QVariant, stored);
    QFETCH(int, perPage);
    if (stored.isValid())
        QSettings().setValue(QStringLiteral("SearchResultsPerPage"), stored);
    QCOMPARE(page->getResultsPerPage(), perPage);
}

void TestSearchPage::checkCopyDeleteAndHeader()
{
    writeFile(dir->filePath(QStringLiteral("a.txt")), "t0 word\nt1 word\nt2 word\nt3 word\n");
    search(dir->path(), QStringLiteral("word"));
    QTableWidget *table = page->filesTable;
    QCOMPARE(table->rowCount(), 4);

    table->item(1, CHECK)->setCheckState(Qt::Checked);
    table->item(3, CHECK)->setCheckState(Qt::Checked);
    for (QAction *action : table->actions()) {
        if (action->text() == QStringLiteral("复制"))
            action->trigger();
    }
    // Each copied line is followed by U+2029, the paragraph separator, including the last one.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("t1 word\u2029t3 word\u2029"));
    for (QAction *action : table->actions()) {
        if (action->text() == QStringLiteral("删除"))
            action->trigger();
    }
    // Deleting takes the checked rows 1 and 3 out of the table, so the former row 2 is now row 1.
    QCOMPARE(columnTexts(TEXT), (QStringList{QStringLiteral("t0 word"), QStringLiteral("t2 word")}));
    // Nothing checked copies an empty text.
    table->item(0, CHECK)->setCheckState(Qt::Unchecked);
    page->copySelectedItems();
    QCOMPARE(QApplication::clipboard()->text(), QString());

    // Selection and boxes follow each other.
    table->selectRow(0);
    QCOMPARE(table->item(0, CHECK)->checkState(), Qt::Checked);
    table->selectRow(1);
    QCOMPARE(table->item(0, CHECK)->checkState(), Qt::Unchecked);
    QCOMPARE(table->item(1, CHECK)->checkState(), Qt::Checked);

    auto *header = qobject_cast<SearchResultHeader *>(table->horizontalHeader());
    QVERIFY(header);
    // Clicks the middle of a section. The x position is relative to the viewport, which is also
    // the widget that receives header clicks.
    const auto pressSection = [header](int section) {
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    };
    // The press on section 0 toggles: the first checks and selects all rows, the next one clears
    // them. The press on section 3 in between must leave that state alone, or the last press would
    // toggle the wrong way.
    pressSection(0);
    QVERIFY(header->isSelectAllChecked());
    for (int row = 0; row < table->rowCount(); ++row) {
        QCOMPARE(table->item(row, CHECK)->checkState(), Qt::Checked);
        QVERIFY(table->item(row, TEXT)->isSelected());
    }
    // Another section takes no press.
    pressSection(3);
    QVERIFY(header->isSelectAllChecked());
    pressSection(0);
    QVERIFY(!header->isSelectAllChecked());
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(table->item(row, CHECK)->checkState(), Qt::Unchecked);

    // The deleted hits come back with the page.
    search(dir->path(), QStringLiteral("word"));
    // Deleting removed rows from the table, not lines from the file, so a new search finds all
    // four again.
    QCOMPARE(table->rowCount(), 4);
}

// Rows 0 and 2 are checked and row 1 is not, which shows that the template takes the checked hits
// alone and keeps their order.
void TestSearchPage::saveCheckedAsAtomTemplate()
{
    writeFile(dir->filePath(QStringLiteral("a.txt")), "first word\nsecond word\nthird word\n");
    search(dir->path(), QStringLiteral("word"));
    QTableWidget *table = page->filesTable;
    table->item(0, CHECK)->setCheckState(Qt::Checked);
    table->item(2, CHECK)->setCheckState(Qt::Checked);
    // The proposed name comes from the include text, "word", inside the Templates/Atom folder
    // below the current directory.
    const QString expected = QDir::currentPath() + QStringLiteral("/Templates/Atom/word.tsm");
    QString proposed;
    // The answer is set up before the action is triggered, because the dialog opens during the
    // trigger.
    TestSupport::answerNextFileDialog(true, &proposed);
    TestSupport::MessageBoxCloser closer;
    page->saveAsAtomTemplateAct->trigger();
    QCOMPARE(proposed, expected);
    QTRY_VERIFY(QFile::exists(expected));
    // Stored as Base64 by default.
    QByteArray bytes = readAll(expected);
    // Accepts both forms: plain XML is used as it is, anything else is decoded first, so that the
    // text can be searched below.
    if (!bytes.startsWith("<?xml"))
        bytes = QByteArray::fromBase64(bytes);
    const QString saved = QString::fromUtf8(bytes);
    QVERIFY2(saved.contains(QLatin1String("first word")) && saved.contains(QLatin1String("third word"))
                 && !saved.contains(QLatin1String("second word")),
             qPrintable(saved));
    QVERIFY(saved.indexOf(QLatin1String("first word")) < saved.indexOf(QLatin1String("third word")));
    // Saving also opens the new template as a page, with one list entry per checked hit. It is
    // closed at the end so that later tests do not find it open.
    TemplateDialog *created = window->currentTemplatePage();
    QVERIFY(created);
    QCOMPARE(created->getContentList()->count(), 2);
    QVERIFY(closer.texts.isEmpty());
    window->closeTemplate(created->fileName);
}

void TestSearchPage::openHit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("include");
    QTest::addColumn<QString>("selected");
    QTest::newRow("document, one word") << QStringLiteral("a.txt") << QStringLiteral("山水") << QStringLiteral("山水");
    // Both words occur in the line; the selection is 天下, which comes first in the line as well as
    // in the include text.
    QTest::newRow("document, two words") << QStringLiteral("a.txt") << QStringLiteral("天下 山水") << QStringLiteral("天下");
    QTest::newRow("template") << QStringLiteral("t.tsm") << QStringLiteral("山水") << QString();
    QTest::newRow("other file") << QStringLiteral("n.md") << QStringLiteral("山水") << QString();
}

// Activating a hit takes one of three ways by file type: a .txt opens in the editor with the word
// selected, a .tsm opens as a template page, and any other file goes to the desktop as a file URL.
void TestSearchPage::openHit()
{
    QFETCH(QString, name);
    QFETCH(QString, include);
    QFETCH(QString, selected);
    const QString path = dir->filePath(name);
    if (name.endsWith(QLatin1String(".tsm")))
        writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"t\">\n<entry title=\"e\">\n<content>"
                            + QStringLiteral("天下山水").toUtf8() + "</content>\n</entry>\n</template>\n");
    else
        writeFile(path, QTextCodec::codecForName("GB18030")->fromUnicode(QStringLiteral("第一行\n第二行\n见到天下的山水\n")));
    search(dir->path(), include);
    QCOMPARE(page->filesTable->rowCount(), 1);
    // Emits the signal directly, in place of a user activating the cell.
    emit page->filesTable->cellActivated(0, 3);

    if (name.endsWith(QLatin1String(".txt"))) {
        MdiChild *child = window->activeMdiChild();
        QVERIFY(child);
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(QFileInfo(child->currentFile).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
        // Block numbers start at 0, so 2 is the third line, where the hit is.
        QCOMPARE(child->textCursor().block().blockNumber(), 2);
        QCOMPARE(child->textCursor().selectedText(), selected);
        closeDocuments();
    } else if (name.endsWith(QLatin1String(".tsm"))) {
        TemplateDialog *opened = window->currentTemplatePage();
        QVERIFY(opened);
        QCOMPARE(QFileInfo(opened->fileName).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
        QVERIFY(opened->autoClose);
        window->closeTemplate(opened->fileName);
        // Closed, it is no longer watched: no reload question when it changes.
        QVERIFY(!gp_fileSystemWatcher->files().contains(QFileInfo(path).absoluteFilePath()));
    } else {
        QCOMPARE(openedUrls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())});
    }
}

void TestSearchPage::cancelInsideALargeFile()
{
    // 200 MB of Big5: read with the Big5 fallback every line is decoded, so
    // the search lasts long enough to be cancelled inside the one file.
    QTextCodec *big5 = QTextCodec::codecForName("Big5-HKSCS");
    QByteArray block;
    int linesPerBlock = 0;
    // One line in 1000 is a hit. A hit line takes 15 bytes and the others 31, so a 4 MiB block
    // holds about 135,000 lines with 135 hits, and 50 blocks about 6,750 hits in all.
    while (block.size() < 4 * 1024 * 1024) {
        block += big5->fromUnicode(++linesPerBlock % 1000 == 0 ? QStringLiteral("遠方的天下山水\n")
                                                               : QStringLiteral("城市夜色燈火閃爍在遠方的街道上\n"));
    }
    const int blocks = 50;
    {
        QFile file(dir->filePath(QStringLiteral("big.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < blocks; ++i)
            QCOMPARE(file.write(block), qint64(block.size()));
    }
    auto *encoding = pageChild<QComboBox>("encodingComboBox");
    encoding->setCurrentText(QStringLiteral("Big5-HKSCS"));
    // The form is filled in here rather than through search(), which would wait for the end and
    // leave no moment to cancel.
    pageChild<QComboBox>("dirComboBox")->setEditText(dir->path());
    pageChild<QComboBox>("fileComboBox")->setEditText(QStringLiteral("*"));
    page->includeComboBox->setEditText(QStringLiteral("山水"));
    pageChild<QComboBox>("excludeComboBox")->setEditText(QString());
    QSignalSpy finished(page, &SearchDialog::searchFinished);
    button("findButton")->click();
    QVERIFY(page->isSearching());
    // Gives the search time to show its progress dialog and to collect some hits; the checks below
    // need both.
    QTest::qWait(200);
    auto *progress = page->findChild<QProgressDialog *>();
    QVERIFY(progress && progress->isVisible());
    QPushButton *cancel = progress->findChild<QPushButton *>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("取消"));
    QVERIFY2(page->isSearching(), "the search ended before it could be cancelled");
    QElapsedTimer timer;
    timer.start();
    cancel->click();
    QVERIFY(finished.count() == 1 || finished.wait(10000));
    const qint64 stopped = timer.elapsed();
    // Restored ahead of the checks on the result, because a failed one returns at once and would
    // leave Big5 set for later tests.
    encoding->setCurrentIndex(0);
    qInfo() << "stopped" << stopped << "ms after the click," << page->results().size() << "hits";
    QVERIFY2(stopped < 1000, qPrintable(QString::number(stopped)));
    // Cancelling keeps the hits found so far. There must be some, but fewer than the file's total,
    // or the search was not stopped inside the file.
    QVERIFY(!page->results().isEmpty());
    QVERIFY(page->results().size() < blocks * (linesPerBlock / 1000));
    // The partial result is shown with the usual paging, at most 100 rows.
    QCOMPARE(page->filesTable->rowCount(), qMin(100, page->results().size()));
    QVERIFY(button("findButton")->isEnabled());
    for (int i = 0; i < page->results().size(); ++i)
        QCOMPARE(page->results().at(i).lineText, QStringLiteral("遠方的天下山水"));
}

// The engine number is the index in searchEngineComboBox. An empty query key marks the engine that
// takes the text as part of the path instead of as a query item.
void TestSearchPage::webSearch_data()
{
    QTest::addColumn<int>("engine");
    QTest::addColumn<QString>("hostKey");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("queryKey");
    QTest::newRow("百度") << 0 << QStringLiteral("WebSearchHostBaidu") << QStringLiteral("/s") << QStringLiteral("wd");
    QTest::newRow("搜狗") << 1 << QStringLiteral("WebSearchHostSogou") << QStringLiteral("/web") << QStringLiteral("query");
    QTest::newRow("360搜索") << 2 << QStringLiteral("WebSearchHost360") << QStringLiteral("/s") << QStringLiteral("q");
    QTest::newRow("必应") << 3 << QStringLiteral("WebSearchHostBing") << QStringLiteral("/search") << QStringLiteral("q");
    QTest::newRow("谷歌") << 4 << QStringLiteral("WebSearchHostGoogle") << QStringLiteral("/search") << QStringLiteral("q");
    QTest::newRow("维基百科") << 5 << QStringLiteral("WebSearchHostWikipedia") << QStringLiteral("/wiki/长 城&x#?/%")
                          << QString();
}

void TestSearchPage::webSearch()
{
    QFETCH(int, engine);
    QFETCH(QString, hostKey);
    QFETCH(QString, path);
    QFETCH(QString, queryKey);
    // Apart from the Chinese text, the characters have a meaning in URLs: unescaped, & would begin
    // another query item and # would cut off the rest as a fragment.
    const QString text = QStringLiteral("长 城&x#?/%");
    // The host ends in a slash, yet the expected paths start with a single one: "/s", not "//s".
    QSettings().setValue(hostKey, QStringLiteral("https://search.example/"));
    window->searchEngineComboBox->setCurrentIndex(engine);
    window->searchLineEdit->setText(text);
    window->searchReturnPressed();
    QCOMPARE(openedUrls.size(), 1);
    // Taking the URL out leaves the list empty, so the count of 1 further down refers to the
    // second search alone.
    const QUrl url = openedUrls.takeFirst();
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.host(), QStringLiteral("search.example"));
    QCOMPARE(url.path(QUrl::FullyDecoded), path);
    if (!queryKey.isEmpty())
        QCOMPARE(QUrlQuery(url).queryItemValue(queryKey, QUrl::FullyDecoded), text);

    // Alt+F11: the editor's selection is the query.
    MdiChild *child = window->createMdiChild();
    child->show();
    child->setPlainText(QStringLiteral("登上八达岭"));
    QTextCursor cursor(child->document());
    // Positions 2 to 5 cover the last three of the five characters, 八达岭.
    cursor.setPosition(2);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    child->setTextCursor(cursor);
    // webSearch() takes the selection from the active document, so the new subwindow is made
    // active first.
    window->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(child->parentWidget()));
    window->webSearch();
    QCOMPARE(openedUrls.size(), 1);
    QCOMPARE(window->searchLineEdit->text(), QStringLiteral("八达岭"));
    // Decoding the whole URL and looking at its end fits both forms, since the text comes last in
    // the query as well as in the path.
    QVERIFY(QUrl::fromPercentEncoding(openedUrls.first().toEncoded()).endsWith(QStringLiteral("八达岭")));
    closeDocuments();
    // webSearchNeedsAHost() relies on the key of engine 0 being absent.
    QSettings().remove(hostKey);
}

// Without a stored host the search opens no URL; it shows a message naming the setting to fill in.
void TestSearchPage::webSearchNeedsAHost()
{
    window->searchEngineComboBox->setCurrentIndex(0);
    window->searchLineEdit->setText(QStringLiteral("长城"));
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    window->searchReturnPressed();
    QVERIFY2(text.contains(QLatin1String("WebSearchHostBaidu")), qPrintable(text));
    QVERIFY(openedUrls.isEmpty());
    // An empty query opens nothing and asks nothing.
    window->searchLineEdit->clear();
    window->searchReturnPressed();
    QVERIFY(openedUrls.isEmpty());
}

// Runs the histories from filling to clearing, then uses the emptied include box for the refusal
// check, so the order of the parts matters.
void TestSearchPage::historiesTabAndRefusals()
{
    writeFile(dir->filePath(QStringLiteral("a.txt")), "alpha beta\n");
    search(dir->path(), QStringLiteral("alpha"));
    search(dir->path(), QStringLiteral("beta"));
    // New texts go in at the front, so "beta" lies above "alpha" after two searches, and this
    // repeat does not move "alpha" up.
    search(dir->path(), QStringLiteral("alpha"));
    QComboBox *include = page->includeComboBox;
    // A text already in the history keeps its place.
    QCOMPARE(include->itemText(0), QStringLiteral("beta"));
    QCOMPARE(include->itemText(1), QStringLiteral("alpha"));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("SearchDialogIncludeText/0")).toString(), QStringLiteral("beta"));
    QCOMPARE(settings.value(QStringLiteral("SearchDialogDirectory/0")).toString(), dir->path());

    // The tab follows the include box.
    QTabWidget *tabs = window->mainTabWidget;
    include->setEditText(QStringLiteral("山水"));
    QCOMPARE(tabs->tabText(tabs->indexOf(page)), QStringLiteral("山水"));
    QCOMPARE(tabs->tabToolTip(tabs->indexOf(page)), QStringLiteral("搜索: 山水"));

    // Clears the stored lists and the edit texts as well; the tab title follows the include box
    // and becomes empty.
    page->clearHistories();
    for (const char *name : {"fileComboBox", "dirComboBox", "excludeComboBox"})
        QCOMPARE(pageChild<QComboBox>(name)->count(), 0);
    QCOMPARE(include->count(), 0);
    QCOMPARE(tabs->tabText(tabs->indexOf(page)), QString());
    QCOMPARE(tabs->tabToolTip(tabs->indexOf(page)), QStringLiteral("搜索: "));
    for (const char *group : {"SearchDialogIncludeText", "SearchDialogExcludeText", "SearchDialogFile",
                              "SearchDialogDirectory"}) {
        settings.beginGroup(QLatin1String(group));
        QVERIFY(settings.childKeys().isEmpty());
        settings.endGroup();
    }

    // Escape never closes the page; an empty include text is refused.
    window->search();
    QVERIFY(page->isVisible());
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Escape);
    QVERIFY(page->isVisible());
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    // The include box is still empty after clearHistories(), which is what brings up the message.
    button("findButton")->click();
    QCOMPARE(text, QStringLiteral("请输入要搜索的字符串！"));
    QVERIFY(button("findButton")->isEnabled());
    QCOMPARE(page->filesTable->rowCount(), 0);

    // Closing the tab keeps the page; the search command brings it back.
    tabs->removeTab(tabs->indexOf(page));
    window->search();
    QVERIFY(tabs->indexOf(page) >= 0);
    QCOMPARE(tabs->currentWidget(), page);
}

// The moc output is included below because the Q_OBJECT class is defined in a .cpp file; without
// it the meta-object code would be missing at link time.
TESSARINE_TEST_MAIN(TestSearchPage)
#include "tst_searchpage.moc"
