#pragma once
// What the version list and the version dialogs share: the names of the version states.
#include "core/domain_types.h"

namespace software {

// "1" 测试版, "2" 正式版, "3" 停用.
const core::CodeTable& VersionStateNames();

}  // namespace software
