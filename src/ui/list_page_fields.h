#pragma once
// Where the values of a request come from, and how they go on the wire. A page or dialog declares
// its request as a list of fields in order; each field reads its value when the request is built
// (filters are read afresh at every load) and is sent raw (numbers, codes, positions, flags) or
// percent-encoded (every free text: typed text, names and keys taken from replies or cells).
//
//   { ui::Raw("number", ui::PickedSoftware()), ui::Encoded("data", ui::EditText("编辑框_关键字")),
//     ui::Raw("page", ui::PageNumber()) }
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/client_state.h"
#include "core/protocol.h"
#include "kit/window.h"

namespace ui {

struct FrameState;

// What a value can be read from while a request is built.
struct SourceContext {
    kit::Window& window;
    core::ClientState& state;
    FrameState& frame;
    std::int64_t page = 0;  // the page being loaded (list loads)
    int row = 0;            // the clicked row (cell actions), from 1
};

// A value read when it is needed, and the controls it reads it from (the form must have them: the
// frame's form check says so when it lacks one).
struct Source {
    std::function<std::string(const SourceContext&)> read;
    std::vector<std::string> controls;
};

struct Field {
    std::string key;
    Source source;
    bool encoded = false;
};

// A value the pending operation keeps from the clicked row (or the page) until it is answered.
struct PendingKey {
    std::string key;
    Source source;
};

// A field sent as it stands: numbers, codes, positions, flags.
Field Raw(std::string key, Source source);
// A field sent percent-encoded, every byte as "%XX": all free text.
Field Encoded(std::string key, Source source);

// --- sources ---
Source PageNumber();                         // the page being loaded, in decimal
Source PickedSoftware();                     // the list's software picker: its number, "0" when none
Source PickedSoftwareOf(std::string combo);  // the same for a named combo box
Source ComboPosition(std::string combo);     // selected position from 1 ("0" none)
// The code of the selected position: codes[0] for position 1 ...; "" when none or outside.
Source ComboCode(std::string combo, std::vector<std::string> codes);
Source ComboText(std::string combo);  // the selected item's text
Source EditText(std::string box);     // an edit box's text as it stands
Source Checked(std::string box, std::string on = "1", std::string off = "0");
// The code of the checked box of a group (codes[i] for boxes[i]); "" when none is checked.
Source RadioCode(std::vector<std::string> boxes, std::vector<std::string> codes);
Source Fixed(std::string value);
Source ClickedCell(int column);   // a cell of the clicked row
Source Pending(std::string key);  // a key of the pending operation
Source Kept(std::string member);  // a value the dialog kept when it was created
Source LoginUserName();           // the user name of the login
Source Custom(std::function<std::string(const SourceContext&)> read);

// "token=<token>" followed by the fields in order; without the token for the few requests made
// before a login (registration, password recovery).
core::FormBody BuildBody(const SourceContext& context, const std::vector<Field>& fields,
                         bool withToken = true);

}  // namespace ui
