#pragma once
// Kit colours (0x00BBGGRR, red in the low byte) as Qt colours.
#include <QColor>

#include "kit/types.h"

namespace kit::qt {

inline bool IsSet(Colour c) {
    return c != kNoColour;
}
inline QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace kit::qt
