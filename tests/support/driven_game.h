#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "content/content_build.h"
#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/platform/process.h"

namespace test {

using namespace engine;

// Plays the whole game through tavrin-drive, in a process of its own, on a new save directory.
// Controls and texts are named by the end of their path: "ShopButton", "Shop/Panel/CloseButton".
// What cannot be done throws, which fails the test. So does an error in the game's log, when the game is closed.
class DrivenGame : public ::testing::Test {
protected:
    void TearDown() override { Quit(); }

    // `options` are further arguments of the driver. Does not wait for the loading to end.
    void Launch(std::vector<std::string> options = {});
    void Quit();
    // Ends the process without any warning, as a phone may.
    void Kill();
    // Lays these values over content/remote.json from the next launch on.
    void SetRemote(const Value::Map& values);

    // Any command; answers the driver's reply.
    Value Do(const std::string& command);
    Value Look() { return Do("look"); }
    void Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }
    void Away(double seconds) { Do(fmt::format("away {}", seconds)); }
    // Looks every quarter of a second; answers the look for which `holds` was true.
    Value WaitFor(const std::function<bool(const Value& look)>& holds, std::string_view what, double maxSeconds = 20);

    // A place is anything in a look that has an x and a y.
    void TapAt(const Value& place);
    void Drag(const Value& from, const Value& to);
    // Waits until the control can be reached, and taps it.
    void Tap(std::string_view control);
    bool CanTap(std::string_view control) { return !Named(Look()["controls"], control).IsNull(); }
    // Empty if it is not visible.
    std::string TextOf(std::string_view label);
    bool Shows(std::string_view partOfAText);

    // The entry of a look's `controls` or `texts`; null if there is none.
    static Value Named(const Value& entries, std::string_view name);
    const std::filesystem::path& SaveDirectory() const { return _saves.Path(); }
    // What SetRemote has written.
    const std::filesystem::path& RemoteFile() const { return _remoteFile.value(); }

private:
    content::ScratchDirectory _saves;
    std::optional<std::filesystem::path> _remoteFile;
    std::optional<ChildProcess> _driver;
};

}  // namespace test
