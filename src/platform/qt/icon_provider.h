#pragma once

#include <QQuickImageProvider>
#include <filesystem>

/// Draws the SVG files under icons/ at the size asked for: "image://icon/currency/money", with "?grey" to drain it.
class IconProvider final : public QQuickImageProvider {
public:
    explicit IconProvider(std::filesystem::path folder) : QQuickImageProvider(Image), folder(std::move(folder)) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::filesystem::path folder;
};
