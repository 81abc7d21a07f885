/*
 * Looks up and keeps the books on AgentData, and converts money between cents and text. Find and
 * Own scan `agents` in a straight line and return pointers into the vector, so any push_back to
 * `agents` can invalidate a pointer that is still held. Credit and Note append to the logs stamped
 * with StandinNow. MoneyText and PositiveCents convert between integer cents and text with two
 * decimals.
 */
#include "standin/agent_records.h"

#include "standin/card_keys.h"

namespace standin {

// All three fields must match, so the same agent number under a different superior is not found.
AgentRecord* AgentData::Find(std::int64_t software, std::int64_t number, std::string_view superior) {
    for (AgentRecord& agent : agents) {
        if (agent.software == software && agent.number == number && agent.superior == superior) return &agent;
    }
    return nullptr;
}

// Returns the first match in list order.
AgentRecord* AgentData::Own(std::int64_t software, std::string_view userName) {
    for (AgentRecord& agent : agents) {
        if (agent.software == software && agent.userName == userName) return &agent;
    }
    return nullptr;
}

void AgentData::Credit(AgentRecord& agent, std::int64_t cents, std::string remark) {
    // The entry stores the wallet balance before the credit, so the log must be written before the
    // balance changes.
    credits.push_back({agent.software, agent.number, agent.nickname, agent.walletCents, cents, StandinNow(),
                       std::move(remark)});
    agent.walletCents += cents;
}

void AgentData::Note(const AgentRecord& agent, std::string remark) {
    operations.push_back(
        {agent.software, agent.userName, agent.nickname, agent.superior, StandinNow(), std::move(remark)});
}

std::string MoneyText(std::int64_t cents) {
    const bool negative = cents < 0;
    // Negating in unsigned arithmetic keeps the most negative int64 from overflowing.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : cents;
    const std::uint64_t fraction = magnitude % 100;
    // Worked values: 125050 gives "1250.50", 5 gives "0.05" through the ".0" branch, and -150
    // gives "-1.50".
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

std::int64_t PositiveCents(std::string_view text) {
    // Twelve whole digits stay below 1e12, so multiplying by 100 cannot overflow int64.
    constexpr std::size_t kMaxWholeDigits = 12;
    std::int64_t whole = 0;
    std::size_t at = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // A thirteenth whole digit makes the whole amount invalid instead of truncating it.
        if (at >= kMaxWholeDigits) return -1;
        whole = whole * 10 + (text[at] - '0');
    }
    // Text must start with a digit, so "" and ".5" are rejected.
    if (at == 0) return -1;
    std::int64_t fraction = 0;
    if (at < text.size()) {
        // The only thing allowed after the digits is a decimal point; "12a" and "1,5" give -1.
        if (text[at] != '.') return -1;
        const std::string_view decimals = text.substr(at + 1);
        if (decimals.empty() || decimals.size() > 2) return -1;
        for (char digit : decimals) {
            if (digit < '0' || digit > '9') return -1;
        }
        // A single decimal counts as tenths: "12.5" gives 12*100 + 50 = 1250, and "0.01" gives 1.
        fraction = (decimals[0] - '0') * 10 + (decimals.size() == 2 ? decimals[1] - '0' : 0);
    }
    const std::int64_t cents = whole * 100 + fraction;
    // Zero amounts such as "0" or "0.00" are rejected along with malformed text.
    return cents > 0 ? cents : -1;
}

}  // namespace standin
