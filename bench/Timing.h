#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

// Lowers `best`, in milliseconds a frame, if this round is quicker. Other work on the machine only ever adds time.
template <typename Frame>
void TimeRound(double& best, int frameCount, Frame frame) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frameCount; ++i) frame();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count() / frameCount);
}

// A row of a Markdown table: workload, our time, the peer's time, their ratio, the target.
inline void PrintRow(const std::string& workload, double ours, const char* peerName, double peer, double target) {
    std::printf("| %s | %.3f ms | %s: %.3f ms | %.2f | %.1f |\n", workload.c_str(), ours, peerName, peer, ours / peer,
                target);
}

// The exit status of a benchmark.
inline int RunBenchmark(const char* name, void (*compare)()) {
    try {
        compare();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
}
