/*
 * Runs the game in a child process and talks to it line by line: Do writes a command, reads one
 * line of JSON and throws unless its "ok" is true. Launch first quits a driver that is still
 * running. SetRemote only writes a file and keeps its path, which later launches pass on.
 */
#include "support/driven_game.h"

#include <csignal>

#include "support/engine_test.h"

namespace test {

void DrivenGame::Launch(std::vector<std::string> options) {
    Quit();
    // Unless the options name a save directory of their own.
    if (std::ranges::count(options, "--save-dir") == 0) {
        options.insert(options.begin(), {"--save-dir", SaveDirectory()});
    }
    // Goes to the front after the save directory did, so the program path ends up first.
    options.insert(options.begin(), ProgramDirectory() / "tavrin-drive");
    if (_remoteFile) options.insert(options.end(), {"--remote", *_remoteFile});
    _driver.emplace(options);
}

void DrivenGame::Quit() {
    if (!_driver) return;
    // The error count has to be asked for while the process still answers, hence before Wait.
    EXPECT_EQ(Look()["errors"].AsInteger(), 0) << "the game has logged errors";
    EXPECT_EQ(_driver->Wait(), 0);
    _driver.reset();
}

void DrivenGame::Kill() {
    _driver->SendSignal(SIGKILL);
    _driver.reset();
}

void DrivenGame::SetRemote(const Value::Map& values) {
    Value remote = Value::ParseJson(BuiltPacks().front()->Blob("remote.json").value());
    for (const auto& [key, value] : values) remote.Set(key, value);
    _remoteFile = SaveDirectory() / "remote.json";
    content::WriteFile(*_remoteFile, remote.ToJson());
}

Value DrivenGame::Do(const std::string& command) {
    std::string line;
    if (!_driver.value().Write(command + '\n') || !_driver->ReadLine(line)) {
        const int exitCode = _driver->Wait();
        // With the driver dropped, the Quit in TearDown returns at once instead of questioning a
        // process that has ended.
        _driver.reset();
        throw std::runtime_error(fmt::format("The driver ended with {} at '{}'", exitCode, command));
    }
    const Value answer = Value::ParseJson(line);
    if (!answer["ok"].AsBool()) throw std::runtime_error(fmt::format("'{}' failed: {}", command, line));
    return answer;
}

}  // namespace test
