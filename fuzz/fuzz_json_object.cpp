// JsonObject: any text parses or is refused; a parsed value written and parsed again gives the same
// text; reading and setting by a path.
// Input: JSON text, 0x1F, a path, 0x1F, a member text.
#include <cstdint>
#include <string>

#include "core/json_object.h"
#include "core/text_codec.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzzing::Fields(data, size, 3);
    const std::string& text = fields[0];
    const std::string& path = fields[1];
    const std::string value = core::ValidUtf8(fields[2]);

    core::JsonObject json;
    if (!json.Parse(text)) {
        FUZZ_CHECK(json.Kind() == core::JsonKind::Null);
        return 0;
    }
    const std::string written = json.ToText();
    FUZZ_CHECK(core::ValidUtf8(written) == written);
    core::JsonObject again;
    FUZZ_CHECK(again.Parse(written));
    FUZZ_CHECK(again.ToText() == written);

    json.GetText(path);
    json.GetText(path, true);
    json.GetNumber(path);
    json.GetInteger(path);
    json.Has(path);
    json.Count(path);
    json.MemberNames(path);
    if (json.SetMember(path, value)) FUZZ_CHECK(json.GetText(path) == value);
    if (json.SetMember(path, value, true)) {
        core::JsonObject member;
        FUZZ_CHECK(member.Parse(json.GetText(path, true)) || json.Kind(path) == core::JsonKind::Null);
    }
    json.Delete(path);
    const std::string changed = json.ToText();
    FUZZ_CHECK(again.Parse(changed));
    FUZZ_CHECK(again.ToText() == changed);
    return 0;
}
