#pragma once
// Filters the card-key page and the single-code page share: the card-type filter ("全部卡" chosen)
// and the applicant filter filled for the picked software from the console's applicants page.
#include <string>

#include "core/service_call.h"
#include "ui/list_page_spec.h"

namespace cards {

ui::FilterCombo CardTypeFilter(const std::string& combo);
ui::NameListSpec ApplicantFilter(const std::string& combo, core::Role role);

}  // namespace cards
