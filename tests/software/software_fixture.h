#pragma once
// The developer's software pages as an operator reaches them: log in through the login window,
// open "软件列表" (or "推荐列表") from the navigation, then work the page and the dialogs it opens by
// control name against the stand-in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/service_call.h"
#include "software/software_forms.h"
#include "software/software_list_pages.h"
#include "standin/store.h"
#include "support/console_driver.h"
#include "support/request_helpers.h"

namespace software_tests {

using core::Role;
using testing_support::ConsoleDriver;
using testing_support::FieldNames;

inline constexpr const char* kSoftwareList = "超级列表框_软件列表";
inline constexpr const char* kSoftwarePageLabel = "标签_软件管理_记录页数";
inline constexpr const char* kToastGroup = "分组框_提示";
inline constexpr const char* kSoftwareNamesPage = "fz1pkdyz7q62apt9";

// Columns of the software list.
inline constexpr int kVersionsColumn = 5;
inline constexpr int kSettingsColumn = 7;
inline constexpr int kAnnouncementColumn = 9;
inline constexpr int kCoreDataColumn = 10;
inline constexpr int kRegistrationColumn = 11;
inline constexpr int kBindingColumn = 12;
inline constexpr int kDeleteColumn = 13;

// A reply and the toast it gives.
struct ReplyCase {
    std::string reply;
    std::string toast;
};

class SoftwareTest : public ::testing::Test {
  protected:
    // Logs in as the developer and opens a page of the "软件" group; the page's window.
    kit::Handle OpenPage(const std::string& label) {
        console_ = d.LogIn(Role::Developer);
        EXPECT_NE(console_, 0) << "the developer console did not open";
        if (d.Text(console_, "标签_软件_状态") == "+") d.Click(console_, "分组框_软件");
        d.Click(console_, "标签_" + label);
        page_ = d.state().currentPage;
        EXPECT_TRUE(d.IsOpen(page_));
        return page_;
    }
    kit::Handle OpenSoftwareList() { return OpenPage("软件列表"); }

    // Clicks an action cell of the software list; the dialog of that form it opened (0 when none).
    kit::Handle OpenFromRow(int row, int column, const std::string& form) {
        d.ClickCell(page_, kSoftwareList, row, column);
        return d.WindowOfForm(form);
    }

    // The requests of one page and the last of them.
    std::vector<standin::RecordedRequest> Sent(std::string_view page) { return d.RequestsFor(page); }
    standin::RecordedRequest LastSent(std::string_view page) {
        auto requests = d.RequestsFor(page);
        EXPECT_FALSE(requests.empty()) << "nothing was sent to " << page;
        return requests.empty() ? standin::RecordedRequest{} : requests.back();
    }

    // Runs f on the stand-in's software record of that number (under the store's lock).
    void WithRecord(std::int64_t number, const std::function<void(standin::SoftwareRecord&)>& f) {
        d.standin().service().store().With([&](standin::StoreData& data) {
            for (standin::SoftwareRecord& record : data.software.records) {
                if (record.number == number) return f(record);
            }
            ADD_FAILURE() << "no software " << number;
        });
    }
    // Adds records of the demo developer until it owns `count`.
    void OwnSoftware(int count) {
        d.standin().service().store().With([&](standin::StoreData& data) {
            for (int i = static_cast<int>(data.software.OwnedBy("demo_dev").size()); i < count; ++i) {
                standin::SoftwareRecord record;
                record.number = data.software.NextNumber();
                record.name = "软件" + std::to_string(record.number);
                record.developer = "demo_dev";
                data.software.records.push_back(record);
            }
        });
    }

    // Where the window's last toast stood.
    std::pair<int, int> ToastPlace(kit::Handle window) {
        const kit::Rect r = d.Ctl(window, kToastGroup).rect();
        return {r.x, r.y};
    }
    std::string Cell(int row, int column) { return d.Ctl(page_, kSoftwareList).Cell(row, column); }

    ConsoleDriver d;
    kit::Handle console_ = 0;
    kit::Handle page_ = 0;
};

}  // namespace software_tests
