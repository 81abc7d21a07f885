#include "users/user_type_filter.h"

#include "core/domain_types.h"

namespace users {

ui::FilterCombo UserTypeFilter(std::string combo) {
    return {std::move(combo),
            std::vector<std::string>(core::kUserTypeFilterItems.begin(), core::kUserTypeFilterItems.end()), 1,
            true};
}

ui::Field UserTypeField(std::string combo) {
    std::vector<std::string> controls{combo};
    return ui::Raw("state", ui::Source{[combo = std::move(combo)](const ui::SourceContext& c) {
                                           const int position = c.window[combo].selected();
                                           const auto& codes = core::kUserTypeFilterCodes;
                                           if (position < 1 || position > static_cast<int>(codes.size()))
                                               return std::string("0");
                                           return std::string(codes[static_cast<std::size_t>(position - 1)]);
                                       },
                                       std::move(controls)});
}

ui::CellFill EndUserKind(int n) {
    return ui::Coded(n, core::EndUserKindTable());
}

}  // namespace users
