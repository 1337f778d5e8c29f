/*
 * Checks that what the game keeps on disk stays its own and outlasts a restart. The tests work in
 * the fixture's save directory, change it through ReplaceFile or directly through the file system,
 * and then look at what the locks, preferences and identifier make of it. Restart stands between
 * writing and reading where a value has to come from disk.
 */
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
    // Neither level exists yet, so taking the lock has to create both.
    const Path directory = SaveDirectory() / "new/folder";
    // The braces make a temporary that is released at once, so a successful call leaves nothing
    // locked.
    const auto lock = [&] { SaveDirectoryLock{directory}; };
    {
        const SaveDirectoryLock first(directory);
        ReplaceFile(directory / "curr.dat", "progress");
        EXPECT_THAT(lock, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    }
    EXPECT_NO_THROW(lock());

    // A directory that cannot be written to is said so, and the game starts all the same.
    FaultyFileSystem files;
    files.Fail(2, 1);  // Creating the probe.
    const SaveDirectoryLock readOnly(directory);
    EXPECT_THAT(readOnly.CannotSave(), HasSubstr("cannot be saved"));
    EXPECT_EQ(SaveDirectoryLock::Current(), &readOnly);
    EXPECT_THAT(files.List(directory), ElementsAre("curr.dat"));
}

TEST_F(PlatformTest, ALockFollowsItsDirectoryWhenThatIsRemoved) {
    const Path directory = SaveDirectory() / "saves";
    SaveDirectoryLock lock(directory);
    EXPECT_TRUE(lock.IsInPlace());
    // First the directory is simply missing, then another one stands under the same name, so it is
    // not enough for the lock to check that the path exists.
    for (const bool replaced : {false, true}) {
        std::filesystem::remove_all(directory);
        if (replaced) std::filesystem::create_directory(directory);
        EXPECT_FALSE(lock.IsInPlace());
        lock.Renew();
        EXPECT_TRUE(lock.IsInPlace());
        // A second lock is refused again, which shows that the renewed one holds the new
        // directory.
        EXPECT_THAT([&] { SaveDirectoryLock{directory}; }, ThrowsMessage<std::runtime_error>(HasSubstr("in use")));
    }
}

// A link planted where a temporary file goes must not lead the write elsewhere, nor become the save.
TEST_F(PlatformTest, NoWriteFollowsALinkOutOfTheSaveDirectory) {
    const Path outside = SaveDirectory() / "outside.txt";
    const Path saves = SaveDirectory() / "saves";
    std::filesystem::create_directory(saves);
    for (const std::string name : {"curr.dat", "curr.bkp", "device.id"}) {
        ReplaceFile(outside, "precious");
        std::filesystem::create_symlink(outside, saves / (name + ".tmp"));
        ReplaceFile(saves / name, "save");
        EXPECT_EQ(ReadFile(outside), "precious") << name;
        EXPECT_FALSE(std::filesystem::is_symlink(saves / name)) << name;
        EXPECT_EQ(ReadFile(saves / name), "save");
    }
    // The probe for writing, made when a lock is taken, must not follow a link either.
    std::filesystem::create_symlink(outside, saves / ".write-test");
    SaveDirectoryLock{saves};
    EXPECT_EQ(ReadFile(outside), "precious");
}

TEST_F(PlatformTest, PreferencesSurviveARestartWhateverTheyHold) {
    Preferences::SetInt("count", -7);
    Preferences::SetString("odd \"key\"", "two\nlines \\ ");
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetString("odd \"key\""), "two\nlines \\ ");
    // The key holds a string, so asking for a number gives the default.
    EXPECT_EQ(Preferences::GetInt("odd \"key\"", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PlatformTest, TheIdentifierOutlastsDamageToItsFile) {
    const std::string identifier = Device::UniqueIdentifier();
    std::string flipped = *ReadFile(SaveDirectory() / "device.id");
    // Flipping the lowest bit changes one character and keeps the length, as '4' would become '5';
    // the other damage is an empty file.
    flipped[3] ^= 1;
    for (const std::string& damaged : {flipped, std::string()}) {
        ReplaceFile(SaveDirectory() / "device.id", damaged);
        Restart();
        EXPECT_EQ(Device::UniqueIdentifier(), identifier);
    }
}

}  // namespace
}  // namespace test
