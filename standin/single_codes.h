#pragma once
// The single codes the stand-in keeps, per software number: what the single-code list shows of
// each, the machine code, remark and data its data dialog edits, and the times its details show.
// Part of StoreData (its `singleCodes`), reached under the store's lock.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct StoreData;

inline constexpr int kSingleCodeNormal = 0;
inline constexpr int kSingleCodeDisabled = 1;

struct SingleCodeRecord {
    std::string code;
    std::string applicant;  // display name of the developer or agent the code was made for
    int cardType = 1;       // 1..9
    int state = kSingleCodeNormal;
    std::string createdAt;    // "YYYY-MM-DD HH:MM:SS"
    std::string activatedAt;  // "" until the first login (or made activated)
    std::string expiresAt;    // "" until activated
    std::string lastLoginAt;
    std::string lastIp;
    std::string lastPlace;
    std::string machineCode;
    std::string remark;
    std::string data;
};

struct SingleCodeData {
    std::map<std::int64_t, std::vector<SingleCodeRecord>> bySoftware;
    // What agents may do with the codes made for them.
    bool agentMayDelete = true;
    bool agentMaySetState = true;
    bool agentMayReadData = true;
    bool agentMayWriteData = true;

    // A code of the software; null when either is unknown.
    SingleCodeRecord* Find(std::int64_t software, std::string_view code);
};

// The demo codes of the demo software 1001 and 1002: made for the demo developer and the demo
// agent, never used, in use, expired, disabled (demo_single_codes.cpp). Expiries lie around the
// current time, so some are always expired.
// The first code of 1001, made for the demo agent, in use, with a remark; the screenshots show it.
inline constexpr std::string_view kDemoSingleCode = "VSKDEMO7Q2M9X4WB";
void SeedDemoSingleCodes(StoreData& data);

// Date-time texts "YYYY-MM-DD HH:MM:SS" in local time.
std::optional<std::int64_t> SecondsOfDateTime(std::string_view text);
std::string DateTimeOfSeconds(std::int64_t seconds);
// `amount` units (1 minute, 2 hour, 3 day, 4 week, 5 month, 6 year) after `from` (seconds), on the
// calendar; none when the unit is unknown or the result leaves the years 1970 to 9999.
std::optional<std::int64_t> AddTimeUnits(std::int64_t from, int unit, std::int64_t amount);
// How long a card type runs once activated, as (unit, amount): a month, a week, a day ...
std::pair<int, std::int64_t> CardTypeRun(int cardType);

}  // namespace standin
