#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace faults {

struct FaultSessionOptions {
    // Where the sessions keep their saves; a session that fails keeps its own.
    std::filesystem::path Directory;
    std::uint64_t Seed = 1;
    // How many operations to strike, chosen by the seed; 0 strikes each in turn.
    int Runs = 0;
};

struct FaultSessionReport {
    // Of the session without faults, in the save folder.
    long Operations = 0;
    int Runs = 0;
    // Runs whose operation did not come: the count varies by a few from run to run.
    int KillsThatDidNotCome = 0;
    std::vector<std::string> Failures;
};

// Plays one session (a start, cars bought, merged and raced, a time away and a prestige) through tavrin-drive, and
// then the same session again and again with a kill, or a failure as with a bad or a full disk, at one file operation
// of the save folder. After each, the saves must hold a state that the game was in, with nothing paid twice and
// nothing charged for nothing; and a session that only met a failure must end where the one without faults ended.
FaultSessionReport RunFaultSessions(const FaultSessionOptions& options,
                                    const std::function<void(const std::string&)>& progress = {});

}  // namespace faults
