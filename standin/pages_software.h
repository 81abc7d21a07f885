#pragma once
// What the software pages of the stand-in share (pages_software.cpp, pages_software_settings.cpp):
// finding the developer's software a request names, and the checks of texts that lists carry.
#include <cstdint>
#include <string>
#include <string_view>

#include "standin/page_table.h"
#include "standin/software_records.h"

namespace standin {

// The calling developer's software named by `number`, or the reply to give instead: "-101" for a
// bad token or a number that is no number, `unknown` for a software the caller does not own.
struct SoftwareTarget {
    SoftwareRecord* record = nullptr;
    std::string failure;
};
SoftwareTarget TargetSoftware(PageContext& context, std::string_view number,
                              std::string_view unknown = "-103");
// The same for a caller known by a token text (a body that is not a form).
SoftwareTarget TargetSoftwareOf(PageContext& context, const std::string& token, std::string_view number,
                                std::string_view unknown = "-103");

// A text a list row can carry: no list separators, at most `limit` GBK bytes.
bool FitsInRow(std::string_view text, std::size_t limit);
// "1" .. for the given choices: the text is one of them.
bool OneOf(std::string_view text, std::initializer_list<std::string_view> choices);

void RegisterSoftwareSettingPages(PageTable& table);  // pages_software_settings.cpp

}  // namespace standin
