#pragma once
// Saving keys to a text file the operator chooses: the save dialog "卡密导出" on the desktop with a
// file name made of the current date and time, the text written as GBK, and a toast with the
// outcome. The card-key list and the key view both export this way.
#include <ctime>
#include <string>

#include "kit/form.h"
#include "kit/window.h"

namespace cards {

inline constexpr const char* kExportDialogTitle = "卡密导出";
inline constexpr const char* kExportFilter = "文本文件(*.txt)|*.txt";
inline constexpr const char* kExportSucceeded = "卡密导出成功.";
inline constexpr const char* kExportFailed = "卡密导出失败.";

// Year "年" month "月" day "日", then hour "时" minute "分" second "秒" as far as the last of them
// that is not 0 (nothing after the day at midnight), numbers without leading zeros, then ".txt":
// 2018年10月4日9时5分30秒.txt, 2018年10月4日9时.txt.
std::string ExportFileName(const std::tm& time);

// Runs the save dialog (on the desktop, with the proposed name) and writes the text's GBK bytes to
// the chosen file; toasts "卡密导出成功." at `toastAt`, or "卡密导出失败." when the write failed or
// the operator cancelled.
void SaveKeysWithDialog(kit::Window& window, kit::Point toastAt, const std::string& fileText);

}  // namespace cards
