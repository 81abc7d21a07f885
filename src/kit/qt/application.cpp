/*
 * Gives the application the Fusion style and, only when kCjkFontFamily is installed, that font at
 * kDefaultFontPixels as its default. A false result tells the caller to show MissingFontMessage.
 */
#include "kit/qt/application.h"

#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

namespace kit::qt {

bool HasCjkFont() {
    return QFontDatabase::families().contains(QString::fromLatin1(kCjkFontFamily));
}

bool PrepareApplication(QApplication& app) {
    // The style is set before the font check, so even a false result leaves Fusion in place. A
    // null style from the factory is skipped.
    if (QStyle* style = QStyleFactory::create("Fusion")) app.setStyle(style);
    if (!HasCjkFont()) return false;
    QFont font(QString::fromLatin1(kCjkFontFamily));
    font.setPixelSize(kDefaultFontPixels);
    app.setFont(font);
    return true;
}

const char* MissingFontMessage() {
    return "The font \"WenQuanYi Micro Hei\" is not installed; the windows need it to show Chinese text.\n"
           "Install it (Debian: apt-get install fonts-wqy-microhei) and run again.";
}

}  // namespace kit::qt
