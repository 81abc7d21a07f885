#pragma once
// The stand-in's records behind the home pages: the six counts each role's home page shows and
// the download address of each example-code template.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace standin {

struct HomeData {
    // Member name -> count text, in the order the counts reply lists them.
    std::vector<std::pair<std::string, std::string>> developerCounts = {
        {"软件数量", "3"},   {"在线人数", "12"}, {"代理数量", "2"},
        {"注册用户", "156"}, {"单码用户", "48"}, {"今日充值", "320.00"},
    };
    std::vector<std::pair<std::string, std::string>> agentCounts = {
        {"软件数量", "2"},  {"审核数量", "1"},   {"代理数量", "3"},
        {"单码数量", "25"}, {"卡密数量", "340"}, {"今日使用", "17"},
    };
    // Template code ("e", "c#", "vb6", "tc6", "aj", "ajapp", "xs") -> download address.
    std::map<std::string, std::string> templateAddresses = {
        {"e", "https://download.veskar.example/sdk/e.zip"},
        {"c#", "https://download.veskar.example/sdk/csharp.zip"},
        {"vb6", "https://download.veskar.example/sdk/vb6.zip"},
        {"tc6", "https://download.veskar.example/sdk/tc6.zip"},
        {"aj", "https://download.veskar.example/sdk/aj.zip"},
        {"ajapp", "https://download.veskar.example/sdk/ajapp.zip"},
        {"xs", "https://download.veskar.example/sdk/xs.zip"},
    };
};

}  // namespace standin
