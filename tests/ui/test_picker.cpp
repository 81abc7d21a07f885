// The software picker (keeping and skipping rows, what an empty picker sends), the stand-in's
// software-name pages behind it, and the name filter boxes.
#include "test_list_frame_fixture.h"
#include "ui/software_picker.h"

namespace frame_tests {
namespace {

// Item mirrors a combo entry's text and optional number, so whole item lists can be compared with
// ==.
struct Item {
    std::string text;
    std::optional<std::int64_t> value;
    bool operator==(const Item&) const = default;
};

std::vector<Item> Items(const kit::Control& combo) {
    std::vector<Item> items;
    for (const auto& item : combo.items()) items.push_back({item.text, item.value});
    return items;
}

// Rows are split on "</h>" and fields on "</f>". Skip keeps 甲, 丁 and 己: 己's "abc" becomes 0, while
// 乙 (one field), 丙 (three fields) and 戊 (empty number) are left out. Keep also lists 乙, 丙 and 戊
// without a number. Both drop the empty row between 乙 and 丙.
TEST(SoftwarePicker, KeepingAndSkippingPickersTreatOddRowsAsTheirWindowsSay) {
    const std::string reply = "甲</f>1001</h>乙</h></h>丙</f>x</f>y</h>丁</f>1004</h>戊</f></h>己</f>abc";
    struct Case {
        ui::PickerRows rows;
        std::vector<Item> items;
    };
    const Case cases[] = {
        {ui::PickerRows::Skip, {{"甲", 1001}, {"丁", 1004}, {"己", 0}}},
        {ui::PickerRows::Keep, {{"甲", 1001}, {"乙", {}}, {"丙", {}}, {"丁", 1004}, {"戊", {}}, {"己", 0}}},
    };
    for (const Case& c : cases) {
        // "旧的" is added first so the test shows the fill replaces what was there. selected()
        // counts from one, so 1 is the first new item.
        kit::Control combo = kit::ComboBox("组合框_程序名称", {});
        combo.AddItem("旧的", 1);
        ui::FillPickerFromReply(combo, reply, c.rows);
        EXPECT_EQ(Items(combo), c.items);
        EXPECT_EQ(combo.selected(), 1);
    }
}

// The empty reply and the codes "-101" and "-102" clear the picker, including the old item, and
// selection falls to 0.
TEST(SoftwarePicker, AnEmptyOrFailedReplyLeavesThePickerEmpty) {
    for (const char* reply : {"", "-101", "-102"}) {
        for (ui::PickerRows rows : {ui::PickerRows::Skip, ui::PickerRows::Keep}) {
            kit::Control combo = kit::ComboBox("组合框_程序名称", {});
            combo.AddItem("旧的", 1);
            ui::FillPickerFromReply(combo, reply, rows);
            EXPECT_TRUE(combo.items().empty()) << reply;
            EXPECT_EQ(combo.selected(), 0);
        }
    }
}

// Names are split on "</f>" only and kept exactly, '&' included. Each name gets an item without a
// number, and an empty reply clears the box with nothing selected.
TEST(NameFilterBox, OneItemPerNameInReplyOrderWithTheFirstSelected) {
    kit::Control combo = kit::ComboBox("组合框_代理", {});
    ui::FillNameListFromReply(combo, "张三</f>李&四</f>王五");
    EXPECT_EQ(Items(combo), (std::vector<Item>{{"张三", {}}, {"李&四", {}}, {"王五", {}}}));
    EXPECT_EQ(combo.selected(), 1);
    ui::FillNameListFromReply(combo, "");
    EXPECT_TRUE(combo.items().empty());
    EXPECT_EQ(combo.selected(), 0);
}

using PickerOnPage = FrameTest;

// Opening the developer page asks the software-name page once; the three demo programs come back
// with numbers 1001 to 1003.
TEST_F(PickerOnPage, TheStandInAnswersEachConsoleWithItsOwnSoftware) {
    kit::Handle page = OpenPage();
    EXPECT_EQ(Items(Ctl(page, kPicker)),
              (std::vector<Item>{{"演示网络验证", 1001}, {"演示卡密工具", 1002}, {"演示测试版", 1003}}));
    const auto asked = RequestsFor("fz1pkdyz7q62apt9");
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].fields.size(), 1u);  // the token and nothing else
    EXPECT_EQ(asked[0].fields[0].key, "token");

    EXPECT_EQ(standin().service().Handle(Role::Developer, "fz1pkdyz7q62apt9", "token=an-unknown-token"),
              "-101");
}

// With an empty names reply the picker has no item, and both the names page and the list page are
// sent number "0".
TEST_F(PickerOnPage, AnEmptyPickerAndAnItemWithoutANumberSendZero) {
    QueueReply(Role::Developer, "fz1pkdyz7q62apt9", "");
    kit::Handle page = OpenPage();
    EXPECT_TRUE(Ctl(page, kPicker).items().empty());
    EXPECT_EQ(RequestsFor(kNamesPage)[0].Value("number"), "0");
    EXPECT_EQ(RequestsFor(kListPage)[0].Value("number"), "0");
    // The window holding the page is destroyed so the next OpenPage builds a new page that reads
    // the queued reply.
    desktop().Destroy(Win(page).parent());

    QueueReply(Role::Developer, "fz1pkdyz7q62apt9", "未编号软件</h>演示网络验证</f>1001");
    page = OpenPage();  // a keeping picker: the row without a number is item 1
    EXPECT_EQ(RequestsFor(kListPage).back().Value("number"), "0");
    // Selecting item 2 reloads the list with 1001; going back to the unnumbered item 1 sends "0"
    // again.
    Select(page, kPicker, 2);
    EXPECT_EQ(RequestsFor(kListPage).back().Value("number"), "1001");
    Select(page, kPicker, 1);
    EXPECT_EQ(RequestsFor(kListPage).back().Value("number"), "0");
}

// Under Skip the unnumbered row never becomes an item. 演示网络验证 is then item 1, and its 1001 goes
// out on the first list request.
TEST_F(PickerOnPage, ASkippingPickerLeavesRowsWithoutANumberOut) {
    ui::ListPageSpec spec = PageSpec();
    spec.picker->rows = ui::PickerRows::Skip;
    QueueReply(Role::Developer, "fz1pkdyz7q62apt9", "未编号软件</h>演示网络验证</f>1001");
    kit::Handle page = OpenPage(spec);
    EXPECT_EQ(Items(Ctl(page, kPicker)), (std::vector<Item>{{"演示网络验证", 1001}}));
    EXPECT_EQ(RequestsFor(kListPage).back().Value("number"), "1001");
}

}  // namespace
}  // namespace frame_tests
