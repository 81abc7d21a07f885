// "新增单码": the generation dialog of single codes, on the shared generator. Its 5-character
// codes take no prefix; the developer's has paid and activated generation, the agent's neither.
#include "cards/card_registrations.h"
#include "cards/cards_forms.h"
#include "cards/key_generator.h"
#include "cards/single_code_pages.h"
#include "console/form_names.h"

namespace cards {

void RegisterSingleCodeCreateDialog(kit::FormRegistry& forms, core::ClientState& state, core::Role role) {
    // Agents get both role-specific changes below: no generation options and an extra failure
    // code.
    const bool developer = role == core::Role::Developer;
    GeneratorVariant variant;
    variant.role = role;
    variant.formName = console::TwinFormName(kSingleCodeCreateDialog, role);
    variant.word = "新增单码";
    // The 5-character code has no longest prefix, so checking it empties the prefix box before
    // sending; 16 and 32 characters allow 4 and 6 GBK bytes; "1" to "3" go as `length`, and 32 is
    // checked when the dialog opens.
    variant.lengths = {{"5位", "1", std::nullopt}, {"16位", "2", 4}, {"32位", "3", 6}};
    // Each option adds a form row with a help picture and sends its field as a flag, so the
    // agent's form keeps only the six fixed rows.
    if (developer) {
        variant.options = {
            {"付费生成", "付费生成卡密,每张卡密0.1元", "pay", "图片框EX_付费生成",
             "超过最大生成数后可勾选此选项来额外生成卡密."},
            {"生成激活", "激活 注:生成后即有过期时间", "on", "图片框EX_付费生成1",
             "生成后即有到期时间,而不需要第一次登录后才激活,默认不勾选是第一次登录后再激活."},
        };
    }
    variant.pageName = std::string(SingleCodePagesOf(role).create);
    variant.remarkTooLong = "单码备注不能大于100字符";
    variant.noLength = "请选择单码长度";
    variant.failures = {
        {"-101", "生成单码失败,用户提交数据非法或登录超时."},
        {"-102", "生成单码失败,用户已在异地登录."},
        {"-103", "生成单码失败,该用户不存在."},
        {"-104", developer ? "生成单码失败,用户程序不存在." : "生成单码失败,用户程序不存在或存在异常."},
        {"-105", "生成单码失败,已达到最大生成数量."},
        {"-106", "生成单码失败,当前钱包余额不足."},
    };
    // Agents may lack permission for a card type, so "-107" is theirs alone; any reply outside the
    // list shows the retry text.
    if (!developer) variant.failures.push_back({"-107", "生成单码失败,没有购买此卡权限."});
    variant.retry = "生成单码失败,请重试";
    variant.tipAt = {39, 275};
    RegisterKeyGenerator(forms, state, variant);
}

}  // namespace cards
