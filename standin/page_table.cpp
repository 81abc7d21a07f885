/*
 * Gives handlers their lookups: field reads on a recorded request, resolution of a token to a user
 * and an account against the role's store data, digit-only number parsing, and the (role, page)
 * handler map.
 */
#include "standin/page_table.h"

#include "core/text_ops.h"

namespace standin {

const FormField* RecordedRequest::Field(std::string_view key) const {
    // Linear scan in body order, so a repeated key yields its first occurrence.
    for (const FormField& field : fields) {
        if (field.key == key) return &field;
    }
    return nullptr;
}

std::string RecordedRequest::Value(std::string_view key) const {
    const FormField* field = Field(key);
    return field ? field->value : std::string();
}

std::optional<std::string> PageContext::TokenOwner() const {
    const FormField* token = request.Field("token");
    // An empty token is refused before the lookup, so it never matches.
    if (!token || token->value.empty()) return std::nullopt;
    const auto& tokens = data.ForRole(request.role).tokens;
    const auto found = tokens.find(token->value);
    if (found == tokens.end()) return std::nullopt;
    return found->second;
}

std::optional<std::int64_t> NumberField(const RecordedRequest& request, std::string_view key) {
    const std::string text = request.Value(key);
    // The 18-digit cap keeps the value inside int64. Nineteen digits give nullopt.
    if (!core::IsDigitsOnly(text) || text.size() > 18) return std::nullopt;
    return core::AsInteger(text);
}

Account* PageContext::TokenAccount() const {
    const auto owner = TokenOwner();
    return owner ? data.ForRole(request.role).FindAccount(*owner) : nullptr;
}

void PageTable::Add(core::Role role, std::string_view page, PageHandler handler) {
    // A second Add for the same role and page replaces the earlier handler.
    handlers_[{role, std::string(page)}] = std::move(handler);
}

const PageHandler* PageTable::Find(core::Role role, std::string_view page) const {
    const auto found = handlers_.find(std::make_pair(role, std::string(page)));
    return found == handlers_.end() ? nullptr : &found->second;
}

}  // namespace standin
