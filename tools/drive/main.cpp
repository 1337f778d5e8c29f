/*
 * Plays one game session for a caller on standard input and output: the options are parsed, then
 * each input line goes through drive::Execute and comes back as a line of JSON. The size, the date
 * and the fault arrive as plain strings and are parsed inside the try block, where a bad one ends
 * the program with a message on stderr and EXIT_FAILURE.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"
#include "drive/fault_file_system.h"
#include "drive/state_recorder.h"
#include "engine/platform/desktop_notifications.h"
#include "framework/core/saves/save_writer.h"

int main(int argc, char** argv) {
    drive::SessionOptions options;
    std::string size = "540x960";
    std::string now;
    std::string fault;
    std::filesystem::path states;

    CLI::App app("Plays Tavrin offscreen: one command a line in, one line of JSON out.", "tavrin-drive");
    app.add_option("--save-dir", options.SaveDirectory, "Where progress is kept")->required();
    app.add_option("--seed", options.Seed, "The seed of all chance");
    app.add_option("--size", size, "The screen's size")->capture_default_str();
    app.add_option("--fps", options.FramesPerSecond, "Frames to a second")->check(CLI::Range(1, 1000));
    app.add_option("--now", now, "The date to start at, such as 2027-01-04T12:00:00Z");
    app.add_option("--remote", options.Remote, "A file that replaces content/remote.json");
    app.add_option("--scene", options.Scene, "A scene to load in place of the game");
    app.add_option("--sound", options.SoundFile, "A WAV file to record the sound in");
    bool sessionBus = false;
    app.add_flag("--session-bus", sessionBus, "Shows the reminders on the desktop's session bus");
    app.add_option("--fault", fault, "A fault in the save directory's file operations, such as 17:kill:before");
    app.add_option("--record-states", states, "A file to write a digest of each state of the saves to");
    app.add_flag("--cheats", options.DeveloperTools, "Offers the developer tools, on saves of their own");
    CLI11_PARSE(app, argc, argv);
    // The directory is replaced before the recorder, the fault layer and the session take it, so
    // that all three work on the same saves.
    if (options.DeveloperTools) options.SaveDirectory = game::DeveloperSaveDirectory(options.SaveDirectory);

    engine::DesktopNotifications::SetAllowed(sessionBus);
    try {
        options.Size = game::ParseScreenSize(size);
        std::optional<drive::StateRecorder> recorder;
        if (!states.empty()) recorder.emplace(options.SaveDirectory, states);
        std::optional<drive::FaultFileSystem> faults;
        // Recording needs this layer even without a fault, because the operation count written at
        // the end comes from it.
        if (!fault.empty() || !states.empty()) {
            faults.emplace(options.SaveDirectory,
                           fault.empty() ? std::nullopt : std::optional(drive::FaultPlan::Parse(fault)));
        }
        options.Now = engine::DateTime::Parse(now);
        // No date means going on from the stored clock, so a date that does not parse must stop
        // here and not pass for none.
        if (!now.empty() && !options.Now) throw std::runtime_error("--now takes a date such as 2027-01-04T12:00:00Z.");
        {
            // The block closes the session before the operation count is written, while the
            // recorder and the fault layer still exist.
            drive::Session session(options);
            // `line` still holds the previous command when it is tested, so quit is executed and
            // answered before the loop ends.
            for (std::string line; !line.starts_with("quit") && std::getline(std::cin, line);) {
                const engine::Value answer = drive::Execute(session, line);
                // Whoever reads the answer may look at the saves next, or kill this process.
                framework::SaveWriter::Shared()->FlushAll();
                std::cout << answer.ToJson() << std::endl;
            }
        }
        if (recorder) std::ofstream(states, std::ios::app) << "operations " << faults->Operations() << std::endl;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
