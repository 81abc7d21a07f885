/*
 * Finds and removes a software's card keys, and makes random keys and timestamps. KeysOf is the
 * one lookup that Find and Remove go through. New keys are drawn from a caller-owned mt19937_64
 * over a 32-character alphabet that leaves out I, O, 0 and 1. NewUniqueKey also records each key
 * it hands out in the caller's `taken` set, so that set must be shared across calls that must not
 * collide.
 */
#include "standin/card_keys.h"

#include <algorithm>
#include <ctime>

#include "standin/single_codes.h"

namespace standin {

std::vector<CardKeyRecord>* CardKeyData::KeysOf(std::int64_t software) {
    const auto found = bySoftware.find(software);
    // Null means the software is unknown, which differs from a known software that has an empty
    // vector.
    return found == bySoftware.end() ? nullptr : &found->second;
}

CardKeyRecord* CardKeyData::Find(std::int64_t software, std::string_view key) {
    std::vector<CardKeyRecord>* keys = KeysOf(software);
    if (!keys) return nullptr;
    for (CardKeyRecord& record : *keys) {
        if (record.key == key) return &record;
    }
    return nullptr;
}

bool CardKeyData::Remove(std::int64_t software, std::string_view key) {
    std::vector<CardKeyRecord>* keys = KeysOf(software);
    if (!keys) return false;
    // Every record carrying that key is erased, so duplicates go in one call.
    const auto removed = std::erase_if(*keys, [&](const CardKeyRecord& record) { return record.key == key; });
    return removed > 0;
}

std::string NewCardKey(std::mt19937_64& random) {
    return NewKeyOfLength(random, "", kCardKeyLength);
}

std::string NewKeyOfLength(std::mt19937_64& random, const std::string& prefix, std::size_t length) {
    static const char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::string key = prefix;
    while (key.size() < length) key += kAlphabet[random() % (sizeof kAlphabet - 1)];
    return key;
}

std::optional<std::string> NewUniqueKey(std::mt19937_64& random, const std::string& prefix,
                                        std::size_t length, std::unordered_set<std::string>& taken) {
    // The bound stops an endless loop once nearly every key of that prefix and length is taken.
    constexpr int kMostDraws = 1000;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        std::string key = NewKeyOfLength(random, prefix, length);
        // insert both tests whether the key is new and reserves it in one step.
        if (taken.insert(key).second) return key;
    }
    return std::nullopt;
}

std::string StandinNow() {
    return DateTimeOfSeconds(static_cast<std::int64_t>(std::time(nullptr)));
}

}  // namespace standin
