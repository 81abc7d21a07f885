// The developer's interface pages: a software's interfaces (filtered by state), switching one on
// or off, updating them, editing one's address and state; and an interface's algorithm pairs
// (list, add, delete) and its forced algorithm verification. Bad input is answered with the codes
// the windows expect: "-101" for a bad token or malformed fields, "-103" for a software the
// developer does not own, "-104" for an unknown interface or pair, and the operations' own codes.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/text_ops.h"
#include "software/interface_and_extra_pages.h"
#include "standin/list_reply.h"
#include "standin/pages.h"
#include "standin/software_extras.h"
#include "standin/software_records.h"
#include "standin/store.h"

namespace standin {
namespace {

namespace pages = software::pages;

// The software of the request's `number`, when the token's developer owns it.
struct OwnedSoftware {
    // Holds the reply code when the check fails; number and interfaces are set only when it is
    // empty.
    std::string failure;  // "" when the software is the caller's
    std::int64_t number = 0;
    SoftwareInterfaces* interfaces = nullptr;
};

// A missing token owner or a non-numeric number gives the bad-request reply. A number that is not
// among the developer's own software gives -103, so another developer's software is refused the
// same way as an unknown one.
OwnedSoftware CheckSoftware(PageContext& context) {
    OwnedSoftware owned;
    const std::optional<std::string> owner = context.TokenOwner();
    const std::optional<std::int64_t> number = NumberField(context.request, "number");
    if (!owner || !number) {
        owned.failure = kReplyBadRequest;
        return owned;
    }
    const auto mine = context.data.software.OwnedBy(*owner);
    const bool known =
        std::any_of(mine.begin(), mine.end(), [&](const SoftwareRecord* r) { return r->number == *number; });
    if (!known) {
        owned.failure = "-103";
        return owned;
    }
    owned.number = *number;
    owned.interfaces = &context.data.extras.interfaces[*number];
    return owned;
}

// Counts the &-separated pieces of the post data, e.g. "a=1&b=2" gives 2.
std::size_t ParameterCount(const std::string& postData) {
    return core::SplitByDelimiter(postData, "&").size();
}

// Columns in order: order, name, parameter count, on, a constant 0, whether any algorithm pair
// exists, path, post data, description, return value, forced verification.
std::string InterfaceRow(const InterfaceRecord& r) {
    return JoinFields({std::to_string(r.order), r.name, std::to_string(ParameterCount(r.postData)),
                       r.on ? "1" : "0", "0", r.algorithms.empty() ? "0" : "1", r.path, r.postData,
                       r.description, r.returnValue, r.forcedVerification ? "1" : "0"});
}

// Rows only, no page part: every interface whose state passes the filter ("2": all).
std::string ListInterfaces(PageContext& context) {
    OwnedSoftware owned = CheckSoftware(context);
    if (!owned.failure.empty()) return owned.failure;
    const std::string filter = context.request.Value("state");
    // Any state other than 0, 1 or 2, including an empty one, is refused. A software with no
    // matching interface gives an empty reply, not an error.
    if (filter != "0" && filter != "1" && filter != "2") return std::string(kReplyBadRequest);
    std::string reply;
    for (const InterfaceRecord& record : owned.interfaces->interfaces) {
        // The on flag is turned into "1" or "0" so it can be compared with the filter text.
        if (filter != "2" && (record.on ? "1" : "0") != filter) continue;
        if (!reply.empty()) reply += "</h>";
        reply += InterfaceRow(record);
    }
    return reply;
}

std::optional<bool> OnOff(const std::string& state) {
    if (state == "1") return true;
    if (state == "0") return false;
    return std::nullopt;
}

std::string SetInterfaceState(PageContext& context) {
    OwnedSoftware owned = CheckSoftware(context);
    if (!owned.failure.empty()) return owned.failure;
    const std::optional<bool> on = OnOff(context.request.Value("state"));
    const std::optional<std::int64_t> order = NumberField(context.request, "order");
    // The lookup runs only when order parses. A bad state, a missing order and an unknown
    // interface all give the bad-request reply, not -104.
    InterfaceRecord* record = order ? context.data.extras.FindInterface(owned.number, *order) : nullptr;
    if (!on || !record) return std::string(kReplyBadRequest);
    record->on = *on;
    return "1";
}

std::string UpdateInterfaces(PageContext& context) {
    OwnedSoftware owned = CheckSoftware(context);
    if (!owned.failure.empty()) return owned.failure;
    SoftwareInterfaces& all = *owned.interfaces;
    // With nothing pending the reply is -104, and the updateFails flag gives -105 before anything
    // moves.
    if (all.pending.empty()) return "-104";
    if (all.updateFails) return "-105";
    for (InterfaceRecord& record : all.pending) all.interfaces.push_back(std::move(record));
    // Emptying the list after the move makes a second call answer -104.
    all.pending.clear();
    return "1";
}

// A new address is 16 to 32 letters and digits, used by no other interface of the developer; an
// empty state leaves the state as it is.
std::string EditInterface(PageContext& context) {
    OwnedSoftware owned = CheckSoftware(context);
    if (!owned.failure.empty()) return owned.failure;
    const std::string site = context.request.Value("site");
    const std::string state = context.request.Value("state");
    const std::optional<std::int64_t> order = NumberField(context.request, "order");
    // The address must be 16 to 32 letters and digits, so a 15-character address is refused before
    // any lookup.
    if (!order || !core::IsLettersAndDigits(site) || site.size() < 16 || site.size() > 32)
        return std::string(kReplyBadRequest);
    // An empty state means leave it as it is; any other value must be 0 or 1.
    if (!state.empty() && !OnOff(state)) return std::string(kReplyBadRequest);
    InterfaceRecord* record = context.data.extras.FindInterface(owned.number, *order);
    if (!record) return "-104";
    // TokenOwner is dereferenced unchecked because CheckSoftware already failed on a missing
    // owner. The address must be unique across every interface of every software this developer
    // owns. The record itself is skipped, so keeping its own address is allowed, while a clash
    // with another record returns 0.
    for (const SoftwareRecord* software : context.data.software.OwnedBy(*context.TokenOwner())) {
        const SoftwareInterfaces* all = context.data.extras.InterfacesOf(software->number);
        if (!all) continue;
        for (const InterfaceRecord& other : all->interfaces) {
            if (&other != record && other.path == site) return "0";
        }
    }
    record->path = site;
    // OnOff was already checked to give a value for a non-empty state.
    if (!state.empty()) record->on = *OnOff(state);
    return "1";
}

// The interface of the request's `number` and `serial`, or the failure to answer.
struct InterfaceTarget {
    std::string failure;
    InterfaceRecord* record = nullptr;
};

// Adds the serial lookup to CheckSoftware. The software's failure passes through unchanged, a
// non-numeric serial is a bad request, and an unknown serial gives the code each page passes in.
InterfaceTarget CheckInterface(PageContext& context, const char* unknownInterface) {
    InterfaceTarget target;
    OwnedSoftware owned = CheckSoftware(context);
    if (!owned.failure.empty()) {
        target.failure = owned.failure;
        return target;
    }
    const std::optional<std::int64_t> serial = NumberField(context.request, "serial");
    if (!serial) {
        target.failure = kReplyBadRequest;
        return target;
    }
    // The serial is looked up through FindInterface, the same call the other pages use with order.
    target.record = context.data.extras.FindInterface(owned.number, *serial);
    if (!target.record) target.failure = unknownInterface;
    return target;
}

std::string ListAlgorithms(PageContext& context) {
    // Here an unknown interface reports -103, the same code as a software the developer does not
    // own.
    InterfaceTarget target = CheckInterface(context, "-103");
    if (!target.failure.empty()) return target.failure;
    std::string rows;
    for (const AlgorithmPair& pair : target.record->algorithms) {
        if (!rows.empty()) rows += "</h>";
        rows += JoinFields({std::to_string(pair.id), std::to_string(pair.encryption), pair.encryptionKey,
                            std::to_string(pair.decryption), pair.decryptionKey});
    }
    // The </y>1 suffix is added even when there are no pairs, so an empty list reads as just
    // </y>1.
    return rows + "</y>1";
}

std::string AddAlgorithm(PageContext& context) {
    InterfaceTarget target = CheckInterface(context, "-103");
    if (!target.failure.empty()) return target.failure;
    // Only choice 1 is accepted for both enc and dec; the pair's encryption and decryption numbers
    // are not set here.
    if (context.request.Value("enc") != "1" || context.request.Value("dec") != "1")
        return std::string(kReplyBadRequest);
    SoftwareExtrasData& extras = context.data.extras;
    // The limit counts pairs per interface, e.g. 5 pairs against a limit of 5 gives -104.
    if (target.record->algorithms.size() >= extras.algorithmLimit) return "-104";
    AlgorithmPair pair;
    // The post-increment gives the pair the counter's current value, and the counter is shared by
    // every interface.
    pair.id = extras.nextAlgorithmId++;
    pair.encryptionKey = NewAlgorithmKey(context.data.random);
    pair.decryptionKey = NewAlgorithmKey(context.data.random);
    target.record->algorithms.push_back(std::move(pair));
    return "1";
}

std::string DeleteAlgorithm(PageContext& context) {
    InterfaceTarget target = CheckInterface(context, "-103");
    if (!target.failure.empty()) return target.failure;
    const std::optional<std::int64_t> id = NumberField(context.request, "id");
    // A missing or non-numeric id gives -104, like an id that matches nothing.
    if (!id) return "-104";
    const auto removed =
        std::erase_if(target.record->algorithms, [&](const AlgorithmPair& pair) { return pair.id == *id; });
    // erase_if returns how many pairs it removed; every pair with that id goes.
    return removed > 0 ? "1" : "-104";
}

std::string SetForcedVerification(PageContext& context) {
    // This page reports an unknown interface as -104, unlike the algorithm pages.
    InterfaceTarget target = CheckInterface(context, "-104");
    if (!target.failure.empty()) return target.failure;
    // The yz field must be 0 or 1; anything else is a bad request.
    const std::optional<bool> on = OnOff(context.request.Value("yz"));
    if (!on) return std::string(kReplyBadRequest);
    target.record->forcedVerification = *on;
    return "1";
}

}  // namespace

// Every page here is registered for the developer role only.
void RegisterInterfacePages(PageTable& table) {
    const core::Role developer = core::Role::Developer;
    table.Add(developer, pages::kInterfaceList, ListInterfaces);
    table.Add(developer, pages::kInterfaceState, SetInterfaceState);
    table.Add(developer, pages::kInterfaceUpdate, UpdateInterfaces);
    table.Add(developer, pages::kInterfaceEdit, EditInterface);
    table.Add(developer, pages::kAlgorithmList, ListAlgorithms);
    table.Add(developer, pages::kAlgorithmAdd, AddAlgorithm);
    table.Add(developer, pages::kAlgorithmDelete, DeleteAlgorithm);
    table.Add(developer, pages::kForcedVerification, SetForcedVerification);
}

}  // namespace standin
