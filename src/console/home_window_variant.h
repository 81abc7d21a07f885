#pragma once
// What differs between the developer and the agent home page.
#include <string>
#include <string_view>
#include <vector>

#include "core/service_call.h"

namespace console {

struct HomeTile {
    std::string box;  // the tile's group box
    int left = 0;
    int top = 0;
    std::string valueLabel;  // shows the count
    std::string caption;     // the tile's fixed text
    std::string member;      // the counts reply's member for this tile
    std::string picture;     // asset of the tile's picture; empty: none yet
};

struct SdkButton {
    std::string name;
    std::string caption;
    int left = 0;
    int width = 0;
    std::string code;  // sent as "sl"
};

struct HomeVariant {
    core::Role role;
    std::string formName;
    std::string title;
    std::string_view countsPage;
    std::vector<HomeTile> tiles;        // in the order the counts are shown
    std::vector<SdkButton> sdkButtons;  // empty: no example-code group
};

inline constexpr std::string_view kSdkTemplatePage = "dwh1ixcq8h1ai497";

const HomeVariant& HomeVariantOf(core::Role role);
const HomeVariant* HomeVariantOfForm(const std::string& formName);

}  // namespace console
