// The hand-over record a dialog reads when it opens, under each of its rules.
// Input: the hand-over text, 0x1F, member names separated by ",".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "fuzz_input.h"
#include "ui/hand_over.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzzing::Fields(data, size, 2);
    const std::string& text = fields[0];
    std::vector<ui::KeptMember> members;
    bool decoded = false;
    for (const std::string& name : core::SplitByDelimiter(fields[1], ",")) {
        members.push_back({name, decoded});
        decoded = !decoded;
    }

    for (ui::HandOverRule rule :
         {ui::HandOverRule::None, ui::HandOverRule::JsonObject, ui::HandOverRule::JsonValue}) {
        std::map<std::string, std::string> kept;
        const bool accepted = ui::ReadHandOver(text, rule, members, kept);
        if (rule == ui::HandOverRule::None) {
            FUZZ_CHECK(accepted && kept.empty());
            continue;
        }
        core::JsonObject json;
        const bool parsed = json.Parse(text);
        FUZZ_CHECK(accepted == (parsed && (rule == ui::HandOverRule::JsonValue ||
                                           json.Kind() == core::JsonKind::Object)));
        if (!accepted) {
            FUZZ_CHECK(kept.empty());
            continue;
        }
        for (const ui::KeptMember& member : members) FUZZ_CHECK(kept.count(member.name) == 1);
    }
    // Members an opener writes are read back as written (names that are no path and no JSON
    // trouble: valid UTF-8, without "." and "[").
    std::vector<std::pair<std::string, std::string>> written;
    std::vector<ui::KeptMember> plain;
    for (const ui::KeptMember& member : members) {
        const std::string& name = member.name;
        if (name.empty() || name.find_first_of(".[") != std::string::npos || core::ValidUtf8(name) != name)
            continue;
        written.emplace_back(name, text);
        plain.push_back({name, false});
    }
    std::map<std::string, std::string> kept;
    FUZZ_CHECK(ui::ReadHandOver(ui::HandOverText(written), ui::HandOverRule::JsonObject, plain, kept));
    for (const auto& [name, value] : written) FUZZ_CHECK(kept[name] == core::ValidUtf8(value));
    return 0;
}
