/*
 * Reckons or plays a keen player's progress and prints it as a table. The command line picks one
 * of two forms: a single sitting, with the screens or on paper, or daily visits, which are on
 * paper only. Either one saves into a scratch directory, and an exception ends the program with a
 * message and a failure code.
 */
#include <CLI/CLI.hpp>

#include "content/content_build.h"
#include "pace/runs.h"

int main(int argc, char** argv) {
    drive::SessionOptions options;
    options.FramesPerSecond = 20;
    double minutes = 150;
    int days = 90;
    bool onPaper = false;
    bool keepsSpareCoins = false;
    std::string mode;

    CLI::App app("Plays Tavrin as a keen player would, and prints when what happened.", "tavrin-pace");
    app.add_option("--seed", options.Seed, "The seed of all chance");
    app.add_option("--remote", options.Remote, "A file that replaces content/remote.json");
    // Exactly one subcommand is required. Subcommands take over the fallthrough when they are
    // added, so it is set before them; it lets --seed and --remote stand after the subcommand as
    // well.
    app.require_subcommand(1)->fallthrough();
    CLI::App& sitting = *app.add_subcommand("sitting", "One unbroken sitting, up to the first prestige");
    sitting.add_option("--minutes", minutes, "When to stop at the latest")->capture_default_str();
    sitting.add_flag("--paper", onPaper, "Without the screens, as the visits are");
    CLI::App& visits = *app.add_subcommand("visits", "Four visits of ten minutes a day, up to the last car");
    visits.add_option("--days", days, "When to stop at the latest")->capture_default_str();
    visits.add_option("--mode", mode, "Another mode than the main one, such as modes/neon/mode");
    visits.add_flag("--keep-spare-coins", keepsSpareCoins,
                    "Buys upgrades only when they pay, and keeps the coins that nothing else wants");
    CLI11_PARSE(app, argc, argv);

    try {
        // Lives to the end of the block, and so outlasts the run that saves into it.
        const content::ScratchDirectory saves;
        options.SaveDirectory = saves.Path();
        if (visits.parsed()) {
            fmt::print("{}", pace::TableOfDays(pace::ReckonDailyVisits(
                                 options, days, mode,
                                 keepsSpareCoins ? pace::KeenPlayer::SpareCoins::Kept
                                                 : pace::KeenPlayer::SpareCoins::IntoUpgrades)));
        } else {
            // Both take the same arguments, with the limit in seconds: 150 minutes become 9000.
            const auto sit = onPaper ? pace::ReckonFirstSitting : pace::PlayFirstSitting;
            fmt::print("{}", pace::TableOfTimes(sit(options, minutes * pace::Minute)));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
