#pragma once
// The three parts of a request address that the HTTP routine connects with:
// host, port and path. They work on the address text itself, without unescaping.
#include <string>

namespace core {

// Host of `url` in lower case. Unless `keepPort`, anything from the first ":"
// of the host part on is cut off. An address without a scheme counts as http.
std::string UrlHost(const std::string& url, bool keepPort = false);

// Port of `url`: the number after the last ":" of the host part (0 when that
// is not a number); otherwise 443 for an https address and 80 for any other.
int UrlPort(const std::string& url);

// Path of `url` from the first "/" after the host part to the end, query
// included, with its case kept; "/" when there is none.
std::string UrlPath(const std::string& url);

// True when the address starts with "https" in any case.
bool UrlIsSecure(const std::string& url);

// A web address the console may hand to the browser: "http://" or "https://" (scheme in any case)
// followed by a host, with no blank or control character anywhere.
bool IsWebAddress(const std::string& text);

}  // namespace core
