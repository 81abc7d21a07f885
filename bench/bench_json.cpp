// Parsing and writing a typical record object and a hand-over record.
#include <benchmark/benchmark.h>

#include <string>

#include "core/json_object.h"

namespace {

// A record object as the service returns it for one end user: Chinese member names, some
// values percent-encoded, numbers and texts.
const std::string kRecord =
    R"({"程序编号":"10086","用户名":"%D5%C5%C8%FD","密码":"%61%62%63","邮箱":"%61%40%62%2E%63%6F%6D",)"
    R"("QQ":"123456789","到期时间":"2024-12-31 23:59:59","注册时间":"2024-01-01 08:00:00",)"
    R"("最后登录":"2024-05-01 12:34:56","机器码":"8F00B204E9800998ECF8427E","状态":1,"点数":1500,)"
    R"("余额":12.50,"绑定次数":3,"备注":"%B1%B8%D7%A2","核心数据":"{\"k\":\"v\"}","月卡":{"名称":"月卡","价格":30}})";

// A fresh object each pass, so the timing includes building its members from empty; bytes
// processed is the record's byte length times the iterations.
void BM_JsonParseRecord(benchmark::State& state) {
    for (auto _ : state) {
        core::JsonObject json;
        bool ok = json.Parse(kRecord);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kRecord.size()));
}
BENCHMARK(BM_JsonParseRecord);

// The record is parsed once outside the loop, so only ToText is timed.
void BM_JsonWriteRecord(benchmark::State& state) {
    core::JsonObject json;
    json.Parse(kRecord);
    for (auto _ : state) {
        std::string text = json.ToText();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_JsonWriteRecord);

// Three lookups a pass: a top-level text, a dotted name whose only match is 价格 inside the nested
// 月卡 object, and a number member read as text.
void BM_JsonReadMembers(benchmark::State& state) {
    core::JsonObject json;
    json.Parse(kRecord);
    for (auto _ : state) {
        std::string a = json.GetText("用户名");
        std::string b = json.GetText("月卡.价格");
        std::string c = json.GetText("余额");
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
        benchmark::DoNotOptimize(c.data());
    }
}
BENCHMARK(BM_JsonReadMembers);

// Each pass sets the four hand-over members, writes them and parses the text back, so one timing
// covers set, write and parse together.
void BM_JsonHandOverRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        core::JsonObject out;
        out.SetMember("程序编号", "10086");
        out.SetMember("用户名", "张三");
        out.SetMember("单码", "K1000001ABCDEFGHJKLMN");
        out.SetMember("代理编号", "42");
        std::string text = out.ToText();
        core::JsonObject in;
        bool ok = in.Parse(text);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_JsonHandOverRoundTrip);

// A reply object with many members (a record per card type, a large table).
void BM_JsonParseWideObject(benchmark::State& state) {
    // The text is built once before timing: range(0) members named 成员0, 成员1, ..., each value a
    // fixed percent-encoded prefix plus its index, e.g. range 2 gives
    // {"成员0":"%D6%D00","成员1":"%D6%D01"}.
    std::string text = "{";
    for (int i = 0; i < state.range(0); ++i) {
        if (i > 0) text += ",";
        text += "\"成员" + std::to_string(i) + "\":\"%D6%D0" + std::to_string(i) + "\"";
    }
    text += "}";
    for (auto _ : state) {
        core::JsonObject json;
        bool ok = json.Parse(text);
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
// The two sizes, 100 and 10,000 members, let the per-byte rate be compared as the member count
// grows a hundredfold.
BENCHMARK(BM_JsonParseWideObject)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
