// The whole of one feedback message ("用户留言"), opened from either console's feedback list: the
// message box's template filled with the content, the writer and the time.
#include "software/feedback_message.h"
#include "software/interface_and_extra_forms.h"
#include "software/interface_and_extra_parts.h"
#include "ui/dialog_frame.h"
#include "ui/dialog_furniture.h"
#include "ui/list_page_state.h"

namespace software {
namespace {

constexpr const char* kMessageBox = "编辑框_留言内容";

void ShowMessage(kit::Window& dialog) {
    std::map<std::string, std::string>& kept = ui::Frame(dialog).kept;
    kit::Control& box = dialog[kMessageBox];
    box.SetText(FillFeedbackMessage(box.text(), kept["留言内容"], kept["用户名"], kept["留言时间"]));
}

}  // namespace

void RegisterFeedbackViewDialog(kit::FormRegistry& forms, core::ClientState& state) {
    kit::Form form = ui::DialogForm(kFeedbackViewDialog, "用户留言", 600, 430);
    form.Add(kit::EditBox(kMessageBox, {20, 62, 560, 300}, std::string(kFeedbackMessageTemplate))
                 .SetBorder(true)
                 .SetMultiline(true)
                 .SetReadOnly(true));
    form.Add(ui::CloseButton({250, 378, 100, 34}));
    ui::DialogSpec spec;
    spec.handOver = ui::HandOverRule::JsonObject;
    spec.members = {{"用户名"}, {"留言时间"}, {"留言内容"}};
    spec.onCreated = ShowMessage;
    spec.sampleHandOver =
        R"({"用户名":"user101","留言时间":"2024-09-11 11:05:00","留言内容":"登录的时候提示机器码错误,怎么处理?"})";
    ui::AttachDialog(form, std::move(spec), state);
    forms.Add(std::move(form));
}

}  // namespace software
