// Icons made from images decoded ahead give what reading the file gives.
#include "tests/testsupport.h"

#include "app/iconfiles.h"
#include "app/startupicons.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

class TestStartupIcons : public QObject
{
    Q_OBJECT

private slots:
    // Qt needs this call when a resource is linked in from a static library; without it the
    // :/Images paths could hold nothing.
    void initTestCase() { Q_INIT_RESOURCE(tessarine); }
    // Qt Test runs this after each test and each data row, so that an image fetched for one row
    // does not serve the next.
    void cleanup() { StartupIcons::release(); }
    void listsImagesOfSubfolders();
    void iconMatchesFileIcon_data();
    void iconMatchesFileIcon();
};

void TestStartupIcons::listsImagesOfSubfolders()
{
    const QStringList files = StartupIcons::imageFiles(QStringLiteral(":/Images"));
    QVERIFY(files.contains(QStringLiteral(":/Images/Search.png")));
    QVERIFY(files.contains(QStringLiteral(":/Images/+DarkTheme/userDefined.png")));
    QVERIFY(files.contains(QStringLiteral(":/Images/LogoZenithEdition.ico")));
}

void TestStartupIcons::iconMatchesFileIcon_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("prefetched");
    QTest::newRow("small") << ":/Images/Search.png" << true;
    QTest::newRow("512 pixels") << ":/Images/Doc_512x512.png" << true;
    QTest::newRow("icon file, seven sizes") << ":/Images/LogoZenithEdition.ico" << true;
    // A path without a file: both ways must agree here too, starting with isNull.
    QTest::newRow("missing") << ":/Images/NoSuchIcon.png" << true;
    // Here icon() is asked for a file that this row never gave to prefetch, and it must still
    // match.
    QTest::newRow("not prefetched") << ":/Images/Magnifier.png" << false;
}

void TestStartupIcons::iconMatchesFileIcon()
{
    QFETCH(QString, file);
    QFETCH(bool, prefetched);
    if (prefetched)
        StartupIcons::prefetch({file});
    // Long enough for the worker to have decoded it; either way the icon must match.
    QTest::qWait(500);
    const QIcon icon = StartupIcons::icon(file);
    // Made afresh: the process keeps the first icon of a file for both.
    const QIcon expected = IconFiles::fromImages(IconFiles::read(file));
    QCOMPARE(icon.isNull(), expected.isNull());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    // 600 is larger than the 512-pixel image, so a request beyond the source size is compared too.
    for (const QSize size : {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(48, 48), QSize(600, 600)}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected}) {
            QCOMPARE(icon.actualSize(size, mode), expected.actualSize(size, mode));
            // Compares the pixels, since two icons can agree on sizes and still differ in the
            // image chosen or in how a mode is drawn.
            QCOMPARE(icon.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage());
        }
    }
}

TESSARINE_TEST_MAIN(TestStartupIcons)
#include "tst_startupicons.moc"
