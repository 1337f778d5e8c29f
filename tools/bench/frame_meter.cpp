#include "bench/frame_meter.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "bench/allocations.h"
#include "engine/render/graphics.h"

namespace bench {
namespace {

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadCpuMs() {
    std::timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::string Summary(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto percentile = [&](std::size_t percent) { return samples.at(samples.size() * percent / 100); };
    return fmt::format(R"({{"median": {:.3f}, "p99": {:.3f}}})", percentile(50), percentile(99));
}

}  // namespace

void FrameMeter::Measure(int frames, const std::function<void()>& frame) {
    engine::Graphics::TakeStatistics();
    for (int i = 0; i < frames; ++i) {
        const std::size_t allocationsBefore = AllocationsOfThisThread().value_or(0);
        const double cpuBefore = ThreadCpuMs();
        const double wallBefore = WallMs();
        frame();
        const double wall = WallMs() - wallBefore;
        const double cpu = ThreadCpuMs() - cpuBefore;
        _allocations = std::max(_allocations, AllocationsOfThisThread().value_or(0) - allocationsBefore);

        const engine::FrameStatistics drawn = engine::Graphics::TakeStatistics();
        _drawCalls = std::max(_drawCalls, drawn.DrawCalls);
        _frameMs.push_back(wall);
        _ownMs.push_back(wall - drawn.GlSeconds * 1e3);
        _threadCpuMs.push_back(cpu);
    }
}

void FrameMeter::Print(std::string_view name) const {
    fmt::print(R"({{"scene": "{}", "frames": {}, "ownMs": {}, "frameMs": {}, "threadCpuMs": {}, )", name,
               _frameMs.size(), Summary(_ownMs), Summary(_frameMs), Summary(_threadCpuMs));
    fmt::print("\"drawCalls\": {}, \"allocations\": {}}}\n", _drawCalls, _allocations);
}

}  // namespace bench
