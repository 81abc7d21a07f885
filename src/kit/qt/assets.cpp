#include "kit/qt/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmapCache>
#include <QRgb>
#include <cstdint>
#include <map>

#include "kit/image.h"

#ifndef VESKAR_ASSET_DIR
#define VESKAR_ASSET_DIR "assets"
#endif

namespace kit::qt {
namespace {

std::string& ChosenFolder() {
    static std::string folder;
    return folder;
}

std::map<std::string, QImage>& Decoded() {
    static std::map<std::string, QImage> images;
    return images;
}

// The decoded picture, or nothing when the file is missing or malformed.
std::optional<Image> Decode(const std::string& fileName) {
    std::optional<Image> decoded = LoadImageFile(AssetPath(fileName));
    if (!decoded || decoded->Empty()) return std::nullopt;
    return decoded;
}

// A QImage over the decoded pixels (0xAARRGGBB words, Qt's ARGB32 layout) that owns them: no copy.
QImage AdoptPixels(Image decoded, QImage::Format format) {
    auto* pixels = new std::vector<std::uint32_t>(std::move(decoded.pixels));
    return QImage(
        reinterpret_cast<uchar*>(pixels->data()), decoded.width, decoded.height, decoded.width * 4, format,
        [](void* owned) { delete static_cast<std::vector<std::uint32_t>*>(owned); }, pixels);
}

}  // namespace

void SetAssetFolder(const std::string& path) {
    ChosenFolder() = path;
    Decoded().clear();
    QPixmapCache::clear();
}

std::string AssetFolder() {
    if (!ChosenFolder().empty()) return ChosenFolder();
    if (QCoreApplication::instance()) {
        QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("assets");
        if (QFileInfo(beside).isDir()) return beside.toStdString();
    }
    return VESKAR_ASSET_DIR;
}

std::string AssetPath(const std::string& fileName) {
    return QDir(QString::fromStdString(AssetFolder()))
        .filePath(QString::fromStdString(fileName))
        .toStdString();
}

QImage AssetImage(const std::string& fileName) {
    if (fileName.empty()) return {};
    auto& cache = Decoded();
    auto found = cache.find(fileName);
    if (found != cache.end()) return found->second;
    QImage image;
    if (auto decoded = Decode(fileName)) image = AdoptPixels(std::move(*decoded), QImage::Format_ARGB32);
    cache[fileName] = image;
    return image;
}

QPixmap AssetPixmap(const std::string& fileName) {
    if (fileName.empty()) return {};
    const QString key = QStringLiteral("veskar-asset:") + QString::fromStdString(fileName);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    if (auto decoded = Decode(fileName)) {
        // Premultiplied where they lie, the pixels are already in the format the screen draws
        // from: the pixmap takes the decoded buffer as it is, without a copy.
        for (std::uint32_t& pixel : decoded->pixels) pixel = qPremultiply(pixel);
        pixmap = QPixmap::fromImage(AdoptPixels(std::move(*decoded), QImage::Format_ARGB32_Premultiplied));
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace kit::qt
