// "新增卡密": the generation dialog of card keys, on the shared generator. The agent's has no paid
// generation and its own text for "-107".
#include "cards/card_key_pages.h"
#include "cards/card_registrations.h"
#include "cards/cards_forms.h"
#include "cards/key_generator.h"
#include "console/form_names.h"

namespace cards {

void RegisterCardKeyCreateDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    // The roles differ only in the paid-generation option and the text for "-107".
    const bool developer = role == core::Role::Developer;
    GeneratorVariant variant;
    variant.role = role;
    variant.formName = console::TwinFormName(kCardKeyCreateDialog, role);
    variant.word = "新增卡密";
    variant.lengths = {{"8位", "1", 2}, {"16位", "2", 4}, {"32位", "3", 6}};
    // Only the developer's dialog gets the paid-generation option; the agent's leaves the options
    // empty.
    if (developer) {
        variant.options = {{"付费生成", "付费生成卡密,每张卡密0.1元", "pay", "图片框EX_付费生成",
                            "超过最大生成数后可勾选此选项来额外生成卡密."}};
    }
    variant.pageName = std::string(CardKeyPagesOf(role).create);
    variant.remarkTooLong = "卡密备注不能大于100字符";
    variant.noLength = "请选择卡密长度";
    // Each failure code the service may reply with is paired with its message; all but "-107" read
    // the same for both roles.
    variant.failures = {
        {"-101", "生成卡密失败,用户提交数据非法或登录超时."},
        {"-102", "生成卡密失败,用户已在异地登录."},
        {"-103", "生成卡密失败,该用户不存在."},
        {"-104", "生成卡密失败,用户程序不存在."},
        {"-105", "生成卡密失败,已达到最大生成数量."},
        {"-106", "生成卡密失败,当前钱包余额不足."},
        {"-107", developer ? "生成卡密失败,当前没有购买此卡类型的权限." : "生成卡密失败,没有购买此卡权限."},
    };
    variant.retry = "生成卡密失败,请重试";
    variant.tipAt = {39, 185};
    // The dialog is registered under the console's twin name, the same name the list page's create
    // button looks up.
    RegisterKeyGenerator(forms, state, variant);
}

}  // namespace cards
