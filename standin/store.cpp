/*
 * Finds a role's account by user name and builds login tokens from the store's shared random
 * engine.
 */
#include "standin/store.h"

namespace standin {

Account* RoleData::FindAccount(const std::string& userName) {
    for (Account& account : accounts) {
        if (account.userName == userName) return &account;
    }
    return nullptr;
}

std::string StoreData::NewToken() {
    static const char kDigits[] = "0123456789abcdef";
    std::string token;
    for (int part = 0; part < 2; ++part) {
        std::uint64_t bits = random();
        // Each 64-bit draw gives 16 hex digits, lowest nibble first, so two draws make 32.
        for (int i = 0; i < 16; ++i, bits >>= 4) token += kDigits[bits & 0x0F];
    }
    return token;
}

}  // namespace standin
