// The home pages: each role's six counts, and the download address of an example-code template
// (developer only). Every page answers "-101" to a token no login of its role handed out.
#include "core/json_object.h"
#include "standin/pages.h"

namespace standin {
namespace {

constexpr std::string_view kDeveloperCountsPage = "pvqwhtkodo4tvts7";
constexpr std::string_view kAgentCountsPage = "c71a4s15i2to4la0";
constexpr std::string_view kTemplatePage = "dwh1ixcq8h1ai497";

std::string Counts(PageContext& context) {
    if (!context.TokenOwner()) return std::string(kReplyBadRequest);
    const auto& counts = context.request.role == core::Role::Developer ? context.data.home.developerCounts
                                                                       : context.data.home.agentCounts;
    core::JsonObject reply;
    for (const auto& [member, count] : counts) reply.SetMember(member, count);
    return reply.ToText();
}

// {"state":"1","data":address} for a known template code, {"state":"0","data":""} otherwise.
std::string TemplateAddress(PageContext& context) {
    if (!context.TokenOwner()) return std::string(kReplyBadRequest);
    const auto& addresses = context.data.home.templateAddresses;
    const auto found = addresses.find(context.request.Value("sl"));
    core::JsonObject reply;
    reply.SetMember("state", found == addresses.end() ? "0" : "1");
    reply.SetMember("data", found == addresses.end() ? "" : found->second);
    return reply.ToText();
}

}  // namespace

void RegisterHomePages(PageTable& table) {
    table.Add(core::Role::Developer, kDeveloperCountsPage, Counts);
    table.Add(core::Role::Agent, kAgentCountsPage, Counts);
    table.Add(core::Role::Developer, kTemplatePage, TemplateAddress);
}

}  // namespace standin
