/*
 * Builds the hand-over record from the opener's member sources into the client state's hand-over
 * slot, and reads that slot back in a dialog under a hand-over rule into the dialog's kept map.
 * Members percent-encoded on write are meant to be percent-decoded on read, so writer and reader
 * must declare the same members as encoded and decoded.
 */
#include "ui/hand_over.h"

#include "core/json_object.h"
#include "core/text_codec.h"

namespace ui {

HandOverMember Member(std::string name, Source source) {
    return {std::move(name), std::move(source), false};
}

HandOverMember EncodedMember(std::string name, Source source) {
    return {std::move(name), std::move(source), true};
}

std::string HandOverText(const std::vector<std::pair<std::string, std::string>>& members) {
    core::JsonObject record;
    for (const auto& [name, value] : members) record.SetMember(name, value);
    return record.ToText();
}

void WriteHandOver(const SourceContext& context, const std::vector<HandOverMember>& members) {
    std::vector<std::pair<std::string, std::string>> values;
    values.reserve(members.size());
    for (const HandOverMember& member : members) {
        // A member with no reader is written as an empty string.
        std::string value = member.source.read ? member.source.read(context) : std::string();
        values.emplace_back(member.name, member.encoded ? core::UrlEncode(value) : std::move(value));
    }
    context.state.handOver = HandOverText(values);
}

bool ReadHandOver(const std::string& text, HandOverRule rule, const std::vector<KeptMember>& members,
                  std::map<std::string, std::string>& kept) {
    if (rule == HandOverRule::None) return true;
    core::JsonObject record;
    if (!record.Parse(text)) return false;
    // Beyond parsing, only the JsonObject rule checks the kind of value. A refused text returns
    // before any member is kept.
    if (rule == HandOverRule::JsonObject && record.Kind() != core::JsonKind::Object) return false;
    for (const KeptMember& member : members) {
        std::string value = record.GetText(member.name);
        // Each listed member overwrites its entry in `kept`; entries for names not listed stay as
        // they were.
        kept[member.name] = member.decoded ? core::UrlDecode(value) : std::move(value);
    }
    return true;
}

}  // namespace ui
