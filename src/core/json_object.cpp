/*
 * Holds one JSON value behind a pointer to an nlohmann tree, so the header never names the
 * library. Text comes in through ParseJson, which drives the SAX parser into TreeBuilder and so
 * applies the depth limit and the duplicate-member rule. Every read, set and delete first turns
 * its path into steps with ParsePath and walks them with Step and Resolve. Setters and Delete
 * resolve every step but the last to find a parent, then act on the last step there. Output goes
 * through Write, AppendQuoted and NumberText, and TextOf shows a value as plain text.
 */
#include "core/json_object.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "core/text_codec.h"

namespace core {

// The value is kept in an insertion-ordered nlohmann tree (integers stay 64-bit exact). The text is
// tokenised by nlohmann's parser, the tree is built by TreeBuilder below (member order and the
// duplicate rule), and written by this file's own writer (number text and escapes).
using Json = nlohmann::ordered_json;

// Starts as an empty object, so a default-constructed JsonObject is `{}` rather than null.
struct JsonObject::Value {
    Json json = Json::object();
};

namespace {

// Counts open containers: Open refuses a new one once 256 are open, so a text nested 257 levels
// deep fails.
constexpr int kMaxDepth = 256;

// `name` views into the caller's path text, so the steps must not outlive that text; `index` is
// used only when `isIndex` is set.
struct PathStep {
    bool isIndex = false;
    std::string_view name;
    std::size_t index = 0;
};

// Splits "a.b[0].c" into steps; nullopt for a malformed path (an unterminated or non-numeric
// index). The empty path has no steps.
std::optional<std::vector<PathStep>> ParsePath(std::string_view path) {
    std::vector<PathStep> steps;
    std::size_t pos = 0;
    // A leading "[" makes the first step an index applied to the value itself, and the empty path
    // yields no steps. Trace of "a.b[0].c": name "a", skip ".", name "b" ending at "[", index 0,
    // skip ".", name "c".
    bool expectName = !path.empty() && path[0] != '[';
    // The loop goes on while a name is still due even at the end of the text, so "a." yields a
    // final step with the empty member name.
    while (pos < path.size() || expectName) {
        if (expectName) {
            std::size_t end = path.find_first_of(".[", pos);
            if (end == std::string_view::npos) end = path.size();
            steps.push_back({false, path.substr(pos, end - pos), 0});
            pos = end;
            expectName = false;
            if (pos < path.size() && path[pos] == '.') {
                ++pos;
                expectName = true;
            }
            continue;
        }
        // After an index step only "[" or "." may follow, so "a[0]x" is malformed. After a name,
        // the stop is always "[" here, because a "." was already taken above.
        if (path[pos] != '[') return std::nullopt;
        std::size_t close = path.find(']', pos);
        // "[]" has no digits and is rejected, like a missing "]".
        if (close == std::string_view::npos || close == pos + 1) return std::nullopt;
        std::size_t index = 0;
        // from_chars takes only decimal digits, so "-1", "+1" and " 1" fail. So do "1x", through
        // the end check, and an index too large for size_t, through the error code.
        auto [end, error] = std::from_chars(path.data() + pos + 1, path.data() + close, index);
        if (error != std::errc() || end != path.data() + close) return std::nullopt;
        steps.push_back({true, {}, index});
        pos = close + 1;
        if (pos < path.size() && path[pos] == '.') {
            ++pos;
            expectName = true;
        }
    }
    return steps;
}

// One template serves both const and mutable trees, so reads and writes share the same lookup. It
// never creates anything: a missing member, a wrong type or an index past the end gives null.
template <typename J>
J* Step(J* value, const PathStep& step) {
    if (value == nullptr) return nullptr;
    if (step.isIndex) {
        if (!value->is_array() || step.index >= value->size()) return nullptr;
        return &(*value)[step.index];
    }
    if (!value->is_object()) return nullptr;
    auto found = value->find(std::string(step.name));
    return found == value->end() ? nullptr : &*found;
}

// `count` lets Place and Delete stop one step short and get the parent of the last step. The walk
// also stops early once a step fails.
template <typename J>
J* Resolve(J* root, const std::vector<PathStep>& steps, std::size_t count) {
    J* value = root;
    for (std::size_t i = 0; i < count && value != nullptr; ++i) value = Step(value, steps[i]);
    return value;
}

// A malformed path resolves to nothing, like a missing member, so the getters return their
// defaults for it.
const Json* ResolvePath(const Json& root, std::string_view path) {
    auto steps = ParsePath(path);
    if (!steps) return nullptr;
    return Resolve(&root, *steps, steps->size());
}

// Builds the tree from the parser's events. Objects are filled through an index of their member
// names, so a text with many members parses in linear time; a member seen again takes the new
// value in the place of its first occurrence. Nesting deeper than kMaxDepth stops the parse.
class TreeBuilder : public nlohmann::json_sax<Json> {
  public:
    Json root;

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool value) override { return Put(Json(value)); }
    bool number_integer(number_integer_t value) override { return Put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Put(Json(value)); }
    bool string(string_t& value) override { return Put(Json(std::move(value))); }
    // Binary values are never produced from JSON text; returning false here would end the parse.
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Json::object(), true); }
    bool start_array(std::size_t) override { return Open(Json::array(), false); }
    bool end_object() override { return CloseObject(); }
    bool end_array() override { return Close(); }

    // The index maps a name to its first place in `members`. A repeated name therefore points
    // `pendingMember_` at the earlier slot, and the later value overwrites it. For example,
    // {"a":1,"b":2,"a":3} ends as {"a":3,"b":2}.
    bool key(string_t& name) override {
        Frame& frame = stack_.back();
        auto [found, added] = frame.index.try_emplace(name, frame.members.size());
        if (added) frame.members.emplace_back(std::move(name), Json());
        pendingMember_ = &frame.members[found->second].second;
        return true;
    }

    // Returning false makes sax_parse return false, which ParseJson turns into nullopt.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // A container being filled. The members of an object are gathered here, with an index of
    // their names, and moved into the object when it ends.
    struct Frame {
        // Points at the slot in the parent container (or at `root`) that holds this container.
        // Only the innermost open container gains items, so a parent's slots do not grow while a
        // child is being filled.
        Json* value;
        bool isObject;
        std::vector<std::pair<std::string, Json>> members;
        std::unordered_map<std::string, std::size_t> index;  // member name -> place in members
    };

    // Where the next value goes: the member just named, the end of the array, or the root.
    Json* Slot() {
        // An empty stack means this is the top-level value. For an object, the slot was made by
        // the key() event that came just before.
        if (stack_.empty()) return &root;
        Frame& frame = stack_.back();
        if (frame.isObject) return pendingMember_;
        // Open stored an array in this slot, so the pointer is not null. The new item starts as
        // null and is then overwritten by the caller.
        auto* items = frame.value->get_ptr<Json::array_t*>();
        items->emplace_back();
        return &items->back();
    }

    bool Put(Json value) {
        *Slot() = std::move(value);
        return true;
    }

    bool Open(Json container, bool isObject) {
        // The check comes before anything is written, so a parse that goes too deep stops without
        // adding a frame.
        if (stack_.size() >= static_cast<std::size_t>(kMaxDepth)) return false;
        Json* slot = Slot();
        *slot = std::move(container);
        stack_.push_back({slot, isObject, {}, {}});
        return true;
    }

    // Members are moved in first-occurrence order with their last values. The object itself stays
    // empty until now, so the index never has to track the object's own storage.
    bool CloseObject() {
        Frame& frame = stack_.back();
        auto* object = frame.value->get_ptr<Json::object_t*>();
        object->reserve(frame.members.size());
        for (auto& [name, member] : frame.members) object->emplace_back(std::move(name), std::move(member));
        return Close();
    }

    bool Close() {
        stack_.pop_back();
        return true;
    }

    std::vector<Frame> stack_;
    Json* pendingMember_ = nullptr;
};

// Catches any exception, so parse failures reach callers only as nullopt. A false return covers
// both syntax errors and a handler that refused, through depth or binary.
std::optional<Json> ParseJson(std::string_view text) {
    try {
        TreeBuilder builder;
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
        return std::move(builder.root);
    } catch (...) {
        return std::nullopt;
    }
}

// JSON has no NaN or infinity, so they are written as null. Both 0.0 and -0.0 give "0".
std::string NumberText(double value) {
    if (!std::isfinite(value)) return "null";
    if (value == 0.0) return "0";
    // 400 characters holds the fixed form of the largest double, which has 309 integer digits.
    char buffer[400];
    // An integral number is written without a decimal point or exponent; any other number in
    // its shortest form that reads back to the same value.
    auto result = std::trunc(value) == value
                      ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                      : std::to_chars(buffer, buffer + sizeof buffer, value);
    // Falls back to "0" if to_chars reports an error.
    if (result.ec != std::errc()) return "0";
    return std::string(buffer, result.ptr);
}

bool EscapedAsUnicode(char32_t cp) {
    return cp <= 0x1F || (cp >= 0x7F && cp <= 0x9F) || cp == 0xAD || (cp >= 0x600 && cp <= 0x604) ||
           cp == 0x70F || cp == 0x17B4 || cp == 0x17B5 || (cp >= 0x200C && cp <= 0x200F) ||
           (cp >= 0x2028 && cp <= 0x202F) || (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF ||
           (cp >= 0xFFF0 && cp <= 0xFFFF);
}

const char* ShortEscape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\f':
            return "\\f";
        case '\r':
            return "\\r";
        default:
            return nullptr;
    }
}

void AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kLowerHex[] = "0123456789abcdef";
    out += '"';
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (const char* escape = ShortEscape(text[pos])) {
            out += escape;
            ++pos;
            continue;
        }
        char32_t cp = 0;
        std::size_t length = Utf8CharLength(text, pos, &cp);
        if (length == 0) {
            cp = 0xFFFD;  // a byte that is not UTF-8
            length = 1;
        } else if (!EscapedAsUnicode(cp)) {
            out.append(text.substr(pos, length));
            pos += length;
            continue;
        }
        out += "\\u";
        // Four hex digits are always enough, because every escaped code point, and U+FFFD, is at
        // most 0xFFFF.
        for (int shift = 12; shift >= 0; shift -= 4) out += kLowerHex[(cp >> shift) & 0xF];
        pos += length;
    }
    out += '"';
}

// Writes without spaces, with object members in their stored order. Signed and unsigned integers
// are written through their own types, so values above the int64 range stay exact.
void Write(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [name, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                AppendQuoted(out, name);
                out += ':';
                Write(out, member);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& item : value) {
                if (!first) out += ',';
                first = false;
                Write(out, item);
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            AppendQuoted(out, value.get_ref<const std::string&>());
            break;
        case Json::value_t::number_integer:
            out += std::to_string(value.get<std::int64_t>());
            break;
        case Json::value_t::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            break;
        case Json::value_t::number_float:
            out += NumberText(value.get<double>());
            break;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        // Null and any other kind, such as binary or discarded, are written as null.
        default:
            out += "null";
            break;
    }
}

// Unlike Write, a string comes out raw, without quotes or escapes. A non-finite float and null
// give the empty text.
std::string TextOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return value.get<std::string>();
        case Json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float: {
            double number = value.get<double>();
            return std::isfinite(number) ? NumberText(number) : std::string();
        }
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case Json::value_t::object:
        case Json::value_t::array: {
            std::string out;
            Write(out, value);
            return out;
        }
        default:
            return {};
    }
}

}  // namespace

// Reserves room for the two quotes plus the text unescaped; escapes may still make it grow.
std::string JsonQuote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    AppendQuoted(out, text);
    return out;
}

JsonObject::JsonObject() : value_(std::make_unique<Value>()) {}
JsonObject::~JsonObject() = default;
// Copies make a full copy of the tree, so two JsonObjects never share a value.
JsonObject::JsonObject(const JsonObject& other) : value_(std::make_unique<Value>(*other.value_)) {}
JsonObject& JsonObject::operator=(const JsonObject& other) {
    if (this != &other) value_ = std::make_unique<Value>(*other.value_);
    return *this;
}
// The moved-from object is given a fresh empty object, so `value_` is never null and the source
// stays usable.
JsonObject::JsonObject(JsonObject&& other) noexcept : value_(std::make_unique<Value>()) {
    std::swap(value_, other.value_);
}
// A swap: the source receives this object's old value.
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept {
    std::swap(value_, other.value_);
    return *this;
}

// A text that parses to JSON null counts as a failure. After any failure the value is null, not
// `{}`, so SetMember fails until Parse succeeds or Clear is called.
bool JsonObject::Parse(std::string_view text) {
    std::optional<Json> parsed = ParseJson(text);
    if (!parsed || parsed->is_null()) {
        value_->json = nullptr;
        return false;
    }
    value_->json = std::move(*parsed);
    return true;
}

std::string JsonObject::ToText() const {
    std::string out;
    Write(out, value_->json);
    return out;
}

void JsonObject::Clear() {
    value_->json = Json::object();
}

namespace {

// Puts `member` at the last step of the path; the steps before it must resolve.
bool Place(Json& root, std::string_view path, Json member) {
    auto steps = ParsePath(path);
    if (!steps || steps->empty()) return false;
    Json* parent = Resolve(&root, *steps, steps->size() - 1);
    if (parent == nullptr) return false;
    const PathStep& last = steps->back();
    if (last.isIndex) {
        if (!parent->is_array() || last.index >= parent->size()) return false;
        (*parent)[last.index] = std::move(member);
        return true;
    }
    if (!parent->is_object()) return false;
    (*parent)[std::string(last.name)] = std::move(member);
    return true;
}

}  // namespace

bool JsonObject::SetMember(std::string_view path, std::string_view text, bool asJson) {
    if (!asJson) return Place(value_->json, path, Json(std::string(text)));
    // Goes through the same TreeBuilder rules as Parse. Unlike Parse, a text of "null" is accepted
    // and stored as null.
    std::optional<Json> parsed = ParseJson(text.empty() ? std::string_view("{}") : text);
    if (!parsed) return false;
    return Place(value_->json, path, std::move(*parsed));
}

bool JsonObject::SetNumber(std::string_view path, std::int64_t value) {
    return Place(value_->json, path, Json(value));
}

std::string JsonObject::GetText(std::string_view path, bool asJson) const {
    const Json* value = ResolvePath(value_->json, path);
    // A missing value and a null value both give the empty text. With asJson a string comes back
    // quoted and escaped.
    if (value == nullptr || value->is_null()) return {};
    if (!asJson) return TextOf(*value);
    std::string out;
    Write(out, *value);
    return out;
}

// Integers are converted to double, so integers beyond 2^53 may lose precision.
double JsonObject::GetNumber(std::string_view path) const {
    const Json* value = ResolvePath(value_->json, path);
    if (value == nullptr || !value->is_number()) return 0.0;
    return value->get<double>();
}

std::int64_t JsonObject::GetInteger(std::string_view path) const {
    const Json* value = ResolvePath(value_->json, path);
    if (value == nullptr || !value->is_number()) return 0;
    // nlohmann counts unsigned numbers as integers too, hence the extra test to pick out the
    // signed ones.
    if (value->is_number_integer() && !value->is_number_unsigned()) return value->get<std::int64_t>();
    if (value->is_number_unsigned()) {
        std::uint64_t number = value->get<std::uint64_t>();
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return number > kMax ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(number);
    }
    // Truncates toward zero, for example -2.7 gives -2 and 3.9 gives 3.
    double number = std::trunc(value->get<double>());
    if (std::isnan(number)) return 0;
    // The literal rounds to 2^63, which does not fit in int64, so the comparison is >= and that
    // value saturates.
    if (number >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (number <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

bool JsonObject::Has(std::string_view path) const {
    const Json* value = ResolvePath(value_->json, path);
    return value != nullptr && !value->is_null();
}

// A missing path and a null value both report Null. Other covers kinds such as binary.
JsonKind JsonObject::Kind(std::string_view path) const {
    const Json* value = ResolvePath(value_->json, path);
    if (value == nullptr) return JsonKind::Null;
    switch (value->type()) {
        case Json::value_t::null:
            return JsonKind::Null;
        case Json::value_t::string:
            return JsonKind::String;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return JsonKind::Number;
        case Json::value_t::object:
            return JsonKind::Object;
        case Json::value_t::array:
            return JsonKind::Array;
        default:
            return JsonKind::Other;
    }
}

std::size_t JsonObject::Count(std::string_view path) const {
    const Json* value = ResolvePath(value_->json, path);
    if (value == nullptr || !(value->is_object() || value->is_array())) return 0;
    return value->size();
}

std::vector<std::string> JsonObject::MemberNames(std::string_view path) const {
    std::vector<std::string> names;
    const Json* value = ResolvePath(value_->json, path);
    if (value == nullptr || !value->is_object()) return names;
    for (const auto& item : value->items()) names.push_back(item.key());
    return names;
}

// Finds the parent the same way Place does. Erasing an item moves the later items down one place,
// and erasing a member that is absent gives false.
bool JsonObject::Delete(std::string_view path) {
    auto steps = ParsePath(path);
    if (!steps || steps->empty()) return false;
    Json* parent = Resolve(&value_->json, *steps, steps->size() - 1);
    if (parent == nullptr) return false;
    const PathStep& last = steps->back();
    if (last.isIndex) {
        if (!parent->is_array() || last.index >= parent->size()) return false;
        parent->erase(last.index);
        return true;
    }
    if (!parent->is_object()) return false;
    return parent->erase(std::string(last.name)) > 0;
}

// Members are paths, so nested names work. A missing member has kind Null and passes.
bool MembersAreTexts(const JsonObject& record, std::initializer_list<std::string_view> members) {
    for (std::string_view member : members) {
        const JsonKind kind = record.Kind(member);
        if (kind == JsonKind::Object || kind == JsonKind::Array) return false;
    }
    return true;
}

}  // namespace core
