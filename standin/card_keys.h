#pragma once
// The card keys the stand-in keeps, per software number: what the card-key list shows of each key
// and what its delete, change and refund pages change. Part of StoreData (its `cardKeys`), so it is
// reached under the store's lock like everything else.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace standin {

struct StoreData;

// States of a key as the list sends them.
inline constexpr int kCardStateNormal = 0;
inline constexpr int kCardStateChanged = 1;
inline constexpr int kCardStateRefunded = 2;

struct CardKeyRecord {
    std::string key;
    std::string applicant;  // display name of the developer or agent the key was made for
    int cardType = 1;       // 1..9, positions of the card-type names
    std::string createdAt;  // "YYYY-MM-DD HH:MM:SS", "" when unknown
    std::string usedAt;     // "" while unused
    int state = kCardStateNormal;
    int changeCount = 0;
    std::string user;  // end user who used the key
    std::string remark;
    bool disabled = false;
    bool changePeriodOver = false;  // too long since use for a change
};

// What generating keys and single codes costs and allows. A developer generates up to
// `freeKeysPerSoftware` keys (and as many codes) of a software for free; beyond that only paid
// generation, `paidKeyCents` a key from the wallet of its account (Account::balance). An agent buys
// what it generates at the developer's price of the card type, from the wallet of its account, and
// only the card types it may buy.
struct GenerationRules {
    std::size_t freeKeysPerSoftware = 200;
    std::int64_t paidKeyCents = 10;
    std::vector<int> agentCardTypes = {1, 2, 3, 4, 5, 6, 7, 8};  // not the lifetime card
};

// Keys of every software the stand-in knows; a software without keys still has its (empty) entry.
struct CardKeyData {
    std::map<std::int64_t, std::vector<CardKeyRecord>> bySoftware;
    // How many changes an agent may make of one key; the developer has no limit.
    int agentChangeLimit = 3;
    // Whether agents may delete and refund keys and change their remarks.
    bool agentMayDelete = true;
    bool agentMayRefund = true;
    bool agentMayRemark = true;
    GenerationRules generation;
    // The developer's default price of each card type (position 1 to 9 at index 0 to 8) per
    // software, two decimals; "" while none is set.
    std::map<std::int64_t, std::array<std::string, 9>> prices;

    // The software's keys; null when the software is unknown.
    std::vector<CardKeyRecord>* KeysOf(std::int64_t software);
    // A key of the software; null when either is unknown.
    CardKeyRecord* Find(std::int64_t software, std::string_view key);
    // Removes a key of the software; false when it was not there.
    bool Remove(std::int64_t software, std::string_view key);
};

// The demo keys: a few pages of keys of the first demo software (some made for the demo agent,
// some used, changed or refunded, some with remarks) and a few of the second (demo_cards.cpp).
// The first key of 1001 is this one, made for the demo agent, with the remark "客户预留".
inline constexpr std::string_view kDemoCardKey = "K7D2M9QX4VBW8NPE3RTA";
void SeedDemoCardKeys(StoreData& data);

// A fresh key: 20 upper-case letters and digits.
inline constexpr std::size_t kCardKeyLength = 20;
std::string NewCardKey(std::mt19937_64& random);
// A fresh key of `length` characters beginning with `prefix` (the rest upper-case letters and
// digits).
std::string NewKeyOfLength(std::mt19937_64& random, const std::string& prefix, std::size_t length);
// A fresh key as above that `taken` does not hold, added to it; nothing when a bounded number of
// draws found none (the keys of that length and prefix all but used up).
std::optional<std::string> NewUniqueKey(std::mt19937_64& random, const std::string& prefix,
                                        std::size_t length, std::unordered_set<std::string>& taken);
// The current local time as "YYYY-MM-DD HH:MM:SS".
std::string StandinNow();

}  // namespace standin
