/*
 * Turns the command line into engine options, opens the game's content and runs the desktop host
 * until it returns. Parsing comes first, because the save folder, the redraw mode and the screen
 * size all follow from it. A std::exception thrown from the size check onwards is printed to
 * stderr and ends the program with EXIT_FAILURE.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "engine/platform/application.h"
#include "engine/platform/desktop_host.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "game/launch.h"

int main(int argc, char** argv) {
    using namespace engine;
    EngineOptions options{.SaveDirectory = Device::DefaultSaveDirectory("Tavrin"), .Seed = std::random_device()()};
    std::string size = "540x960";

    CLI::App app("Tavrin: buy cars, merge them and race them for coins.", "tavrin");
    app.set_version_flag("--version", fmt::format("Tavrin {}", Application::Version()));
    app.add_option("--save-dir", options.SaveDirectory, "Where progress is kept")->capture_default_str();
    app.add_option("--size", size, "The window's size")->capture_default_str();
    app.add_option("--remote", options.Remote, "A file or http(s) address to take the remote values from");
    bool drawsWhole = false;
    app.add_flag("--full-redraw", drawsWhole, "Draw every frame whole, not only where it changed");
    app.add_flag(
        "--cheats", options.DeveloperTools,
        "Offer the developer tools (a wrench in the profile's credits), on saves kept apart in the save folder");
    // The macro itself returns from main on a parse error, and also after --help or --version, so
    // nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    if (options.DeveloperTools) options.SaveDirectory = game::DeveloperSaveDirectory(options.SaveDirectory);
    Graphics::SetRedrawsOnlyChanges(!drawsWhole);

    try {
        options.ScreenSize = game::ParseScreenSize(size);
        options.Packs = {game::OpenGameContent()};
        // Declared before the host, so that the lock is taken before the host exists and given up
        // only after the host is destroyed.
        const SaveDirectoryLock lock(options.SaveDirectory);
        // The game starts all the same, and says so in a window too.
        if (!lock.CannotSave().empty()) fmt::print(stderr, "{}\n", lock.CannotSave());
        DesktopHost host("Tavrin", options);
        Scenes::LoadNow(game::FirstScene);
        host.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
