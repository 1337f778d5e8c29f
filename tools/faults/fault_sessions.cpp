/*
 * Checks that the saves survive a fault at a single file operation. A reference session is played
 * first; it yields the list of commands, the digest of each state the saves passed through and the
 * number of operations. Then each chosen operation gets a fault plan, and Strike replays the same
 * commands in a fresh driver process with that plan, recovers the saves and looks their digest up
 * among the reference states. The reference has to come first, since the choice of operations and
 * the verdicts all rest on it.
 */
#include "faults/fault_sessions.h"

#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <set>

#include "drive/fault_file_system.h"
#include "drive/player.h"
#include "drive/state_recorder.h"
#include "engine/core/random.h"
#include "engine/core/value.h"
#include "engine/platform/process.h"
#include "engine/scene/pack.h"
#include "framework/core/saves/save_journal.h"
#include "game/launch.h"

namespace faults {
namespace {

namespace fs = std::filesystem;
using drive::FaultPlan;
using engine::Value;

// A prestige that comes with the third car, and the coins to get there quickly.
void WriteRemote(const fs::path& file) {
    Value remote = Value::ParseJson(game::OpenGameContent()->Blob("remote.json").value());
    remote.Set("free_unit_box_frequency", "1000000");
    remote.Set("starting_coins", "100000");
    remote.Set("townversion_prestige_system_settings",
               R"({"_townButtonUnlockLevel": 3, "_prestigeResetButtonUnlocklevel": 3,
                   "_baseRequiredPrestigeCarLevel": 3, "_prestigeRewardCarLevelOffset": 2,
                   "_prestigeRewardPerCarMultiplicator": 3000})");
    std::ofstream(file) << remote.ToJson();
}

// The driver in a process of its own, which may end at any command.
class DrivenProcess : public drive::Player {
public:
    // The reference and the struck sessions share the frame rate and the starting clock, so that
    // the same commands can lead to the same states. Only the extra arguments differ.
    DrivenProcess(const fs::path& saves, const fs::path& remote, std::vector<std::string> extra) {
        std::vector<std::string> arguments{engine::ProgramDirectory() / "tavrin-drive",
                                           "--save-dir",
                                           saves,
                                           "--remote",
                                           remote,
                                           "--fps",
                                           "10",
                                           "--now",
                                           "2027-01-04T12:00:00Z"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        _driver.emplace(arguments);
    }

    // One line goes out and one line of JSON comes back. If either fails the process is gone,
    // which is told by throwing Ended. A command is noted only once it has been answered.
    Value Do(const std::string& command) override {
        std::string line;
        if (!_driver->Write(command + '\n') || !_driver->ReadLine(line)) throw Ended();
        Commands.push_back(command);
        Value answer = Value::ParseJson(line);
        // A refused command does not stop the session, as a struck one may well refuse some; the
        // caller decides what a refusal means.
        if (answer["ok"] != true) AllWent = false;
        return answer;
    }

    // The exit code, once the process has ended.
    int End() {
        // The result is ignored, because the process may have ended already. Its output is read to
        // the end before the wait, so that it cannot block on a full pipe.
        _driver->Write("quit\n");
        _driver->ReadToEnd();
        return _driver->Wait();
    }

    struct Ended {};

    std::vector<std::string> Commands;
    bool AllWent = true;

private:
    std::optional<engine::ChildProcess> _driver;
};

void PlayTheSession(drive::Player& player) {
    player.WaitForBoard();
    player.SkipTutorial();
    // Gives up after 60 turns, so a session that never reaches the third unit still comes to an
    // end.
    for (int turn = 0; player.BestUnit() < 3 && turn < 60; ++turn) {
        player.CloseWindows();
        if (!player.MergeAPair()) player.Buy();
    }
    player.CloseWindows();
    player.Wait(5);
    player.Away(600);
    player.Wait(2);
    player.CloseWindows();
    player.Tap("PrestigeButton");
    player.Wait(1.5);
    player.Tap("ResetButton");
    player.Wait(1.5);
    player.Tap("Buttons/Right");
    player.Wait(3);
}

// What the struck sessions are measured by: the commands to replay, the digests that are allowed,
// the one to end on and how many operations there are to strike.
struct Reference {
    std::vector<std::string> Commands;
    std::set<std::string> States;
    std::string Final;
    long Operations = 0;
};

Reference PlayReference(const fs::path& directory, const fs::path& remote) {
    const fs::path saves = directory / "reference";
    const fs::path states = directory / "reference.states";
    fs::create_directories(saves);
    DrivenProcess player(saves, remote, {"--record-states", states});
    PlayTheSession(player);
    // A reference with a refusal or a bad exit would make a false yardstick, so nothing is struck
    // after one.
    if (player.End() != 0 || !player.AllWent) throw std::runtime_error("The session without faults did not go through");

    Reference reference{.Commands = player.Commands};
    std::ifstream lines(states);
    for (std::string line; std::getline(lines, line);) {
        // The file holds a count besides the digests: "operations 412" gives 412, as the prefix is
        // 11 characters long.
        if (line.starts_with("operations ")) {
            reference.Operations = std::stol(line.substr(11));
        } else {
            reference.States.insert(line);
        }
    }
    reference.Final = drive::DigestOfSaves(saves);
    // The digest read from disk has to be among those recorded during play; otherwise the two do
    // not agree and no later verdict would mean anything.
    if (!reference.States.contains(reference.Final)) throw std::runtime_error("The recorded states miss the last");
    return reference;
}

// Empty when all is well.
std::string Strike(const fs::path& saves, const fs::path& remote, const Reference& reference, const FaultPlan& plan,
                   int& killsThatDidNotCome) {
    fs::create_directories(saves);
    bool ended = false;
    bool allWent = true;
    int exitCode = 0;
    {
        // The scope ends the process object before the saves are recovered and read.
        DrivenProcess player(saves, remote, {"--fault", plan.ToString()});
        try {
            // Replays the recorded commands and does not call PlayTheSession, whose choices depend
            // on answers that a fault may change.
            for (const std::string& command : reference.Commands) player.Do(command);
        } catch (const DrivenProcess::Ended&) {
            ended = true;
        }
        allWent = player.AllWent;
        exitCode = player.End();
        // The kill may also come while the game closes.
        ended |= exitCode == 128 + SIGKILL;
    }
    // The last few operations may not come at all: background loads make the count vary by a few from run to run.
    const bool killed = plan.What == FaultPlan::Kind::Kill && ended;
    if (ended && !killed) return "the session ended early";
    // The session then ran as if without a fault, and the checks below hold it to that: a clean
    // exit and, if no command was refused, the final state.
    if (plan.What == FaultPlan::Kind::Kill && !killed) ++killsThatDidNotCome;
    if (!killed && exitCode != 0) return fmt::format("the session ended with {}", exitCode);

    // What the next start finds.
    framework::SaveJournal::Recover(saves);
    const std::string found = drive::DigestOfSaves(saves);
    // Saves that mix files of two states give a digest that matches neither, so a half-done commit
    // is caught here.
    if (!reference.States.contains(found)) return "the saves hold a state that the game was never in";
    // After a refused command the session may end elsewhere, though still in a known state.
    if (!killed && allWent && found != reference.Final) return "the session did not end where it ends without faults";
    return {};
}

}  // namespace

FaultSessionReport RunFaultSessions(const FaultSessionOptions& options,
                                    const std::function<void(const std::string&)>& progress) {
    const auto say = [&](const std::string& text) {
        if (progress) progress(text);
    };
    fs::create_directories(options.Directory);
    const fs::path remote = options.Directory / "remote.json";
    WriteRemote(remote);
    const Reference reference = PlayReference(options.Directory, remote);
    say(fmt::format("{} operations in {} states, over {} commands", reference.Operations, reference.States.size(),
                    reference.Commands.size()));

    engine::Random random(options.Seed);
    std::vector<long> operations;
    for (long operation = 1; operation <= reference.Operations; ++operation) operations.push_back(operation);
    if (options.Runs > 0) {
        // Shuffles all the operations before cutting the list, so that none is struck twice. With
        // 412 operations, 5 runs take 5 different ones, and 1000 runs take all 412.
        for (std::size_t i = operations.size(); i > 1; --i)
            std::swap(operations[i - 1], operations[random.Range(0, i)]);
        operations.resize(std::min<std::size_t>(options.Runs, operations.size()));
    }

    FaultSessionReport report{.Operations = reference.Operations};
    for (const long operation : operations) {
        // The initialisers run in order, so the kind is drawn before the side. For a given number
        // of operations, the same seed gives the same plans.
        const FaultPlan plan{.Operation = operation,
                             .What = static_cast<FaultPlan::Kind>(random.Range(0, 3)),
                             .After = random.Range(0, 2) == 1};
        // Named after the plan, so that a folder that is kept tells which fault to repeat.
        const fs::path saves = options.Directory / plan.ToString();
        const std::string failure = Strike(saves, remote, reference, plan, report.KillsThatDidNotCome);
        ++report.Runs;
        if (failure.empty()) {
            fs::remove_all(saves);
        } else {
            report.Failures.push_back(fmt::format("{}: {} (saves in {})", plan.ToString(), failure, saves.string()));
        }
        say(fmt::format("{} {}", plan.ToString(), failure.empty() ? "holds" : failure));
    }
    return report;
}

}  // namespace faults
