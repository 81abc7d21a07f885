#pragma once
// The software records' forms: the software list page and every window it opens per software
// (versions, the record itself, announcement, core data, registration and binding rules), and the
// recommendation rewards. Their names, for the windows that open them, and their registration.
#include "kit/form.h"

namespace core {
struct ClientState;
}

namespace software {

inline constexpr const char* kSoftwareListWindow = "SoftwareListWindow";
inline constexpr const char* kSoftwareAddDialog = "SoftwareAddDialog";
inline constexpr const char* kSoftwareEditDialog = "SoftwareEditDialog";
inline constexpr const char* kVersionListDialog = "VersionListDialog";
inline constexpr const char* kVersionAddDialog = "VersionAddDialog";
inline constexpr const char* kVersionEditDialog = "VersionEditDialog";
inline constexpr const char* kSoftwareAnnouncementDialog = "SoftwareAnnouncementDialog";
inline constexpr const char* kCoreDataDialog = "CoreDataDialog";
inline constexpr const char* kRegistrationRulesDialog = "RegistrationRulesDialog";
inline constexpr const char* kBindingRulesDialog = "BindingRulesDialog";
inline constexpr const char* kRecommendationListWindow = "RecommendationListWindow";
inline constexpr const char* kRecommendationRuleDialog = "RecommendationRuleDialog";

// The member under which the per-software dialogs keep the software number they were opened for.
inline constexpr const char* kSoftwareNumber = "程序编号";
// The software the screenshots show the per-software dialogs for (the stand-in's first demo record).
inline constexpr const char* kSampleSoftwareNumber = "1001";

void RegisterSoftwareForms(kit::FormRegistry& forms, core::ClientState& state);

// The registration of each window file, in the order RegisterSoftwareForms calls them.
void RegisterSoftwareList(kit::FormRegistry& forms, core::ClientState& state);
void RegisterSoftwareDialogs(kit::FormRegistry& forms, core::ClientState& state);
void RegisterVersionList(kit::FormRegistry& forms, core::ClientState& state);
void RegisterVersionDialogs(kit::FormRegistry& forms, core::ClientState& state);
void RegisterAnnouncementDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterCoreDataDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterRegistrationRulesDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterBindingRulesDialog(kit::FormRegistry& forms, core::ClientState& state);
void RegisterRecommendationList(kit::FormRegistry& forms, core::ClientState& state);
void RegisterRecommendationRuleDialog(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace software
