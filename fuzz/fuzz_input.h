#pragma once
// What every fuzz target shares: the input as text, split into fields, and a check that stops the
// run (libFuzzer keeps the input as a crash) when a property does not hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// Fields of an input that needs more than one text: separated by the byte 0x1F (unit separator),
// at most `count` of them (the last takes the rest); missing fields are empty.
inline std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size, std::size_t count) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields;
    std::size_t begin = 0;
    while (fields.size() + 1 < count) {
        const std::size_t end = input.find('\x1F', begin);
        if (end == std::string_view::npos) break;
        fields.emplace_back(input.substr(begin, end - begin));
        begin = end + 1;
    }
    fields.emplace_back(input.substr(std::min(begin, input.size())));
    fields.resize(count);
    return fields;
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
    std::abort();
}

}  // namespace fuzzing

#define FUZZ_CHECK(condition)                                              \
    do {                                                                   \
        if (!(condition)) ::fuzzing::Fail(#condition, __FILE__, __LINE__); \
    } while (false)
