// Registering every form of the console, as the program does before its first window opens: the
// part of the start-up that grows with the console.
#include <benchmark/benchmark.h>

#include "console/all_forms.h"
#include "core/client_state.h"
#include "kit/form.h"

namespace {

void BM_RegisterAllForms(benchmark::State& state) {
    for (auto _ : state) {
        core::ClientState client;
        kit::FormRegistry forms;
        console::RegisterAllForms(forms, client);
        benchmark::DoNotOptimize(&forms);
    }
}
BENCHMARK(BM_RegisterAllForms)->Unit(benchmark::kMillisecond);

}  // namespace
