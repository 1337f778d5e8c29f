#pragma once

#include <string>

namespace bench {

struct CrowdOptions {
    int Frames = 600;
    // Where to save a picture of the scene; empty for none.
    std::string Shot;
};

// Draws 2,000 half-transparent images, a quarter of them moving, under 100 labels that change in every frame; and then
// the same scene standing still.
void RunCrowd(const CrowdOptions& options);

}  // namespace bench
