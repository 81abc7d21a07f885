#pragma once
// Handing one record from a window to the dialog it opens: the opener writes a JSON object whose
// members bear Chinese names into the hand-over slot just before it opens the dialog; the dialog
// reads it once when it is created and keeps its own copies of the members.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/client_state.h"
#include "ui/list_page_fields.h"

namespace ui {

// One member of a hand-over record and where its value comes from (usually a cell of the clicked
// row). An encoded member is percent-encoded into the record; the dialog then keeps it decoded.
struct HandOverMember {
    std::string name;
    Source source;
    bool encoded = false;
};
HandOverMember Member(std::string name, Source source);
HandOverMember EncodedMember(std::string name, Source source);

// The members' JSON object text, members in the given order, each a JSON string.
std::string HandOverText(const std::vector<std::pair<std::string, std::string>>& members);
// Builds the record from the members' sources and writes it into the hand-over slot.
void WriteHandOver(const SourceContext& context, const std::vector<HandOverMember>& members);

// When a dialog accepts the hand-over slot's text.
enum class HandOverRule {
    None,        // the dialog reads no hand-over
    JsonObject,  // only a JSON object
    JsonValue,   // any JSON value but null (a bare number included)
};

// A member a dialog keeps; a missing member is kept as "". A decoded member is percent-decoded.
struct KeptMember {
    std::string name;
    bool decoded = false;
};

// Reads the hand-over text by the rule into `kept`. False (nothing kept) when the rule refuses the
// text; the dialog then closes itself at once.
bool ReadHandOver(const std::string& text, HandOverRule rule, const std::vector<KeptMember>& members,
                  std::map<std::string, std::string>& kept);

}  // namespace ui
