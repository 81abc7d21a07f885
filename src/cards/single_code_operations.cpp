// The operations the single-code page's panel runs: delete one code or the checked codes, disable
// and enable one code. Each sends the software and the code (or codes, each followed by "</f>")
// recorded when it was asked for, and reports the reply word for word.
#include "cards/single_code_list.h"
#include "cards/single_code_pages.h"
#include "ui/list_page_spec.h"

namespace cards::code_list {
namespace {

std::vector<ui::Field> PendingFields() {
    return {ui::Raw("number", ui::Pending("number")), ui::Encoded("name", ui::Pending("name"))};
}

core::ActionMessages DeleteMessages(const Variant& variant) {
    core::ActionMessages messages{"单码删除成功",
                                  {{"-101", "单码删除失败,提交数据不合法或登录过期."},
                                   {"-102", "单码删除失败,该账户已在异地登录."},
                                   {"-103", "单码删除失败,程序不存在或请重试."},
                                   {"-104", "单码删除失败,单码不存在."}},
                                  "单码删除失败,请重试."};
    if (variant.agentCodes) messages.codes.push_back({"-105", "单码删除失败,当前没有删除用户的权限."});
    return messages;
}

core::ActionMessages StateMessages(const Variant& variant) {
    core::ActionMessages messages{"单码编辑成功.",
                                  {{"-101", "单码编辑失败,数据提交不合法或登录已过期."},
                                   {"-102", "单码编辑失败,该账户已在异地登录."},
                                   {"-103", "单码编辑失败,程序不存在,请重试."}},
                                  "单码编辑失败,请重试."};
    if (variant.agentCodes) messages.codes.push_back({"-104", "单码编辑失败,当前没有用户状态操作权限."});
    return messages;
}

// "禁用" sends state "1", "启用" state "0".
ui::Operation SetState(const Variant& variant, std::string name, std::string state) {
    ui::Operation operation;
    operation.name = std::move(name);
    operation.pageName = std::string(SingleCodePagesOf(variant.role).state);
    operation.fields = PendingFields();
    operation.fields.push_back(ui::Raw("state", ui::Fixed(std::move(state))));
    operation.messages = StateMessages(variant);
    operation.reload = ui::Reload::ShownPage;
    return operation;
}

}  // namespace

std::vector<ui::Operation> Operations(const Variant& variant) {
    ui::Operation remove;
    remove.name = kDeleteOperation;
    remove.pageName = std::string(SingleCodePagesOf(variant.role).remove);
    remove.fields = PendingFields();
    remove.messages = DeleteMessages(variant);
    remove.reload = ui::Reload::ShownPage;
    return {std::move(remove), SetState(variant, kDisableOperation, "1"),
            SetState(variant, kEnableOperation, "0")};
}

}  // namespace cards::code_list
