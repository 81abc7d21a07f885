// The end-user pages of both roles: the user list and its per-user operations (delete, state and
// password, time for one user or in batch, machine code / remark / data, details), the recharge log
// of a user or a single code, the online sessions with forced log-out, the login log and the user
// import. The developer sees everything of the software it owns; an agent the records that came
// through it, of the software it sells. Bad input is answered with the codes the windows expect:
// "-101" for a bad token or malformed fields, "-103" for a software (or user, or session) that is not
// the caller's, and each operation's own codes (an agent's missing right, the service's limits).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "standin/card_keys.h"
#include "standin/end_users.h"
#include "standin/list_reply.h"
#include "standin/pages.h"
#include "standin/software_records.h"
#include "standin/store.h"
#include "users/user_pages.h"

namespace standin {
namespace {

using core::Role;

// Rows per page for each list, passed to PagedReply.
constexpr std::size_t kUsersPerPage = 12;
constexpr std::size_t kLogRowsPerPage = 10;
constexpr std::size_t kSessionsPerPage = 12;
constexpr std::size_t kLoginsPerPage = 15;
// Holds kReplyBadRequest as a std::string, so handlers can return it directly.
const std::string kBad(kReplyBadRequest);

// Who asks, and which records it may see.
struct Caller {
    // Stays false when the token has no owner. CheckTarget then answers kBad.
    bool known = false;
    bool agent = false;
    std::string userName;
    std::string displayName;

    // A developer sees every record. An agent sees only records whose agent equals its own user
    // name.
    bool Sees(const std::string& recordAgent) const { return !agent || recordAgent == userName; }
};

Caller IdentifyCaller(PageContext& context) {
    Caller caller;
    const std::optional<std::string> owner = context.TokenOwner();
    if (!owner) return caller;
    caller.known = true;
    caller.agent = context.request.role == Role::Agent;
    caller.userName = *owner;
    const Account* account = context.TokenAccount();
    // Uses the account's display name when the token has an account, and the owner name otherwise.
    // This name is written into the recharge log as the operator.
    caller.displayName = account ? account->displayName : *owner;
    return caller;
}

std::optional<std::int64_t> SoftwareNumber(const RecordedRequest& request) {
    const std::string text = request.Value("number");
    // At most 18 digits always fits std::int64_t. A 19-digit number is refused instead of
    // overflowing.
    if (!core::IsDigitsOnly(text) || text.size() > 18) return std::nullopt;
    return core::AsInteger(text);
}

const SoftwareRecord* SoftwareOf(PageContext& context, const Caller& caller, std::int64_t number) {
    const SoftwareData& records = context.data.software;
    for (const SoftwareRecord* record :
         caller.agent ? records.SoldBy(caller.userName) : records.OwnedBy(caller.userName)) {
        if (record->number == number) return record;
    }
    return nullptr;
}

// The request's caller and software, checked; `failure` says why not.
struct Target {
    std::string failure;
    Caller caller;
    std::int64_t number = 0;
    std::string softwareName;
    SoftwareEndUsers* records = nullptr;
};

// Checks run in this order. A bad token or number gives kBad, and a software that is not the
// caller's gives "-103". Only on success are number, softwareName and records filled.
Target CheckTarget(PageContext& context) {
    Target target;
    target.caller = IdentifyCaller(context);
    const std::optional<std::int64_t> number = SoftwareNumber(context.request);
    if (!target.caller.known || !number) {
        target.failure = kBad;
        return target;
    }
    const SoftwareRecord* software = SoftwareOf(context, target.caller, *number);
    if (!software) {
        target.failure = "-103";
        return target;
    }
    target.number = *number;
    target.softwareName = software->name;
    target.records = &context.data.endUsers.bySoftware[*number];
    return target;
}

// The named user of the target's software that the caller sees; null otherwise.
EndUserRecord* VisibleUser(PageContext& context, const Target& target) {
    // The user is found by software number and the form field "name". An agent gets null for a
    // user brought in by another agent, so the caller answers "-103", the same as for a missing
    // user.
    EndUserRecord* user = context.data.endUsers.Find(target.number, context.request.Value("name"));
    return user && target.caller.Sees(user->agent) ? user : nullptr;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool Expired(const std::string& expiry, const std::string& now) {
    const std::optional<core::DateTime> until = core::ReadDateTime(expiry);
    // An expiry that cannot be read counts as expired. When now cannot be read, the comparison is
    // against a default-constructed DateTime.
    return !until || *until < core::ReadDateTime(now).value_or(core::DateTime{});
}

// --- the user list and its operations ---

std::string ListUsers(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    const RecordedRequest& request = context.request;
    // state 1 lists only normal users, state 2 only disabled users, and any other value lists all.
    // etime 2 keeps only users not yet expired, and etime 3 only expired ones.
    const std::int64_t state = core::AsInteger(request.Value("state"));
    const std::int64_t expiry = core::AsInteger(request.Value("etime"));
    // type 2 matches the keyword inside the IP; any other type matches it inside the name. An
    // empty keyword matches everyone.
    const bool byIp = core::AsInteger(request.Value("type")) == 2;
    const std::string keyword = request.Value("data");
    const std::string now = StandinNow();
    std::vector<std::string> rows;
    for (const EndUserRecord& user : target.records->users) {
        if (!target.caller.Sees(user.agent)) continue;
        if (state == 1 && user.state != kEndUserNormal) continue;
        if (state == 2 && user.state != kEndUserDisabled) continue;
        if (expiry == 2 && Expired(user.expiry, now)) continue;
        if (expiry == 3 && !Expired(user.expiry, now)) continue;
        if (!keyword.empty() && !Contains(byIp ? user.ip : user.name, keyword)) continue;
        rows.push_back(JoinFields({std::to_string(target.number), target.softwareName, user.name,
                             std::to_string(user.state), user.expiry, user.ip, user.place}));
    }
    // Rows keep the stored order of users; PagedReply cuts out the page asked for.
    return PagedReply(rows, PageAsked(request), kUsersPerPage);
}

std::string DeleteUser(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    const EndUserRecord* user = VisibleUser(context, target);
    if (!user) return "-103";
    // Visibility is checked before the agent's right, so a user of another agent gives "-103" even
    // when the right is missing.
    if (target.caller.agent && !context.data.endUsers.agentMay.remove) return "-104";
    const std::string name = user->name;
    // Erases every record with this name, not only the one found.
    std::erase_if(target.records->users, [&](const EndUserRecord& u) { return u.name == name; });
    return "1";
}

std::string EditUser(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    const std::string state = context.request.Value("state");
    // "1" disables the user and "0" makes it normal; no other value is accepted.
    if (state != "0" && state != "1") return kBad;
    EndUserRecord* user = VisibleUser(context, target);
    if (!user) return "-103";
    if (target.caller.agent && !context.data.endUsers.agentMay.edit) return "-105";
    // An empty password leaves the password as it is; any other must be 6 to 16 bytes.
    const std::string password = context.request.Value("pw");
    const std::size_t length = core::ByteLengthOfText(password);
    // For example, "abc" (3 bytes) gives "-104". The state is not changed either, because nothing
    // is written until every check has passed.
    if (!password.empty() && (length < 6 || length > 16)) return "-104";
    user->state = state == "1" ? kEndUserDisabled : kEndUserNormal;
    if (!password.empty()) user->password = password;
    return "1";
}

const char* UnitWord(int unit) {
    // The words are minute, hour, day, week, month and year, in the order of the units 1 to 6.
    static const char* const kWords[] = {"分钟", "小时", "天", "周", "个月", "年"};
    return unit >= 1 && unit <= 6 ? kWords[unit - 1] : "";
}

// The unit and amount of a top-up; false for a unit outside 1..6.
bool ReadTopUp(const RecordedRequest& request, int& unit, std::int64_t& amount) {
    const std::string mode = request.Value("mode");
    // Only one character from '1' to '6' is accepted: "7" and "12" both fail.
    if (mode.size() != 1 || mode[0] < '1' || mode[0] > '6') return false;
    unit = mode[0] - '0';
    // The amount is not checked here; it is passed on to AddTime as AsInteger reads it.
    amount = core::AsInteger(request.Value("data"));
    return true;
}

void TopUp(SoftwareEndUsers& records, EndUserRecord& user, const Caller& caller, int unit,
           std::int64_t amount, const std::string& now) {
    // The log entry is written before the expiry changes, so expiryBefore holds the old expiry.
    RechargeLogRecord entry;
    entry.name = user.name;
    // Type 1 marks a developer top-up and type 2 an agent top-up.
    entry.type = caller.agent ? 2 : 1;
    entry.operatorName = caller.displayName;
    entry.time = now;
    entry.expiryBefore = user.expiry;
    entry.remark =
        std::string(caller.agent ? "代理加时" : "作者加时") + std::to_string(amount) + UnitWord(unit);
    // Keeps the user's agent on the entry, so RechargeLog shows it only to that agent and to the
    // developer.
    entry.agent = user.agent;
    records.rechargeLog.push_back(std::move(entry));
    user.expiry = AddTime(user.expiry, unit, amount, now);
}

std::string AddUserTime(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    int unit = 0;
    std::int64_t amount = 0;
    if (!ReadTopUp(context.request, unit, amount)) return kBad;
    EndUserRecord* user = VisibleUser(context, target);
    if (!user) return "-103";
    // An agent without the add-time right gets "-104", after the user has been found and checked.
    if (target.caller.agent && !context.data.endUsers.agentMay.addTime) return "-104";
    TopUp(*target.records, *user, target.caller, unit, amount, StandinNow());
    return "1";
}

std::string AddBatchTime(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    int unit = 0;
    std::int64_t amount = 0;
    const std::string range = context.request.Value("range");
    // range 1 tops up every user, range 2 only expired users, and range 3 only users not yet
    // expired.
    if (!ReadTopUp(context.request, unit, amount) || (range != "1" && range != "2" && range != "3"))
        return kBad;
    // One timestamp is used for the expiry test and for every top-up, so all users are judged
    // against the same moment.
    const std::string now = StandinNow();
    // There is no Sees filter here; this page is registered only for the developer, which sees
    // every user.
    for (EndUserRecord& user : target.records->users) {
        const bool expired = Expired(user.expiry, now);
        if ((range == "2" && !expired) || (range == "3" && expired)) continue;
        TopUp(*target.records, user, target.caller, unit, amount, now);
    }
    return "1";
}

// A JSON object of the members, each value percent-encoded as the service sends free text.
std::string EncodedObject(const std::vector<std::pair<std::string, std::string>>& members) {
    core::JsonObject object;
    // Each value is percent-encoded separately; the member names are left as they are.
    for (const auto& [name, value] : members) object.SetMember(name, core::UrlEncode(value));
    return object.ToText();
}

std::string LoadUserData(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    const EndUserRecord* user = VisibleUser(context, target);
    if (!user) return "-103";
    // Visibility is checked first, so a missing view-data right only shows up for a user the agent
    // can see.
    if (target.caller.agent && !context.data.endUsers.agentMay.viewData) return "-104";
    return EncodedObject(
        {{"机器码", user->machineCode}, {"用户备注", user->remark}, {"用户数据", user->data}});
}

std::string SaveUserData(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    EndUserRecord* user = VisibleUser(context, target);
    if (!user) return "-103";
    if (target.caller.agent && !context.data.endUsers.agentMay.editData) return "-107";
    const RecordedRequest& request = context.request;
    const std::string code = request.Value("code");
    const std::string remark = request.Value("remark");
    const std::string data = request.Value("data");
    const std::size_t codeLength = core::ByteLengthOfText(code);
    // Checks run in this order: the agent's right "-107", data over 200 bytes "-104", a non-empty
    // machine code outside 16 to 32 bytes "-105", and a remark over 50 bytes "-106". Nothing is
    // written unless all pass.
    if (core::ByteLengthOfText(data) > 200) return "-104";
    if (!code.empty() && (codeLength < 16 || codeLength > 32)) return "-105";
    if (core::ByteLengthOfText(remark) > 50) return "-106";
    // An empty code is stored as well, which clears the machine code.
    user->machineCode = code;
    user->remark = remark;
    user->data = data;
    return "1";
}

std::string UserDetails(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    const EndUserRecord* user = VisibleUser(context, target);
    // Only visibility is needed here; no agent right is checked.
    if (!user) return "-103";
    return EncodedObject({{"注册时间", user->registeredAt},
                          {"过期时间", user->expiry},
                          {"用户邮箱", user->email},
                          {"最近登录", user->lastLoginAt},
                          {"登录IP", user->ip},
                          {"登录位置", user->place}});
}

// The log of a user or a single code, newest first.
std::string RechargeLog(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    // Only entries whose name matches exactly are listed. A name with no entries gives an empty
    // list rather than an error.
    const std::string name = context.request.Value("name");
    std::vector<std::string> rows;
    const auto& log = target.records->rechargeLog;
    // Walking the log backwards gives the newest entries first, because TopUp appends to the end.
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        if (entry->name != name || !target.caller.Sees(entry->agent)) continue;
        rows.push_back(JoinFields({entry->name, std::to_string(entry->type), entry->operatorName, entry->cardKey,
                             entry->time, entry->expiryBefore, entry->remark}));
    }
    return PagedReply(rows, PageAsked(context.request), kLogRowsPerPage);
}

// --- sessions and logins ---

bool KindMatches(int kind, const RecordedRequest& request) {
    const std::int64_t state = core::AsInteger(request.Value("state"));
    // state 1 or 2 keeps only sessions or logins of that kind; any other value keeps all.
    return (state != 1 && state != 2) || kind == state;
}

std::string ListSessions(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    const std::string keyword = context.request.Value("data");
    std::vector<std::string> rows;
    for (const SessionRecord& session : target.records->sessions) {
        if (!target.caller.Sees(session.agent) || !KindMatches(session.kind, context.request)) continue;
        if (!keyword.empty() && !Contains(session.name, keyword)) continue;
        rows.push_back(JoinFields({std::to_string(target.number), target.softwareName, session.name,
                             std::to_string(session.kind), session.version, session.loginAt,
                             session.checkedAt, session.onlineTime, session.statusCode}));
    }
    return PagedReply(rows, PageAsked(context.request), kSessionsPerPage);
}

std::string LogOut(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    const std::string code = context.request.Value("code");
    if (code.empty()) return kBad;
    if (target.caller.agent && !context.data.endUsers.agentMay.logOut) return "-105";
    // Removes every visible session with this status code. An agent cannot remove another agent's
    // sessions; when nothing is removed, the answer is "-103".
    const std::size_t removed = std::erase_if(target.records->sessions, [&](const SessionRecord& session) {
        return session.statusCode == code && target.caller.Sees(session.agent);
    });
    return removed > 0 ? "1" : "-103";
}

std::string LogOutAll(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    if (target.caller.agent && !context.data.endUsers.agentMay.logOut) return "-105";
    // An agent removes only its own sessions, and the developer removes all. The answer is "1"
    // even when none were removed.
    std::erase_if(target.records->sessions,
                  [&](const SessionRecord& session) { return target.caller.Sees(session.agent); });
    return "1";
}

std::string ListLogins(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    const std::string keyword = context.request.Value("data");
    std::vector<std::string> rows;
    const auto& logins = target.records->logins;
    // The login log is listed newest first, like the recharge log.
    for (auto login = logins.rbegin(); login != logins.rend(); ++login) {
        if (!target.caller.Sees(login->agent) || !KindMatches(login->kind, context.request)) continue;
        if (!keyword.empty() && !Contains(login->name, keyword)) continue;
        rows.push_back(
            JoinFields({std::to_string(target.number), target.softwareName, login->name,
                  std::to_string(login->kind), login->version, login->time, login->ip, login->machineCode}));
    }
    return PagedReply(rows, PageAsked(context.request), kLoginsPerPage);
}

// --- import ---

// One imported line as a user; nothing when the line breaks the file's rules.
std::optional<EndUserRecord> ImportedUser(std::string_view line) {
    // The separator is the four characters <, \, f and >. The four fields are name, password,
    // expiry and email.
    const std::vector<std::string> fields = core::SplitByDelimiter(line, "<\\f>");
    if (fields.size() != 4) return std::nullopt;
    const std::string& name = fields[0];
    const std::size_t password = core::ByteLengthOfText(fields[1]);
    // A name must be 6 to 15 letters and digits, start with a letter, and not be all digits. For
    // example, "abc123" passes and "123abc" fails.
    if (!core::IsLettersAndDigits(name) || core::IsDigitsOnly(name) || !core::StartsWithLetter(name) ||
        name.size() < 6 || name.size() > 15)
        return std::nullopt;
    // A password must be 6 to 16 bytes long, or exactly 32 bytes.
    if (password < 6 || (password > 16 && password != 32)) return std::nullopt;
    // The expiry only has to be non-empty and is not parsed. The email only has to contain '@'.
    if (fields[2].empty() || fields[3].find('@') == std::string::npos) return std::nullopt;
    EndUserRecord user;
    user.name = name;
    user.password = fields[1];
    user.expiry = fields[2];
    user.email = fields[3];
    // The registration time is the moment of import. Agent and the other fields keep their
    // defaults.
    user.registeredAt = StandinNow();
    return user;
}

// Adds every user of the text, or none: "-104" for no users or a name that is taken, "-105" for a
// line that breaks the file's rules.
std::string ImportUsers(PageContext& context) {
    Target target = CheckTarget(context);
    if (!target.failure.empty()) return target.failure;
    // Lines are split on CRLF.
    const std::vector<std::string> lines = core::SplitByDelimiter(context.request.Value("data"), "\r\n");
    if (lines.empty()) return "-104";
    std::vector<EndUserRecord> imported;
    for (const std::string& line : lines) {
        std::optional<EndUserRecord> user = ImportedUser(line);
        // The first failing line decides the answer, so a bad line before a duplicate gives
        // "-105".
        if (!user) return "-105";
        const auto same = [&](const EndUserRecord& u) { return u.name == user->name; };
        // Names are checked both against earlier lines of the same import and against the
        // software's existing users.
        if (std::any_of(imported.begin(), imported.end(), same) ||
            context.data.endUsers.Find(target.number, user->name))
            return "-104";
        imported.push_back(std::move(*user));
    }
    // Users are appended only after every line has passed, so a failed import adds no one.
    for (EndUserRecord& user : imported) target.records->users.push_back(std::move(user));
    return "1";
}

void AddPages(PageTable& table, Role role) {
    // Both roles get the same handlers under their own page names from users::UserPagesOf.
    const users::UserPages& pages = users::UserPagesOf(role);
    table.Add(role, pages.list, ListUsers);
    table.Add(role, pages.remove, DeleteUser);
    table.Add(role, pages.edit, EditUser);
    table.Add(role, pages.addTime, AddUserTime);
    table.Add(role, pages.loadData, LoadUserData);
    table.Add(role, pages.saveData, SaveUserData);
    table.Add(role, pages.details, UserDetails);
    table.Add(role, pages.rechargeLog, RechargeLog);
    table.Add(role, pages.sessions, ListSessions);
    table.Add(role, pages.logOut, LogOut);
    table.Add(role, pages.logOutAll, LogOutAll);
    table.Add(role, pages.loginLog, ListLogins);
}

}  // namespace

void RegisterUserPages(PageTable& table) {
    AddPages(table, Role::Developer);
    AddPages(table, Role::Agent);
    // Batch top-up and import are registered only for the developer.
    table.Add(Role::Developer, users::kBatchAddTimePage, AddBatchTime);
    table.Add(Role::Developer, users::kImportUsersPage, ImportUsers);
}

}  // namespace standin
