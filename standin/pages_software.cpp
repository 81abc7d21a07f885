// The developer's software pages: the software list, deleting, adding, loading and saving a
// record, and each software's versions (list, delete, add, edit). Bad input gets the codes the
// windows expect: "-101" a bad token or a field out of its range, "-103" a software the caller does
// not own (versions: a version number that is taken), "-104" the developer's software limit or
// (edit) the multi-open limit, "-105" (add) the multi-open limit, "-104" a version that is gone.
#include "standin/pages_software.h"

#include <algorithm>

#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "software/software_list_pages.h"
#include "standin/card_keys.h"
#include "standin/list_reply.h"
#include "standin/pages.h"
#include "standin/store.h"

namespace standin {
namespace {

using core::Role;

// Rows per page for both lists in this file.
constexpr std::int64_t kRowsPerPage = 10;
// AddSoftware refuses a new record once the developer already owns this many.
constexpr std::size_t kMaxSoftwarePerDeveloper = 20;
// A multi-open count above this is refused: "-105" on add, "-104" on save.
constexpr std::int64_t kMaxMultiOpen = 100;
constexpr std::size_t kNameLimit = 20;     // GBK bytes
constexpr std::size_t kVersionLimit = 20;  // GBK bytes
constexpr std::size_t kDataLimit = 500;    // GBK bytes

// One page of rows, "rows</y>pages"; a page past the last gives no rows.
template <class Item, class RowOf>
std::string PageOf(const std::vector<Item>& items, const RecordedRequest& request, RowOf rowOf) {
    std::vector<std::string> rows;
    rows.reserve(items.size());
    for (const Item& item : items) rows.push_back(rowOf(item));
    return PagedReply(rows, PageAsked(request), kRowsPerPage);
}

// --- software records ---

std::string ListSoftware(PageContext& context) {
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner) return std::string(kReplyBadRequest);
    return PageOf(context.data.software.OwnedBy(*owner), context.request, [](const SoftwareRecord* r) {
        return JoinFields({std::to_string(r->number), r->name, r->LatestVersion(), r->edition,
                       std::to_string(r->userCount)});
    });
}

// Only the software record and its card-key entry are removed here.
std::string DeleteSoftware(PageContext& context) {
    SoftwareTarget target = TargetSoftware(context, context.request.Value("number"));
    if (!target.record) return target.failure;
    const std::int64_t number = target.record->number;
    context.data.software.Remove(number);
    context.data.cardKeys.bySoftware.erase(number);
    return "1";
}

// The record's choices as a request sends them; false when one is out of its range.
bool ReadChoices(const RecordedRequest& request, SoftwareRecord& record) {
    // The field really is named "amout" in the request, while LoadSoftware replies with "amount".
    const std::string name = request.Value("name");
    const std::string count = request.Value("amout");
    if (name.empty() || !FitsInRow(name, kNameLimit) || !OneOf(request.Value("state"), {"1", "2"}) ||
        !OneOf(request.Value("mode"), {"1", "2"}) || !OneOf(request.Value("range"), {"1", "2", "3"}) ||
        !core::IsDigitsOnly(count) || count.size() > 9)
        return false;
    // Nothing is written until every field has passed, so a refused request leaves the record as
    // it was.
    record.name = name;
    record.edition = request.Value("state");
    record.loginMode = request.Value("mode");
    record.range = request.Value("range");
    // Normalises the count through a number, for example "007" becomes "7".
    record.multiOpen = std::to_string(core::AsInteger(count));
    return true;
}

// Checks run in order: token, then fields (bad request), then the software limit ("-104"), then
// the multi-open limit ("-105").
std::string AddSoftware(PageContext& context) {
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner) return std::string(kReplyBadRequest);
    SoftwareRecord record;
    if (!ReadChoices(context.request, record)) return std::string(kReplyBadRequest);
    SoftwareData& software = context.data.software;
    if (software.OwnedBy(*owner).size() >= kMaxSoftwarePerDeveloper) return "-104";
    if (core::AsInteger(record.multiOpen) > kMaxMultiOpen) return "-105";
    record.number = software.NextNumber();
    record.developer = *owner;
    software.records.push_back(record);
    // Creates an empty card-key entry for the new software, the entry DeleteSoftware later erases.
    context.data.cardKeys.bySoftware[record.number];
    return "1";
}

// Replies with the stored texts as a JSON object. A software that is not the caller's gets
// target.failure instead.
std::string LoadSoftware(PageContext& context) {
    SoftwareTarget target = TargetSoftware(context, context.request.Value("number"));
    if (!target.record) return target.failure;
    const SoftwareRecord& r = *target.record;
    core::JsonObject reply;
    reply.SetMember("state", r.edition);
    reply.SetMember("mode", r.loginMode);
    reply.SetMember("range", r.range);
    reply.SetMember("amount", r.multiOpen);
    reply.SetMember("name", r.name);
    return reply.ToText();
}

std::string SaveSoftware(PageContext& context) {
    SoftwareTarget target = TargetSoftware(context, context.request.Value("number"));
    if (!target.record) return target.failure;
    // Works on a copy, so a refused field or multi-open count leaves the stored record untouched.
    // Unlike AddSoftware, no software-count limit applies.
    SoftwareRecord changed = *target.record;
    if (!ReadChoices(context.request, changed)) return std::string(kReplyBadRequest);
    if (core::AsInteger(changed.multiOpen) > kMaxMultiOpen) return "-104";
    *target.record = std::move(changed);
    return "1";
}

// --- versions ---

std::string ListVersions(PageContext& context) {
    SoftwareTarget target = TargetSoftware(context, context.request.Value("number"));
    if (!target.record) return target.failure;
    // Rows carry name, version, state, data and creation time, in the stored order, which
    // AddVersion keeps newest first.
    return PageOf(target.record->versions, context.request, [](const SoftwareVersion& v) {
        return JoinFields({v.name, v.version, std::to_string(v.state), v.data, v.createdAt});
    });
}

std::string DeleteVersion(PageContext& context) {
    SoftwareTarget target = TargetSoftware(context, context.request.Value("number"));
    if (!target.record) return target.failure;
    std::vector<SoftwareVersion>& versions = target.record->versions;
    const std::string version = context.request.Value("ver");
    // Removes only the first version whose text matches "ver". A missing one is answered "-103".
    const auto found = std::find_if(versions.begin(), versions.end(),
                                    [&](const SoftwareVersion& v) { return v.version == version; });
    if (found == versions.end()) return "-103";
    versions.erase(found);
    return "1";
}

// The version's texts as a request sends them; false when one does not fit.
bool ReadVersion(const RecordedRequest& request, SoftwareVersion& version) {
    // The version text must be non-empty. The name may be empty. State must be "1", "2" or "3".
    // Every text must also pass FitsInRow.
    const std::string number = request.Value("ver");
    if (!FitsInRow(request.Value("name"), kNameLimit) || number.empty() ||
        !FitsInRow(number, kVersionLimit) || !OneOf(request.Value("state"), {"1", "2", "3"}) ||
        !FitsInRow(request.Value("data"), kDataLimit))
        return false;
    version.name = request.Value("name");
    version.version = number;
    version.state = static_cast<int>(core::AsInteger(request.Value("state")));
    version.data = request.Value("data");
    return true;
}

std::string AddVersion(PageContext& context) {
    SoftwareTarget target = TargetSoftware(context, context.request.Value("number"));
    if (!target.record) return target.failure;
    SoftwareVersion version;
    if (!ReadVersion(context.request, version)) return std::string(kReplyBadRequest);
    // A version text that is already taken is refused with "-103".
    if (target.record->FindVersion(version.version)) return "-103";
    version.createdAt = StandinNow();
    // New versions go to the front, so the list shows the newest first.
    target.record->versions.insert(target.record->versions.begin(), version);
    return "1";
}

std::string EditVersion(PageContext& context) {
    SoftwareTarget target = TargetSoftware(context, context.request.Value("number"));
    if (!target.record) return target.failure;
    // "nver" names the version to change and "ver" carries its new text.
    SoftwareVersion* old = target.record->FindVersion(context.request.Value("nver"));
    if (!old) return "-104";
    // Editing a copy keeps createdAt and leaves the old version intact if ReadVersion refuses.
    SoftwareVersion changed = *old;
    if (!ReadVersion(context.request, changed)) return std::string(kReplyBadRequest);
    const SoftwareVersion* holder = target.record->FindVersion(changed.version);
    // Keeping the same version text is allowed. Taking the text of another version of this
    // software gives "-103".
    if (holder && holder != old) return "-103";
    *old = std::move(changed);
    return "1";
}

}  // namespace

SoftwareTarget TargetSoftwareOf(PageContext& context, const std::string& token, std::string_view number,
                                std::string_view unknown) {
    SoftwareTarget target;
    const auto& tokens = context.data.developer.tokens;
    // An empty token is refused without a lookup.
    const auto owner = token.empty() ? tokens.end() : tokens.find(token);
    // At most 18 digits, so the number always fits a signed 64-bit value (10^18 − 1 < 2^63).
    if (owner == tokens.end() || !core::IsDigitsOnly(number) || number.size() > 18) {
        target.failure = kReplyBadRequest;
        return target;
    }
    target.record = context.data.software.FindOwned(core::AsInteger(number), owner->second);
    // A software that exists but belongs to another developer gets the same `unknown` reply as one
    // that does not exist.
    if (!target.record) target.failure = unknown;
    return target;
}

SoftwareTarget TargetSoftware(PageContext& context, std::string_view number, std::string_view unknown) {
    // Any request not made in the developer role gets the bad-request reply.
    if (context.request.role != Role::Developer) return {nullptr, std::string(kReplyBadRequest)};
    return TargetSoftwareOf(context, context.request.Value("token"), number, unknown);
}

bool FitsInRow(std::string_view text, std::size_t limit) {
    // Refuses any text holding one of the three list separators, because a list row would then
    // split at it, before measuring its byte length.
    for (std::string_view separator : {"</f>", "</h>", "</y>"}) {
        if (text.find(separator) != std::string_view::npos) return false;
    }
    return core::ByteLengthOfText(text) <= limit;
}

bool OneOf(std::string_view text, std::initializer_list<std::string_view> choices) {
    // Exact comparison only: "01" or " 1" is not the choice "1".
    return std::find(choices.begin(), choices.end(), text) != choices.end();
}

void RegisterSoftwarePages(PageTable& table) {
    const Role d = Role::Developer;
    const auto& records = software::kSoftwareRecordPages;
    table.Add(d, records.list, ListSoftware);
    table.Add(d, records.remove, DeleteSoftware);
    table.Add(d, records.add, AddSoftware);
    table.Add(d, records.load, LoadSoftware);
    table.Add(d, records.save, SaveSoftware);
    const auto& versions = software::kVersionPages;
    table.Add(d, versions.list, ListVersions);
    table.Add(d, versions.remove, DeleteVersion);
    table.Add(d, versions.add, AddVersion);
    table.Add(d, versions.edit, EditVersion);
    // The software-setting pages are registered together with these, so one call covers all of
    // them.
    RegisterSoftwareSettingPages(table);
}

}  // namespace standin
