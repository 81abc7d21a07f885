#pragma once
// Qt keys as the key codes the windows' handlers compare (kKeyTab, kKeyEnter ...).
class QKeyEvent;

namespace kit::qt {

// The key code of a key press, or 0 for keys the windows never see.
int KitKeyOf(const QKeyEvent& event);

}  // namespace kit::qt
