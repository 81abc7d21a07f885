// The code templates of the code dialog's first language, line by line as the developer's
// program takes them.
#include "software/algorithm_code_templates.h"

#include "core/text_ops.h"

namespace software {

// 20 lines.
const std::string_view kEncryptionTemplate =
    ".版本 2\r\n"
    ".子程序 [接口名称], 文本型\r\n"
    ".参数 数据, 文本型\r\n"
    ".参数 id, 整数型\r\n"
    ".局部变量 返回值, 文本型\r\n"
    ".局部变量 i, 整数型\r\n"
    ".局部变量 整数数据, 整数型\r\n"
    ".局部变量 秘钥, 整数型, , \"0\"\r\n"
    "\r\n"
    "秘钥 ＝ {[秘钥]}\r\n"
    ".变量循环首(1, 取文本长度(数据), 1, i)\r\n"
    "    整数数据 ＝ Veskar_文本到整数(取文本中间(数据, i, 1))\r\n"
    "    整数数据 ＝ 位异或(整数数据  + [api], 秘钥[(i － 1) ％ 取数组下标(秘钥, ) ＋ 1])\r\n"
    "    .如果真(整数数据 ＜ 0)\r\n"
    "        整数数据 ＝ －整数数据\r\n"
    "        返回值 ＝ 返回值 ＋ “-”\r\n"
    "    .如果真结束\r\n"
    "    返回值 ＝ 返回值 ＋ Veskar_进制十到十六(整数数据) ＋ “,”\r\n"
    ".变量循环尾()\r\n"
    "返回(“y=” ＋ Veskar_base64编码(到字节集(返回值)) ＋ “&id=” ＋ 到文本(id))";

// 16 lines.
const std::string_view kDecryptionTemplate =
    ".版本 2\r\n"
    "\r\n"
    ".子程序 [接口名称], 文本型\r\n"
    ".参数 数据, 文本型\r\n"
    ".局部变量 返回值, 文本型\r\n"
    ".局部变量 i, 整数型\r\n"
    ".局部变量 数据组, 文本型, , \"0\"\r\n"
    ".局部变量 秘钥, 整数型, , \"0\"\r\n"
    "\r\n"
    "数据 ＝ 到文本(Veskar_Base64解码(数据))\r\n"
    "数据组 ＝ 分割文本(数据, “,”, )\r\n"
    "秘钥 ＝ { [秘钥] }\r\n"
    ".变量循环首(1, 取数组下标(数据组, ), 1, i)\r\n"
    "    返回值 ＝ 返回值 ＋ Veskar_整数到文本(位异或(到整数(Veskar_进制十六到十(数据组[i])), 秘钥[(i － 1) "
    "％ 取数组下标(秘钥, ) ＋ 1]) +[api])\r\n"
    ".变量循环尾()\r\n"
    "返回(返回值)";

namespace {

std::string ReplaceAll(std::string text, std::string_view sought, std::string_view replacement) {
    // An empty sought text would match at every position; returning early keeps the loop from
    // running forever.
    if (sought.empty()) return text;
    std::size_t at = text.find(sought);
    while (at != std::string::npos) {
        text.replace(at, sought.size(), replacement);
        // Searching resumes after the inserted text, so a replacement that contains the sought
        // text is not matched again. For example, ReplaceAll("a,a", ",a", "") gives "a".
        at = text.find(sought, at + replacement.size());
    }
    return text;
}

}  // namespace

std::string FillCodeTemplate(std::string_view codeTemplate, std::string_view keyText,
                             std::string_view interfaceName, std::string_view suffix) {
    // With the key text "{7,8,9}", last is "9}".
    const std::string last = core::TextAfterLast(keyText, ",");
    // Removing ",9}" leaves "{7,8", and the next step strips "{" to give "7,8", which becomes
    // "[秘钥]".
    std::string keyList = ReplaceAll(std::string(keyText), "," + last, "");
    keyList = ReplaceAll(std::move(keyList), "{", "");
    // "9}" loses its "}" and "9" becomes "[api]".
    const std::string api = ReplaceAll(last, "}", "");
    std::string code = ReplaceAll(std::string(codeTemplate), "[秘钥]", keyList);
    code = ReplaceAll(std::move(code), "[api]", api);
    // For example, the interface name "用户登录(login)" with kEncryptionSuffix gives "login_Up".
    const std::string routine = core::TextBetween(interfaceName, "(", ")") + std::string(suffix);
    return ReplaceAll(std::move(code), "[接口名称]", routine);
}

}  // namespace software
