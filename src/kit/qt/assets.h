#pragma once
// The program's own pictures, found by file name in one assets folder: the folder set here, else
// "assets" beside the program when it is installed, else the source tree's assets folder.
#include <QImage>
#include <QPixmap>
#include <string>

namespace kit::qt {

void SetAssetFolder(const std::string& path);
std::string AssetFolder();
std::string AssetPath(const std::string& fileName);
// The decoded picture (through kit::LoadImageFile); a null image when it is missing or malformed.
// Decoded pictures are kept for the rest of the run (pixmaps in the QPixmapCache).
QImage AssetImage(const std::string& fileName);
QPixmap AssetPixmap(const std::string& fileName);

}  // namespace kit::qt
