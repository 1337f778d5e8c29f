#include "support/driven_game.h"

#include <csignal>

#include "support/engine_test.h"

namespace test {
namespace {

std::string Coordinates(const Value& place) {
    return fmt::format("{} {}", place["x"].AsNumber(), place["y"].AsNumber());
}

}  // namespace

void DrivenGame::Launch(std::vector<std::string> options) {
    Quit();
    options.insert(options.begin(), {ProgramDirectory() / "tavrin-drive", "--save-dir", SaveDirectory()});
    if (_remoteFile) options.insert(options.end(), {"--remote", *_remoteFile});
    _driver.emplace(options);
}

void DrivenGame::Quit() {
    if (!_driver) return;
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
        _driver.reset();
        throw std::runtime_error(fmt::format("The driver ended with {} at '{}'", exitCode, command));
    }
    const Value answer = Value::ParseJson(line);
    if (!answer["ok"].AsBool()) throw std::runtime_error(fmt::format("'{}' failed: {}", command, line));
    return answer;
}

Value DrivenGame::WaitFor(const std::function<bool(const Value&)>& holds, std::string_view what, double maxSeconds) {
    constexpr double Step = 0.25;
    for (double waited = 0;; waited += Step) {
        const Value look = Look();
        if (holds(look)) return look;
        if (waited >= maxSeconds)
            throw std::runtime_error(fmt::format("Waited in vain for {}: {}", what, look.ToJson()));
        Wait(Step);
    }
}

void DrivenGame::TapAt(const Value& place) {
    Do("tap " + Coordinates(place));
}

void DrivenGame::Drag(const Value& from, const Value& to) {
    Do(fmt::format("drag {} {}", Coordinates(from), Coordinates(to)));
}

void DrivenGame::Tap(std::string_view control) {
    const auto find = [&](const Value& look) { return Named(look["controls"], control); };
    TapAt(find(WaitFor([&](const Value& look) { return !find(look).IsNull(); }, control)));
}

std::string DrivenGame::TextOf(std::string_view label) {
    const Value entry = Named(Look()["texts"], label);
    return entry.IsNull() ? "" : entry["text"].AsText();
}

bool DrivenGame::Shows(std::string_view partOfAText) {
    const Value look = Look();
    return std::ranges::any_of(look["texts"].AsList(), [&](const Value& entry) {
        return entry["text"].AsText().find(partOfAText) != std::string::npos;
    });
}

Value DrivenGame::Named(const Value& entries, std::string_view name) {
    for (const Value& entry : entries.AsList()) {
        if (('/' + entry["path"].AsText()).ends_with('/' + std::string(name))) return entry;
    }
    return {};
}

}  // namespace test
