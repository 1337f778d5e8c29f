/*
 * Reads the command line, runs a `ContentBuild` over the content folder, and writes the resulting
 * pack. Problems found by the build and exceptions both go to stderr and give exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "content/content_build.h"

int main(int argc, char** argv) {
    content::BuildOptions options;
    std::string output;
    std::vector<std::string> under;

    CLI::App app("Builds a folder of content into a pack, and checks it.", "tavrin-content");
    app.add_option("sources", options.Sources, "The content folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("pack", output, "The pack to write")->required();
    app.add_option("--prefix", options.Prefix, "Put before every path in the pack");
    app.add_option("--over", under, "A pack that this one builds on");
    app.add_option("--cache", options.Cache, "Where slow results are kept between builds");
    // Returns from `main` at once after a request for help or a bad argument.
    CLI11_PARSE(app, argc, argv);
    // The environment wins over `--cache` when both are given.
    if (const char* shared = std::getenv("TAVRIN_CONTENT_CACHE")) options.Cache = shared;

    try {
        for (const std::string& file : under) options.Under.push_back(engine::Pack::Open(file));
        content::ContentBuild build(options);
        const std::string pack = build.Run();
        for (const std::string& problem : build.Problems()) fmt::print(stderr, "{}\n", problem);
        // Checked before writing, so a build with problems leaves an earlier pack untouched.
        if (!build.Problems().empty()) return 1;
        content::WriteFile(output, pack);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
