#pragma once
// Cookie texts of the HTTP routine: "name=value" items joined by "; ".
#include <string>
#include <vector>

namespace core {

// Merges the cookies a reply set (`fresh`) into the ones sent (`old`): the new
// items first, in order, then each old item whose name the new ones lack;
// items whose value is "deleted" are dropped and repeated items kept once.
// 'a=1; b=2' merged with 'b=3; c=4' gives 'b=3; c=4; a=1'.
std::string MergeCookies(const std::string& old, const std::string& fresh);

// Name of a cookie item: the text before the first "=", trimmed (the whole
// item, trimmed, when it has no "=").
std::string CookieName(const std::string& item);

// True when one of `items` has exactly the name `name`.
bool HasCookieNamed(const std::vector<std::string>& items, const std::string& name);

// Keeps the first occurrence of every item of `text` split at `separator` and
// joins them again with it, without a trailing separator.
std::string DistinctItems(const std::string& text, const std::string& separator);

// 1-based position of `text` in `items` (exact comparison), -1 when absent.
int IndexOfText(const std::vector<std::string>& items, const std::string& text);

// Rewrites every "Set-Cookie" of a raw header block, in any mix of case, as
// "Set-Cookie".
std::string NormaliseSetCookie(const std::string& headers);

// The cookies a reply sets, from its (normalised) raw header block: the
// "name=value" part of each Set-Cookie line, joined by "; ".
std::string CookiesFromHeaders(const std::string& headers);

}  // namespace core
