// Icons of large image files never reach the toolkit's pooled image work.
#include "tests/testsupport.h"

#include "app/iconfiles.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace {

// Linux lists one folder per thread of the process here, so the number of entries is the number of
// live threads.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The last size asks for more than the 128 pixels kept of a large image, to test the upper bound.
const QList<QSize> requestedSizes = {QSize(16, 16), QSize(24, 24), QSize(48, 48), QSize(96, 96), QSize(128, 128),
                                     QSize(600, 600)};

// The mean difference of the channels of two images of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    // Premultiplied, a fully transparent pixel is zero in each channel, so a hidden colour under
    // it does not count as a difference.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                   + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    // Averaged over four channels per pixel, on a scale of 0 to 255: one channel off by 4
    // everywhere gives 1. Both images must have the same size and not be empty.
    return double(sum) / (4.0 * x.width() * x.height());
}

} // namespace

// Qt Test runs the slots in the order of their declaration, which the thread test relies on.
class TestIconFiles : public QObject
{
    Q_OBJECT

private slots:
    // Resources linked in from a static library have to be registered by hand before the
    // ":/Images" paths can be opened.
    void initTestCase() { Q_INIT_RESOURCE(tessarine); }
    // First: it needs a process whose thread pool has not started yet.
    void largeIconsStartNoThreads();
    void imagesOfFiles_data();
    void imagesOfFiles();
    void reductionAverages_data();
    void reductionAverages();
};

void TestIconFiles::largeIconsStartNoThreads()
{
    // Taken after the application object exists, so threads started by the platform are in both
    // counts.
    const int before = threadCount();
    for (const char *file : {":/Images/Doc_512x512.png", ":/Images/DocModified_512x512.png",
                             ":/Images/Expand_512x512.png", ":/Images/Web_512x512.png",
                             ":/Images/LogoZenithEdition.png", ":/Images/LogoZenithEdition.ico"}) {
        const QIcon icon = IconFiles::icon(QString::fromLatin1(file));
        QVERIFY(!icon.isNull());
        // A QIcon scales and tints when a pixmap is requested, not when it is made, so each size
        // and mode is drawn before the threads are counted again.
        for (const QSize &size : requestedSizes)
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                QVERIFY(!icon.pixmap(size, mode).isNull());
    }
    QCOMPARE(threadCount(), before);
    // The toolkit's own reading of the same file does start them.
    QVERIFY(!QIcon(QStringLiteral(":/Images/Doc_512x512.png")).pixmap(16, 16).isNull());
    // The counter-check: if the toolkit started no threads here either, the equal count above
    // would prove nothing.
    QVERIFY(threadCount() > before);
}

void TestIconFiles::imagesOfFiles_data()
{
    QTest::addColumn<QString>("file");
    // An empty list stands for a file that gives a null icon.
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("512 pixels") << ":/Images/Doc_512x512.png" << QList<QSize>{QSize(128, 128)};
    QTest::newRow("256 pixels") << ":/Images/LogoZenithEdition.png" << QList<QSize>{QSize(128, 128)};
    // Its 256 pixel image reduced is the 128 pixel one it holds already.
    QTest::newRow("icon file, seven sizes")
        << ":/Images/LogoZenithEdition.ico"
        << QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(128, 128)};
    // Small files must come through with the sizes the toolkit itself finds, so the expectation is
    // read from it.
    QTest::newRow("small") << ":/Images/Search.png" << QIcon(QStringLiteral(":/Images/Search.png")).availableSizes();
    QTest::newRow("missing") << ":/Images/NoSuchIcon.png" << QList<QSize>();
}

void TestIconFiles::imagesOfFiles()
{
    QFETCH(QString, file);
    QFETCH(QList<QSize>, sizes);
    const QIcon icon = IconFiles::icon(file);
    QCOMPARE(icon.isNull(), sizes.isEmpty());
    QCOMPARE(icon.availableSizes(), sizes);
    const QIcon toolkit(file);
    for (const QSize &size : requestedSizes) {
        // The missing file has no image to compare.
        if (icon.isNull())
            break;
        const QSize shown = icon.actualSize(size);
        // The icon must choose as the toolkit does, up to its limit. For a 512 pixel file, a
        // request for 48 gives 48 in both, while 600 gives 512 in the toolkit and 128 here.
        QCOMPARE(shown, toolkit.actualSize(size).boundedTo(QSize(IconFiles::MAX_SIDE, IconFiles::MAX_SIDE)));
        // Close to the toolkit's own scaling of the full image.
        const QImage expected = toolkit.pixmap(shown).toImage();
        const QImage got = icon.pixmap(shown).toImage();
        QCOMPARE(got.size(), expected.size());
        const double difference = meanDifference(got, expected);
        // A mean of 3 leaves room for a different smoothing method.
        QVERIFY2(difference < 3, qPrintable(QStringLiteral("%1 at %2: %3").arg(file).arg(shown.width()).arg(difference)));
    }
}

void TestIconFiles::reductionAverages_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("size");
    // The raw values of the top left and bottom right pixels of the result.
    QTest::addColumn<QRgb>("first");
    QTest::addColumn<QRgb>("last");

    // Left half opaque red, right half fully transparent green.
    QImage halves(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            halves.setPixel(x, y, x < 128 ? qRgba(255, 0, 0, 255) : qRgba(0, 255, 0, 0));
    // Each result pixel averages a 2 by 2 block, and the edge at 128 falls between blocks, so no
    // colours mix. The green vanishes because its alpha is 0.
    QTest::newRow("halves") << halves << QSize(128, 128) << qRgba(255, 0, 0, 255) << qRgba(0, 0, 0, 0);

    // Opaque white beside transparent black, averaged premultiplied.
    QImage checker(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 0));
    // A block holds two white and two clear pixels: 2 * 255 / 4 = 127.5, rounded up to 128 in all
    // four channels.
    QTest::newRow("checker") << checker << QSize(128, 128) << qRgba(128, 128, 128, 128) << qRgba(128, 128, 128, 128);

    // Not square, a factor of three: the last row also takes the leftover row.
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(qRgb(10, 20, 30));
    for (int x = 0; x < 300; ++x)
        wide.setPixel(x, 99, qRgb(250, 20, 30));
    // 100 rows give 33 blocks of three, with row 99 left over. The last block thus has rows 96 to
    // 99, and its red is (3 * 10 + 250) / 4 = 70.
    QTest::newRow("three to one") << wide << QSize(100, 33) << qRgb(10, 20, 30) << qRgb(70, 20, 30);

    // Other formats are read pixel by pixel.
    QImage indexed(200, 200, QImage::Format_Indexed8);
    indexed.setColor(0, qRgb(0, 0, 255));
    indexed.fill(0);
    QTest::newRow("indexed") << indexed << QSize(100, 100) << qRgb(0, 0, 255) << qRgb(0, 0, 255);

    QImage small(128, 128, QImage::Format_ARGB32);
    small.fill(qRgba(1, 2, 3, 4));
    // 128 is still within the limit. The colours exceed the alpha of 4, so a needless conversion
    // to premultiplied would change them and be noticed.
    QTest::newRow("small enough") << small << QSize(128, 128) << qRgba(1, 2, 3, 4) << qRgba(1, 2, 3, 4);
}

void TestIconFiles::reductionAverages()
{
    QFETCH(QImage, image);
    QFETCH(QSize, size);
    QFETCH(QRgb, first);
    QFETCH(QRgb, last);
    const QImage out = IconFiles::reduced(image);
    QCOMPARE(out.size(), size);
    // Both sides must fit; one side over the limit is enough for a reduction and a new format.
    const bool untouched = image.width() <= IconFiles::MAX_SIDE && image.height() <= IconFiles::MAX_SIDE;
    QCOMPARE(out.format(), untouched ? image.format() : QImage::Format_ARGB32_Premultiplied);
    // Reads the stored value without any conversion. This works because the results here have 32
    // bits per pixel.
    const auto at = [&out](int x, int y) { return reinterpret_cast<const QRgb *>(out.constScanLine(y))[x]; };
    QCOMPARE(at(0, 0), first);
    QCOMPARE(at(out.width() - 1, out.height() - 1), last);
}

TESSARINE_TEST_MAIN(TestIconFiles)
#include "tst_iconfiles.moc"
