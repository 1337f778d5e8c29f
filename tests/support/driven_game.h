#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "content/content_build.h"
#include "drive/player.h"
#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/platform/process.h"

namespace test {

using namespace engine;

// Plays the whole game through tavrin-drive, in a process of its own, on a new save directory.
// What cannot be done throws, which fails the test. So does an error in the game's log, when the game is closed.
class DrivenGame : public ::testing::Test, protected drive::Player {
protected:
    void TearDown() override { Quit(); }

    // `options` are further arguments of the driver, perhaps another save directory. Does not wait for the loading to
    // end.
    void Launch(std::vector<std::string> options = {});
    void Quit();
    // Ends the process without any warning, as a phone may.
    void Kill();
    // Lays these values over content/remote.json from the next launch on.
    void SetRemote(const Value::Map& values);

    Value Do(const std::string& command) override;

    const std::filesystem::path& SaveDirectory() const { return _saves.Path(); }
    // What SetRemote has written.
    const std::filesystem::path& RemoteFile() const { return _remoteFile.value(); }

private:
    content::ScratchDirectory _saves;
    std::optional<std::filesystem::path> _remoteFile;
    std::optional<ChildProcess> _driver;
};

}  // namespace test
