#pragma once
// The demo data the stand-in starts with (listed in standin/README.md).
#include <string_view>

#include "standin/store.h"

namespace standin {

inline constexpr std::string_view kDemoDeveloperUser = "demo_dev";
inline constexpr std::string_view kDemoDeveloperPassword = "dev123456";
inline constexpr std::string_view kDemoDeveloperName = "演示开发者";
inline constexpr std::string_view kDemoAgentUser = "demo_agent";
inline constexpr std::string_view kDemoAgentPassword = "agent123456";
inline constexpr std::string_view kDemoAgentName = "演示代理商";

// Fills an empty store with the demo records of every area.
void SeedDemoData(StoreData& data);

// The demo accounts' contacts, wallets and merchant level, and the announcements (demo_account.cpp).
void SeedDemoAccounts(StoreData& data);

}  // namespace standin
