#pragma once
// The title bar of a console main window: logo, avatar, nickname, announcements, the "≡" menu,
// minimise and close, as form data with their handlers.
#include "console/console_main_window_variant.h"
#include "core/client_state.h"
#include "kit/form.h"

namespace console {

inline constexpr const char* kTitleBar = "分组框EX3";
inline constexpr const char* kAvatarPicture = "图片框_账号信息_头像";
inline constexpr const char* kNicknameLabel = "标签_账户信息_用户昵称";
inline constexpr const char* kAnnouncementPicture = "图片框_Veskar公告";
inline constexpr const char* kMoreLabel = "标签_更多";
inline constexpr const char* kMinimiseLabel = "标签_最小化";
inline constexpr const char* kCloseLabel = "标签_关闭";

// Titles of the popups the title bar opens; the console opens one only when the popup recorded in
// the current-popup slot does not bear that title.
inline constexpr const char* kAccountPopupTitle = "用户信息";
inline constexpr const char* kAnnouncementPopupTitle = "公告信息";

// Adds the title bar inside `parent` with its controls and handlers to the console's form.
void AddTitleBar(kit::Form& form, const std::string& parent, const ConsoleVariant& variant,
                 core::ClientState& state);

}  // namespace console
