#pragma once
// The developer service's pages behind the software list and everything it opens per software:
// the records, their versions, announcement, core data, registration and binding rules, and the
// recommendation rewards. The stand-in answers the same names.
#include <string_view>

namespace software {

struct SoftwareRecordPages {
    std::string_view list = "mzjue0n8ak0ufspj";
    std::string_view remove = "o52swghc3bwy15wu";
    std::string_view add = "1g6lykzp06okewkq";
    std::string_view load = "a4g03ynsn0xnn9rq";
    std::string_view save = "dsgba39965o11os0";
};

struct VersionPages {
    std::string_view list = "15jvixeoi4424lz7";
    std::string_view remove = "eg8bp5d7nf7c2qrx";
    std::string_view add = "7zyxgi8k3ds7lyjh";
    std::string_view edit = "8yrfgt15d9mghoml";
};

// A setting loaded and saved whole: the announcement, the core data, the two rule sets.
struct SettingPages {
    std::string_view load;
    std::string_view save;
};

struct RecommendationPages {
    std::string_view rules = "69zsn28c09u48tcn";
    std::string_view save = "h0q53dyymskjhrj1";
};

inline constexpr SoftwareRecordPages kSoftwareRecordPages{};
inline constexpr VersionPages kVersionPages{};
inline constexpr SettingPages kAnnouncementPages{"s744ks19ek1222fe", "8bln46h6kqz01jdb"};
inline constexpr SettingPages kCoreDataPages{"rmsk9x3vz478t86p", "44pze8yvnwlze5b7"};
inline constexpr SettingPages kRegistrationRulesPages{"jh1uttlmn41elf1b", "d2h4pnwat4rskqbb"};
inline constexpr SettingPages kBindingRulesPages{"1002i9duep05n6m0", "03f0stst3ix8w99c"};
inline constexpr RecommendationPages kRecommendationPages{};

}  // namespace software
