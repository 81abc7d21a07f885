// A number the service sent in a list row goes back as that one field, whatever it holds: a
// reply cannot add fields to the requests made from its rows.
#include <gtest/gtest.h>

#include "core/protocol.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "standin/wire.h"
#include "support/console_driver.h"

namespace {

using core::Role;

// The list reply with "&page=9" after the first field of every row.
standin::ScriptedReply WithFieldSyntaxInNumbers(std::string_view reply) {
    core::ListPageData page;
    if (!core::ReadListPage(reply, page)) return {.bytes = standin::ReplyBytes(reply)};
    std::string rows;
    for (const auto& row : page.rows) {
        if (!rows.empty()) rows += "</h>";
        for (std::size_t i = 0; i < row.size(); ++i)
            rows += (i > 0 ? "</f>" : "") + row[i] + (i == 0 ? "&page=9" : "");
    }
    return {.bytes = standin::ReplyBytes(rows + "</y>" + page.pageCount)};
}

TEST(RequestFieldsFromReplies, ANumberCellWithFormSyntaxStaysOneField) {
    testing_support::ConsoleDriver d;
    ASSERT_TRUE(d.standin().LogIn(Role::Developer));
    d.standin().service().ReshapeEveryReply(WithFieldSyntaxInNumbers);
    const kit::Handle page = d.Open(software::kSoftwareListWindow);
    ASSERT_EQ(d.Ctl(page, "超级列表框_软件列表").Cell(1, 2), "1001&page=9");

    d.ClickCell(page, "超级列表框_软件列表", 1, 13);  // 删除
    d.Click(page, "超级按钮_程序列表继续删除");
    const auto sent = d.RequestsFor(software::kSoftwareRecordPages.remove);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].fields.size(), 2u) << sent[0].rawBody;
    EXPECT_EQ(sent[0].fields[1].key, "number");
    EXPECT_EQ(sent[0].fields[1].value, "1001&page=9");
}

}  // namespace
