/*
 * Times work with the steady clock and compares two workloads by the median of their per-pair time
 * ratios, which every goal measure in the benchmarks returns.
 */
#include "goals.h"

#include <algorithm>
#include <chrono>

namespace bench {

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianRatio(const std::function<void()>& a, const std::function<void()>& b, int pairs, int warmUps) {
    for (int i = 0; i < warmUps; ++i) {
        a();
        b();
    }
    std::vector<double> ratios;
    for (int i = 0; i < pairs; ++i) {
        const double ta = SecondsOf(a);
        const double tb = SecondsOf(b);
        // A pair whose b took no measurable time is dropped, so fewer ratios than pairs can
        // remain; with none left the result is 0.
        if (tb > 0) ratios.push_back(ta / tb);
    }
    if (ratios.empty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t middle = ratios.size() / 2;
    // An odd count takes the middle ratio; an even one averages the two middle ones, e.g. sorted
    // {1.1, 1.2, 1.4, 1.9} gives (1.2 + 1.4) / 2 = 1.3.
    return ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
}

}  // namespace bench
