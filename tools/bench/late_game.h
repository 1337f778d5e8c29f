#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace bench {

struct LateGameOptions {
    int Seconds = 60;
    // Where to save a picture of the board; empty for none.
    std::string Shot;
    bool FramesOnly = false;
    bool LaunchesOnly = false;
    // Also lists the draw calls of the frame with the most of them in the level-up and on each board.
    bool ListsBatches = false;
    // Prints, for every frame from the first change of mode on, the memory held and the atlas pages that came and went.
    bool TracesMemory = false;
};

// Plays a late save with a full board and track, under nitro and automatic merging, and opens each of the main screen's
// windows for the first time. Every frame is drawn and timed. With a display, it also measures launches (launches.h).
void RunLateGame(const LateGameOptions& options);

struct BoardOptions {
    // A mode's save prefix: "main", or a live event's.
    std::string Theme = "main";
    int Frames = 600;
    // How long to play the board before the timed frames, so that it is full and busy.
    int WarmSeconds = 20;
    // Under callgrind, writes a profile of each frame on its own, to find what the longest ones do.
    bool ProfileEachFrame = false;
};

// Plays one theme's board on a late save and times a number of its frames, buying and merging as the run of every
// theme does. Under callgrind only the timed part is instrumented, and only `MeasuredBoardFrame` runs the timed frames,
// so that it can be told to count those alone:
//     valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
//         --toggle-collect='bench::MeasuredBoardFrame*' tavrin-bench board THEME
void RunBoard(const BoardOptions& options);

// One timed frame of RunBoard.
void MeasuredBoardFrame(engine::Engine& engine);

// Writes that late save into `saves`, with the file of quick events beside it, and prints where its shop button is. The
// game must be started on it at once, or it finds that it has been away.
void WriteLateSave(const std::filesystem::path& saves);

}  // namespace bench
