#pragma once
// The service pages of the end-user area, per console. The stand-in answers the same names.
#include <string_view>

#include "core/service_call.h"

namespace users {

struct UserPages {
    std::string_view list;         // one page of end users with the filters
    std::string_view remove;       // delete an end user
    std::string_view edit;         // set an end user's state and password
    std::string_view addTime;      // add time to one end user
    std::string_view loadData;     // an end user's machine code, remark and data
    std::string_view saveData;     // save them
    std::string_view details;      // what the service knows of an end user
    std::string_view rechargeLog;  // one page of an end user's (or a single code's) recharge log
    std::string_view sessions;     // one page of online sessions
    std::string_view logOut;       // end one session
    std::string_view logOutAll;    // end every session of a software
    std::string_view loginLog;     // one page of the login log
};

inline constexpr UserPages kDeveloperUserPages{"wc7t0i5l9w3i8925", "c2a5h1cpq1jhl9km", "409pnet7yl19ynyx",
                                               "t5hmr4wub7d9sc0k", "6j11nt5prjaodo6a", "8haetc0j5kbkbt3o",
                                               "bb2jpz7gnarwv1c7", "0h4fnktb2fg39r0e", "cbarg4sncnv3pw1k",
                                               "3k4py0oia43654eu", "wwhpim17zm7gvq52", "hnskvlvm5y85rhxt"};
inline constexpr UserPages kAgentUserPages{"m78rgfrfdzkeprrg", "ps8bkxfrpp6kz4hu", "b1wrckweoyxy13s4",
                                           "15uwe2q5ndq2t5h7", "ep37zvdve3y42ldo", "pwe5e74oopkhg2ky",
                                           "9p57s0j1v8ngagnr", "s05rr1wcs9iv9ri5", "shru9otxhuie9d1p",
                                           "bzdt70nexo7616f4", "6gy02fw727q8r0us", "wo5qeo8ndf76ck9j"};

constexpr const UserPages& UserPagesOf(core::Role role) {
    return role == core::Role::Developer ? kDeveloperUserPages : kAgentUserPages;
}

// Pages of the developer console only.
inline constexpr std::string_view kBatchAddTimePage = "u56o4fj6aue2pga7";
inline constexpr std::string_view kImportUsersPage = "z2o37c3j9hp4bh1h";

}  // namespace users
