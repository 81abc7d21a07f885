/*
 * Declares three sample forms and registers them with a FormRegistry. The AllKinds and Popup
 * handlers capture the caller's log by reference, so the log must outlive the registry and any
 * window opened from these forms. Handlers turn each kit::Event into a one-line string through
 * Describe, and the tests compare the log against expected sequences. Besides logging, a few
 * handlers act on the window: moving the focus, starting a drag, drawing on the canvas and
 * destroying the popup.
 */
#include "sample_forms.h"

#include "kit/window.h"

namespace qt_tests {
namespace {

using kit::EventKind;

// Builds "control event", then adds the cell only when row or column is non-zero, the key only
// when non-zero, and the button only for presses and releases. For example, a left press on 按钮_确定
// with row, column and key all 0 gives "按钮_确定 <EventName> left"; a cell click at row 2, column 1
// adds " 2,1".
std::string Describe(const kit::Event& e) {
    std::string text = e.control + " " + kit::EventName(e.kind);
    if (e.row || e.column) text += " " + std::to_string(e.row) + "," + std::to_string(e.column);
    if (e.key) text += " key " + std::to_string(e.key);
    if (e.kind == EventKind::MouseRelease || e.kind == EventKind::MousePress)
        text += e.button == kit::MouseButton::Right ? " right" : " left";
    return text;
}

// Binds one logging handler per listed event kind; the lambda holds only a reference to the log.
void LogEvents(kit::Form& form, std::vector<std::string>& log, const std::string& control,
               std::initializer_list<EventKind> events) {
    for (EventKind event : events)
        form.On(control, event, [&log](kit::Window&, const kit::Event& e) { log.push_back(Describe(e)); });
}

kit::Form AllKinds(std::vector<std::string>& log) {
    kit::Form form(kAllKindsForm, "控件样本", 420, 320);
    form.PlaceAt(100, 80).Background(kit::Rgb(240, 244, 250));
    // The group box covers the whole 420 by 320 form, and every control after it except the tray
    // icon is placed In it.
    form.Add(kit::GroupBox("分组框_外框", {0, 0, 420, 320}).SetColour(kit::Rgb(250, 250, 250)));
    form.Add(kit::Label("标签_标题", {10, 10, 120, 24}, "标题文字")
                 .In("分组框_外框")
                 .SetTextColour(kit::Rgb(0x33, 0x66, 0xCC))
                 .SetBold(true)
                 .SetFontSize(14)
                 .SetAlign(kit::TextAlign::Center));
    form.Add(kit::Picture("图片框_标志", {140, 12, 20, 20}, "logo.png").In("分组框_外框"));
    form.Add(kit::Button("按钮_确定", {200, 10, 80, 30}, "确定").In("分组框_外框"));
    form.Add(kit::SuperButton("超级按钮_登录", {290, 10, 90, 30}, "开发者登录")
                 .In("分组框_外框")
                 .SetColour(kit::Rgb(0x2F, 0x6B, 0xF2))
                 .SetTextColour(kit::Rgb(255, 255, 255)));
    form.Add(kit::EditBox("编辑框_用户名", {10, 44, 150, 24}, "demo_dev").In("分组框_外框"));
    form.Add(
        kit::EditBox("编辑框_密码", {10, 74, 150, 24}).In("分组框_外框").SetInputStyle(kit::kInputMasked));
    // The text carries a CRLF line break across two lines, for the multiline box.
    form.Add(kit::EditBox("编辑框_说明", {10, 104, 150, 60}, "第一行\r\n第二行")
                 .In("分组框_外框")
                 .SetMultiline(true));
    form.Add(kit::EditBox("编辑框_只读", {10, 170, 150, 24}, "不可改").In("分组框_外框").SetReadOnly(true));
    form.Add(kit::ComboBox("组合框_类型", {200, 50, 120, 24})
                 .In("分组框_外框")
                 .SetItems({{"月卡", 1}, {"周卡", 2}, {"天卡", std::nullopt}})
                 .SetSelected(2));
    form.Add(kit::CheckBox("选择框_记住", {200, 80, 100, 24}, "记住密码").In("分组框_外框"));
    form.Add(kit::TabControl("选择夹_页", {200, 110, 200, 60})
                 .In("分组框_外框")
                 .SetTabs({"基本", "高级"})
                 .SetSelected(1));
    form.Add(kit::Canvas("画板_验证码", {330, 50, 80, 30}).In("分组框_外框"));
    kit::Control list = kit::ReportList("超级列表框_列表", {10, 200, 400, 110});
    list.In("分组框_外框").SetCheckColumn(true);
    // The middle column 编号 has width 0.
    list.AddColumn("卡密", 160).AddColumn("编号", 0).AddColumn("状态", 80);
    // Rows and columns count from 1. For example, row 2 gets "KEY-0002", "2" and "未使用".
    for (int r = 1; r <= 3; ++r) {
        list.AddRow();
        list.SetCell(r, 1, "KEY-000" + std::to_string(r))
            .SetCell(r, 2, std::to_string(r))
            .SetCell(r, 3, "未使用");
    }
    // Coloured, disabled and checked states sit on different rows, so each can be checked on its
    // own.
    list.SetCellColour(2, 3, kit::Rgb(255, 0, 0)).SetCellEnabled(3, 3, false).SetRowChecked(2, true);
    form.Add(std::move(list));
    form.Add(kit::Label("标签_隐藏", {10, 300, 80, 16}, "看不见").In("分组框_外框").SetVisible(false));
    form.Add(kit::Button("按钮_禁用", {300, 300, 80, 16}, "禁用").In("分组框_外框").SetEnabled(false));
    // The tray icon has no parent and no rectangle.
    form.Add(kit::TrayIcon("托盘图标_全局").SetText("控件样本").SetVisible(true));

    LogEvents(form, log, "编辑框_用户名", {EventKind::TextChanged, EventKind::FocusIn, EventKind::FocusOut});
    LogEvents(form, log, "编辑框_说明", {EventKind::TextChanged});
    LogEvents(form, log, "按钮_确定", {EventKind::Click, EventKind::MousePress, EventKind::MouseRelease});
    LogEvents(form, log, "按钮_禁用", {EventKind::Click});
    LogEvents(form, log, "标签_标题",
              {EventKind::MousePress, EventKind::MouseRelease, EventKind::Click, EventKind::DoubleClick,
               EventKind::MouseEnter, EventKind::MouseLeave});
    LogEvents(form, log, "组合框_类型", {EventKind::SelectionChanged});
    LogEvents(form, log, "选择框_记住", {EventKind::Click});
    LogEvents(form, log, "选择夹_页", {EventKind::SelectionChanged});
    LogEvents(form, log, "超级列表框_列表",
              {EventKind::CellClick, EventKind::CellSecondGesture, EventKind::RowCheckChanged});
    LogEvents(form, log, "托盘图标_全局", {EventKind::MouseRelease});
    // An empty control name binds window-level events: moves, activation and destruction.
    LogEvents(form, log, "",
              {EventKind::Moved, EventKind::Activated, EventKind::Deactivated, EventKind::Destroyed});
    // Tab in the user-name box gives the password box the focus.
    form.On("编辑框_用户名", EventKind::KeyPress, [&log](kit::Window& w, const kit::Event& e) {
        log.push_back(Describe(e));
        // Tab moves the focus to the password box; the key press itself is logged first.
        if (e.key == kit::kKeyTab) w.SetFocus("编辑框_密码");
    });
    // The title label drags the window; the canvas draws a small captcha when clicked.
    form.On("分组框_外框", EventKind::MousePress, [](kit::Window& w, const kit::Event&) { w.BeginDrag(); });
    // The drawing order matters: the erase clears what an earlier click drew, then text, a
    // diagonal line across the 80 by 30 canvas and a point are drawn on top.
    form.On("画板_验证码", EventKind::Click, [](kit::Window& w, const kit::Event&) {
        w["画板_验证码"]
            .CanvasErase(kit::Rgb(255, 255, 255))
            .CanvasText(4, 4, "AB12", kit::Rgb(0, 0, 0), {.size = 16})
            .CanvasLine(0, 0, 80, 30, kit::Rgb(200, 0, 0))
            .CanvasPoint(40, 15, kit::Rgb(0, 0, 200));
    });
    return form;
}

kit::Form Nested() {
    kit::Form form(kNestedForm, "", 300, 200);
    // Two levels of nested group boxes, with a label inside the inner one, each with its own fade
    // setting.
    form.Add(kit::GroupBox("分组框_提示框", {20, 20, 200, 100}).SetFade(128));
    form.Add(kit::GroupBox("分组框_底层白", {5, 5, 190, 90})
                 .In("分组框_提示框")
                 .SetColour(kit::Rgb(255, 255, 255)));
    form.Add(kit::Label("标签_伪提示", {5, 5, 180, 80}, "提示文字").In("分组框_底层白").SetFade(0));
    form.Add(kit::TabControl("选择夹_设置", {10, 130, 280, 60}).SetTabs({"一", "二"}));
    // The label's parent is a tab control, not a group box.
    form.Add(kit::Label("标签_页内", {10, 30, 100, 20}, "页内文字").In("选择夹_设置"));
    return form;
}

kit::Form Popup(std::vector<std::string>& log) {
    kit::Form form(kPopupForm, "弹出", 120, 80);
    form.Add(kit::Label("标签_内容", {0, 0, 120, 50}, "内容"));
    form.Add(kit::Button("按钮_关闭", {0, 50, 120, 30}, "关闭"));
    form.On("按钮_关闭", EventKind::Click, [&log](kit::Window& w, const kit::Event&) {
        // The log entry records what w.alive() reports after Destroy returns, while the handler is
        // still running.
        w.Destroy();
        log.push_back(w.alive() ? "popup still alive" : "popup closed by its button");
    });
    // Deactivation both logs and destroys the popup, so it closes when the focus leaves it.
    form.OnWindow(EventKind::Deactivated, [&log](kit::Window& w, const kit::Event&) {
        log.push_back("popup deactivated");
        w.Destroy();
    });
    return form;
}

}  // namespace

// Each form is built with the same log, so one log collects events from all three forms.
void RegisterSampleForms(kit::FormRegistry& forms, std::vector<std::string>& log) {
    forms.Add(AllKinds(log));
    forms.Add(Nested());
    forms.Add(Popup(log));
}

}  // namespace qt_tests
