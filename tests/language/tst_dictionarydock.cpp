/*
 * Drives the dictionary dock of one main window against two small databases built for the purpose,
 * and checks the error reports of the database builder. initTestCase() writes the sources, builds
 * the databases and creates the window; init() resets the dock's widgets before each test, because
 * the tests share that window. Typing sets off a prefix look-up, Return or an activated item an
 * exact one. A single headword brings its entry into the dock, while a miss brings back the list;
 * listed() and showsEntry() read the outcome.
 */
#include "app/mainwindow.h"
#include "editor/mdichild.h"
#include "language/dictionarydatabase.h"
#include "tests/language/colouredtext.h"
#include "tests/testsupport.h"

#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFragment>
#include <memory>

namespace {

void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text.toUtf8());
}

// Expected for matches, both on the list items and on the highlighted parts of an entry; red marks
// the miss message.
const QColor darkOrange(QStringLiteral("DarkOrange"));
const QColor red(QStringLiteral("Red"));

} // namespace

class TestDictionaryDock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase() { window.reset(); }

    void lookUps_data();
    void lookUps();
    void emptyTextRunsNoLookUp();
    void missClearsTheEntry();
    void severalHeadwordsKeepTheEntryView();
    void dictionaryChange();
    void missingDatabase();
    void selectionOfTheDocument();

    void buildErrors_data();
    void buildErrors();

private:
    QStringList listed(QColor *color = nullptr) const;
    bool showsEntry() const;

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

void TestDictionaryDock::initTestCase()
{
    QVERIFY(folder.isValid());
    TestSupport::useProgramFolderCopy(folder);
    TestSupport::clearSettings();
    QDir().mkpath(QStringLiteral("Dictionary"));
    // The rows are chosen for the tests: 春风 stands twice, so one headword has two definitions; Ab
    // and AB differ by case alone; a<b looks like markup; 100% and a_b contain the characters LIKE
    // treats as wildcards. Another headword beginning with 春 would change several expected lists.
    writeFile(folder.filePath(QStringLiteral("词典.tsv")),
              QStringLiteral("Word\tDefinition\n"
                             "春天\t一年的第一季。～来了。\n"
                             "春风\t春天的风。\n"
                             "秋天\t一年的第三季。\n"
                             "春风\t比喻恩惠。\n"
                             "春风化雨\t适宜草木生长的风雨。\n"
                             "DNA\t脱氧核糖核酸。dna 即此。\n"
                             "a<b\t小于号 <b> 不是标记。\n"
                             "美丽\t好看。\n"
                             "100%\t百分之百。\n"
                             "a_b\t下划线相连。\n"
                             "Ab\t甲。\n"
                             "AB\t乙。\n"));
    writeFile(folder.filePath(QStringLiteral("成语词典.tsv")),
              QStringLiteral("Word\tPinyin\tExplanation\n"
                             "画蛇添足\thuà shé tiān zú\t比喻做了多余的事。\n"
                             "画龙点睛\thuà lóng diǎn jīng\t比喻在关键处点明要旨。\n"));
    QString error;
    QVERIFY2(buildDictionaryDatabase(folder.filePath(QStringLiteral("词典.tsv")),
                                     QStringLiteral("./Dictionary/词典.db"), &error), qPrintable(error));
    QVERIFY2(buildDictionaryDatabase(folder.filePath(QStringLiteral("成语词典.tsv")),
                                     QStringLiteral("./Dictionary/成语词典.db"), &error), qPrintable(error));
    window = std::make_unique<MainWindow>();
}

void TestDictionaryDock::init()
{
    // The text goes first: changing the dictionary repeats the look-up of whatever text is still
    // there. The dock is hidden last because look-ups show it.
    window->dictLineEdit->clear();
    window->dictComboBox->setCurrentIndex(0);
    window->dictListWidget->clear();
    window->dictDock->setWidget(window->dictListWidget);
    window->dictDock->hide();
}

QStringList TestDictionaryDock::listed(QColor *color) const
{
    QStringList texts;
    // Gathers the distinct colours; with several, or with an empty list, the caller gets an
    // invalid QColor.
    QSet<QRgb> colours;
    for (int i = 0; i < window->dictListWidget->count(); ++i) {
        const QListWidgetItem *item = window->dictListWidget->item(i);
        texts << item->text();
        // An item with no colour of its own counts as 0, which cannot equal the rgb() of a colour,
        // whose alpha byte is full.
        colours.insert(item->foreground().style() == Qt::SolidPattern ? item->foreground().color().rgb() : 0);
    }
    // The colour of every item, when they share one.
    if (color)
        *color = colours.size() == 1 ? QColor(*colours.begin()) : QColor();
    return texts;
}

bool TestDictionaryDock::showsEntry() const
{
    // isHidden() asks about the view itself, so the answer does not depend on the main window
    // being on screen, as isVisible() would.
    return window->dictDock->widget() == window->dictTextEdit && !window->dictTextEdit->isHidden();
}

void TestDictionaryDock::lookUps_data()
{
    QTest::addColumn<int>("dictionary");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then");    // "return", an item to activate, or nothing
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("entry");   // empty: the list stays in the dock
    QTest::addColumn<QStringList>("highlighted");

    const QStringList miss{QStringLiteral("未找到对应词条")};
    QTest::newRow("prefix") << 0 << "春" << "" << QStringList{"春天", "春风", "春风化雨"} << "" << QStringList();
    QTest::newRow("prefix of one headword") << 0 << "春风化" << "" << QStringList{"春风化雨"}
                                            << "春风化雨: 适宜草木生长的风雨。" << QStringList{"春风化"};
    QTest::newRow("miss") << 0 << "冬" << "" << miss << "" << QStringList();
    // The exact look-up leaves out 春风化雨 and shows the two rows of 春风, a line each, under a single
    // list item.
    QTest::newRow("return: rows of one headword") << 0 << "春风" << "return" << QStringList{"春风"}
                                                  << "春风: 春天的风。\n春风: 比喻恩惠。"
                                                  << QStringList{"春风", "春风"};
    QTest::newRow("activated item, tilde") << 0 << "春" << "春天" << QStringList{"春天"}
                                           << "春天: 一年的第一季。～来了。" << QStringList{"春天", "～"};
    QTest::newRow("activated miss") << 0 << "冬" << "未找到对应词条" << miss << "" << QStringList();
    // The look-up ignores case but the highlighting does not: DNA is found for dna, and just the
    // dna inside the definition is coloured.
    QTest::newRow("letter case") << 0 << "dna" << "return" << QStringList{"DNA"}
                                 << "DNA: 脱氧核糖核酸。dna 即此。" << QStringList{"dna"};
    QTest::newRow("markup shown as text") << 0 << "a<" << "" << QStringList{"a<b"}
                                          << "a<b: 小于号 <b> 不是标记。" << QStringList{"a<"};
    // Typed wildcards match only themselves.
    QTest::newRow("percent") << 0 << "%天" << "" << miss << "" << QStringList();
    // As a LIKE pattern 春_ would match 春天 and 春风, so the miss shows that the underscore is taken
    // literally.
    QTest::newRow("underscore") << 0 << "春_" << "" << miss << "" << QStringList();
    QTest::newRow("underscore, exact") << 0 << "春_" << "return" << miss << "" << QStringList();
    QTest::newRow("backslash") << 0 << "\\" << "" << miss << "" << QStringList();
    QTest::newRow("percent in a headword") << 0 << "100%" << "" << QStringList{"100%"}
                                           << "100%: 百分之百。" << QStringList{"100%"};
    QTest::newRow("underscore in a headword") << 0 << "a_" << "" << QStringList{"a_b"}
                                              << "a_b: 下划线相连。" << QStringList{"a_"};
    QTest::newRow("idioms") << 1 << "画" << "" << QStringList{"画蛇添足", "画龙点睛"} << "" << QStringList();
    QTest::newRow("idiom entry") << 1 << "画蛇" << "" << QStringList{"画蛇添足"}
                                 << "画蛇添足: huà shé tiān zú 比喻做了多余的事。" << QStringList{"画蛇"};
}

void TestDictionaryDock::lookUps()
{
    QFETCH(int, dictionary);
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QFETCH(QStringList, list);
    QFETCH(QString, entry);
    QFETCH(QStringList, highlighted);

    // The dictionary is chosen while the line edit is still empty, so the first look-up comes from
    // setText().
    window->dictComboBox->setCurrentIndex(dictionary);
    window->dictLineEdit->setText(typed);
    QVERIFY(window->dictDock->isVisibleTo(window.get()));
    if (then == QLatin1String("return")) {
        QTest::keyClick(window->dictLineEdit, Qt::Key_Return);
    } else if (!then.isEmpty()) {
        // The signal is emitted directly in place of a double click. The miss message can be
        // activated too, and must leave the list as it is.
        const QList<QListWidgetItem *> items = window->dictListWidget->findItems(then, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        emit window->dictListWidget->itemActivated(items.first());
    }

    QColor color;
    QCOMPARE(listed(&color), list);
    QCOMPARE(color, list == QStringList{"未找到对应词条"} ? red : darkOrange);
    QCOMPARE(showsEntry(), !entry.isEmpty());
    if (!entry.isEmpty()) {
        QCOMPARE(window->dictTextEdit->toPlainText(), entry);
        QCOMPARE(coloured(window->dictTextEdit->document(), darkOrange), highlighted);
    }
}

void TestDictionaryDock::emptyTextRunsNoLookUp()
{
    window->dictLineEdit->setText(QStringLiteral("春"));
    // Clearing the field keeps the last list; an empty prefix would match every headword.
    window->dictLineEdit->clear();
    QCOMPARE(listed(), QStringList({"春天", "春风", "春风化雨"}));

    // Return with the empty text looks the empty text up exactly.
    QTest::keyClick(window->dictLineEdit, Qt::Key_Return);
    QCOMPARE(listed(), QStringList{"未找到对应词条"});
}

void TestDictionaryDock::missClearsTheEntry()
{
    window->dictLineEdit->setText(QStringLiteral("美丽"));
    QVERIFY(showsEntry());
    QCOMPARE(window->dictTextEdit->toPlainText(), QStringLiteral("美丽: 好看。"));
    window->dictLineEdit->setText(QStringLiteral("美丽不存在"));
    QVERIFY(!showsEntry());
    QCOMPARE(listed(), QStringList{"未找到对应词条"});
    QCOMPARE(window->dictTextEdit->toPlainText(), QString());

    // The same for an exact look-up that misses while the entry is shown.
    window->dictLineEdit->setText(QStringLiteral("美丽"));
    QVERIFY(showsEntry());
    window->dictSearch(QStringLiteral("冬"), true);
    QVERIFY(!showsEntry());
    QCOMPARE(window->dictDock->widget(), window->dictListWidget);
    QCOMPARE(listed(), QStringList{"未找到对应词条"});
    QCOMPARE(window->dictTextEdit->toPlainText(), QString());
}

void TestDictionaryDock::severalHeadwordsKeepTheEntryView()
{
    window->dictLineEdit->setText(QStringLiteral("春天"));
    QVERIFY(showsEntry());
    const QString entry = window->dictTextEdit->toPlainText();
    // Ignoring case, the exact look-up finds two headwords, Ab and AB. Both go into the list, but
    // the dock goes on showing the entry of 春天.
    window->dictSearch(QStringLiteral("ab"), true);
    QVERIFY(showsEntry());
    QCOMPARE(window->dictTextEdit->toPlainText(), entry);
    QCOMPARE(listed(), QStringList({"Ab", "AB"}));
}

void TestDictionaryDock::dictionaryChange()
{
    // With an empty line edit the change starts no look-up, so the list stays empty and the dock
    // hidden.
    window->dictComboBox->setCurrentIndex(1);
    QCOMPARE(window->dictListWidget->count(), 0);
    QVERIFY(!window->dictDock->isVisibleTo(window.get()));

    window->dictLineEdit->setText(QStringLiteral("画蛇"));
    QVERIFY(showsEntry());
    // The text stays, so the change looks 画蛇 up in the other dictionary, misses and replaces the
    // entry with the list; changing back finds it again.
    window->dictComboBox->setCurrentIndex(0);
    QVERIFY(!showsEntry());
    QCOMPARE(window->dictDock->widget(), window->dictListWidget);
    QCOMPARE(listed(), QStringList{"未找到对应词条"});
    window->dictComboBox->setCurrentIndex(1);
    QVERIFY(showsEntry());
}

void TestDictionaryDock::missingDatabase()
{
    const QStringList filesBefore = QDir(QStringLiteral("Dictionary")).entryList(QDir::Files);
    // The connection follows the dictionary: it is on the other file now.
    window->dictSearch(QStringLiteral("春"), false);
    // Depends on the look-up before it: Windows does not normally rename a database that is open,
    // and elsewhere an open connection could go on answering from the renamed file.
    QVERIFY(QFile::rename(QStringLiteral("./Dictionary/成语词典.db"), QStringLiteral("./Dictionary/成语.bak")));
    window->dictComboBox->setCurrentIndex(1);
    window->dictLineEdit->setText(QStringLiteral("画"));
    QCOMPARE(listed(), QStringList{"未找到对应词条"});
    // QFile::rename() does not overwrite, so this also fails if the missed look-up has created an
    // empty database under the old name. The look-up after it must succeed in the same window.
    QVERIFY(QFile::rename(QStringLiteral("./Dictionary/成语.bak"), QStringLiteral("./Dictionary/成语词典.db")));
    window->dictLineEdit->setText(QStringLiteral("画龙"));
    QVERIFY(showsEntry());
    // The files are only read.
    QCOMPARE(QDir(QStringLiteral("Dictionary")).entryList(QDir::Files), filesBefore);
}

void TestDictionaryDock::selectionOfTheDocument()
{
    window->dictSearch();
    QCOMPARE(window->dictLineEdit->text(), QString());
    window->newFile();
    MdiChild *editor = window->activeMdiChild();
    if (!editor)
        QSKIP("no document editor in this build");
    editor->setPlainText(QStringLiteral("今年春风早。"));
    QTextCursor cursor = editor->textCursor();
    // Positions lie between characters: 2 to 4 in 今年春风早。 is 春风. KeepAnchor extends the selection
    // from 2 instead of moving the cursor.
    cursor.setPosition(2);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    // Without arguments the selected text goes into the line edit and is looked up as a prefix, so
    // 春风化雨 is listed too.
    window->dictSearch();
    QCOMPARE(window->dictLineEdit->text(), QStringLiteral("春风"));
    QCOMPARE(listed(), QStringList({"春风", "春风化雨"}));
    editor->document()->setModified(false);
}

void TestDictionaryDock::buildErrors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("error");
    QTest::newRow("short row") << "Word\tDefinition\n春\t一\n夏\n" << ":3: 应有 2 列, 实有 1 列";
    QTest::newRow("no header") << "" << ": 没有列名";
}

void TestDictionaryDock::buildErrors()
{
    QFETCH(QString, source);
    QFETCH(QString, error);
    const QString path = folder.filePath(QStringLiteral("bad.tsv"));
    writeFile(path, source);
    QString reported;
    QVERIFY(!buildDictionaryDatabase(path, folder.filePath(QStringLiteral("bad.db")), &reported));
    QCOMPARE(reported, path + error);
    // A failed build must leave no database behind, not even an empty one.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("bad.db"))));
}

TESSARINE_TEST_MAIN(TestDictionaryDock)
#include "tst_dictionarydock.moc"
