// List replies as the stand-in writes them: rows of a page, the page count, pages out of range.
#include <gtest/gtest.h>

#include "standin/list_reply.h"

namespace {

TEST(ListReply, RowsOfThePageAskedAndThePageCount) {
    const std::vector<std::string> rows{"a", "b", "c", "d", "e"};
    struct Case {
        std::int64_t page;
        const char* reply;
    };
    for (const Case& c : {Case{1, "a</h>b</y>3"}, Case{3, "e</y>3"}, Case{0, "a</h>b</y>3"},
                          Case{-4, "a</h>b</y>3"}, Case{4, "</y>3"}}) {
        EXPECT_EQ(standin::PagedReply(rows, c.page, 2), c.reply) << c.page;
    }
    EXPECT_EQ(standin::PagedReply({}, 1, 12), "</y>0");
    EXPECT_EQ(standin::JoinFields({"1", "", "甲"}), "1</f></f>甲");
    EXPECT_EQ(standin::JoinFields({}), "");
}

}  // namespace
