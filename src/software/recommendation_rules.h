#pragma once
// What the recommendation list and its rule dialog share: the names of a rule's codes.
#include "core/domain_types.h"

namespace software {

// "1" 首充赠送 (only a user's first recharge is rewarded), "2" 每次赠送 (every recharge).
const core::CodeTable& RewardModeNames();
// "1" 开启, "0" 关闭.
const core::CodeTable& RuleStateNames();

}  // namespace software
