// The pages of what a developer sets per software: announcement, core data, registration rules,
// binding rules (saved as one JSON body) and recommendation rewards. What a save stores is what the
// next load returns. Codes: "-101" a bad token or a value out of its range, "-103" a software the
// caller does not own, "-100" a binding body that is no JSON object of the expected members,
// "-104" a trial time over the limit or a card type that has no rule.
#include <optional>

#include "core/domain_types.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "software/software_list_pages.h"
#include "standin/pages_software.h"
#include "standin/store.h"

namespace standin {
namespace {

using core::Role;

// The limits are counted with core::ByteLengthOfText and passed to SaveText as template arguments.
// A longer text is refused with kReplyBadRequest, and the stored text is left unchanged.
constexpr std::size_t kAnnouncementLimit = 500;  // GBK bytes
constexpr std::size_t kCoreDataLimit = 5000;     // GBK bytes
// Checked only after IsCount has accepted the digits. For example, "50000" passes IsCount but is
// over this limit, so SaveRegistrationRules answers "-104".
constexpr std::int64_t kMaxTrialMinutes = 43200;

// Every page in this file except SaveBindingRules finds its software from the form field "number".
// SaveBindingRules reads token and number from its JSON body instead.
SoftwareTarget Target(PageContext& context) {
    return TargetSoftware(context, context.request.Value("number"));
}

// --- announcement and core data: plain text out, percent-encoded text in ---

template <std::string SoftwareRecord::*text>
std::string LoadText(PageContext& context) {
    // The pointer-to-member template argument picks the text: announcement or coreData. The stored
    // text is returned as it is, or the failure code when the software is not found or not the
    // caller's.
    SoftwareTarget target = Target(context);
    return target.record ? (*target.record).*text : target.failure;
}

template <std::string SoftwareRecord::*text, std::size_t limit>
std::string SaveText(PageContext& context) {
    // Ownership is checked before the data is read, so a foreign software gets its failure code
    // even when the data is also invalid.
    SoftwareTarget target = Target(context);
    if (!target.record) return target.failure;
    // A request with no "data" field at all is refused. An empty value is accepted and clears the
    // stored text.
    const std::string data = context.request.Value("data");
    if (!context.request.Field("data") || core::ByteLengthOfText(data) > limit)
        return std::string(kReplyBadRequest);
    (*target.record).*text = data;
    return "1";
}

// --- registration rules ---

std::string LoadRegistrationRules(PageContext& context) {
    SoftwareTarget target = Target(context);
    if (!target.record) return target.failure;
    // The five members keep the names SaveRegistrationRules reads, so a load followed by a save
    // stores the same values.
    const RegistrationRules& rules = target.record->registration;
    core::JsonObject reply;
    reply.SetMember("enroll", rules.enroll);
    reply.SetMember("limit", rules.limit);
    reply.SetMember("regtime", rules.regtime);
    reply.SetMember("amount", rules.amount);
    reply.SetMember("tritime", rules.tritime);
    return reply.ToText();
}

// At most 9 digits keeps every count below 1000000000. For example, "123456789" passes and
// "1234567890" fails.
bool IsCount(const std::string& text) {
    return core::IsDigitsOnly(text) && text.size() <= 9;
}

std::string SaveRegistrationRules(PageContext& context) {
    SoftwareTarget target = Target(context);
    if (!target.record) return target.failure;
    const RecordedRequest& r = context.request;
    // Fields are read in the member order of RegistrationRules: enroll, limit, regtime, amount,
    // tritime.
    RegistrationRules rules{r.Value("enroll"), r.Value("limit"), r.Value("regtime"), r.Value("amount"),
                            r.Value("tritime")};
    // Format errors are reported before the trial limit, so a malformed tritime gives
    // kReplyBadRequest rather than "-104".
    if (!OneOf(rules.enroll, {"0", "1"}) || !OneOf(rules.limit, {"0", "1"}) ||
        !OneOf(rules.regtime, {"1", "2"}) || !IsCount(rules.amount) || !IsCount(rules.tritime))
        return std::string(kReplyBadRequest);
    if (core::AsInteger(rules.tritime) > kMaxTrialMinutes) return "-104";
    // The whole rule set is replaced only after every check has passed.
    target.record->registration = rules;
    return "1";
}

// --- binding rules ---

struct NamedBinding {
    // The prefix of this rule's member names: "d", "ip" or "z".
    const char* member;
    BindingRule BindingRules::*rule;
    // Whether this rule carries an "allow" member, both in the reply and in the saved body.
    bool allow;
};
// Load and save walk this table in the same order. Only the "z" rule has allow set.
constexpr NamedBinding kBindings[] = {
    {"d", &BindingRules::singleCodeMachine, false},
    {"ip", &BindingRules::singleCodeAddress, false},
    {"z", &BindingRules::registrationCode, true},
};

std::string LoadBindingRules(PageContext& context) {
    SoftwareTarget target = Target(context);
    if (!target.record) return target.failure;
    core::JsonObject reply;
    for (const NamedBinding& binding : kBindings) {
        const BindingRule& rule = target.record->binding.*binding.rule;
        const std::string m = binding.member;
        // Member names are the prefix plus a suffix. For example, the "z" rule gives "ztest",
        // "zoption", "zallow", "zfree", "zagain" and "zdeduct".
        reply.SetMember(m + "test", rule.test);
        reply.SetMember(m + "option", rule.option);
        if (binding.allow) reply.SetMember(m + "allow", rule.allow);
        reply.SetMember(m + "free", rule.free);
        reply.SetMember(m + "again", rule.again);
        reply.SetMember(m + "deduct", rule.deduct);
    }
    return reply.ToText();
}

// The body is one JSON object: "token", "number" and the rules under their save names.
std::string SaveBindingRules(PageContext& context) {
    core::JsonObject body;
    // The raw body is converted from GBK before parsing. A body that does not parse, or that
    // parses to something other than an object, gives "-100".
    if (!body.Parse(core::FromGbk(context.request.rawBody)) || body.Kind() != core::JsonKind::Object)
        return "-100";
    // Only string members count. A number or a missing member gives nullopt, which becomes "-100".
    const auto text = [&](const std::string& name) -> std::optional<std::string> {
        if (body.Kind(name) != core::JsonKind::String) return std::nullopt;
        return body.GetText(name);
    };
    BindingRules rules;
    bool valid = true;
    for (const NamedBinding& binding : kBindings) {
        const std::string m = binding.member;
        BindingRule& rule = rules.*binding.rule;
        // The option value is read from the prefix plus "potion", while LoadBindingRules writes it
        // under the prefix plus "option".
        for (auto [name, value] : {std::pair{m + "test", &rule.test}, std::pair{m + "potion", &rule.option},
                                   std::pair{m + "free", &rule.free}, std::pair{m + "again", &rule.again},
                                   std::pair{m + "deduct", &rule.deduct}}) {
            const std::optional<std::string> member = text(name);
            // A missing member stops the save at once with "-100", before the token or the
            // ownership is looked at.
            if (!member) return "-100";
            *value = *member;
        }
        if (binding.allow) {
            const std::optional<std::string> allow = text(m + "allow");
            if (!allow) return "-100";
            rule.allow = *allow;
        }
        // Range errors are collected rather than returned, so "-100" and the ownership codes take
        // precedence over them. Besides the ranges, again must be at least free: free "3" with
        // again "2" is invalid.
        valid = valid && OneOf(rule.test, {"0", "1"}) && OneOf(rule.option, {"1", "2"}) &&
                (!binding.allow || OneOf(rule.allow, {"0", "1"})) && IsCount(rule.free) &&
                IsCount(rule.again) && IsCount(rule.deduct) &&
                core::AsInteger(rule.again) >= core::AsInteger(rule.free);
    }
    const std::optional<std::string> token = text("token");
    const std::optional<std::string> number = text("number");
    if (!token || !number) return "-100";
    // Token and number come from the JSON body, because this page's body is not a form.
    SoftwareTarget target = TargetSoftwareOf(context, *token, *number);
    if (!target.record) return target.failure;
    // Reached only once the body is well formed and the software is the caller's.
    if (!valid) return std::string(kReplyBadRequest);
    target.record->binding = rules;
    return "1";
}

// --- recommendation rewards ---

std::string LoadRecommendations(PageContext& context) {
    SoftwareTarget target = Target(context);
    if (!target.record) return target.failure;
    core::JsonObject reply;
    // recommendations is indexed like core::kCardTypeNames, so index i holds the rule for the i-th
    // card type name.
    for (std::size_t i = 0; i < core::kCardTypeNames.size(); ++i) {
        const std::string type(core::kCardTypeNames[i]);
        const RecommendationRule& rule = target.record->recommendations[i];
        reply.SetMember(type, "", true);
        // Each card type repeats the software name next to its own rule values.
        reply.SetMember(type + ".名称", target.record->name);
        reply.SetMember(type + ".推荐人", rule.referrer);
        reply.SetMember(type + ".充值人", rule.payer);
        reply.SetMember(type + ".充值方式", rule.mode);
        reply.SetMember(type + ".状态", rule.state);
    }
    return reply.ToText();
}

std::string SaveRecommendation(PageContext& context) {
    SoftwareTarget target = Target(context);
    if (!target.record) return target.failure;
    const RecordedRequest& r = context.request;
    // "card" is a 1-based card type index into core::kCardTypeNames.
    const std::string card = r.Value("card");
    RecommendationRule rule{r.Value("refe"), r.Value("rech"), r.Value("mode"), r.Value("state")};
    if (!IsCount(rule.referrer) || !IsCount(rule.payer) || !OneOf(rule.mode, {"1", "2"}) ||
        !OneOf(rule.state, {"0", "1"}) || !core::IsDigitsOnly(card))
        return std::string(kReplyBadRequest);
    const std::int64_t type = core::AsInteger(card);
    // For example, card "1" stores into recommendations[0]. Card "0", or a number past the count
    // of card type names, gives "-104".
    if (type < 1 || type > static_cast<std::int64_t>(core::kCardTypeNames.size())) return "-104";
    target.record->recommendations[static_cast<std::size_t>(type - 1)] = rule;
    return "1";
}

}  // namespace

// All of these pages are registered only for the developer role, so an agent cannot reach them.
void RegisterSoftwareSettingPages(PageTable& table) {
    const Role d = Role::Developer;
    table.Add(d, software::kAnnouncementPages.load, LoadText<&SoftwareRecord::announcement>);
    table.Add(d, software::kAnnouncementPages.save,
              SaveText<&SoftwareRecord::announcement, kAnnouncementLimit>);
    table.Add(d, software::kCoreDataPages.load, LoadText<&SoftwareRecord::coreData>);
    table.Add(d, software::kCoreDataPages.save, SaveText<&SoftwareRecord::coreData, kCoreDataLimit>);
    table.Add(d, software::kRegistrationRulesPages.load, LoadRegistrationRules);
    table.Add(d, software::kRegistrationRulesPages.save, SaveRegistrationRules);
    table.Add(d, software::kBindingRulesPages.load, LoadBindingRules);
    table.Add(d, software::kBindingRulesPages.save, SaveBindingRules);
    table.Add(d, software::kRecommendationPages.rules, LoadRecommendations);
    table.Add(d, software::kRecommendationPages.save, SaveRecommendation);
}

}  // namespace standin
