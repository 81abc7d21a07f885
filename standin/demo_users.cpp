// The demo end users: made from a fixed seed, so every start shows the same users. Software 1001 has
// three pages of users (some expired, some disabled, some of the demo agent), 1002 and 1003 a few;
// some users have recharge logs (so do a few single codes), and there are online sessions and a
// login log of each software the demo agent sells.
#include <array>
#include <random>
#include <string>

#include "standin/demo_data.h"
#include "standin/end_users.h"
#include "standin/store.h"

namespace standin {
namespace {

// Thirty names; indexes past 29 wrap round and get the index appended, so index 30 gives
// "zhangwei8830".
constexpr std::array<const char*, 30> kNames = {
    "zhangwei88", "liuyang2023", "chenjing01",  "wanglei666", "lixiaoming",  "zhaomin520",
    "sunhao1990", "zhouqiang",   "wuxia2021",   "zhengkai07", "wangfang33",  "huangli88",
    "xuchen2018", "maoyi1234",   "guojia0909",  "heqing77",   "linfeng2000", "luoyu5566",
    "songtao12",  "tangning",    "hanmei1985",  "fengjie99",  "dengyun01",   "caoxin2024",
    "pengbo678",  "zengli36",    "xiaoyan1314", "tianye2019", "duanmu88",    "jiangshan01"};

// Eight places, chosen by index modulo eight.
constexpr std::array<const char*, 8> kPlaces = {"广东省深圳市", "浙江省杭州市", "北京市",
                                                "上海市",       "四川省成都市", "湖北省武汉市",
                                                "江苏省南京市", "福建省厦门市"};

// Single codes whose recharge log the demo shows.
constexpr std::array<const char*, 3> kDemoSingleCodes = {"DM7K2QX9PA4R", "DM3H8ZL5WN6T", "DM9B4VC2YE7U"};

std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string Time(int year, int month, int day, int hour, int minute, int second = 0) {
    return std::to_string(year) + "-" + Two(month) + "-" + Two(day) + " " + Two(hour) + ":" + Two(minute) +
           ":" + Two(second);
}

// Each character is one engine draw taken from the first 16 characters of `digits`, so `digits`
// needs at least 16.
std::string Hex(std::mt19937_64& random, int length, const char* digits) {
    std::string text;
    for (int i = 0; i < length; ++i) text += digits[random() % 16];
    return text;
}

// Four engine draws: the first part lies in 36..215 and the last in 1..254.
std::string Ip(std::mt19937_64& random) {
    return std::to_string(36 + random() % 180) + "." + std::to_string(random() % 256) + "." +
           std::to_string(random() % 256) + "." + std::to_string(1 + random() % 254);
}

EndUserRecord DemoUser(std::mt19937_64& random, int index, const std::string& name,
                       const std::string& agent) {
    EndUserRecord user;
    user.name = name;
    // Index 5 gives "pass1005".
    user.password = "pass" + std::to_string(1000 + index);
    // Every fourth user's time has run out; the others have it until 2027 or later.
    user.expiry = index % 4 == 2 ? Time(2026, 1 + index % 11, 1 + index % 27, 9 + index % 12, index * 7 % 60)
                                 : Time(2027 + index % 3, 1 + index % 12, 1 + index % 27, 8 + index % 14,
                                        index * 13 % 60);
    // Indexes 5, 14, 23 and 32 are disabled.
    if (index % 9 == 5) user.state = kEndUserDisabled;
    user.ip = Ip(random);
    user.place = kPlaces[static_cast<std::size_t>(index) % kPlaces.size()];
    // Users with index%5 == 4 have no machine code and take no hex draws, which changes all later
    // draws of the engine.
    user.machineCode = index % 5 == 4 ? "" : Hex(random, 32, "0123456789ABCDEF");
    // An index matching both remark rules, such as 39, ends with the second remark, since it is
    // set after.
    if (index % 6 == 3) user.remark = "老客户,续费优惠";
    if (index % 7 == 4) user.remark = "测试账号";
    if (index % 4 == 3) user.data = "{\"vip\":1,\"theme\":\"dark\"}";
    user.email = name + "@example.com";
    user.registeredAt = Time(2025, 1 + index % 12, 1 + index % 27, 10 + index % 9, index * 3 % 60);
    // Every last login lies in December 2026, days 1..13.
    user.lastLoginAt = Time(2026, 12, 1 + index % 13, 8 + index % 14, index * 11 % 60, index % 60);
    user.agent = agent;
    return user;
}

// Adds `entries` entries whose types cycle 1, 2, 3; only type 3 draws from the engine, a 20-letter
// card key. Entry 3 is type 1, timed 2026-09-14 13:35:00 with expiryBefore 2026-09-10 09:00:00, so
// at most four entries keep months valid.
void AddRechargeLog(SoftwareEndUsers& software, std::mt19937_64& random, const std::string& name, int entries,
                    const std::string& agent) {
    for (int i = 0; i < entries; ++i) {
        RechargeLogRecord entry;
        entry.name = name;
        entry.type = 1 + i % 3;
        // The operator is stored by display name, unlike `agent`, which holds a user name.
        entry.operatorName = entry.type == 2 ? std::string(kDemoAgentName) : std::string(kDemoDeveloperName);
        if (entry.type == 3) entry.cardKey = Hex(random, 20, "ABCDEFGHJKLMNPQR");
        entry.time = Time(2026, 3 + i * 2, 5 + i * 3, 10 + i, 20 + i * 5);
        entry.expiryBefore = Time(2026, 3 + i * 2, 1 + i * 3, 9, 0);
        entry.remark = entry.type == 3   ? "使用月卡充值30天"
                       : entry.type == 2 ? "代理加时7天"
                                         : "作者加时1个月";
        entry.agent = agent;
        software.rechargeLog.push_back(entry);
    }
}

// Stops at the number of users; session i takes user i*3 modulo the user count, so 1002's four
// sessions take users 0, 3, 6 and 2.
void AddSessions(SoftwareEndUsers& software, std::mt19937_64& random, int count) {
    for (int i = 0; i < count && i < static_cast<int>(software.users.size()); ++i) {
        const EndUserRecord& user = software.users[static_cast<std::size_t>(i * 3 % software.users.size())];
        SessionRecord session;
        // Every fifth session belongs to a single code, with kind 2 and no agent; for 1001, i 4
        // and 9 take codes 1 and 0.
        const bool single = i % 5 == 4;
        session.name =
            single ? kDemoSingleCodes[static_cast<std::size_t>(i) % kDemoSingleCodes.size()] : user.name;
        session.kind = single ? 2 : 1;
        session.version = "1.0." + std::to_string(2 + i % 3);
        session.loginAt = Time(2026, 12, 14, 8 + i % 6, i * 7 % 60, i * 13 % 60);
        session.checkedAt = Time(2026, 12, 14, 14, i * 3 % 60, i * 17 % 60);
        session.onlineTime = std::to_string(1 + i % 6) + "小时" + std::to_string(i * 7 % 60) + "分钟";
        // Each session takes 32 engine draws for its status code.
        session.statusCode = Hex(random, 32, "0123456789abcdef");
        session.agent = single ? "" : user.agent;
        software.sessions.push_back(session);
    }
}

// Takes no engine draws; the users must not be empty, since their count is the divisor.
// Single-code rows still copy the chosen user's address and machine code.
void AddLogins(SoftwareEndUsers& software, int count) {
    for (int i = 0; i < count; ++i) {
        const EndUserRecord& user = software.users[static_cast<std::size_t>(i * 3 % software.users.size())];
        LoginRecord login;
        const bool single = i % 6 == 5;
        login.name =
            single ? kDemoSingleCodes[static_cast<std::size_t>(i) % kDemoSingleCodes.size()] : user.name;
        login.kind = single ? 2 : 1;
        login.version = "1.0." + std::to_string(1 + i % 4);
        // One login a day from the first of November on, oldest first.
        const int day = i % 61;
        login.time = day < 30 ? Time(2026, 11, 1 + day, 8 + i % 14, i * 7 % 60, i * 11 % 60)
                              : Time(2026, 12, day - 29, 8 + i % 14, i * 7 % 60, i * 11 % 60);
        login.ip = user.ip;
        login.machineCode = user.machineCode;
        login.agent = single ? "" : user.agent;
        software.logins.push_back(login);
    }
}

}  // namespace

void SeedDemoEndUsers(StoreData& data) {
    // A fixed seed of its own, so the users are the same on every start.
    std::mt19937_64 random(20261214);
    const std::string agent(kDemoAgentUser);
    // Per software: how many users, sessions and logins to make.
    const struct {
        std::int64_t software;
        int users;
        int sessions;
        int logins;
    } kSoftware[] = {{1001, 30, 14, 40}, {1002, 7, 4, 9}, {1003, 3, 1, 4}};
    // The index runs across all software, so 1002's users are indexes 30..36 and 1003's 37..39,
    // and names, passwords and times follow it.
    int index = 0;
    for (const auto& each : kSoftware) {
        SoftwareEndUsers& software = data.endUsers.bySoftware[each.software];
        for (int i = 0; i < each.users; ++i, ++index) {
            // Within 1001 and 1002, every fourth user (i%4 == 3) came through the agent: seven
            // users of 1001 and one of 1002.
            const bool agents = each.software != 1003 && i % 4 == 3;
            software.users.push_back(
                DemoUser(random, index,
                         kNames[static_cast<std::size_t>(index) % kNames.size()] +
                             (index >= static_cast<int>(kNames.size()) ? std::to_string(index) : ""),
                         agents ? agent : ""));
        }
        // Users 0, 3, 6, ... get logs of 4, 3, 2, 1 entries in turn: user 0 gets four, user 9 one
        // and user 12 four again.
        for (std::size_t i = 0; i < software.users.size(); i += 3) {
            AddRechargeLog(software, random, software.users[i].name, 4 - static_cast<int>((i / 3) % 4),
                           software.users[i].agent);
        }
        // The single codes' logs are the developer's (no agent).
        for (const char* code : kDemoSingleCodes) AddRechargeLog(software, random, code, 2, "");
        AddSessions(software, random, each.sessions);
        AddLogins(software, each.logins);
    }
}

}  // namespace standin
