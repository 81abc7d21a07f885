#include "core/protocol.h"

#include "core/json_object.h"
#include "core/text_codec.h"
#include "core/text_ops.h"

namespace core {

FormBody::FormBody(std::string_view token) {
    text_.append("token=").append(token);
}

void FormBody::Key(std::string_view key) {
    if (!text_.empty()) text_ += '&';
    text_.append(key).append("=");
}

FormBody& FormBody::Raw(std::string_view key, std::string_view value) {
    Key(key);
    text_.append(value);
    return *this;
}

FormBody& FormBody::Raw(std::string_view key, std::int64_t value) {
    return Raw(key, std::to_string(value));
}

FormBody& FormBody::Encoded(std::string_view key, std::string_view value) {
    Key(key);
    text_.append(UrlEncode(value));
    return *this;
}

std::string FormBody::Bytes() const {
    return ToGbk(text_);
}

std::string ReplyText(std::string_view bytes) {
    std::size_t zero = bytes.find('\0');
    if (zero != std::string_view::npos) bytes = bytes.substr(0, zero);
    return FromGbk(bytes);
}

ActionOutcome ReadActionReply(std::string_view reply, const ActionMessages& messages) {
    if (reply == kReplySuccess) return {true, messages.success};
    for (const CodeMessage& entry : messages.codes) {
        if (reply == entry.code) return {false, entry.message};
    }
    return {false, messages.failure};
}

namespace {

// The fields of one row. Unlike a plain split, an empty last field is kept: a record whose last
// member is empty ("...</f>") still has all its fields, and a list does not drop it as too short.
std::vector<std::string> RowFields(std::string_view row) {
    std::vector<std::string_view> cells = SplitViews(row, kFieldSeparator);
    std::vector<std::string> fields(cells.begin(), cells.end());
    if (row.size() >= kFieldSeparator.size() &&
        row.substr(row.size() - kFieldSeparator.size()) == kFieldSeparator)
        fields.emplace_back();
    return fields;
}

}  // namespace

bool ReadListPage(std::string_view reply, ListPageData& out,
                  std::initializer_list<std::string_view> noChangeCodes) {
    for (std::string_view code : noChangeCodes) {
        if (reply == code) return false;
    }
    std::vector<std::string_view> parts = SplitViews(reply, kPageSeparator);
    if (parts.size() != 2) return false;
    ListPageData page;
    page.rows = ReadListRows(parts[0]);
    page.pageCount = std::string(parts[1]);
    out = std::move(page);
    return true;
}

std::vector<std::vector<std::string>> ReadListRows(std::string_view rowsPart) {
    std::vector<std::string_view> rows = SplitViews(rowsPart, kRowSeparator);
    std::vector<std::vector<std::string>> read;
    read.reserve(rows.size());
    for (std::string_view row : rows) read.push_back(RowFields(row));
    return read;
}

bool IsBareReplyCode(std::string_view reply) {
    if (reply.size() < 2 || reply.front() != '-') return false;
    reply.remove_prefix(1);
    if (reply.size() > 4) return false;
    for (char c : reply) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::vector<std::vector<std::string>> ReadRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    for (std::string_view row : SplitViews(text, kRowSeparator)) {
        std::vector<std::string_view> cells = SplitViews(row, kFieldSeparator);
        rows.emplace_back(cells.begin(), cells.end());
    }
    return rows;
}

std::string PageLabelText(std::string_view page, std::string_view pages) {
    std::string label = "当前显示第 ";
    label.append(page).append(" 页记录,共 ").append(pages).append(" 页记录");
    return label;
}

std::string PageLabelText(std::int64_t page, std::int64_t pages) {
    return PageLabelText(std::to_string(page), std::to_string(pages));
}

std::int64_t PageLabelCurrent(std::string_view label) {
    return AsInteger(TextBetween(label, "第 ", " 页"));
}

std::int64_t PageLabelLast(std::string_view label) {
    return AsInteger(TextBetween(label, "共 ", " 页"));
}

ResultObject ReadResultObject(std::string_view reply) {
    ResultObject result;
    JsonObject json;
    if (!json.Parse(reply) || json.GetText("state") != "1") return result;
    result.ok = true;
    result.data = json.GetText("data");
    return result;
}

}  // namespace core
