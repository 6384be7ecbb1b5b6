#pragma once
// Steps that each wait on a round trip (a look at each name of a folder on a share), taken
// many at once: a server answers several callers at once, so a folder of many thousand
// names costs its round trips divided by how many are in flight, not their sum.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace fw {

// `step(i)` for every i from 0 to n - 1, at most `atOnce` of them at a time, each on a
// thread of its own; over when all are. Each i is taken once, in rising order.
template <typename Step> void StepsAtOnce(std::ptrdiff_t n, int atOnce, const Step& step) {
    std::atomic<std::ptrdiff_t> next{0};
    const auto run = [&] {
        for (std::ptrdiff_t i = next++; i < n; i = next++)
            step(i);
    };
    std::vector<std::thread> others;
    for (std::ptrdiff_t t = 1; t < std::min<std::ptrdiff_t>(atOnce, n); ++t)
        others.emplace_back(run);
    run();
    for (std::thread& t : others)
        t.join();
}

} // namespace fw
