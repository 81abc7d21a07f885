/*
 * Builds the two home page tables, one for the developer and one for the agent. Each table gives
 * its form name, title and counts page. It also lists its six tiles with positions, value labels,
 * captions and reply members, plus any example-code buttons. HomeVariantOf builds each table once
 * on first use. HomeVariantOfForm maps a window's form name back to its table.
 */
#include "console/home_window_variant.h"

#include "console/form_names.h"
#include "console/page_tables.h"

namespace console {
namespace {

HomeVariant Developer() {
    const core::Role role = core::Role::Developer;
    // The developer tiles sit in rows at tops 245 and 400, below the example-code group, which
    // ends at 40 + 162 = 202. Each tile's reply member equals its caption, except "代理总数", which
    // reads "代理数量". Every tile picture is empty.
    return {role,
            HomeFormName(role),
            HomeTitle(role),
            "pvqwhtkodo4tvts7",
            {
                {"分组框_程序数量", 50, 245, "标签_首页信息_软件数量", "软件数量", "软件数量", ""},
                {"分组框_程序数量1", 430, 245, "标签_首页信息_在线人数", "在线人数", "在线人数", ""},
                {"分组框_程序数量2", 813, 245, "标签_首页信息_代理数量", "代理总数", "代理数量", ""},
                {"分组框_程序数量4", 50, 400, "标签_首页信息_注册用户", "注册用户", "注册用户", ""},
                {"分组框_程序数量5", 432, 400, "标签_首页信息_单码用户", "单码用户", "单码用户", ""},
                {"分组框_程序数量6", 816, 400, "标签_首页信息_今日充值", "今日充值", "今日充值", ""},
            },
            {
                {"按钮_首页信息_易语言模板", "易语言", 15, 85, "e"},
                {"按钮_首页信息_C井模板", "C#", 110, 85, "c#"},
                {"按钮_首页信息_VB6模板", "VB6", 205, 85, "vb6"},
                {"按钮_首页信息_TC6模板", "TC6.2", 300, 85, "tc6"},
                {"按钮_首页信息_按键精灵模板", "按键精灵", 395, 85, "aj"},
                {"按钮_首页信息_按键精灵手机模板", "按键精灵安卓版", 490, 120, "ajapp"},
                {"按钮_首页信息_XS模板", "Xscript", 620, 85, "xs"},
            }};
}

HomeVariant Agent() {
    const core::Role role = core::Role::Agent;
    // With no example-code group, the agent tiles move up to tops 80 and 235. Two captions differ
    // from their members: "代理总数" reads "代理数量" and "单码总量" reads "单码数量". The empty button list means
    // no example-code group is built.
    return {role,
            HomeFormName(role),
            HomeTitle(role),
            "c71a4s15i2to4la0",
            {
                {"分组框_程序数量", 50, 80, "标签_首页信息_软件数量", "软件数量", "软件数量", ""},
                {"分组框_程序数量1", 430, 80, "标签_首页信息_审核数量", "审核数量", "审核数量", ""},
                {"分组框_程序数量2", 815, 80, "标签_首页信息_代理数量", "代理总数", "代理数量", ""},
                {"分组框_程序数量3", 50, 235, "标签_首页信息_单码数量", "单码总量", "单码数量", ""},
                {"分组框_程序数量5", 432, 235, "标签_首页信息_卡密数量", "卡密数量", "卡密数量", ""},
                {"分组框_程序数量6", 815, 235, "标签_首页信息_今日使用", "今日使用", "今日使用", ""},
            },
            {}};
}

}  // namespace

// Same pattern as the console variants. Each table is built once, and any non-developer role gets
// the agent page.
const HomeVariant& HomeVariantOf(core::Role role) {
    static const HomeVariant developer = Developer();
    static const HomeVariant agent = Agent();
    return role == core::Role::Developer ? developer : agent;
}

// Returns null for any form name other than the two home pages.
const HomeVariant* HomeVariantOfForm(const std::string& formName) {
    for (core::Role role : {core::Role::Developer, core::Role::Agent})
        if (HomeVariantOf(role).formName == formName) return &HomeVariantOf(role);
    return nullptr;
}

}  // namespace console
