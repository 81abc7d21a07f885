// The user import: choosing a file checks every line at once and says what it found; "开始导入"
// uploads the checked file's text whole; imported users then show in the list.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "core/text_codec.h"
#include "users/user_import_check.h"
#include "users/users_forms.h"
#include "users_fixture.h"

namespace users_tests {
namespace {

constexpr const char* kChoose = "超级按钮_导入用户_选择文件";
constexpr const char* kFileName = "编辑框_导入用户_文件名称";
constexpr const char* kResult = "编辑框_导入用户_检测结果";
constexpr const char* kUpload = "按钮_导入";

std::filesystem::path Fixture(const std::string& name) {
    const char* source = std::getenv("VESKAR_SOURCE_DIR");
    const std::filesystem::path root = source ? std::filesystem::path(source) / "tests" / "users"
                                              : std::filesystem::path(__FILE__).parent_path();
    return root / "fixtures" / name;
}

std::string Bytes(const std::string& name) {
    return users::ReadImportFile(Fixture(name)).value_or("(missing fixture " + name + ")");
}

// A folder of the test's own under the system's temporary folder, removed with its files at the end.
class ScratchFolder {
  public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("veskar-import-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes the file `name` with exactly `content` and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& content) const {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

  private:
    std::filesystem::path path_;
};

// What the check says of a whole file: of its text up to its first zero byte.
std::string WholeFileCheck(const std::string& content) {
    return users::CheckImportText(content.substr(0, content.find('\0'))).message;
}

// A good user line of exactly `length` bytes without its line break (30 at least): the expiry
// field takes up the rest.
std::string UserLine(std::size_t length) {
    return "abcdef<\\f>123456<\\f>" + std::string(length - 30, 'x') + "<\\f>a@b.cn";
}
// `count` good user lines of `length` bytes, each ending in CR LF.
std::string UserLines(std::size_t count, std::size_t length = 40) {
    std::string lines;
    for (std::size_t i = 0; i < count; ++i) lines += UserLine(length) + "\r\n";
    return lines;
}

// `text` written `times` times over.
std::string RepeatedText(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

class UserImportTest : public UsersTest {
  protected:
    kit::Handle OpenImport() {
        if (!d.IsOpen(page_)) OpenUserList(Role::Developer);
        d.Click(page_, "超级按钮_用户列表_导入用户");
        return d.WindowOfForm(users::kUserImportDialog);
    }
    // Chooses the file (a path outside the fixtures as it stands) and returns the check's outcome.
    std::string Choose(kit::Handle dialog, const std::string& file) {
        d.AnswerNextFileDialog(file.find('/') == std::string::npos ? Fixture(file).string() : file);
        d.Click(dialog, kChoose);
        return d.Text(dialog, kResult);
    }
};

TEST_F(UserImportTest, AGoodFileIsCountedUploadedAsReadAndItsUsersShowInTheList) {
    const kit::Handle dialog = OpenImport();
    ASSERT_NE(dialog, 0);
    const kit::ComboItem* software = d.Ctl(dialog, "组合框_导入用户_程序名称").selectedItem();
    ASSERT_NE(software, nullptr);
    EXPECT_EQ(software->text, "演示网络验证");
    EXPECT_EQ(
        d.Text(dialog, "编辑框_新增单码_备注"),
        "1、导入文件格式为txt文件;\r\n2、导入格式为：帐号<\\f>密码<\\f>到期时间<\\f>邮箱 一行一条;\r\n\r\n"
        "3、单次上传最多为200个用户;");
    d.system().desktopFolder = "/home/operator/Desktop";
    EXPECT_EQ(Choose(dialog, "good_users.txt"), "检测到上传用户总数为:3");
    ASSERT_EQ(d.FileDialogs().size(), 1u);
    EXPECT_FALSE(d.FileDialogs()[0].save);
    EXPECT_EQ(d.FileDialogs()[0].filter, "文本文件|*.txt;*.TXT");
    EXPECT_EQ(d.FileDialogs()[0].folder, "/home/operator/Desktop");
    EXPECT_EQ(d.Text(dialog, kFileName), "good_users.txt");

    d.Select(dialog, "组合框_导入用户_程序名称", 2);
    d.Select(dialog, "组合框_导入用户_程序名称", 1);
    d.ClearRequests();
    d.Click(dialog, kUpload);
    EXPECT_EQ(d.PagesRequested(), (std::vector<std::string>{std::string(users::kImportUsersPage),
                                                            std::string(Pages(Role::Developer).list)}));
    const auto sent = Last(users::kImportUsersPage);
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "data"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    ASSERT_NE(sent.Field("data"), nullptr);
    EXPECT_TRUE(sent.Field("data")->encoded);
    std::string expected;
    for (unsigned char byte : Bytes("good_users.txt")) {
        static const char kHex[] = "0123456789ABCDEF";
        expected += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
    EXPECT_NE(sent.rawBody.find("&data=" + expected), std::string::npos);
    EXPECT_EQ(d.ToastTexts(), (std::vector<std::string>{"导入用户成功."}));
    EXPECT_FALSE(d.IsOpen(dialog));

    EXPECT_EQ(StoredUser(1001, "NewUser02").password, "密码四字");
    d.Type(page_, kKeyword, "newuser0");
    d.Click(page_, "超级按钮_用户列表_搜索");
    EXPECT_EQ(RowCount(page_, kUserList), 2);  // the search is the service's: NewUser02 differs in case
    EXPECT_NE(RowOf("newuser01"), 0);
    EXPECT_NE(RowOf("newuser03"), 0);
}

TEST_F(UserImportTest, TheFirstBadLineIsNamedAndNothingIsLeftToUpload) {
    const kit::Handle dialog = OpenImport();
    ASSERT_NE(dialog, 0);
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"bad_fields.txt", "上传文件格式不符合规则,错误行数:2"},
        {"bad_account.txt", "上传用户名不符合规则,错误行数:2"},
        {"bad_password.txt", "上传用户密码不符合规则,错误行数:3"},
        {"bad_expiry.txt", "上传用户到期时间不符合规则,错误行数:2"},
        {"bad_email.txt", "上传用户邮箱不符合规则,错误行数:2"},
        {"two_breaks_at_end.txt", "上传文件格式不符合规则,错误行数:3"},
        {"too_many_users.txt", "上传用户数量一次不能大于200个."},
        // A file without lines, or one that cannot be read (missing, a folder, a read that fails),
        // counts no users: there is nothing to upload.
        {"empty.txt", "检测到上传用户总数为:0"},
        {"no_such_file.txt", "检测到上传用户总数为:0"},
        {"/", "检测到上传用户总数为:0"},
        {"/proc/self/mem", "检测到上传用户总数为:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Choose(dialog, "good_users.txt"), "检测到上传用户总数为:3");
        EXPECT_EQ(Choose(dialog, c.file), c.message);
        d.ClearRequests();
        d.Click(dialog, kUpload);
        EXPECT_TRUE(d.Requests().empty());
        EXPECT_EQ(d.LastToast(), "导入用户失败,导入数据不合法.");
    }
    EXPECT_EQ(Choose(dialog, "most_users.txt"), "检测到上传用户总数为:200");
}

TEST_F(UserImportTest, ACancelledChoiceKeepsWhatThisDialogCheckedButAFreshDialogStartsWithNothing) {
    kit::Handle dialog = OpenImport();
    ASSERT_NE(dialog, 0);
    Choose(dialog, "good_users.txt");
    d.Click(dialog, kChoose);  // no answer: the operator cancels
    EXPECT_EQ(d.Text(dialog, kResult), "检测到上传用户总数为:3");
    EXPECT_EQ(d.Text(dialog, kFileName), "good_users.txt");
    Answer(users::kImportUsersPage, "-104");
    d.Click(dialog, kUpload);
    EXPECT_EQ(Last(users::kImportUsersPage).Value("data"), core::FromGbk(Bytes("good_users.txt")));
    d.Click(dialog, "按钮_关闭");
    EXPECT_FALSE(d.IsOpen(dialog));

    dialog = OpenImport();
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(d.Text(dialog, kResult), "");
    d.ClearRequests();
    d.Click(dialog, kUpload);
    EXPECT_TRUE(d.Requests().empty());
    EXPECT_EQ(d.LastToast(), "导入用户失败,导入数据不合法.");
}

TEST_F(UserImportTest, EveryUploadReplyShowsItsMessageAndTheDialogStaysOpen) {
    const kit::Handle dialog = OpenImport();
    ASSERT_NE(dialog, 0);
    Choose(dialog, "good_users.txt");
    const struct {
        const char* reply;
        const char* message;
    } cases[] = {
        {"-101", "导入用户失败,提交数据不合法或登录已过期."}, {"-102", "导入用户失败,该账户已在异地登录."},
        {"-103", "导入用户失败,程序不存在或请重试."},         {"-104", "导入用户失败,导入数据不合法."},
        {"-105", "导入用户失败,导入用户格式不合法."},         {"", "导入用户失败,请重试."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        Answer(users::kImportUsersPage, c.reply);
        d.Click(dialog, kUpload);
        EXPECT_EQ(d.LastToast(), c.message);
        ASSERT_TRUE(d.IsOpen(dialog));
    }
    // The stand-in's own answer to names that are taken: the same file twice.
    d.Click(dialog, kUpload);
    EXPECT_EQ(d.LastToast(), "导入用户成功.");
    const kit::Handle again = OpenImport();
    ASSERT_NE(again, 0);
    Choose(again, "good_users.txt");
    d.Click(again, kUpload);
    EXPECT_EQ(d.LastToast(), "导入用户失败,导入数据不合法.");
}

// A file is read up to its first zero byte: what follows it is neither checked nor uploaded.
TEST_F(UserImportTest, AFileIsReadOnlyUpToItsFirstZeroByte) {
    std::ifstream fixture(Fixture("good_users.txt"), std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(fixture)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(good.empty());
    const ScratchFolder folder;
    const std::filesystem::path file = folder.Write("zero_byte.txt", good + '\0' + "not a user line\r\n");

    const kit::Handle dialog = OpenImport();
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(Choose(dialog, file.string()), "检测到上传用户总数为:3");
    d.Click(dialog, kUpload);
    EXPECT_EQ(Last(users::kImportUsersPage).Value("data"), core::FromGbk(good));
    EXPECT_EQ(d.LastToast(), "导入用户成功.");
}

// A large file with line feeds only is one line to the check: it is read only up to the bound, and
// the dialog says of it what the check says of the whole file.
TEST_F(UserImportTest, ALargeFileWithLineFeedsOnlyIsCheckedWithoutBeingReadWhole) {
    std::string whole;
    for (int i = 0; i < 100000; ++i) whole += "account<\\f>password<\\f>2027-01-01<\\f>a@b.com\n";
    const ScratchFolder folder;
    const std::filesystem::path file = folder.Write("line_feeds.txt", whole);
    const std::optional<std::string> read = users::ReadImportFile(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_LE(read->size(), users::kMostImportBytesRead);

    const kit::Handle dialog = OpenImport();
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(Choose(dialog, file.string()), WholeFileCheck(whole));
    EXPECT_EQ(d.Text(dialog, kResult), "上传文件格式不符合规则,错误行数:1");
    d.ClearRequests();
    d.Click(dialog, kUpload);
    EXPECT_TRUE(d.Requests().empty());
    EXPECT_EQ(d.LastToast(), "导入用户失败,导入数据不合法.");
}

// A file that cannot be read gives nothing (not an empty text that might pass for a file); a
// regular file whose reading fails is one (reading /proc/self/mem at its start fails, even for root).
TEST(UserImportFile, AFileThatCannotBeReadGivesNothing) {
    EXPECT_EQ(users::ReadImportFile(Fixture("no_such_file.txt")), std::nullopt);
    EXPECT_EQ(users::ReadImportFile(Fixture("")), std::nullopt) << "the fixtures folder";
    ASSERT_TRUE(std::filesystem::is_regular_file("/proc/self/mem"));
    EXPECT_EQ(users::ReadImportFile("/proc/self/mem"), std::nullopt);
    EXPECT_EQ(users::ReadImportFile(Fixture("empty.txt")), std::string());
}

// A large file chosen by mistake is read only as far as the check can look: its first 201 lines
// (the 201st is refused whatever it holds), or up to its first zero byte.
TEST(UserImportFile, OnlyTheLinesTheCheckExaminesAreRead) {
    const ScratchFolder folder;
    const std::string line = "abcdef<\\f>123456<\\f>2030-01-01<\\f>a@b.cn\r\n";
    std::string lines201;
    for (int i = 0; i < 201; ++i) lines201 += line;
    std::string across = lines201.substr(0, 200 * line.size());
    across += std::string(65535 - across.size(), 'z') + "\r\n";
    const struct {
        std::string name, content, read, message;
    } cases[] = {
        {"large.txt", lines201 + std::string(4 << 20, 'x'), lines201, "上传用户数量一次不能大于200个."},
        {"large_lines.txt", lines201 + line + line, lines201, "上传用户数量一次不能大于200个."},
        {"exactly_201.txt", lines201, lines201, "上传用户数量一次不能大于200个."},
        {"200_and_a_cut.txt", lines201.substr(0, 200 * line.size()) + "abcdef",
         lines201.substr(0, 200 * line.size()) + "abcdef", "上传文件格式不符合规则,错误行数:201"},
        {"zero_byte.txt", line + line + std::string(1, '\0') + std::string(1 << 20, 'y'), line + line,
         "检测到上传用户总数为:2"},
        // The 201st line break falls across two reads of 64 KiB.
        {"break_across_reads.txt", across + line, across, "上传文件格式不符合规则,错误行数:201"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> read = users::ReadImportFile(folder.Write(c.name, c.content));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->size(), c.read.size());
        EXPECT_TRUE(*read == c.read);
        EXPECT_EQ(users::CheckImportText(*read).message, c.message);
        EXPECT_EQ(users::CheckImportText(*read).message, WholeFileCheck(c.content))
            << "the check says of what was read what it says of the whole file";
    }
}

// A file the check reads past the bound is read only up to it (then up to a zero byte and through
// the 201st line break, as any file): among the lines read is one longer than the longest, so the
// check says of the bytes read what it says of the whole file.
TEST(UserImportFile, AFilePastTheBoundIsReadUpToItAndCheckedAsTheWholeFile) {
    constexpr std::size_t kBound = users::kMostImportBytesRead;
    std::string lineFeedsOnly;
    for (int i = 0; i < 100000; ++i) lineFeedsOnly += "account<\\f>password<\\f>2027-01-01<\\f>a@b.com\n";
    const std::string ten = UserLines(10);
    const struct {
        std::string name, content;
        std::size_t readLength;
        std::string message;
    } cases[] = {
        {"line_feeds_only.txt", lineFeedsOnly, kBound, "上传文件格式不符合规则,错误行数:1"},
        {"a_byte_past.txt", std::string(kBound + 1, 'x'), kBound, "上传文件格式不符合规则,错误行数:1"},
        {"long_line_after_150.txt", UserLines(150) + UserLine(300000) + "\r\n" + UserLines(10), kBound,
         "上传文件格式不符合规则,错误行数:151"},
        // The bound falls between the CR and the LF that end line 11.
        {"return_at_the_bound.txt", ten + std::string(kBound - 1 - ten.size(), 'y') + "\r\n" + ten, kBound,
         "上传文件格式不符合规则,错误行数:11"},
        {"201_longest_then_more.txt", UserLines(201, users::kLongestImportLine) + ten, kBound,
         "上传用户数量一次不能大于200个."},
        // A zero byte still ends the text.
        {"zero_byte_then_line_feeds.txt", UserLines(3) + '\0' + lineFeedsOnly, UserLines(3).size(),
         "检测到上传用户总数为:3"},
    };
    const ScratchFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> read = users::ReadImportFile(folder.Write(c.name, c.content));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->size(), c.readLength);
        EXPECT_TRUE(*read == c.content.substr(0, c.readLength));
        EXPECT_EQ(users::CheckImportText(*read).message, c.message);
        EXPECT_EQ(users::CheckImportText(*read).message, WholeFileCheck(c.content));
    }
}

// A file within the bound is read whole; a line has at most kLongestImportLine bytes, and a longer
// one is a line of the wrong format, named after any earlier line that fails.
TEST(UserImportFile, AFileWithinTheBoundIsReadWholeAndALineHasALongest) {
    const std::size_t longest = users::kLongestImportLine;
    const std::string badAccount = "abc<\\f>123456<\\f>2030-01-01<\\f>a@b.cn\r\n";
    const struct {
        std::string name, content, message;
    } cases[] = {
        {"200.txt", UserLines(200), "检测到上传用户总数为:200"},
        {"201.txt", UserLines(201), "上传用户数量一次不能大于200个."},
        {"200_longest.txt", UserLines(200, longest), "检测到上传用户总数为:200"},
        {"201_longest.txt", UserLines(201, longest), "上传用户数量一次不能大于200个."},  // the bound itself
        {"longest_line.txt", UserLines(1) + UserLines(1, longest) + UserLines(1), "检测到上传用户总数为:3"},
        {"longest_last_line.txt", UserLines(2) + UserLine(longest), "检测到上传用户总数为:3"},
        {"too_long_line.txt", UserLines(1) + UserLines(1, longest + 1) + UserLines(1),
         "上传文件格式不符合规则,错误行数:2"},
        {"too_long_last_line.txt", UserLines(199) + UserLine(longest + 1),
         "上传文件格式不符合规则,错误行数:200"},
        {"too_long_after_a_bad_line.txt", UserLines(1) + badAccount + UserLines(1, longest + 1),
         "上传用户名不符合规则,错误行数:2"},
    };
    const ScratchFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LE(c.content.size(), users::kMostImportBytesRead);
        const std::optional<std::string> read = users::ReadImportFile(folder.Write(c.name, c.content));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->size(), c.content.size());
        EXPECT_TRUE(*read == c.content);
        EXPECT_EQ(users::CheckImportText(*read).message, c.message);
    }
}

// The line rules, on the checked text itself (the file's GBK bytes).
TEST(UserImportCheck, EachRuleOfALineAtItsEdges) {
    const std::string S = "<\\f>";
    const auto line = [&](const std::string& account, const std::string& password, const std::string& expiry,
                          const std::string& email) {
        return account + S + password + S + expiry + S + email;
    };
    const std::string ok = "检测到上传用户总数为:1";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {line("abcdef", "123456", "x", "a@b.cn"), ok},
        {line("abcde", "123456", "x", "a@b.cn"), "上传用户名不符合规则,错误行数:1"},
        {line("abcdefghijklmno", "123456", "x", "a@b.cn"), ok},
        {line("abcdefghijklmnop", "123456", "x", "a@b.cn"), "上传用户名不符合规则,错误行数:1"},
        {line("1abcdef", "123456", "x", "a@b.cn"), "上传用户名不符合规则,错误行数:1"},
        {line("abc_def", "123456", "x", "a@b.cn"), "上传用户名不符合规则,错误行数:1"},
        {line("abcdef", "12345", "x", "a@b.cn"), "上传用户密码不符合规则,错误行数:1"},
        {line("abcdef", std::string(16, 'p'), "x", "a@b.cn"), ok},
        {line("abcdef", std::string(17, 'p'), "x", "a@b.cn"), "上传用户密码不符合规则,错误行数:1"},
        {line("abcdef", std::string(31, 'p'), "x", "a@b.cn"), "上传用户密码不符合规则,错误行数:1"},
        {line("abcdef", std::string(32, 'p'), "x", "a@b.cn"), ok},
        {line("abcdef", std::string(33, 'p'), "x", "a@b.cn"), "上传用户密码不符合规则,错误行数:1"},
        {line("abcdef", "四个汉字", "x", "a@b.cn"), ok},
        {line("abcdef", "三个字", "x", "a@b.cn"), ok},
        {line("abcdef", "两字", "x", "a@b.cn"), "上传用户密码不符合规则,错误行数:1"},
        {line("abcdef", "123456", " ", "a@b.cn"), ok},
        {line("abcdef", "123456", "x", "A.B@MAIL.EXAMPLE.COM"), ok},
        {line("abcdef", "123456", "x", "a@[10.0.0.1]"), ok},
        {line("abcdef", "123456", "x", "a@b"), "上传用户邮箱不符合规则,错误行数:1"},
        {line("abcdef", "123456", "x", "a@b.cn") + S, ok},
        {line("abcdef", "123456", "x", ""),
         "上传文件格式不符合规则,错误行数:1"},  // "...<\f>x<\f>": three fields
        {line("abcdef", "123456", "", "a@b.cn"), "上传用户到期时间不符合规则,错误行数:1"},
        {line("abcdef", "123456", "x", "a@b.cn") + "\n" + line("abcdefg", "123456", "x", "a@b.cn"),
         "上传文件格式不符合规则,错误行数:1"},  // a lone line feed separates nothing
        // The longest line, 1024 bytes: its length is that of its GBK bytes, and a longer line fails
        // before its fields are looked at.
        {line("abcdef", "123456", std::string(994, 'x'), "a@b.cn"), ok},
        {line("abcdef", "123456", std::string(995, 'x'), "a@b.cn"), "上传文件格式不符合规则,错误行数:1"},
        {line("abcdef", "123456", "x", std::string(994, 'a') + "@b.cn"), ok},
        {line("abcdef", "123456", "x", std::string(995, 'a') + "@b.cn"), "上传文件格式不符合规则,错误行数:1"},
        {line("abcdef", "123456", RepeatedText("年", 497), "a@b.cn"), ok},
        {line("abcdef", "123456", RepeatedText("年", 497) + "x", "a@b.cn"),
         "上传文件格式不符合规则,错误行数:1"},
        {line("abcde", "123456", std::string(996, 'x'), "a@b.cn"), "上传文件格式不符合规则,错误行数:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string gbk = core::ToGbk(c.text);
        EXPECT_EQ(users::CheckImportText(gbk).message, c.message);
        EXPECT_EQ(users::CheckImportText(gbk).passed, c.message == ok);
    }
    EXPECT_EQ(users::CheckImportText("").message, "检测到上传用户总数为:0");
    EXPECT_FALSE(users::CheckImportText("").passed);
}

}  // namespace
}  // namespace users_tests
