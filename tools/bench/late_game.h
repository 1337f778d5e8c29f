#pragma once

#include <string>

namespace bench {

struct LateGameOptions {
    int Seconds = 60;
    // Where to save a picture of the board; empty for none.
    std::string Shot;
    bool FramesOnly = false;
    bool LaunchesOnly = false;
    // Also lists the draw calls of the frame with the most of them in the level-up and on each board.
    bool ListsBatches = false;
};

// Plays a late save with a full board and track, under nitro and automatic merging, and opens each of the main screen's
// windows for the first time. Every frame is drawn and timed. With a display, it also measures launches (launches.h).
void RunLateGame(const LateGameOptions& options);

}  // namespace bench
