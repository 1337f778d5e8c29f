/*
 * Reads the command line and runs the monkey either once or once for each spoiled remote value.
 * Both ways end in soak::Soak and answer whether the game held up, which becomes the exit status.
 * Progress goes to stderr and the closing summary to stdout, so the two can be kept apart.
 */
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include "drive/late_save.h"
#include "drive/remote_keys.h"
#include "soak/soak.h"
#include "soak/spoiled_values.h"

namespace {

bool RunMonkey(const soak::SoakOptions& options, bool listControls) {
    // A single life is followed at every return, since that is where growth would show.
    const int returnsBetweenLines = options.OneLife ? 1 : 10;
    // Soak calls this while it runs, on this thread's stack, so capturing the local by reference
    // holds. With several lives, returns 10, 20, 30 and so on get a line.
    const soak::SoakReport report = soak::Soak(options, [&](const soak::SoakReport& sofar) {
        if (sofar.ReturnsToBoard % returnsBetweenLines != 0) return;
        fmt::print(stderr, "{:7} actions {:4} lives {:5} objects {:7} kB of heap\n", sofar.Actions, sofar.Lives,
                   sofar.Latest.Objects, sofar.Latest.HeapBytes / 1000);
    });
    if (listControls) fmt::print("{}\n", fmt::join(report.Controls, "\n"));
    fmt::print("{} actions in {} lives, on {} different controls, in: {}\n", report.Actions, report.Lives,
               report.Controls.size(), fmt::join(report.Places, " "));
    fmt::print("{}\n", report.Failure.empty() ? "No fault found." : report.Failure);
    return report.Failure.empty();
}

// Each value gets a directory of its own, which stays only if it has failed.
bool TryRemoteValues(soak::SoakOptions options, const std::vector<std::string>& keys) {
    // Kept aside because options.Directory is overwritten for each value below.
    const std::filesystem::path directory = options.Directory;
    options.Draws = false;
    // One life spends all its actions under the one value, without restarts in between.
    options.OneLife = true;
    int tried = 0;
    int failed = 0;
    for (const drive::RemoteKey& key : drive::RemoteKeys()) {
        // No keys at all means that none is skipped.
        if (!keys.empty() && std::ranges::count(keys, key.Name) == 0) continue;
        for (const soak::SpoiledValue& spoiled : soak::AllSpoiled(key.Example)) {
            // The directories are numbered across all keys: 1, 2, 3 and on, matching the numbers
            // printed.
            options.Directory = directory / std::to_string(++tried);
            options.Remote = {{key.Name, spoiled.Value}};
            options.Favourite = key.Controls;
            // With --seed 5 the first value is played with seed 6, the second with 7. To repeat
            // one alone, use the seed in its failure text, not the one given here.
            ++options.Seed;
            fmt::print(stderr, "{}: {}, {}\n", tried, key.Name, spoiled.Description);
            // Soak turns only a Fault into a failure text. Other exceptions leave this loop and
            // end the whole batch in main.
            const std::string failure = soak::Soak(options).Failure;
            if (failure.empty()) {
                std::filesystem::remove_all(options.Directory);
            } else {
                fmt::print(stderr, "FAILED {}, {}: {}\n", key.Name, spoiled.Description, failure);
                ++failed;
            }
        }
    }
    fmt::print("{} of {} values failed.\n", failed, tried);
    // A misspelt key matches nothing, and that must not pass for success.
    return tried > 0 && failed == 0;
}

}  // namespace

int main(int argc, char** argv) {
    soak::SoakOptions options;
    bool isLate = false;
    drive::LateSaveOptions late;
    bool listControls = false;
    std::vector<std::string> keys;

    CLI::App app("Lets a monkey play Tavrin, and checks that the game holds up.", "tavrin-soak");
    app.add_option("--dir", options.Directory, "Where the saves and the replay go; its saves are replaced")->required();
    app.add_option("--seed", options.Seed, "The seed of all chance");
    app.add_option("--actions", options.Actions, "How many things the monkey does")->capture_default_str();
    app.add_flag("--late", isLate, "Start from a late save, not a new one");
    app.add_option("--late-level", late.PlayerLevel, "The player level of the late save")->capture_default_str();
    app.add_option("--late-car", late.BestUnit, "The best car of the late save")->capture_default_str();
    app.add_flag("--one-life", options.OneLife, "Never quit or kill the game");
    app.add_option("--favour", options.Favourite, "Seek out the controls that have this in their path");
    app.add_flag("--controls", listControls, "List the controls that were tapped");
    app.add_option("--census", options.Census, "Add the live objects by kind to this file at each return to the board");
    // The option takes any number of keys, also none.
    const CLI::Option* remote =
        app.add_option("--spoil-remote", keys, "Do all that for each bad value of these remote keys, or of all")
            ->expected(0, -1);
    // Returns from main by itself on a bad command line or on --help.
    CLI11_PARSE(app, argc, argv);
    // Given without a key, the option may leave an empty text behind. Dropping it makes the list
    // empty, which TryRemoteValues takes as all keys.
    std::erase(keys, "");

    try {
        // For a crash, which leaves no time to say so.
        fmt::print(stderr, "Seed {}. The running life can be replayed from below {}\n", options.Seed,
                   options.Directory.string());
        if (isLate) {
            // TryRemoteValues moves Directory but leaves Saves alone, so all its values start from
            // this one late save. It is only copied from, never played on.
            options.Saves = options.Directory / "late";
            std::filesystem::remove_all(options.Saves);
            drive::MakeLateSave({.SaveDirectory = options.Saves}, late);
        }
        // Tests whether the option was given, not whether it has keys.
        const bool heldUp = *remote ? TryRemoteValues(options, keys) : RunMonkey(options, listControls);
        return heldUp ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
