// "核心数据": the software's core data, a free text of at most 5000 GBK bytes.
#include "software/software_forms.h"
#include "software/software_text_setting.h"

namespace software {

void RegisterCoreDataDialog(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterTextSetting(
        forms, state,
        {kCoreDataDialog,
         "核心数据",
         "编辑框_核心数据",
         "按钮_编辑数据",
         kCoreDataPages,
         5000,
         "核心数据不能大于5000字符",
         {"核心数据保存成功",
          {{"-101", "登录超时或没有修改核心数据权限."}, {"-102", "修改失败,当前账户已在异地登录."}},
          "核心数据保存失败,请重试."},
         "核心数据读取失败,请重试."});
}

}  // namespace software
