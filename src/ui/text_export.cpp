/*
 * Saves a window's text through the desktop's save dialog. ExportFileName suggests a name from the
 * local time; SaveTextWithDialog runs the dialog, writes the text as GBK bytes and toasts the
 * outcome on the window.
 */
#include "ui/text_export.h"

#include <filesystem>
#include <optional>

#include "core/file_io.h"
#include "core/text_codec.h"
#include "kit/desktop.h"
#include "ui/frame_toast.h"

namespace ui {

std::string ExportFileName(const std::tm& time) {
    // std::tm counts years from 1900 and months from 0, so tm_year 118 and tm_mon 9 give
    // "2018年10月".
    std::string name = std::to_string(time.tm_year + 1900) + "年" + std::to_string(time.tm_mon + 1) + "月" +
                       std::to_string(time.tm_mday) + "日";
    const std::string hour = std::to_string(time.tm_hour) + "时";
    const std::string minute = std::to_string(time.tm_min) + "分";
    // A later non-zero part brings in the parts before it even when they are 0: 0:05:00 gives
    // "0时5分" and 9:00:30 gives "9时0分30秒".
    if (time.tm_sec != 0) {
        name += hour + minute + std::to_string(time.tm_sec) + "秒";
    } else if (time.tm_min != 0) {
        name += hour + minute;
    } else if (time.tm_hour != 0) {
        name += hour;
    }
    return name + ".txt";
}

bool SaveTextWithDialog(kit::Window& window, const TextFileExport& file, const std::string& text) {
    kit::FileDialogRequest request;
    request.save = true;
    request.title = file.title;
    request.filter = file.filter;
    request.folder = window.desktop().system().DesktopFolder();
    request.fileName = ExportFileName(window.desktop().clock().LocalTime());
    const std::optional<std::string> chosen = window.desktop().system().RunFileDialog(request);
    // A cancelled dialog gives no path, and the write is then never tried.
    const bool saved = chosen && core::SaveBytesToFile(std::filesystem::path(*chosen), core::ToGbk(text));
    Toast(window, saved ? file.succeeded : file.failed);
    return saved;
}

}  // namespace ui
