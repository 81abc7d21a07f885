// The announcement and core data dialogs: one text loaded for the selected software and saved back
// whole, each with its limit and messages; a load that failed closes the dialog, so the failure is
// never saved over the text.
#include "software_fixture.h"

namespace software_tests {
namespace {

// Runs the same four tests over the announcement and core data dialogs. A TextCase holds
// everything the two dialogs differ in, and the suite is instantiated once for each. OpenText
// opens the software list when page_ is unset, then opens the dialog from a row of that list.
// Opening posts a load of token and number that fills the box. Saving posts token, number and the
// encoded text. An accepted save closes the dialog without reloading the list.
struct TextCase {
    const char* form;
    int column;
    const char* box;
    const char* button;
    software::SettingPages pages;
    // The limit counts bytes, and a Chinese character counts as two. With a limit of 500, 499
    // copies of 'a' plus 中 make 501 bytes.
    std::size_t limit;
    std::string tooLong;
    std::vector<ReplyCase> replies;  // "1" first
    std::string loadFailed;          // why the dialog closes when its load gave no text
};

const TextCase kAnnouncement{software::kSoftwareAnnouncementDialog,
                             kAnnouncementColumn,
                             "编辑框_程序公告",
                             "按钮_编辑公告",
                             software::kAnnouncementPages,
                             500,
                             "程序公告不能大于500字符",
                             {{"1", "程序公告保存成功"},
                              {"-101", "修改失败,登录超时或提交数据不合法."},
                              {"-102", "修改失败,当前账户已在异地登录."},
                              {"-103", "程序公告保存失败,请重试."},
                              {"", "程序公告保存失败,请重试."}},
                             "程序公告读取失败,请重试."};
// The core data dialog has its own message for -101 and uses -104 where the announcement uses
// -103.
const TextCase kCoreData{software::kCoreDataDialog,
                         kCoreDataColumn,
                         "编辑框_核心数据",
                         "按钮_编辑数据",
                         software::kCoreDataPages,
                         5000,
                         "核心数据不能大于5000字符",
                         {{"1", "核心数据保存成功"},
                          {"-101", "登录超时或没有修改核心数据权限."},
                          {"-102", "修改失败,当前账户已在异地登录."},
                          {"-104", "核心数据保存失败,请重试."},
                          {"", "核心数据保存失败,请重试."}},
                         "核心数据读取失败,请重试."};

class TextSettingTest : public SoftwareTest, public ::testing::WithParamInterface<TextCase> {
  protected:
    kit::Handle OpenText(int row) {
        if (!page_) OpenSoftwareList();
        return OpenFromRow(row, GetParam().column, GetParam().form);
    }
};

TEST_P(TextSettingTest, LoadsTheSelectedSoftwaresTextAndSavesItSoTheNextOpenShowsIt) {
    const TextCase& c = GetParam();
    OpenSoftwareList();
    d.ClearRequests();
    const kit::Handle dialog = OpenText(2);
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Win(dialog).parent(), page_);
    const auto load = LastSent(c.pages.load);
    EXPECT_EQ(FieldNames(load), (std::vector<std::string>{"token", "number"}));
    EXPECT_EQ(load.Value("number"), "1002");
    std::string stored;
    // The expected text is read from the service's record for software 1002, which is the second
    // row.
    WithRecord(1002, [&](standin::SoftwareRecord& r) {
        stored = std::string(c.form) == kAnnouncement.form ? r.announcement : r.coreData;
    });
    EXPECT_EQ(d.Text(dialog, c.box), stored);

    // The text contains a CRLF, an ampersand, a percent sign and an equals sign, and each would
    // break a form body unless encoded.
    const std::string text = "第一行\r\n第二行 & 100%=x";
    d.Type(dialog, c.box, text);
    d.Click(dialog, c.button);
    const auto save = LastSent(c.pages.save);
    EXPECT_EQ(FieldNames(save), (std::vector<std::string>{"token", "number", "data"}));
    EXPECT_EQ(save.Value("number"), "1002");
    EXPECT_EQ(save.Value("data"), text);
    EXPECT_TRUE(save.Field("data")->encoded) << "every byte, line breaks included";
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.replies[0].toast});
    EXPECT_FALSE(d.IsOpen(dialog));
    EXPECT_EQ(Sent(software::kSoftwareRecordPages.list).size(), 0u) << "the list is not reloaded";

    const kit::Handle again = OpenText(2);
    ASSERT_NE(again, 0);
    EXPECT_EQ(d.Text(again, c.box), text);
}

TEST_P(TextSettingTest, ATextOverTheLimitIsRefusedAndAnEmptyTextIsSent) {
    const TextCase& c = GetParam();
    const kit::Handle dialog = OpenText(1);
    d.Type(dialog, c.box, std::string(c.limit - 1, 'a') + "中");  // one byte over
    d.Click(dialog, c.button);
    EXPECT_EQ(d.LastToast(), c.tooLong);
    EXPECT_EQ(ToastPlace(dialog), std::make_pair(102, 202));
    EXPECT_TRUE(Sent(c.pages.save).empty());

    std::string exact;
    for (std::size_t i = 0; i < c.limit / 2; ++i) exact += "字";  // exactly the limit in GBK bytes
    d.Type(dialog, c.box, exact);
    // -101 is queued so that the save at the limit fails and the dialog stays open for the
    // empty-text case below.
    d.QueueReply(Role::Developer, c.pages.save, "-101");
    d.ClearToasts();
    d.Click(dialog, c.button);
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.replies[1].toast});
    EXPECT_TRUE(LastSent(c.pages.save).Value("data") == exact) << "the text at the limit is sent whole";

    d.Type(dialog, c.box, "");
    d.Click(dialog, c.button);
    const auto save = LastSent(c.pages.save);
    // An empty box is still sent as a data field, so the body ends in "&data=". The accepted save
    // then closes the dialog.
    EXPECT_EQ(save.rawBody.substr(save.rawBody.size() - 6), "&data=");
    EXPECT_FALSE(d.IsOpen(dialog));
}

TEST_P(TextSettingTest, EverySaveReplyGivesItsMessageAndAFailureKeepsTheText) {
    const TextCase& c = GetParam();
    const kit::Handle dialog = OpenText(1);
    d.Type(dialog, c.box, "保留的文字");
    // The loop starts at 1 to skip the success reply, because that reply would close the dialog.
    for (std::size_t i = 1; i < c.replies.size(); ++i) {
        d.QueueReply(Role::Developer, c.pages.save, c.replies[i].reply);
        d.ClearToasts();
        d.Click(dialog, c.button);
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.replies[i].toast}) << c.replies[i].reply;
        ASSERT_TRUE(d.IsOpen(dialog));
        EXPECT_EQ(d.Text(dialog, c.box), "保留的文字");
    }
}

TEST_P(TextSettingTest, AFailedLoadSaysSoAndClosesTheDialogAndAnEmptyOrOtherReplyIsTheText) {
    const TextCase& c = GetParam();
    OpenSoftwareList();
    for (const char* failure : {"-101", "-102", "-103"}) {
        d.QueueReply(Role::Developer, c.pages.load, failure);
        d.ClearToasts();
        EXPECT_EQ(OpenText(1), 0) << failure;
        EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.loadFailed});
    }
    // Only -101, -102 and -103 count as a failed load. Any other reply, including an empty one,
    // -104, -1011 or JSON, is shown as the text itself.
    for (const char* text : {"", "-104", "-1011", "{\"a\":1}"}) {
        d.QueueReply(Role::Developer, c.pages.load, text);
        const kit::Handle dialog = OpenText(1);
        ASSERT_NE(dialog, 0) << text;
        EXPECT_EQ(d.Text(dialog, c.box), text);
        // The dialog is destroyed without saving, so the next open starts from a new load.
        d.Win(dialog).Destroy();
    }
    // No reply at all: the service is gone.
    d.standin().service().Stop();
    // With the service stopped no reply arrives, and the dialog treats that as a failed load too.
    d.ClearToasts();
    EXPECT_EQ(OpenText(1), 0);
    EXPECT_EQ(d.ToastTexts(), std::vector<std::string>{c.loadFailed});
}

INSTANTIATE_TEST_SUITE_P(Texts, TextSettingTest, ::testing::Values(kAnnouncement, kCoreData),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             // Each instance takes its name from its form, which gives the
                             // Announcement and CoreData test names.
                             return std::string(info.param.form) == kAnnouncement.form
                                        ? std::string("Announcement")
                                        : std::string("CoreData");
                         });

}  // namespace
}  // namespace software_tests
