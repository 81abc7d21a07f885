#pragma once
// Saving a text the page or dialog shows to a file the operator chooses: the save dialog on the
// desktop folder with a file name made of the current date and time, the text written as GBK, and a
// toast with the outcome (the messages are the window's own).
#include <ctime>
#include <string>

#include "kit/window.h"

namespace ui {

struct TextFileExport {
    std::string title = "卡密导出";
    std::string filter = "文本文件(*.txt)|*.txt";
    std::string succeeded;
    std::string failed;
};

// Year "年" month "月" day "日", then hour "时" minute "分" second "秒" as far as the last of them
// that is not 0 (nothing after the day at midnight), numbers without leading zeros, then ".txt":
// 2018年10月4日9时5分30秒.txt, 2018年10月4日9时.txt.
std::string ExportFileName(const std::tm& time);

// Runs the save dialog and writes the text's GBK bytes to the chosen file, creating or truncating
// it; toasts `succeeded`, or `failed` when the write failed or the operator cancelled. True when the
// file was written.
bool SaveTextWithDialog(kit::Window& window, const TextFileExport& file, const std::string& text);

}  // namespace ui
