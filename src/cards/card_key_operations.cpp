// The row operations the confirmation panel runs: delete one key, delete the checked keys, change a
// key, refund a key. Each sends the key (or keys, each followed by "</f>") and the software that
// were recorded when the operation was asked for, and reports the reply word for word.
#include "cards/card_key_list.h"
#include "cards/card_key_pages.h"
#include "cards/cards_forms.h"
#include "core/text_ops.h"
#include "kit/desktop.h"
#include "ui/frame_toast.h"
#include "ui/list_page.h"
#include "ui/list_page_state.h"

namespace cards::card_list {
namespace {

constexpr const char* kChangeRetry = "卡密换卡失败,请重试.";

std::vector<ui::Field> PendingFields() {
    return {ui::Raw("number", ui::Pending("number")), ui::Encoded("card", ui::Pending("card"))};
}

core::ActionMessages DeleteMessages(const Variant& variant) {
    core::ActionMessages messages{"卡密删除成功.",
                                  {{"-101", "卡密删除失败,提交数据不合法."},
                                   {"-102", "卡密删除失败,用户已在异地登录."},
                                   {"-103", "卡密删除失败,程序不存在."},
                                   {"-104", "卡密删除失败,卡密不存在."}},
                                  "卡密删除失败,请重试."};
    if (variant.agentCodes) messages.codes.push_back({"-105", "卡密删除失败,当前没有删除权限."});
    return messages;
}

core::ActionMessages RefundMessages(const Variant& variant) {
    core::ActionMessages messages{"卡密退卡成功.",
                                  {{"-103", "卡密退卡失败,卡密不存在."},
                                   {"-104", "卡密退卡失败,卡密已经使用."},
                                   {"-105", "卡密退卡失败,卡密已经退卡."},
                                   {"-106", "卡密退卡失败,卡密已经换卡."}},
                                  "卡密退卡失败,请重试."};
    if (variant.agentCodes) messages.codes.push_back({"-107", "卡密退卡失败,当前没有权限操作."});
    return messages;
}

std::vector<core::CodeMessage> ChangeCodes(const Variant& variant) {
    std::vector<core::CodeMessage> codes{{"0", kChangeRetry},
                                         {"", kChangeRetry},
                                         {"-101", "卡密换卡失败,提交数据不合法."},
                                         {"-102", "卡密换卡失败,用户已在异地登录."},
                                         {"-103", "卡密换卡失败,程序不存在."},
                                         {"-104", "卡密换卡失败,卡密不存在."},
                                         {"-105", "此卡密已换卡或退卡."},
                                         {"-106", "此卡密已超过换卡时间."}};
    if (variant.agentCodes) codes.push_back({"-107", "此卡密已超过换卡次数."});
    return codes;
}

// "-" and digits only: a code, never a key.
bool IsNegativeCode(const std::string& reply) {
    return reply.size() > 1 && reply.front() == '-' && core::IsDigitsOnly(std::string_view(reply).substr(1));
}

// A replacement key: the view shows it, and the list reloads at the page on show. No toast.
void ShowReplacement(kit::Window& window, const std::string& key) {
    ui::FrameState* frame = ui::FrameOf(window);
    if (!frame || !frame->client) return;
    frame->client->handOver = key;
    ui::ReloadList(window, ui::Reload::ShownPage);
    window.desktop().Open(kCardKeyViewDialog, 0);
}

ui::Operation Delete(const Variant& variant, std::string name) {
    ui::Operation operation;
    operation.name = std::move(name);
    operation.pageName = std::string(CardKeyPagesOf(variant.role).remove);
    operation.fields = PendingFields();
    operation.messages = DeleteMessages(variant);
    operation.reload = ui::Reload::ShownPage;
    return operation;
}

ui::Operation Change(const Variant& variant) {
    ui::Operation operation;
    operation.name = kChangeOperation;
    operation.pageName = std::string(CardKeyPagesOf(variant.role).change);
    operation.fields = PendingFields();
    operation.handleReply = [variant](kit::Window& window, const std::string& reply) {
        const ChangeReply outcome = ReadChangeReply(reply, variant);
        if (outcome.replaced) {
            ShowReplacement(window, reply);
        } else {
            ui::Toast(window, outcome.message);
        }
    };
    return operation;
}

ui::Operation Refund(const Variant& variant) {
    ui::Operation operation;
    operation.name = kRefundOperation;
    operation.pageName = std::string(CardKeyPagesOf(variant.role).refund);
    operation.fields = PendingFields();
    operation.messages = RefundMessages(variant);
    operation.reload = ui::Reload::ShownPage;
    return operation;
}

}  // namespace

ChangeReply ReadChangeReply(const std::string& reply, const Variant& variant) {
    for (const core::CodeMessage& code : ChangeCodes(variant)) {
        if (reply == code.code) return {false, code.message};
    }
    // A code the table does not list, or an error page, is no key.
    if (IsNegativeCode(reply) || reply.find('<') != std::string::npos) return {false, kChangeRetry};
    return {true, {}};
}

std::vector<ui::Operation> Operations(const Variant& variant) {
    ui::Operation batch = Delete(variant, kBatchDeleteOperation);
    batch.afterSuccess = [](kit::Window& window) { window[kSelectAll].SetChecked(false); };
    return {Delete(variant, kDeleteOperation), std::move(batch), Change(variant), Refund(variant)};
}

}  // namespace cards::card_list
