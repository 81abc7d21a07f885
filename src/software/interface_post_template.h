#pragma once
// An interface's post-data template: a form text of name=value pairs joined by "&", whose values
// describe the parameters ("user=[用户名]&pass=[密码]"). The interface editor lists the parameters
// and shows the template with its sample values blanked, ready to be filled in by a program.
#include <string>
#include <string_view>
#include <vector>

namespace software {

struct TemplateParameter {
    std::string name;   // before the first "=" (the whole piece when it has none)
    std::string value;  // after the first "=" up to the next "=" or the end
};

// The parameters in template order, one per piece between "&"s (an empty template gives none, and
// a "&" at the very end adds none).
std::vector<TemplateParameter> TemplateParameters(std::string_view postData);

// The template with every value blanked where it stands as a value, between a piece's first "="
// and the next "&": "user=a&pass=b" gives "user=&pass=". Names, pieces without "=" and the "&"s
// stay as they are.
std::string BlankedPostData(std::string_view postData);

// "参数一" ... "参数六" for parameters 1 to 6, "无参数" from the seventh on.
std::string ParameterOrdinalName(int n);

// A sample value as the parameter list shows it: every "[" and "]" removed.
std::string ValueWithoutBrackets(std::string_view value);

}  // namespace software
