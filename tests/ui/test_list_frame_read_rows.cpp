// A list whose reply is not rows of fields reads its rows with the declaration's own reader; a
// reply the reader refuses leaves the rows as they are. And edit boxes that open with a hint.
#include <gmock/gmock.h>

#include "core/json_object.h"
#include "test_list_frame_fixture.h"
#include "ui/hint_text.h"
#include "ui/toast.h"

namespace frame_tests {
namespace {

using namespace ui;

// Rows from a JSON object {"甲": "1", "乙": "2", ...}: one row per member, its name and value.
std::optional<std::vector<std::vector<std::string>>> MembersAsRows(const std::string& reply) {
    core::JsonObject object;
    if (!object.Parse(reply) || object.Kind() != core::JsonKind::Object) return std::nullopt;
    std::vector<std::vector<std::string>> rows;
    for (const std::string& name : object.MemberNames()) rows.push_back({name, object.GetText(name)});
    return rows;
}

ListPageSpec JsonPageSpec() {
    ListPageSpec spec;
    spec.pageName = kListPage;
    spec.fields = {Raw("number", PickedSoftware())};
    spec.list = kList;
    spec.columns = {{"序号", 50, RowNumber()}, {"名称", 100, FieldText(1)}, {"数值", 100, FieldText(2)}};
    spec.rowFields = 2;
    spec.readRows = MembersAsRows;
    spec.refreshButton = kRefresh;
    spec.picker = PickerSpec{kPicker, PickerRows::Skip};
    spec.toastAt = kit::Point{424, 295};
    return spec;
}

TEST_F(FrameTest, AListReadByItsOwnReaderFillsItsRowsAndKeepsThemOnARefusedReply) {
    const kit::Handle page = OpenPage(JsonPageSpec());
    // The test list page answers rows, which are no JSON object: nothing is shown.
    EXPECT_TRUE(Rows(page, kList).empty());

    QueueReply(Role::Developer, kListPage, R"({"甲":"1","乙":"2"})");
    Click(page, kRefresh);
    EXPECT_EQ(Rows(page, kList), (std::vector<std::vector<std::string>>{{"1", "甲", "1"}, {"2", "乙", "2"}}));
    EXPECT_EQ(RequestsFor(kListPage).back().Value("number"), "1001");

    for (const char* refused : {"-101", "", "[1,2]", "甲</f>1</y>1"}) {
        QueueReply(Role::Developer, kListPage, refused);
        Click(page, kRefresh);
        EXPECT_EQ(Rows(page, kList).size(), 2u) << refused;
    }
    QueueReply(Role::Developer, kListPage, "{}");
    Click(page, kRefresh);
    EXPECT_TRUE(Rows(page, kList).empty());
}

TEST(HintText, TheHintGoesOnFocusWhenUntouchedAndComesBackWhenTheBoxIsLeftEmpty) {
    testing_support::DesktopDriver d;
    kit::Form form("HintDialog", "", 300, 200);
    form.Add(kit::EditBox("编辑框_名称", {0, 0, 200, 24}, "输入名称"));
    form.Add(kit::EditBox("编辑框_其他", {0, 40, 200, 24}));
    AttachHintText(form, "编辑框_名称", "输入名称");
    EXPECT_EQ(form.Problems(), std::vector<std::string>{});
    d.forms().Add(std::move(form));
    const kit::Handle w = d.Open("HintDialog");

    d.Focus(w, "编辑框_名称");
    EXPECT_EQ(d.Text(w, "编辑框_名称"), "");
    d.Focus(w, "编辑框_其他");
    EXPECT_EQ(d.Text(w, "编辑框_名称"), "输入名称");
    d.Type(w, "编辑框_名称", "甲");
    d.Focus(w, "编辑框_其他");
    EXPECT_EQ(d.Text(w, "编辑框_名称"), "甲") << "a typed text stays";
    d.Type(w, "编辑框_名称", "输入名称x");
    d.Focus(w, "编辑框_其他");
    d.Focus(w, "编辑框_名称");
    EXPECT_EQ(d.Text(w, "编辑框_名称"), "输入名称x") << "only the exact hint is removed";

    kit::Form wrong("HintWrong", "", 300, 200);
    wrong.Add(kit::EditBox("编辑框_名称", {0, 0, 200, 24}));
    AttachHintText(wrong, "编辑框_名称", "输入名称");
    AttachHintText(wrong, "编辑框_缺少", "输入");
    const std::vector<std::string> problems = wrong.Problems();
    EXPECT_THAT(problems,
                ::testing::Contains("HintWrong: the hint box \"编辑框_名称\" does not open with its hint"));
    EXPECT_THAT(problems, ::testing::Contains("HintWrong: the hint box \"编辑框_缺少\" is not on the form"));
}

}  // namespace
}  // namespace frame_tests
