#pragma once
// The in-page confirmation panel: a group box with a fixed prompt and the buttons "继续操作" and
// "取消操作". Showing it fades the group box, the prompt and both buttons in by 10 per step with a
// 10 ms pause after each step; hiding fades them out the same way and then hides the group box.
// A panel that is moved into place before it shows takes 25 steps, a panel shown where the form put
// it takes 26; the kit keeps every fade within 0..255.
#include <optional>
#include <string>

#include "kit/form.h"
#include "kit/window.h"

namespace ui {

// The prompts the forms use.
inline constexpr const char* kPromptCurrentOperation = "您正在进行当前操作\r\n\r\n是否继续？";
inline constexpr const char* kPromptDelete = "您正在进行删除操作\r\n\r\n是否继续？";
inline constexpr const char* kPromptDeleteUser = "您正在进行删除用户操作\r\n\r\n是否继续？";
inline constexpr const char* kPromptCurrentUserOperation = "您正在进行当前用户操作\r\n\r\n是否继续？";

// What "取消操作" forgets besides hiding the panel.
enum class CancelPolicy {
    KeepPending,  // the pending operation and its keys stay
    ClearKeys,    // the keys are emptied, the operation's name stays
    ClearAll,     // both are emptied
};

struct ConfirmPanelSpec {
    std::string group = "分组框_确认框";
    std::string prompt = "标签_确认提示";
    std::string continueButton = "超级按钮_继续操作";
    std::string cancelButton = "超级按钮_取消操作";
    // Where the panel is moved before it shows; none = it stays where the form put it.
    std::optional<kit::Point> moveTo;
    CancelPolicy cancel = CancelPolicy::ClearKeys;

    int Steps() const { return moveTo ? 25 : 26; }
};

void ShowConfirmPanel(kit::Window& window, const ConfirmPanelSpec& panel);
void HideConfirmPanel(kit::Window& window, const ConfirmPanelSpec& panel);

// The panel's size, and its buttons' places in it.
inline constexpr int kConfirmPanelWidth = 311;
inline constexpr int kConfirmPanelHeight = 144;
inline constexpr kit::Rect kConfirmCancelPlace{25, 85, 95, 35};
inline constexpr kit::Rect kConfirmContinuePlace{190, 85, 95, 35};

// Adds the panel's four controls to a form, the group box at `at`: hidden, fully clear, the prompt
// as its fixed text, below it "取消操作" on the left and "继续操作" on the right (or the given
// captions).
void AddConfirmPanel(kit::Form& form, const ConfirmPanelSpec& panel, kit::Point at, const std::string& prompt,
                     const std::string& continueCaption = "继续操作",
                     const std::string& cancelCaption = "取消操作");

}  // namespace ui
