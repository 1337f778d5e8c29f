/*
 * Runs the fault sessions as the command line asks and reports on them. Progress goes to stderr as
 * it comes, the failures and the closing count to stdout, so the result can be redirected by
 * itself. The exit code is a success only if no session failed; an exception, such as that of a
 * failed reference session, is a failure too.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "faults/fault_sessions.h"

int main(int argc, char** argv) {
    faults::FaultSessionOptions options{.Directory = "fault-sessions"};
    CLI::App app("Plays a session again and again with a kill or an I/O failure at one file operation of the saves.",
                 "tavrin-faults");
    app.add_option("--dir", options.Directory, "Where the sessions keep their saves")->capture_default_str();
    app.add_option("--seed", options.Seed, "Chooses the faults, and the operations when not all are tried")
        ->capture_default_str();
    app.add_option("--runs", options.Runs, "How many operations to strike; 0 strikes every one in turn")
        ->capture_default_str();
    // Returns from main by itself after --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    try {
        const faults::FaultSessionReport report =
            faults::RunFaultSessions(options, [](const std::string& line) { fmt::print(stderr, "{}\n", line); });
        for (const std::string& failure : report.Failures) fmt::print("{}\n", failure);
        // A kill that did not come can still count as held: 100 runs with 2 failures print 98 of
        // 100.
        fmt::print("{} of {} sessions with a fault held; in {} the kill did not come, as the session ended sooner.\n",
                   report.Runs - report.Failures.size(), report.Runs, report.KillsThatDidNotCome);
        return report.Failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
