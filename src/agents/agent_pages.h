#pragma once
// The service pages of the agent and finance windows, per console. The stand-in answers the same
// names. (The software pickers use the pages in ui/software_picker.h.)
#include <string_view>

#include "core/service_call.h"

namespace agents {

struct AgentPages {
    // The agent list and its row operations.
    std::string_view agentList;
    std::string_view agentNames;  // every agent name of the operator, joined by "</f>"
    std::string_view setState;
    std::string_view setLevel;
    std::string_view removeAgent;
    // Applications: the list (read from the developer service by both consoles) and the decision.
    std::string_view reviewList;
    std::string_view reviewDecision;
    // What agents did; the nickname list the log filters by.
    std::string_view operationLog;
    std::string_view operationNicknames;
    // One agent's card rules and permissions.
    std::string_view cardRules;
    std::string_view saveCardRule;
    std::string_view permissions;
    std::string_view setPermission;
    // Crediting an agent's wallet and its log.
    std::string_view walletCredit;
    std::string_view walletLog;
    // The operator's recharge orders.
    std::string_view orderList;
    std::string_view payOrder;
    std::string_view voidOrder;
    // Cards and codes agents bought.
    std::string_view purchaseList;
};

inline constexpr AgentPages kDeveloperAgentPages{
    "mvxp7qqw0ee4rxhw", "3754546noefy0ow7", "88ofh71i30g6elj4", "k2oichpfagwbsn38", "wweusomf3i4x5745",
    "cigg2z7kgqrd7bso", "hhsyc0s4uf0mhmha", "ku1c3fxyoeh3710c", "3754546noefy0ow7", "whkgpfj315fa9mk0",
    "597qwrye76j801et", "1r6wdklzscgrzqw5", "kcx4awvwfdk7rl04", "gb3h2uwnbw6ckn74", "t3gatk9b4xyvw5ab",
    "l3nt4zh3hroxo171", "oan9xxomqdy7d17p", "8u9diz2w0p09vm7c", "aqmqyi51az7ime7r"};
// The agent console's pages act on the agent's sub-agents. Its review list lives on the developer
// service; its nickname list is the applicant list of the agent's card keys, per software.
inline constexpr AgentPages kAgentAgentPages{
    "9dkdhtcddzmhd1n6", "sbq3xiaha4xsay8u", "li174mq3wtkn629a", "tjj4sh5tg43n1aci", "5dr1yaba7918amrp",
    "d9ta4yys2tnk6or7", "gmnvqd2d3lc8u2au", "wrmuuazahov747ha", "p5d1i4fushfwe4kz", "z61mgzqzc3inbj18",
    "byei5h0imnwg6mg9", "8xshydv2a6plvk82", "3p0j71h589j73lbc", "45cyscwt4yzc21sw", "ykp2gdbgemijutqn",
    "anb8qpvi9852525e", "5c132suom4c3ydbt", "xed0dpb2c4bnpyys", "6h6h2hf07n7we44k"};

// The agent's own wallet (agent console only, opened from its software list): credit from the
// account balance, and its log.
inline constexpr std::string_view kOwnWalletCreditPage = "aaxzgoi227opy9u4";
inline constexpr std::string_view kOwnWalletLogPage = "4cnwiwe0p9wmwxv4";

constexpr const AgentPages& AgentPagesOf(core::Role role) {
    return role == core::Role::Developer ? kDeveloperAgentPages : kAgentAgentPages;
}

}  // namespace agents
