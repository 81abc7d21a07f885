#pragma once
// The card-key area's forms: their names, for the windows that open them, and their registration.
#include <string>

#include "core/service_call.h"
#include "kit/form.h"

namespace core {
struct ClientState;
}

namespace cards {

// The card-key list page; registered once per console as TwinFormName(kCardKeyListWindow, role).
inline constexpr const char* kCardKeyListWindow = "CardKeyListWindow";
// The key view: one form for both consoles. Its opener writes the keys (plain text, several keys
// joined by "</h>") into the hand-over slot and opens it without a parent.
inline constexpr const char* kCardKeyViewDialog = "CardKeyViewDialog";
// Opened from the card-key page; registered under TwinFormName(base, role).
inline constexpr const char* kCardKeyCreateDialog = "CardKeyCreateDialog";
inline constexpr const char* kCardKeyRemarkDialog = "CardKeyRemarkDialog";
// The developer's card prices ("卡密配置") and the dialog that changes one price.
inline constexpr const char* kCardPriceListWindow = "CardPriceListWindow";
inline constexpr const char* kCardPriceEditDialog = "CardPriceEditDialog";
// The single-code page and its dialogs; registered under TwinFormName(base, role), but for the
// batch time dialog, which only the developer console has.
inline constexpr const char* kSingleCodeListWindow = "SingleCodeListWindow";
inline constexpr const char* kSingleCodeCreateDialog = "SingleCodeCreateDialog";
inline constexpr const char* kSingleCodeTimeDialog = "SingleCodeTimeDialog";
inline constexpr const char* kSingleCodeBatchTimeDialog = "SingleCodeBatchTimeDialog";
inline constexpr const char* kSingleCodeDataDialog = "SingleCodeDataDialog";
inline constexpr const char* kSingleCodeDetailsDialog = "SingleCodeDetailsDialog";
// An end user's recharge log (built with the end users); the single-code page opens it for a code.
inline constexpr const char* kUserRechargeLogDialog = "UserRechargeLogDialog";

std::string CardKeyListFormName(core::Role role);

// The records the screenshot tool hands the dialogs of list rows: the first demo software and a
// card key and a single code of the stand-in's demo data (made for the demo agent, so that both
// consoles see them).
inline constexpr const char* kSampleCardKeyRecord =
    R"({"程序编号":"1001","卡密":"K7D2M9QX4VBW8NPE3RTA","备注":"%BF%CD%BB%A7%D4%A4%C1%F4"})";
inline constexpr const char* kSampleSingleCodeRecord = R"({"程序编号":"1001","单码":"VSKDEMO7Q2M9X4WB"})";
inline constexpr const char* kSampleCardPriceRecord = R"({"程序编号":"1001","卡类":"1","价格":"30.00"})";

void RegisterCardForms(kit::FormRegistry& forms, core::ClientState& state);

}  // namespace cards
