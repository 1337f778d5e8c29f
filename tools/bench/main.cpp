/*
 * Turns one subcommand into one call of a bench function. Each subcommand binds its arguments to a
 * local options struct or path, and its callback hands that over. CLI11 runs the callback during
 * the parse, once the values are filled in, so the measuring itself happens inside the parse call
 * near the end. The exit code is 0 only if the parse, the run and the error log all went well.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/crowd.h"
#include "bench/late_game.h"
#include "bench/launches.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    CLI::App app("Measures what frames cost. Only the figures of a release build mean anything.", "tavrin-bench");
    // Exactly one subcommand has to be given; a bare call is a parse error and measures nothing.
    app.require_subcommand(1);

    bench::CrowdOptions crowdOptions;
    CLI::App& crowd = *app.add_subcommand("crowd", "2,000 images and 100 changing labels");
    // --frames 0 is refused during the parse, before the callback can run.
    crowd.add_option("--frames", crowdOptions.Frames, "How many frames to time")->check(CLI::PositiveNumber);
    crowd.add_option("--shot", crowdOptions.Shot, "A PNG file to show the scene in");
    crowd.callback([&] { bench::RunCrowd(crowdOptions); });

    bench::LateGameOptions gameOptions;
    CLI::App& game = *app.add_subcommand("game", "A late save at its busiest, the start-up and the minimised game");
    game.add_option("--seconds", gameOptions.Seconds, "How long to play the board")->check(CLI::PositiveNumber);
    game.add_option("--shot", gameOptions.Shot, "A PNG file to show the board in");
    game.add_flag("--frames-only", gameOptions.FramesOnly, "Leave out the figures that need other processes");
    game.add_flag("--launches-only", gameOptions.LaunchesOnly, "Only the figures of other processes");
    game.add_flag("--batches", gameOptions.ListsBatches,
                  "List the draw calls of the busiest frame of the level-up and of each board");
    game.add_flag("--memory-trace", gameOptions.TracesMemory, "Memory in every frame from the first change of mode on");
    game.callback([&] { bench::RunLateGame(gameOptions); });

    bench::BoardOptions boardOptions;
    CLI::App& board = *app.add_subcommand("board", "Times the frames of one theme's board on a late save");
    board.add_option("theme", boardOptions.Theme, "main, or a live event's mode")->required();
    board.add_option("--frames", boardOptions.Frames, "How many frames to time")->check(CLI::PositiveNumber);
    // Zero passes here, unlike for --frames.
    board.add_option("--warm-seconds", boardOptions.WarmSeconds, "How long to play before timing")
        ->check(CLI::NonNegativeNumber);
    board.add_flag("--profile-each-frame", boardOptions.ProfileEachFrame, "Under callgrind, a profile of each frame");
    board.callback([&] { bench::RunBoard(boardOptions); });

    std::filesystem::path saves;
    CLI::App& launch = *app.add_subcommand("launch", "Starts the game, says when it is playable, and quits");
    launch.add_option("saves", saves, "The save directory")->required();
    launch.callback([&] { bench::LaunchUntilPlayable(saves); });

    std::filesystem::path lateSaves;
    CLI::App& lateSave = *app.add_subcommand("late-save", "Makes the busy late save that `game` plays, for a profile");
    lateSave.add_option("saves", lateSaves, "A save directory that does not exist yet")->required();
    lateSave.callback([&] { bench::WriteLateSave(lateSaves); });

    try {
        // The macro catches CLI11's own errors, prints them or the help, and returns the matching
        // exit code from main. What else a callback throws gets past it to the catch below.
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    // A run that came to its end still fails if it logged an error on the way.
    return engine::Log::ErrorCount() > 0 ? 1 : 0;
}
