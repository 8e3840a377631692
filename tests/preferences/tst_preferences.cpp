/*
 * Drives the preferences dialog of a real main window through its own widgets, then checks what
 * reached the settings store, the window and the message boxes. One window serves the whole run,
 * so init empties the store and makes the window load it again before each test and data row.
 * Tests usually seed the store, open the dialog through withDialog, click OK or cancel inside the
 * callback and compare afterwards. The store is read in three ways: as raw file bytes, as typed
 * values in this process and as text seen by a second process.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "app/messagelog.h"
#include "editor/comboboxhistory.h"
#include "editor/mdichild.h"
#include "editor/searchdialog.h"
#include "language/embellish.h"
#include "preferences/preferencesdialog.h"
#include "preferences/preferencesdialogex.h"
#include "ui_preferencesdialogex.h"
#include "preferences/preferencespage.h"
#include "tests/preferences/preferencesfixture.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>
#include <functional>
#include <memory>

namespace {

// Counted as a whole string among the collected message texts, so it must match the shown notice
// character for character.
const QString restartNotice = QStringLiteral("部分偏好设置修改后, 需要重启程序才能生效!");

// Gives the raw file so that two snapshots can prove nothing was written. The sync flushes this
// process's pending changes first; without it a snapshot could miss them. A file that cannot be
// opened yields an empty array.
QByteArray settingsFileBytes()
{
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Reads inside this process, where a value keeps the type it was stored with, such as int 0 as
// opposed to bool false. A missing key gives an invalid QVariant.
QVariant stored(const QString &key)
{
    return QSettings().value(key);
}

// The keys as a second process reads them back from the settings file.
QMap<QString, QString> probe(const QStringList &keys)
{
    QSettings settings;
    // The child process sees only the file, so pending changes must be on disk before it starts.
    settings.sync();
    QProcess process;
    process.start(QStringLiteral(TESSARINE_SETTINGS_PROBE), QStringList{settings.fileName()} + keys);
    // The result is not needed here: if the program does not start or prints nothing, the map
    // stays empty and a lookup gives an empty string, which fails the caller's comparison.
    process.waitForFinished(30000);
    QMap<QString, QString> values;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const int equals = line.indexOf(QLatin1Char('='));
        // Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c". Lines without
        // the sign, or with nothing before it, are dropped.
        if (equals > 0)
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    return values;
}

// Writes a template list straight to the store, bypassing the dialog. Both lists must have the
// same length, because files is indexed by the positions of titles.
void storeTemplateList(const QString &array, const QStringList &titles, const QStringList &files)
{
    QSettings settings;
    // Removed first because writing a shorter array would leave the extra entries of a longer one
    // behind.
    settings.remove(array);
    settings.beginWriteArray(array, titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("TemplateTitle"), titles.at(i));
        settings.setValue(QStringLiteral("TemplateFileName"), files.at(i));
    }
    settings.endArray();
}

// Returns the file names in stored order, untrimmed. A missing array has size 0 and gives an empty
// list.
QStringList storedTemplateFiles(const QString &array)
{
    QSettings settings;
    QStringList files;
    const int size = settings.beginReadArray(array);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        files << settings.value(QStringLiteral("TemplateFileName")).toString();
    }
    settings.endArray();
    return files;
}

QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

// Climbs from a widget to the page that holds it, since a tab widget's indexOf knows the page and
// not the controls nested in it. Gives null when widget is null or no parent is a page.
PreferencesPage *pageOf(QWidget *widget)
{
    while (widget && !qobject_cast<PreferencesPage *>(widget))
        widget = widget->parentWidget();
    return qobject_cast<PreferencesPage *>(widget);
}

// Changes a control as a user would, so its signals fire. A combo box is set by item data, not by
// text or position; data it does not hold gives index -1 and clears the selection. QFAIL leaves
// only this helper, though the test is still marked as failed.
void setWidgetValue(QWidget *widget, const QVariant &value)
{
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        box->setChecked(value.toBool());
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setCurrentIndex(combo->findData(value));
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(value.toInt());
    else
        QFAIL("widget of an unknown kind");
}

// The table must already have a row for each title: clearContents keeps the row count and setItem
// adds no rows. The table takes ownership of the new items.
void setTableRows(QTableWidget *table, const QStringList &titles, const QStringList &files)
{
    table->clearContents();
    for (int row = 0; row < titles.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(titles.at(row)));
        table->setItem(row, 1, new QTableWidgetItem(files.at(row)));
    }
}

} // namespace

// Qt Test runs the private slots in order of declaration, pairing a slot with its _data partner
// where there is one. The window and the application font outlive a single test, so whatever a
// test changes there has to be undone by init or by the test itself.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void untouchedOkWritesNothing_data();
    void untouchedOkWritesNothing();
    void oneChangePerPage_data();
    void oneChangePerPage();
    void viewMenuChangesSurviveApply();
    void reopeningLoadsTheStore();
    void templateLists_data();
    void templateLists();
    void storedEntriesBeyondTheTableAreKept();
    void clearingHistoriesIsNotUndoneByCancel();
    void clearingHistoriesEmptiesTheSearchPage();
    void logFolderIsTheWritersFolder();
    void previewDialogSwitchesPagesAndWritesNothing();

    // A slot because QDesktopServices calls its handler by name through the meta-object. Qt Test
    // does not run it as a test since it takes an argument.
    void openUrl(const QUrl &url) { openedUrls << url; }

private:
    // Runs act on the dialog while 首选项 shows it; closes it afterwards if act did not.
    void withDialog(const std::function<void(PreferencesDialog *)> &act);

    // Destroyed with the test object, hence after cleanupTestCase has deleted the window that was
    // started with it.
    std::unique_ptr<QTemporaryDir> folder;
    // Owned by this class and deleted in cleanupTestCase.
    MainWindow *window = nullptr;
    // The application font from before the window existed; init puts it back because some rows
    // change the font for the whole program.
    QFont startFont;
    QList<QUrl> openedUrls;
};

void TestPreferences::withDialog(const std::function<void(PreferencesDialog *)> &act)
{
    withPreferences(window, act);
}

void TestPreferences::initTestCase()
{
    // Filled before the window starts, so both locales are known by the time a dialog is built.
    // The "language" row later picks zh_TW by its item data.
    g_supportedLocaleList.insert(QStringLiteral("简体中文"), QStringLiteral("zh_CN"));
    g_supportedLocaleList.insert(QStringLiteral("繁体中文"), QStringLiteral("zh_TW"));
    // Taken before the window is created, so a font applied during its start cannot become the one
    // that init restores.
    startFont = QApplication::font();
    // The deferred start-up runs once, before any test looks at the window.
    window = startInProgramCopy(folder);
    QVERIFY(window->pluginManager);
}

void TestPreferences::init()
{
    // A fresh start's settings and view.
    QApplication::setFont(startFont);
    // The store is emptied before the two calls below, so that they set up and load defaults and
    // not the values left by the previous row.
    TestSupport::clearSettings();
    window->initSettings();
    window->readSettings();
    // Set explicitly because the "tool-bar style" row leaves the shared window's tool bars at text
    // only.
    window->changeToolBarStyle(Qt::ToolButtonTextBesideIcon);
}

void TestPreferences::cleanupTestCase()
{
    delete window;
    QApplication::setFont(startFont);
}

// A pixelSize above 0 takes precedence over pointSize. The last row therefore uses a 13 pixel
// font, which the size box must show as "13px" and not as a point size.
void TestPreferences::untouchedOkWritesNothing_data()
{
    QTest::addColumn<QVariantMap>("preset");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("shownSize");

    QTest::newRow("fresh start") << QVariantMap() << 9 << 0 << "9";
    // An untouched page must not replace such values with the nearest one its widget can show. The
    // bool false matters too: the page itself stores this check box as 0 or 2, so a needless write
    // would change the file.
    QTest::newRow("values no widget offers")
        << QVariantMap{{"CustomLocale", "en_US"},        {"LogLevel", 5},
                       {"LogOutputTo", 7},               {"AutoSaveFileInterval", 0},
                       {"RecentSearchNumberMax", 99},    {"AutoGenToolBarButtonStyle", 7},
                       {"DefaultFileFormat", 4},         {"MaxWordLength", 20},
                       {"ShowSpellingResultMessageBox", false}}
        << 15 << 0 << "15";
    QTest::newRow("pixel-sized font") << QVariantMap() << 0 << 13 << "13px";
}

void TestPreferences::untouchedOkWritesNothing()
{
    QFETCH(QVariantMap, preset);
    QFETCH(int, pointSize);
    QFETCH(int, pixelSize);
    QFETCH(QString, shownSize);

    {
        // A scope of its own, so this settings object is gone before the store is used again.
        QSettings settings;
        for (auto it = preset.cbegin(); it != preset.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    // A list with rows the page would refuse, left untouched, stays as it is.
    storeTemplateList(QStringLiteral("UserDefinedChapterTemplate"), {QStringLiteral("甲"), QString()},
                      {QStringLiteral("../甲.tsm"), QString()});
    QFont font = QApplication::font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else
        font.setPointSize(pointSize);
    QApplication::setFont(font);

    // Taken after the preset, the template list and the font are in place, so any later difference
    // comes from the dialog.
    const QByteArray before = settingsFileBytes();
    // Two unreadable files would both give empty arrays and compare as equal.
    QVERIFY(!before.isEmpty());
    TestSupport::MessageBoxCloser closer;
    // A failing check inside the callback returns only from the callback; the code after
    // withDialog still runs.
    withDialog([&](PreferencesDialog *dialog) {
        QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("CustomFontPointSize"))->currentText(), shownSize);
        dialog->okPushButton->click();
        // Checked in the callback, while the dialog still exists.
        QVERIFY(dialog->appliedKeys().isEmpty());
    });
    QCOMPARE(settingsFileBytes(), before);
    QVERIFY(closer.texts.isEmpty());
    // A font sized in points reports a pixel size of -1, so for those rows this shows that the
    // font was not turned into a pixel-sized one; in the last row it stays 13.
    QCOMPARE(QApplication::font().pixelSize(), font.pixelSize());
}

// The expected column holds the exact stored form, type included. The value must differ from what
// a fresh start shows, because the test demands that precisely this key is applied. The effect
// column names a branch at the end of oneChangePerPage; an empty one means that only the store and
// the notice are checked.
void TestPreferences::oneChangePerPage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<QString>("effect");

    QTest::newRow("font size") << "CustomFontPointSize" << QVariant(14) << QVariant(14) << false << "font";
    QTest::newRow("language") << "CustomLocale" << QVariant("zh_TW") << QVariant("zh_TW") << true << "";
    // Most check boxes are stored as a Qt check state, so false becomes int 0 and true becomes int
    // 2.
    QTest::newRow("status bar") << "ShowStatusBar" << QVariant(false) << QVariant(0) << false << "statusBar";
    QTest::newRow("date label") << "ShowDateInStatusBar" << QVariant(false) << QVariant(0) << false << "dateLabel";
    QTest::newRow("result box") << "ShowSpellingResultMessageBox" << QVariant(true) << QVariant(2) << false << "";
    QTest::newRow("document format") << "DefaultFileFormat" << QVariant(1) << QVariant(1) << false << "";
    QTest::newRow("document interval") << "AutoSaveFileInterval" << QVariant(7) << QVariant(7) << false
                                       << "fileInterval";
    QTest::newRow("template interval") << "AutoSaveTemplateInterval" << QVariant(9) << QVariant(9) << false
                                       << "templateInterval";
    QTest::newRow("backup") << "BackupFileBeforeSave" << QVariant(false) << QVariant(0) << false << "";
    QTest::newRow("history size") << "RecentSearchNumberMax" << QVariant(3) << QVariant(3) << true
                                  << "historySize";
    QTest::newRow("tool-bar style") << "AutoGenToolBarButtonStyle" << QVariant(1) << QVariant(1) << false
                                    << "toolBarStyle";
    QTest::newRow("transitive synonyms") << "EmbellishTransitiveSynonym" << QVariant(true) << QVariant(2) << false
                                         << "";
    // This row and the next expect a real bool, unlike the other check boxes, which are stored as
    // 0 or 2.
    QTest::newRow("digits as delimiters") << "EmbellishDigitsAsSymbol" << QVariant(false) << QVariant(false)
                                          << false << "";
    QTest::newRow("letters as delimiters") << "EmbellishAlphaAsSymbol" << QVariant(false) << QVariant(false)
                                           << false << "";
    QTest::newRow("longest match off") << "EmbellishTryMaxNewWordLength" << QVariant(false) << QVariant(0)
                                       << false << "wordLength4";
    QTest::newRow("maximum length") << "MaxWordLength" << QVariant(8) << QVariant(8) << false << "wordLength8";
    QTest::newRow("verbose") << "EmbellishVerbose" << QVariant(true) << QVariant(2) << false << "";
    QTest::newRow("log target") << "LogOutputTo" << QVariant(1) << QVariant(1) << true << "";
    QTest::newRow("log level") << "LogLevel" << QVariant(2) << QVariant(2) << true << "";
    QTest::newRow("update interval") << "AutoUpdateInterval" << QVariant(30) << QVariant(30) << true << "";
    QTest::newRow("line wrap") << "LineWrap" << QVariant(false) << QVariant(0) << false << "noWrap";
    QTest::newRow("current line") << "HighlightCurrentLine" << QVariant(true) << QVariant(2) << false
                                  << "currentLine";
    QTest::newRow("fixed line height") << "LineSpacingFixedValue" << QVariant(20) << QVariant(20) << false << "";
    QTest::newRow("background type") << "EditorBackgroundType" << QVariant(1) << QVariant(1) << false << "";
}

// Changes one control, clicks OK and checks that this key alone was applied, then follows the
// value into the store, a second process and the running window.
void TestPreferences::oneChangePerPage()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QFETCH(bool, restart);
    QFETCH(QString, effect);

    QVERIFY(window->activeMdiChild());
    TestSupport::MessageBoxCloser closer;
    // Stays -1 if no page is found. The cast further down turns that into 4294967295, which no
    // reported tab index equals.
    int tab = -1;
    QList<QVariant> applied;
    withDialog([&](PreferencesDialog *dialog) {
        auto *widget = dialog->findChild<QWidget *>(key);
        QVERIFY(widget);
        tab = dialog->tabWidget->indexOf(pageOf(widget));
        dialog->tabWidget->setCurrentIndex(tab);
        setWidgetValue(widget, value);
        // Created after the value is set, so only signals caused by the OK click are counted.
        QSignalSpy spy(dialog, &PreferencesDialog::Apply);
        dialog->okPushButton->click();
        QCOMPARE(dialog->appliedKeys(), QStringList{key});
        QCOMPARE(spy.count(), 1);
        // Copied out because the spy ends with the callback.
        applied = spy.first();
    });
    QCOMPARE(applied.value(0).toUInt(), static_cast<uint>(tab));

    // The type needs a check of its own: QVariant compares bool false and int 0 as equal, so the
    // next line alone would accept the wrong form.
    QCOMPARE(stored(key).type(), expected.type());
    QCOMPARE(stored(key), expected);
    // Types are lost in the file's text, so strings are compared: int 0 must read "0", bool false
    // must read "false".
    QCOMPARE(probe({key}).value(key), expected.toString());
    QCOMPARE(closer.texts.count(restartNotice), restart ? 1 : 0);

    if (effect == QLatin1String("font")) {
        QCOMPARE(QApplication::font().pointSize(), 14);
        QCOMPARE(window->activeMdiChild()->font().pointSize(), 14);
    } else if (effect == QLatin1String("noWrap")) {
        QCOMPARE(window->activeMdiChild()->lineWrapMode(), QTextEdit::NoWrap);
    } else if (effect == QLatin1String("currentLine")) {
        QVERIFY(g_highlightCurrentLine);
        QVERIFY(window->highlightCurrentLineAct->isChecked());
    } else if (effect == QLatin1String("statusBar")) {
        QVERIFY(window->statusBar()->isHidden());
        QVERIFY(!window->showStatusBarAct->isChecked());
    } else if (effect == QLatin1String("dateLabel")) {
        // Either no label at all or a hidden one counts as switched off.
        QVERIFY(!window->dateLabel || window->dateLabel->isHidden());
    } else if (effect == QLatin1String("fileInterval")) {
        QCOMPARE(window->autoSaveFileInterval, 7u);
    } else if (effect == QLatin1String("templateInterval")) {
        QCOMPARE(window->autoSaveTemplateInterval, 9u);
    } else if (effect == QLatin1String("historySize")) {
        // A newly created box shows that the limit is taken from the store. It has no parent, so
        // the unique_ptr must free it.
        std::unique_ptr<QComboBox> box(createComboBox(nullptr));
        QCOMPARE(box->maxCount(), 3);
    } else if (effect == QLatin1String("toolBarStyle")) {
        // The row stores 1, which is the value of Qt::ToolButtonTextOnly.
        QCOMPARE(window->autoGenInnerToolBar1->toolButtonStyle(), Qt::ToolButtonTextOnly);
        QCOMPARE(window->autoGenInnerToolBar2->toolButtonStyle(), Qt::ToolButtonTextOnly);
    } else if (effect.startsWith(QLatin1String("wordLength"))) {
        // Both word length rows run with 8 in the store. With longest match switched off the limit
        // must be 4 all the same; with it on, as after a fresh start, it must be 8.
        QSettings().setValue(QStringLiteral("MaxWordLength"), 8);
        Embellish embellish;
        SegmentList source;
        SegmentList embellished;
        embellish.embellishString(QStringLiteral("美丽"), &source, &embellished, TEMPLATE_TYPE_SQLITE_DB_SYNONYM);
        // "wordLength" has 10 characters, so mid(10) leaves the number: "wordLength4" gives 4.
        QCOMPARE(embellish.maxWordLength, effect.mid(10).toInt());
    }
}

// Applying unrelated preferences must not bring back older values for things changed outside the
// dialog since it was last shown.
void TestPreferences::viewMenuChangesSurviveApply()
{
    TestSupport::MessageBoxCloser closer;
    // Opening and cancelling once gives the dialog a chance to hold values that the changes below
    // make stale.
    withDialog([](PreferencesDialog *dialog) { dialog->cancelPushButton->click(); });

    // While the dialog is closed: View-menu changes and an interval set elsewhere.
    window->logOutputAct->trigger();
    window->showStatusBarAct->trigger();
    window->highlightCurrentLineAct->trigger();
    QSettings().setValue(QStringLiteral("AutoSaveFileInterval"), 11);
    QVERIFY(window->logOutputAct->isChecked());
    QVERIFY(window->statusBar()->isHidden());
    // Counts the log tabs by object name. The number matters as well as the check mark, since an
    // action triggered again by Apply could close the tab or add a second one.
    auto logTabs = [this] {
        int count = 0;
        for (int i = 0; i < window->mainTabWidget->count(); ++i)
            count += window->mainTabWidget->widget(i)->objectName() == QLatin1String("LogOutputDialog");
        return count;
    };
    QCOMPARE(logTabs(), 1);

    withDialog([](PreferencesDialog *dialog) {
        // Two settings unrelated to the changes above, so that OK has something to apply.
        dialog->findChild<QSpinBox *>(QStringLiteral("AutoUpdateInterval"))->setValue(20);
        dialog->findChild<QCheckBox *>(QStringLiteral("ShowPromoteBanner"))->setChecked(false);
        dialog->okPushButton->click();
    });

    QVERIFY(window->logOutputAct->isChecked());
    QCOMPARE(logTabs(), 1);
    QVERIFY(window->statusBar()->isHidden());
    QVERIFY(window->highlightCurrentLineAct->isChecked());
    QCOMPARE(stored(QStringLiteral("AutoSaveFileInterval")).toInt(), 11);
    // The test put 11 only into the store, so the window must have loaded it by the time the
    // dialog is done.
    QCOMPARE(window->autoSaveFileInterval, 11u);
    QCOMPARE(stored(QStringLiteral("AutoUpdateInterval")).toInt(), 20);

    // Toggles both back because the tab and the highlighting belong to the shared window.
    window->logOutputAct->trigger();
    window->highlightCurrentLineAct->trigger();
    QCOMPARE(logTabs(), 0);
}

// Cancel must discard edits, and the next opening must show the store as it is then, not the
// widgets' earlier state.
void TestPreferences::reopeningLoadsTheStore()
{
    withDialog([](PreferencesDialog *dialog) {
        QStringList titles;
        for (int i = 0; i < dialog->tabWidget->count(); ++i)
            titles << dialog->tabWidget->tabText(i);
        QCOMPARE(titles, QStringList({"通用", "编辑", "保存", "搜索", "快捷键", "梗概", "章节", "语段", "润色",
                                      "日志", "更新"}));
        // The fresh start's defaults: longest match on, so the length is editable.
        auto *longest = dialog->findChild<QCheckBox *>(QStringLiteral("EmbellishTryMaxNewWordLength"));
        auto *length = dialog->findChild<QSpinBox *>(QStringLiteral("MaxWordLength"));
        QVERIFY(longest->isChecked());
        QVERIFY(length->isEnabled());
        QCOMPARE(length->value(), 4);
        // The length box follows the check box at once, without waiting for OK.
        longest->setChecked(false);
        QVERIFY(!length->isEnabled());
        dialog->findChild<QSpinBox *>(QStringLiteral("AutoUpdateInterval"))->setValue(50);
        dialog->findChild<QCheckBox *>(QStringLiteral("ShowSpellingResultMessageBox"))->setChecked(true);
        dialog->cancelPushButton->click();
    });
    // Neither the fresh start nor the cancelled edit to 50 may leave this key behind.
    QVERIFY(!QSettings().contains(QStringLiteral("AutoUpdateInterval")));
    // Still the checked state 2; accepting the cancelled edit would have stored 0.
    QCOMPARE(stored(QStringLiteral("EmbellishTryMaxNewWordLength")).toInt(), 2);

    // Written elsewhere meanwhile, as the result box of a marking run does.
    QSettings().setValue(QStringLiteral("ShowSpellingResultMessageBox"), false);
    QSettings().setValue(QStringLiteral("AutoUpdateInterval"), 12);
    withDialog([](PreferencesDialog *dialog) {
        QCOMPARE(dialog->findChild<QSpinBox *>(QStringLiteral("AutoUpdateInterval"))->value(), 12);
        QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("ShowSpellingResultMessageBox"))->isChecked());
        QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("EmbellishTryMaxNewWordLength"))->isChecked());
        dialog->cancelPushButton->click();
    });
}

// The faultyRow column counts from 1 as the message does, and 0 means the list is accepted. Only
// accepted lists use storedFiles.
void TestPreferences::templateLists_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("faultyRow");
    QTest::addColumn<QStringList>("storedFiles");

    // Rows 2, 3 and 4 are all faulty, but the message has to name the first of them, row 2.
    QTest::newRow("bad rows among good ones")
        << QStringList{"甲", "乙", "丙", "丁", "", "戊"}
        << QStringList{"x.tsm", "../x.tsm", "/etc/x.tsm", "a\\b.tsm", "", "y.tsm "} << 2 << QStringList();
    // A row with both cells empty is skipped without complaint, and blanks around the rest are
    // trimmed: "y.tsm " is stored as "y.tsm".
    QTest::newRow("good rows, an empty one skipped")
        << QStringList{"甲", "", " 戊 "} << QStringList{"x.tsm", "", "y.tsm "} << 0
        << QStringList{"x.tsm", "y.tsm"};
    QTest::newRow("absolute name") << QStringList{"丙"} << QStringList{"/etc/x.tsm"} << 1 << QStringList();
    QTest::newRow("backslash") << QStringList{"甲", "丁"} << QStringList{"x.tsm", "a\\b.tsm"} << 2
                               << QStringList();
    QTest::newRow("parent folder") << QStringList{"乙"} << QStringList{"../x.tsm"} << 1 << QStringList();
    QTest::newRow("upper-case extension") << QStringList{"甲"} << QStringList{"x.TSM"} << 1 << QStringList();
    // A file name of blanks counts as empty after trimming, so the title stands alone and the row
    // is refused.
    QTest::newRow("title without file") << QStringList{"甲"} << QStringList{" "} << 1 << QStringList();
    QTest::newRow("file without title") << QStringList{""} << QStringList{"x.tsm"} << 1 << QStringList();
}

// A list is taken as a whole or not at all: one faulty row keeps the old entry in both the store
// and the menu, even if good rows come before it.
void TestPreferences::templateLists()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, files);
    QFETCH(int, faultyRow);
    QFETCH(QStringList, storedFiles);

    const QString array = QStringLiteral("UserDefinedSkeletonTemplate");
    // An old entry is seeded so that a refused list can be told apart from one that was stored or
    // emptied.
    storeTemplateList(array, {QStringLiteral("旧模板")}, {QStringLiteral("旧.tsm")});
    window->rebuildUserDefinedTemplateMenu(1);

    TestSupport::MessageBoxCloser closer;
    withDialog([&](PreferencesDialog *dialog) {
        setTableRows(dialog->findChild<QTableWidget *>(array), titles, files);
        dialog->okPushButton->click();
    });

    if (faultyRow > 0) {
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts.first().startsWith(QStringLiteral("自建模板输入错误！")));
        QVERIFY2(closer.texts.first().contains(QStringLiteral("第 %1 行").arg(faultyRow)),
                 qPrintable(closer.texts.first()));
        QCOMPARE(storedTemplateFiles(array), QStringList{QStringLiteral("旧.tsm")});
        QCOMPARE(menuTexts(window->userDefinedSkeletonMenu), QStringList{QStringLiteral("旧模板")});
        return;
    }
    QVERIFY(closer.texts.isEmpty());
    QCOMPARE(storedTemplateFiles(array), storedFiles);
    QStringList shownTitles;
    for (const QString &title : titles) {
        // Builds the expected menu by the same rule as the dialog: blank titles left out, the
        // others trimmed.
        if (!title.trimmed().isEmpty())
            shownTitles << title.trimmed();
    }
    QCOMPARE(menuTexts(window->userDefinedSkeletonMenu), shownTitles);
}

// Uses 60 entries to show that the table grows to fit the store and that saving cuts nothing off
// its end.
void TestPreferences::storedEntriesBeyondTheTableAreKept()
{
    const QString array = QStringLiteral("UserDefinedAutoGenTemplate");
    QStringList titles;
    QStringList files;
    for (int i = 1; i <= 60; ++i) {
        titles << QStringLiteral("模板%1").arg(i);
        files << QStringLiteral("t%1.tsm").arg(i);
    }
    storeTemplateList(array, titles, files);

    withDialog([&](PreferencesDialog *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(array);
        QCOMPARE(table->rowCount(), 60);
        // Clearing a row removes its entry.
        table->item(0, 0)->setText(QString());
        // Both cells are emptied, because a row with just one of them filled is an error and would
        // block the save.
        table->item(0, 1)->setText(QString());
        dialog->okPushButton->click();
    });
    const QStringList kept = storedTemplateFiles(array);
    QCOMPARE(kept.size(), 59);
    // Removing the first entry moves the others up, so the list now runs from t2.tsm to t60.tsm,
    // 59 in all.
    QCOMPARE(kept.first(), QStringLiteral("t2.tsm"));
    QCOMPARE(kept.last(), QStringLiteral("t60.tsm"));
    QCOMPARE(menuTexts(window->userDefinedAutoGenMenu).size(), 59);
}

// The clear button works on the store at once, so the cancel that follows must not bring the
// entries back.
void TestPreferences::clearingHistoriesIsNotUndoneByCancel()
{
    const QStringList groups = {"SearchDialogIncludeText", "SearchDialogExcludeText", "SearchDialogFile",
                                "SearchDialogDirectory"};
    {
        QSettings settings;
        for (const QString &group : groups) {
            settings.setValue(group + QStringLiteral("/0"), QStringLiteral("一"));
            settings.setValue(group + QStringLiteral("/1"), QStringLiteral("二"));
        }
        settings.setValue(QStringLiteral("RecentSearchNumberMax"), 7);
    }
    withDialog([](PreferencesDialog *dialog) {
        // Buttons are found by their visible text. If none matches, nothing is clicked and the
        // group checks below fail.
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("清空搜索历史记录"))
                button->click();
        }
        dialog->cancelPushButton->click();
    });
    QSettings settings;
    for (const QString &group : groups) {
        settings.beginGroup(group);
        QVERIFY2(settings.childKeys().isEmpty(), qPrintable(group));
        settings.endGroup();
    }
    // The size limit is a preference and not part of the history, so it must survive the clearing.
    QCOMPARE(settings.value(QStringLiteral("RecentSearchNumberMax")).toInt(), 7);
}

// Covers the open search page, where clearing must empty the boxes and the tab title made from
// them, again despite the cancel.
void TestPreferences::clearingHistoriesEmptiesTheSearchPage()
{
    SearchDialog *page = window->searchDialog;
    QTabWidget *tabs = window->mainTabWidget;
    const QStringList boxes = {"fileComboBox", "includeComboBox", "excludeComboBox", "dirComboBox"};
    for (const QString &name : boxes) {
        auto *box = page->findChild<QComboBox *>(name);
        QVERIFY2(box, qPrintable(name));
        box->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
        box->setCurrentIndex(0);
    }
    // Confirms that the title follows the chosen text beforehand; otherwise the empty title
    // checked later would prove nothing.
    QCOMPARE(tabs->tabText(tabs->indexOf(page)), QStringLiteral("甲"));
    // The labels of the other tabs are kept to show that clearing renames the search tab alone.
    QStringList otherTabs;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i) != page)
            otherTabs << tabs->tabText(i);
    }
    withDialog([](PreferencesDialog *dialog) {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("清空搜索历史记录"))
                button->click();
        }
        dialog->cancelPushButton->click();
    });
    for (const QString &name : boxes)
        QCOMPARE(page->findChild<QComboBox *>(name)->count(), 0);
    const int index = tabs->indexOf(page);
    QCOMPARE(tabs->tabText(index), QString());
    QCOMPARE(tabs->tabToolTip(index), QStringLiteral("搜索: "));
    QStringList otherTabsAfter;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i) != page)
            otherTabsAfter << tabs->tabText(i);
    }
    QCOMPARE(otherTabsAfter, otherTabs);
}

// Ties three things together: the folder shown on the page, the folder its button opens and the
// folder where the log is really written.
void TestPreferences::logFolderIsTheWritersFolder()
{
    // Sends file URLs to openUrl, so the click is recorded and no file manager starts.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    openedUrls.clear();
    QString shown;
    withDialog([&](PreferencesDialog *dialog) {
        shown = dialog->findChild<QLineEdit *>(QStringLiteral("logFolderLineEdit"))->text();
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("打开日志文件夹"))
                button->click();
        }
        dialog->cancelPushButton->click();
    });
    // Removed before the checks, since a failing check returns from the test and would leave the
    // handler installed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QVERIFY(!logFolder().isEmpty());
    QCOMPARE(shown, logFolder() + QLatin1Char('/'));
    QCOMPARE(openedUrls, QList<QUrl>{QUrl::fromLocalFile(shown)});

    QVERIFY(openLogFile());
    // Closed before the folder is listed, so the test leaves no open log file behind.
    closeLogFile();
    QVERIFY(!QDir(logFolder()).entryList({QStringLiteral("*.log")}, QDir::Files).isEmpty());
}

// The preview dialog is reached by triggering its action directly, as the edit menu does not
// contain it. Ticking its check boxes must leave the settings file byte for byte the same.
void TestPreferences::previewDialogSwitchesPagesAndWritesNothing()
{
    QVERIFY(!window->editMenu->actions().contains(window->preferencesExAct));
    const QByteArray before = settingsFileBytes();
    // Set once the expected dialog has appeared. Without it the test would pass if the callback
    // never ran.
    bool ran = false;
    // Must be set up before the action is triggered, because a modal dialog holds up the trigger
    // call until it is closed.
    TestSupport::answerNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<PreferencesDialogEx *>(modal);
        QVERIFY(dialog);
        ran = true;
        QTreeWidget *tree = dialog->ui->treeWidget;
        QStackedWidget *stack = dialog->ui->stackedWidget;
        QCOMPARE(tree->topLevelItemCount(), 11);
        QCOMPARE(stack->count(), 11);
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("generalPage"));
        // The tree and the stack share one order, so the item at index 9 must bring up the log
        // page.
        tree->setCurrentItem(tree->topLevelItem(9));
        QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("logPage"));
        QCOMPARE(stack->currentWidget()->findChild<QLabel *>(QStringLiteral("logPageLabel"))->text(),
                 QStringLiteral("日志"));
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            box->setChecked(true);
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(stack->currentIndex(), 0);
        dialog->close();
    });
    window->preferencesExAct->trigger();
    QVERIFY(ran);
    QCOMPARE(settingsFileBytes(), before);
}

// The class uses Q_OBJECT in a source file, so the moc include below has to come after its
// definition.
TESSARINE_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
