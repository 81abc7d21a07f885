#pragma once
// The service pages of the interface and extra forms. The stand-in answers the same names.
#include <string_view>

#include "core/service_call.h"

namespace software::pages {

// Interfaces of a software (developer).
inline constexpr std::string_view kInterfaceList = "504sf8xqng2eit3e";
inline constexpr std::string_view kInterfaceState = "ie69pzb5gf2te9wj";
inline constexpr std::string_view kInterfaceUpdate = "3ynf4n6xk0g51m71";
inline constexpr std::string_view kInterfaceEdit = "1xgbges5w3luhp3v";

// Algorithm pairs of an interface (developer).
inline constexpr std::string_view kAlgorithmList = "p67zjjbhy7ouyh1z";
inline constexpr std::string_view kAlgorithmAdd = "703yqtfl9vgv5s07";
inline constexpr std::string_view kAlgorithmDelete = "ido82zb8qj2m0kz8";
inline constexpr std::string_view kForcedVerification = "q71onz220tkcmz5l";

// Remote variables (developer).
inline constexpr std::string_view kVariableList = "07o0tt71a5q8wv4m";
inline constexpr std::string_view kVariableDelete = "h9wagweee66yk2wr";
inline constexpr std::string_view kVariableAdd = "5vr4nqsgqza73boh";
inline constexpr std::string_view kVariableEdit = "lvfson2967vhocnq";

// The agent's software and applications (agent).
inline constexpr std::string_view kAgentSoftwareList = "yhjhw5lz442bw3cu";
inline constexpr std::string_view kAgentApplicationList = "jc4vkq7wu2extjev";
inline constexpr std::string_view kAgentApply = "eopkh7fa30kr9920";

// Feedback, per console.
inline constexpr std::string_view kDeveloperFeedbackList = "scg67ys0s3s6e67m";
inline constexpr std::string_view kAgentFeedbackList = "yrkmbg6zewvem121";
constexpr std::string_view FeedbackList(core::Role role) {
    return role == core::Role::Developer ? kDeveloperFeedbackList : kAgentFeedbackList;
}

// The error-code table (developer; asked without a token).
inline constexpr std::string_view kErrorCodeTable = "twwtgx5md9fu7r8d";

}  // namespace software::pages
