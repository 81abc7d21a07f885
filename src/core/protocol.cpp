#include "core/protocol.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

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
    for (char c : value) {
        if (c == '&') {
            text_ += "%26";
        } else {
            text_ += c;
        }
    }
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

// The first '<' in [at, end), or end. Eight bytes at a time: the fields of a list are short, and a
// library call per field costs more than the search itself.
const char* NextAngle(const char* at, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kAngles = kOnes * '<';
        for (; end - at >= 8; at += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, at, 8);
            const std::uint64_t zeroWhereAngle = eight ^ kAngles;
            // The high bit of the first byte that was '<' is the lowest set (bytes after it may
            // be marked too).
            const std::uint64_t marks = (zeroWhereAngle - kOnes) & ~zeroWhereAngle & (kOnes << 7);
            if (marks != 0) return at + std::countr_zero(marks) / 8;
        }
    }
    while (at < end && *at != '<') ++at;
    return at;
}

// The rows of a list text: rows joined by "</h>", fields by "</f>", split as SplitViews splits
// (no row for an empty text, no empty last row, no empty last field). With keepEmptyLast, a row
// that ends in "</f>" keeps its empty last field (a record whose last member is empty still has
// all its fields, so a list does not drop it as too short).
//
// A reply of thousands of rows is read in one pass over its separators (every "<" in the text),
// with one allocation per row and per long field: the fields of a row are found first, then
// copied out at once.
std::vector<std::vector<std::string>> SplitRows(std::string_view text, bool keepEmptyLast) {
    static_assert(kRowSeparator.size() == 4 && kFieldSeparator.size() == 4);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string_view> fields;  // of the row being read; its room is kept for the next
    const char* const end = text.data() + text.size();
    const char* rowStart = text.data();
    const char* fieldStart = rowStart;
    const auto endRow = [&](const char* rowEnd) {
        if (fieldStart < rowEnd)
            fields.emplace_back(fieldStart, static_cast<std::size_t>(rowEnd - fieldStart));
        else if (keepEmptyLast && fieldStart != rowStart)  // the row ends in "</f>"
            fields.emplace_back();
        rows.emplace_back(fields.begin(), fields.end());
        fields.clear();
    };
    for (const char* at = rowStart; at < end;) {
        at = NextAngle(at, end);
        if (at == end) break;
        const std::string_view here(at, std::min<std::size_t>(4, static_cast<std::size_t>(end - at)));
        if (here == kFieldSeparator) {
            fields.emplace_back(fieldStart, static_cast<std::size_t>(at - fieldStart));
            fieldStart = at += 4;
        } else if (here == kRowSeparator) {
            endRow(at);
            rowStart = fieldStart = at += 4;
        } else {
            ++at;
        }
    }
    if (rowStart < end) endRow(end);
    return rows;
}

}  // namespace

bool ReadListPage(std::string_view reply, ListPageData& out,
                  std::initializer_list<std::string_view> noChangeCodes) {
    for (std::string_view code : noChangeCodes) {
        if (reply == code) return false;
    }
    // Exactly two parts at "</y>", as SplitViews counts them: an empty remainder after the last
    // "</y>" is no part of its own.
    const std::size_t cut = reply.find(kPageSeparator);
    if (cut == std::string_view::npos) return false;
    const std::string_view rows = reply.substr(0, cut);
    std::string_view pageCount = reply.substr(cut + kPageSeparator.size());
    if (const std::size_t second = pageCount.find(kPageSeparator); second != std::string_view::npos) {
        if (second + kPageSeparator.size() != pageCount.size()) return false;
        pageCount = pageCount.substr(0, second);
    } else if (pageCount.empty()) {
        return false;
    }
    ListPageData page;
    page.rows = ReadListRows(rows);
    page.pageCount = std::string(pageCount);
    out = std::move(page);
    return true;
}

std::vector<std::vector<std::string>> ReadListRows(std::string_view rowsPart) {
    return SplitRows(rowsPart, true);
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
    return SplitRows(text, false);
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
