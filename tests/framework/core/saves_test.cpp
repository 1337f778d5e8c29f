/*
 * Tests the path of a save from the data object through its storage and the writer to the disk,
 * and back again. Storages are marked dirty or saved outright, frames, pauses and quits move
 * things along, and a fresh storage or the raw bytes show what arrived. Several tests break file
 * operations, damage files or kill a writing process, and expect a whole record, or defaults with
 * the damaged file kept. Others cover the loading queue, the device identifier and a directory
 * removed during play. Loads and writes may be pending at any point, so the tests run frames or
 * flush before they look.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "framework/core/saves/json_serializer.h"
#include "framework/core/saves/loading_utility.h"
#include "framework/core/saves/save_writer.h"
#include "framework/core/saves/saving_manager.h"
#include "support/faulty_file_system.h"
#include "support/framework_test.h"

namespace test {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;

// Has no registered type name, so it is written without "$type".
struct SavedItem : Described {};

struct SavedKey : SavedItem {
    void Describe(Fields& f) override { f("Door", Door).With<AssetConverter>("Maker", Maker); }

    int Door = 0;
    std::shared_ptr<SavedItem> Maker;
};
REGISTER_JSON_TYPE(SavedKey, "TestKey");

// Known to content, but not to saves.
struct ContentOnlyItem : SavedItem {};
REGISTER_TYPE(ContentOnlyItem);

// WriteDefaults sets the name "new", which is how the tests recognize a record that was not
// loaded. The order in Describe is also the order of the fields in the file.
struct PlayerSO : AJsonSaveObjectDirty {
    void Describe(Fields& f) override { f("Name", Name)("Coins", Coins)("Items", Items); }
    void WriteDefaults() override {
        Name = "new";
        Items.clear();
    }

    std::string Name;
    // WriteDefaults leaves this alone, so it would show a half-finished load.
    double Coins = 0;
    std::vector<std::shared_ptr<SavedItem>> Items;
};

using Storage = JsonDataStorageDirty<PlayerSO>;

class SavesTest : public FrameworkTest {
protected:
    // The storage is made without loading, so whatever is on disk is replaced unread.
    static void Write(const std::string& name, const std::string& id = "player") {
        Storage storage(id, "word", false);
        storage.Data()->Name = name;
        ASSERT_TRUE(storage.Save());
    }

    // What a new process would find: the bytes on disk, and nothing that the writer still holds.
    std::string NameOnDisk() {
        // The copy opens under another name because the password depends on the device identifier
        // and the key word, not on the name of the save.
        std::filesystem::copy_file(_file, SaveDirectory() / "copy.dat",
                                   std::filesystem::copy_options::overwrite_existing);
        return Storage("copy", "word").Data()->Name;
    }

    const Path _file = SaveDirectory() / "player.dat";
    const Path _backup = SaveDirectory() / "player.bkp";
};

// The password interleaves the identifier and the key word. The vector was made with:
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:2 -kdfopt salt:0123456789ABCDEF
//       -kdfopt pass:0v1e2c3t4o5r6789abcdef0123456789abcdef PBKDF2
//   openssl enc -aes-128-cbc -K <first half> -iv <second half> -base64 -A
TEST_F(SavesTest, WritesTheSameFileAsTheOpensslCommand) {
    // The identifier, salt and key word must match those of the command. Restart makes the game
    // read the two new definitions.
    ReplaceFile(SaveDirectory() / "device.id", "0123456789abcdef0123456789abcdef 3eb1bd43\n");
    Define("settings/saves", "{type: SaveSettings, Salt: 0123456789ABCDEF, KeyWords: {casy: other}}");
    Restart();
    const std::string vector = "U44NIBhlj3EbxxuSDaXbLMZ5FOwk1vBGjzkpskoKNwL3hlaNSEFKXmANxPzyd0+R";

    Storage storage("player", "vector");
    storage.Data()->Name = "Zoë";
    storage.Data()->Coins = 1;
    storage.Save();
    EXPECT_EQ(ReadFile(_file), vector);

    // A byte-order mark in front and a line break at the end must not stop the file from being
    // read.
    ReplaceFile(_file, "\xEF\xBB\xBF" + vector + "\r\n");
    EXPECT_EQ(Storage("player", "vector").Data()->Name, "Zoë");
}

TEST_F(SavesTest, AFaultAtAnyOperationLeavesTheOldRecordOrTheNewAndIsRetried) {
    FaultyFileSystem files;
    // One storage serves all rounds, so a failed save stays with it until the pause below.
    Storage storage("player", "word");
    for (const int faults : {1, INT_MAX}) {
        int operation = 0;
        for (bool struck = true; struck; ++operation) {
            SCOPED_TRACE(fmt::format("{} faults from operation {}", faults, operation));
            Write("old");
            storage.Data()->Name = "changed";
            files.Fail(operation, faults);
            const bool saved = storage.Save();
            struck = files.HasStruck();
            // Needed before the disk is read: lasting faults would strike NameOnDisk as well, and
            // so would one that the save never reached in the last round.
            files.Heal();
            // A save that reports success must have written "changed". One that reports failure
            // may have left either record, since the fault can come after the file was replaced.
            EXPECT_THAT(NameOnDisk(), AnyOf("changed", saved ? "changed" : "old"));

            // Going away makes the game try again, without another call to Save.
            GoAway(1);
            EXPECT_EQ(NameOnDisk(), "changed");
        }
        EXPECT_GT(operation, 8);
    }
    ExpectError("will be tried again");
}

TEST_F(SavesTest, TheWriterRetriesByItselfWithTheNewestContents) {
    FaultyFileSystem files;
    SaveWriter writer(std::chrono::milliseconds(1));
    // Without a count the faults go on until Heal, so the flush below fails.
    files.Fail(0);
    writer.Post(_file, "first");
    EXPECT_FALSE(writer.Flush(_file));
    writer.Post(_file, "second");
    // Nothing flushes after this, so the file can only come from the writer's own attempts.
    // "first" was never written and must not turn up in place of "second".
    writer.Commit();
    files.Heal();
    while (writer.Unwritten(_file)) std::this_thread::yield();
    EXPECT_EQ(ReadFile(_file), "second");
    ExpectError("will be tried again");
}

TEST_F(SavesTest, AWriterKilledAtAnyMomentLeavesAWholeRecord) {
    // The two records differ in letter and in length, so a mixture or a cut one equals neither.
    const std::array names{std::string(200'000, 'a'), std::string(100'000, 'b')};
    Write(names[0]);
    // A child inherits no threads, so the writer's must be gone: the timer store is its last holder.
    TimerManager::Instance()->Object().DestroyNow();
    RunFrames();

    Random random(1);
    for (int round = 0; round < 25; ++round) {
        // The pipe carries no bytes, it only tells when the child has begun: the parent's read
        // returns 0 once the last write end is closed.
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Comes before the closing of the pipe, so the child has a complete write behind it
            // when the parent goes on.
            Write(names[1]);
            for (const int end : started) close(end);
            // Far more writes than fit into the 20 milliseconds at most before the kill, so the
            // child is caught at work.
            for (int i = 0; i < 10'000; ++i) Write(names[i % 2]);
            // Leaves without running the parent's test teardown or destructors in the child.
            _exit(0);
        }
        // The parent's own write end would otherwise keep the read below waiting for ever.
        close(started[1]);
        char unused = 0;
        EXPECT_EQ(read(started[0], &unused, 1), 0);
        close(started[0]);
        usleep(random.Range(0, 20'000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that ran out of writes would have exited by itself, and the round would have
        // proved nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::string name = Storage("player", "word").Data()->Name;
        ASSERT_TRUE(name == names[0] || name == names[1]) << "round " << round;
    }
}

TEST_F(SavesTest, ADamagedFileGivesDefaultsAndIsKeptOrElseGivesAValidRecord) {
    Write("a name that spans a few cipher blocks");
    const std::string whole = *ReadFile(_file);
    Storage("foreign", "another word").Save();
    std::vector<std::string> damaged{*ReadFile(SaveDirectory() / "foreign.dat"), "\x89PNG\r\n", "{}"};
    // Adds each shorter prefix, the empty one included, and for each byte a copy with one bit
    // flipped. The bit moves along with the index: byte 10 is changed by 1 << 2, which is 4.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        damaged.push_back(whole.substr(0, i));
        damaged.emplace_back(whole)[i] ^= static_cast<char>(1 << i % 8);
    }

    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        // An existing first backup is never replaced, so one left from the last round would hide
        // what this round does.
        std::filesystem::remove(_backup);
        ReplaceFile(_file, bytes);
        Storage storage("player", "word", false);
        LoadingUtility::Load(storage);
        FinishLoads();
        const bool fellBack = storage.Data()->Name == "new";
        // A copy is kept exactly when the defaults were used; a record that loads leaves none.
        EXPECT_EQ(ReadFile(_backup), fellBack ? std::optional(bytes) : std::nullopt);
        // A flipped bit may still decrypt to text that parses, so such a file may load. Anything
        // of another length must fall back to defaults.
        EXPECT_TRUE(fellBack || bytes.size() == whole.size());
    }
    EXPECT_TRUE(HasWarning("Decryption Exception: "));
}

TEST_F(SavesTest, TextThatDoesNotParseLeavesNoTraceAndTheFirstBackupStays) {
    // In order: text cut short after a value was read, a wrong kind of value, a type that saves
    // don't know, a string where an item belongs, no object at all, and nesting deep enough to
    // exhaust a parser that recurses without a limit.
    const std::vector<std::string> texts{
        R"({"Coins":5,"Name":"half)",
        R"({"Coins":5,"Items":7})",
        R"({"Coins":5,"Items":[{"$type":"ContentOnlyItem"}]})",
        R"({"Coins":5,"Items":["settings/saves"]})",
        "null",
        std::string(100'000, '['),
    };
    for (const std::string& text : texts) {
        ReplaceFile(_file, text);
        const Storage storage("player", "");
        EXPECT_EQ(storage.Data()->Name, "new");
        // The first four texts set Coins to 5 before they fail. The defaults don't reset it, so 0
        // shows that nothing was taken over.
        EXPECT_EQ(storage.Data()->Coins, 0);
        // The backup isn't removed between rounds, so the first text has to survive the five that
        // follow.
        EXPECT_EQ(ReadFile(_backup), texts.front());
    }
}

TEST_F(SavesTest, DefaultsNeverReplaceAFileThatWasNotRead) {
    Write("progress");
    Storage storage("player", "word", false);
    Storage other("other", "word", false);

    // Not read yet: still waiting in the queue.
    LoadingUtility::Load(other);
    // Queued behind the other one, so the data still holds defaults when it is marked for
    // immediate saving. Those must not overwrite "progress".
    LoadingUtility::Load(storage);
    storage.SetDirty(DirtyFlag::Immediate);
    FinishLoads();
    EXPECT_EQ(storage.Data()->Name, "progress");

    // Out of reach, at whichever step of reading.
    FaultyFileSystem files;
    for (const int operation : {0, 1, 2, 3}) {
        // One fault at each of the first four operations. The load falls back to defaults, and the
        // pause that would save them has to leave the file alone.
        files.Fail(operation, 1);
        LoadingUtility::Load(storage);
        FinishLoads();
        EXPECT_EQ(storage.Data()->Name, "new");
        storage.SetDirty(DirtyFlag::OnPause);
        GoAway(1);
        EXPECT_EQ(NameOnDisk(), "progress");
        ExpectError("left as it is");
    }

    // Damaged, with no room for the backup.
    ReplaceFile(_file, "damaged");
    // Lies beyond the reading steps tried above, so the file is read and found damaged, and the
    // faults then last until Heal. With no copy made, Save must refuse, as it would destroy the
    // only one.
    files.Fail(5);
    storage.Load();
    files.Heal();
    EXPECT_FALSE(storage.Save());
    EXPECT_EQ(ReadFile(_file), "damaged");
    ExpectError("left as it is");
}

TEST_F(SavesTest, WritesTypeNamesAndAssetKeys) {
    const auto assets = std::make_shared<AssetDictionary>();
    const auto key = std::make_shared<SavedKey>();
    key->Maker = std::make_shared<SavedItem>();
    assets->AddEntry("smith", key->Maker);
    Storage storage("player", "", assets);
    // One item of each kind: a registered type with its "$type", an unregistered one as {}, and a
    // null, which keeps its place in the list.
    storage.Data()->Items = {key, std::make_shared<SavedItem>(), nullptr};
    storage.Data()->Save();
    EXPECT_EQ(ReadFile(_file),
              R"({"Name":"new","Coins":0.0,"Items":[{"$type":"TestKey","Door":0,"Maker":"smith"},{},null]})");
    EXPECT_EQ(storage.PreloadStringValue("Maker"), "smith");
    // The field is there, but it holds a number and not a string.
    EXPECT_EQ(storage.PreloadStringValue("Door"), std::nullopt);

    // Loading makes new items, so an equal pointer means that Maker was looked up in the
    // dictionary by its key. With the entry gone it becomes null, and the load still succeeds.
    const auto loadMaker = [&] {
        storage.Load(false);
        return dynamic_cast<SavedKey&>(*storage.Data()->Items.at(0)).Maker;
    };
    EXPECT_EQ(loadMaker(), key->Maker);
    assets->RemoveEntry("smith");
    EXPECT_EQ(loadMaker(), nullptr);
}

// Checks before each step whether the file has been replaced. SavedAfterSteps is the number of
// steps that must have run: the frame is the first, 0.9 and 0.2 seconds together pass the
// one-second mark after the third, and the pause is the fourth. Manual has 5, which no index
// reaches, so it is never saved here. The empty last step is there for the check after the pause.
TEST_F(SavesTest, EachFlagIsSavedAtItsTime) {
    struct Case {
        DirtyFlag Flag;
        int SavedAfterSteps;
    };
    const std::vector<std::function<void()>> steps{[&] { RunFrames(); }, [&] { RunSeconds(0.9); },
                                                   [&] { RunSeconds(0.2); }, [&] { GoAway(1); }, [] {}};
    FaultyFileSystem files;
    Storage storage("player", "word");
    for (const auto& [flag, expected] : {Case{DirtyFlag::Immediate, 0},
                                         {DirtyFlag::OnEndOfFrame, 1},
                                         {DirtyFlag::WithinOneSecond, 3},
                                         {DirtyFlag::OnPause, 4},
                                         {DirtyFlag::Manual, 5}}) {
        const int before = files.Replacements();
        storage.SetDirty(flag);
        // A weaker flag set later must not cancel the stronger one.
        storage.SetDirty(DirtyFlag::Manual);
        for (int step = 0; step < std::ssize(steps); ++step) {
            // Waits for what has been handed to the writer, so that it counts. Dirty data that
            // hasn't been handed over stays unsaved.
            SaveWriter::Shared()->FlushAll();
            // The difference is compared with 0 or 1, so a second write of the same change would
            // fail too.
            EXPECT_EQ(files.Replacements() - before, step >= expected) << static_cast<int>(flag) << " at " << step;
            steps[step]();
        }
    }
}

// Comes after the root in the order of notices.
class LastMinuteEarner : public Component {
public:
    std::shared_ptr<PlayerSO> Player;

private:
    void OnApplicationPause(bool paused) override {
        if (paused) Earn("at pause");
    }
    void OnApplicationQuit() override { Earn("at quit"); }
    void Earn(const std::string& name) {
        Player->Name = name;
        // Asks for the end of a frame, but the test runs none after the pause or the quit. Both
        // have to save by themselves, and only after this component was told.
        Player->SetDirty(DirtyFlag::OnEndOfFrame);
    }
};

TEST_F(SavesTest, WhatTheGameChangesAtPauseAndQuitReachesTheDisk) {
    Storage storage("player", "word");
    Make<LastMinuteEarner>()->Player = storage.Data();
    Application::SetPaused(true);
    EXPECT_EQ(NameOnDisk(), "at pause");
    Application::Quit();
    EXPECT_EQ(NameOnDisk(), "at quit");
}

TEST_F(SavesTest, TheManagerLivesFromTheFirstStorageToTheLast) {
    // The second round shows that the manager is made anew after the last storage took it away,
    // and that the new one still saves at the end of a frame.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(AGame::IsServiceRegistered<SavingManager>());
        Storage storage("player", "word");
        storage.SetDirty(DirtyFlag::OnEndOfFrame);
        RunFrames();
        EXPECT_FALSE(storage.IsDirty());
    }

    // Marks itself dirty while its defaults are being written, which the storage's constructor
    // refuses.
    struct EagerSO : PlayerSO {
        void WriteDefaults() override { SetDirty(); }
    };
    EXPECT_THROW(JsonDataStorageDirty<EagerSO>("eager", "word"), std::logic_error);
}

TEST_F(SavesTest, DeletedDataDoesNotComeBack) {
    Storage storage("player", "word");
    storage.Data()->Name = "progress";
    storage.SaveWithoutWaiting();
    ASSERT_TRUE(storage.LoadAsync());
    // Refused because the load started just above is still running.
    EXPECT_FALSE(storage.SaveAsync());
    storage.DeleteData();
    // Gives the pending write and load time to end; neither may bring back the file or the old
    // name.
    RunFrames(2);
    EXPECT_EQ(storage.Data()->Name, "new");
    EXPECT_FALSE(ADataStorage::Exists("player"));
}

// With threads that finish when they will, as in the real game. Whatever a completion touches belongs to the main
// thread, so that is where every completion runs.
TEST_F(SavesTest, TheQueueIsEmptyOnlyWhenEveryLoadHasEnded) {
    _options.Deterministic = false;
    Restart();
    Write("first", "a");
    ReplaceFile(SaveDirectory() / "c.dat", "damaged");
    Write("last", "e");

    std::vector<std::string> finished;
    std::set<std::thread::id> callers;
    // A map keeps its elements in place, so the storages that the queue refers to don't move as
    // others are added or erased.
    std::map<std::string, Storage> storages;
    for (const std::string id : {"a", "missing", "c", "dropped", "e"}) {
        Storage& storage = storages.try_emplace(id, id, "word", false).first->second;
        // The callbacks change shared containers without a lock, which holds only as long as they
        // all run on the main thread.
        LoadingUtility::Load(storage, {this, [&finished, &callers, id] {
                                           finished.push_back(id);
                                           callers.insert(std::this_thread::get_id());
                                       }});
    }
    EXPECT_EQ(LoadingUtility::NumProcessesRunning(), 5);

    // Reads the same file as "a", but outside the queue, so the count above doesn't include it.
    Storage parallel("a", "word", false);
    parallel.LoadAsync({this, [&callers] { callers.insert(std::this_thread::get_id()); }});
    Storage busy("player", "word");
    while (LoadingUtility::NumProcessesRunning() > 0 || parallel.IsBusy()) {
        // Destroyed in the middle of its own load: its callback must not run, and the queue must
        // still go on to "e".
        if (storages.contains("dropped") && storages.at("dropped").IsBusy()) storages.erase("dropped");
        // Saves in each frame, so that writes and loads overlap.
        ++busy.Data()->Coins;
        busy.SetDirty(DirtyFlag::OnEndOfFrame);
        RunFrames();
    }
    EXPECT_THAT(finished, ElementsAre("a", "missing", "c", "e"));
    EXPECT_THAT(callers, ElementsAre(std::this_thread::get_id()));
    EXPECT_EQ(parallel.Data()->Name, "first");
    EXPECT_EQ(storages.at("e").Data()->Name, "last");
    // Loading a record that didn't exist has created its file.
    EXPECT_TRUE(std::filesystem::exists(SaveDirectory() / "missing.dat"));
}

TEST_F(SavesTest, AFileThatIsKeptOpenIsReadOnlyOnce) {
    Write("first");
    Storage storage("player", "word", false);
    // Has to be set before the load, which is when the contents are taken in. They are renewed by
    // Save and dropped by DeleteData.
    storage.KeepFileOpen = true;
    storage.Load();
    ReplaceFile(_file, "spoilt");
    EXPECT_EQ(storage.PreloadStringValue("Name"), "first");

    storage.Data()->Name = "second";
    storage.Save();
    EXPECT_EQ(storage.PreloadStringValue("Name"), "second");
    EXPECT_EQ(NameOnDisk(), "second");

    storage.DeleteData();
    EXPECT_EQ(storage.PreloadStringValue("Name"), std::nullopt);
}

// Saves copied from another device, whose identifier file is damaged or lost.
TEST_F(SavesTest, SavesFromAnotherDeviceAreOpenedWithWhatIsLeftOfItsIdentifier) {
    Define("settings/saves", "{type: SaveSettings, Salt: 0123456789ABCDEF, KeyWords: {player: word, casy: other}}");
    const Path id = SaveDirectory() / "device.id";
    const std::string foreign = "0123456789abcdef0123456789abcdef 3eb1bd43\n";
    struct Case {
        std::string Text;
        bool Opens;
    };
    std::string badChecksum = foreign;
    // The identifier takes up positions 0 to 31 and its checksum begins at 33, so 35 spoils only
    // the checksum and 3 spoils the identifier itself.
    badChecksum[35] = 'x';
    std::string badIdentifier = foreign;
    badIdentifier[3] = 'x';
    // A spoilt checksum still leaves an identifier that opens the save. A missing file, given here
    // as an empty text, or a spoilt identifier does not.
    for (const auto& [text, opens] : {Case{badChecksum, true}, {"", false}, {badIdentifier, false}}) {
        SCOPED_TRACE(text);
        std::filesystem::remove(SaveDirectory() / "device.id.bkp");
        std::filesystem::remove(_backup);
        ReplaceFile(id, foreign);
        // Takes on the foreign identifier, so that the save is encrypted with it. The second
        // restart, after the exchange, is the device that received the files.
        Restart();
        Write("progress");
        std::filesystem::remove(id);
        if (!text.empty()) ReplaceFile(id, text);
        Restart();
        EXPECT_EQ(Storage("player", "word").Data()->Name, opens ? "progress" : "new");
        EXPECT_EQ(Device::IdentifierWasLost(), !opens);
        if (!text.empty()) EXPECT_EQ(ReadFile(SaveDirectory() / "device.id.bkp"), text);
        if (!opens) ExpectError("another identifier");
    }
}

TEST_F(SavesTest, TheFirstDamagedFileAndTheLastFewAreKept) {
    for (int round = 0; round < 8; ++round) {
        // Rounds 0 to 7 give 0, 0, 2, 2, 4, 4, 6, 6. Each damage comes twice, and the repeat must
        // not use up another backup.
        const std::string damage = fmt::format("damage {}", round / 2 * 2);
        ReplaceFile(_file, damage);
        Storage("player", "word").Save();
    }
    EXPECT_EQ(ReadFile(_backup), "damage 0");
    const std::vector<std::string> numbered{"damage 6", "damage 4", "damage 2"};
    for (int number = 1; number <= ADataStorage::NumberedBackups; ++number) {
        const Path copy = SaveDirectory() / fmt::format("player.{}.bkp", number);
        // The unnumbered backup holds the very first damage, and the numbered ones run from the
        // newest to the oldest.
        EXPECT_EQ(ReadFile(copy), number <= 3 ? std::optional(numbered[number - 1]) : std::nullopt) << number;
    }
    for (int round = 8; round < 20; ++round) {
        ReplaceFile(_file, fmt::format("damage {}", round));
        Storage("player", "word").Save();
    }
    // The last four of the rounds up to 19 remain: 19 is number 1, so 16 is number 4.
    EXPECT_EQ(ReadFile(SaveDirectory() / "player.4.bkp"), "damage 16");
    EXPECT_FALSE(std::filesystem::exists(SaveDirectory() / "player.5.bkp"));
}

TEST_F(SavesTest, TheEndOfAFrameWritesFromTheLastMarkedToTheFirst) {
    // Notes its identifier when its data is turned into text, which shows the order of saving. The
    // list must outlive the storages, since they hold a reference to it.
    struct Noted : Storage {
        Noted(std::string id, std::vector<std::string>& order) : Storage(id, "word"), Order(order) {}
        std::string SerializeData() const override {
            Order.push_back(SaveID());
            return Storage::SerializeData();
        }
        std::vector<std::string>& Order;
    };
    std::vector<std::string> order;
    Noted a("a", order);
    Noted b("b", order);
    Noted c("c", order);
    // Marked as b, c, a and therefore written as a, c, b.
    for (Noted* storage : {&b, &c, &a}) storage->SetDirty(DirtyFlag::OnEndOfFrame);
    RunFrames();
    EXPECT_THAT(order, ElementsAre("a", "c", "b"));
}

TEST_F(SavesTest, ASaveDirectoryRemovedDuringPlayIsWrittenAgainAndLocked) {
    const SaveDirectoryLock lock(SaveDirectory());
    const Path id = SaveDirectory() / "device.id";
    Storage still("still", "word");
    still.Data()->Name = "unchanged since";
    still.Save();
    const std::optional<std::string> identifier = ReadFile(id);
    std::filesystem::remove_all(SaveDirectory());
    // Long enough for the loss to be noticed. The storage isn't dirty, so its file comes back
    // without any change to the data.
    RunSeconds(1.1);
    EXPECT_EQ(Storage("still", "word").Data()->Name, "unchanged since");
    EXPECT_EQ(ReadFile(id), identifier);
    // The first lock is still held, so a second must fail in the new directory too.
    EXPECT_THROW(SaveDirectoryLock{SaveDirectory()}, std::runtime_error);
    EXPECT_TRUE(HasWarning("has gone"));
}

}  // namespace
}  // namespace test
