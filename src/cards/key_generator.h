#pragma once
// The generation dialog that card keys and single codes share: the operator picks the software,
// the card type, a length, an optional prefix, the count and a remark (and, in the developer
// console, options such as paid generation, each with a help tip); "添加" checks them in a fixed
// order, asks the service for the batch, shows the new keys in the key view, reloads the opening
// list at page 1 and closes. The two kinds differ only in the values below.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/client_state.h"
#include "core/protocol.h"
#include "core/service_call.h"
#include "kit/form.h"

namespace cards {

// One length box: its caption ("8位"), the code sent as `length`, and the longest prefix it allows
// in GBK bytes. A length without prefixes empties the prefix box before the request is sent.
struct KeyLength {
    std::string caption;
    std::string code;
    std::optional<std::size_t> longestPrefix;
};

// A check box of the developer's generation sent as a flag ("1" checked, "0" not), with the help
// tip its picture shows.
struct GeneratorOption {
    std::string name;     // "付费生成": the caption before the box and the box "选择框_<word>_<name>"
    std::string caption;  // the box's own caption
    std::string field;    // the flag's field
    std::string picture;  // the help picture beside the box
    std::string tip;
};

struct GeneratorVariant {
    core::Role role = core::Role::Developer;
    std::string formName;
    // The heading, and the word of the control names ("新增卡密": "组合框_新增卡密_程序名称" ...).
    std::string word;
    std::vector<KeyLength> lengths;  // three, the last checked when the dialog opens
    std::vector<GeneratorOption> options;
    std::string pageName;
    // Local check messages that differ between the kinds.
    std::string remarkTooLong;
    std::string noLength;
    // The failure replies, and the text of any other reply.
    std::vector<core::CodeMessage> failures;
    std::string retry;
    // Where the help tips show.
    kit::Point tipAt;
};

// Control names of a generator by its word.
struct GeneratorNames {
    std::string picker, cardType, prefix, count, remark;
    std::string LengthBox(const std::string& caption) const;
    std::string OptionBox(const std::string& option) const;
    std::string word;
};
GeneratorNames GeneratorNamesOf(const std::string& word);

inline constexpr const char* kGenerateButton = "按钮_添加";
inline constexpr kit::Point kGeneratorToastAt{59, 272};
inline constexpr const char* kPrefixRefused = "自定义头超过限制或不为字母";
inline constexpr const char* kCountRefused = "一次性生成卡密不能大于100张或小于1张";

void RegisterKeyGenerator(kit::FormRegistry& forms, core::ClientState& state,
                          const GeneratorVariant& variant);

}  // namespace cards
