/*
 * Drives a real main window through opening, saving, closing and reloading templates, then checks
 * the tabs, the files on disk and the database rows that result. A test usually writes its own
 * input under the current directory, opens it through openTemplate and edits the page's tree items
 * directly. Such edits are followed by an explicit setTemplateModified, which the saving tests
 * depend on. Calls that raise a modal box block until it is answered, so the answer has to be
 * registered before the call. The fixture's window and the working directory are shared by the
 * helpers, and init and cleanup surround each run.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdichild.h"
#include "generation/textblockuserdata.h"
#include "templates/templatedialog.h"
#include "templates/templateitem.h"
#include "tests/language/worddbfixture.h"
#include "tests/templates/pagefixture.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

namespace {

// Entries are numbered from 0 and contents carry both indexes, so a test can tell from the text
// alone which row it sees. With 2 entries and 2 contents the rows are c0-0, c0-1, c1-0 and c1-1.
// The title goes in as it is, so it must hold no characters that XML reserves.
QByteArray templateXml(const QString &title, int entries, int contents)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template";
    // A null title leaves the attribute out altogether, which the "no title" case needs; an empty
    // but non-null string would still write title="".
    if (!title.isNull())
        xml += " title=\"" + title.toUtf8() + "\"";
    xml += ">\n";
    for (int e = 0; e < entries; ++e) {
        xml += "<entry title=\"e" + QByteArray::number(e) + "\">";
        for (int c = 0; c < contents; ++c)
            xml += "<content>c" + QByteArray::number(e) + "-" + QByteArray::number(c) + "</content>";
        xml += "</entry>\n";
    }
    return xml + "</template>\n";
}

// Relative paths are taken from the current directory, and existing content is replaced. A failed
// check returns from this helper only: the test is marked as failed, but the caller goes on
// running.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // QFile creates the file but not its folders, so names such as 写作/游记.tsm need the parent
    // folder made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Presses the message-box button whose text is given and keeps the box's text and button texts.
void pressButtonLabelled(const QString &label, QString *text, QStringList *buttons)
{
    // The handler copies the two pointers and the label, and runs later, while the box is open.
    // The strings that the pointers refer to must therefore outlive the call that raises the box.
    TestSupport::answerNextModal([=](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        // Another kind of window is closed rather than left open, because the blocked call under
        // test would otherwise not return. The text and the list then stay as they were, and the
        // caller's comparisons fail.
        if (!box) {
            widget->close();
            return;
        }
        *text = box->text();
        QAbstractButton *press = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            // Only action buttons are listed, so a standard button such as Cancel does not count
            // towards the number of choices a test expects.
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                *buttons << button->text();
            if (button->text() == label)
                press = button;
        }
        // A null label matches no button that has a text, so callers pass QString() to dismiss the
        // box with reject while still collecting what it showed.
        if (press)
            press->click();
        else
            box->reject();
    });
}

// Accepts a file dialog with the given file (none: as proposed), typed into its name field.
void acceptFileDialog(QFileDialog *dialog, const QString &file = QString())
{
    if (!file.isEmpty()) {
        // This is the object name of the name field in Qt's own file dialog. Typing into it gives
        // the path as a user would, while selectFile is the fallback when no such field is found.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (edit)
            edit->setText(file);
        else
            dialog->selectFile(file);
    }
    // QFileDialog makes done() protected, whereas it is public in QDialog. The cast only opens
    // access: the call is virtual and still reaches the file dialog's own handling of the entered
    // name.
    static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
}

} // namespace

// Qt Test finds the private slots by itself and runs them in the order of declaration. A slot
// ending in _data fills the table for the slot of the same name without that ending, which then
// runs once for each row.
class TestTemplateIo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and does so for each data
    // row too, so rows do not share a window.
    void init();
    void cleanup();

    void openingTheSameFileGivesOneTab();
    void tabText_data();
    void tabText();
    void indexInsertsAtThatPosition();
    void missingFileAsksWithThreeButtons();
    void deeplyNestedFileIsRefused_data();
    void deeplyNestedFileIsRefused();
    void similarTemplatesAreSearchedInTheCatalogue();
    void atomNamesStayInTheAtomFolder();

    void saveKeepsBackupAndClearsMark();
    void saveAllWritesOnlyModifiedPages();
    void failedSaveLeavesFilesAsTheyWere();
    void backupFolderStopsTheSave();
    void saveAsOntoExistingFileKeepsBackup();

    void databaseFileOpensItsFirstTable();
    void pairRowsShowAndSave_data();
    void pairRowsShowAndSave();
    void pairRowWithoutSeparatorStopsTheSave();
    void threeColumnsAreRefused();
    void blankRowsAreNotSaved();
    void leftoverTableStopsTheRebuild();
    void oddTableNamesSurvive_data();
    void oddTableNamesSurvive();

    void referenceSelectsEntryAndRow_data();
    void referenceSelectsEntryAndRow();
    void closingModifiedPageAsks();
    void exitQuestionListsModifiedPages();
    void autoCloseRemovesOnlyUnmodifiedOthers();
    void reloadClosesAndReopensAtTheSamePlace();
    void createdTemplateIsWrittenTwiceAndRegistered_data();
    void createdTemplateIsWrittenTwiceAndRegistered();
    void wordListShowsSortedSynonyms();
    void activatedContentReplacesParagraph_data();
    void activatedContentReplacesParagraph();
    void readOnlyAndContainingFolderFollowTheClickedTab();
    void cursorInGeneratedParagraphBringsItsPageForward();

private:
    // Turns a tab position into its page. Positions shift when tabs are opened, closed or moved,
    // so tests that open more pages look the index up again with indexOf.
    TemplateDialog *page(int tab) const { return TemplateDialog::fromWidget(tabs()->widget(tab)); }
    TemplateDialog *current() const { return window->currentTemplatePage(); }
    QTabWidget *tabs() const { return window->mainTabWidget; }
    // Built at the time of the call from the current directory, so it must be used only after init
    // has prepared the fixture.
    QString atomDatabase() const { return QDir::current().absoluteFilePath(QStringLiteral("Dictionary/原子模板.db")); }
    // Opens a template written from xml under the program folder.
    TemplateDialog *openWritten(const QString &name, const QByteArray &xml, bool autoClose = false);

    TestSupport::WindowFixture fixture;
    // A reference to the fixture's own pointer, not a second owner. It follows whatever window the
    // fixture holds, and it has to be declared after the fixture it is bound to.
    std::unique_ptr<MainWindow> &window = fixture.window;
};

void TestTemplateIo::init()
{
    fixture.setUp();
    // Tests that save a template read it back by decoding Base64, so the setting is put in place
    // before each run instead of relying on a default.
    QSettings().setValue(QStringLiteral("EncryptTemplate"), 1);
}

void TestTemplateIo::cleanup()
{
    fixture.tearDown();
}

// Writes the file and opens it in the foreground page. A non-zero result from openTemplate gives
// null. A zero result gives the page that is current afterwards, which is the new one only if the
// opening really brought it forward.
TemplateDialog *TestTemplateIo::openWritten(const QString &name, const QByteArray &xml, bool autoClose)
{
    writeFile(name, xml);
    if (window->openTemplate(name, QString(), -1, autoClose, TEMPLATE_TYPE_TSM_FILE, false) != 0)
        return nullptr;
    return current();
}

// Opens one file under three spellings: relative, absolute and with "." and ".." parts. The page
// stores the absolute path, and all three must lead to the same tab.
void TestTemplateIo::openingTheSameFileGivesOneTab()
{
    TemplateDialog *first = openWritten(QStringLiteral("Templates/周记.tsm"), templateXml(QStringLiteral("周记"), 2, 2));
    QVERIFY(first);
    const int count = tabs()->count();
    const int position = tabs()->indexOf(first);
    QCOMPARE(first->fileName, QDir::current().absoluteFilePath(QStringLiteral("Templates/周记.tsm")));
    QCOMPARE(tabs()->tabToolTip(position), QStringLiteral("模板: ") + first->fileName);

    // Another page is opened in between, so that the next call has to bring the first one back
    // instead of finding it already current. This is the one tab that count + 1 allows for.
    openWritten(QStringLiteral("Templates/other.tsm"), templateXml(QStringLiteral("other"), 1, 1));
    QCOMPARE(window->openTemplate(first->fileName), 0);
    QCOMPARE(tabs()->count(), count + 1);
    QCOMPARE(tabs()->currentWidget(), first);
    QCOMPARE(window->openTemplate(QStringLiteral("./Templates/../Templates/周记.tsm")), 0);
    QCOMPARE(tabs()->count(), count + 1);
    QCOMPARE(tabs()->indexOf(first), position);
    // The tab bar and the window's list of pages are kept separately, so the list is checked for a
    // second entry as well.
    QCOMPARE(window->templateDialogList.count(first), 1);
    // The first entry and its first row are current.
    QCOMPARE(first->getParagraphList()->currentItem()->text(0), QStringLiteral("e0"));
    QCOMPARE(first->getContentList()->currentRow(), 0);
}

// The title wins over the file name. Without one, the name is shown with a lower-case .tsm cut
// off, so 写作/游记.tsm gives 游记 while 游记.TSM keeps its suffix. For LOWER.tsm the text comes from the
// file that was found, hence "lower".
void TestTemplateIo::tabText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << "Templates/x.tsm" << "周记" << "周记";
    QTest::newRow("no title") << "写作/游记.tsm" << QString() << "游记";
    QTest::newRow("upper-case suffix") << "游记.TSM" << QString() << "游记.TSM";
    QTest::newRow("lower-case fallback") << "LOWER.tsm" << QString() << "lower";
}

void TestTemplateIo::tabText()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Only the lower-case form of "LOWER.tsm" exists.
    writeFile(file == QLatin1String("LOWER.tsm") ? file.toLower() : file, templateXml(title, 1, 1));
    QCOMPARE(window->openTemplate(file), 0);
    QVERIFY(current());
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), text);
}

// With three pages already open, index 2 lies inside the tab bar and not at its end. The new page
// must take that place and become current, which an append would not do.
void TestTemplateIo::indexInsertsAtThatPosition()
{
    for (const char *name : {"Templates/a.tsm", "Templates/b.tsm", "Templates/c.tsm"})
        QVERIFY(openWritten(QLatin1String(name), templateXml(QStringLiteral("t"), 1, 1)));
    writeFile(QStringLiteral("Templates/d.tsm"), templateXml(QStringLiteral("d"), 1, 1));
    QCOMPARE(window->openTemplate(QStringLiteral("Templates/d.tsm"), QString(), 2), 0);
    QCOMPARE(tabs()->currentIndex(), 2);
    QCOMPARE(tabs()->tabText(2), QStringLiteral("d"));
    // The tab text comes from the title, so the file name is checked too, to show that page and
    // label belong together.
    QVERIFY(page(2)->fileName.endsWith(QLatin1String("/Templates/d.tsm")));
}

// A missing file is not reported as an error code: the call asks, and returns 0 even when the
// question is dismissed. Tests that expect a page must therefore look at current() and not at the
// result alone.
void TestTemplateIo::missingFileAsksWithThreeButtons()
{
    const int count = tabs()->count();
    const int pages = window->templateDialogList.size();
    QString text;
    QStringList buttons;
    // A null label dismisses the question, so neither a file nor a page may come of it.
    pressButtonLabelled(QString(), &text, &buttons);
    QCOMPARE(window->openTemplate(QStringLiteral("Templates/无此模板.tsm")), 0);
    QCOMPARE(text, QStringLiteral("模板文件不存在，或模板格式错误: Templates/无此模板.tsm"));
    // The lists are joined so that a mismatch prints both in full. The first button carries only
    // the file name, whereas the question shows the path as it was passed in.
    QCOMPARE(buttons.mid(0, 3).join('|'), (QStringList{QStringLiteral("创建模板: 无此模板.tsm"), QStringLiteral("搜索相似模板"),
                                             QStringLiteral("参考提示，改变关键词重新搜索")}).join('|'));
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(tabs()->count(), count);
    QCOMPARE(window->templateDialogList.size(), pages);
}

// The same bytes are tried plain and in Base64, so the depth limit has to hold on both ways of
// reading a file.
void TestTemplateIo::deeplyNestedFileIsRefused_data()
{
    QTest::addColumn<bool>("base64");
    QTest::newRow("plain") << false;
    QTest::newRow("Base64") << true;
}

void TestTemplateIo::deeplyNestedFileIsRefused()
{
    QFETCH(bool, base64);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"深\">";
    // 30000 opening tags are matched by 30000 closing ones, so the XML is well formed and only its
    // depth gives a reason to refuse it. Code that recursed once per level could run out of stack
    // here.
    for (int i = 0; i < 30000; ++i)
        xml += "<entry title=\"e\">";
    for (int i = 0; i < 30000; ++i)
        xml += "</entry>";
    xml += "</template>\n";
    const int count = tabs()->count();
    QString text;
    QStringList buttons;
    pressButtonLabelled(QString(), &text, &buttons);
    // openWritten returns null only for a non-zero result, so this also checks that the refusal is
    // reported to the caller, unlike a dismissed question about a missing file.
    QVERIFY(!openWritten(QStringLiteral("Templates/深.tsm"), base64 ? xml.toBase64() : xml));
    QCOMPARE(text, QStringLiteral("模板文件不存在或模板格式错误!"));
    QCOMPARE(tabs()->count(), count);
}

// Choosing the search button opens the catalogue in place of the missing file. The search box
// receives only the leading part of the name: 人物描写关键词 becomes 人物. Searching must not create the
// file that was asked for.
void TestTemplateIo::similarTemplatesAreSearchedInTheCatalogue()
{
    QString text;
    QStringList buttons;
    pressButtonLabelled(QStringLiteral("搜索相似模板"), &text, &buttons);
    QCOMPARE(window->openTemplate(QStringLiteral("Templates/Atom/人物描写关键词.tsm")), 0);
    TemplateDialog *catalogue = current();
    QVERIFY(catalogue && catalogue->fileName.endsWith(QStringLiteral("/Templates/Atom/原子模板库.tsm")));
    QCOMPARE(catalogue->findChild<QComboBox *>(QStringLiteral("searchComboBox"))->currentText(), QStringLiteral("人物"));
    QVERIFY(!QFile::exists(QStringLiteral("Templates/Atom/人物描写关键词.tsm")));
}

// A name under Templates/Atom must stay directly in that folder. The three names climb out with
// "..", go down into a subfolder, and use a backslash as separator.
void TestTemplateIo::atomNamesStayInTheAtomFolder()
{
    // The first name resolves to this file, because two ".." steps lead from Templates/Atom back
    // to the current directory. As the file exists, the refusal cannot be put down to its absence.
    writeFile(QStringLiteral("outside.tsm"), templateXml(QStringLiteral("o"), 1, 1));
    const int count = tabs()->count();
    TestSupport::MessageBoxCloser closer;
    for (const char *name : {"Templates/Atom/../../outside.tsm", "Templates/Atom/a/b.tsm", "./Templates/Atom/..\\x.tsm"})
        QCOMPARE(window->openTemplate(QLatin1String(name)), int(ERROR_CODE_TEMPLATE_INVALID));
    QCOMPARE(tabs()->count(), count);
}

// Follows one save from start to end: the previous file becomes the backup, the new content is
// stored encoded, and the mark, the status message and the global flag are brought up to date.
void TestTemplateIo::saveKeepsBackupAndClearsMark()
{
    const QByteArray original = templateXml(QStringLiteral("周记"), 2, 2);
    TemplateDialog *p = openWritten(QStringLiteral("Templates/周记.tsm"), original);
    QVERIFY(p);
    // A backup is already there, so the save has to replace it. Keeping the older one would leave
    // these bytes in place of the original.
    writeFile(p->fileName + QStringLiteral(".bak"), "older backup");
    p->getParagraphList()->topLevelItem(0)->setText(0, QStringLiteral("改过"));
    // The index -1 stands for the current tab, as the starred text below shows.
    window->setTemplateModified(true, -1);
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), QStringLiteral("*周记"));

    window->saveTemplate();
    QCOMPARE(readFile(p->fileName + QStringLiteral(".bak")), original);
    const QByteArray saved = readFile(p->fileName);
    // Plain XML would contain "<", which is not in the Base64 alphabet, so this tells the two
    // forms apart before decoding.
    QVERIFY(!saved.contains('<'));
    const QString xml = QString::fromUtf8(QByteArray::fromBase64(saved));
    QVERIFY2(xml.startsWith(QLatin1String("<?xml")) && xml.contains(QStringLiteral("改过")), qPrintable(xml));
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), QStringLiteral("周记"));
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("模板保存成功: ") + p->fileName);
    QVERIFY(!g_templateModified);
    // Watched again after the program's own write.
    QVERIFY(gp_fileSystemWatcher->files().contains(p->fileName));
}

// Pages a and c are marked and b is not. A backup appears only where a file was rewritten, so the
// .bak files show which pages were saved.
void TestTemplateIo::saveAllWritesOnlyModifiedPages()
{
    QList<TemplateDialog *> pages;
    for (const char *name : {"Templates/a.tsm", "Templates/b.tsm", "Templates/c.tsm"})
        pages << openWritten(QLatin1String(name), templateXml(QStringLiteral("t"), 1, 1));
    window->setTemplateModified(true, tabs()->indexOf(pages[0]));
    window->setTemplateModified(true, tabs()->indexOf(pages[2]));
    // The first argument extends the save to all the pages instead of the current one. Page c was
    // opened last and is current, so a's backup is what proves it.
    window->saveTemplate(true, false);
    QVERIFY(QFile::exists(pages[0]->fileName + QStringLiteral(".bak")));
    QVERIFY(!QFile::exists(pages[1]->fileName + QStringLiteral(".bak")));
    QVERIFY(QFile::exists(pages[2]->fileName + QStringLiteral(".bak")));
    // Afterwards no page may carry the star, and the global flag must drop as well, since no
    // modified page remains.
    for (TemplateDialog *p : pages)
        QVERIFY(!tabs()->tabText(tabs()->indexOf(p)).startsWith(QLatin1Char('*')));
    QVERIFY(!g_templateModified);
}

// A save that cannot be completed must change nothing: the link, its earlier backup and the page's
// mark all stay.
void TestTemplateIo::failedSaveLeavesFilesAsTheyWere()
{
    // The page's file is a link into a folder that cannot exist (its parent is a file).
    TemplateDialog *p = openWritten(QStringLiteral("Templates/周记.tsm"), templateXml(QStringLiteral("周记"), 1, 1));
    QVERIFY(p);
    // A regular file stands where the link's target needs a folder, so writing fails whatever
    // rights the user running the test has.
    writeFile(QStringLiteral("blocker"), "a file");
    const QString link = QDir::current().absoluteFilePath(QStringLiteral("Templates/linked.tsm"));
    QVERIFY(QFile::link(QDir::current().absoluteFilePath(QStringLiteral("blocker/inside.tsm")), link));
    writeFile(link + QStringLiteral(".bak"), "previous backup");
    // The name is set on the page directly, so the save goes to the link without a dialog or a new
    // opening.
    p->fileName = link;
    window->setTemplateModified(true, -1);

    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    window->saveTemplate();
    QVERIFY2(text.startsWith(QStringLiteral("保存模板错误: ") + link + QStringLiteral(", 原因: ")), qPrintable(text));
    // A save that put a new file in the place of the link would succeed and lose it, so the link
    // itself is checked as well as the message.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(link + QStringLiteral(".bak")), QByteArray("previous backup"));
    QCOMPARE(readFile(QStringLiteral("blocker")), QByteArray("a file"));
    QVERIFY(tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));
    QVERIFY(!window->statusBar()->currentMessage().startsWith(QStringLiteral("模板保存成功")));
}

// A folder holds the backup's name, so no backup can be made. The save then has to stop before it
// touches the template, since the old content would otherwise be lost without a copy.
void TestTemplateIo::backupFolderStopsTheSave()
{
    const QByteArray original = templateXml(QStringLiteral("周记"), 1, 1);
    TemplateDialog *p = openWritten(QStringLiteral("Templates/周记.tsm"), original);
    QVERIFY(p);
    QVERIFY(QDir().mkpath(p->fileName + QStringLiteral(".bak")));
    p->getParagraphList()->topLevelItem(0)->setText(0, QStringLiteral("改过"));
    window->setTemplateModified(true, -1);

    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    window->saveTemplate();
    QVERIFY2(text.startsWith(QStringLiteral("保存模板错误: ") + p->fileName) && text.contains(QStringLiteral("周记.tsm.bak")),
             qPrintable(text));
    QCOMPARE(readFile(p->fileName), original);
    QVERIFY(QFileInfo(p->fileName + QStringLiteral(".bak")).isDir());
    QVERIFY(tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));
    QVERIFY(!window->statusBar()->currentMessage().startsWith(QStringLiteral("模板保存成功")));
    // rmdir removes only an empty folder, so its success also shows that nothing was put inside.
    QVERIFY(QDir().rmdir(p->fileName + QStringLiteral(".bak")));
}

// Save As proposes the page's present path. When another existing file is chosen, that file's old
// content goes to its own backup, and the page is bound to the new path from then on.
void TestTemplateIo::saveAsOntoExistingFileKeepsBackup()
{
    TemplateDialog *p = openWritten(QStringLiteral("Templates/周记.tsm"), templateXml(QStringLiteral("周记"), 1, 1));
    QVERIFY(p);
    const QString target = QDir::current().absoluteFilePath(QStringLiteral("Templates/旧.tsm"));
    writeFile(target, "old target");
    QString proposed;
    // Capturing by reference works here because the handler runs inside saveTemplateAs, while
    // these locals still exist.
    TestSupport::answerNextModal([&](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        proposed = dialog->selectedFiles().value(0);
        acceptFileDialog(dialog, target);
    });
    window->saveTemplateAs();
    QCOMPARE(proposed, QDir::current().absoluteFilePath(QStringLiteral("Templates/周记.tsm")));
    QCOMPARE(p->fileName, target);
    QCOMPARE(readFile(target + QStringLiteral(".bak")), QByteArray("old target"));
    QVERIFY(QString::fromUtf8(QByteArray::fromBase64(readFile(target))).contains(QStringLiteral("周记")));
    // The tab keeps 周记 although the file is now 旧.tsm, because the title comes before the file
    // name.
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), QStringLiteral("周记"));
}

// Table b is created before a, so "first" means the order of creation: sorting by name would have
// opened a. The table name serves as tab text and as the text of the single top entry, with its
// rows below.
void TestTemplateIo::databaseFileOpensItsFirstTable()
{
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("two.db"));
    sql(file, {QStringLiteral("CREATE TABLE b (v TEXT)"), QStringLiteral("CREATE TABLE a (v TEXT)"),
               QStringLiteral("INSERT INTO b VALUES ('甲')"), QStringLiteral("INSERT INTO b VALUES ('乙')")});
    QCOMPARE(window->openTemplate(file, QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_FILE), 0);
    QVERIFY(current());
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), QStringLiteral("b"));
    QCOMPARE(current()->tableName, QStringLiteral("b"));
    QCOMPARE(current()->getParagraphList()->topLevelItem(0)->text(0), QStringLiteral("b"));
    QCOMPARE(rowTexts(current()->getContentList()), (QStringList{QStringLiteral("甲"), QStringLiteral("乙")}));
}

// The separator depends on the database and not on the table's columns: the synonym database shows
// "高兴 = 快乐", and a copy under another name shows "高兴 -> 快乐". Spaces around both halves are dropped
// on saving, so "高兴 =  开心 " is stored as 高兴 and 开心.
void TestTemplateIo::pairRowsShowAndSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("stored");
    // The synonym database by path and by its table name; another file joins by "->".
    QTest::newRow("synonym file") << "Dictionary/近义词.db" << uint(TEMPLATE_TYPE_SQLITE_DB_FILE) << "高兴 = 快乐"
                                  << "高兴 =  开心 " << QStringList{"高兴", "开心"};
    QTest::newRow("synonym table") << "近义词" << uint(TEMPLATE_TYPE_SQLITE_DB_SYNONYM) << "高兴 = 快乐"
                                   << "欢喜=快乐" << QStringList{"欢喜", "快乐"};
    QTest::newRow("other file") << "pairs.db" << uint(TEMPLATE_TYPE_SQLITE_DB_FILE) << "高兴 -> 快乐"
                                << "错字 -> 正字" << QStringList{"错字", "正字"};
}

// Opens a table with two columns, edits its one row as joined text and checks that the save splits
// it into the columns again. The type decides whether the name is taken as a file path or as a
// table name.
void TestTemplateIo::pairRowsShowAndSave()
{
    QFETCH(QString, name);
    QFETCH(uint, type);
    QFETCH(QString, shown);
    QFETCH(QString, edited);
    QFETCH(QStringList, stored);
    writePairs(QStringLiteral("近义词"), {QStringLiteral("Word01"), QStringLiteral("Word02")},
               {{QStringLiteral("高兴"), QStringLiteral("快乐")}});
    // The index is there to see whether it survives a save that rebuilds the table, since dropping
    // a table in SQLite drops its indexes too.
    sql(QStringLiteral("Dictionary/近义词.db"), {QStringLiteral("CREATE INDEX i1 ON 近义词 (Word01)")});
    // The copy holds the same table and the same row, so any difference in how they are shown
    // comes from the file alone.
    QFile::copy(QStringLiteral("Dictionary/近义词.db"), QStringLiteral("pairs.db"));
    const QString file = type == TEMPLATE_TYPE_SQLITE_DB_FILE ? QDir::current().absoluteFilePath(name) : name;
    QCOMPARE(window->openTemplate(file, QString(), -1, false, type), 0);
    QCOMPARE(rowTexts(current()->getContentList()), QStringList{shown});

    // Rows of a database page are children of its single top entry, and the save reads them from
    // this tree.
    current()->getParagraphList()->topLevelItem(0)->child(0)->setText(0, edited);
    window->setTemplateModified(true, -1);
    window->saveTemplate();
    QVERIFY(!tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));
    const QString db = type == TEMPLATE_TYPE_SQLITE_DB_FILE ? file : QStringLiteral("Dictionary/近义词.db");
    // Both columns are joined in the query, so a row comes back as one string such as 高兴|开心.
    // Comparing the whole list also rules out extra rows.
    QCOMPARE(sql(db, {QStringLiteral("SELECT Word01 || '|' || Word02 FROM 近义词")}), QStringList{stored.join('|')});
    // The index of the table is made again.
    QCOMPARE(sql(db, {QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = '近义词'")}),
             QStringList{QStringLiteral("1")});
}

// A row that cannot be split into two columns stops the save before the table changes, and the
// faulty row is selected so that the user can correct it.
void TestTemplateIo::pairRowWithoutSeparatorStopsTheSave()
{
    writePairs(QStringLiteral("近义词"), {QStringLiteral("Word01"), QStringLiteral("Word02")},
               {{QStringLiteral("高兴"), QStringLiteral("快乐")}});
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("Dictionary/近义词.db"));
    QCOMPARE(window->openTemplate(file, QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_FILE), 0);
    QTreeWidgetItem *entry = current()->getParagraphList()->topLevelItem(0);
    // The rows are now 0 高兴 = 快乐, 1 a blank and 2 甲乙. That row 2 ends up selected shows that the
    // blank one is passed over and not taken for a format error.
    TemplateItem::appendDatabaseRow(entry, QStringLiteral(" "));
    TemplateItem::appendDatabaseRow(entry, QStringLiteral("甲乙"));
    window->setTemplateModified(true, -1);
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    window->saveTemplate();
    QCOMPARE(text, QStringLiteral("模板格式错误，请修正焦点所在条目。"));
    QCOMPARE(current()->getContentList()->currentRow(), 2);
    QCOMPARE(sql(file, {QStringLiteral("SELECT Word01 FROM 近义词")}), QStringList{QStringLiteral("高兴")});
    QVERIFY(tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));

    // Save As writes a template file; the page stays bound to its database.
    // In the proposed folder: the dialog reads another folder in the background.
    const QString copy = QDir::current().absoluteFilePath(QStringLiteral("Dictionary/表格副本.tsm"));
    // The path is copied into the handler, so it does not depend on the lifetime of the local
    // variable.
    TestSupport::answerNextModal([copy](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        acceptFileDialog(dialog, copy);
    });
    window->saveTemplateAs();
    QVERIFY(QFile::exists(copy));
    // After an ordinary Save As the page moves to the new file, but a database page must keep its
    // file and type, so that later saves still go to the table.
    QCOMPARE(current()->fileName, file);
    QCOMPARE(current()->templateType, TEMPLATE_TYPE_SQLITE_DB_FILE);
}

// Pages hold one or two columns, so a table with three gives an error code and a message with the
// number found, and no tab is left behind.
void TestTemplateIo::threeColumnsAreRefused()
{
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("three.db"));
    sql(file, {QStringLiteral("CREATE TABLE t (a, b, c)")});
    const int count = tabs()->count();
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    QCOMPARE(window->openTemplate(file, QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_FILE),
             int(ERROR_CODE_DATABASE_COLUMN_COUNT_MISMATCH));
    QCOMPARE(text, QStringLiteral("目前只支持一列或两列的表，当前表格列数为:3\n") + file);
    QCOMPARE(tabs()->count(), count);
}

// Three rows go in and two come out: the one made of spaces is left out. The apostrophe in "it's"
// checks that a value cannot end an SQL string early.
void TestTemplateIo::blankRowsAreNotSaved()
{
    sql(atomDatabase(), {QStringLiteral("CREATE TABLE 测试 (content TEXT)"), QStringLiteral("INSERT INTO 测试 VALUES ('x')")});
    QCOMPARE(window->openTemplate(QStringLiteral("测试"), QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_ATOM), 0);
    QTreeWidgetItem *entry = current()->getParagraphList()->topLevelItem(0);
    entry->child(0)->setText(0, QStringLiteral("a"));
    TemplateItem::appendDatabaseRow(entry, QStringLiteral("  "));
    TemplateItem::appendDatabaseRow(entry, QStringLiteral("it's"));
    window->setTemplateModified(true, -1);
    window->saveTemplate();
    QCOMPARE(sql(atomDatabase(), {QStringLiteral("SELECT content FROM 测试")}),
             (QStringList{QStringLiteral("a"), QStringLiteral("it's")}));
    // For a table opened by name the message has no path after it, unlike the one for a template
    // file.
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("模板保存成功"));
}

// SQLite compares ASCII table names without regard to case, so tnew occupies every spelling of
// that name. The save must report the clash and leave T with its old row, not overwrite or drop a
// table it did not make.
void TestTemplateIo::leftoverTableStopsTheRebuild()
{
    sql(atomDatabase(), {QStringLiteral("CREATE TABLE T (content TEXT)"), QStringLiteral("INSERT INTO T VALUES ('keep')"),
                         QStringLiteral("CREATE TABLE tnew (content TEXT)")});
    QCOMPARE(window->openTemplate(QStringLiteral("T"), QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_ATOM), 0);
    current()->getParagraphList()->topLevelItem(0)->child(0)->setText(0, QStringLiteral("changed"));
    window->setTemplateModified(true, -1);
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::Ok, &text);
    window->saveTemplate();
    QVERIFY2(text.contains(QStringLiteral("tnew")), qPrintable(text));
    QCOMPARE(sql(atomDatabase(), {QStringLiteral("SELECT content FROM T")}), QStringList{QStringLiteral("keep")});
    QVERIFY(tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));
}

// The names hold a dot, quotes, brackets and a space, each of which has a meaning in SQL or splits
// a name. They work only if the name is quoted wherever it enters a statement.
void TestTemplateIo::oddTableNamesSurvive_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"a.b", "x\"y", "\"q", "[q]", "t New"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TestTemplateIo::oddTableNamesSurvive()
{
    QFETCH(QString, name);
    // Table q is a decoy: if the quote or the brackets were lost from "q or [q], the statement
    // would hit q instead, and its row would show up or change.
    sql(atomDatabase(), {QStringLiteral("CREATE TABLE ") + quoted(name) + QStringLiteral(" (content TEXT)"),
                         QStringLiteral("INSERT INTO ") + quoted(name) + QStringLiteral(" VALUES ('one')"),
                         QStringLiteral("CREATE TABLE q (content TEXT)"), QStringLiteral("INSERT INTO q VALUES ('other')")});
    // The list of tables is kept from before the save, so that a helper table left behind, or a
    // name that was altered, shows up at the end.
    const QStringList before = sql(atomDatabase(), {QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")});
    QCOMPARE(window->openTemplate(name, QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_ATOM), 0);
    QCOMPARE(rowTexts(current()->getContentList()), QStringList{QStringLiteral("one")});
    current()->getParagraphList()->topLevelItem(0)->child(0)->setText(0, QStringLiteral("two"));
    window->setTemplateModified(true, -1);
    window->saveTemplate();
    QVERIFY(!tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));

    // The page is closed and opened again so that the rows come from the database and not from the
    // tree edited above. closeTemplate returns the position the tab had, or -1 if no such page is
    // open.
    const int position = window->closeTemplate(current()->fileName);
    QVERIFY(position >= 0);
    QCOMPARE(window->openTemplate(name, QString(), -1, false, TEMPLATE_TYPE_SQLITE_DB_ATOM), 0);
    QCOMPARE(rowTexts(current()->getContentList()), QStringList{QStringLiteral("two")});
    QCOMPARE(sql(atomDatabase(), {QStringLiteral("SELECT content FROM q")}), QStringList{QStringLiteral("other")});
    QCOMPARE(sql(atomDatabase(), {QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")}), before);
}

// The page may be open already or be opened for the reference, and a reference may end in ":3",
// which must not become part of the file name.
void TestTemplateIo::referenceSelectsEntryAndRow_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("openFirst");
    QTest::newRow("open page") << "Templates/诗歌.tsm" << true;
    QTest::newRow("opened for it") << "Templates/诗歌.tsm" << false;
    QTest::newRow("line suffix") << "Templates/诗歌.tsm:3" << false;
}

// A paragraph's user data names the template it came from together with the entry and row, both
// counted from 0. Following it brings that page forward and selects the place: {3, 1} leads to
// entry e3 and content c3-1.
void TestTemplateIo::referenceSelectsEntryAndRow()
{
    QFETCH(QString, reference);
    QFETCH(bool, openFirst);
    writeFile(QStringLiteral("Templates/诗歌.tsm"), templateXml(QStringLiteral("诗歌"), 5, 3));
    if (openFirst)
        QCOMPARE(window->openTemplate(QStringLiteral("Templates/诗歌.tsm")), 0);
    // Another page is made current first, so the reference has to switch tabs even when its own
    // page is open.
    openWritten(QStringLiteral("Templates/别的.tsm"), templateXml(QStringLiteral("别的"), 1, 1));

    TextBlockUserData data({newTemplateReference(reference, {3, 1})});
    window->activeTabByTemplate(&data);
    TemplateDialog *p = current();
    QVERIFY2(p && p->fileName.endsWith(QStringLiteral("Templates/诗歌.tsm")), qPrintable(p ? p->fileName : QString()));
    // A page opened only to follow a reference may be closed automatically later, but one that was
    // open before keeps its own setting.
    QCOMPARE(p->autoClose, !openFirst);
    QCOMPARE(p->getParagraphList()->currentItem()->text(0), QStringLiteral("e3"));
    QCOMPARE(p->getContentList()->currentItem()->text(), QStringLiteral("c3-1"));
}

// Answering No keeps both the tab and the list entry. Answering Yes removes both, and the page
// object follows once deferred deletions are carried out.
void TestTemplateIo::closingModifiedPageAsks()
{
    TemplateDialog *p = openWritten(QStringLiteral("Templates/周记.tsm"), templateXml(QStringLiteral("周记"), 1, 1));
    QPointer<TemplateDialog> guard(p);
    window->setTemplateModified(true, -1);
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::No, &text);
    window->closeTab(tabs()->indexOf(p));
    QVERIFY2(text.contains(p->fileName), qPrintable(text));
    QVERIFY(tabs()->indexOf(p) >= 0);
    QVERIFY(window->templateDialogList.contains(p));

    TestSupport::answerNextMessageBox(QMessageBox::Yes);
    window->closeTab(tabs()->indexOf(p));
    QCOMPARE(tabs()->indexOf(p), -1);
    QVERIFY(!window->templateDialogList.contains(p));
    // deleteLater takes effect only when its event is delivered, which the test does by hand
    // because it does not return to the event loop here. From this line on, p may no longer be
    // used; the guard tells whether the object is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

// Leaving the program asks once for the modified pages, naming them but not the untouched one.
// With No, the close is refused and the window stays on screen.
void TestTemplateIo::exitQuestionListsModifiedPages()
{
    TemplateDialog *p = openWritten(QStringLiteral("Templates/周记.tsm"), templateXml(QStringLiteral("周记"), 1, 1));
    openWritten(QStringLiteral("Templates/未改.tsm"), templateXml(QStringLiteral("未改"), 1, 1));
    window->setTemplateModified(true, tabs()->indexOf(p));
    // The window has to be visible beforehand, or the last check could not tell a refused close
    // from a window that was not shown at all.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QString text;
    TestSupport::answerNextMessageBox(QMessageBox::No, &text);
    QVERIFY(!window->close());
    QVERIFY(text.startsWith(QStringLiteral("模板已经修改，您确定不保存模板直接继续吗?")));
    QVERIFY(text.contains(p->fileName));
    QVERIFY(!text.contains(QStringLiteral("未改.tsm")));
    QVERIFY(window->isVisible());
}

// All three pages may be closed automatically, yet only B goes: A is kept because it is modified,
// and C because its file name is passed in as the one to keep.
void TestTemplateIo::autoCloseRemovesOnlyUnmodifiedOthers()
{
    const int opened = window->templateDialogList.size();
    // Guarded pointers turn null when a page is deleted, so the list can be read afterwards
    // without touching a dead object.
    QList<QPointer<TemplateDialog>> pages;
    for (const char *name : {"Templates/A.tsm", "Templates/B.tsm", "Templates/C.tsm"})
        pages << openWritten(QLatin1String(name), templateXml(QStringLiteral("t"), 1, 1), true);
    window->setTemplateModified(true, tabs()->indexOf(pages[0]));
    window->autoCloseTabs(pages[2]->fileName);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pages[1].isNull());
    QVERIFY(!pages[0].isNull() && !pages[2].isNull());
    QVERIFY(tabs()->indexOf(pages[0]) < tabs()->indexOf(pages[2]));
    QCOMPARE(window->templateDialogList.size(), opened + 2);
}

// A change on disk is answered by closing the page and opening it again at the same tab position.
// The new title shows that the file was really read again.
void TestTemplateIo::reloadClosesAndReopensAtTheSamePlace()
{
    openWritten(QStringLiteral("Templates/a.tsm"), templateXml(QStringLiteral("a"), 1, 1));
    TemplateDialog *p = openWritten(QStringLiteral("Templates/周记.tsm"), templateXml(QStringLiteral("周记"), 1, 1));
    openWritten(QStringLiteral("Templates/c.tsm"), templateXml(QStringLiteral("c"), 1, 1));
    const int position = tabs()->indexOf(p);
    writeFile(p->fileName, templateXml(QStringLiteral("新周记"), 1, 1));
    TestSupport::answerNextMessageBox(QMessageBox::Yes);
    // The notification is called directly, so the test does not depend on when the file watcher
    // reports the change.
    window->notifyFileChange(p->fileName);
    QCOMPARE(tabs()->tabText(position), QStringLiteral("新周记"));
    QCOMPARE(window->closeTemplate(QStringLiteral("/no/such.tsm")), -1);

    // A modified page asks before the reload throws its edits away; 取消 keeps them.
    TemplateDialog *edited = page(position);
    window->setTemplateModified(true, position);
    QString question;
    TestSupport::answerNextModal([&question](QWidget *widget) {
        // The second question appears as a result of the click below, so its answer must be
        // registered before that click. Yes agrees to the reload, then No declines to lose the
        // edits.
        TestSupport::answerNextMessageBox(QMessageBox::No, &question);
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            box->button(QMessageBox::Yes)->click();
    });
    window->notifyFileChange(edited->fileName);
    QVERIFY2(question.startsWith(QStringLiteral("模板已经修改")), qPrintable(question));
    // The same object at the same position, still starred, shows that the page was not closed and
    // opened again.
    QCOMPARE(page(position), edited);
    QCOMPARE(tabs()->tabText(position), QStringLiteral("*新周记"));
}

void TestTemplateIo::createdTemplateIsWrittenTwiceAndRegistered_data()
{
    QTest::addColumn<bool>("fromMissingFile");
    QTest::newRow("create mode") << false;
    QTest::newRow("missing-file button") << true;
}

// Creation writes twice: first an empty template, then one with an entry named after the file. The
// second write moves the first into the backup, so the .bak file must hold a template without
// entries.
void TestTemplateIo::createdTemplateIsWrittenTwiceAndRegistered()
{
    QFETCH(bool, fromMissingFile);
    const QString target = QDir::current().absoluteFilePath(QStringLiteral("Templates/Atom/新原子.tsm"));
    QString proposed;
    // Takes the dialog's proposal unchanged and remembers it, because the proposed path is itself
    // under test. It is copied into the outer handler, while the string is shared by reference.
    auto acceptFileDialog = [&proposed](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        proposed = dialog->selectedFiles().value(0);
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    };
    if (fromMissingFile) {
        // The question about the missing file first: its first button creates it.
        TestSupport::answerNextModal([acceptFileDialog](QWidget *widget) {
            // The click below opens the file dialog before it returns, so the dialog's answer has
            // to be in place first.
            TestSupport::answerNextModal(acceptFileDialog);
            auto *box = qobject_cast<QMessageBox *>(widget);
            // If the window is not a message box the list is empty, the loop is skipped and the
            // window is closed.
            for (QAbstractButton *button : box ? box->buttons() : QList<QAbstractButton *>()) {
                if (button->text().startsWith(QStringLiteral("创建模板: "))) {
                    button->click();
                    return;
                }
            }
            widget->close();
        });
        QCOMPARE(window->openTemplate(QStringLiteral("Templates/Atom/新原子.tsm")), 0);
    } else {
        TestSupport::answerNextModal(acceptFileDialog);
        // Here only a bare file name is given, with the last argument asking for creation. The
        // proposal still has to lie in Templates/Atom, as it does for the full path in the other
        // case.
        QCOMPARE(window->openTemplate(QStringLiteral("新原子.tsm"), QString(), -1, false, TEMPLATE_TYPE_TSM_FILE, true), 0);
    }
    QCOMPARE(proposed, target);
    TemplateDialog *p = current();
    QVERIFY(p);
    QCOMPARE(p->fileName, target);
    QCOMPARE(p->title, QStringLiteral("新原子"));
    QVERIFY(!tabs()->tabText(tabs()->currentIndex()).startsWith(QLatin1Char('*')));
    const QString written = QString::fromUtf8(QByteArray::fromBase64(readFile(target)));
    QVERIFY2(written.contains(QStringLiteral("<entry title=\"新原子\"")), qPrintable(written));
    const QString empty = QString::fromUtf8(QByteArray::fromBase64(readFile(target + QStringLiteral(".bak"))));
    QVERIFY2(empty.contains(QStringLiteral("<template")) && !empty.contains(QStringLiteral("<entry")), qPrintable(empty));

    // The catalogue cites the new atom once.
    QByteArray catalogue = readFile(QStringLiteral("Templates/Atom/原子模板库.tsm"));
    // The catalogue may be stored plain or in Base64. Plain XML begins with "<", which Base64
    // cannot contain, so the first byte decides.
    if (!catalogue.startsWith('<'))
        catalogue = QByteArray::fromBase64(catalogue);
    QCOMPARE(QString::fromUtf8(catalogue).count(QStringLiteral("[新原子]")), 1);
}

// The word may stand in either column, and its partner is what gets listed: 好 finds 佳 through the
// first pair and 良 through the second. The search word itself is not shown.
void TestTemplateIo::wordListShowsSortedSynonyms()
{
    writePairs(QStringLiteral("近义词"), {QStringLiteral("Word01"), QStringLiteral("Word02")},
               {{QStringLiteral("好"), QStringLiteral("佳")}, {QStringLiteral("良"), QStringLiteral("好")}});
    QCOMPARE(window->openTemplate(QStringLiteral("Synonym"), QStringLiteral("好"), -1, true,
                                  TEMPLATE_TYPE_SQLITE_DB_SYNONYM), 0);
    QTreeWidgetItem *entry = current()->getParagraphList()->topLevelItem(0);
    QStringList words;
    for (int i = 0; i < entry->childCount(); ++i)
        words << entry->child(i)->text(0);
    QStringList expected{QStringLiteral("佳"), QStringLiteral("良")};
    // Sorted by the same string order that the page is held to, instead of relying on the order
    // typed above.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(words.join('|'), expected.join('|'));
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), QStringLiteral("Synonym"));
    // A second search only brings the page forward.
    const int count = tabs()->count();
    QCOMPARE(window->openTemplate(QStringLiteral("Synonym"), QStringLiteral("良"), -1, true,
                                  TEMPLATE_TYPE_SQLITE_DB_SYNONYM), 0);
    QCOMPARE(tabs()->count(), count);
    // A new search for 良 would give one partner, 好. The two rows show that the list for 好 was
    // kept.
    QCOMPARE(current()->getParagraphList()->topLevelItem(0)->childCount(), 2);
}

// Blocks are counted from 0, so block 2 is the third paragraph. The first is tried too, as it has
// no paragraph before it.
void TestTemplateIo::activatedContentReplacesParagraph_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("expected");
    QTest::newRow("third") << 2 << "一\n二\n春眠不觉晓\n四";
    QTest::newRow("first") << 0 << "春眠不觉晓\n二\n三\n四";
}

// Activating a content replaces the whole paragraph under the cursor, not just what follows it,
// and leaves its neighbours alone.
void TestTemplateIo::activatedContentReplacesParagraph()
{
    QFETCH(int, block);
    QFETCH(QString, expected);
    // This is a global, so it is set here and not taken over from whatever ran earlier.
    g_embellishType = 0;
    window->newFile();
    MdiChild *editor = window->activeMdiChild();
    QVERIFY(editor);
    const QString original = QStringLiteral("一\n二\n三\n四");
    // Setting plain text also clears the undo history, so the undo below can only concern the
    // replacement.
    editor->setPlainText(original);
    QTextCursor cursor(editor->document()->findBlockByNumber(block));
    // At the end of the paragraph a mere insertion would give 三春眠不觉晓, which the expected text
    // rules out.
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(cursor);
    QListWidgetItem item(QStringLiteral("春眠不觉晓"));
    window->listWidgetItemActivated(&item);
    QCOMPARE(editor->toPlainText(), expected);
    // A single undo must restore everything, so removing the old text and putting in the new have
    // to form one step.
    editor->undo();
    QCOMPARE(editor->toPlainText(), original);
}

// The tab menu acts on the tab that was clicked, which need not be the current one. Its position
// is handed over in the clickedWidgetIndex property, set here to the page in the background.
void TestTemplateIo::readOnlyAndContainingFolderFollowTheClickedTab()
{
    TemplateDialog *p = openWritten(QStringLiteral("Templates/周记.tsm"), templateXml(QStringLiteral("周记"), 1, 1));
    openWritten(QStringLiteral("Templates/别的.tsm"), templateXml(QStringLiteral("别的"), 1, 1));
    tabs()->setProperty("clickedWidgetIndex", tabs()->indexOf(p));
    // Unchecking first gives trigger() a known state to toggle from, so it ends up checked.
    // setChecked alone does not emit triggered.
    window->templateReadOnlyAct->setChecked(false);
    window->templateReadOnlyAct->trigger();
    QVERIFY(p->property("ReadOnly").toBool());
    QVERIFY(!current()->property("ReadOnly").toBool());

    TestSupport::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    window->openContainingDirectoryUsingSystemApp4TabWidget();
    // The handler is removed while the catcher still exists, so that later file links do not go to
    // an object of this test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("Templates")))});
}

// Moving the cursor into a paragraph with a template reference opens that template at the entry
// and row named, and closes an unmodified page that was opened automatically.
void TestTemplateIo::cursorInGeneratedParagraphBringsItsPageForward()
{
    writeFile(QStringLiteral("Templates/诗歌.tsm"), templateXml(QStringLiteral("诗歌"), 5, 3));
    QPointer<TemplateDialog> automatic =
        openWritten(QStringLiteral("Templates/自动.tsm"), templateXml(QStringLiteral("自动"), 1, 1), true);
    window->show();
    // A window must be on screen before one of its editors can get the keyboard focus, which the
    // test waits for below.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->newFile();
    MdiChild *editor = window->activeMdiChild();
    editor->setPlainText(QStringLiteral("普通\n生成的"));
    // The data is attached after the text is set, because setPlainText builds new blocks. The
    // block takes ownership of the object, so it is not deleted here. Block 1 is 生成的, and block 0
    // stays without a reference.
    editor->document()->findBlockByNumber(1).setUserData(
        new TextBlockUserData({newTemplateReference(QStringLiteral("Templates/诗歌.tsm"), {2, 0})}));
    editor->activateWindow();
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());
    editor->moveCursor(QTextCursor::End);
    TemplateDialog *p = current();
    QVERIFY(p && p->fileName.endsWith(QStringLiteral("Templates/诗歌.tsm")));
    QCOMPARE(p->getParagraphList()->currentItem()->text(0), QStringLiteral("e2"));
    QCOMPARE(p->getContentList()->currentRow(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The automatic page was neither modified nor the target, so following the reference has
    // removed it.
    QVERIFY(automatic.isNull());

    // Moves inside the paragraph leave the tabs alone; entering it again follows it again.
    tabs()->setCurrentIndex(0);
    // Start of block stays inside 生成的, so the tab chosen by hand must remain in front.
    editor->moveCursor(QTextCursor::StartOfBlock);
    QCOMPARE(tabs()->currentIndex(), 0);
    // Going to the start enters 普通, which has no reference. Only after leaving in this way does
    // the move to the end count as entering the paragraph again.
    editor->moveCursor(QTextCursor::Start);
    editor->moveCursor(QTextCursor::End);
    QVERIFY(current() && current()->fileName.endsWith(QStringLiteral("Templates/诗歌.tsm")));
}

// The class uses Q_OBJECT inside a source file, so the generated moc file has to be included after
// it, at the very end.
TESSARINE_TEST_MAIN(TestTemplateIo)
#include "tst_templateio.moc"
