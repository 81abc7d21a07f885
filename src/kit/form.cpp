/*
 * Builds a form through chained setters, looks its controls and handlers up by name, and checks
 * the whole table; FormRegistry owns forms by name and runs deferred registrars lazily. Lookups
 * scan in declaration order and return the first match. Problems() gathers every finding rather
 * than stopping at the first.
 */
#include "kit/form.h"

#include <set>

namespace kit {

Form::Form(std::string name, std::string title, int width, int height)
    : name_(std::move(name)), title_(std::move(title)), width_(width), height_(height) {}

Form& Form::PlaceAt(int x, int y) {
    place_ = Point{x, y};
    return *this;
}

Form& Form::Background(Colour c) {
    background_ = c;
    return *this;
}

Form& Form::Add(Control control) {
    controls_.push_back(std::move(control));
    return *this;
}

Form& Form::On(std::string control, EventKind event, Handler handler) {
    bindings_.push_back({std::move(control), event, std::move(handler)});
    return *this;
}

Form& Form::AddCheck(FormCheck check) {
    checks_.push_back(std::move(check));
    return *this;
}

Form& Form::SetSample(std::string key, std::string value) {
    samples_[std::move(key)] = std::move(value);
    return *this;
}

// Linear scan of the bindings; when a (control, event) pair is bound twice, the first one declared
// wins, which Problems() reports.
const Handler* Form::FindHandler(const std::string& control, EventKind event) const {
    for (const auto& b : bindings_)
        if (b.event == event && b.control == control) return &b.handler;
    return nullptr;
}

const Control* Form::FindControl(const std::string& name) const {
    for (const auto& c : controls_)
        if (c.name() == name) return &c;
    return nullptr;
}

std::vector<std::string> Form::Problems() const {
    std::vector<std::string> problems;
    // Each finding is prefixed with the form's name, so a form named "main" yields "main: a
    // control has no name".
    auto say = [&](const std::string& what) { problems.push_back(name_ + ": " + what); };
    std::set<std::string> names;
    for (const auto& c : controls_) {
        if (c.name().empty()) say("a control has no name");
        // An unnamed control is counted here too, so two unnamed controls report both a missing
        // name and a duplicate of the empty name.
        if (!names.insert(c.name()).second) say("two controls are named \"" + c.name() + "\"");
    }
    for (const auto& c : controls_) {
        if (c.parent().empty()) continue;
        const Control* parent = FindControl(c.parent());
        if (!parent)
            say("\"" + c.name() + "\" lies in \"" + c.parent() + "\", which does not exist");
        else if (parent->kind() != ControlKind::GroupBox && parent->kind() != ControlKind::TabControl)
            say("\"" + c.name() + "\" lies in \"" + c.parent() + "\", which is no group box");
    }
    std::set<std::pair<std::string, EventKind>> bound;
    for (const auto& b : bindings_) {
        if (!bound.insert({b.control, b.event}).second)
            say(std::string("two handlers for ") + EventName(b.event) + " of \"" + b.control + "\"");
        if (!b.handler)
            say(std::string("an empty handler for ") + EventName(b.event) + " of \"" + b.control + "\"");
        // An empty control name binds the window itself, so only window events are allowed and no
        // control is looked up.
        if (b.control.empty()) {
            if (!IsWindowEvent(b.event)) say(std::string("the window cannot raise ") + EventName(b.event));
            continue;
        }
        const Control* c = FindControl(b.control);
        if (!c) {
            say("a handler is bound to \"" + b.control + "\", which does not exist");
        } else if (!KindRaises(c->kind(), b.event)) {
            say(std::string("a ") + KindName(c->kind()) + " never raises " + EventName(b.event) + " (\"" +
                b.control + "\")");
        }
    }
    for (const FormCheck& check : checks_) {
        if (!check) continue;
        for (const std::string& found : check(*this)) say(found);
    }
    return problems;
}

Form& FormRegistry::Add(Form form) {
    // The form lives on the heap, so the returned reference stays valid while later forms are
    // added; reusing a name destroys the earlier form.
    auto owned = std::make_unique<Form>(std::move(form));
    Form& ref = *owned;
    forms_[ref.name()] = std::move(owned);
    return ref;
}

void FormRegistry::Defer(std::function<void(FormRegistry&)> registrar) {
    if (registrar) deferred_.push_back(std::move(registrar));
}

void FormRegistry::RunDeferred() {
    // Taken out first: a registrar that looks a name up must not run itself again.
    std::vector<std::function<void(FormRegistry&)>> pending;
    pending.swap(deferred_);
    // Registrars queued while these run land in the emptied deferred_ and wait for the next
    // lookup.
    for (auto& registrar : pending) registrar(*this);
}

const Form* FormRegistry::Find(const std::string& name) {
    auto it = forms_.find(name);
    // Deferred registrars run only on a miss, so names already registered never trigger them.
    if (it == forms_.end() && !deferred_.empty()) {
        RunDeferred();
        it = forms_.find(name);
    }
    return it == forms_.end() ? nullptr : it->second.get();
}

std::vector<std::string> FormRegistry::Names() {
    // Every deferred registrar runs first so the list is complete; names come out sorted, as the
    // map keeps them.
    RunDeferred();
    std::vector<std::string> names;
    for (const auto& [name, form] : forms_) names.push_back(name);
    return names;
}

}  // namespace kit
