// The pages behind the single-code dialogs: generating codes, adding time to one code or to the
// codes of a software, a code's machine code, remark and data, and its details. "-101" answers a
// bad token or bad fields everywhere.
//   generation: "-104" a software that is not the caller's, then the charge's codes (-105 to -107);
//   time: "-103" a software that is not the caller's, "-104" a code not activated yet;
//   data: "-103" a software that is not the caller's; load "-104" an agent without the right to
//   read; save "-104" data over 200 bytes, "-105" a machine code of other than 16 to 32 bytes (an
//   empty one unbinds), "-106" a remark over 100 bytes, "-107" an agent without the right to write.
#include <ctime>

#include "cards/single_code_pages.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "standin/pages_cards_common.h"
#include "standin/store.h"

namespace standin {
namespace {

using core::Role;

const std::vector<KeyLengthRule> kCodeLengths = {{5, std::nullopt}, {16, 4}, {32, 6}};

std::int64_t Now() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::string CreateCodes(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const Generation generation = ReadGeneration(context.request, kCodeLengths);
    if (!caller.known || !generation.failure.empty()) return std::string(kReplyBadRequest);
    if (!CallerHasSoftware(context, caller, generation.software)) return "-104";
    std::vector<SingleCodeRecord>& codes = context.data.singleCodes.bySoftware[generation.software];
    // New codes are told apart from every code of the software, and made before the charge.
    std::unordered_set<std::string> taken;
    for (const SingleCodeRecord& record : codes) taken.insert(record.code);
    const std::optional<std::vector<std::string>> made = NewKeysOf(context, generation, taken);
    if (!made) return std::string(kReplyMostKeys);
    const std::string charged = ChargeForGeneration(context, caller, generation, codes.size());
    if (!charged.empty()) return charged;

    const std::int64_t now = Now();
    std::vector<SingleCodeRecord> records;
    for (const std::string& code : *made) {
        SingleCodeRecord record;
        record.code = code;
        record.applicant = caller.displayName;
        record.cardType = generation.cardType;
        record.createdAt = DateTimeOfSeconds(now);
        record.remark = generation.remark;
        if (generation.activated && !caller.IsAgent()) {
            const auto [unit, amount] = CardTypeRun(generation.cardType);
            record.activatedAt = record.createdAt;
            record.expiresAt = DateTimeOfSeconds(AddTimeUnits(now, unit, amount).value_or(now));
        }
        records.push_back(std::move(record));
    }
    codes.insert(codes.begin(), records.begin(), records.end());  // the newest first
    return GenerationReply(*made);
}

// Adds the time to an activated code: from its expiry, or from now when it has expired (a negative
// amount takes time away from the expiry). False when the result is out of range.
bool AddTime(SingleCodeRecord& record, int unit, std::int64_t amount, std::int64_t now) {
    const std::optional<std::int64_t> expires = SecondsOfDateTime(record.expiresAt);
    if (!expires) return false;
    const std::int64_t from = amount > 0 && *expires < now ? now : *expires;
    const std::optional<std::int64_t> until = AddTimeUnits(from, unit, amount);
    if (!until) return false;
    record.expiresAt = DateTimeOfSeconds(*until);
    return true;
}

// mode 1 to 6, data a whole number.
bool ReadTime(const RecordedRequest& request, int& unit, std::int64_t& amount) {
    const std::string mode = request.Value("mode");
    std::string data = request.Value("data");
    if (!data.empty() && data.front() == '-') data.erase(0, 1);
    if (!core::IsDigitsOnly(mode) || mode.size() != 1 || !core::IsDigitsOnly(data)) return false;
    unit = static_cast<int>(core::AsInteger(mode));
    amount = core::AsInteger(request.Value("data"));
    return unit >= 1 && unit <= 6;
}

std::string AddCodeTime(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    const std::vector<std::string> names = NamedKeys(context.request, "name");
    int unit = 0;
    std::int64_t amount = 0;
    if (!caller.known || !software || names.size() != 1 || !ReadTime(context.request, unit, amount))
        return std::string(kReplyBadRequest);
    if (!CallerHasSoftware(context, caller, *software)) return "-103";
    SingleCodeRecord* record = context.data.singleCodes.Find(*software, names.front());
    if (!record || !caller.Sees(record->applicant)) return std::string(kReplyBadRequest);
    if (record->expiresAt.empty()) return "-104";
    return AddTime(*record, unit, amount, Now()) ? "1" : std::string(kReplyBadRequest);
}

// range 1 all, 2 expired, 3 not expired; codes not activated yet get nothing.
std::string AddBatchTime(PageContext& context) {
    const Caller caller = IdentifyCaller(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    const std::int64_t range = core::AsInteger(context.request.Value("range"));
    int unit = 0;
    std::int64_t amount = 0;
    if (!caller.known || !software || range < 1 || range > 3 || !ReadTime(context.request, unit, amount))
        return std::string(kReplyBadRequest);
    if (!CallerHasSoftware(context, caller, *software)) return "-103";
    const std::int64_t now = Now();
    std::vector<SingleCodeRecord> codes = context.data.singleCodes.bySoftware[*software];
    for (SingleCodeRecord& record : codes) {
        const std::optional<std::int64_t> expires = SecondsOfDateTime(record.expiresAt);
        if (!expires) continue;
        const bool expired = *expires < now;
        if ((range == 2 && !expired) || (range == 3 && expired)) continue;
        if (!AddTime(record, unit, amount, now)) return std::string(kReplyBadRequest);
    }
    context.data.singleCodes.bySoftware[*software] = std::move(codes);  // all or nothing
    return "1";
}

// The code a data or details request names, with the reply code when there is none.
struct NamedCode {
    std::string failure;
    Caller caller;
    SingleCodeRecord* record = nullptr;
};

NamedCode FindNamedCode(PageContext& context) {
    NamedCode named;
    named.caller = IdentifyCaller(context);
    const std::optional<std::int64_t> software = NumberField(context.request, "number");
    const std::vector<std::string> names = NamedKeys(context.request, "name");
    if (!named.caller.known || !software || names.size() != 1) {
        named.failure = kReplyBadRequest;
    } else if (!CallerHasSoftware(context, named.caller, *software)) {
        named.failure = "-103";
    } else {
        named.record = context.data.singleCodes.Find(*software, names.front());
        if (!named.record || !named.caller.Sees(named.record->applicant)) named.failure = kReplyBadRequest;
    }
    return named;
}

std::string EncodedMembers(const std::vector<std::pair<std::string_view, std::string>>& members) {
    core::JsonObject reply;
    for (const auto& [name, value] : members) reply.SetMember(name, core::UrlEncode(value));
    return reply.ToText();
}

std::string LoadData(PageContext& context) {
    const NamedCode named = FindNamedCode(context);
    if (!named.failure.empty()) return named.failure;
    if (named.caller.IsAgent() && !context.data.singleCodes.agentMayReadData) return "-104";
    const SingleCodeRecord& r = *named.record;
    return EncodedMembers({{"机器码", r.machineCode}, {"单码备注", r.remark}, {"单码数据", r.data}});
}

std::string SaveData(PageContext& context) {
    const NamedCode named = FindNamedCode(context);
    if (!named.failure.empty()) return named.failure;
    const std::string machine = context.request.Value("code");
    const std::string remark = context.request.Value("remark");
    const std::string data = context.request.Value("data");
    if (core::ByteLengthOfText(data) > 200) return "-104";
    const std::size_t machineBytes = core::ByteLengthOfText(machine);
    if (!machine.empty() && (machineBytes < 16 || machineBytes > 32)) return "-105";
    if (core::ByteLengthOfText(remark) > 100) return "-106";
    if (named.caller.IsAgent() && !context.data.singleCodes.agentMayWriteData) return "-107";
    named.record->machineCode = machine;
    named.record->remark = remark;
    named.record->data = data;
    return "1";
}

std::string Details(PageContext& context) {
    const NamedCode named = FindNamedCode(context);
    if (!named.failure.empty()) return named.failure;
    const SingleCodeRecord& r = *named.record;
    return EncodedMembers({{"创建时间", r.createdAt},
                           {"激活时间", r.activatedAt},
                           {"过期时间", r.expiresAt},
                           {"最近登录", r.lastLoginAt},
                           {"登录IP", r.lastIp},
                           {"登录位置", r.lastPlace}});
}

}  // namespace

void RegisterSingleCodeDialogPages(PageTable& table) {
    for (Role role : {Role::Developer, Role::Agent}) {
        const cards::SingleCodePages& pages = cards::SingleCodePagesOf(role);
        table.Add(role, pages.create, CreateCodes);
        table.Add(role, pages.addTime, AddCodeTime);
        table.Add(role, pages.loadData, LoadData);
        table.Add(role, pages.saveData, SaveData);
        table.Add(role, pages.details, Details);
    }
    table.Add(Role::Developer, cards::kSingleCodeBatchTimePage, AddBatchTime);
}

}  // namespace standin
