#pragma once
// Forms declared for the presentation tests: together they hold every kind of control, nested
// group boxes and a control inside a tab control. Their handlers write what they saw to a log.
#include <string>
#include <vector>

#include "kit/form.h"

namespace qt_tests {

inline constexpr const char* kAllKindsForm = "SampleAllKinds";
inline constexpr const char* kNestedForm = "SampleNested";
inline constexpr const char* kPopupForm = "SamplePopup";

void RegisterSampleForms(kit::FormRegistry& forms, std::vector<std::string>& log);

}  // namespace qt_tests
