// The software-name pages behind every software picker: "token=" + token in, the caller's software
// out as rows "name</f>number" joined by "</h>" (no page part). A developer gets the software it
// owns, an agent the software it sells; a missing or unknown token gets "-101".
#include <optional>
#include <string>

#include "standin/pages.h"
#include "standin/software_records.h"
#include "standin/store.h"

namespace standin {
namespace {

std::string SoftwareNames(PageContext& context) {
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner) return std::string(kReplyBadRequest);
    const SoftwareData& software = context.data.software;
    const bool developer = context.request.role == core::Role::Developer;
    std::string reply;
    for (const SoftwareRecord* record : developer ? software.OwnedBy(*owner) : software.SoldBy(*owner)) {
        if (!reply.empty()) reply += "</h>";
        reply += record->name + "</f>" + std::to_string(record->number);
    }
    return reply;
}

}  // namespace

void RegisterSoftwareNamePages(PageTable& table) {
    table.Add(core::Role::Developer, "fz1pkdyz7q62apt9", SoftwareNames);
    table.Add(core::Role::Agent, "dv50xr691lleed3o", SoftwareNames);
}

}  // namespace standin
