/*
 * Measures what one frame costs and sums up many of them. Time reads the clocks and counters on
 * both sides of the callback and returns the differences without storing them, so a caller can
 * drop a frame before passing its cost to Add. Print turns the stored samples into one line of
 * JSON and needs at least one sample.
 */
#include "bench/frame_meter.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <string>

#include "bench/allocations.h"
#include "engine/render/graphics.h"

namespace bench {
namespace {

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuMs(clockid_t clock) {
    std::timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Takes its own copy because it sorts. With 600 samples the median is at index 300 and p99 at 594;
// up to 100 samples, p99 is the maximum. An empty list makes `at` throw.
std::string Summary(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto percentile = [&](std::size_t percent) { return samples.at(samples.size() * percent / 100); };
    return fmt::format(R"({{"median": {:.3g}, "p99": {:.3g}, "max": {:.3g}}})", percentile(50), percentile(99),
                       samples.back());
}

}  // namespace

FrameCost FrameMeter::Time(const std::function<void()>& frame) {
    // The result is dropped, so that the second call covers this frame alone.
    engine::Graphics::TakeStatistics();
    const std::size_t allocationsBefore = AllocationsOfThisThread().value_or(0);
    const double cpuBefore = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double processBefore = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    // Read last before the frame and first after it, which keeps the other readings out of the
    // wall time.
    const double wallBefore = WallMs();
    frame();
    const double wall = WallMs() - wallBefore;
    const double cpu = CpuMs(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
    const double process = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    const engine::FrameStatistics drawn = engine::Graphics::TakeStatistics();
    // A frame of 5 ms with 0.002 s in GL has 3 ms of its own.
    return {wall - drawn.GlSeconds * 1e3,
            wall,
            cpu,
            process,
            drawn.DrawCalls,
            AllocationsOfThisThread().value_or(0) - allocationsBefore};
}

void FrameMeter::Add(const FrameCost& cost) {
    _ownMs.push_back(cost.OwnMs);
    _frameMs.push_back(cost.FrameMs);
    _threadCpuMs.push_back(cost.ThreadCpuMs);
    _processCpuMs.push_back(cost.ProcessCpuMs);
    _drawCalls.push_back(cost.DrawCalls);
    _allocations.push_back(static_cast<double>(cost.Allocations));
}

void FrameMeter::Print(std::string_view name) const {
    // Only time inside frames counts: 600 frames of 5 ms make 3 seconds, hence 200 fps.
    const double seconds = std::accumulate(_frameMs.begin(), _frameMs.end(), 0.0) / 1e3;
    fmt::print(R"({{"scene": "{}", "frames": {}, "ownMs": {}, "frameMs": {}, "threadCpuMs": {}, "processCpuMs": {}, )",
               name, _frameMs.size(), Summary(_ownMs), Summary(_frameMs), Summary(_threadCpuMs),
               Summary(_processCpuMs));
    fmt::print("\"fps\": {:.0f}, \"drawCalls\": {}, \"allocations\": {}}}\n",
               static_cast<double>(_frameMs.size()) / seconds, Summary(_drawCalls), Summary(_allocations));
}

}  // namespace bench
