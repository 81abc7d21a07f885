// The code dialog: the templates byte for byte, filling them from a key text and an interface
// name, the language rows and what their cells copy.
#include "core/text_codec.h"
#include "software/algorithm_code_templates.h"
#include "software/interface_and_extra_forms.h"
#include "test_interface_and_extra_fixture.h"
#include "ui/hand_over.h"

namespace software_extra_tests {
namespace {

// The language list of the code dialog.
constexpr const char* kList = "超级列表框_复制算法";

// The templates line by line, as the developer's program takes them: full-width signs, curly
// quotes, the two spaces before "+" and "+[api]" without a space included.
const std::vector<std::string> kEncryptionLines = {
    ".版本 2",
    ".子程序 [接口名称], 文本型",
    ".参数 数据, 文本型",
    ".参数 id, 整数型",
    ".局部变量 返回值, 文本型",
    ".局部变量 i, 整数型",
    ".局部变量 整数数据, 整数型",
    ".局部变量 秘钥, 整数型, , \"0\"",
    "",
    "秘钥 ＝ {[秘钥]}",
    ".变量循环首(1, 取文本长度(数据), 1, i)",
    "    整数数据 ＝ Veskar_文本到整数(取文本中间(数据, i, 1))",
    "    整数数据 ＝ 位异或(整数数据  + [api], 秘钥[(i － 1) ％ 取数组下标(秘钥, ) ＋ 1])",
    "    .如果真(整数数据 ＜ 0)",
    "        整数数据 ＝ －整数数据",
    "        返回值 ＝ 返回值 ＋ “-”",
    "    .如果真结束",
    "    返回值 ＝ 返回值 ＋ Veskar_进制十到十六(整数数据) ＋ “,”",
    ".变量循环尾()",
    "返回(“y=” ＋ Veskar_base64编码(到字节集(返回值)) ＋ “&id=” ＋ 到文本(id))",
};
const std::vector<std::string> kDecryptionLines = {
    ".版本 2",
    "",
    ".子程序 [接口名称], 文本型",
    ".参数 数据, 文本型",
    ".局部变量 返回值, 文本型",
    ".局部变量 i, 整数型",
    ".局部变量 数据组, 文本型, , \"0\"",
    ".局部变量 秘钥, 整数型, , \"0\"",
    "",
    "数据 ＝ 到文本(Veskar_Base64解码(数据))",
    "数据组 ＝ 分割文本(数据, “,”, )",
    "秘钥 ＝ { [秘钥] }",
    ".变量循环首(1, 取数组下标(数据组, ), 1, i)",
    "    返回值 ＝ 返回值 ＋ Veskar_整数到文本(位异或(到整数(Veskar_进制十六到十(数据组[i])), 秘钥[(i － 1) "
    "％ 取数组下标(秘钥, ) ＋ 1]) +[api])",
    ".变量循环尾()",
    "返回(返回值)",
};

// Joins the lines with CRLF and adds none after the last line. For example, {"a", "b"} gives
// "a\r\nb" and an empty vector gives "".
std::string JoinedByCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "" : "\r\n") + lines[i];
    return text;
}

TEST(AlgorithmTemplateTest, TemplatesAreTheirLinesByteForByteInGbk) {
    // The line counts come first so that a dropped or added line fails on its own, before the full
    // text comparison.
    EXPECT_EQ(kEncryptionLines.size(), 20u);
    EXPECT_EQ(kDecryptionLines.size(), 16u);
    EXPECT_EQ(std::string(software::kEncryptionTemplate), JoinedByCrLf(kEncryptionLines));
    EXPECT_EQ(std::string(software::kDecryptionTemplate), JoinedByCrLf(kDecryptionLines));
    for (const std::string_view text : {software::kEncryptionTemplate, software::kDecryptionTemplate}) {
        // A round trip through GBK that returns the same text shows that every character of both
        // templates can be encoded in GBK.
        EXPECT_EQ(core::FromGbk(core::ToGbk(text)), text) << "every character has its GBK code";
    }
}

// One filling case: a key text and an interface name go in, and the three substitutions come out.
struct FillCase {
    const char* key;
    const char* name;
    const char* keyList;  // what "[秘钥]" becomes
    const char* api;      // what "[api]" becomes
    const char* routine;  // what "[接口名称]" becomes, with the suffix "_Up"
};

TEST(AlgorithmTemplateTest, FillingCutsTheKeyTextAndNamesTheRoutine) {
    // Take the first case. The api is the number after the last comma, "7". Removing ",7}" and the
    // leading "{" leaves "12,34,56". The routine is the text inside the first pair of ASCII
    // parentheses plus the suffix, and with full-width parentheses or no parentheses it is the
    // suffix alone.
    const FillCase cases[] = {
        {"{12,34,56,7}", "用户登录(login)", "12,34,56", "7", "login_Up"},
        {"{12,34,56,7}", "用户登录（login）", "12,34,56", "7", "_Up"},  // full-width parentheses
        {"{12,34}", "无括号", "12", "34", "_Up"},
        {"{1234}", "a(b)c(d)", "1234}", "", "b_Up"},  // no ",": api empty, every "," removed
        {"{1,2},2}", "(x)", "1", "2", "x_Up"},        // ",2}" removed wherever it stands
        {"", "(x)", "", "", "x_Up"},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.key);
        // The three placeholders joined by "|" let one comparison check all three substitutions.
        EXPECT_EQ(software::FillCodeTemplate("[接口名称]|[秘钥]|[api]", c.key, c.name, "_Up"),
                  std::string(c.routine) + "|" + c.keyList + "|" + c.api);
    }
    // The real decryption template with "{9,8,3}" gives the key list "9,8" inside its spaced
    // braces, and "+[api])" becomes "+3)".
    const std::string code =
        software::FillCodeTemplate(software::kDecryptionTemplate, "{9,8,3}", "取(de)", "_Down");
    EXPECT_NE(code.find(".子程序 de_Down, 文本型"), std::string::npos);
    EXPECT_NE(code.find("秘钥 ＝ { 9,8 }"), std::string::npos);
    EXPECT_NE(code.find(" +3)"), std::string::npos);
}

class AlgorithmCodeTest : public ExtraPageTest {
  protected:
    // Logs in as a developer and sets the hand-over as the algorithm list does, with ID 42 and the
    // keys URL-encoded, then opens the dialog directly.
    kit::Handle OpenCode(const std::string& name, const std::string& encryptionKey,
                         const std::string& decryptionKey) {
        LogIn(Role::Developer);
        d.state().handOver = ui::HandOverText({{"接口名称", name},
                                               {"算法ID", "42"},
                                               {"加密秘钥", core::UrlEncode(encryptionKey)},
                                               {"解密秘钥", core::UrlEncode(decryptionKey)}});
        const kit::Handle dialog = d.Open(software::kAlgorithmCodeDialog);
        EXPECT_TRUE(d.IsOpen(dialog));
        return dialog;
    }
};

TEST_F(AlgorithmCodeTest, ListsEightLanguagesAndCopiesTheFilledCodeOfTheFirst) {
    const kit::Handle dialog = OpenCode("用户登录(login)", "{11,22,33,5}", "{44,55,6}");
    const auto rows = d.Rows(dialog, kList);
    // There are eight language rows. Only row 1 has templates, as the next test shows.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "易语言", "42", "复制加密代码", "复制解密代码"}));
    EXPECT_EQ(rows[7][1], "E4A");
    EXPECT_EQ(rows[5][1], "按键精灵安卓版");

    // Column 4 fills the encryption template from the decoded key text, the name and "_Up". Column
    // 5 fills the decryption template with "_Down".
    d.ClickCell(dialog, kList, 1, 4);
    EXPECT_EQ(d.Clipboard(), software::FillCodeTemplate(software::kEncryptionTemplate, "{11,22,33,5}",
                                                        "用户登录(login)", "_Up"));
    // "{11,22,33,5}" yields the key list "11,22,33" and the api 5.
    EXPECT_NE(d.Clipboard().find("秘钥 ＝ {11,22,33}"), std::string::npos);
    EXPECT_EQ(d.LastToast(), "已复制 易语言 的加密代码");
    // Toasts in this dialog stand at 237, 252.
    EXPECT_EQ(ToastPlace(dialog).x, 237);
    EXPECT_EQ(ToastPlace(dialog).y, 252);

    d.ClickCell(dialog, kList, 1, 5);
    EXPECT_NE(d.Clipboard().find(".子程序 login_Down, 文本型"), std::string::npos);
    EXPECT_EQ(d.LastToast(), "已复制 易语言 的解密代码");

    // Column 3 copies the handed-over algorithm ID on any row, here row 6.
    d.ClickCell(dialog, kList, 6, 3);
    EXPECT_EQ(d.Clipboard(), "42");
    EXPECT_EQ(d.LastToast(), "已复制算法ID");
}

TEST_F(AlgorithmCodeTest, ALanguageWithoutTemplatesCopiesNothingAndSaysNothing) {
    const kit::Handle dialog = OpenCode("x", "{1,2}", "{3,4}");
    // A known clipboard value shows that no click below replaces it.
    d.system().clipboard = "before";
    // Rows 2 to 8 have no templates, so their code cells copy nothing. Column 2 of row 1 has no
    // action either.
    for (int row = 2; row <= 8; ++row) {
        d.ClickCell(dialog, kList, row, 4);
        d.ClickCell(dialog, kList, row, 5);
    }
    d.ClickCell(dialog, kList, 1, 2);
    EXPECT_EQ(d.Clipboard(), "before");
    EXPECT_TRUE(d.ToastTexts().empty());
}

}  // namespace
}  // namespace software_extra_tests
