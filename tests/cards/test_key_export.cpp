// Exporting keys: the proposed file name, the save dialog, the GBK file, a cancelled dialog; from
// the checked rows of the card-key page and from the key view with its "config.ini" settings.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "card_page_fixture.h"
#include "cards/key_export.h"
#include "cards/key_file_text.h"
#include "core/ini_file.h"
#include "core/text_codec.h"
#include "ui/text_export.h"

namespace cards_tests {
namespace {

// Tests key export: the file name proposed from the local time, the text KeyFileText makes from
// the "order" and "Cam" settings, and the export from the checked rows of the card-key page and
// from the key view. ExportTest fixes the clock and points the desktop folder into the run
// directory before each test, so the proposed name and the dialog's folder are known in advance.
// Each export test queues the path the next file dialog answers with (or none, for a cancel),
// clicks export, then checks the recorded dialog request, the bytes written and the toast.
std::tm At(int year, int month, int day, int hour, int minute, int second) {
    std::tm time{};
    // std::tm counts years from 1900 and months from 0; the fields not set stay zero from the
    // value-initialisation.
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
    return time;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The file is read as raw bytes so GBK output can be compared byte for byte.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ExportFileName, NamesTheDateAndTheTimeUpToItsLastPartThatIsNotZero) {
    struct Case {
        std::tm time;
        std::string name;
    };
    // Trailing zero parts are dropped, but zeros before the last non-zero part stay: 0:00:07 keeps
    // both "0时" and "0分".
    for (const Case& c : std::vector<Case>{{At(2018, 10, 4, 9, 5, 30), "2018年10月4日9时5分30秒.txt"},
                                           {At(2018, 10, 4, 0, 0, 7), "2018年10月4日0时0分7秒.txt"},
                                           {At(2024, 1, 31, 23, 59, 0), "2024年1月31日23时59分.txt"},
                                           {At(2024, 1, 31, 0, 5, 0), "2024年1月31日0时5分.txt"},
                                           {At(2024, 12, 1, 7, 0, 0), "2024年12月1日7时.txt"},
                                           {At(2024, 12, 1, 0, 0, 0), "2024年12月1日.txt"}}) {
        EXPECT_EQ(ui::ExportFileName(c.time), c.name);
    }
}

TEST(KeyFileText, FollowsOrderAndCamOfTheSettings) {
    // With order "1" the text comes back unchanged whatever Cam is. Any other order rewrites the
    // text line by line with a CRLF after each line, and with Cam "1" it also removes each
    // occurrence of the line's own "n 、" marker.
    const std::string shown = "1 、AAA\r\n2 、BBB\r\nCCC 2 、x\r\n";
    EXPECT_EQ(cards::KeyFileText(shown, "1", "1"), shown);
    EXPECT_EQ(cards::KeyFileText("A\r\nB", "1", "0"), "A\r\nB");
    EXPECT_EQ(cards::KeyFileText(shown, "0", "1"), "AAA\r\nBBB\r\nCCC 2 、x\r\n")
        << "each line loses only its own line number";
    EXPECT_EQ(cards::KeyFileText("2 、A\r\n2 、B2 、", "0", "1"), "2 、A\r\nB\r\n");
    EXPECT_EQ(cards::KeyFileText("A\r\nB", "0", "0"), "A\r\nB\r\n");
    EXPECT_EQ(cards::KeyFileText("A\nB\n", "2", "0"), "A\r\nB\r\n");
    EXPECT_EQ(cards::KeyFileText("", "0", "1"), "");
}

class ExportTest : public CardPageTest {
  protected:
    void SetUp() override {
        // A fixed clock makes the proposed name 2018年10月4日9时5分30秒.txt, and the desktop folder is
        // placed inside the run directory.
        d.clock().SetLocalTime(At(2018, 10, 4, 9, 5, 30));
        d.system().desktopFolder = (d.standin().runDirectory() / "desktop").string();
    }

    std::filesystem::path Target(const std::string& name) { return d.standin().runDirectory() / name; }

    kit::Handle OpenView(const std::string& handOver) {
        d.state().handOver = handOver;
        return d.Open(kKeyView, 0);
    }
};

TEST_F(ExportTest, CheckedKeysOfThePageGoToTheChosenFileAsGbkLines) {
    // Rows are joined by "</h>" and the reply ends with "</y>1".
    const std::string reply = Row({"KEY一", "a", "1", "", "", "0", "0", "", ""}) + "</h>" +
                              Row({"KEY二", "a", "1", "", "", "0", "0", "", ""}) + "</h>" +
                              Row({"KEY三", "a", "1", "", "", "0", "0", "", ""}) + "</y>1";
    d.QueueReply(Role::Developer, Pages(Role::Developer).list, reply);
    const kit::Handle page = OpenAs(Role::Developer);

    // With no checked row, the export stops at a toast and opens no file dialog.
    d.Click(page, "按钮_卡密列表_导出卡密");
    EXPECT_EQ(d.LastToast(), "请选择卡密.");
    EXPECT_TRUE(d.FileDialogs().empty());

    // The rows are checked in the order 3 then 1, but the file lists the keys in list order.
    d.CheckRow(page, kList, 3);
    d.CheckRow(page, kList, 1);
    const auto path = Target("keys.txt");
    d.AnswerNextFileDialog(path.string());
    d.Click(page, "按钮_卡密列表_导出卡密");

    ASSERT_EQ(d.FileDialogs().size(), 1u);
    const kit::FileDialogRequest dialog = d.FileDialogs()[0];  // a copy: the list grows below
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.title, "卡密导出");
    EXPECT_NE(dialog.filter.find("*.txt"), std::string::npos);
    EXPECT_EQ(dialog.folder, d.system().desktopFolder);
    EXPECT_EQ(dialog.fileName, "2018年10月4日9时5分30秒.txt");
    EXPECT_EQ(FileBytes(path), core::ToGbk("KEY一\r\nKEY三\r\n"));
    EXPECT_EQ(d.LastToast(), "卡密导出成功.");
    EXPECT_EQ(d.Toasts().back().window, page);

    // Exporting again within the same second proposes the same name.
    d.Click(page, "按钮_卡密列表_导出卡密");
    ASSERT_EQ(d.FileDialogs().size(), 2u);
    EXPECT_EQ(d.FileDialogs()[1].fileName, dialog.fileName);
    EXPECT_EQ(d.LastToast(), "卡密导出失败.") << "no answer: the operator cancelled";
}

TEST_F(ExportTest, KeyViewShowsTheHandedOverKeysOnePerLine) {
    const kit::Handle view = OpenView("AAA</h>BBB</h>CCC");
    // Opening turns each "</h>" into CRLF and writes the result back into the hand-over slot.
    EXPECT_EQ(d.Text(view, "编辑框_卡密"), "AAA\r\nBBB\r\nCCC");
    EXPECT_EQ(d.state().handOver, "AAA\r\nBBB\r\nCCC");
    EXPECT_EQ(d.Text(view, "标签_生成的卡密"), "生成的卡密");
    d.Click(view, "按钮_关闭");
    EXPECT_FALSE(d.IsOpen(view));
    EXPECT_EQ(d.state().handOver, "AAA\r\nBBB\r\nCCC") << "closing leaves the slot";

    const kit::Handle single = OpenView("ONE</H>KEY");
    // Only the lower-case "</h>" separates keys.
    EXPECT_EQ(d.Text(single, "编辑框_卡密"), "ONE</H>KEY");
    d.Click(single, "标签_关闭");
    EXPECT_FALSE(d.IsOpen(single));

    const kit::Handle empty = OpenView("");
    EXPECT_EQ(d.Text(empty, "编辑框_卡密"), "");
}

TEST_F(ExportTest, KeyViewWritesTheShownTextWhenThereIsNoConfig) {
    const kit::Handle view = OpenView("卡一</h>KEY2");
    const auto path = Target("view.txt");
    d.AnswerNextFileDialog(path.string());
    d.Click(view, "按钮_导出卡密");
    ASSERT_EQ(d.FileDialogs().size(), 1u);
    EXPECT_EQ(d.FileDialogs()[0].title, "卡密导出");
    EXPECT_EQ(d.FileDialogs()[0].fileName, "2018年10月4日9时5分30秒.txt");
    // Without a config the shown text is written as it is, with no CRLF added after the last key.
    EXPECT_EQ(FileBytes(path), core::ToGbk("卡一\r\nKEY2"));
    ASSERT_FALSE(d.Toasts().empty());
    EXPECT_EQ(d.Toasts().back().text, "卡密导出成功.");
    EXPECT_EQ(d.Toasts().back().window, view);
    EXPECT_EQ(d.Ctl(view, "分组框_提示").rect().x, 102);
    EXPECT_EQ(d.Ctl(view, "分组框_提示").rect().y, 202);
}

TEST_F(ExportTest, KeyViewDropsTheLineNumberingWhenConfigAsksForIt) {
    const auto config = core::ConfigIniPath(d.state().login);
    // With order "0" and Cam "1" the markers are removed and each line ends with CRLF; the text is
    // ASCII, so its GBK bytes are the same as the plain ones.
    ASSERT_TRUE(core::IniPut(config, "Card", "order", "0"));
    ASSERT_TRUE(core::IniPut(config, "Card", "Cam", "1"));
    const kit::Handle view = OpenView("1 、AAA</h>2 、BBB</h>CCC");
    const auto path = Target("numbered.txt");
    d.AnswerNextFileDialog(path.string());
    d.Click(view, "按钮_导出卡密");
    EXPECT_EQ(FileBytes(path), "AAA\r\nBBB\r\nCCC\r\n");
}

// An empty box, a cancelled dialog and a failed write all give the same toast; only the empty box
// opens no dialog.
TEST_F(ExportTest, KeyViewReportsAFailureForAnEmptyBoxACancelAndAFailedWrite) {
    const kit::Handle view = OpenView("");
    d.Click(view, "按钮_导出卡密");
    EXPECT_TRUE(d.FileDialogs().empty());
    EXPECT_EQ(d.LastToast(), "卡密导出失败.");

    d.Type(view, "编辑框_卡密", "KEY");
    d.AnswerNextFileDialog(std::nullopt);
    d.Click(view, "按钮_导出卡密");
    EXPECT_EQ(d.FileDialogs().size(), 1u);
    EXPECT_EQ(d.LastToast(), "卡密导出失败.");

    const auto unreachable = Target("no-such-folder") / "keys.txt";
    d.AnswerNextFileDialog(unreachable.string());
    d.Click(view, "按钮_导出卡密");
    EXPECT_EQ(d.LastToast(), "卡密导出失败.");
    EXPECT_FALSE(std::filesystem::exists(unreachable));
    EXPECT_EQ(d.ToastTexts().size(), 3u);
}

TEST_F(ExportTest, ACancelledExportOfThePageWritesNothing) {
    const kit::Handle page = OpenAs(Role::Developer);
    // No answer is queued, so the dialog returns nothing, which counts as a cancel.
    d.Click(page, kSelectAll);
    d.Click(page, "按钮_卡密列表_导出卡密");
    EXPECT_EQ(d.FileDialogs().size(), 1u);
    EXPECT_EQ(d.LastToast(), "卡密导出失败.");
}

}  // namespace
}  // namespace cards_tests
