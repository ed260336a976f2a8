#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// Calls work(i) for every i in [0, count), spread over the processor's cores (this thread takes
// its share), and returns when every call has returned. The calls must not depend on each other's
// order; each may write only what belongs to its own index.
template <typename Work>
void forEachIndexInParallel(std::size_t count, const Work& work) {
    if (count == 0) return;
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), std::size_t{1}, count);
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    for (std::size_t t = 1; t < workers; ++t) threads.emplace_back(run);
    run();
    for (std::thread& thread : threads) thread.join();
}
