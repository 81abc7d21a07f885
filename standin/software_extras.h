#pragma once
// What the stand-in keeps of a software besides its record: its interfaces with their algorithm
// pairs, its remote variables, the end users' feedback; for the agents, the wallet each holds for
// a software it sells and its applications; and the service's error-code table. Part of StoreData
// (its `extras`), reached under the store's lock.
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

struct StoreData;

struct AlgorithmPair {
    std::int64_t id = 0;
    int encryption = 1;         // 1: algorithm one
    std::string encryptionKey;  // "{k1,k2,...,api}"
    int decryption = 1;
    std::string decryptionKey;
};

struct InterfaceRecord {
    int order = 0;
    std::string name;
    bool on = true;
    std::string path;      // under the interface call base
    std::string postData;  // "name=[value]&..."
    std::string description;
    std::string returnValue;
    bool forcedVerification = false;
    std::vector<AlgorithmPair> algorithms;
};

// The interfaces of one software, and those the service has newer for it (`pending`), which an
// update adds; with none pending the software's interfaces are up to date.
struct SoftwareInterfaces {
    std::vector<InterfaceRecord> interfaces;
    std::vector<InterfaceRecord> pending;
    bool updateFails = false;  // the update is refused ("-105")
};

struct VariableRecord {
    std::int64_t id = 0;
    std::int64_t software = 0;
    std::string name;
    std::string data;
    std::string createdAt;
    std::string remark;
};

// An agent's part in a software it sells.
struct AgentSoftwareRecord {
    std::string agent;  // user name of the agent account
    std::int64_t software = 0;
    std::string superior;  // nickname of the developer or top agent above it
    std::string balance;   // wallet balance, two decimals
    int state = 0;         // 0 normal, 1 disabled
    std::string since;     // cooperation time
};

// An agent's application for a software.
struct ApplicationRecord {
    std::string agent;
    std::int64_t software = 0;
    std::string softwareName;
    int state = 0;  // 0 waiting, 1 approved, 2 refused
    std::string appliedAt;
    std::string reviewedAt;
    std::string reason;
};

struct FeedbackRecord {
    std::int64_t software = 0;
    std::string user;
    std::string time;
    std::string content;
};

struct SoftwareExtrasData {
    std::map<std::int64_t, SoftwareInterfaces> interfaces;
    std::int64_t nextAlgorithmId = 1;
    std::size_t algorithmLimit = 5;  // pairs per interface

    std::vector<VariableRecord> variables;
    std::int64_t nextVariableId = 1;

    std::vector<AgentSoftwareRecord> agentSoftware;
    std::vector<ApplicationRecord> applications;
    std::set<std::int64_t> closedToAgents;  // software whose owner takes no agents

    std::vector<FeedbackRecord> feedback;

    std::string errorCodeTable;  // lines "code explanation" joined by CR LF

    SoftwareInterfaces* InterfacesOf(std::int64_t software);
    InterfaceRecord* FindInterface(std::int64_t software, std::int64_t order);
    VariableRecord* FindVariable(std::int64_t id);
    AgentSoftwareRecord* FindAgentSoftware(std::string_view agent, std::int64_t software);
};

// A key text of an algorithm: "{" + random integers and the api value joined by "," + "}".
std::string NewAlgorithmKey(std::mt19937_64& random);

// The demo records: interfaces of the demo software (with algorithm pairs and an update waiting
// for one of them), variables, feedback, the demo agent's software and applications, and the
// error-code table (demo_software_extras.cpp).
void SeedDemoSoftwareExtras(StoreData& data);

}  // namespace standin
