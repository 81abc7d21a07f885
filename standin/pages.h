#pragma once
// The pages of the stand-in, one Register function per area.
#include "standin/page_table.h"

namespace standin {

// Adds every area's pages; the one place that lists them.
void RegisterAllPages(PageTable& table);

void RegisterLoginPages(PageTable& table);         // pages_login.cpp
void RegisterHomePages(PageTable& table);          // pages_home.cpp
void RegisterCardPages(PageTable& table);          // pages_cards.cpp
void RegisterSoftwareNamePages(PageTable& table);  // pages_software_names.cpp
void RegisterAccountPages(PageTable& table);       // pages_account.cpp
void RegisterAccountMoneyPages(PageTable& table);  // pages_account_money.cpp
void RegisterUserPages(PageTable& table);          // pages_users.cpp
void RegisterInterfacePages(PageTable& table);     // pages_interfaces.cpp
void RegisterSoftwareExtraPages(PageTable& table);  // pages_software_extras.cpp
void RegisterSoftwarePages(PageTable& table);      // pages_software.cpp
void RegisterAgentPages(PageTable& table);         // pages_agents.cpp

// The path of the version page the upgrade check reads (served on the developer port).
inline constexpr std::string_view kVersionPage = "zdvaou2wo23zxoy1";

}  // namespace standin
