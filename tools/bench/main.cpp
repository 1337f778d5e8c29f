#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "bench/crowd.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    CLI::App app("Measures what frames cost. Only the figures of a release build mean anything.", "tavrin-bench");
    app.require_subcommand(1);

    bench::CrowdOptions crowdOptions;
    CLI::App& crowd = *app.add_subcommand("crowd", "2,000 images and 100 changing labels");
    crowd.add_option("--frames", crowdOptions.Frames, "How many frames to time")->check(CLI::PositiveNumber);
    crowd.add_option("--shot", crowdOptions.Shot, "A PNG file to show the scene in");
    crowd.callback([&] { bench::RunCrowd(crowdOptions); });

    try {
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return engine::Log::ErrorCount() > 0 ? 1 : 0;
}
