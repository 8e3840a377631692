/*
 * Drives template generation through a real main window and compares the resulting document text.
 * Each test gets a fresh setup in init(), then openXml() writes a small template to disk and opens
 * it as the current page. Message boxes block the command that shows them, so their answers are
 * arranged before the command is triggered. Three commands are covered: a walk over the whole
 * tree, a walk from the current paragraph, and the listing of all combinations, along with the
 * cases in which they refuse to run.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "editor/mdichild.h"
#include "generation/textblockuserdata.h"
#include "templates/templatedialog.h"
#include "tests/generation/templatefixture.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTreeWidget>
#include <memory>

class TestTreeGeneration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void walk_data();
    void walk();
    void walkFromTheCurrentParagraph_data();
    void walkFromTheCurrentParagraph();
    void everyCombination_data();
    void everyCombination();
    void refusals_data();
    void refusals();

private:
    // Opens the template (XML) as the current page.
    void openXml(const QByteArray &xml);
    QString documentText() const { return window->activeMdiChild()->toPlainText(); }

    TestSupport::WindowFixture fixture;
    // An alias into the fixture, so it must stay declared after it: members are initialised in
    // declaration order.
    std::unique_ptr<MainWindow> &window = fixture.window;
};

void TestTreeGeneration::init()
{
    fixture.setUp();
    // Tests start without a template page. The refusal rows depend on this, as they expect a
    // complaint that none is open.
    fixture.closeTemplatePages();
}

void TestTreeGeneration::cleanup()
{
    fixture.tearDown();
}

// The file is truncated and reused, relative to the current directory. It must be closed before
// openTemplate() reads it, or buffered bytes could be missing. A result of 0 means that the
// template was opened.
void TestTreeGeneration::openXml(const QByteArray &xml)
{
    QDir().mkpath(QStringLiteral("Templates"));
    QFile file(QStringLiteral("Templates/tree.tsm"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml);
    file.close();
    QCOMPARE(window->openTemplate(file.fileName()), 0);
    QVERIFY(window->currentTemplatePage());
}

void TestTreeGeneration::walk_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");

    // One content per paragraph leaves a single possible pick, which makes the generated text
    // predictable.
    const QByteArray two = templateOf({{"甲"}, {"乙"}});
    QTest::newRow("with line breaks") << two << int(QMessageBox::Yes) << "甲\n乙\n";
    QTest::newRow("run together") << two << int(QMessageBox::No) << "甲乙";
    // A first child that is an entry: each child is walked, its contents
    // yield nothing, nested entries yield their own picks.
    QTest::newRow("nested entries")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"t\">"
                      "<entry title=\"top\"><entry title=\"a\"><content>一</content></entry>"
                      "<content>跳过</content><entry title=\"b\"><content>二</content></entry></entry>"
                      "<entry title=\"empty\"/></template>\n")
        << int(QMessageBox::Yes) << "一\n二\n";
}

void TestTreeGeneration::walk()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, answer);
    QFETCH(QString, text);
    openXml(xml);
    QVERIFY(!window->activeMdiChild());
    QString question;
    // Has to come before trigger(), which does not return until the question is answered. The text
    // of the box is stored in question for the check afterwards.
    TestSupport::answerNextMessageBox(QMessageBox::StandardButton(answer), &question);
    window->autoGenAct->trigger();
    QCOMPARE(question, QStringLiteral("是否自动换行?"));
    // A new document takes the text.
    QVERIFY(window->activeMdiChild());
    QCOMPARE(documentText(), text);
    // Generated blocks carry their template records as user data. The cast gives null for absent
    // data or data of another type, and either fails the check.
    QVERIFY(dynamic_cast<TextBlockUserData *>(window->activeMdiChild()->document()->firstBlock().userData()));
}

void TestTreeGeneration::walkFromTheCurrentParagraph_data()
{
    QTest::addColumn<QList<int>>("currentPath");
    QTest::addColumn<QString>("text");

    // Generation begins at the chosen top-level paragraph and runs to the end, so 甲 is left out.
    // Choosing the nested item in the next row gives the same text: its top-level ancestor decides
    // the start.
    QTest::newRow("second top-level") << QList<int>{1} << "乙丙";
    QTest::newRow("nested in the second") << QList<int>{1, 0} << "乙丙";
    QTest::newRow("none") << QList<int>{} << "";
}

void TestTreeGeneration::walkFromTheCurrentParagraph()
{
    QFETCH(QList<int>, currentPath);
    QFETCH(QString, text);
    openXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template title=\"t\">"
            "<entry title=\"p0\"><content>甲</content></entry>"
            "<entry title=\"p1\"><entry title=\"sub\"><content>乙</content></entry></entry>"
            "<entry title=\"p2\"><content>丙</content></entry></template>\n");
    QTreeWidget *tree = window->currentTemplatePage()->getParagraphList();
    QTreeWidgetItem *item = nullptr;
    // Follows the path down the tree: {1, 0} takes top-level item 1, then its child 0. An empty
    // path leaves item null, which clears the current item.
    for (int i = 0; i < currentPath.size(); ++i)
        item = i == 0 ? tree->topLevelItem(currentPath.at(0)) : item->child(currentPath.at(i));
    tree->setCurrentItem(item);
    // Gives documentText() an editor to read even when nothing is generated.
    window->newFile();
    QString question;
    if (!currentPath.isEmpty())
        TestSupport::answerNextMessageBox(QMessageBox::No, &question);
    window->autoGenFromCurrentItemAct->trigger();
    QCOMPARE(question.isEmpty(), currentPath.isEmpty());
    QCOMPARE(documentText(), text);
}

void TestTreeGeneration::everyCombination_data()
{
    QTest::addColumn<QList<QStringList>>("entries");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");

    // The last paragraph varies fastest, as in nested loops: two by two gives ac, ad, bc, bd, one
    // line each.
    QTest::newRow("two by two") << QList<QStringList>{{"a", "b"}, {"c", "d"}} << int(QMessageBox::Yes)
                                << "ac\nad\nbc\nbd\n";
    QTest::newRow("run together") << QList<QStringList>{{"a", "b"}, {"c"}} << int(QMessageBox::No) << "acbc";
    QTest::newRow("one paragraph") << QList<QStringList>{{"x", "y", "z"}} << int(QMessageBox::Yes) << "x\ny\nz\n";
    // The number of combinations is a product, so one empty paragraph makes it 1 x 0 = 0 and no
    // text is written.
    QTest::newRow("an empty paragraph") << QList<QStringList>{{"a"}, {}} << int(QMessageBox::Yes) << "";
}

void TestTreeGeneration::everyCombination()
{
    QFETCH(QList<QStringList>, entries);
    QFETCH(int, answer);
    QFETCH(QString, text);
    openXml(templateOf(entries));
    TestSupport::answerNextMessageBox(QMessageBox::StandardButton(answer));
    window->autoGenAll();
    QCOMPARE(documentText(), text);
    // One undo step takes it all back.
    window->activeMdiChild()->undo();
    QCOMPARE(documentText(), QString());
}

void TestTreeGeneration::refusals_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<int>("contents");
    QTest::addColumn<QString>("box");

    // A paragraph count of -1 means that no template is opened at all.
    QTest::newRow("walk without a page") << "autoGen" << -1 << 0 << "请先选择模板!";
    QTest::newRow("from current without a page") << "autoGenFromCurrentItem" << -1 << 0 << "请先选择模板!";
    QTest::newRow("all without a page") << "autoGenAll" << -1 << 0 << "请首先打开需要使用的模板!";
    // Six paragraphs of one content make a single combination, so it is the paragraph limit that
    // refuses here.
    QTest::newRow("six paragraphs") << "autoGenAll" << 6 << 1 << "段落太多(最多五个段落)";
    // 100 to the power of 5 is 10000000000, beyond the range of a 32-bit integer. The message must
    // show the true count.
    QTest::newRow("ten billion lines") << "autoGenAll" << 5 << 100
                                       << "组合太多: 共 10000000000 种组合, 最多 100000 种, 请减少条目后再试!";
}

void TestTreeGeneration::refusals()
{
    QFETCH(QString, command);
    QFETCH(int, paragraphs);
    QFETCH(int, contents);
    QFETCH(QString, box);
    if (paragraphs >= 0) {
        QList<QStringList> entries;
        for (int p = 0; p < paragraphs; ++p) {
            QStringList texts;
            for (int c = 0; c < contents; ++c)
                texts << QString::number(c);
            entries << texts;
        }
        openXml(templateOf(entries));
    }
    window->newFile();
    // Existing text makes an unwanted change visible: a refused command must leave it as it was.
    window->activeMdiChild()->setPlainText(QStringLiteral("原文"));
    TestSupport::MessageBoxCloser closer;
    // The command is called by name, so a renamed slot shows up here as a failed call and not as a
    // compile error.
    QVERIFY(QMetaObject::invokeMethod(window.get(), qPrintable(command)));
    QCOMPARE(closer.texts, QStringList{box});
    QCOMPARE(documentText(), QStringLiteral("原文"));
}

TESSARINE_TEST_MAIN(TestTreeGeneration)
#include "tst_treegeneration.moc"
