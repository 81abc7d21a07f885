/*
 * Splits and rewrites post-data templates. Each piece between "&"s is read as a name=value pair to
 * build the parameter list, or copied back with its value emptied. Two small helpers give a
 * parameter's ordinal caption and strip brackets from sample values for display.
 */
#include "software/interface_post_template.h"

#include <array>

#include "core/text_ops.h"

namespace software {

std::vector<TemplateParameter> TemplateParameters(std::string_view postData) {
    std::vector<TemplateParameter> parameters;
    for (std::string_view piece : core::SplitViews(postData, "&")) {
        const std::size_t equals = piece.find('=');
        TemplateParameter parameter;
        parameter.name = std::string(piece.substr(0, equals));
        if (equals != std::string_view::npos) {
            const std::string_view rest = piece.substr(equals + 1);
            // Only the text up to a second "=" counts: "a=b=c" gives name "a" and value "b".
            parameter.value = std::string(rest.substr(0, rest.find('=')));
        }
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

std::string BlankedPostData(std::string_view postData) {
    std::string blanked;
    std::size_t from = 0;
    // The "<=" lets an empty template pass once and give "". A final "&" keeps its place with an
    // empty piece after it: "a=1&" gives "a=&".
    while (from <= postData.size()) {
        const std::size_t amp = postData.find('&', from);
        const std::size_t end = amp == std::string_view::npos ? postData.size() : amp;
        const std::string_view piece = postData.substr(from, end - from);
        const std::size_t equals = piece.find('=');
        blanked += equals == std::string_view::npos ? piece : piece.substr(0, equals + 1);
        if (amp == std::string_view::npos) break;
        blanked += '&';
        from = amp + 1;
    }
    return blanked;
}

std::string ParameterOrdinalName(int n) {
    static constexpr std::array<const char*, 6> kNames = {"参数一", "参数二", "参数三",
                                                          "参数四", "参数五", "参数六"};
    // Zero and negative numbers also fall outside 1 to 6 and give "无参数".
    return n >= 1 && n <= 6 ? kNames[static_cast<std::size_t>(n - 1)] : "无参数";
}

std::string ValueWithoutBrackets(std::string_view value) {
    std::string shown;
    for (char c : value) {
        if (c != '[' && c != ']') shown += c;
    }
    return shown;
}

}  // namespace software
