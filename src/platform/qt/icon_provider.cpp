/*
 * Renders an SVG file into a premultiplied image, fitted into the requested size in its own
 * proportions, and can then turn its pixels grey in place.
 */
#include "platform/qt/icon_provider.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

void DrainColour(QImage& image) {
    for (int row = 0; row < image.height(); ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < image.width(); ++column) {
            const int alpha = qAlpha(pixels[column]);
            // Opaque black becomes 85 and white stays 255. Premultiplied grey is at most alpha, so
            // the level is too, and the pixel stays valid.
            const int level = (2 * qGray(pixels[column]) + alpha) / 3;  // A little lighter, to read as "off".
            pixels[column] = qRgba(level, level, level, alpha);
        }
    }
}

}  // namespace

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString name = id.section('?', 0, 0);
    QSvgRenderer drawing(QString::fromStdString(folder / (name.toStdString() + ".svg")));
    if (!drawing.isValid()) return {};
    const QSize natural = drawing.defaultSize();
    // A very thin drawing could scale to a side of 0, hence the minimum of one pixel.
    QImage image(
        requestedSize.isEmpty() ? natural : natural.scaled(requestedSize, Qt::KeepAspectRatio).expandedTo({1, 1}),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    if (id.endsWith("?grey")) DrainColour(image);
    if (size) *size = image.size();
    return image;
}
