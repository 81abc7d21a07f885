// Reading a large list reply: 10,000 rows of 9 cells, as a card-key list page might return.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <memory>
#include <string>

#include "core/protocol.h"
#include "core/text_codec.h"
#include "goals.h"

namespace {

constexpr int kRows = 10000;
constexpr int kFields = 9;

// The reply as UTF-8 text: mixed ASCII keys, Chinese names and dates, like a card-key list.
std::string ListReplyText(int rows = kRows) {
    std::string text;
    for (int row = 0; row < rows; ++row) {
        if (row > 0) text += "</h>";
        const std::string cells[kFields] = {
            std::to_string(row + 1),
            std::string("K").append(std::to_string(1000000 + row)).append("ABCDEFGHJKLMN"),
            "月卡",
            "测试软件",
            "2024-05-01 12:00:00",
            "2024-06-01 12:00:00",
            "已使用",
            "代理" + std::to_string(row % 50),
            "备注文本"};
        for (int field = 0; field < kFields; ++field) {
            if (field > 0) text += "</f>";
            text += cells[field];
        }
    }
    text += "</y>100";
    return text;
}

void BM_ReadListPage(benchmark::State& state) {
    const std::string reply = ListReplyText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        core::ListPageData page;
        bool ok = core::ReadListPage(reply, page);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(page.rows.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(reply.size()));
}
BENCHMARK(BM_ReadListPage)->Arg(kRows)->Arg(10 * kRows)->Unit(benchmark::kMillisecond);

// From the GBK bytes on the wire: decode the reply text, then split it.
void BM_ReplyBytesToListPage(benchmark::State& state) {
    const std::string bytes = core::ToGbk(ListReplyText(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        core::ListPageData page;
        bool ok = core::ReadListPage(core::ReplyText(bytes), page);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(page.rows.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReplyBytesToListPage)->Arg(kRows)->Arg(10 * kRows)->Unit(benchmark::kMillisecond);

void BM_ReplyTextOnly(benchmark::State& state) {
    const std::string bytes = core::ToGbk(ListReplyText(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string text = core::ReplyText(bytes);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReplyTextOnly)->Arg(kRows)->Arg(10 * kRows)->Unit(benchmark::kMillisecond);

// The baseline: one plain iconv pass from GBK to UTF-8 over the same bytes, into a buffer of the
// largest size the text can take (allocated, not filled, for each pass).
class IconvPass {
  public:
    explicit IconvPass(const std::string& bytes) : bytes_(bytes), cd_(iconv_open("UTF-8", "GBK")) {}
    ~IconvPass() { iconv_close(cd_); }
    IconvPass(const IconvPass&) = delete;
    IconvPass& operator=(const IconvPass&) = delete;
    void Run() {
        const std::size_t room =
            bytes_.size() * 3 / 2 + 16;  // a GBK character takes at most 3/2 of its bytes
        std::unique_ptr<char[]> text(new char[room]);
        char* in = bytes_.data();
        std::size_t inLeft = bytes_.size();
        char* out = text.get();
        std::size_t outLeft = room;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        iconv(cd_, &in, &inLeft, &out, &outLeft);
        benchmark::DoNotOptimize(text.get());
    }

  private:
    std::string bytes_;
    iconv_t cd_;
};

void BM_IconvPass(benchmark::State& state) {
    IconvPass pass(core::ToGbk(ListReplyText(static_cast<int>(state.range(0)))));
    for (auto _ : state) pass.Run();
}
BENCHMARK(BM_IconvPass)->Arg(kRows)->Arg(10 * kRows)->Unit(benchmark::kMillisecond);

double ReadRatio(int rows, int pairs) {
    const std::string bytes = core::ToGbk(ListReplyText(rows));
    IconvPass pass(bytes);
    return bench::MedianRatio(
        [&] {
            core::ListPageData page;
            bool ok = core::ReadListPage(core::ReplyText(bytes), page);
            benchmark::DoNotOptimize(ok);
        },
        [&] { pass.Run(); }, pairs);
}

}  // namespace

namespace bench {

std::vector<Goal> ReplyGoals() {
    return {
        {"read_reply_10000_rows", 2.0, [] { return ReadRatio(kRows, 31); }},
        {"read_reply_100000_rows", 2.0, [] { return ReadRatio(10 * kRows, 11); }},
    };
}

}  // namespace bench
