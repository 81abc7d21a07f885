#pragma once
// Routing of the stand-in: one handler per (role, page name). Each area's file
// (pages_login.cpp, ...) adds its handlers in its Register...Pages function,
// and RegisterAllPages (pages.cpp) calls them all.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/service_call.h"
#include "core/settings.h"
#include "standin/store.h"
#include "standin/wire.h"

namespace standin {

// One request as the stand-in received it.
struct RecordedRequest {
    core::Role role = core::Role::Developer;
    std::string page;               // the path without its leading "/"
    std::string rawBody;            // the body bytes as sent (GBK)
    std::vector<FormField> fields;  // the body split and decoded, in order

    // The first field named `key`, or null.
    const FormField* Field(std::string_view key) const;
    // Its decoded value, "" when absent.
    std::string Value(std::string_view key) const;
};

// The field as a whole number (digits only, at most 18 of them), or nullopt.
std::optional<std::int64_t> NumberField(const RecordedRequest& request, std::string_view key);

// What a handler gets: the request, the store's data (locked for the length of
// the handler) and the settings the service runs with.
struct PageContext {
    const RecordedRequest& request;
    StoreData& data;
    const core::Settings& settings;

    // The user name the request's "token" field was handed out to by a login of
    // the request's role; nullopt for an unknown or missing token.
    std::optional<std::string> TokenOwner() const;
    // The account of that user in the request's role, or null.
    Account* TokenAccount() const;
};

// A handler answers with UTF-8 text; the service sends it as GBK.
using PageHandler = std::function<std::string(PageContext&)>;

// The answer to an unknown page and to a bad token.
inline constexpr std::string_view kReplyBadRequest = "-101";

class PageTable {
  public:
    void Add(core::Role role, std::string_view page, PageHandler handler);
    // Null when the role has no such page.
    const PageHandler* Find(core::Role role, std::string_view page) const;

  private:
    std::map<std::pair<core::Role, std::string>, PageHandler, std::less<>> handlers_;
};

}  // namespace standin
