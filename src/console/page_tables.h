#pragma once
// The pages each console's navigation opens: the page label's text, the form of the page window
// and the title that window bears. The switch compares the title of the page on show with a row's
// title to tell whether the chosen page is already there, so the titles follow the windows (the
// developer error-code page is titled "登录日志" and the developer login log "错误代码").
//
// Page form names: a page that both consoles have is one implementation registered twice, under
// TwinFormName(base, role) ("UserListWindow.developer", "UserListWindow.agent"); a page of one
// console only is registered under its base name ("SoftwareListWindow", "AgentSoftwareListWindow").
#include <string>
#include <vector>

#include "core/service_call.h"

namespace console {

struct PageRow {
    std::string label;     // text of the page label (the label's control name is "标签_" + label)
    std::string formName;  // form of the page window
    std::string title;     // title of that page window
};

// The page table of the role's console, in the order of its navigation tables.
const std::vector<PageRow>& PageTable(core::Role role);
// The row of a label text, or null when the console has no such page.
const PageRow* FindPageRow(core::Role role, const std::string& labelText);

// The home page: reached through the home group, not through a page label.
std::string HomeTitle(core::Role role);  // "首页信息" / "代理首页信息"

}  // namespace console
