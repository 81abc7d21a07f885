// A dialog that edits a record never offers a bad reply as the record: an error page is no
// software text, and a record whose members are arrays or objects is no record. Either way the
// dialog closes at once, so nothing of the bad reply can be saved over the real record.
#include <gtest/gtest.h>

#include "core/json_object.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "standin/wire.h"
#include "support/console_driver.h"
#include "ui/dialog_frame.h"

namespace {

using core::Role;

// Opens the form as its opener would, with the form's sample hand-over and selected software.
kit::Handle OpenWithSample(testing_support::ConsoleDriver& d, const std::string& form) {
    const auto& samples = d.forms().Find(form)->samples();
    const auto sample = [&](const char* key) {
        const auto found = samples.find(key);
        return found == samples.end() ? std::string() : found->second;
    };
    d.state().handOver = sample(ui::kSampleHandOver);
    d.state().selectedSoftware = sample(ui::kSampleSoftware);
    return d.Open(form);
}

TEST(RecordsFromBadReplies, AnErrorPageIsNeverShownAsASoftwareText) {
    const struct {
        const char* form;
        std::string_view loadPage;
    } texts[] = {{software::kSoftwareAnnouncementDialog, software::kAnnouncementPages.load},
                 {software::kCoreDataDialog, software::kCoreDataPages.load}};
    for (const auto& text : texts) {
        testing_support::ConsoleDriver d;
        ASSERT_TRUE(d.standin().LogIn(Role::Developer));
        d.standin().service().QueueScriptedReply(
            Role::Developer, text.loadPage,
            {.bytes = "<html><body><h1>500 Internal Server Error</h1></body></html>", .status = 500});
        EXPECT_FALSE(d.IsOpen(OpenWithSample(d, text.form))) << text.form;

        EXPECT_TRUE(d.IsOpen(OpenWithSample(d, text.form))) << text.form << ": the text itself opens as ever";
    }
}

TEST(RecordsFromBadReplies, ARecordWhoseMembersAreNotTextsIsNoRecord) {
    const struct {
        const char* form;
        Role role;
    } dialogs[] = {
        {"ProfileDialog.developer", Role::Developer},        {"ProfileDialog.agent", Role::Agent},
        {"UserDataDialog.developer", Role::Developer},       {"UserDataDialog.agent", Role::Agent},
        {"SingleCodeDataDialog.developer", Role::Developer}, {"SingleCodeDataDialog.agent", Role::Agent}};
    for (const auto& dialog : dialogs) {
        testing_support::ConsoleDriver d;
        ASSERT_NE(d.forms().Find(dialog.form), nullptr) << dialog.form;
        ASSERT_TRUE(d.standin().LogIn(dialog.role));
        // Every member of a JSON object reply becomes an array or an object holding its text.
        int turn = 0;
        d.standin().service().ReshapeEveryReply([&turn](std::string_view reply) {
            core::JsonObject record;
            if (record.Parse(reply) && record.Kind() == core::JsonKind::Object) {
                for (const std::string& member : record.MemberNames()) {
                    const std::string text = core::JsonQuote(record.GetText(member));
                    record.SetMember(member, turn++ % 2 ? "[" + text + "]" : "{\"text\":" + text + "}", true);
                }
                return standin::ScriptedReply{.bytes = standin::ReplyBytes(record.ToText())};
            }
            return standin::ScriptedReply{.bytes = standin::ReplyBytes(reply)};
        });
        EXPECT_FALSE(d.IsOpen(OpenWithSample(d, dialog.form))) << dialog.form;

        d.standin().service().ReshapeEveryReply(nullptr);
        EXPECT_TRUE(d.IsOpen(OpenWithSample(d, dialog.form))) << dialog.form << ": the real record opens";
    }
}

}  // namespace
