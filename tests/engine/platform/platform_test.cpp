#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"
#include "support/faulty_file_system.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using PlatformTest = EngineTest;

TEST_F(PlatformTest, OnlyOneGameUsesASaveDirectoryAndOnlyIfItCanWrite) {
    const Path directory = SaveDirectory() / "new/folder";
    const auto lock = [&] { SaveDirectoryLock{directory}; };
    {
        const SaveDirectoryLock first(directory);
        ReplaceFile(directory / "curr.dat", "progress");
        EXPECT_THAT(lock, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    }
    EXPECT_NO_THROW(lock());

    FaultyFileSystem files;
    files.Fail(2, 1);  // Creating the probe.
    EXPECT_THAT(lock, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be saved")));
    EXPECT_THAT(files.List(directory), ElementsAre("curr.dat"));
}

TEST_F(PlatformTest, PreferencesSurviveARestartWhateverTheyHold) {
    Preferences::SetInt("count", -7);
    Preferences::SetString("odd \"key\"", "two\nlines \\ ");
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetString("odd \"key\""), "two\nlines \\ ");
    EXPECT_EQ(Preferences::GetInt("odd \"key\"", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PlatformTest, TheIdentifierOutlastsDamageToItsFile) {
    const std::string identifier = Device::UniqueIdentifier();
    std::string flipped = *ReadFile(SaveDirectory() / "device.id");
    flipped[3] ^= 1;
    for (const std::string& damaged : {flipped, std::string()}) {
        ReplaceFile(SaveDirectory() / "device.id", damaged);
        Restart();
        EXPECT_EQ(Device::UniqueIdentifier(), identifier);
    }
}

}  // namespace
}  // namespace test
