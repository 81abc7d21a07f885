// The demo single codes. They are made from a fixed seed, so every start shows the same codes;
// their times lie around the time of the start, so that some have expired and some have not.
#include <array>
#include <ctime>
#include <string>

#include "standin/card_keys.h"
#include "standin/demo_data.h"
#include "standin/single_codes.h"
#include "standin/store.h"

namespace standin {
namespace {

// Seconds in one day, used to shift the demo times by whole days from the start time.
constexpr std::int64_t kDay = 24 * 60 * 60;

const std::array<const char*, 6> kPlaces = {"广东省深圳市", "浙江省杭州市", "北京市",
                                            "上海市",       "四川省成都市", "湖北省武汉市"};

std::string DemoIp(int index) {
    return std::to_string(36 + index * 7 % 180) + "." + std::to_string(index * 13 % 250) + "." +
           std::to_string(index * 29 % 250) + "." + std::to_string(2 + index * 17 % 240);
}

// Draws 32 upper-case hex digits, one engine call per digit, so each machine code moves the shared
// engine on by 32 draws.
std::string MachineCode(std::mt19937_64& random) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string code;
    for (int i = 0; i < 32; ++i) code += kHex[random() % 16];
    return code;
}

// Code `index` of a software: every fifth never used, every seventh expired, every ninth disabled.
SingleCodeRecord DemoCode(std::mt19937_64& random, int index, const std::string& applicant,
                          std::int64_t now) {
    SingleCodeRecord record;
    // Codes whose index is divisible by six get length 32, the others 16.
    record.code = NewKeyOfLength(random, "", index % 6 == 0 ? 32 : 16);
    record.applicant = applicant;
    record.cardType = index % 9 + 1;
    // Indexes 4, 13 and 22 are the disabled ones, since each leaves 4 when divided by nine.
    record.state = index % 9 == 4 ? kSingleCodeDisabled : kSingleCodeNormal;
    // Creation lies 40 + index days back, which is always earlier than the activation, 30..39 days
    // back.
    record.createdAt = DateTimeOfSeconds(now - (40 + index) * kDay - index * 3607);
    // Unused codes stop here with no activation, expiry, login or machine code, so they take no
    // machine-code draws from the engine.
    if (index % 5 == 0) return record;
    const std::int64_t activated = now - (30 + index % 10) * kDay - index * 1201;
    record.activatedAt = DateTimeOfSeconds(activated);
    // Indexes 3, 10, 17 and 24 expired 1..4 days before the start (index 3: 4 days and 1839
    // seconds back); all others run 2..91 days past it.
    const std::int64_t expires = index % 7 == 3 ? now - (1 + index % 4) * kDay - index * 613
                                                : now + (2 + index * 11 % 90) * kDay + index * 977;
    record.expiresAt = DateTimeOfSeconds(expires);
    // The last login lies before the expiry, or before the start for codes still running, by index
    // * 5413 seconds.
    record.lastLoginAt = DateTimeOfSeconds(std::min(expires, now) - index * 5413);
    record.lastIp = DemoIp(index);
    record.lastPlace = kPlaces[static_cast<std::size_t>(index) % kPlaces.size()];
    record.machineCode = MachineCode(random);
    if (index % 4 == 1) record.remark = "老客户续费";
    if (index % 6 == 2) record.data = "vip=1;channel=" + std::to_string(index % 3 + 1);
    return record;
}

}  // namespace

void SeedDemoSingleCodes(StoreData& data) {
    std::mt19937_64 random(20240715);
    // Read once, so every code is measured from the same instant.
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const std::string developer(kDemoDeveloperName);
    const std::string agent(kDemoAgentName);
    std::vector<SingleCodeRecord>& first = data.singleCodes.bySoftware[1001];
    for (int index = 1; index <= 28; ++index)
        first.push_back(DemoCode(random, index, index % 3 == 1 ? agent : developer, now));
    // The fixed demo code replaces the first code only after it was made, so its engine draws
    // still happen and the codes after it stay the same.
    first.front().code = std::string(kDemoSingleCode);
    std::vector<SingleCodeRecord>& second = data.singleCodes.bySoftware[1002];
    for (int index = 1; index <= 6; ++index)
        second.push_back(DemoCode(random, index * 3, index == 2 ? agent : developer, now));
}

}  // namespace standin
