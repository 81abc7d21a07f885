#include "kit/qt/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

}  // namespace

void SetAssetFolder(const std::string& path) {
    ChosenFolder() = path;
    Decoded().clear();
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
    if (auto decoded = LoadImageFile(AssetPath(fileName)); decoded && !decoded->Empty()) {
        // The kit's pixels are 0xAARRGGBB words, exactly Qt's ARGB32 layout; copy them out.
        QImage view(reinterpret_cast<const uchar*>(decoded->pixels.data()), decoded->width, decoded->height,
                    decoded->width * 4, QImage::Format_ARGB32);
        image = view.copy();
    }
    cache[fileName] = image;
    return image;
}

QPixmap AssetPixmap(const std::string& fileName) {
    return QPixmap::fromImage(AssetImage(fileName));
}

}  // namespace kit::qt
