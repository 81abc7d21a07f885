// The demo records of the software extras. Keys are made from a fixed seed, so every start shows
// the same ones.
#include <string>

#include "standin/demo_data.h"
#include "standin/software_extras.h"
#include "standin/store.h"

namespace standin {
namespace {

// Builds one interface row; `on` defaults to true, so only rows passing false (heartbeat and
// unbind) are switched off.
InterfaceRecord Interface(int order, std::string name, std::string path, std::string postData,
                          std::string description, std::string returnValue, bool on = true) {
    InterfaceRecord record;
    record.order = order;
    record.name = std::move(name);
    record.on = on;
    record.path = std::move(path);
    record.postData = std::move(postData);
    record.description = std::move(description);
    record.returnValue = std::move(returnValue);
    return record;
}

// The prefix goes before each fixed path, so each software gets its own paths with the same tails;
// rows carry orders 1..8.
std::vector<InterfaceRecord> StandardInterfaces(const std::string& prefix) {
    return {
        Interface(1, "用户登录(login)", prefix + "k3x9m2p7q4w8e6r1",
                  "user=[用户名]&pass=[密码]&code=[机器码]&ver=[版本号]", "用户名密码登录,返回登录令牌",
                  "成功返回令牌,失败返回错误代码"),
        Interface(2, "卡密登录(cardlogin)", prefix + "a7s5d3f1g9h2j4k6",
                  "card=[卡密]&code=[机器码]&ver=[版本号]", "卡密直接登录", "成功返回令牌,失败返回错误代码"),
        Interface(3, "用户注册(register)", prefix + "z8x6c4v2b9n7m5q3",
                  "user=[用户名]&pass=[密码]&card=[卡密]&code=[机器码]&mail=[邮箱]&qq=[QQ]", "注册新用户",
                  "1 注册成功"),
        Interface(4, "用户充值(recharge)", prefix + "p1o2i3u4y5t6r7e8", "user=[用户名]&card=[卡密]",
                  "用卡密为用户充值", "1 充值成功"),
        Interface(5, "心跳验证(heartbeat)", prefix + "l9k8j7h6g5f4d3s2", "token=[登录令牌]", "登录后定时调用",
                  "1 在线", false),
        Interface(6, "获取变量(variable)", prefix + "m1n2b3v4c5x6z7a8", "token=[登录令牌]&name=[变量名称]",
                  "读取远程变量", "变量数据"),
        Interface(7, "解绑机器(unbind)", prefix + "q9w8e7r6t5y4u3i2",
                  "user=[用户名]&pass=[密码]&code=[机器码]", "解除机器绑定", "1 解绑成功", false),
        Interface(8, "用户留言(feedback)", prefix + "s1d2f3g4h5j6k7l8",
                  "user=[用户名]&content=[留言内容]&contact=[联系方式]", "提交用户留言", "1 留言成功"),
    };
}

void SeedInterfaces(StoreData& data, std::mt19937_64& random) {
    SoftwareExtrasData& extras = data.extras;
    // 1001 gets all eight interfaces.
    extras.interfaces[1001].interfaces = StandardInterfaces("aa");
    extras.interfaces[1002].interfaces = StandardInterfaces("bb");
    // Keeps orders 1..4 for 1002: login, card login, register and recharge.
    extras.interfaces[1002].interfaces.resize(4);
    // 1003 is behind: an update brings its last interfaces.
    std::vector<InterfaceRecord> all = StandardInterfaces("cc");
    // 1003 keeps orders 1 and 2 as interfaces and gets orders 3..8 as pending ones.
    extras.interfaces[1003].interfaces.assign(all.begin(), all.begin() + 2);
    extras.interfaces[1003].pending.assign(all.begin() + 2, all.end());

    // Orders 1, 2 and 4 of 1001 get algorithm entries: two for login, one each for the others,
    // four in all, with ids taken in this order.
    for (int order : {1, 2, 4}) {
        // Looks up the 1001 rows seeded just above by software and order.
        InterfaceRecord* record = extras.FindInterface(1001, order);
        const int pairs = order == 1 ? 2 : 1;
        for (int i = 0; i < pairs; ++i) {
            // Braced initialisation evaluates left to right, so the id is taken before the keys
            // and the first key is drawn before the second; the loop order thus fixes which keys
            // each interface gets on every start.
            record->algorithms.push_back(
                {extras.nextAlgorithmId++, 1, NewAlgorithmKey(random), 1, NewAlgorithmKey(random)});
        }
    }
    // Forced verification is set on the login interface of 1001 only.
    extras.FindInterface(1001, 1)->forcedVerification = true;
}

void SeedVariables(SoftwareExtrasData& extras) {
    // Names and values are paired by index.
    const char* names[] = {"notice",  "update",   "qqgroup", "price", "homepage", "maxuser",
                           "version", "download", "mail",    "tips",  "switch",   "server"};
    const char* values[] = {"欢迎使用演示网络验证",
                            "http://www.veskar.example/download/1.2.0",
                            "123456789",
                            "月卡30元,年卡200元",
                            "http://www.veskar.example/",
                            "500",
                            "1.2.0",
                            "http://www.veskar.example/files/demo.zip",
                            "support@veskar.example",
                            "请勿多开",
                            "1",
                            "http://api.veskar.example/"};
    // Twelve variables of 1001 dated 2024-05-10 to 05-21; i 2, 5, 8 and 11 get an empty remark,
    // the others a numbered one.
    for (int i = 0; i < 12; ++i) {
        const std::string day = std::to_string(10 + i);
        // Ids keep counting from nextVariableId, so the two 1002 variables below get the two ids
        // after these twelve.
        extras.variables.push_back({extras.nextVariableId++, 1001, names[i], values[i],
                                    "2024-05-" + day + " 10:20:00",
                                    i % 3 == 2 ? "" : "第" + std::to_string(i + 1) + "个变量"});
    }
    extras.variables.push_back(
        {extras.nextVariableId++, 1002, "notice", "卡密工具公告", "2024-06-02 09:00:00", "公告"});
    extras.variables.push_back(
        {extras.nextVariableId++, 1002, "version", "2.0.1", "2024-06-03 09:00:00", ""});
}

void SeedFeedback(SoftwareExtrasData& extras) {
    const char* contents[] = {"软件很好用,希望增加批量导出功能.",
                              "登录的时候提示机器码错误,怎么处理?",
                              "能否支持更多的卡类?",
                              "充值以后时间没有增加,麻烦看一下.",
                              "",
                              "新版本的界面很清爽,点赞!",
                              "希望可以绑定两台电脑.",
                              "客服回复很及时,谢谢.",
                              "有没有安卓版本?",
                              "更新后启动变慢了.",
                              "建议增加夜间模式.",
                              "卡密过期提醒能不能提前一天?"};
    // Twelve messages of 1001 from user100 to user111, dated 09-10 to 09-21; the hour is "1"
    // followed by i%10, so i 10 and 11 give 10 and 11 again, and message 4 is empty.
    for (int i = 0; i < 12; ++i) {
        extras.feedback.push_back(
            {1001, "user" + std::to_string(100 + i),
             "2024-09-" + std::to_string(10 + i) + " 1" + std::to_string(i % 10) + ":05:00", contents[i]});
    }
    // One message of 1002.
    extras.feedback.push_back({1002, "toolfan", "2024-09-01 08:00:00", "工具很实用."});
}

void SeedAgentParts(SoftwareExtrasData& extras) {
    // Agent rows store the agent's user name but the developer's display name.
    const std::string agent(kDemoAgentUser);
    const std::string developer(kDemoDeveloperName);
    extras.agentSoftware = {
        {agent, 1001, developer, "358.50", 0, "2024-03-01 10:00:00"},
        {agent, 1002, developer, "20.00", 0, "2024-04-15 14:30:00"},
    };
    // One application per demo software; 1003's carries 2 where the others carry 1, and 1003's
    // software record lists no agent.
    extras.applications = {
        {agent, 1001, "演示网络验证", 1, "2024-02-28 09:00:00", "2024-03-01 10:00:00", "有稳定的客户群"},
        {agent, 1002, "演示卡密工具", 1, "2024-04-14 20:00:00", "2024-04-15 14:30:00", ""},
        {agent, 1003, "演示测试版", 2, "2024-05-20 11:00:00", "2024-05-21 09:30:00", "想代理测试版"},
    };
}

// One text of codes -1 to -18, one per line, each line ending in a carriage return and line feed.
const char* const kErrorCodeTable =
    "-1 提交的数据不完整\r\n"
    "-2 软件不存在或已停用\r\n"
    "-3 接口已关闭\r\n"
    "-4 数据解密失败,请检查算法秘钥\r\n"
    "-5 版本过低,请更新到最新版本\r\n"
    "-6 用户名或密码错误\r\n"
    "-7 用户已被禁用\r\n"
    "-8 用户时间已到期\r\n"
    "-9 机器码与绑定的不一致\r\n"
    "-10 卡密不存在\r\n"
    "-11 卡密已被使用\r\n"
    "-12 卡密已被禁用\r\n"
    "-13 登录令牌无效或已过期\r\n"
    "-14 同时在线数量已满\r\n"
    "-15 注册已关闭\r\n"
    "-16 用户名已存在\r\n"
    "-17 请求过于频繁,请稍后再试\r\n"
    "-18 强制算法验证失败\r\n";

}  // namespace

void SeedDemoSoftwareExtras(StoreData& data) {
    // Same seed as the single codes but its own engine, so these keys do not depend on whether the
    // code seeding ran before.
    std::mt19937_64 random(20240715);
    SeedInterfaces(data, random);
    SeedVariables(data.extras);
    SeedFeedback(data.extras);
    SeedAgentParts(data.extras);
    // The error table is set after the other extras.
    data.extras.errorCodeTable = kErrorCodeTable;
}

}  // namespace standin
