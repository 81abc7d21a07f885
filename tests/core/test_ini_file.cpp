// INI reading and writing: GBK on disk, UTF-8 in the interface, Windows rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/ini_file.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own fresh directory under the system temp directory. The directory name has a
// random suffix, so tests never share a file. TearDown deletes the whole directory, including any
// file IniPut created. path_ is only a name until a test writes to it.
class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("veskar-ini-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        path_ = dir_ / "config.ini";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode makes "\r\n" and high bytes reach the disk exactly as given, and trunc drops
    // anything an earlier write left. ReadBytes returns the raw bytes, so tests can compare line
    // endings and the GBK encoding directly.
    void WriteBytes(const std::string& bytes) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string ReadBytes() {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir_;
    fs::path path_;
};

// One lookup in the shared file. `what` names the case in a failure message, since every case runs
// inside the same loop.
struct ReadCase {
    const char* what;
    std::string fileBytes;
    std::string section;
    std::string key;
    std::string expected;
};

// The file mixes CRLF and LF endings and ends without a line break, so one parse covers all three
// line ends. The cases show the rules. Section and key names match without case. Spaces around
// keys and values are trimmed. The first of two equal keys wins. A key placed before any section
// cannot be reached, even with an empty section name.
TEST_F(IniFileTest, ReadsValuesByWindowsRules) {
    const std::string file =
        "; comment line\r\n"
        "orphan=before any section\r\n"
        "[eloper]\r\n"
        "User name=alice\r\n"
        "  Remember  =  1  \r\n"
        "this line is malformed\r\n"
        "Password=\r\n"
        "Expr=a=b=c\r\n"
        "Dup=first\r\n"
        "dup=second\r\n"
        "Name=\xD6\xD0\xCE\xC4\r\n"  // 中文 in GBK
        "[\xD6\xD0\xCE\xC4]\r\n"     // [中文]
        "k=v1\r\n"
        "[\x81\x5D]\r\n"  // [乚]: the trail byte is "]"
        "k=v2\n"          // LF alone ends a line too
        "[Card]\n"
        "order=2";  // no final line break
    WriteBytes(file);
    const ReadCase cases[] = {
        {"plain key", file, "eloper", "User name", "alice"},
        {"key and section without case", file, "ELOPER", "user NAME", "alice"},
        {"spaces around key and value trimmed", file, "eloper", "Remember", "1"},
        {"present but empty is empty, not the default", file, "eloper", "Password", ""},
        {"value keeps later equals signs", file, "eloper", "Expr", "a=b=c"},
        {"first of two equal keys wins", file, "eloper", "dup", "first"},
        {"GBK value read as UTF-8", file, "eloper", "Name", "中文"},
        {"GBK section name", file, "中文", "k", "v1"},
        {"section whose GBK bytes hold a bracket", file, "乚", "k", "v2"},
        {"last line without line break", file, "Card", "order", "2"},
        {"missing key", file, "eloper", "Cam", "<default>"},
        {"missing section", file, "nothing", "k", "<default>"},
        {"key outside every section is not found", file, "", "orphan", "<default>"},
        {"malformed line is not a key", file, "eloper", "this line is malformed", "<default>"},
        {"key of another section not found", file, "Card", "User name", "<default>"},
    };
    // "<default>" differs from every value in the file, so it tells a missing key apart from one
    // that is present and empty, like Password.
    for (const ReadCase& c : cases) {
        EXPECT_EQ(core::IniGet(path_, c.section, c.key, "<default>"), c.expected) << c.what;
    }
}

// Three ways to get no data: no file yet, a path that is a directory, and bytes that form no
// section at all.
TEST_F(IniFileTest, MissingOrUnreadableFileGivesTheDefault) {
    EXPECT_EQ(core::IniGet(path_, "eloper", "Remember", "0"), "0");
    EXPECT_EQ(core::IniGet(dir_, "eloper", "Remember", "0"), "0") << "a directory is not a file";
    static const char kGarbage[] = "\0\0\xFF\xFE garbage \x80\r\n[";
    // Building the string from kGarbage alone would stop at its first zero byte, so the length is
    // given. sizeof counts the terminating zero, hence the minus one.
    WriteBytes(std::string(kGarbage, sizeof(kGarbage) - 1));
    EXPECT_EQ(core::IniGet(path_, "eloper", "Remember", "0"), "0");
}

// The first put creates the file with the section header, and the second put appends its key after
// the first key. The UTF-8 text is stored as GBK bytes with CRLF line ends, and reading it back
// yields the original UTF-8.
TEST_F(IniFileTest, PutCreatesTheFileInGbkWithCrLf) {
    ASSERT_TRUE(core::IniPut(path_, "eloper", "User name", "用户"));
    ASSERT_TRUE(core::IniPut(path_, "eloper", "Remember", "1"));
    EXPECT_EQ(ReadBytes(), "[eloper]\r\nUser name=\xD3\xC3\xBB\xA7\r\nRemember=1\r\n");
    EXPECT_EQ(core::IniGet(path_, "eloper", "User name", ""), "用户");
}

// The input uses LF only, and after the puts every line ends in CRLF. The expected text shows
// three more things. A replaced key keeps its stored spelling. A new key in an existing section
// goes after that section's last key, before the blank line. A new section is appended at the end.
TEST_F(IniFileTest, PutRewritesInPlaceAndKeepsEveryOtherByte) {
    // The first line holds bytes that are not valid GBK; they must survive.
    WriteBytes(
        "; \x80\xFF odd bytes\n"
        "[eloper]\n"
        "User name=old\n"
        "Remember=1\n"
        "\n"
        "[Card]\n"
        "order=1\n");
    // "ELOPER" and "remember" find [eloper] and Remember, because lookup ignores case. Only the
    // value after '=' changes.
    ASSERT_TRUE(core::IniPut(path_, "ELOPER", "remember", "0"));
    ASSERT_TRUE(core::IniPut(path_, "eloper", "Password", ""));
    ASSERT_TRUE(core::IniPut(path_, "New", "Key", "v"));
    EXPECT_EQ(ReadBytes(),
              "; \x80\xFF odd bytes\r\n"
              "[eloper]\r\n"
              "User name=old\r\n"
              "Remember=0\r\n"
              "Password=\r\n"
              "\r\n"
              "[Card]\r\n"
              "order=1\r\n"
              "[New]\r\n"
              "Key=v\r\n");
}

// Each of these names would be unreadable or would split into more lines. They are rejected before
// the file is opened, and the exists check confirms that nothing was created.
TEST_F(IniFileTest, PutRefusesWhatCouldNotBeReadBackAndNeverInjectsLines) {
    EXPECT_FALSE(core::IniPut(path_, "", "k", "v"));
    EXPECT_FALSE(core::IniPut(path_, "a]b", "k", "v"));
    EXPECT_FALSE(core::IniPut(path_, "s", "", "v"));
    EXPECT_FALSE(core::IniPut(path_, "s", "a=b", "v"));
    EXPECT_FALSE(core::IniPut(path_, "s\r\n[x]", "k", "v"));
    EXPECT_FALSE(fs::exists(path_));

    // Each CR and LF in a value becomes a space, so "\r\n" turns into two spaces. The value stays
    // one line and adds no key or section.
    ASSERT_TRUE(core::IniPut(path_, "eloper", "User name", "bob\r\nPassword=stolen\n[Card]"));
    EXPECT_EQ(core::IniGet(path_, "eloper", "Password", "<none>"), "<none>");
    EXPECT_EQ(core::IniGet(path_, "eloper", "User name", ""), "bob  Password=stolen [Card]");

    // A missing parent directory is not created, so the put fails.
    EXPECT_FALSE(core::IniPut(dir_ / "missing" / "config.ini", "s", "k", "v"));
    EXPECT_FALSE(core::IniPut(dir_, "s", "k", "v")) << "a directory cannot be written as a file";
}

// With IniEncoding::Utf8, text is UTF-8 both on disk and in the interface. The leading byte-order
// mark is skipped, so "[settings]" still opens a section.
TEST_F(IniFileTest, Utf8FilesReadAndWriteAsUtf8) {
    WriteBytes("\xEF\xBB\xBF[settings]\nfoot-text=网络验证\n");
    EXPECT_EQ(core::IniGet(path_, "settings", "foot-text", "", core::IniEncoding::Utf8), "网络验证");
    ASSERT_TRUE(core::IniPut(path_, "settings", "about-prefix", "版本", core::IniEncoding::Utf8));
    EXPECT_EQ(core::IniGet(path_, "settings", "about-prefix", "", core::IniEncoding::Utf8), "版本");
}

// Only the first three bytes of a UTF-8 file can be its byte-order mark; a second one is text, so
// the line it starts is no section. Writing keeps the mark where it was: were it dropped, the second
// mark would become the file's own and the line after it a section that hides the one written.
TEST_F(IniFileTest, AUtf8FileKeepsItsByteOrderMarkAndASecondMarkStaysText) {
    const std::string kMark = "\xEF\xBB\xBF";
    const auto utf8 = core::IniEncoding::Utf8;
    // Only the first mark is skipped, so the line "[settings]" begins with the second mark.
    // agent-url therefore belongs to no section, and the lookup gives the default.
    WriteBytes(kMark + kMark + "[settings]\nagent-url=old\n");
    EXPECT_EQ(core::IniGet(path_, "settings", "agent-url", "<none>", utf8), "<none>");

    // The key itself holds a mark and a '[' after "ab". Since the existing header is not
    // recognised, the put appends a fresh [settings] section, as the expected bytes show.
    const std::string key = "ab" + kMark + "[seent-url";
    ASSERT_TRUE(core::IniPut(path_, "settings", key, "v", utf8));
    EXPECT_EQ(ReadBytes(), kMark + kMark + "[settings]\r\nagent-url=old\r\n[settings]\r\n" + key + "=v\r\n");
    EXPECT_EQ(core::IniGet(path_, "settings", key, "<none>", utf8), "v");
    // The appended section holds only the new key, so agent-url is still unreachable.
    EXPECT_EQ(core::IniGet(path_, "settings", "agent-url", "<none>", utf8), "<none>");

    // This second put finds the key in the appended section and rewrites its value in place. The
    // check on the first six bytes shows that both marks are still at the start.
    ASSERT_TRUE(core::IniPut(path_, "settings", key, "w", utf8));
    EXPECT_EQ(core::IniGet(path_, "settings", key, "<none>", utf8), "w");
    EXPECT_EQ(ReadBytes().substr(0, 6), kMark + kMark);
}

}  // namespace
