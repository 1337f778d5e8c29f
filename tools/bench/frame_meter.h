#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

struct FrameCost {
    double OwnMs = 0;
    double FrameMs = 0;
    double ThreadCpuMs = 0;
    double ProcessCpuMs = 0;
    int DrawCalls = 0;
    std::size_t Allocations = 0;
};

// Times drawn frames and prints what they cost.
class FrameMeter {
public:
    // `frame` does all that belongs to one frame, drawing included.
    static FrameCost Time(const std::function<void()>& frame);
    void Add(const FrameCost& cost);
    // One line of JSON. Times are in milliseconds: `ownMs` is the main thread outside GL calls, `frameMs` the whole
    // frame, and `threadCpuMs` the processor time of the main thread, GL included, which other programs hardly affect.
    // `processCpuMs` is that of all threads, software GL's included; 16.7 of it in each frame is a core at 60 frames a
    // second. `fps` is the rate when nothing waits for a display. `allocations` counts those of the main thread in a
    // frame.
    void Print(std::string_view name) const;

private:
    std::vector<double> _ownMs;
    std::vector<double> _frameMs;
    std::vector<double> _threadCpuMs;
    std::vector<double> _processCpuMs;
    std::vector<double> _drawCalls;
    std::vector<double> _allocations;
};

}  // namespace bench
