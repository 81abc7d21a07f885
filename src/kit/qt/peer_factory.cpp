/*
 * Chooses each control's peer by its kind; an edit box's peer also depends on the control, so a
 * multi-line box gets a plain text edit and any other box a line edit.
 */
#include "kit/qt/peer_kinds.h"

namespace kit::qt {

std::unique_ptr<ControlPeer> MakePeer(const PeerSite& site, const Control& control) {
    switch (site.kind) {
        case ControlKind::GroupBox:
            return MakeGroupBoxPeer(site);
        case ControlKind::Label:
        case ControlKind::Picture:
            return MakeLabelPeer(site);
        case ControlKind::Button:
        case ControlKind::SuperButton:
            return MakeButtonPeer(site);
        case ControlKind::EditBox:
            // The choice is made once, at creation; each edit peer's Fits reports whether the
            // control's multiline flag still matches it.
            return control.multiline() ? MakeTextEditPeer(site) : MakeLineEditPeer(site);
        case ControlKind::ComboBox:
            return MakeComboBoxPeer(site);
        case ControlKind::CheckBox:
            return MakeCheckBoxPeer(site);
        case ControlKind::ReportList:
            return MakeReportListPeer(site);
        case ControlKind::TabControl:
            return MakeTabControlPeer(site);
        case ControlKind::Canvas:
            return MakeCanvasPeer(site);
        case ControlKind::TrayIcon:
            return MakeTrayIconPeer(site);
    }
    // A kind value outside the switch falls back to a label peer.
    return MakeLabelPeer(site);
}

}  // namespace kit::qt
