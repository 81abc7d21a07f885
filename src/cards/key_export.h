#pragma once
// Saving keys to a text file the operator chooses ("卡密导出"): the card-key list's checked keys and
// the key view's keys both go through the frame's text export with these messages.
#include "ui/text_export.h"

namespace cards {

inline constexpr const char* kExportSucceeded = "卡密导出成功.";
inline constexpr const char* kExportFailed = "卡密导出失败.";

inline ui::TextFileExport KeyFileExport() {
    return {"卡密导出", "文本文件(*.txt)|*.txt", kExportSucceeded, kExportFailed};
}

}  // namespace cards
