// The code dialog: the templates byte for byte, filling them from a key text and an interface
// name, the language rows and what their cells copy.
#include "core/text_codec.h"
#include "core/text_ops.h"
#include "software/algorithm_code_templates.h"
#include "software/interface_and_extra_forms.h"
#include "test_interface_and_extra_fixture.h"
#include "ui/hand_over.h"

namespace software_extra_tests {
namespace {

constexpr const char* kList = "超级列表框_复制算法";

TEST(AlgorithmTemplateTest, TemplatesAreGbkTextOfTwentyAndSixteenLines) {
    for (const std::string_view text : {software::kEncryptionTemplate, software::kDecryptionTemplate}) {
        EXPECT_EQ(core::FromGbk(core::ToGbk(text)), text) << "every character has its GBK code";
        EXPECT_NE(text.substr(text.size() - 2), "\r\n");
    }
    EXPECT_EQ(core::SplitByDelimiter(software::kEncryptionTemplate, "\r\n").size(), 20u);
    EXPECT_EQ(core::SplitByDelimiter(software::kDecryptionTemplate, "\r\n").size(), 16u);
    EXPECT_NE(software::kEncryptionTemplate.find("(整数数据  + [api], "), std::string_view::npos);
    EXPECT_NE(software::kDecryptionTemplate.find(" ＋ 1]) +[api])"), std::string_view::npos);
    EXPECT_NE(software::kEncryptionTemplate.find(".局部变量 秘钥, 整数型, , \"0\"\r\n\r\n秘钥 ＝ {[秘钥]}"),
              std::string_view::npos);
}

struct FillCase {
    const char* key;
    const char* name;
    const char* keyList;  // what "[秘钥]" becomes
    const char* api;      // what "[api]" becomes
    const char* routine;  // what "[接口名称]" becomes, with the suffix "_Up"
};

TEST(AlgorithmTemplateTest, FillingCutsTheKeyTextAndNamesTheRoutine) {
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
        EXPECT_EQ(software::FillCodeTemplate("[接口名称]|[秘钥]|[api]", c.key, c.name, "_Up"),
                  std::string(c.routine) + "|" + c.keyList + "|" + c.api);
    }
    const std::string code =
        software::FillCodeTemplate(software::kDecryptionTemplate, "{9,8,3}", "取(de)", "_Down");
    EXPECT_NE(code.find(".子程序 de_Down, 文本型"), std::string::npos);
    EXPECT_NE(code.find("秘钥 ＝ { 9,8 }"), std::string::npos);
    EXPECT_NE(code.find(" +3)"), std::string::npos);
}

class AlgorithmCodeTest : public ExtraPageTest {
  protected:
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
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "易语言", "42", "复制加密代码", "复制解密代码"}));
    EXPECT_EQ(rows[7][1], "E4A");
    EXPECT_EQ(rows[5][1], "按键精灵安卓版");

    d.ClickCell(dialog, kList, 1, 4);
    EXPECT_EQ(d.Clipboard(), software::FillCodeTemplate(software::kEncryptionTemplate, "{11,22,33,5}",
                                                        "用户登录(login)", "_Up"));
    EXPECT_NE(d.Clipboard().find("秘钥 ＝ {11,22,33}"), std::string::npos);
    EXPECT_EQ(d.LastToast(), "已复制 易语言 的加密代码");
    EXPECT_EQ(ToastPlace(dialog).x, 237);
    EXPECT_EQ(ToastPlace(dialog).y, 252);

    d.ClickCell(dialog, kList, 1, 5);
    EXPECT_NE(d.Clipboard().find(".子程序 login_Down, 文本型"), std::string::npos);
    EXPECT_EQ(d.LastToast(), "已复制 易语言 的解密代码");

    d.ClickCell(dialog, kList, 6, 3);
    EXPECT_EQ(d.Clipboard(), "42");
    EXPECT_EQ(d.LastToast(), "已复制算法ID");
}

TEST_F(AlgorithmCodeTest, ALanguageWithoutTemplatesCopiesNothingAndSaysNothing) {
    const kit::Handle dialog = OpenCode("x", "{1,2}", "{3,4}");
    d.system().clipboard = "before";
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
