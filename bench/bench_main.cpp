// veskar_bench [--goals-only | --no-goals] [--goal=PART] [Google Benchmark options]
// (--goal=PART measures only the goals whose names contain PART)
// Runs the benchmarks, then measures every performance goal against its bare baseline and prints
// one line per goal: "ratio NAME VALUE goal LIMIT".
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "goals.h"

#ifdef VESKAR_BENCH_WITH_QT
#include <QApplication>

#include "kit/qt/application.h"
#endif

int main(int argc, char** argv) {
    // Freed memory stays with the allocator for the next pass. Otherwise glibc's moving thresholds
    // give a large block back to the kernel on some passes and not others, and a timing measures
    // the kernel handing the same pages back and forth, on whichever side of a ratio frees more.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    bool goalsOnly = false;
    bool noGoals = false;
    std::string goalPart;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--goals-only") == 0)
            goalsOnly = true;
        else if (std::strcmp(argv[i], "--no-goals") == 0)
            noGoals = true;
        else if (std::strncmp(argv[i], "--goal=", 7) == 0)
            goalPart = argv[i] + 7;
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
#ifdef VESKAR_BENCH_WITH_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(count, args.data());
    if (!kit::qt::PrepareApplication(app)) std::fprintf(stderr, "%s\n", kit::qt::MissingFontMessage());
#endif
    benchmark::Initialize(&count, args.data());
    if (!goalsOnly) benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (noGoals) return 0;

    std::vector<bench::Goal> goals = bench::ReplyGoals();
#ifdef VESKAR_BENCH_WITH_QT
    for (auto* more : {bench::PresentationGoals, bench::StartUpGoals})
        for (bench::Goal& goal : more()) goals.push_back(std::move(goal));
#endif
    std::printf("\n");
    for (const bench::Goal& goal : goals) {
        if (goal.name.find(goalPart) == std::string::npos) continue;
        std::printf("ratio %s %.2f goal %.1f\n", goal.name.c_str(), goal.measure(), goal.limit);
        std::fflush(stdout);
    }
    return 0;
}
