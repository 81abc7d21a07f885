#pragma once
// The single-code page as an operator reaches it: log in, open "单码列表" from the "用户" group of
// the console's navigation, then work the page by control name against the stand-in.
#include <ctime>

#include "card_page_fixture.h"
#include "cards/single_code_pages.h"

namespace cards_tests {

inline constexpr const char* kCodeList = "超级列表框_单码列表";
inline constexpr const char* kCodeLabel = "标签_单码列表_记录页数";
inline constexpr const char* kCodeSelectAll = "选择框_单码列表_选中操作";

inline const cards::SingleCodePages& CodePages(Role role) {
    return cards::SingleCodePagesOf(role);
}
inline std::string ApplicantsPage(Role role) {
    return std::string(cards::CardKeyPagesOf(role).applicants);
}
// "组合框_单码列表_程序名称" / "组合框_代理单码列表_程序名称" ...
inline std::string CodeCombo(Role role, const std::string& what) {
    return std::string("组合框_") + (role == Role::Developer ? "单码列表_" : "代理单码列表_") + what;
}
inline std::string CodeKeyword(Role role) {
    return role == Role::Developer ? "编辑框_单码列表_搜索关键字" : "编辑框_代理单码列表_搜索关键字";
}
inline std::string CodeForm(const std::string& base, Role role) {
    return base + (role == Role::Developer ? ".developer" : ".agent");
}

// 2024-05-01 12:00:00 on the desktop's clock.
inline std::tm FixedNow() {
    std::tm now{};
    now.tm_year = 124;
    now.tm_mon = 4;
    now.tm_mday = 1;
    now.tm_hour = 12;
    return now;
}

class SingleCodePageTest : public CardPageTest {
  protected:
    kit::Handle OpenCodes(Role role) { return OpenFromNavigation(role, "用户", "单码列表"); }

    std::vector<standin::RecordedRequest> CodeListRequests() { return d.RequestsFor(CodePages(role_).list); }
    standin::RecordedRequest LastCodeListRequest() {
        auto requests = CodeListRequests();
        EXPECT_FALSE(requests.empty());
        return requests.empty() ? standin::RecordedRequest{} : requests.back();
    }
    std::string CodeCell(int row, int column) { return d.Ctl(page_, kCodeList).Cell(row, column); }
    int CodeRows() { return d.Ctl(page_, kCodeList).rowCount(); }
    // Asks for an operation of a row and answers the panel with "继续操作".
    void ConfirmCode(int row, int column) {
        d.ClickCell(page_, kCodeList, row, column);
        d.Click(page_, kContinue);
    }
    // The first row whose state cell reads `state`; 0 when the page shows none.
    int FirstRowInState(const std::string& state) {
        for (int row = 1; row <= CodeRows(); ++row) {
            if (CodeCell(row, 6) == state) return row;
        }
        return 0;
    }
};

}  // namespace cards_tests
