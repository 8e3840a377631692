/*
 * Checks shortcuts on their way from text to key: reading stored texts and standard key names, the
 * table of defaults, the preferences page that records and resets keys, and the actions that carry
 * them. One main window at a time serves the tests; init() empties the settings and puts the
 * defaults back on its actions before each test function and data row. Tests of the page run a
 * lambda on the open dialog, leave it with OK or Cancel, and most then look at the settings or the
 * actions.
 */
#include "app/actiontables.h"
#include "app/globals.h"
#include "app/mainwindow.h"
#include "preferences/preferencesdialog.h"
#include "preferences/shortcutrecordlineedit.h"
#include "preferences/shortcuts.h"
#include "preferences/shortcutsconfigform.h"
#include "tests/preferences/preferencesfixture.h"
#include "tests/testsupport.h"
#include "ui_shortcutsconfigform.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

namespace {

enum Column { DescriptionColumn, CurrentColumn, DefaultColumn, KeyColumn };

// Returns the first row whose description matches exactly, or -1. The callers use the result
// unchecked, so a description passed here has to be one the page shows.
int rowOf(QTableWidget *table, const QString &description)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, DescriptionColumn)->text() == description)
            return row;
    }
    return -1;
}

void clickCell(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    // visualItemRect() is in viewport coordinates, and a row outside the visible part would put
    // the click beside the viewport, so scroll first and click the viewport, not the table.
    table->scrollToItem(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(item).center());
}

// Presses the combinations on the dialog's window, as a keyboard would.
void press(QWidget *dialog, const QStringList &combinations)
{
    for (const QString &combination : combinations) {
        if (combination == QLatin1String("Shift")) {
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
            continue;
        }
        // Only the first combination is taken, so each list element holds one. Its code joins key
        // and modifiers: "Ctrl+G" is 0x04000047, split into Qt::Key_G (0x47) and the Ctrl bit
        // 0x04000000. The window handle as target leaves the choice of widget to Qt, which is how
        // an active keyboard grab gets the key.
        const int code = QKeySequence(combination, QKeySequence::PortableText)[0];
        QTest::keyClick(dialog->windowHandle(), static_cast<Qt::Key>(code & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(code & Qt::KeyboardModifierMask));
    }
}

QStringList storedShortcutKeys()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Shortcuts"));
    return settings.childKeys();
}

ShortcutsConfigForm *shortcutPage(PreferencesDialog *dialog)
{
    // A tab that is not current is hidden, and the clicks and key presses of the tests need a
    // visible page.
    dialog->tabWidget->setCurrentWidget(dialog->shortcutsConfigForm);
    return dialog->shortcutsConfigForm;
}

} // namespace

class TestShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void readShortcutText_data();
    void readShortcutText();
    void standardKeys_data();
    void standardKeys();
    void defaultsDoNotClash();
    void fixedKeysAreTheWindows();

    void pageRows();
    void storedTexts_data();
    void storedTexts();
    void recording_data();
    void recording();
    void keypadKeyAfterRestart();
    void clashesAreRefused_data();
    void clashesAreRefused();
    void resetRowAndResetAll();

private:
    std::unique_ptr<QTemporaryDir> folder;
    // Owned here; keypadKeyAfterRestart() replaces it, so no test may keep the old pointer.
    MainWindow *window = nullptr;
};

void TestShortcuts::initTestCase()
{
    window = startInProgramCopy(folder);
    QVERIFY(window->pluginManager);
}

void TestShortcuts::init()
{
    // The order matters: the stored keys must be gone before the window reads its settings and
    // setActionsShortcuts() gives the actions their keys, else a test would start with the keys of
    // the one before.
    TestSupport::clearSettings();
    window->initSettings();
    window->setActionsShortcuts();
}

void TestShortcuts::cleanupTestCase()
{
    delete window;
}

void TestShortcuts::readShortcutText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("expected");

    QTest::newRow("one") << "Ctrl+G" << QKeySequence(Qt::CTRL | Qt::Key_G);
    // The recorder leaves a separator at the end while more combinations may follow, so its text
    // must read like the one without it.
    QTest::newRow("trailing separator") << "Ctrl+G, " << QKeySequence(Qt::CTRL | Qt::Key_G);
    QTest::newRow("two") << "Ctrl+G, Ctrl+K" << QKeySequence(Qt::CTRL | Qt::Key_G, Qt::CTRL | Qt::Key_K);
    QTest::newRow("four") << "A, B, C, D" << QKeySequence(Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D);
    // QKeySequence holds four combinations at most; a fifth makes the whole text unreadable
    // instead of being cut off.
    QTest::newRow("five") << "A, B, C, D, E" << QKeySequence();
    QTest::newRow("modifiers in recorder order") << "Shift+Ctrl+V" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    QTest::newRow("keypad") << "Alt+Num+1" << QKeySequence(Qt::ALT | Qt::KeypadModifier | Qt::Key_1);
    // The first comma is the key, the second with the blank is the separator.
    QTest::newRow("comma key") << "Ctrl+,, Ctrl+G" << QKeySequence(Qt::CTRL | Qt::Key_Comma, Qt::CTRL | Qt::Key_G);
    // One bad part empties the whole result; Ctrl+G alone would be a key nobody chose.
    QTest::newRow("read in part") << "Ctrl+G, bogus" << QKeySequence();
    QTest::newRow("nonsense") << "???" << QKeySequence();
    QTest::newRow("empty") << "" << QKeySequence();
}

void TestShortcuts::readShortcutText()
{
    QFETCH(QString, text);
    // The qualifier is needed: inside the class the plain name means this test slot.
    QTEST(::readShortcutText(text), "expected");
}

void TestShortcuts::standardKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("expected");
    QTest::newRow("New") << "QKeySequence::New" << QKeySequence(QKeySequence::New);
    QTest::newRow("Cancel, the last") << "QKeySequence::Cancel" << QKeySequence(QKeySequence::Cancel);
    QTest::newRow("UnknownKey") << "QKeySequence::UnknownKey" << QKeySequence();
    QTest::newRow("without prefix") << "New" << QKeySequence();
    QTest::newRow("other case") << "QKeySequence::new" << QKeySequence();
    QTest::newRow("prefix twice") << "QKeySequence::QKeySequence::New" << QKeySequence();
}

void TestShortcuts::standardKeys()
{
    QFETCH(QString, text);
    QTEST(string2StandardKey(text), "expected");
}

void TestShortcuts::defaultsDoNotClash()
{
    QList<QPair<QString, QKeySequence>> keys;
    for (const ActionTables::Shortcut &row : ActionTables::shortcuts()) {
        for (const QKeySequence &sequence : defaultShortcuts(row))
            keys.append({QLatin1String(row.key), sequence});
    }
    for (const ActionTables::FixedShortcut &fixed : ActionTables::fixedShortcuts())
        keys.append({QLatin1String(fixed.keys), QKeySequence(QLatin1String(fixed.keys))});
    for (int i = 0; i < keys.size(); ++i) {
        for (int j = i + 1; j < keys.size(); ++j)
            QVERIFY2(!shortcutsClash(keys.at(i).second, keys.at(j).second),
                     qPrintable(keys.at(i).first + QStringLiteral(" / ") + keys.at(j).first));
    }
    // Looks at the action itself, not at the table: it must stay off Ctrl+Shift+S, which Qt gives
    // to Save As on some platforms.
    QVERIFY(gp_newTemplateChildParagraphFromSelectionAct->shortcut() != QKeySequence(QStringLiteral("Ctrl+Shift+S")));
}

void TestShortcuts::fixedKeysAreTheWindows()
{
    // Maps each key to the text of the action that has it. insert() replaces an earlier value, so
    // a QShortcut on the same key, added later, leaves an empty text.
    QHash<QKeySequence, QString> given;
    for (QAction *action : window->findChildren<QAction *>()) {
        for (const QKeySequence &keys : action->shortcuts())
            given.insert(keys, action->text());
    }
    for (QShortcut *shortcut : window->findChildren<QShortcut *>())
        given.insert(shortcut->key(), QString());
    for (const ActionTables::FixedShortcut &fixed : ActionTables::fixedShortcuts()) {
        const QKeySequence keys(QLatin1String(fixed.keys));
        QVERIFY2(given.contains(keys), fixed.keys);
        // An empty text, as the QShortcuts leave it, has nothing to compare; for those the
        // presence of the key is enough.
        if (!given.value(keys).isEmpty())
            QCOMPARE(given.value(keys), MainWindow::tr(fixed.description));
    }
}

void TestShortcuts::pageRows()
{
    // A failed check returns from the lambda, not from the test function.
    withPreferences(window, [](PreferencesDialog *dialog) {
        ShortcutsConfigForm *page = shortcutPage(dialog);
        QTableWidget *table = page->ui->shortcutsTableWidget;
        QCOMPARE(dialog->tabWidget->indexOf(page), 4);
        QCOMPARE(table->rowCount(), 36);
        QCOMPARE(table->columnCount(), 4);
        QStringList empty;
        for (int row = 0; row < table->rowCount(); ++row) {
            // An empty key marks a group heading. With the eight headings listed below, 28 of the
            // 36 rows can be set.
            if (table->item(row, KeyColumn)->text().isEmpty()) {
                empty << table->item(row, DescriptionColumn)->text();
                QVERIFY(table->item(row, CurrentColumn)->text().isEmpty());
                QVERIFY(table->item(row, DefaultColumn)->text().isEmpty());
                continue;
            }
            QVERIFY(table->item(row, KeyColumn)->text().startsWith(QStringLiteral("Shortcuts/")));
            QCOMPARE(table->item(row, CurrentColumn)->text(), table->item(row, DefaultColumn)->text());
        }
        QCOMPARE(empty, QStringList({"模板操作", "文档操作", "打印预览", "系统", "编辑", "窗口", "查找和替换", "视图"}));
        // tst_recorderx11.cpp addresses this row by its number, so a row added before it has to be
        // counted there too.
        QCOMPARE(table->item(35, DescriptionColumn)->text(), QStringLiteral("全屏"));
        const int newFile = rowOf(table, QStringLiteral("新建文档"));
        QCOMPARE(table->item(newFile, DefaultColumn)->text(),
                 QKeySequence(QKeySequence::New).toString(QKeySequence::PortableText));
        QCOMPARE(table->item(rowOf(table, QStringLiteral("加入为大纲子条目")), KeyColumn)->text(),
                 QStringLiteral("Shortcuts/NewTemplateChildParagraphFromSelection"));

        // A group row has nothing to set.
        clickCell(table, rowOf(table, QStringLiteral("到第...行")), DescriptionColumn);
        QVERIFY(page->ui->currentShortcutGroupBox->isEnabled());
        QCOMPARE(page->recorder->text(), QStringLiteral("Ctrl+G"));
        clickCell(table, 0, DescriptionColumn);
        QVERIFY(!page->ui->currentShortcutGroupBox->isEnabled());
        QVERIFY(page->recorder->text().isEmpty());
        dialog->cancelPushButton->click();
    });
}

void TestShortcuts::storedTexts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QKeySequence>("action");

    QTest::newRow("recorded order") << "Shift+Ctrl+K" << "Shift+Ctrl+K" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K);
    QTest::newRow("two with separator") << "Ctrl+K, Ctrl+L, " << "Ctrl+K, Ctrl+L, "
                                        << QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_L);
    // A text that cannot be read completely counts as not set: the page and the action both fall
    // back to the default.
    QTest::newRow("read in part") << "Ctrl+K, bogus" << "Ctrl+G" << QKeySequence(Qt::CTRL | Qt::Key_G);
    QTest::newRow("empty") << "" << "Ctrl+G" << QKeySequence(Qt::CTRL | Qt::Key_G);
}

void TestShortcuts::storedTexts()
{
    QFETCH(QString, stored);
    QSettings().setValue(QStringLiteral("Shortcuts/GoToLine"), stored);
    window->setActionsShortcuts();
    QTEST(window->gotoLineAct->shortcut(), "action");
    withPreferences(window, [](PreferencesDialog *dialog) {
        QTableWidget *table = shortcutPage(dialog)->ui->shortcutsTableWidget;
        QTEST(table->item(rowOf(table, QStringLiteral("到第...行")), CurrentColumn)->text(), "shown");
        dialog->cancelPushButton->click();
    });
}

void TestShortcuts::recording_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("recorded");

    QTest::newRow("one") << "全屏" << QStringList{"Ctrl+K"} << "Ctrl+K, ";
    // A separator follows each combination up to the third; the fourth fills the sequence, so its
    // text ends without one and F10 leaves no trace.
    QTest::newRow("four, a fifth ignored") << "全屏" << QStringList{"Ctrl+K", "Ctrl+M", "Alt+X", "F9", "F10"}
                                           << "Ctrl+K, Ctrl+M, Alt+X, F9";
    QTest::newRow("lone Shift ignored") << "全屏" << QStringList{"Shift", "Shift+A"} << "Shift+A, ";
    // Ctrl+Shift+V is this row's own default, so recording it again must not count as a clash. The
    // recorder writes Shift before Ctrl.
    QTest::newRow("own default in recorder order") << "粘贴为纯文本" << QStringList{"Ctrl+Shift+V"} << "Shift+Ctrl+V, ";
    // Configurable also where the platform has no Save As key.
    QTest::newRow("save as") << "另存为" << QStringList{"Ctrl+Alt+Shift+S"} << "Shift+Ctrl+Alt+S, ";
}

void TestShortcuts::recording()
{
    QFETCH(QString, row);
    QFETCH(QStringList, presses);
    QFETCH(QString, recorded);
    QString key;
    TestSupport::MessageBoxCloser closer;
    withPreferences(window, [&](PreferencesDialog *dialog) {
        ShortcutsConfigForm *page = shortcutPage(dialog);
        QTableWidget *table = page->ui->shortcutsTableWidget;
        const int index = rowOf(table, row);
        key = table->item(index, KeyColumn)->text();
        clickCell(table, index, DescriptionColumn);
        QVERIFY(page->ui->currentShortcutGroupBox->isEnabled());
        page->ui->recordPushButton->click();
        QCOMPARE(table->item(index, CurrentColumn)->text(), QString());
        QCOMPARE(QWidget::keyboardGrabber(), page->recorder);
        press(dialog, presses);
        QCOMPARE(page->recorder->text(), recorded);
        QCOMPARE(table->item(index, CurrentColumn)->text(), recorded);
        QVERIFY(!page->ui->shortCutErrorWarningLabel->isVisible());
        dialog->okPushButton->click();
    });
    QVERIFY(!QWidget::keyboardGrabber());
    // The settings hold the text without the open separator: "Ctrl+K, " is stored as "Ctrl+K",
    // while a full sequence of four has nothing to cut.
    QString stored = recorded;
    if (stored.endsWith(QLatin1String(", ")))
        stored.chop(2);
    QCOMPARE(QSettings().value(key).toString(), stored);
    for (const ActionTables::Shortcut &shortcut : ActionTables::shortcuts()) {
        // A null key becomes "", which gives "Shortcuts/" and matches no row that can be set.
        if (QStringLiteral("Shortcuts/") + QLatin1String(shortcut.key ? shortcut.key : "") == key) {
            // An action is either a member of MainWindow, reached through a pointer to member, or
            // a global variable, reached through its address.
            QAction *action = shortcut.member ? window->*shortcut.member : *shortcut.global;
            QCOMPARE(action->shortcut(), ::readShortcutText(recorded));
        }
    }
}

void TestShortcuts::keypadKeyAfterRestart()
{
    withPreferences(window, [](PreferencesDialog *dialog) {
        ShortcutsConfigForm *page = shortcutPage(dialog);
        QTableWidget *table = page->ui->shortcutsTableWidget;
        clickCell(table, rowOf(table, QStringLiteral("到第...行")), CurrentColumn);
        page->ui->recordPushButton->click();
        press(dialog, {QStringLiteral("Alt+Num+1")});
        TestSupport::MessageBoxCloser closer;
        dialog->okPushButton->click();
    });
    // The Num part has to survive in the text: without it, the key read back would be the 1 of the
    // main row.
    QCOMPARE(QSettings().value(QStringLiteral("Shortcuts/GoToLine")).toString(), QStringLiteral("Alt+Num+1"));
    // The settings stay as they are while the window is replaced, so the new window can know the
    // key only from the stored text. Later tests and cleanupTestCase() use the new window.
    delete window;
    window = startedWindow();
    QCOMPARE(window->gotoLineAct->shortcut(), QKeySequence(Qt::ALT | Qt::KeypadModifier | Qt::Key_1));
}

void TestShortcuts::clashesAreRefused_data()
{
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("other");

    QTest::newRow("another row") << QStringList{"Ctrl+G"} << "到第...行";
    // Ctrl+G alone already triggers the other row, so a sequence that begins with it clashes
    // although the two are not equal.
    QTest::newRow("starting with another row's") << QStringList{"Ctrl+G", "Ctrl+K"} << "到第...行";
    QTest::newRow("a dock key") << QStringList{"F5"} << "附件";
    QTest::newRow("a formatting key") << QStringList{"Ctrl+B"} << "粗体";
    QTest::newRow("a row the page does not show") << QStringList{"Ctrl+Shift+B"} << "粘贴自剪贴板历史";
}

void TestShortcuts::clashesAreRefused()
{
    QFETCH(QStringList, presses);
    QFETCH(QString, other);
    TestSupport::MessageBoxCloser closer;
    withPreferences(window, [&](PreferencesDialog *dialog) {
        ShortcutsConfigForm *page = shortcutPage(dialog);
        QTableWidget *table = page->ui->shortcutsTableWidget;
        const int index = rowOf(table, QStringLiteral("全屏"));
        clickCell(table, index, DescriptionColumn);
        page->ui->recordPushButton->click();
        press(dialog, presses);
        QVERIFY(page->ui->shortCutErrorWarningLabel->isVisible());
        QVERIFY2(page->ui->shortCutErrorWarningLabel->text().contains(other),
                 qPrintable(page->ui->shortCutErrorWarningLabel->text()));
        // Recording emptied the cell and the refused keys stay out of it. OK with the empty cell
        // stores nothing, and the action keeps its default.
        QCOMPARE(table->item(index, CurrentColumn)->text(), QString());
        dialog->okPushButton->click();
    });
    QCOMPARE(storedShortcutKeys(), QStringList());
    QCOMPARE(window->fullScreenAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+Meta+F")));
}

void TestShortcuts::resetRowAndResetAll()
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("Shortcuts/GoToLine"), QStringLiteral("Ctrl+K"));
        settings.setValue(QStringLiteral("Shortcuts/Quit"), QStringLiteral("Ctrl+Alt+Q"));
    }
    window->setActionsShortcuts();
    TestSupport::MessageBoxCloser closer;
    withPreferences(window, [](PreferencesDialog *dialog) {
        ShortcutsConfigForm *page = shortcutPage(dialog);
        QTableWidget *table = page->ui->shortcutsTableWidget;
        const int goToLine = rowOf(table, QStringLiteral("到第...行"));
        const int quit = rowOf(table, QStringLiteral("退出"));
        // Clicks a cell outside the column of current keys: the reset must work on the row and
        // write to CurrentColumn, whichever column is current.
        clickCell(table, goToLine, KeyColumn);
        QCOMPARE(table->currentColumn(), static_cast<int>(KeyColumn));
        page->ui->retorePushButton->click();
        QCOMPARE(table->item(goToLine, DescriptionColumn)->text(), QStringLiteral("到第...行"));
        QCOMPARE(table->item(goToLine, CurrentColumn)->text(), QStringLiteral("Ctrl+G"));
        QCOMPARE(table->item(goToLine, DefaultColumn)->text(), QStringLiteral("Ctrl+G"));
        QCOMPARE(table->item(goToLine, KeyColumn)->text(), QStringLiteral("Shortcuts/GoToLine"));
        QCOMPARE(page->recorder->text(), QStringLiteral("Ctrl+G"));
        QCOMPARE(table->item(quit, CurrentColumn)->text(), QStringLiteral("Ctrl+Alt+Q"));

        page->ui->restoreAllPushButton->click();
        for (int row = 0; row < table->rowCount(); ++row)
            QCOMPARE(table->item(row, CurrentColumn)->text(), table->item(row, DefaultColumn)->text());
        dialog->okPushButton->click();
    });
    // Both stored entries are gone: a key equal to its default is removed from the settings, not
    // written.
    QCOMPARE(storedShortcutKeys(), QStringList());
    QCOMPARE(window->gotoLineAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
    QCOMPARE(window->exitAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
}

TESSARINE_TEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
