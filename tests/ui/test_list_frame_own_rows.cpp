// A list without pages whose reply is not rows (a JSON object of named values) makes its rows with
// the declaration's reader; a reply the reader refuses leaves the list as it is.
#include <algorithm>

#include "core/json_object.h"
#include "test_list_frame_fixture.h"
#include "ui/page_furniture.h"
#include "ui/page_placement.h"

namespace frame_tests {
namespace {

using namespace ui;

constexpr const char* kValuesPage = "frametestvals001";

// Always makes three rows, for "甲", "乙" and "丙", in that order; a name missing from the object
// yields "" (the test expects "乙" empty). Any reply that does not parse as a JSON object is
// refused with nullopt.
std::optional<std::vector<std::vector<std::string>>> NamedValues(const std::string& reply) {
    core::JsonObject values;
    if (!values.Parse(reply) || values.Kind() != core::JsonKind::Object) return std::nullopt;
    std::vector<std::vector<std::string>> rows;
    for (const char* name : {"甲", "乙", "丙"}) rows.push_back({name, values.GetText(name)});
    return rows;
}

class OwnRows : public FrameTest {
  protected:
    // Strips paging controls, actions, operations and the confirm panel, since a reader on a list
    // with pages fails the form check tested below.
    ListPageSpec ValuesSpec() {
        ListPageSpec spec = PageSpec();
        spec.pageName = kValuesPage;
        spec.fields = {Raw("number", PickedSoftware())};
        spec.columns = {{"序号", 50, RowNumber()}, {"名称", 100, FieldText(1)}, {"值", 100, FieldText(2)}};
        spec.rowFields = 2;
        spec.pageLabel.clear();
        spec.previousButton.clear();
        spec.nextButton.clear();
        spec.actions.clear();
        spec.operations.clear();
        spec.confirm.reset();
        spec.readRows = NamedValues;
        return spec;
    }
};

// The reply echoes the picked number into "甲" ("1001" for the first software) and carries "丁",
// which the reader ignores.
TEST_F(OwnRows, TheReaderMakesTheRowsAndARefusedReplyChangesNothing) {
    standin().service().AddPage(Role::Developer, kValuesPage, [](standin::PageContext& c) {
        return R"({"甲":")" + c.request.Value("number") + R"(","丙":"3","丁":"4"})";
    });
    const kit::Handle page = OpenPage(ValuesSpec());
    const auto rows = Rows(page, kList);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "甲", "1001"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2", "乙", ""}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"3", "丙", "3"}));

    // Each refused reply, including "</y>0", leaves the earlier three rows unchanged.
    for (const char* reply : {"-101", "", "[1]", "</y>0"}) {
        QueueReply(Role::Developer, kValuesPage, reply);
        Click(page, kRefresh);
        EXPECT_EQ(Rows(page, kList), rows) << reply;
    }
    // Picking entry 2 requests again with number "1002", which then shows in the value column.
    Select(page, kPicker, 2);
    EXPECT_EQ(Column(page, 3)[0], "1002");
}

// The unmodified PageSpec keeps its label and page buttons, so adding a reader must produce this
// problem.
TEST_F(OwnRows, AReaderOnAListWithPagesFailsTheFormCheck) {
    ListPageSpec spec = PageSpec();
    spec.readRows = NamedValues;
    kit::Form form(kPageForm, "测试列表", kPageWidth, kPageHeight);
    AttachListPage(form, spec, state());
    const auto problems = form.Problems();
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const std::string& problem) {
        return problem.find("the list reads its own rows but has pages") != std::string::npos;
    })) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace frame_tests
