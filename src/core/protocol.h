// The service protocol shared by every request: form bodies, reply texts, reply codes, list
// pages, result objects and the page label. Pure text work, no HTTP.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

inline constexpr std::string_view kPageSeparator = "</y>";
inline constexpr std::string_view kRowSeparator = "</h>";
inline constexpr std::string_view kFieldSeparator = "</f>";

inline constexpr std::string_view kReplySuccess = "1";
inline constexpr std::string_view kReplyInvalid = "-101";    // bad data or login expired
inline constexpr std::string_view kReplyElsewhere = "-102";  // logged in elsewhere

// A form body: "token=<token>&key=value&..." in the order the fields are added. Raw fields go as
// they are (numbers, codes, flags, text a caller encoded itself), but for "&", which goes as "%26"
// so that no value (a number cell of a bad reply) can end its field and add fields of its own;
// encoded fields go as UrlEncode of their GBK bytes (all free text). An empty value still sends its
// key ("&data=").
//
//   FormBody body(token);
//   body.Raw("number", software).Encoded("data", keyword);
//   PostPage(..., body.Bytes());
class FormBody {
  public:
    FormBody() = default;                       // no token (registration, password recovery)
    explicit FormBody(std::string_view token);  // "token=..." as the first field

    FormBody& Raw(std::string_view key, std::string_view value);
    FormBody& Raw(std::string_view key, std::int64_t value);
    FormBody& Encoded(std::string_view key, std::string_view value);

    const std::string& Text() const { return text_; }  // the wire text as UTF-8
    std::string Bytes() const;                         // the wire bytes (GBK)

  private:
    void Key(std::string_view key);
    std::string text_;
};

// Reply bytes -> UTF-8 text: cut at the first zero byte, then GBK -> UTF-8. Nothing trimmed.
std::string ReplyText(std::string_view bytes);

// Message for one reply code of an operation.
struct CodeMessage {
    std::string code;
    std::string message;
};

// What an operation says for each reply: success, the codes it knows (in order), anything else.
struct ActionMessages {
    std::string success;
    std::vector<CodeMessage> codes;
    std::string failure;
};

struct ActionOutcome {
    bool succeeded = false;
    std::string message;
};

// The whole reply compared with "1", then with each code in order, else the generic failure.
ActionOutcome ReadActionReply(std::string_view reply, const ActionMessages& messages);

// Rows of cells and the page count text of a list reply.
struct ListPageData {
    std::vector<std::vector<std::string>> rows;
    std::string pageCount;
};

// False (out untouched) when the reply is one of the no-change codes or does not split into
// exactly two parts at "</y>"; otherwise rows split at "</h>" and "</f>" and the page count text.
// A row that ends in "</f>" keeps its empty last field.
bool ReadListPage(std::string_view reply, ListPageData& out,
                  std::initializer_list<std::string_view> noChangeCodes = {"-101", "-102", "-103"});

// The rows part of a list reply: rows joined by "</h>", cells by "</f>"; a row that ends in "</f>"
// keeps its empty last field. Lists with and without pages read their rows with it.
std::vector<std::vector<std::string>> ReadListRows(std::string_view rowsPart);

// A reply that is only a failure code ("-101" when the login has expired ...: "-" and one to four
// digits). It carries no rows or names: read as a list it would show the code as a record.
bool IsBareReplyCode(std::string_view reply);

// Rows joined by "</h>", cells by "</f>", without a page count (name lists, pickers).
std::vector<std::vector<std::string>> ReadRows(std::string_view text);

// "当前显示第 " + page + " 页记录,共 " + pages + " 页记录"
std::string PageLabelText(std::string_view page, std::string_view pages);
std::string PageLabelText(std::int64_t page, std::int64_t pages);
std::int64_t PageLabelCurrent(std::string_view label);  // AsInteger(TextBetween(label, "第 ", " 页"))
std::int64_t PageLabelLast(std::string_view label);     // AsInteger(TextBetween(label, "共 ", " 页"))

// A result object: {"state":"1","data":...}; ok when state reads "1"; data is GetText("data").
struct ResultObject {
    bool ok = false;
    std::string data;
};
ResultObject ReadResultObject(std::string_view reply);

}  // namespace core
