#pragma once
// The bad replies a service can give, each kind as the stand-in sends it for every page. Some kinds
// are one fixed reply (an error page, an empty body, junk, a dropped connection, the bare codes);
// the others reshape what the page would have answered (its JSON members given the wrong shape,
// its rows given too few or too many fields, its page part something other than a number), so
// that every page meets the fault where it reads. A kind's `turns` are variants handed out in
// turn, one per gesture.
//
// The junk marker stands where no reading of the protocol takes the bytes as data: in an error
// page, in a reply cut off by a dropped connection, in the fields beyond the end of a list's rows,
// in a page part, in JSON members of the wrong shape, and in junk as a field of its own
// ("&<marker>="). A request that carries it has taken a bad reply for a value. Replies that
// the protocol may take as names or text as they stand (5 MB of junk, invalid GBK) carry it only
// where it would become a field of its own if a value were sent unencoded.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/page_table.h"
#include "standin/service.h"

namespace sweep {

// Plain ASCII, so that it survives every conversion of the console unchanged.
inline constexpr std::string_view kJunkMarker = "QZJUNKXQ";

// Where a request may carry the marker.
enum class JunkCheck {
    Nowhere,         // in no field name and no value
    NotAsAFieldName  // in values (echoed reply text) but never as a field of its own
};

struct BadReplyKind {
    std::string name;
    int turns = 1;
    // The reply of one turn, from the reply text the page's handler gave (UTF-8).
    std::function<standin::ScriptedReply(std::string_view pageReply, int turn)> reply;
    // Whether the page's handler must run first (the kind reshapes its reply).
    bool reshapes = false;
    JunkCheck check = JunkCheck::Nowhere;
    // The reply of the first request of each window's first opening, instead of the turn's (a
    // reply too large to send with every request).
    std::optional<standin::ScriptedReply> firstReplyOfOpening;
};

// An HTML error page with status 500, an empty body, invalid GBK, junk (5 MB of it for the first
// request of each window, the first 8 KB of it for the others), a dropped
// connection, the bare codes "-1" to "-107", JSON values of the wrong shape, rows with too few and
// with too many fields, and a page part after "</y>" that is not a number.
const std::vector<BadReplyKind>& AllBadReplyKinds();

// The number of bare codes ("-1" to "-107"), the turns of their kind.
inline constexpr int kBareCodes = 107;

// Where the request carries the marker against the check: "" when it does not, else the field
// (or "the body").
std::string WhereJunkIs(const standin::RecordedRequest& request, JunkCheck check);

}  // namespace sweep
