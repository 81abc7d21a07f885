/*
 * Implements the value sources and field builders that request bodies are declared from. Each
 * Source pairs a read function, run only when BuildBody assembles a request, with the control
 * names it reads, so a form check can list the controls it needs. Sources that read frame, page or
 * login state list no controls. BuildBody writes the token first when asked, then each field in
 * declared order, raw or percent-encoded.
 */
#include "ui/list_page_fields.h"

#include "ui/list_page_spec.h"
#include "ui/list_page_state.h"
#include "ui/software_picker.h"

namespace ui {

Field Raw(std::string key, Source source) {
    return {std::move(key), std::move(source), false};
}

Field Encoded(std::string key, Source source) {
    return {std::move(key), std::move(source), true};
}

Source PageNumber() {
    return {[](const SourceContext& c) { return std::to_string(c.page); }};
}

Source PickedSoftware() {
    return {[](const SourceContext& c) {
        // With no picker configured, the frame's picker name is empty and "0" is sent without
        // reading any control. The picker's combo is not listed in controls because its name is
        // known only at run time.
        return c.frame.picker.empty() ? std::string("0") : PickedNumber(c.window, c.frame.picker);
    }};
}

Source PickedSoftwareOf(std::string combo) {
    std::vector<std::string> controls{combo};
    return {[combo = std::move(combo)](const SourceContext& c) { return PickedNumber(c.window, combo); },
            std::move(controls)};
}

Source ComboPosition(std::string combo) {
    std::vector<std::string> controls{combo};
    return {[combo = std::move(combo)](const SourceContext& c) {
                return std::to_string(c.window[combo].selected());
            },
            std::move(controls)};
}

Source ComboCode(std::string combo, std::vector<std::string> codes) {
    std::vector<std::string> controls{combo};
    return {[combo = std::move(combo), codes = std::move(codes)](const SourceContext& c) {
                const int position = c.window[combo].selected();
                // Positions count from 1: with codes {"a","b"}, position 2 sends "b", while 0 (no
                // choice) or 3 sends an empty value.
                if (position < 1 || position > static_cast<int>(codes.size())) return std::string();
                return codes[static_cast<std::size_t>(position - 1)];
            },
            std::move(controls)};
}

Source ComboText(std::string combo) {
    std::vector<std::string> controls{combo};
    return {[combo = std::move(combo)](const SourceContext& c) {
                const kit::ComboItem* item = c.window[combo].selectedItem();
                return item ? item->text : std::string();
            },
            std::move(controls)};
}

Source EditText(std::string box) {
    std::vector<std::string> controls{box};
    return {[box = std::move(box)](const SourceContext& c) { return c.window[box].text(); },
            std::move(controls)};
}

Source Checked(std::string box, std::string on, std::string off) {
    std::vector<std::string> controls{box};
    return {[box = std::move(box), on = std::move(on), off = std::move(off)](const SourceContext& c) {
                return c.window[box].checked() ? on : off;
            },
            std::move(controls)};
}

Source RadioCode(std::vector<std::string> boxes, std::vector<std::string> codes) {
    std::vector<std::string> controls = boxes;
    return {[boxes = std::move(boxes), codes = std::move(codes)](const SourceContext& c) {
                // The first checked box wins, and boxes beyond the last code are never looked at.
                for (std::size_t i = 0; i < boxes.size() && i < codes.size(); ++i) {
                    if (c.window[boxes[i]].checked()) return codes[i];
                }
                return std::string();
            },
            std::move(controls)};
}

Source Fixed(std::string value) {
    return {[value = std::move(value)](const SourceContext&) { return value; }};
}

Source ClickedCell(int column) {
    return {[column](const SourceContext& c) {
        // A window that holds no list yields an empty value rather than reading a list control;
        // the row comes from the context and counts from 1.
        if (!c.frame.list) return std::string();
        return c.window[c.frame.list->list].Cell(c.row, column);
    }};
}

Source Pending(std::string key) {
    return {[key = std::move(key)](const SourceContext& c) {
        // A key that was not recorded for the pending operation sends an empty value, as an unkept
        // member does in Kept below.
        auto it = c.frame.pending.find(key);
        return it == c.frame.pending.end() ? std::string() : it->second;
    }};
}

Source Kept(std::string member) {
    return {[member = std::move(member)](const SourceContext& c) {
        auto it = c.frame.kept.find(member);
        return it == c.frame.kept.end() ? std::string() : it->second;
    }};
}

Source LoginUserName() {
    return {[](const SourceContext& c) { return c.state.login.loginUserName; }};
}

Source Custom(std::function<std::string(const SourceContext&)> read) {
    return {std::move(read)};
}

core::FormBody BuildBody(const SourceContext& context, const std::vector<Field>& fields, bool withToken) {
    core::FormBody body = withToken ? core::FormBody(context.state.login.token) : core::FormBody();
    for (const Field& field : fields) {
        // A field without a read function still sends its key with an empty value, so the body's
        // key order never changes.
        const std::string value = field.source.read ? field.source.read(context) : std::string();
        if (field.encoded) {
            body.Encoded(field.key, value);
        } else {
            body.Raw(field.key, value);
        }
    }
    return body;
}

}  // namespace ui
