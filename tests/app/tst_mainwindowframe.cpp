/*
 * Starts a MainWindow on a prepared settings store and checks the frame around the documents:
 * menus, tool bars, themes, status bars, docks, geometry, and the keys written at start and at
 * exit. makeWindow() fills the store before the window's constructor runs; the tests then act on
 * the window's members and read results from the widgets or, through stored(), from the store. The
 * store and the globals g_superUser and g_enableAutoUpgrade outlive a single window, so they have
 * to be set before a window is built, and cleanup() puts the two globals back. Colour checks
 * measure rendered pixels, so they see what a style sheet really paints.
 */
#include "app/globals.h"
#include "app/mainwindow.h"
#include "app/outputdialogex.h"
#include "editor/mdiarea.h"
#include "tests/app/logcapture.h"
#include "templates/templatedialog.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <memory>

namespace {

// Starts from an empty store unless clear is false. False is for tests that need what an earlier
// window or the test itself has stored; with an empty preset the store then stays as it is.
std::unique_ptr<MainWindow> makeWindow(const QVariantMap &preset = {}, bool clear = true)
{
    if (clear)
        TestSupport::clearSettings();
    {
        // The inner block ends this QSettings object before the window is built, so the preset is
        // already in the store when the constructor reads it.
        QSettings settings;
        for (auto it = preset.begin(); it != preset.end(); ++it)
            settings.setValue(it.key(), it.value());
    }
    return std::make_unique<MainWindow>();
}

// Settings as a later start reads them: through a fresh object after a sync.
QVariant stored(const QString &key)
{
    QSettings().sync();
    QSettings settings;
    return settings.value(key);
}

// A menu's entries: texts, "—" for a separator, a submenu as its title.
QStringList entries(const QMenu *menu)
{
    QStringList texts;
    // QWidget::actions() also returns invisible actions, so a hidden entry or separator still
    // counts in the result. Expected lists must include those.
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return texts;
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(const QColor &colour)
{
    // Undoes the sRGB gamma of one channel in the range 0 to 1, with a linear piece near black.
    // The weights below add up to 1, so white gives 1 and black gives 0.
    auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The order of the arguments does not matter, as the lighter colour always goes on top. Black
// against white gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour most of a widget's area shows, as drawn.
QColor drawnBackground(QWidget *widget, const QRect &area)
{
    // grab() renders the widget with its style sheet and children. Counting the pixels and taking
    // the most frequent value yields the background as long as the glyphs cover less of the area
    // than it does.
    const QImage image = widget->grab(area).toImage();
    QHash<QRgb, int> counts;
    // Setting the alpha byte to 255 makes pixels that differ only in alpha count as one colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    // An empty image leaves the counts empty and the result black. Between equally frequent
    // colours the hash order decides, so the area should have one clearly dominant colour.
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount)
            most = it.key(), mostCount = it.value();
    return QColor(most);
}

// The title must match exactly, including the mnemonic, as in "文件(&F)". The result is null when no
// entry matches, so callers check it before use.
QMenu *topMenu(const MainWindow &window, const QString &title)
{
    for (QAction *action : window.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Collects labels and push buttons that are direct children of the bar, whether or not they were
// added as permanent widgets. A QToolButton is no QPushButton and is left out, and so is a label
// nested inside another widget.
QStringList permanentTexts(QStatusBar *bar)
{
    QStringList texts;
    for (QWidget *widget : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            texts << button->text();
    }
    return texts;
}

// A plain QTextEdit takes the place of the content for every type, because the "SubWindowType"
// property is what tells the types apart here. A negative type leaves the property unset, which
// reads as 0.
QMdiSubWindow *addSubWindow(MainWindow &window, int type)
{
    auto *editor = new QTextEdit;
    if (type >= 0)
        editor->setProperty("SubWindowType", type);
    QMdiSubWindow *sub = window.mdiArea->addSubWindow(editor);
    sub->show();
    return sub;
}

// Gives the text up to the first NUL byte, or the whole file when there is none, so bytes after a
// NUL do not enter the comparison. A file that cannot be opened gives an empty string.
QString sheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data supplies the
// rows for the slot of the same name, which then runs once for each row.
class TestMainWindowFrame : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void menuTitles_data();
    void menuTitles();
    void menuEntries_data();
    void menuEntries();
    void toolBars();
    void iconSizes_data();
    void iconSizes();
    void generatorBarArea_data();
    void generatorBarArea();
    void toggles();

    void themes_data();
    void themes();
    void themeContrast_data();
    void themeContrast();
    void editorStatusBar();
    void statusBarFollowsSubWindow();
    void statusBarLabelsSurviveSwitching();
    void clockNamesEmptyBarOnce();

    void docksOnFirstStart();
    void dockTogglesHaveKeys();
    void layoutRestoredAtNextStart();
    void sideDocksKeepTheirSides();
    void windowGeometry_data();
    void windowGeometry();
    void symbolsOnlyTurnOn();

    void firstStartDefaults_data();
    void firstStartDefaults();
    void presentValuesKept_data();
    void presentValuesKept();
    void exitWritesFrameKeys();
    void background_data();
    void background();
    void storedLogWindowOpensItsTab();
};

// Runs after each row, also when a failed check has returned early from the test. Without it a
// developer row would leave g_superUser on, and the next window would be built with the extra
// menus.
void TestMainWindowFrame::cleanup()
{
    g_superUser = false;
    g_enableAutoUpgrade = true;
}

void TestMainWindowFrame::menuTitles_data()
{
    QTest::addColumn<bool>("superUser");
    QTest::addColumn<QVariant>("hidden");
    QTest::addColumn<QStringList>("titles");
    const QStringList normal = {"文件(&F)", "梗概", "章节", "语段(&A)", "模板(&M)", "编辑(&E)", "格式(&O)",
                                "查看(&V)", "窗口(&W)", "工具(&T)", "帮助(&H)"};
    QStringList turing = normal;
    // Index 10 is the place of 帮助, the last of the eleven titles, so the new menu lands between 工具
    // and 帮助.
    turing.insert(10, QStringLiteral("图灵"));
    QStringList developer = normal;
    // The account menu comes after 帮助 and has no title of its own, which is why an empty string is
    // expected.
    developer << QString();
    // An invalid QVariant means that the key is absent. The next row stores 0 to show that a
    // present zero gives the same menu bar as a missing key.
    QTest::newRow("normal") << false << QVariant() << normal;
    QTest::newRow("hidden menu 0") << false << QVariant(0) << normal;
    QTest::newRow("hidden menu set") << false << QVariant(642) << turing;
    QTest::newRow("developer account menu") << true << QVariant() << developer;
}

void TestMainWindowFrame::menuTitles()
{
    QFETCH(bool, superUser);
    QFETCH(QVariant, hidden);
    g_superUser = superUser;
    QVariantMap preset;
    // Only a valid value goes into the preset, which keeps "key absent" and "key is 0" apart.
    if (hidden.isValid())
        preset.insert(QStringLiteral("PebbleOrchardWhisk642Qm"), hidden);
    auto window = makeWindow(preset);
    QStringList titles;
    for (QAction *action : window->menuBar()->actions())
        titles << action->text();
    QTEST(titles, "titles");
    QCOMPARE(window->helpMenu->objectName(), QStringLiteral("helpMenu"));
    // The cast gives null both when there is no corner widget and when it is of another type, so
    // the check after it covers both cases.
    auto *corner = qobject_cast<QMenuBar *>(window->menuBar()->cornerWidget(Qt::TopRightCorner));
    QVERIFY(corner);
    QCOMPARE(corner->objectName(), QStringLiteral("cornerMenuBar"));
    if (superUser) {
        // The account menu can be found only by its position, since its title is empty.
        QMenu *account = window->menuBar()->actions().last()->menu();
        QCOMPARE(entries(account), (QStringList{"登录", "账户信息"}));
        // The menu role tells Qt to place this entry in the application menu on macOS, regardless
        // of its text.
        QCOMPARE(account->actions().last()->menuRole(), QAction::ApplicationSpecificRole);
    }
}

// The texts and their order are compared exactly, separators included. A change to a menu
// therefore needs a change in its normal row and, where there is one, in its developer row.
void TestMainWindowFrame::menuEntries_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("superUser");
    QTest::addColumn<bool>("autoUpgrade");
    QTest::addColumn<QStringList>("expected");

    // The two separators in a row are expected: 文件属性 stands between them in the developer menu,
    // and a normal user's menu lacks that entry but keeps both separators.
    QTest::newRow("file") << "文件(&F)" << false << true
        << QStringList{"新建", "打开", "最近打开文档(&R)", "保存", "另存为", "保存所有文件", "—", "打印预览",
                       "打印", "—", "—", "导出到PDF文件", "导出到ODT文件", "—", "退出"};
    QTest::newRow("file, developer") << "文件(&F)" << true << true
        << QStringList{"新建", "打开", "最近打开文档(&R)", "保存", "另存为", "保存所有文件", "—", "打印预览",
                       "打印", "—", "文件属性", "—", "导出到PDF文件", "导出到ODT文件", "—", "退出"};
    QTest::newRow("skeleton") << "梗概" << false << true
        << QStringList{"自建", "宫斗", "童话", "科幻", "都市言情", "武侠", "冒险", "爱情", "复仇", "励志",
                       "商战", "职场", "悬疑", "校园爱情", "广告", "软文"};
    QTest::newRow("chapter") << "章节" << false << true
        << QStringList{"自建", "人物", "故事", "开头", "搭讪", "对话", "相爱", "打斗", "战争", "情书", "诗歌"};
    QTest::newRow("paragraphs") << "语段(&A)" << false << true
        << QStringList{"自建", "标题", "男名", "女名", "称谓", "地名", "机构", "媒体", "外星", "美女", "帅哥",
                       "职业", "语言", "装束", "爱好", "特长", "道具", "兵器", "宠物", "经历", "秘密", "个性",
                       "恋人", "恋爱", "关系", "伤病", "情感", "思想", "愿望", "误会", "对手", "配角", "场景",
                       "台词", "巧合", "习惯", "死亡", "景观"};
    QTest::newRow("edit") << "编辑(&E)" << false << true
        << QStringList{"撤销", "重做", "—", "剪切", "复制", "粘贴", "粘贴 (纯文本内容)", "粘贴自剪贴板历史",
                       "删除", "—", "全选", "—", "标识为模板", "—", "查找", "替换", "到第...个字符",
                       "到第...行", "—", "设为只读", "—", "自动排版", "—", "首选项"};
    QTest::newRow("edit, developer") << "编辑(&E)" << true << true
        << QStringList{"撤销", "重做", "—", "剪切", "复制", "粘贴", "粘贴 (纯文本内容)", "粘贴自剪贴板历史",
                       "删除", "—", "全选", "—", "标识为模板", "—", "查找", "替换", "到第...个字符",
                       "到第...行", "—", "设为只读", "—", "自动排版", "—", "首选项",
                       "首选项Ex (只有界面，没实际功能)"};
    QTest::newRow("format") << "格式(&O)" << false << true
        << QStringList{"粗体", "斜体", "下划线", "—", "左对齐", "居中", "右对齐", "校正", "—", "颜色", "—",
                       "设为纯文本"};
    QTest::newRow("view") << "查看(&V)" << false << true
        << QStringList{"附件", "文件管理", "词典", "工作台", "—", "显示/隐藏工具栏", "工具栏图标尺寸", "—",
                       "自动换行", "编码", "显示符号", "显示状态栏", "高亮显示当前行", "高亮显示当前段落",
                       "全屏"};
    // The closing separator is part of the list whether or not it is visible at the time.
    QTest::newRow("window") << "窗口(&W)" << false << true
        << QStringList{"关闭", "关闭所有", "—", "铺开", "层叠", "—", "下一个", "上一个", "—"};
    // The normal menu opens with a separator, because 自动穷举, which precedes it for a developer, is
    // missing. The developer row also adds 崩溃测试 and a separator before it at the end.
    QTest::newRow("tools") << "工具(&T)" << false << true
        << QStringList{"—", "人物设计", "故事设计", "—", "搜索", "—", "扩写标记", "近义词标记", "近义词列表",
                       "近义词润色", "反义词标记", "反义词列表", "形容词与成语标记", "敏感词标记", "去除格式",
                       "—", "手工校对", "一键校对", "结束校对", "—", "白名单模式校对", "—", "统计信息", "—",
                       "实时显示运行日志", "—", "文本分析"};
    QTest::newRow("tools, developer") << "工具(&T)" << true << true
        << QStringList{"自动穷举", "—", "人物设计", "故事设计", "—", "搜索", "—", "扩写标记", "近义词标记",
                       "近义词列表", "近义词润色", "反义词标记", "反义词列表", "形容词与成语标记",
                       "敏感词标记", "去除格式", "—", "手工校对", "一键校对", "结束校对", "—",
                       "白名单模式校对", "—", "统计信息", "—", "实时显示运行日志", "—", "文本分析", "—", "崩溃测试"};
    QTest::newRow("help") << "帮助(&H)" << false << true
        << QStringList{"帮助", "—", "Bug汇报", "用户反馈", "推荐给朋友", "—", "显示更新记录", "新闻", "—",
                       "检测更新", "—", "关于Tessarine自动写作软件(Zenith版)"};
    // Without automatic upgrade 检测更新 goes, but the separators on both sides of it remain, so two
    // follow each other.
    QTest::newRow("help, no upgrade") << "帮助(&H)" << false << false
        << QStringList{"帮助", "—", "Bug汇报", "用户反馈", "推荐给朋友", "—", "显示更新记录", "新闻", "—",
                       "—", "关于Tessarine自动写作软件(Zenith版)"};
    QTest::newRow("help, developer") << "帮助(&H)" << true << true
        << QStringList{"帮助", "—", "系统信息 (预览: 基本完成, 性能有待优化，细节有待完善)", "Bug汇报",
                       "用户反馈", "推荐给朋友", "—", "显示更新记录", "新闻", "—", "检测更新",
                       "插件管理 (预览: 未完成)", "构建系统信息", "显示为超级用户增加的功能", "—",
                       "关于Tessarine自动写作软件(Zenith版)"};
}

void TestMainWindowFrame::menuEntries()
{
    QFETCH(QString, menu);
    QFETCH(bool, superUser);
    QFETCH(bool, autoUpgrade);
    // Both flags have to be in place before makeWindow(), because the menus are compared as they
    // stand right after construction.
    g_superUser = superUser;
    g_enableAutoUpgrade = autoUpgrade;
    auto window = makeWindow();
    QMenu *found = topMenu(*window, menu);
    QVERIFY(found);
    QTEST(entries(found), "expected");
}

void TestMainWindowFrame::toolBars()
{
    // 崩溃测试 appears only in the developer variant of the tools menu, so its submenu is looked at
    // with the flag set.
    g_superUser = true;
    auto window = makeWindow();
    QCOMPARE(entries(window->crashTestMenu),
             (QStringList{"除以零", "段错误", "栈溢出", "缓冲区溢出", "内存泄漏", "abort异常终止",
                          "assert断言为否", "抛异常", "释放野指针", "删除野指针"}));
    QCOMPARE(entries(window->toolBarsMenu),
             (QStringList{"文件", "编辑", "打印", "词典", "搜索", "格式", "字体", "语段"}));
    // The number holds for a cleared store too: ten entries plus the one that clears the list.
    QCOMPARE(entries(window->recentFilesMenu).size(), 11);
    QCOMPARE(entries(window->recentFilesMenu).last(), QStringLiteral("清空最近打开文档列表"));

    QStringList titles;
    // These are the bars' own titles, which differ from the menu texts above: the file bar is 文档
    // here and 文件 in the menu. The order differs as well, so positions in this list are no indexes
    // into toolBarActs.
    for (QToolBar *bar : {window->fileToolBar, window->editToolBar, window->printToolBar, window->styleToolBar,
                          window->fontToolBar, window->dictToolBar, window->searchToolBar, window->autoGenToolBar})
        titles << bar->windowTitle();
    QCOMPARE(titles, (QStringList{"文档", "编辑", "打印", "格式", "字体", "词典", "搜索", "语段"}));
    QCOMPARE(window->fileToolBar->actions().size(), 3);
    QCOMPARE(window->editToolBar->actions().size(), 5);
    QCOMPARE(window->styleToolBar->actions().size(), 8);
    QCOMPARE(window->fontToolBar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    // Two rows of 19 make 38 actions, as many as the 语段(&A) menu has entries. The last action of
    // the second row opens the user-defined menu.
    QCOMPARE(window->autoGenInnerToolBar1->actions().size(), 19);
    QCOMPARE(window->autoGenInnerToolBar2->actions().size(), 19);
    QCOMPARE(window->autoGenInnerToolBar2->actions().last()->menu(), window->userDefinedAutoGenMenu);
    QCOMPARE(window->autoGenInnerToolBar1->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(window->dictComboBox->count(), 2);
    QCOMPARE(window->dictComboBox->itemData(0).toInt(), 20);
    QCOMPARE(window->dictComboBox->itemData(1).toInt(), 97);
    QCOMPARE(window->searchEngineComboBox->count(), 6);
    QCOMPARE(window->searchEngineComboBox->itemText(5), QStringLiteral("维基百科"));
    // With nothing stored, the size box shows the application font's size. It is computed here
    // because that size depends on the platform.
    QCOMPARE(window->comboSize->currentText(), QString::number(QApplication::font().pointSize()));

    // The style has to reach both inner bars of the generator bar, while the outer bar that holds
    // them must not take it over.
    window->changeToolBarStyle(Qt::ToolButtonTextOnly);
    QCOMPARE(window->autoGenInnerToolBar1->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QCOMPARE(window->autoGenInnerToolBar2->toolButtonStyle(), Qt::ToolButtonTextOnly);
    QVERIFY(window->autoGenToolBar->toolButtonStyle() != Qt::ToolButtonTextOnly);
}

// The index is the number kept in the settings and does not follow the size: 0 is 24 pixels, 1 is
// 16 and 2 is 32.
void TestMainWindowFrame::iconSizes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("pixels");
    QTest::newRow("常规尺寸") << 0 << 24;
    QTest::newRow("小图标") << 1 << 16;
    QTest::newRow("大图标") << 2 << 32;
}

void TestMainWindowFrame::iconSizes()
{
    QFETCH(int, index);
    QFETCH(int, pixels);
    // The window starts with another size than the one under test, so the result cannot come from
    // the start state. Index 0 starts from 2, which is 32 pixels, and must go to 24; the other two
    // start from 0.
    auto window = makeWindow({{QStringLiteral("ToolBarIconSize"), index == 0 ? 2 : 0}});
    window->toolBarIconSizeActs[index]->trigger();
    QCOMPARE(window->fileToolBar->iconSize(), QSize(pixels, pixels));
    QCOMPARE(window->autoGenInnerToolBar2->iconSize(), QSize(pixels, pixels));
    // The choice is in the store right after the trigger, without closing the window.
    QCOMPARE(stored(QStringLiteral("ToolBarIconSize")).toInt(), index);
}

// The numbers are Qt::ToolBarArea flags: left 1, right 2, top 4, bottom 8. The value 3 is left and
// right together and so names no single side; like 0 and a missing key it falls back to the right.
void TestMainWindowFrame::generatorBarArea_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("area");
    QTest::newRow("absent") << QVariant() << int(Qt::RightToolBarArea);
    QTest::newRow("zero") << QVariant(0) << int(Qt::RightToolBarArea);
    QTest::newRow("left") << QVariant(1) << int(Qt::LeftToolBarArea);
    QTest::newRow("bottom") << QVariant(8) << int(Qt::BottomToolBarArea);
    QTest::newRow("no single area") << QVariant(3) << int(Qt::RightToolBarArea);
}

void TestMainWindowFrame::generatorBarArea()
{
    // This local hides the helper stored() inside the function, so the store cannot be read
    // through that helper here.
    QFETCH(QVariant, stored);
    QVariantMap preset;
    if (stored.isValid())
        preset.insert(QStringLiteral("AutoGenToolBarArea"), stored);
    auto window = makeWindow(preset);
    QTEST(int(window->toolBarArea(window->autoGenToolBar)), "area");
    // The stored area concerns the generator bar alone; the file bar stays at the top in each row.
    QCOMPARE(window->toolBarArea(window->fileToolBar), Qt::TopToolBarArea);
}

void TestMainWindowFrame::toggles()
{
    auto window = makeWindow();
    // isVisible() is false for a child of a window that is not shown, so the checks below need the
    // window on screen.
    window->show();
    QVERIFY(window->dictToolBar->isVisible());
    // The index follows the order of the tool bars menu: 文件 0, 编辑 1, 打印 2, 词典 3, 搜索 4, 格式 5, 字体 6,
    // 语段 7.
    window->toolBarActs[3]->trigger();
    QVERIFY(!window->dictToolBar->isVisible());
    window->toolBarActs[3]->trigger();
    QVERIFY(window->dictToolBar->isVisible());
    // 0 switches the bars off and 2 switches them on. The check marks have to follow, or the menu
    // would show a state the bars do not have.
    window->toggleAllToolbarActs(0);
    QVERIFY(!window->autoGenToolBar->isVisible());
    QVERIFY(!window->toolBarActs[7]->isChecked());
    window->toggleAllToolbarActs(2);
    QVERIFY(window->fontToolBar->isVisible());
    QVERIFY(window->toolBarActs[6]->isChecked());
}

// Ids outside the known themes, such as 9 and -1, must give the default sheet and its check mark.
void TestMainWindowFrame::themes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("sheetPath");
    QTest::addColumn<QString>("checked");
    QTest::newRow("default") << 0 << ":/Qss/Tessarine_Default.qss" << "灰色";
    QTest::newRow("blue") << 1 << ":/Qss/Tessarine_Blue.qss" << "蓝色";
    QTest::newRow("dark") << 2 << ":/Qss/Tessarine_Dark.qss" << "黑色";
    QTest::newRow("red") << 6 << ":/Qss/Tessarine_Red.qss" << "红色";
    QTest::newRow("yellow") << 8 << ":/Qss/Tessarine_Yellow.qss" << "黄色";
    QTest::newRow("unknown 9") << 9 << ":/Qss/Tessarine_Default.qss" << "灰色";
    QTest::newRow("unknown -1") << -1 << ":/Qss/Tessarine_Default.qss" << "灰色";
}

void TestMainWindowFrame::themes()
{
    QFETCH(int, id);
    QFETCH(QString, sheetPath);
    QFETCH(QString, checked);
    auto window = makeWindow({{QStringLiteral("LastStyleId"), id}});
    QCOMPARE(window->styleSheet(), sheet(sheetPath));
    // The theme goes on the window. The application's own sheet holds nothing but the rule for the
    // tab close button, whichever theme is chosen.
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QTabBar::close-button { image: url(\":/Images/Mac/Close.png\"); }"));
    // The id is kept even if it is unknown, although the default sheet is in use then.
    QCOMPARE(window->currentStyleId, id);
    // The count makes sure that exactly one theme action is checked. The text comparison alone
    // would also pass with no action checked.
    int checkedCount = 0;
    for (QAction *action : {window->styleGrayAct, window->styleDarkAct, window->styleRedAct, window->styleGreenAct,
                            window->styleBlueAct, window->stylePurpleAct, window->stylePinkAct,
                            window->styleSilverAct, window->styleYellowAct}) {
        if (action->isChecked()) {
            ++checkedCount;
            QCOMPARE(action->text(), checked);
        }
    }
    QCOMPARE(checkedCount, 1);
    // Closing makes the window write its settings, so the check after it shows that the exit does
    // not replace 9 or -1 with the default's 0.
    window->close();
    // The stored number is kept as it was, even when it names no theme.
    QCOMPARE(stored(QStringLiteral("LastStyleId")).toInt(), id);
}

void TestMainWindowFrame::themeContrast_data()
{
    QTest::addColumn<int>("id");
    // The position of a name is its theme id, so red is 6 and yellow is 8, as in themes_data().
    // The loop bound has to match the length of this array.
    const char *const names[] = {"grey", "blue", "dark", "green", "purple", "pink", "red", "silver", "yellow"};
    for (int id = 0; id < 9; ++id)
        QTest::newRow(names[id]) << id;
}

void TestMainWindowFrame::themeContrast()
{
    QFETCH(int, id);
    auto window = makeWindow({{QStringLiteral("LastStyleId"), id}});
    window->show();
    // Makes the generators' forms.
    window->initTimeConsumingStaff();

    // A search hit in a template page's content list.
    auto *page = new TemplateDialog(window.get());
    QListWidget *contents = page->getContentList();
    contents->addItems({QStringLiteral("春天来了"), QStringLiteral("夏天")});
    page->show();
    page->showResultsOnly(QStringLiteral("春"));
    // The filter must have hidden 夏天, which lacks 春, and kept 春天来了 in row 0; the colour is
    // measured on that row.
    QVERIFY(contents->item(1)->isHidden());
    const QRect row = contents->visualItemRect(contents->item(0));
    // The colour comes from the drawn pixels and is then compared with hitColor(). A theme sheet
    // that painted over the highlight would show up here, while the item's own brush would not
    // reveal it.
    const QColor hit = drawnBackground(contents->viewport(), row);
    QCOMPARE(hit, page->hitColor());
    const QColor text = contents->palette().color(QPalette::Text);
    // 4.5 is the WCAG AA minimum for text of normal size. The message gives both colours and the
    // ratio, so a failing theme can be adjusted from the log.
    QVERIFY2(contrast(hit, text) >= 4.5, qPrintable(QStringLiteral("hit %1, text %2: %3")
                                                        .arg(hit.name(), text.name())
                                                        .arg(contrast(hit, text))));

    // Warning texts of the forms, against what they are drawn on.
    int warnings = 0;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        // A label takes part by carrying the dynamic property "warning". On other labels the
        // property is unset and reads as false.
        if (!label->property("warning").toBool())
            continue;
        ++warnings;
        QWidget *dialog = label->window();
        // The form has to be shown first, so that its layout has given the label its final
        // position and size.
        dialog->show();
        // The form is grabbed rather than the label, since a label without a background of its own
        // shows what its parents paint. mapTo() turns the label's top left corner into the form's
        // coordinates.
        const QColor background = drawnBackground(dialog, QRect(label->mapTo(dialog, QPoint()), label->size()));
        const QColor colour = label->palette().color(label->foregroundRole());
        QVERIFY2(contrast(background, colour) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3: %4")
                                .arg(dialog->metaObject()->className(), colour.name(), background.name())
                                .arg(contrast(background, colour))));
        dialog->hide();
    }
    // Without this count the loop would pass even if no label carried the property. It must be
    // changed together with the number of warning labels in the forms.
    QCOMPARE(warnings, 3);
}

void TestMainWindowFrame::editorStatusBar()
{
    auto window = makeWindow();
    QMdiSubWindow *sub = addSubWindow(*window, SUB_WINDOW_TYPE_TEXT_EDITOR);
    window->mdiArea->setActiveSubWindow(sub);
    // The direct call puts the bar change under the test's control, so the checks do not depend on
    // when the MDI area reports the activation.
    window->updateMenusStatusBar(sub);
    QStatusBar *bar = window->statusBar();
    QCOMPARE(bar->objectName(), QStringLiteral("EditorStatusBar"));
    QVERIFY(window->readOnlyToolButton);
    // The parent is checked because bars are exchanged when the sub-window changes. A label that
    // still belonged to an earlier bar could have the right text and yet not be on screen.
    QCOMPARE(window->readOnlyToolButton->parentWidget(), bar);
    QCOMPARE(window->readOnlyToolButton->toolTip(), QStringLiteral("切换只读/读写"));
    QCOMPARE(window->charactersCountLabel->text(), QStringLiteral("字数: 0"));
    QCOMPARE(window->lineLabel->text(), QStringLiteral("行: 1, 列: 1"));
    QCOMPARE(window->insertOverwritePushButton->text(), QStringLiteral("INS"));
    QCOMPARE(window->insertOverwritePushButton->property("Overwrite").toBool(), false);
    QCOMPARE(window->encodingLabel->parentWidget(), bar);
    QCOMPARE(window->dateLabel->parentWidget(), bar);
    QCOMPARE(bar->currentMessage(), QStringLiteral("准备就绪"));
    QVERIFY(permanentTexts(bar).contains(QStringLiteral("INS")));
}

void TestMainWindowFrame::statusBarFollowsSubWindow()
{
    // The steps below build on each other: each one starts from the bar that the step before has
    // left.
    auto window = makeWindow({{QStringLiteral("ShowDateInStatusBar"), 0}});
    QMdiSubWindow *editor = addSubWindow(*window, SUB_WINDOW_TYPE_TEXT_EDITOR);
    window->updateMenusStatusBar(editor);
    QCOMPARE(window->statusBar()->objectName(), QStringLiteral("EditorStatusBar"));
    // Date and time only when "ShowDateInStatusBar" is 2.
    QVERIFY(!window->dateLabel || !window->dateLabel->isVisible());

    LogCapture log;
    // The type -1 leaves the property unset, so the log names type 0. An unknown type must leave
    // the present bar in place, which is why the editor's bar is still expected.
    QMdiSubWindow *unknown = addSubWindow(*window, -1);
    window->updateMenusStatusBar(unknown);
    QVERIFY(LogCapture::contains(QStringLiteral("Unknown SubWindowType 0")));
    QCOMPARE(window->statusBar()->objectName(), QStringLiteral("EditorStatusBar"));

    window->updateMenusStatusBar(addSubWindow(*window, SUB_WINDOW_TYPE_WEB_PAGE));
    QCOMPARE(window->statusBar()->objectName(), QStringLiteral("BrowserStatusBar"));
    QVERIFY(permanentTexts(window->statusBar()).contains(QStringLiteral("加载进度: -")));

    window->updateMenusStatusBar(addSubWindow(*window, SUB_WINDOW_TYPE_NO_STATUS_BAR));
    // QMainWindow::statusBar() creates an empty bar when the window has none, so the call never
    // gives null and the missing name is what shows that no bar was set up.
    QVERIFY(window->statusBar()->objectName().isEmpty());

    // Null stands for no active sub-window: saving is disabled and the separator in the window
    // menu disappears.
    window->updateMenusStatusBar(nullptr);
    QVERIFY(!window->saveAct->isEnabled());
    QVERIFY(!window->windowMenuSeparatorAct->isVisible());
}

void TestMainWindowFrame::statusBarLabelsSurviveSwitching()
{
    auto window = makeWindow();
    window->show();
    QMdiSubWindow *editor = addSubWindow(*window, SUB_WINDOW_TYPE_TEXT_EDITOR);
    QElapsedTimer clock;
    clock.start();
    // The loop goes on until 3 seconds have passed and 30 rounds are done. The two waits take
    // about 30 ms a round, so 30 rounds need roughly 0.9 s and the time is normally the limit; on
    // a slow machine the rounds are.
    int rounds = 0;
    // Bars come and go while the clock and the settings restore move the labels.
    while (clock.elapsed() < 3000 || rounds < 30) {
        window->updateMenusStatusBar(editor);
        // The wait runs the event loop, so timers can fire and objects marked for deletion go away
        // between two switches.
        QTest::qWait(15);
        window->readSettings();
        window->updateMenusStatusBar(nullptr);
        window->updateDateTime();
        QTest::qWait(15);
        window->updateMenusStatusBar(editor);
        window->updateDateTime();
        ++rounds;
    }
    QCOMPARE(window->statusBar()->objectName(), QStringLiteral("EditorStatusBar"));
    // Labels are compared by address, so the count is 1 only if the window's pointer names a label
    // that lives in the current bar. A leftover label elsewhere would give 0.
    int dateLabels = 0;
    for (QLabel *label : window->statusBar()->findChildren<QLabel *>())
        if (label == window->dateLabel)
            ++dateLabels;
    QCOMPARE(dateLabels, 1);
    // The text may arrive with a later clock tick, so the check is repeated for some seconds
    // before it fails.
    QTRY_VERIFY(!window->dateLabel->text().isEmpty());
}

void TestMainWindowFrame::clockNamesEmptyBarOnce()
{
    auto window = makeWindow();
    window->updateMenusStatusBar(nullptr);
    window->readSettings();
    // This call is what names the bar and fills the labels when no sub-window is active.
    window->updateDateTime();
    QStatusBar *bar = window->statusBar();
    QCOMPARE(bar->objectName(), QStringLiteral("EmptyStatusBar"));
    // The two labels are date and time. The same number is expected after the second call below,
    // since a tick must reuse the labels and not add new ones.
    QCOMPARE(bar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    QCOMPARE(window->dateLabel->text(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // Eight characters is the length of a time such as 09:05:07; the value itself changes too fast
    // to compare.
    QCOMPARE(window->timeLabel->text().size(), 8);
    window->updateDateTime();
    QCOMPARE(bar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);

    // Without "ShowDateInStatusBar" 2 the clock leaves the labels alone.
    QSettings().setValue(QStringLiteral("ShowDateInStatusBar"), 0);
    // "x" is a text the clock would never write, so it survives only if the call leaves the label
    // alone. No readSettings() is needed in between: updateDateTime() goes by the value in the
    // store at the time of the call.
    window->dateLabel->setText(QStringLiteral("x"));
    window->updateDateTime();
    QCOMPARE(window->dateLabel->text(), QStringLiteral("x"));
}

void TestMainWindowFrame::docksOnFirstStart()
{
    auto window = makeWindow();
    window->show();
    QCOMPARE(window->dockWidgetArea(window->accessoryDock), Qt::RightDockWidgetArea);
    QCOMPARE(window->dockWidgetArea(window->dirDock), Qt::LeftDockWidgetArea);
    QCOMPARE(window->dockWidgetArea(window->dictDock), Qt::RightDockWidgetArea);
    QCOMPARE(window->dockWidgetArea(window->mainDock), Qt::BottomDockWidgetArea);
    for (QDockWidget *dock : {window->accessoryDock, window->dirDock, window->dictDock, window->mainDock})
        QVERIFY(dock->isVisible());
    QCOMPARE(window->mainTabWidget->objectName(), QStringLiteral("mainTabWidget"));
    QCOMPARE(window->mainTabWidget->tabPosition(), QTabWidget::South);
    // The search page is the only tab at first. The log page joins when "ShowLogOutputDialog" is
    // set, as storedLogWindowOpensItsTab() shows.
    QCOMPARE(window->mainTabWidget->count(), 1);
    QCOMPARE(window->mainTabWidget->widget(0)->objectName(), QStringLiteral("SearchDialog"));
    // The log dialog exists from the start, even while it has no tab.
    QCOMPARE(gp_logOutputDialog->objectName(), QStringLiteral("LogOutputDialog"));
    QCOMPARE(window->commandOutputDialog->objectName(), QStringLiteral("OutputDialog"));
}

void TestMainWindowFrame::dockTogglesHaveKeys()
{
    auto window = makeWindow();
    window->show();
    const QList<QPair<QDockWidget *, QString>> docks = {{window->accessoryDock, "F5"}, {window->dirDock, "F6"},
                                                        {window->dictDock, "F7"}, {window->mainDock, "F8"}};
    for (const auto &dock : docks) {
        QCOMPARE(dock.first->toggleViewAction()->shortcut(), QKeySequence(dock.second));
        // The first trigger hides and the second shows, which relies on the docks being visible at
        // a first start, as docksOnFirstStart() checks.
        dock.first->toggleViewAction()->trigger();
        QVERIFY(!dock.first->isVisible());
        dock.first->toggleViewAction()->trigger();
        QVERIFY(dock.first->isVisible());
    }
}

void TestMainWindowFrame::layoutRestoredAtNextStart()
{
    {
        // The block destroys the first window before the second is built, as between two real runs
        // of the program.
        auto window = makeWindow();
        window->show();
        window->addDockWidget(Qt::LeftDockWidgetArea, window->mainDock);
        window->accessoryDock->setFloating(true);
        window->dictDock->hide();
        window->fileToolBar->hide();
        // The layout is stored on close, so this has to come after the changes and before the
        // checks of the store. False would mean that the window refused to close.
        QVERIFY(window->close());
    }
    QCOMPARE(stored(QStringLiteral("MainDockArea")).toInt(), int(Qt::LeftDockWidgetArea));
    QCOMPARE(stored(QStringLiteral("AccessoryDockFloating")).toBool(), true);

    // Clearing must be off here, or the second window would start from the defaults and not from
    // what the first has stored.
    auto window = makeWindow({}, false);
    window->show();
    QCOMPARE(window->dockWidgetArea(window->mainDock), Qt::LeftDockWidgetArea);
    // A floating dock comes back docked in its default area.
    QVERIFY(!window->accessoryDock->isFloating());
    QCOMPARE(window->dockWidgetArea(window->accessoryDock), Qt::RightDockWidgetArea);
    QVERIFY(!window->dictDock->isVisible());
    QVERIFY(!window->fileToolBar->isVisible());
    // The check mark in the menu has to match the restored visibility of the bar.
    QVERIFY(!window->toolBarActs[0]->isChecked());
    // A bar that was not touched stays visible, which shows that the restore hides only what was
    // hidden.
    QVERIFY(window->editToolBar->isVisible());
}

void TestMainWindowFrame::sideDocksKeepTheirSides()
{
    // The numbers are Qt::DockWidgetArea flags, left 1 and right 2. The file and dictionary docks
    // are given each other's side and must ignore it, while the accessory dock does move to the
    // left. The 3 is left and right together.
    auto window = makeWindow({{QStringLiteral("DirDockArea"), 2}, {QStringLiteral("DictDockArea"), 1},
                              {QStringLiteral("AccessoryDockArea"), 1}, {QStringLiteral("MainDockArea"), 3}});
    QCOMPARE(window->dockWidgetArea(window->dirDock), Qt::LeftDockWidgetArea);
    QCOMPARE(window->dockWidgetArea(window->dictDock), Qt::RightDockWidgetArea);
    QCOMPARE(window->dockWidgetArea(window->accessoryDock), Qt::LeftDockWidgetArea);
    // A number that names no single area leaves the bottom dock where it is.
    QCOMPARE(window->dockWidgetArea(window->mainDock), Qt::BottomDockWidgetArea);
}

// A size with a zero or negative side must not be applied. The position is checked in these rows
// too and is restored regardless of the size.
void TestMainWindowFrame::windowGeometry_data()
{
    QTest::addColumn<QSize>("storedSize");
    QTest::addColumn<bool>("resized");
    QTest::newRow("stored size") << QSize(900, 700) << true;
    QTest::newRow("zero size") << QSize(0, 0) << false;
    QTest::newRow("negative side") << QSize(-5, 400) << false;
}

void TestMainWindowFrame::windowGeometry()
{
    QFETCH(QSize, storedSize);
    QFETCH(bool, resized);
    auto window = makeWindow({{QStringLiteral("MainWindowPos"), QPoint(30, 40)},
                              {QStringLiteral("MainWindowSize"), storedSize}});
    QCOMPARE(window->pos(), QPoint(30, 40));
    // Compares two truth values: the window has the stored size exactly when the row says that the
    // size is usable.
    QCOMPARE(window->size() == storedSize, resized);
    // A later restore (after the preferences) does not move a shown window.
    window->show();
    QSettings().setValue(QStringLiteral("MainWindowPos"), QPoint(300, 300));
    window->readSettings();
    QVERIFY(window->pos() != QPoint(300, 300));
}

void TestMainWindowFrame::symbolsOnlyTurnOn()
{
    // The stored 2 checks the second action and leaves the first unchecked.
    auto window = makeWindow({{QStringLiteral("ShowSymbol"), 2}});
    QVERIFY(!window->symbolActs[0]->isChecked());
    QVERIFY(window->symbolActs[1]->isChecked());
    // With 0 in the store and both actions checked, another readSettings() must not uncheck either
    // of them: the stored value can switch a symbol on but not off.
    QSettings().setValue(QStringLiteral("ShowSymbol"), 0);
    window->symbolActs[0]->setChecked(true);
    window->readSettings();
    QVERIFY(window->symbolActs[0]->isChecked());
    QVERIFY(window->symbolActs[1]->isChecked());
}

// Values are compared as text, so one column serves numbers, booleans and strings; a boolean
// appears as "true" or "false".
void TestMainWindowFrame::firstStartDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("LastStyleId") << "LastStyleId" << "0";
    QTest::newRow("ToolBarIconSize") << "ToolBarIconSize" << "0";
    QTest::newRow("AutoSaveFileInterval") << "AutoSaveFileInterval" << "5";
    QTest::newRow("AutoSaveTemplateInterval") << "AutoSaveTemplateInterval" << "3";
    QTest::newRow("SearchDialogCharacterCountMin") << "SearchDialogCharacterCountMin" << "10";
    QTest::newRow("SearchDialogCharacterCountMax") << "SearchDialogCharacterCountMax" << "50";
    QTest::newRow("ShowStatusBar") << "ShowStatusBar" << "2";
    QTest::newRow("ShowTipOfTheDay") << "ShowTipOfTheDay" << "2";
    QTest::newRow("EnableAtomTemplateEmbellish") << "EnableAtomTemplateEmbellish" << "0";
    QTest::newRow("EmbellishTryMaxNewWordLength") << "EmbellishTryMaxNewWordLength" << "2";
    QTest::newRow("EmbellishAlphaAsSymbol") << "EmbellishAlphaAsSymbol" << "true";
    QTest::newRow("ReaderToolBarVisible") << "ReaderToolBarVisible" << "false";
    QTest::newRow("WebBrowserToolBarVisible") << "WebBrowserToolBarVisible" << "true";
    QTest::newRow("MainDockVisible") << "MainDockVisible" << "true";
    // The expected size is taken from the running application, since a fixed number would hold on
    // some platforms only.
    QTest::newRow("NormalFontPointSize") << "NormalFontPointSize" << QString::number(QApplication::font().pointSize());
    QTest::newRow("CustomFontPointSize") << "CustomFontPointSize" << QString::number(QApplication::font().pointSize());
    // QSettings counts array entries from 1 in the stored keys, so index 0 in the code is "/1/"
    // here, and the number of entries is kept under "size".
    QTest::newRow("advertorial title") << "UserDefinedAdvertorialTemplate/1/TemplateTitle" << "UserDefinedAdvertorial001";
    QTest::newRow("official document title") << "UserDefinedOfficialDocumentTemplate/1/TemplateTitle" << "UserDefinedOfficialDocumentn001";
    QTest::newRow("skeleton file") << "UserDefinedSkeletonTemplate/1/TemplateFileName" << "自定义梗概.tsm";
    QTest::newRow("paragraph file") << "UserDefinedAutoGenTemplate/1/TemplateFileName" << "自定义语段.tsm";
    QTest::newRow("paragraph size") << "UserDefinedAutoGenTemplate/size" << "1";
}

void TestMainWindowFrame::firstStartDefaults()
{
    QFETCH(QString, key);
    // The window is neither shown nor closed, so the defaults must have been written during
    // construction.
    auto window = makeWindow();
    QTEST(stored(key).toString(), "value");
}

// The values differ from the defaults, for example 0 against 5 and 80 against 50. The 0 and false
// rows matter most: a start that tested the value instead of the key's presence would overwrite
// them.
void TestMainWindowFrame::presentValuesKept_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("interval 0") << "AutoSaveFileInterval" << QVariant(0);
    QTest::newRow("status bar off") << "ShowStatusBar" << QVariant(0);
    QTest::newRow("custom font") << "CustomFontPointSize" << QVariant(17);
    QTest::newRow("no alpha") << "EmbellishAlphaAsSymbol" << QVariant(false);
    QTest::newRow("search max") << "SearchDialogCharacterCountMax" << QVariant(80);
}

void TestMainWindowFrame::presentValuesKept()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    auto window = makeWindow({{key, value}});
    // Compared as text, because a settings backend may return a number or a boolean as a string.
    QCOMPARE(stored(key).toString(), value.toString());
}

void TestMainWindowFrame::exitWritesFrameKeys()
{
    // The test clears the store itself, writes the array and then passes false to makeWindow(),
    // which would otherwise delete the array again.
    TestSupport::clearSettings();
    {
        QSettings settings;
        settings.beginWriteArray(QStringLiteral("UserDefinedChapterTemplate"));
        for (int i = 0; i < 2; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("TemplateTitle"), QStringLiteral("T%1").arg(i));
            settings.setValue(QStringLiteral("TemplateFileName"), QStringLiteral("t%1.tsm").arg(i));
        }
        settings.endArray();
    }
    auto window = makeWindow({}, false);
    // Two entries remain, so the start does not put its single default entry in place of an array
    // that is already there. Index 0, written above as "T0", is read back under 1.
    QCOMPARE(stored(QStringLiteral("UserDefinedChapterTemplate/size")).toInt(), 2);
    QCOMPARE(stored(QStringLiteral("UserDefinedChapterTemplate/1/TemplateTitle")).toString(), QStringLiteral("T0"));
    window->show();
    // Showing the window must not store its position yet. This makes sure that the keys found
    // further down come from the close.
    QVERIFY(!stored(QStringLiteral("MainWindowPos")).isValid());
    QVERIFY(window->close());
    // Only the presence of these keys is checked, since positions and sizes depend on the
    // platform. The message names the key that is missing.
    for (const char *key : {"MainWindowPos", "MainWindowSize", "AccessoryDockArea", "AccessoryDockFloating",
                            "AccessoryDockPosition", "AccessoryDockSize", "DictDockArea", "DirDockSize",
                            "MainDockArea", "MainDockVisible", "FileToolBarVisible", "AutoGenToolBarVisible",
                            "ShowLogOutputDialog", "AutoGenToolBarArea"})
        QVERIFY2(stored(QLatin1String(key)).isValid(), key);
    // The default layout is written out as actual values, so the generator bar is stored as right
    // and not as 0 or a missing key.
    QCOMPARE(stored(QStringLiteral("AutoGenToolBarArea")).toInt(), int(Qt::RightToolBarArea));
    QCOMPARE(stored(QStringLiteral("MainDockArea")).toInt(), int(Qt::BottomDockWidgetArea));
    QCOMPARE(stored(QStringLiteral("ShowLogOutputDialog")).toBool(), false);
    QCOMPARE(stored(QStringLiteral("FileToolBarVisible")).toBool(), true);
}

// Colour and file name are preset in each row, so the type alone decides which of them is sent. An
// unknown type sends an empty background and logs two messages.
void TestMainWindowFrame::background_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("warned");
    QTest::newRow("none") << 0 << QString() << false;
    QTest::newRow("colour") << 1 << "#102030" << false;
    QTest::newRow("picture") << 2 << "/tmp/paper.png" << false;
    QTest::newRow("unknown") << 3 << QString() << true;
}

void TestMainWindowFrame::background()
{
    QFETCH(int, type);
    QFETCH(bool, warned);
    auto window = makeWindow({{QStringLiteral("EditorBackgroundType"), type},
                              {QStringLiteral("EditorBackgroundColor"), QStringLiteral("#102030")},
                              {QStringLiteral("EditorBackgroundFileName"), QStringLiteral("/tmp/paper.png")}});
    // The spy is attached after construction, so it counts only the signal from the readSettings()
    // call below and not one sent while the window was being built.
    QSignalSpy spy(window.get(), &MainWindow::backgroundChange);
    LogCapture log;
    window->readSettings();
    QCOMPARE(spy.count(), 1);
    QTEST(spy.first().first().toString(), "background");
    // The comparison works both ways: the messages must appear for type 3 and must be absent for
    // the known types.
    QCOMPARE(LogCapture::contains(QStringLiteral("Unknown background type = 3")), warned);
    QCOMPARE(LogCapture::contains(QStringLiteral("Reset background.")), warned);
}

void TestMainWindowFrame::storedLogWindowOpensItsTab()
{
    auto window = makeWindow({{QStringLiteral("ShowLogOutputDialog"), true}});
    QVERIFY(window->logOutputAct->isChecked());
    // The output type is a set of bits, so only the window bit is tested and other outputs may be
    // on as well.
    QVERIFY(g_logOutputType & LOG_OUTPUT_WINDOW);
    QCOMPARE(window->mainTabWidget->count(), 2);
    // The stored setting must also bring the log page to the front. The cast gives both sides of
    // QCOMPARE the same type, which the macro needs.
    QCOMPARE(window->mainTabWidget->currentWidget(), static_cast<QWidget *>(gp_logOutputDialog));
    // Unchecking clears the window bit and removes the tab. The bit is in a global that cleanup()
    // does not reset, so this also keeps it from staying set after the test.
    window->logOutputAct->setChecked(false);
    QVERIFY(!(g_logOutputType & LOG_OUTPUT_WINDOW));
    QCOMPARE(window->mainTabWidget->count(), 1);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included at the
// end, after the class is complete.
TESSARINE_TEST_MAIN(TestMainWindowFrame)
#include "tst_mainwindowframe.moc"
