#pragma once
// The kit's text alignment as Qt alignment flags (vertically centred, as the skin draws texts).
#include <Qt>

#include "kit/types.h"

namespace kit::qt {

inline Qt::Alignment ToQtAlignment(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case TextAlign::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace kit::qt
