/*
 * Checks the input rules shared by registration and password recovery: an inclusive range on the
 * text's length as core::ByteLengthOfText counts it, and a case-insensitive whole-text match
 * against one Boost e-mail pattern, with matcher exceptions read as no match.
 */
#include "console/account_rules.h"

#include <boost/regex.hpp>

#include "core/text_codec.h"

namespace console {

// Both bounds are inclusive: with low 6 and high 16, lengths 6 and 16 pass and 17 fails.
bool ByteLengthWithin(const std::string& text, std::size_t low, std::size_t high) {
    const std::size_t bytes = core::ByteLengthOfText(text);
    return bytes >= low && bytes <= high;
}

bool IsEmailAddress(const std::string& text) {
    static const boost::regex pattern(
        R"(^[_\.0-9a-z-]+@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)",
        boost::regex::perl | boost::regex::icase);
    try {
        return boost::regex_match(text, pattern);
    } catch (const std::exception&) {
        return false;  // a text too complex for the matcher is no address
    }
}

}  // namespace console
