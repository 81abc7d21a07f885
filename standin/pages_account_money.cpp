// The pages that take an operator's money or bring an operator in: wallet top-up orders, merchant
// level prices and purchases, the name-taken query, developer registration and the two steps of a
// password recovery. Registration and recovery carry no token.
#include <chrono>
#include <cmath>
#include <ctime>

#include "core/json_object.h"
#include "core/text_ops.h"
#include "standin/pages.h"

namespace standin {
namespace {

constexpr std::string_view kDeveloperOrderPage = "yu21nt4wm0xk7p8v";
constexpr std::string_view kAgentOrderPage = "sy6biu13szuvw6wb";
constexpr std::string_view kMerchantPricePage = "9nqs802z477bmdkx";
constexpr std::string_view kMerchantOpenPage = "186damdfti96vx05";
constexpr std::string_view kNameTakenPage = "l6l5io9ulxsucb86";
constexpr std::string_view kRegisterPage = "numbz0f5xlq3faz6";
constexpr std::string_view kRecoveryMailPage = "hotycol92s5a2f9z";
constexpr std::string_view kRecoveryPasswordPage = "8v18x1wrketoha4v";

// Orders are keyed by role and user, so a developer and an agent with the same user name hold
// separate unpaid orders.
std::string OrderKey(const PageContext& context, const std::string& user) {
    return (context.request.role == core::Role::Developer ? "developer:" : "agent:") + user;
}

// A top-up order: {"state":"1","data":payment address}, or "-103" while an order is unpaid.
std::string CreateTopUpOrder(PageContext& context) {
    Account* account = context.TokenAccount();
    const RecordedRequest& request = context.request;
    // uname is compared with the user name after StripSpaces. A missing account, a wrong name, a
    // wrong type or an out-of-range amount all give -101.
    if (!account || request.Value("uname") != core::StripSpaces(account->userName)) return "-101";
    const double amount = core::AsDouble(request.Value("money"));
    // Only type 1 is accepted, and the money text must read as 1 to 50000.
    if (request.Value("type") != "1" || amount < 1 || amount > 50000) return "-101";
    const std::string key = OrderKey(context, account->userName);
    // One unpaid order per key: a second request answers -103 and creates nothing.
    if (context.data.account.unpaidTopUps.count(key)) return "-103";
    // Each order takes and advances the store's counter, so successive orders get successive
    // numbers. The amount is stored as the text sent, not the parsed double.
    const std::string number = "CZ" + std::to_string(20261214000 + context.data.account.nextOrderNumber++);
    context.data.account.unpaidTopUps[key] = {number, request.Value("money")};
    core::JsonObject reply;
    reply.SetMember("state", "1");
    reply.SetMember("data", "https://pay.veskar.example/order/" + number);
    return reply.ToText();
}

// The price of a level (1 to 7) for a duration code (1 to 5: 1, 2, 3, 6 or 12 months).
double MerchantPrice(int level, int duration) {
    static const int kMonths[] = {1, 2, 3, 6, 12};
    // Thirty per level per month, with 20% off for code 5. For example, level 2 with code 5 costs
    // 30*2*12*0.8 = 576. Callers keep duration within 1 to 5 through ReadChoice.
    return 30.0 * level * kMonths[duration - 1] * (duration == 5 ? 0.8 : 1.0);
}
int MonthsOf(int duration) {
    static const int kMonths[] = {1, 2, 3, 6, 12};
    return kMonths[duration - 1];
}

// level and duration are filled even when out of range, so callers must test the result before
// using them.
bool ReadChoice(const RecordedRequest& request, int& level, int& duration) {
    level = static_cast<int>(core::AsInteger(request.Value("type")));
    duration = static_cast<int>(core::AsInteger(request.Value("time")));
    return level >= 1 && level <= 7 && duration >= 1 && duration <= 5;
}

// {"resr":"1","data":price} for a new or higher level; {"resr":"2","data":"N天"} when a merchant
// picks a lower level than the one held: the price of the held level is turned into days.
std::string MerchantPriceReply(PageContext& context) {
    Account* account = context.TokenAccount();
    int level = 0;
    int duration = 0;
    if (!account || !ReadChoice(context.request, level, duration)) return "-101";
    // The held level is parsed from the account's text. When it is not above the chosen level, the
    // price reply is sent.
    const int held = static_cast<int>(core::AsInteger(account->merchantLevel));
    core::JsonObject reply;
    if (held > level) {
        // Turns the held level's value into days at the chosen level. For example, held 6, chosen
        // 3 and code 2 give 30*2*6/3 = 120 days.
        const int days = static_cast<int>(std::lround(30.0 * MonthsOf(duration) * held / level));
        reply.SetMember("resr", "2");
        reply.SetMember("data", std::to_string(days) + "天");
    } else {
        reply.SetMember("resr", "1");
        reply.SetMember("data", core::DecimalText(MerchantPrice(level, duration), 2));
    }
    return reply.ToText();
}

// mktime normalises the overflowing month, e.g. November plus 3 becomes February of the next year.
// A 31st that lands in a shorter month rolls into the month after.
std::string ExpiryAfterMonths(int months) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm date{};
    localtime_r(&now, &date);
    date.tm_mon += months;
    std::mktime(&date);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &date);
    return text;
}

std::string OpenMerchantLevel(PageContext& context) {
    Account* account = context.TokenAccount();
    int level = 0;
    int duration = 0;
    // A token or uname mismatch gives -101, a bad choice -104 and a short balance -105. Only when
    // all pass are balance, level and expiry changed together.
    if (!account || context.request.Value("uname") != account->userName) return "-101";
    if (!ReadChoice(context.request, level, duration)) return "-104";
    const double price = MerchantPrice(level, duration);
    // The 1e-9 slack lets a balance equal to the price pass despite double rounding.
    if (account->balance + 1e-9 < price) return "-105";
    account->balance -= price;
    account->merchantLevel = std::to_string(level);
    account->merchantExpiry = ExpiryAfterMonths(MonthsOf(duration));
    return "1";
}

// "1" when the user name (type 1), nickname (2) or e-mail address (3) belongs to a developer.
std::string NameTaken(PageContext& context) {
    // No token is checked and only developer accounts are searched. Only the e-mail comparison
    // ignores ASCII case, and an unknown type answers "0".
    const std::string type = context.request.Value("type");
    const std::string value = context.request.Value("data");
    for (const Account& account : context.data.developer.accounts) {
        if ((type == "1" && account.userName == value) || (type == "2" && account.displayName == value) ||
            (type == "3" && core::LowerAscii(account.email) == core::LowerAscii(value)))
            return "1";
    }
    return "0";
}

std::string Register(PageContext& context) {
    const RecordedRequest& request = context.request;
    const std::string user = request.Value("uname");
    // The name must start with a letter and hold only letters and digits. -101 covers this, and
    // later an empty password or nickname.
    if (!core::StartsWithLetter(user) || !core::IsLettersAndDigits(user)) return "-101";
    RoleData& developers = context.data.developer;
    if (developers.FindAccount(user)) return "-102";
    Account account{user, request.Value("pwd"), request.Value("name"), request.Value("amil")};
    // Accounts are checked one at a time, so the first clashing account picks -103 (nickname) or
    // -104 (e-mail). Two empty e-mails count as a clash, and this check runs before the
    // empty-field test.
    for (const Account& other : developers.accounts) {
        if (other.displayName == account.displayName) return "-103";
        if (core::LowerAscii(other.email) == core::LowerAscii(account.email)) return "-104";
    }
    if (account.password.empty() || account.displayName.empty()) return "-101";
    developers.accounts.push_back(std::move(account));
    return "1";
}

std::string MailRecoveryCode(PageContext& context) {
    const Account* account = context.data.developer.FindAccount(context.request.Value("uname"));
    if (!account) return "-101";
    if (core::LowerAscii(account->email) != core::LowerAscii(context.request.Value("Email"))) return "-102";
    std::string code;
    // Six decimal digits from the store's random source. A new request overwrites any earlier code
    // for the user.
    for (int i = 0; i < 6; ++i) code += static_cast<char>('0' + context.data.random() % 10);
    context.data.account.recoveryCodes[account->userName] = code;
    return "1";
}

std::string SetRecoveredPassword(PageContext& context) {
    Account* account = context.data.developer.FindAccount(context.request.Value("uname"));
    if (!account) return "-101";
    auto& codes = context.data.account.recoveryCodes;
    const auto code = codes.find(account->userName);
    if (code == codes.end()) return "-102";
    // The code must equal the card field exactly. A wrong code stays stored, so later tries can
    // still succeed.
    if (code->second != context.request.Value("card")) return "-103";
    const std::string password = context.request.Value("pwd");
    if (password.empty()) return "-104";
    account->password = password;
    // Erased only on success, so a code works once.
    codes.erase(code);
    return "1";
}

}  // namespace

void RegisterAccountMoneyPages(PageTable& table) {
    using core::Role;
    // Only the order page exists for agents; the rest are developer pages.
    table.Add(Role::Developer, kDeveloperOrderPage, CreateTopUpOrder);
    table.Add(Role::Agent, kAgentOrderPage, CreateTopUpOrder);
    table.Add(Role::Developer, kMerchantPricePage, MerchantPriceReply);
    table.Add(Role::Developer, kMerchantOpenPage, OpenMerchantLevel);
    table.Add(Role::Developer, kNameTakenPage, NameTaken);
    table.Add(Role::Developer, kRegisterPage, Register);
    table.Add(Role::Developer, kRecoveryMailPage, MailRecoveryCode);
    table.Add(Role::Developer, kRecoveryPasswordPage, SetRecoveredPassword);
}

}  // namespace standin
