#pragma once
// One maker per kind of peer; MakePeer picks among them.
#include <memory>

#include "kit/qt/control_peer.h"

namespace kit::qt {

std::unique_ptr<ControlPeer> MakeGroupBoxPeer(const PeerSite& site);
std::unique_ptr<ControlPeer> MakeLabelPeer(const PeerSite& site);   // labels and pictures
std::unique_ptr<ControlPeer> MakeButtonPeer(const PeerSite& site);  // buttons and super buttons
std::unique_ptr<ControlPeer> MakeLineEditPeer(const PeerSite& site);
std::unique_ptr<ControlPeer> MakeTextEditPeer(const PeerSite& site);  // multi-line edit boxes
std::unique_ptr<ControlPeer> MakeComboBoxPeer(const PeerSite& site);
std::unique_ptr<ControlPeer> MakeCheckBoxPeer(const PeerSite& site);
std::unique_ptr<ControlPeer> MakeReportListPeer(const PeerSite& site);
std::unique_ptr<ControlPeer> MakeTabControlPeer(const PeerSite& site);
std::unique_ptr<ControlPeer> MakeCanvasPeer(const PeerSite& site);
std::unique_ptr<ControlPeer> MakeTrayIconPeer(const PeerSite& site);

}  // namespace kit::qt
