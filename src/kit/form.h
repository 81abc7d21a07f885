#pragma once
// Forms are data: a window's controls as a table, and its handlers bound by (control name, event).
// Areas register their forms once at start-up; windows open each other by form name.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/control.h"
#include "kit/types.h"

namespace kit {

class Window;

struct Event {
    EventKind kind = EventKind::Click;
    std::string control;  // "" for window events
    int row = 0;          // report-list events, from 1
    int column = 0;
    int key = 0;  // key press
    MouseButton button = MouseButton::Left;
    int x = 0, y = 0;  // pointer position on the screen, where it matters
};

using Handler = std::function<void(Window&, const Event&)>;

class Form;
// A check that a layer above the kit adds to a form (a frame checking its declaration against the
// form's controls); it returns what it found wrong, and runs whenever the form is checked.
using FormCheck = std::function<std::vector<std::string>(const Form&)>;

struct Binding {
    std::string control;  // "" = the window
    EventKind event;
    Handler handler;
};

struct Point {
    int x = 0, y = 0;
};

class Form {
  public:
    Form(std::string name, std::string title, int width, int height);

    const std::string& name() const { return name_; }
    const std::string& title() const { return title_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Where the window first stands on the screen; centred when not given.
    Form& PlaceAt(int x, int y);
    const std::optional<Point>& place() const { return place_; }
    // Fill colour of the window's own surface.
    Form& Background(Colour c);
    Colour background() const { return background_; }

    Form& Add(Control control);
    Form& On(std::string control, EventKind event, Handler handler);
    Form& OnWindow(EventKind event, Handler handler) { return On("", event, std::move(handler)); }
    // Adds a check of the declarations bound to the form; Problems() runs it with its own checks.
    Form& AddCheck(FormCheck check);
    // Sample values a tool sets before it opens the form to show it (the record a dialog is
    // normally handed, by name); the program itself never reads them.
    Form& SetSample(std::string key, std::string value);
    const std::map<std::string, std::string>& samples() const { return samples_; }

    const std::vector<Control>& controls() const { return controls_; }
    const std::vector<Binding>& bindings() const { return bindings_; }
    const Handler* FindHandler(const std::string& control, EventKind event) const;
    const Control* FindControl(const std::string& name) const;

    // Everything wrong with the table: duplicate names, missing parents, bindings to controls that
    // do not exist or to events their kind never raises, two handlers for one (control, event); and
    // whatever the added checks find.
    std::vector<std::string> Problems() const;

  private:
    std::string name_;
    std::string title_;
    int width_;
    int height_;
    std::optional<Point> place_;
    Colour background_ = Rgb(255, 255, 255);
    std::vector<Control> controls_;
    std::vector<Binding> bindings_;
    std::vector<FormCheck> checks_;
    std::map<std::string, std::string> samples_;
};

class FormRegistry {
  public:
    // Registers a form; a second form of the same name replaces the first.
    Form& Add(Form form);
    // Registers forms later: the registrar runs, once, the first time a name is looked up that no
    // registered form has, or when every name is asked for. Its forms must not replace forms
    // registered before (a window may already stand on them).
    void Defer(std::function<void(FormRegistry&)> registrar);
    const Form* Find(const std::string& name);
    std::vector<std::string> Names();

  private:
    void RunDeferred();

    std::map<std::string, std::unique_ptr<Form>> forms_;
    std::vector<std::function<void(FormRegistry&)>> deferred_;
};

}  // namespace kit
