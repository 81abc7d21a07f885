#pragma once
// What the developer and agent forms of one window do differently, as one table the window looks
// up by its role: titles, page names, messages, extra reply codes, the dialogs it opens.
//
//   struct Variant { std::string title; std::string listPage; bool agentCodes; };
//   const ui::PerRole<Variant> kVariants{{"用户列表", "wc7t0i5l9w3i8925", false},
//                                        {"代理用户列表", "m78rgfrfdzkeprrg", true}};
//   const Variant& variant = kVariants.Of(role);
#include "core/service_call.h"

namespace ui {

template <class T>
struct PerRole {
    T developer;
    T agent;
    constexpr const T& Of(core::Role role) const { return role == core::Role::Developer ? developer : agent; }
};

}  // namespace ui
