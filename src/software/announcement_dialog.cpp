// "软件公告": the announcement the service shows the software's end users, at most 500 GBK bytes.
#include "software/software_forms.h"
#include "software/software_text_setting.h"

namespace software {

void RegisterAnnouncementDialog(kit::FormRegistry& forms, core::ClientState& state) {
    RegisterTextSetting(
        forms, state,
        {kSoftwareAnnouncementDialog,
         "软件公告",
         "编辑框_程序公告",
         "按钮_编辑公告",
         kAnnouncementPages,
         500,
         "程序公告不能大于500字符",
         {"程序公告保存成功",
          {{"-101", "修改失败,登录超时或提交数据不合法."}, {"-102", "修改失败,当前账户已在异地登录."}},
          "程序公告保存失败,请重试."},
         "程序公告读取失败,请重试."});
}

}  // namespace software
