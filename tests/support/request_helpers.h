#pragma once
// Small helpers the area tests share: role names for messages, the software-name page of a
// console, reply rows and the field names of a recorded request.
#include <string>
#include <vector>

#include "core/service_call.h"
#include "standin/list_reply.h"
#include "standin/page_table.h"
#include "ui/software_picker.h"

namespace testing_support {

inline const char* RoleName(core::Role role) {
    return role == core::Role::Developer ? "developer" : "agent";
}

inline std::string SoftwareNamesPage(core::Role role) {
    return std::string(ui::SoftwareNamesPage(role));
}

// A reply row: fields joined by "</f>".
inline std::string Row(const std::vector<std::string>& fields) {
    return standin::JoinFields(fields);
}

// The field names of a request, in order.
inline std::vector<std::string> FieldNames(const standin::RecordedRequest& request) {
    std::vector<std::string> names;
    for (const auto& field : request.fields) names.push_back(field.key);
    return names;
}

}  // namespace testing_support
