// The demo software of the demo developer: two records the demo agent sells too (one with two pages
// of versions, rules and rewards set) and a free test record without versions.
#include <string>

#include "standin/demo_data.h"
#include "standin/software_records.h"
#include "standin/store.h"

namespace standin {
namespace {

// Versions 1.0.0 ... of software 1001, newest first: the last two released, the oldest disabled.
std::vector<SoftwareVersion> NetworkVersions() {
    // Notes listed oldest first; version i gets notes[i].
    const char* notes[] = {"首个版本",     "修复登录问题", "增加心跳检测",   "优化启动速度",
                           "调整界面",     "修复卡密验证", "增加机器码绑定", "修复内存占用",
                           "支持多开设置", "更新加密算法", "修复解绑问题",   "正式发布"};
    std::vector<SoftwareVersion> versions;
    for (int i = 0; i < 12; ++i) {
        SoftwareVersion version;
        // i 0..5 give 1.0.0 to 1.5.0, i 6..11 give 2.0.0 to 2.5.0.
        version.version = std::to_string(1 + i / 6) + "." + std::to_string(i % 6) + ".0";
        version.name = (i >= 10 ? "正式版 " : "测试版 ") + version.version;
        // State 2 for i 10 and 11, 3 for i 0, 1 for all others; the names mark 10 and 11 the same
        // way.
        version.state = i >= 10 ? 2 : (i == 0 ? 3 : 1);
        version.data = notes[i];
        // Month 1 + i/3 gives 01..04, day 10 + i gives 10..21, and the hour is "1" followed by
        // i%10; i = 11 gives "2024-04-21 11:30:00".
        version.createdAt = "2024-0" + std::to_string(1 + i / 3) + "-" + std::to_string(10 + i) + " 1" +
                            std::to_string(i % 10) + ":30:00";
        // Inserting at the front reverses the loop's order, so 2.5.0 ends at index 0 and 1.0.0
        // last.
        versions.insert(versions.begin(), version);
    }
    return versions;
}

SoftwareRecord NetworkVerifier(const std::string& developer, const std::string& agent) {
    // Number 1001 is the one the card, code, end-user and extras seeding use for their records of
    // this software.
    SoftwareRecord record{1001, "演示网络验证", developer, {agent}};
    record.multiOpen = "2";
    record.userCount = 128;
    record.versions = NetworkVersions();
    record.announcement = "欢迎使用演示网络验证。\r\n新版本已发布,请及时更新。";
    record.coreData = "server=api.example.test\r\nport=443\r\nmode=secure";
    record.registration = {"1", "1", "1", "3", "60"};
    record.binding.singleCodeMachine = {"1", "1", "0", "2", "5", "60"};
    record.binding.singleCodeAddress = {"0", "2", "0", "0", "0", "0"};
    record.binding.registrationCode = {"1", "2", "1", "1", "3", "120"};
    // Only slots 0, 1, 4 and 5 get recommendations; the others keep their defaults.
    record.recommendations[0] = {"1440", "720", "1", "1"};    // 月卡
    record.recommendations[1] = {"300", "120", "2", "1"};     // 周卡
    record.recommendations[4] = {"4320", "1440", "1", "0"};   // 季卡
    record.recommendations[5] = {"10080", "4320", "1", "1"};  // 年卡
    return record;
}

SoftwareRecord CardTool(const std::string& developer, const std::string& agent) {
    SoftwareRecord record{1002, "演示卡密工具", developer, {agent}};
    record.loginMode = "2";
    record.range = "1";
    record.multiOpen = "3";
    record.userCount = 46;
    record.versions = {{"正式版", "3.1", 2, "批量生成卡密", "2024-07-02 09:15:00"},
                       {"测试版", "3.0-beta", 1, "", "2024-06-18 16:40:00"}};
    record.announcement = "演示卡密工具公告:本周六凌晨维护两小时。";
    return record;
}

SoftwareRecord TestRecord(const std::string& developer) {
    // The agent list is left empty and no versions are set.
    SoftwareRecord record{1003, "演示测试版", developer, {}};
    record.edition = "1";
    record.range = "2";
    return record;
}

}  // namespace

void SeedDemoSoftware(StoreData& data) {
    // These records store the developer's and agent's user names, while the card and code seeding
    // store the developer's display name as applicant.
    const std::string developer(kDemoDeveloperUser);
    const std::string agent(kDemoAgentUser);
    // Assignment replaces any software records already in the store.
    data.software.records = {NetworkVerifier(developer, agent), CardTool(developer, agent),
                             TestRecord(developer)};
}

}  // namespace standin
