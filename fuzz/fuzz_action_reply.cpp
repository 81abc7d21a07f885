// Replies read as the outcome of an operation and as result objects ({"state":"1","data":...}).
#include <cstdint>
#include <string>

#include "core/json_object.h"
#include "core/protocol.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = core::ReplyText(fuzzing::Text(data, size));

    // A success message, failure messages for two codes, and a fallback: the checks below require
    // success exactly on the text "1", the -101 message on "-101", and the fallback on every other
    // failure.
    const core::ActionMessages messages{"成功", {{"-101", "不合法"}, {"-104", "没有权限"}}, "失败"};
    const core::ActionOutcome outcome = core::ReadActionReply(text, messages);
    FUZZ_CHECK(outcome.succeeded == (text == "1"));
    if (text == "-101") FUZZ_CHECK(outcome.message == "不合法");
    if (!outcome.succeeded && text != "-101" && text != "-104") FUZZ_CHECK(outcome.message == "失败");

    const core::ResultObject result = core::ReadResultObject(text);
    // An accepted result object must also parse as JSON with state "1" and the same data; a
    // rejected one must carry no data.
    if (result.ok) {
        core::JsonObject json;
        FUZZ_CHECK(json.Parse(text));
        FUZZ_CHECK(json.GetText("state") == "1");
        FUZZ_CHECK(json.GetText("data") == result.data);
    } else {
        FUZZ_CHECK(result.data.empty());
    }
    return 0;
}
