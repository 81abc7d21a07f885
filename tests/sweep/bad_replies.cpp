#include "bad_replies.h"

#include <cstdint>
#include <optional>

#include "core/json_object.h"
#include "core/protocol.h"
#include "core/text_ops.h"
#include "standin/wire.h"

namespace sweep {
namespace {

using standin::ScriptedReply;

const std::string kMarker(kJunkMarker);
// The marker as a form field of its own, should a value be sent as it stands.
const std::string kMarkerField = "&" + kMarker + "=1";

ScriptedReply Bytes(std::string bytes) {
    return ScriptedReply{.bytes = std::move(bytes)};
}
ScriptedReply Text(std::string_view text) {
    return Bytes(standin::ReplyBytes(text));
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

// --- Fixed replies -----------------------------------------------------------------------------

ScriptedReply ErrorPage(int turn) {
    if (turn == 0) {
        return ScriptedReply{
            .bytes =
                "<!DOCTYPE html>\r\n<html><head><title>500 Internal Server Error</title></head><body><h1>" +
                kMarker + "</h1><p>" + standin::ReplyBytes("服务器内部错误") + kMarkerField +
                "</p></body></html>\r\n",
            .status = 500,
            .contentType = "text/html"};
    }
    return ScriptedReply{
        .bytes = "1</f>" + kMarker + "</h>Bad Gateway</y>1", .status = 502, .contentType = "text/plain"};
}

// Lead bytes without their second byte, bytes GBK never uses, a second byte out of range and a
// lead byte cut off at the end, around list separators.
ScriptedReply InvalidGbkRows() {
    return Bytes("\x81\x20\xFF\x80" + kMarkerField + "\xFE\x7F\xA1</f>\x80\x81\xFF</h>\xFF" + kMarkerField +
                 "</f>\xA1</y>\xFE\x30\x81");
}

// Bytes that are no reply: any byte but zero (which would end the text), with the list
// separators here and there, and the marker as a field of its own.
ScriptedReply Junk(std::size_t size) {
    std::string junk;
    junk.reserve(size + 64u);
    std::uint32_t state = 0x2545F491u;
    while (junk.size() < size) {
        state = state * 1664525u + 1013904223u;
        const std::uint32_t draw = state >> 8;
        if (draw % 1009 == 0) {
            junk += kMarkerField;
        } else if (draw % 701 == 0) {
            junk += (draw & 1) ? "</f>" : "</h>";
        } else {
            junk += static_cast<char>(1 + draw % 255);
        }
    }
    return Bytes(std::move(junk));
}

ScriptedReply DroppedConnection(int turn) {
    return ScriptedReply{.bytes = turn == 0 ? "1</f>" + kMarker + "</y>1" + kMarkerField : std::string(),
                         .dropConnection = true};
}

ScriptedReply BareCode(int turn) {
    return Text("-" + std::to_string(turn + 1));
}

// --- Reshaped replies --------------------------------------------------------------------------

// A reply read as rows: a list page (rows, "</y>", page part) or rows alone (more than one row).
struct Rows {
    std::vector<std::vector<std::string>> rows;
    std::optional<std::string> pagePart;
};

std::optional<Rows> ReadRows(std::string_view reply) {
    const std::vector<std::string> parts = core::SplitByDelimiter(reply, core::kPageSeparator);
    Rows read;
    std::string rowsPart;
    if (parts.size() == 2) {
        rowsPart = parts[0];
        read.pagePart = parts[1];
    } else if (parts.size() == 1 && reply.find(core::kRowSeparator) != std::string_view::npos) {
        rowsPart = parts[0];
    } else {
        return std::nullopt;  // a name list, a code, a text, JSON: not rows
    }
    for (const std::string& row : core::SplitByDelimiter(rowsPart, core::kRowSeparator))
        read.rows.push_back(core::SplitByDelimiter(row, core::kFieldSeparator));
    return read;
}

std::string WriteRows(const Rows& rows) {
    std::vector<std::string> written;
    for (const auto& row : rows.rows) written.push_back(Join(row, core::kFieldSeparator));
    std::string text = Join(written, core::kRowSeparator);
    if (rows.pagePart) text += std::string(core::kPageSeparator) + *rows.pagePart;
    return text;
}

// The page's reply with every row changed by `change`; a reply that is no rows as it was.
template <class Change>
ScriptedReply ReshapeRows(std::string_view reply, Change change) {
    std::optional<Rows> rows = ReadRows(reply);
    if (!rows) return Text(reply);
    for (auto& row : rows->rows) change(row);
    return Text(WriteRows(*rows));
}

ScriptedReply TooFewFields(std::string_view reply, int turn) {
    return ReshapeRows(reply, [turn](std::vector<std::string>& row) {
        if (turn == 0 && !row.empty()) {
            row.pop_back();
        } else {
            row.resize(turn == 1 ? 1 : 0);
        }
    });
}

ScriptedReply TooManyFields(std::string_view reply, int turn) {
    return ReshapeRows(reply, [turn](std::vector<std::string>& row) {
        row.resize(row.size() + (turn == 0 ? 1 : 200), kMarker);
    });
}

ScriptedReply PagePartNotANumber(std::string_view reply, int turn) {
    static const std::vector<std::string> kPageParts = {
        kMarker, "", "-3", "2.5", "99999999999999999999999", "0x10", " 3", "1</y>" + kMarker};
    std::optional<Rows> rows = ReadRows(reply);
    if (!rows || !rows->pagePart) return Text(reply);
    rows->pagePart = kPageParts[turn % kPageParts.size()];
    return Text(WriteRows(*rows));
}

// Every text and number in the value given another shape holding the marker.
void MisshapeLeaves(core::JsonObject& json, const std::string& path, const std::string& wrongShape) {
    const core::JsonKind kind = json.Kind(path);
    if (kind == core::JsonKind::Object) {
        for (const std::string& name : json.MemberNames(path)) {
            if (name.find_first_of(".[") != std::string::npos) continue;  // not reachable by a path
            MisshapeLeaves(json, path.empty() ? name : path + "." + name, wrongShape);
        }
    } else if (kind == core::JsonKind::Array) {
        for (std::size_t i = 0; i < json.Count(path); ++i)
            MisshapeLeaves(json, path + "[" + std::to_string(i) + "]", wrongShape);
    } else if (kind == core::JsonKind::String || kind == core::JsonKind::Number) {
        json.SetMember(path, wrongShape, true);
    }
}

ScriptedReply WrongJsonShape(std::string_view reply, int turn) {
    core::JsonObject json;
    const bool structured =
        json.Parse(reply) && (json.Kind() == core::JsonKind::Object || json.Kind() == core::JsonKind::Array);
    if (!structured) {
        // A page that answers no JSON gets JSON all the same (without the marker: a name list or a
        // text may take any text as it stands).
        static const std::vector<std::string> kValues = {
            "[]",   "{\"state\":[1],\"data\":{}}", "\"text\"", "123456789012345678901234567890", "null", "{}",
            "true", "[{\"state\":\"1\"}]"};
        return Text(kValues[turn % kValues.size()]);
    }
    switch (turn % 4) {
        case 0:
            MisshapeLeaves(json, "", "[\"" + kMarker + "\"]");
            return Text(json.ToText());
        case 1:
            MisshapeLeaves(json, "", "{\"" + kMarker + "\":\"" + kMarker + "\"}");
            return Text(json.ToText());
        case 2:
            return Text("[\"" + kMarker + "\"," + json.ToText() + "]");
        default:  // nested deeper than any reader goes
            return Text(std::string(300, '[') + "\"" + kMarker + "\"" + std::string(300, ']'));
    }
}

// The page's reply with bytes that are no GBK at the edges of its fields and at its end, and the
// marker as a field of its own at the end of every field.
ScriptedReply InvalidGbk(std::string_view reply, int turn) {
    if (turn == 1) return InvalidGbkRows();
    std::string bytes;
    for (char c : standin::ReplyBytes(reply)) {
        if (c == '<') bytes += kMarkerField + "\x81";  // a lead byte whose second byte is no GBK byte
        bytes += c;
        if (c == '>') bytes += "\xFF\x80";
    }
    return Bytes(bytes + kMarkerField + "\x81");
}

std::vector<BadReplyKind> MakeKinds() {
    const auto fixed = [](auto make) { return [make](std::string_view, int turn) { return make(turn); }; };
    return {
        {"an HTML error page with status 500", 2, fixed(ErrorPage)},
        {"an empty body", 2, fixed([](int turn) { return Bytes(turn == 0 ? "" : " \r\n"); })},
        {"invalid GBK", 2, InvalidGbk, true, JunkCheck::NotAsAFieldName},
        {"5 MB of junk", 1, fixed([junk = Junk(8u * 1024u)](int) { return junk; }), false,
         JunkCheck::NotAsAFieldName, Junk(5u * 1024u * 1024u)},
        {"a dropped connection", 2, fixed(DroppedConnection)},
        {"each bare code from -1 to -107", kBareCodes, fixed(BareCode)},
        {"a JSON value of the wrong shape", 8, WrongJsonShape, true},
        {"rows with too few fields", 3, TooFewFields, true},
        {"rows with too many fields", 2, TooManyFields, true},
        {"a page part that is not a number", 8, PagePartNotANumber, true},
    };
}

}  // namespace

const std::vector<BadReplyKind>& AllBadReplyKinds() {
    static const std::vector<BadReplyKind> kinds = MakeKinds();
    return kinds;
}

std::string WhereJunkIs(const standin::RecordedRequest& request, JunkCheck check) {
    if (!request.rawBody.empty() && request.rawBody.front() == '{') {  // a JSON body, not a form
        const bool carries = request.rawBody.find(kJunkMarker) != std::string::npos;
        return carries && check == JunkCheck::Nowhere ? "its JSON body" : "";
    }
    for (const standin::FormField& field : request.fields) {
        if (field.key.find(kJunkMarker) != std::string::npos) return "a field of its own";
        if (check == JunkCheck::Nowhere && field.value.find(kJunkMarker) != std::string::npos)
            return "field \"" + field.key + "\"";
    }
    return "";
}

}  // namespace sweep
