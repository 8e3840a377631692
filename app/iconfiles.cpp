#include "app/iconfiles.h"

#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <QSize>

#include <algorithm>

namespace IconFiles {

namespace {

// Above this the toolkit's conversions split the work over its thread pool.
const qsizetype MAX_BYTES = 65536;

bool fits(const QImage &image)
{
    return image.width() <= MAX_SIDE && image.height() <= MAX_SIDE && image.sizeInBytes() <= MAX_BYTES;
}

// The pixel, premultiplied; the three common formats are read directly.
QRgb premultipliedAt(const QImage &image, int x, int y)
{
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    switch (image.format()) {
    case QImage::Format_ARGB32_Premultiplied:
        return line[x];
    case QImage::Format_ARGB32:
        return qPremultiply(line[x]);
    case QImage::Format_RGB32:
        return line[x] | 0xff000000u;
    default:
        return qPremultiply(image.pixel(x, y));
    }
}

} // namespace

QImage reduced(const QImage &image)
{
    if (image.isNull() || fits(image))
        return image;
    const int factor = (std::max(image.width(), image.height()) + MAX_SIDE - 1) / MAX_SIDE;
    const int width = std::max(1, image.width() / factor);
    const int height = std::max(1, image.height() / factor);
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto *target = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Each target pixel averages a factor x factor block (the last
            // row and column also take what the division leaves over).
            const int x0 = x * factor;
            const int y0 = y * factor;
            const int x1 = x + 1 == width ? image.width() : x0 + factor;
            const int y1 = y + 1 == height ? image.height() : y0 + factor;
            quint64 a = 0, r = 0, g = 0, b = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const QRgb p = premultipliedAt(image, sx, sy);
                    a += qAlpha(p);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            const quint64 n = quint64(x1 - x0) * quint64(y1 - y0);
            const auto mean = [n](quint64 sum) { return int((sum + n / 2) / n); };
            target[x] = qRgba(mean(r), mean(g), mean(b), mean(a));
        }
    }
    return out;
}

QList<QImage> read(const QString &file)
{
    QImageReader reader(file);
    QList<QImage> images;
    for (bool more = !reader.format().isEmpty(); more;) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images << image;
        more = reader.jumpToNextImage();
    }
    QList<QSize> held;
    for (const QImage &image : qAsConst(images)) {
        if (fits(image))
            held << image.size();
    }
    QList<QImage> shown;
    for (const QImage &image : qAsConst(images)) {
        if (fits(image)) {
            shown << image;
            continue;
        }
        const QImage small = reduced(image);
        if (!held.contains(small.size())) {
            held << small.size();
            shown << small;
        }
    }
    return shown;
}

QIcon fromImages(const QList<QImage> &images)
{
    QIcon icon;
    for (const QImage &image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

namespace {

// The icon of the file, made by make() the first time it is asked for.
template <typename Make>
QIcon kept(const QString &file, Make make)
{
    // Never destroyed: pixmaps freed after the application object has gone
    // could touch what it took down.
    static auto *icons = new QHash<QString, QIcon>;
    const auto found = icons->constFind(file);
    if (found != icons->constEnd())
        return *found;
    const QIcon made = make();
    icons->insert(file, made);
    return made;
}

} // namespace

QIcon icon(const QString &file)
{
    return kept(file, [&file]() { return fromImages(read(file)); });
}

QIcon icon(const QString &file, const QList<QImage> &images)
{
    return kept(file, [&images]() { return fromImages(images); });
}

} // namespace IconFiles
