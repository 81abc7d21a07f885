/*
 * Builds the two shared list filters for whatever combo name the calling page passes in.
 */
#include "cards/key_list_filters.h"

#include "cards/card_key_pages.h"
#include "core/domain_types.h"

namespace cards {

ui::FilterCombo CardTypeFilter(const std::string& combo) {
    return {combo, core::CardTypeFilterItems(), core::kAllCardsPosition, true};
}

// The applicant names come from the role's applicants page and follow the picked software, so
// switching software refills this combo and reloads the list.
ui::NameListSpec ApplicantFilter(const std::string& combo, core::Role role) {
    ui::NameListSpec names;
    names.combo = combo;
    names.pageName = std::string(CardKeyPagesOf(role).applicants);
    names.sendsNumber = true;
    names.followsPicker = true;
    names.reloads = true;
    return names;
}

}  // namespace cards
