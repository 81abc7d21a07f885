// The interface editor: what it shows of the handed-over interface, the parameters and blanked post
// data read from a template, the address checks, the request and its replies, the random address.
#include "core/text_codec.h"
#include "software/interface_and_extra_forms.h"
#include "software/interface_post_template.h"
#include "software/interface_random_address.h"
#include "test_interface_and_extra_fixture.h"

namespace software_extra_tests {
namespace {

// Checks the interface editor in two layers. The first layer drives the pure helpers with no
// windows: the template helpers that turn post data into shown parameters and blanked post data,
// and the random address built from counter readings. The second layer drives the dialog opened
// from the developer's interface list. Those tests type an address, press the edit button and
// compare the request fields, the toasts and whether the dialog closes. Each open helper sets the
// fixture's list handle, so a test can read the reloaded list afterwards.
constexpr const char* kList = "超级列表框_接口列表";
constexpr const char* kParameters = "超级列表框_接口参数";
constexpr const char* kAddress = "编辑框_接口地址";
constexpr const char* kOn = "选择框_开启";
constexpr const char* kOff = "选择框_关闭";

// --- the template, without windows ---

struct TemplateCase {
    // One case feeds this template to both helpers, expecting the listed name and value pairs
    // (values after ValueWithoutBrackets) and the blanked string.
    std::string postData;
    std::vector<std::vector<std::string>> parameters;  // name, value as shown
    std::string blanked;
};

TEST(InterfaceTemplateTest, ParametersAndBlankedPostDataFollowTheTemplate) {
    // Blanking works per pair, not by text replacement: in "user=a&pass=b" the a inside pass
    // survives. A piece without '=' such as flag keeps its name with an empty value. In "a=[x]=y&"
    // all after the first '=' is the value, shown as x, and the empty piece after the last '&'
    // yields no parameter but stays in the blanked text.
    const TemplateCase cases[] = {
        {"a=[x]&b=[y]", {{"a", "x"}, {"b", "y"}}, "a=&b="},
        {"user=a&pass=b", {{"user", "a"}, {"pass", "b"}}, "user=&pass="},  // "a" inside "pass" stays
        {"ab=a&c=a", {{"ab", "a"}, {"c", "a"}}, "ab=&c="},
        {"flag&n=[数量]", {{"flag", ""}, {"n", "数量"}}, "flag&n="},
        {"a=&b=[y]", {{"a", ""}, {"b", "y"}}, "a=&b="},
        {"a=[x]=y&", {{"a", "x"}}, "a=&"},
        {"", {}, ""},
    };
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(c.postData);
        std::vector<std::vector<std::string>> shown;
        for (const auto& p : software::TemplateParameters(c.postData))
            shown.push_back({p.name, software::ValueWithoutBrackets(p.value)});
        EXPECT_EQ(shown, c.parameters);
        EXPECT_EQ(software::BlankedPostData(c.postData), c.blanked);
    }
    // Ordinal names exist for one to six only; seven and every larger number, 12 included, get the
    // same no-parameter name.
    EXPECT_EQ(software::ParameterOrdinalName(1), "参数一");
    EXPECT_EQ(software::ParameterOrdinalName(6), "参数六");
    EXPECT_EQ(software::ParameterOrdinalName(7), "无参数");
    EXPECT_EQ(software::ParameterOrdinalName(12), "无参数");
}

TEST(InterfaceRandomAddressTest, DrawsFollowTheCounterStepAndAddressesAreSixteenHexDigits) {
    // x = t * 214013 + 2531011 (mod 2^32); r = (x >> 16) & 0x7FFF; low + r mod (high - low + 1).
    EXPECT_EQ(software::TscRandomBetween(0, 0x7FFFFFFF, 0), (2531011u >> 16) & 0x7FFF);  // 38
    // Counter 0 gives x = 2531011 and 2531011 >> 16 = 38; reduced to three values starting at 1
    // that is 1 + 38 % 3 = 1 + 2 = 3.
    EXPECT_EQ(software::TscRandomBetween(1, 3, 0), 1u + 38u % 3u);
    EXPECT_EQ(software::TscRandomBetween(0, 0, 0), 38u);  // a high of 0 stands for 0x7FFFFFFF
    // Counter 1: x = 214013 + 2531011 = 2745024, 2745024 >> 16 = 41, so the digit range 48..57
    // yields 48 + 41 % 10 = 49.
    EXPECT_EQ(software::TscRandomBetween(48, 57, 1), 48u + ((214013u + 2531011u) >> 16 & 0x7FFF) % 10u);
    // Counter 5: 5 * 214013 + 2531011 = 3601076, >> 16 gives 54; with a high of 0xFFFFFFFF the
    // expected value is that plain draw.
    EXPECT_EQ(software::TscRandomBetween(0, 0xFFFFFFFF, 5), (5u * 214013u + 2531011u) >> 16 & 0x7FFF);

    // Counter readings 0, 1, 2, ...: each character takes two readings, its class and itself.
    std::uint32_t reading = 0;
    // The counter returns the current reading and then advances, so the order of calls alone fixes
    // the generated text.
    const software::CounterReading counter = [&reading] { return reading++; };
    const std::string text = software::RandomAddressText(50, counter);
    // Fifty characters at two readings each use up exactly readings 0 to 99.
    EXPECT_EQ(reading, 100u);
    ASSERT_EQ(text.size(), 50u);
    for (char c : text) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    reading = 0;
    // Rewinding to 0 makes the generator see the same readings, so its address must be the MD5 hex
    // form of that same 50-character text.
    EXPECT_EQ(software::GenerateInterfaceAddress(counter), core::Md5Hex(text, false, true));
}

// --- the dialog ---

class InterfaceEditTest : public ExtraPageTest {
  protected:
    // Opens the interface list and the editor of row `row`.
    kit::Handle OpenEditor(int row) {
        // Cell column 11 of a list row is its edit cell; clicking it hands the row over and opens
        // the editor.
        list_ = OpenPage(Role::Developer, "调用接口");
        d.ClickCell(list_, kList, row, 11);
        return Opened(software::kInterfaceEditDialog);
    }
    // Opens the editor of an interface the list got from a queued reply row.
    kit::Handle OpenEditorOf(const std::string& row) {
        list_ = OpenPage(Role::Developer, "调用接口");
        // The reply is queued before the refresh so the list holds just this row as row 1;
        // WindowOfForm gives 0 if the editor did not open.
        d.QueueReply(Role::Developer, pages::kInterfaceList, row);
        d.Click(list_, "超级按钮_调用接口_刷新列表");
        d.ClickCell(list_, kList, 1, 11);
        return d.WindowOfForm(software::kInterfaceEditDialog);
    }
    // Both open helpers set this, so tests can inspect the list after a save.
    kit::Handle list_ = 0;
};

TEST_F(InterfaceEditTest, ShowsTheHandedOverInterfaceWithItsParameters) {
    const kit::Handle editor = OpenEditor(1);
    EXPECT_EQ(d.Text(editor, "编辑框_接口名称"), "用户登录(login)");
    // The box holds only the last path part of the row's call address, without the base.
    EXPECT_EQ(d.Text(editor, kAddress), "aak3x9m2p7q4w8e6r1");
    EXPECT_EQ(d.Text(editor, "编辑框_接口说明"), "用户名密码登录,返回登录令牌");
    EXPECT_EQ(d.Text(editor, "编辑框_返回值"), "成功返回令牌,失败返回错误代码");
    EXPECT_TRUE(d.Ctl(editor, kOn).checked());
    EXPECT_FALSE(d.Ctl(editor, kOff).checked());
    EXPECT_EQ(d.Rows(editor, kParameters),
              (std::vector<std::vector<std::string>>{{"参数一", "user", "参数一说明", "用户名"},
                                                     {"参数二", "pass", "参数二说明", "密码"},
                                                     {"参数三", "code", "参数三说明", "机器码"},
                                                     {"参数四", "ver", "参数四说明", "版本号"}}));
    // The row's template appears blanked, each value removed after its '='.
    EXPECT_EQ(d.Text(editor, "编辑框_post数据"), "user=&pass=&code=&ver=");

    d.Click(editor, "按钮_post复制");
    EXPECT_EQ(d.Clipboard(), "user=&pass=&code=&ver=");
    EXPECT_EQ(d.LastToast(), "post数据复制成功.");
    // The copy toast sits at 214, 265 relative to the editor.
    EXPECT_EQ(ToastPlace(editor).x, 214);
    EXPECT_EQ(ToastPlace(editor).y, 265);
}

TEST_F(InterfaceEditTest, SevenParametersAndAnUnknownStateAsTheReplyGaveThem) {
    // Here the fourth field, 5, is the state and matches neither on nor off. The path p/q gives
    // the address q. The post data has seven pairs, one more than the ordinal names cover.
    const kit::Handle editor = OpenEditorOf(
        Row({"9", "七参(seven)", "7", "5", "0", "0", "p/q", "a=1&b=2&c=3&d=4&e=5&f=6&g=[7]", "", "", "0"}));
    ASSERT_NE(editor, 0);
    // Row 7 is past the sixth ordinal, so its name and explanation cells show the no-parameter
    // texts while the value cell still shows 7 without brackets.
    EXPECT_EQ(d.Ctl(editor, kParameters).Cell(7, 1), "无参数");
    EXPECT_EQ(d.Ctl(editor, kParameters).Cell(7, 3), "无参数说明");
    EXPECT_EQ(d.Ctl(editor, kParameters).Cell(7, 4), "7");
    EXPECT_EQ(d.Text(editor, kAddress), "q");
    EXPECT_FALSE(d.Ctl(editor, kOn).checked());
    EXPECT_FALSE(d.Ctl(editor, kOff).checked());

    d.Type(editor, kAddress, "abcdefgh12345678");
    d.Click(editor, "按钮_编辑");
    // With neither state box checked, the request carries an empty state.
    EXPECT_EQ(Last(pages::kInterfaceEdit).Value("state"), "");
}

TEST_F(InterfaceEditTest, AddressesThatAreNotSixteenToThirtyTwoLettersAndDigitsAreRefused) {
    const kit::Handle editor = OpenEditor(2);
    // The character check runs before the length check. The empty string and strings with '-' or
    // Chinese text fail on characters; all-letter strings of 3, 15 and 33 fail on length.
    const std::pair<std::string, const char*> refused[] = {
        {"", "编辑失败,调用地址必须为字母."},
        {"abcdefgh-1234567", "编辑失败,调用地址必须为字母."},
        {"abcdefgh1234567接口", "编辑失败,调用地址必须为字母."},
        {"abc", "编辑失败,调用地址长度必须大于16位 小于32位."},
        {std::string(15, 'a'), "编辑失败,调用地址长度必须大于16位 小于32位."},
        {std::string(33, 'a'), "编辑失败,调用地址长度必须大于16位 小于32位."},
    };
    for (const auto& [address, message] : refused) {
        d.Type(editor, kAddress, address);
        d.Click(editor, "按钮_编辑");
        EXPECT_EQ(d.LastToast(), message) << address;
    }
    // No refused address sends a request or closes the dialog.
    EXPECT_EQ(Count(pages::kInterfaceEdit), 0u);
    EXPECT_TRUE(d.IsOpen(editor));

    // The bounds are inclusive: 16 and 32 letters both reach the request as its site field.
    for (const std::string& address : {std::string(16, 'b'), std::string(32, 'c')}) {
        d.QueueReply(Role::Developer, pages::kInterfaceEdit, "0");
        d.Type(editor, kAddress, address);
        d.Click(editor, "按钮_编辑");
        EXPECT_EQ(Last(pages::kInterfaceEdit).Value("site"), address);
    }
}

TEST_F(InterfaceEditTest, ASavedEditReloadsTheListAndCloses) {
    const kit::Handle editor = OpenEditor(3);
    d.Type(editor, kAddress, "NewAddress2024abc");
    d.Click(editor, kOff);
    d.Click(editor, "按钮_编辑");
    const auto sent = Last(pages::kInterfaceEdit);
    // The edit request has exactly these five fields in this order; order is the row's interface
    // number 3, number is the software 1001.
    EXPECT_EQ(FieldNames(sent), (std::vector<std::string>{"token", "number", "order", "site", "state"}));
    EXPECT_EQ(sent.Value("number"), "1001");
    EXPECT_EQ(sent.Value("order"), "3");
    EXPECT_EQ(sent.Value("site"), "NewAddress2024abc");
    // Of these fields, site is the one checked for encoding.
    EXPECT_TRUE(sent.Field("site")->encoded);
    EXPECT_EQ(sent.Value("state"), "0");
    EXPECT_EQ(d.LastToast(), "编辑成功");
    EXPECT_FALSE(d.IsOpen(editor));
    // A success reloads the list, so row 3 now shows the base joined with the new path and the off
    // state.
    EXPECT_EQ(Cell(list_, kList, 3, 9), "http://api.veskar.example/NewAddress2024abc");
    EXPECT_EQ(Cell(list_, kList, 3, 5), "关闭");
}

TEST_F(InterfaceEditTest, EveryFailedEditKeepsTheDialogOpenWithItsInput) {
    const kit::Handle editor = OpenEditor(1);
    const std::pair<const char*, const char*> replies[] = {
        {"-101", "编辑失败,提交数据不合法."},   {"-102", "编辑失败,该账户已在异地登录."},
        {"-103", "编辑失败,该程序不存在."},     {"-104", "编辑失败,未找到该接口."},
        {"", "编辑失败或接口地址重复,请重试."},
    };
    // The address is typed once; each failure must leave it in the box, so the loop never retypes
    // it.
    d.Type(editor, kAddress, "abcdefghijklmnop");
    for (const auto& [reply, message] : replies) {
        d.QueueReply(Role::Developer, pages::kInterfaceEdit, reply);
        d.Click(editor, "按钮_编辑");
        // The four negative codes have their own messages; an empty reply falls to the general
        // message.
        EXPECT_EQ(d.LastToast(), message) << reply;
        ASSERT_TRUE(d.IsOpen(editor));
        EXPECT_EQ(d.Text(editor, kAddress), "abcdefghijklmnop");
    }
    // The stand-in refuses an address another interface uses.
    d.Type(editor, kAddress, "aaa7s5d3f1g9h2j4k6");
    // This is interface 2's path in the service's data, so the save fails with the general
    // message.
    d.Click(editor, "按钮_编辑");
    EXPECT_EQ(d.LastToast(), "编辑失败或接口地址重复,请重试.");
}

TEST_F(InterfaceEditTest, TheRandomAddressIsNewEachTimeAndPassesTheChecks) {
    const kit::Handle editor = OpenEditor(1);
    d.Click(editor, "按钮_随机生成");
    const std::string first = d.Text(editor, kAddress);
    d.Click(editor, "按钮_随机生成");
    const std::string second = d.Text(editor, kAddress);
    // Each click takes new counter readings, so the two addresses differ.
    EXPECT_NE(first, second);
    for (const std::string& address : {first, second}) {
        ASSERT_EQ(address.size(), 16u);
        EXPECT_EQ(address.find_first_not_of("0123456789abcdef"), std::string::npos) << address;
    }
    // Generating sends nothing; only the edit button sends, and it sends the current, second
    // address.
    EXPECT_EQ(Count(pages::kInterfaceEdit), 0u);
    d.Click(editor, "按钮_编辑");
    EXPECT_EQ(Last(pages::kInterfaceEdit).Value("site"), second);
    EXPECT_EQ(d.LastToast(), "编辑成功");
}

TEST_F(InterfaceEditTest, AHandOverThatIsNoObjectClosesTheDialogAtOnce) {
    OpenPage(Role::Developer, "调用接口");
    // None of these is a JSON object: empty text, an array, a string and unparsable text.
    for (const char* text : {"", "[1,2]", "\"接口\"", "{broken"}) {
        d.state().handOver = text;
        // The editor is already closed by the time Open returns.
        EXPECT_FALSE(d.IsOpen(d.Open(software::kInterfaceEditDialog, page_))) << text;
    }
}

}  // namespace
}  // namespace software_extra_tests
