// GBK conversion both ways: ordinary Chinese text, and input whose every character the other side
// lacks (1,000,000 of them). Both must take time linear in the input.
#include <benchmark/benchmark.h>

#include <string>

#include "core/text_codec.h"

namespace {

constexpr int kUnconvertibleCount = 1000000;

std::string RepeatedText(const std::string& piece, int times) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// About 1 MB of UTF-8: the kind of text a list page holds.
const std::string& ChineseText() {
    static const std::string text = RepeatedText("当前显示第 3 页记录,共 12 页记录 用户名abc123。", 20000);
    return text;
}

void BM_ToGbkChinese(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(core::ToGbk(ChineseText()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ChineseText().size()));
}
BENCHMARK(BM_ToGbkChinese)->Unit(benchmark::kMillisecond);

void BM_FromGbkChinese(benchmark::State& state) {
    const std::string bytes = core::ToGbk(ChineseText());
    for (auto _ : state) benchmark::DoNotOptimize(core::FromGbk(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_FromGbkChinese)->Unit(benchmark::kMillisecond);

// 1,000,000 characters GBK lacks (a login reply's name, a typed text).
void BM_ToGbkUnconvertible(benchmark::State& state) {
    const std::string text = RepeatedText("한", kUnconvertibleCount);
    for (auto _ : state) benchmark::DoNotOptimize(core::ToGbk(text));
    state.SetItemsProcessed(state.iterations() * kUnconvertibleCount);
}
BENCHMARK(BM_ToGbkUnconvertible)->Unit(benchmark::kMillisecond);

// 1,000,000 bytes that are no GBK (a request body or reply of garbage).
void BM_FromGbkUnconvertible(benchmark::State& state) {
    const std::string bytes(kUnconvertibleCount, '\xFF');
    for (auto _ : state) benchmark::DoNotOptimize(core::FromGbk(bytes));
    state.SetItemsProcessed(state.iterations() * kUnconvertibleCount);
}
BENCHMARK(BM_FromGbkUnconvertible)->Unit(benchmark::kMillisecond);

}  // namespace
