// The demo card keys. They are made from a fixed seed, so every start shows the same keys.
#include <array>
#include <string>

#include "standin/card_keys.h"
#include "standin/demo_data.h"
#include "standin/store.h"

namespace standin {
namespace {

// The demo software whose keys these are (software_records.h: both sold by the demo agent too).
constexpr std::array<std::int64_t, 2> kDemoCardSoftware = {1001, 1002};

std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string DemoTime(int month, int day, int hour, int minute) {
    return "2024-" + TwoDigits(month) + "-" + TwoDigits(day) + " " + TwoDigits(hour) + ":" +
           TwoDigits(minute) + ":00";
}

CardKeyRecord DemoKey(std::mt19937_64& random, int index, const std::string& applicant) {
    CardKeyRecord record;
    record.key = NewCardKey(random);
    record.applicant = applicant;
    record.cardType = index % 9 + 1;
    record.createdAt = DemoTime(3 + index % 6, 1 + index % 27, 8 + index % 12, index * 7 % 60);
    if (index % 3 == 0) {
        record.usedAt = DemoTime(9, 1 + index % 27, 9 + index % 10, index * 11 % 60);
        record.user = "user" + TwoDigits(index);
    }
    if (index % 5 == 0) record.remark = "第" + std::to_string(index) + "批活动赠送";
    if (index % 11 == 4) record.remark = "客户预留";
    return record;
}

}  // namespace

void SeedDemoCardKeys(StoreData& data) {
    std::mt19937_64 random(20240601);
    const std::string developer(kDemoDeveloperName);
    const std::string agent(kDemoAgentName);

    std::vector<CardKeyRecord>& first = data.cardKeys.bySoftware[kDemoCardSoftware[0]];
    for (int index = 1; index <= 30; ++index) {
        first.push_back(DemoKey(random, index, index % 4 == 1 ? agent : developer));
    }
    first.front().key = std::string(kDemoCardKey);
    first.front().remark = "客户预留";
    // A key changed once (its replacement follows it), one refunded, one too long in use to change,
    // one disabled.
    first[5].state = kCardStateChanged;
    CardKeyRecord replacement = DemoKey(random, 31, first[5].applicant);
    replacement.changeCount = 1;
    first.insert(first.begin() + 6, replacement);
    first[9].state = kCardStateRefunded;
    first[9].usedAt.clear();
    first[9].user.clear();
    first[12].changePeriodOver = true;
    first[16].disabled = true;

    // Prices of every card type of the first software, a few of the second; none of the third.
    data.cardKeys.prices[kDemoCardSoftware[0]] = {"30.00",  "10.00", "2.00",  "150.00", "80.00",
                                                  "260.00", "0.50",  "18.00", "888.00"};
    data.cardKeys.prices[kDemoCardSoftware[1]] = {"25.00", "8.00", "1.50", "", "", "200.00", "", "", ""};

    std::vector<CardKeyRecord>& second = data.cardKeys.bySoftware[kDemoCardSoftware[1]];
    for (int index = 1; index <= 5; ++index)
        second.push_back(DemoKey(random, index * 2, index == 2 ? agent : developer));
}

}  // namespace standin
