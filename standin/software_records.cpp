/*
 * Looks up and lists software records and their versions by linear scans of their vectors; the
 * lists hold pointers into records, valid only until that vector changes.
 */
#include "standin/software_records.h"

#include <algorithm>

namespace standin {

// Versions are kept newest first, so the front one is the latest.
std::string SoftwareRecord::LatestVersion() const {
    return versions.empty() ? std::string() : versions.front().version;
}

// The version text must match exactly, and with duplicates the first one is returned.
SoftwareVersion* SoftwareRecord::FindVersion(std::string_view version) {
    for (SoftwareVersion& candidate : versions) {
        if (candidate.version == version) return &candidate;
    }
    return nullptr;
}

std::vector<const SoftwareRecord*> SoftwareData::OwnedBy(std::string_view developer) const {
    std::vector<const SoftwareRecord*> owned;
    for (const SoftwareRecord& record : records) {
        if (record.developer == developer) owned.push_back(&record);
    }
    return owned;
}

std::vector<const SoftwareRecord*> SoftwareData::SoldBy(std::string_view agent) const {
    std::vector<const SoftwareRecord*> sold;
    for (const SoftwareRecord& record : records) {
        if (std::find(record.agents.begin(), record.agents.end(), agent) != record.agents.end())
            sold.push_back(&record);
    }
    return sold;
}

SoftwareRecord* SoftwareData::FindOwned(std::int64_t number, std::string_view developer) {
    for (SoftwareRecord& record : records) {
        if (record.number == number && record.developer == developer) return &record;
    }
    return nullptr;
}

// The result is never below 1001 and is one above the highest number: records 1001 and 1003 give
// 1004, and no records give 1001.
std::int64_t SoftwareData::NextNumber() const {
    std::int64_t next = 1001;
    for (const SoftwareRecord& record : records) next = std::max(next, record.number + 1);
    return next;
}

// Only the first record with that number is erased.
bool SoftwareData::Remove(std::int64_t number) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const SoftwareRecord& r) { return r.number == number; });
    if (found == records.end()) return false;
    records.erase(found);
    return true;
}

}  // namespace standin
