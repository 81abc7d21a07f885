// One JSON value with path-based access: reading replies and hand-over records, writing them.
//
// Paths: member names joined by "." ('月卡.名称'), array steps "[n]" (0-based, 'a[0]', 'a[1][2]');
// a path that begins with "[" applies its first step to the value itself; the empty path is the
// value itself. A member name may hold any character but "." and "[".
//
// Objects keep their members in order: parsed order, a member set again keeps its place, a new
// member goes last; a member that appears twice in a parsed text keeps the last value in the
// place of its first occurrence. Integers keep their exact 64-bit value (signed or unsigned).
// Texts are UTF-8. Nothing here throws.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class JsonKind { Null, String, Number, Object, Array, Other };

class JsonObject {
  public:
    JsonObject();  // an empty object
    ~JsonObject();
    JsonObject(const JsonObject& other);
    JsonObject& operator=(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(JsonObject&& other) noexcept;

    // value := the JSON value of the text (white space around it allowed). True when it parsed
    // and is not null; on false the value is null. "", "null", an HTML page, a plain word, a
    // text nested more than 256 levels deep, give false; a bare "-106" gives true.
    bool Parse(std::string_view text);

    // Compact JSON text of the whole value (see the escape rules in the writer).
    std::string ToText() const;

    // value := an empty object.
    void Clear();

    // Member at the path := the string text (or, with asJson, the JSON value of the text; the
    // empty text counts as "{}"). Every step but the last must already resolve, the value reached
    // must be an object (or an array when the last step is an index within it). False, and
    // nothing set, when the path cannot be reached or asJson text is not JSON.
    bool SetMember(std::string_view path, std::string_view text, bool asJson = false);

    // Member at the path := an integer, exactly.
    bool SetNumber(std::string_view path, std::int64_t value);

    // The text of the value at the path: a string's text; a number's shortest decimal text
    // ('1.50' -> '1.5', 100 -> '100'); "true"/"false"; an object or array as its JSON text.
    // With asJson the JSON text of the value. Empty when the path resolves to nothing or null.
    std::string GetText(std::string_view path, bool asJson = false) const;

    // The number at the path; 0 when it is not a number. GetInteger is exact for integers,
    // truncates a fractional number and saturates a large one.
    double GetNumber(std::string_view path) const;
    std::int64_t GetInteger(std::string_view path) const;

    bool Has(std::string_view path) const;                                   // exists and is not null
    JsonKind Kind(std::string_view path = {}) const;                         // Null when missing
    std::size_t Count(std::string_view path = {}) const;                     // members or items, else 0
    std::vector<std::string> MemberNames(std::string_view path = {}) const;  // in order
    bool Delete(std::string_view path);                                      // member or array item

  private:
    struct Value;
    std::unique_ptr<Value> value_;
};

// Whether each named member of the value is missing, null, a string, a number or true/false: a
// record whose members a window shows and saves as texts. A member holding an array or an object
// would be shown, and saved back, as JSON syntax; such a reply is no record.
bool MembersAreTexts(const JsonObject& record, std::initializer_list<std::string_view> members);

// The writer's form of a JSON string (with its quotes), escaping \" \\ \b \t \n \f \r and, as
// \u00xx in lower-case hex, U+0000-001F, 007F-009F, 00AD, 0600-0604, 070F, 17B4, 17B5,
// 200C-200F, 2028-202F, 2060-206F, FEFF, FFF0-FFFF. Bytes that are not UTF-8 are written \ufffd.
std::string JsonQuote(std::string_view text);

}  // namespace core
