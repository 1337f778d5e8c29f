#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/math.h"

namespace bench {

// Prints how long a new process takes to show a playable board, and what the real game uses on the screen, with the
// window that a tap at `opensWindow` (window pixels from the top left) opens standing still over the board, and
// minimised. Needs an X display and xdotool; works on copies of the saves.
void MeasureLaunches(const std::filesystem::path& saves, glm::ivec2 opensWindow);

// Starts the game just as `tavrin` does, prints a line once a playable board has been shown, and quits.
void LaunchUntilPlayable(const std::filesystem::path& saves);

// The most that a process has held in memory so far. `process` is its id, or "self".
double PeakResidentMb(std::string_view process);
// A line of /proc/PROCESS/status in megabytes, such as "VmRSS:" or "RssAnon:".
double StatusMb(std::string_view process, std::string_view field);

}  // namespace bench
