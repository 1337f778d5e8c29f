#pragma once

#include <functional>
#include <set>

#include "soak/checks.h"

namespace soak {

struct SoakOptions {
    // Gets the saves and what replays the last life.
    std::filesystem::path Directory;
    std::uint64_t Seed = 0;
    int Actions = 1000;
    // A directory of saves to start from a copy of; empty for a new game.
    std::filesystem::path Saves = {};
    // The most actions between a launch and its quit or kill. Most lives are far shorter.
    int LongestLife = 20'000;
    // Never quits or kills, which is how slow leaks show.
    bool OneLife = false;
    bool Draws = true;
    // The monkey seeks out the controls that have this in their path.
    std::string Favourite = {};
    // Laid over the game's own remote values.
    Value::Map Remote = {};
    // If set, gets a line at each return to the board: the live objects counted by kind, to find what grows.
    std::filesystem::path Census = {};
};

struct SoakReport {
    int Actions = 0;
    int Lives = 0;
    int ReturnsToBoard = 0;
    // At the latest return to the board.
    Footprint Latest;
    // The screens, modes and windows that were seen, and the paths of the controls that were tapped.
    std::set<std::string> Places;
    std::set<std::string> Controls;
    // What went wrong and how to replay it; empty if nothing did.
    std::string Failure;
};

// Lets the monkey loose on the game, life after life, until it has done its actions or found a fault.
// `onProgress` is called at each return to the board.
SoakReport Soak(const SoakOptions& options, const std::function<void(const SoakReport&)>& onProgress = {});

}  // namespace soak
