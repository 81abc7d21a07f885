#pragma once
// The performance goals: each is a ratio to a bare baseline measured in the same run, printed by
// veskar_bench as one line "ratio NAME VALUE goal LIMIT" (the goal holds when VALUE <= LIMIT).
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Goal {
    std::string name;  // no spaces
    double limit = 0;
    std::function<double()> measure;  // the ratio
};

// How long one call of `work` takes, in seconds.
double SecondsOf(const std::function<void()>& work);

// The median of the ratios a/b of `pairs` pairs of runs taken in turn (a, b, a, b ...) after
// `warmUps` unmeasured pairs, so that a machine whose speed drifts compares each a with a b of
// the same moment.
double MedianRatio(const std::function<void()>& a, const std::function<void()>& b, int pairs,
                   int warmUps = 2);

// The goals of the reply reader (bench_list_page.cpp).
std::vector<Goal> ReplyGoals();
// The goals of the Qt presentation and the start-up (qt/).
std::vector<Goal> PresentationGoals();
std::vector<Goal> StartUpGoals();

}  // namespace bench
