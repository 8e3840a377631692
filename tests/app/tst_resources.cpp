/*
 * Checks that the images and style sheets built into the program are present and usable. Data rows
 * come from the two lists of image names and from the theme names, so a failure names the one
 * resource concerned. Images are loaded and measured, and light and dark icons are compared and
 * picked through a file selector. Each style sheet is applied to a window full of widgets while a
 * message handler collects the toolkit's complaints in g_styleWarnings. The resources must be
 * registered first, which initTestCase() does.
 */
#include "tests/testsupport.h"

#include <QDockWidget>
#include <QFileSelector>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextCodec>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// Every fixed image path the program refers to.
const char *const kImages[] = {
    ":/Images/SplashZenithEdition.png", ":/Images/LogoZenithEdition.png",
    ":/Images/LogoZenithEdition.ico", ":/Images/New.png", ":/Images/Open.png", ":/Images/Save.png",
    ":/Images/Print.png", ":/Images/Undo.png", ":/Images/Redo.png", ":/Images/Cut.png",
    ":/Images/Copy.png", ":/Images/Paste.png", ":/Images/GoPrev.png", ":/Images/GoNext.png",
    ":/Images/Stop.png", ":/Images/Reload.png", ":/Images/GoHome.png", ":/Images/BookmarkNew.png",
    ":/Images/Bookmark.png", ":/Images/Magnifier.png", ":/Images/Search.png", ":/Images/Output.png",
    ":/Images/ReadOnly.png", ":/Images/ReadWrite.png", ":/Images/Template.png",
    ":/Images/TemplateModified.png", ":/Images/Splitter.png", ":/Images/SplitterPressed.png",
    ":/Images/Doc_512x512.png", ":/Images/DocModified_512x512.png", ":/Images/Web_512x512.png",
    ":/Images/GenericFile.png", ":/Images/Avatar.png", ":/Images/Clipboard_48x48.png",
    ":/Images/Synonym_96x96.png", ":/Images/Antonym_96x96.png", ":/Images/Expand_512x512.png",
    ":/Images/SearchEngineBaidu.png", ":/Images/SearchEngineSogou.png",
    ":/Images/SearchEngine360Search.png", ":/Images/SearchEngineBing.png",
    ":/Images/SearchEngineGoogle.png", ":/Images/SearchEngineWikipedia.png",
    ":/Images/Mac/Close.png", ":/Images/Mac/ExportPdf.png", ":/Images/Mac/ExportOdt.png",
    ":/Images/Mac/TextBold.png", ":/Images/Mac/TextItalic.png", ":/Images/Mac/TextUnder.png",
    ":/Images/Mac/TextLeft.png", ":/Images/Mac/TextCenter.png", ":/Images/Mac/TextRight.png",
    ":/Images/Mac/TextJustify.png",
};

// Generator icons, each with a light and a "+DarkTheme" variant.
const char *const kGeneratorIcons[] = {
    "beauty", "caption", "boy", "occupation", "costume", "hobby", "merit", "props", "weapon", "pet",
    "experience", "secret", "personality", "lover", "sick", "thought", "desire", "misunderstanding",
    "opponent", "supportingRole", "habit", "death", "language", "inLove", "relationship", "building",
    "userDefined", "scene", "lines", "coincidence", "emotion", "manName", "womanName", "title",
    "placeName", "organizationName", "mediaName", "planetName",
};

// Kept at file scope because a Qt message handler is a plain function and cannot carry state of
// its own.
QStringList g_styleWarnings;

// Stands in for the normal handler while a sheet is applied. It keeps warnings and worse that
// mention style sheets or properties, such as "Could not parse stylesheet of object", and swallows
// the rest, so unrelated messages neither fail the test nor get printed.
void collectStyleWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    static const QRegularExpression styleRelated(QStringLiteral("style ?sheet|QCss|property"),
                                                 QRegularExpression::CaseInsensitiveOption);
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(styleRelated))
        g_styleWarnings << message;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void images_data();
    void images();
    void windowIconHasSeveralSizes();
    void generatorIcons_data();
    void generatorIcons();
    void styleSheets_data();
    void styleSheets();
};

void TestResources::initTestCase()
{
    // Resources linked in from a static library may not register themselves, as the linker can
    // drop their initialiser. The macro must be used outside a namespace.
    Q_INIT_RESOURCE(tessarine);
}

void TestResources::images_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : kImages)
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestResources::images()
{
    QFETCH(QString, path);
    const QPixmap pixmap(path);
    QVERIFY2(!pixmap.isNull(), qPrintable(path));
    // A file can load and still be useless as an icon, so a minimum size is required too.
    QVERIFY(pixmap.width() >= 8 && pixmap.height() >= 8);
}

void TestResources::windowIconHasSeveralSizes()
{
    QImageReader reader(QStringLiteral(":/Images/LogoZenithEdition.ico"));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    // An .ico file can hold several images; loading it as a pixmap would show only one, so the
    // reader's count is used.
    QVERIFY(reader.imageCount() >= 4);
}

void TestResources::generatorIcons_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : kGeneratorIcons)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestResources::generatorIcons()
{
    QFETCH(QString, name);
    const QString light = QStringLiteral(":/Images/") + name + QStringLiteral(".png");
    const QString dark = QStringLiteral(":/Images/+DarkTheme/") + name + QStringLiteral(".png");

    const QImage lightImage(light);
    const QImage darkImage(dark);
    QVERIFY2(!lightImage.isNull(), qPrintable(light));
    QVERIFY2(!darkImage.isNull(), qPrintable(dark));
    // Fails when the light picture was copied to the dark folder unchanged.
    QVERIFY(lightImage != darkImage);

    // The dark variant is what a selector with "DarkTheme" picks, the light one otherwise.
    QFileSelector selector;
    QCOMPARE(selector.select(light), light);
    // A selector named DarkTheme makes QFileSelector look in the +DarkTheme folder beside the
    // file, so for beauty it goes from :/Images/beauty.png to :/Images/+DarkTheme/beauty.png.
    selector.setExtraSelectors({QStringLiteral("DarkTheme")});
    QCOMPARE(selector.select(light), dark);
}

void TestResources::styleSheets_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("valid");
    for (const char *theme : {"Default", "Blue", "Dark", "Green", "Purple", "Pink", "Red", "Silver", "Yellow"})
        QTest::newRow(theme) << QStringLiteral(":/Qss/Tessarine_%1.qss").arg(QLatin1String(theme)) << true;
    // Shows that a broken sheet is noticed at all.
    QTest::newRow("broken sheet") << QString() << false;
}

void TestResources::styleSheets()
{
    QFETCH(QString, path);
    QFETCH(bool, valid);

    // The missing closing brace is what makes this text broken; it is used as it stands only for
    // the row without a path.
    QString sheet = QStringLiteral("QWidget { color: red; ");
    if (!path.isEmpty()) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        // The state counts invalid characters. Decoding without it would put replacement
        // characters into the sheet and go on silently.
        QTextCodec::ConverterState state;
        sheet = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        QCOMPARE(state.invalidChars, 0);
        QVERIFY(sheet.contains(QStringLiteral("QTextEdit")));

        // Every image a sheet names is built in.
        const QRegularExpression url(QStringLiteral("url\\(\\s*\"?([^\")]+)\"?\\s*\\)"));
        // The capture leaves out the quotes, so url(":/Images/Splitter.png") gives
        // :/Images/Splitter.png. A sheet without any url fails at hasNext().
        auto it = url.globalMatch(sheet);
        QVERIFY(it.hasNext());
        while (it.hasNext()) {
            const QString image = it.next().captured(1);
            QVERIFY2(!QPixmap(image).isNull(), qPrintable(image));
        }
    }

    // A window with the widget kinds the sheets style.
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("文件(&F)"));
    // Object names let rules with a #name selector apply; they are set before the sheet so that
    // the first styling already sees them.
    window.menuBar()->addMenu(QStringLiteral("帮助(&H)"))->setObjectName(QStringLiteral("helpMenu"));
    auto *corner = new QMenuBar(window.menuBar());
    corner->setObjectName(QStringLiteral("cornerMenuBar"));
    window.menuBar()->setCornerWidget(corner);
    QToolBar *toolBar = window.addToolBar(QStringLiteral("文档"));
    toolBar->addAction(QIcon(QStringLiteral(":/Images/New.png")), QStringLiteral("新建"))->setCheckable(true);
    auto *splitter = new QSplitter(Qt::Vertical);
    auto *documents = new QTabWidget;
    documents->addTab(new QTextEdit(QStringLiteral("正文")), QStringLiteral("文档"));
    splitter->addWidget(documents);
    splitter->addWidget(new QTextEdit);
    window.setCentralWidget(splitter);
    auto *dock = new QDockWidget(QStringLiteral("工作台"), &window);
    auto *bottomTabs = new QTabWidget;
    bottomTabs->setObjectName(QStringLiteral("mainTabWidget"));
    bottomTabs->setTabPosition(QTabWidget::South);
    auto *tree = new QTreeWidget;
    // Alternating rows, like the southern tabs above and the default button below, can be
    // addressed by style rules that plain widgets would not use.
    tree->setAlternatingRowColors(true);
    new QTreeWidgetItem(tree, {QStringLiteral("条目")});
    bottomTabs->addTab(tree, QStringLiteral("搜索"));
    auto *list = new QListWidget;
    list->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
    bottomTabs->addTab(list, QStringLiteral("列表"));
    dock->setWidget(bottomTabs);
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    auto *ok = new QPushButton(QStringLiteral("确定"));
    ok->setDefault(true);
    window.statusBar()->addPermanentWidget(ok);
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("字数: 0")));

    g_styleWarnings.clear();
    // Installed before the sheet is set, because complaints may come from parsing, from styling
    // the widgets and from painting. Showing the window, processing events and grabbing it bring
    // these steps about before the handler is restored.
    const QtMessageHandler previous = qInstallMessageHandler(collectStyleWarnings);
    window.setStyleSheet(sheet);
    window.show();
    QCoreApplication::processEvents();
    const QImage shot = window.grab().toImage();
    qInstallMessageHandler(previous);

    QVERIFY(!shot.isNull());
    if (valid)
        QVERIFY2(g_styleWarnings.isEmpty(), qPrintable(g_styleWarnings.join(QLatin1Char('\n'))));
    else
        QVERIFY(!g_styleWarnings.isEmpty());
}

TESSARINE_TEST_MAIN(TestResources)
#include "tst_resources.moc"
