/*
 * Checks that a commit of several files lands as a whole or not at all. The tests start from the
 * files in _before, apply _changes and compare the directory with _before or _after, leaving out
 * the journal's own files. One test breaks the commit at successive file operations and recovers,
 * another examines the recorded order of syncs, and another feeds the journal reader cut or
 * altered bytes. The first concerns the writer thread: a flush has to end while commits keep
 * coming.
 */
#include <atomic>
#include <climits>
#include <optional>
#include <thread>

#include "framework/core/saves/save_journal.h"
#include "framework/core/saves/save_writer.h"
#include "framework/core/saves/saving_manager.h"
#include "support/faulty_file_system.h"
#include "support/framework_test.h"
#include "support/recording_file_system.h"

namespace test {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using Files = std::map<std::string, std::string>;
using Change = SaveJournal::Change;

// The three constants belong together: applying _changes to _before must give exactly _after. They
// cover a file that grows (2 to 300 bytes), one that shrinks (100 to 2), a removal, marked by null
// Bytes, and a new file.
class SaveJournalTest : public FrameworkTest {
protected:
    // Clears the whole directory first, with any journal or temporary file from the round before,
    // so that rounds don't affect one another.
    void Put(const Files& files) {
        for (const auto& entry : std::filesystem::directory_iterator(SaveDirectory())) {
            std::filesystem::remove_all(entry.path());
        }
        for (const auto& [name, bytes] : files) ReplaceFile(SaveDirectory() / name, bytes);
    }

    // The files that a save could have left: every one but the journal's own.
    Files Found() const {
        Files found;
        for (const auto& entry : std::filesystem::directory_iterator(SaveDirectory())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(SaveJournal::FileName) || name.ends_with(".tmp") || name == "device.id") continue;
            found[name] = *ReadFile(entry.path());
        }
        return found;
    }

    static std::shared_ptr<const std::string> Bytes(std::string bytes) {
        return std::make_shared<const std::string>(std::move(bytes));
    }

    const Files _before{{"a.dat", "a1"}, {"b.dat", std::string(100, 'b')}, {"gone.dat", "g"}};
    const Files _after{{"a.dat", std::string(300, 'A')}, {"b.dat", "b2"}, {"new.dat", "n"}};
    const std::vector<Change> _changes{{"a.dat", Bytes(std::string(300, 'A'))},
                                       {"b.dat", Bytes("b2")},
                                       {"gone.dat", nullptr},
                                       {"new.dat", Bytes("n")}};
};

// A flush returns once an attempt begun after it has ended, even while another thread commits without a pause, so
// that the writer goes from one attempt straight to the next and is never idle.
TEST_F(SaveJournalTest, AFlushEndsWhileCommitsKeepTheWriterBusy) {
    SaveWriter writer(std::chrono::hours(1));
    const Path busy = SaveDirectory() / "busy.dat";
    const Path target = SaveDirectory() / "target.dat";
    std::atomic<bool> isFlushed = false;
    std::optional<std::thread> flusher;
    // Past this the commits stop, so that the writer goes idle and a flush that waited for that ends too.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Commits without waiting, so that new work is at hand whenever the writer ends an attempt.
    // The loop ends when the flush has returned or the time is up.
    for (int commit = 0; !isFlushed && std::chrono::steady_clock::now() < giveUp; ++commit) {
        writer.Post(busy, std::to_string(commit));
        writer.Commit();
        // Once the writer has been at it for a while.
        if (!flusher && std::filesystem::exists(busy)) {
            // Posted before the flusher starts, so Flush finds contents that are still to be
            // written.
            writer.Post(target, "t");
            flusher.emplace([&] {
                EXPECT_TRUE(writer.Flush(target));
                isFlushed = true;
            });
        }
    }
    // Read before the join: once the commits stop, a flush that needed an idle writer would end as
    // well, and the flag would be true in either case.
    const bool flushedWhileBusy = isFlushed;
    // Without a flusher the join below would dereference an empty optional.
    ASSERT_TRUE(flusher);
    flusher->join();
    EXPECT_TRUE(flushedWhileBusy);
    EXPECT_EQ(ReadFile(target), "t");
}

// A fault that never ends is a process that dies there; one that strikes once is a failure that the writer retries.
TEST_F(SaveJournalTest, ACommitCutShortAtAnyOperationLeavesAllOfItOrNone) {
    for (const int faults : {INT_MAX, 1}) {
        int operation = 0;
        // Moves the fault one operation further each round and stops after the first round in
        // which it was not reached. The check on the final count guards against a loop that ended
        // early and tested next to nothing.
        for (bool struck = true; struck; ++operation) {
            SCOPED_TRACE(fmt::format("{} faults from operation {}", faults, operation));
            Put(_before);
            bool written = false;
            {
                // Declared before the writer, so it is destroyed after it: whatever the writer
                // does on its way out still meets the faults.
                FaultyFileSystem files;
                SaveWriter writer(std::chrono::hours(1));
                for (const Change& change : _changes) {
                    const Path path = SaveDirectory() / change.Name;
                    change.Bytes ? writer.Post(path, *change.Bytes) : writer.PostRemoval(path);
                }
                // Armed after the posts, so the count of operations is about the flush.
                files.Fail(operation, faults);
                written = writer.FlushAll();
                struck = files.HasStruck();
                // A single fault is spent by now, so the second flush has to succeed.
                if (faults == 1 && struck) EXPECT_TRUE(writer.FlushAll());
                if (!struck) EXPECT_TRUE(written);
            }
            // The next start.
            SaveJournal::Recover(SaveDirectory());
            // Whole maps are compared, so a mixture such as the new "a.dat" beside the old "b.dat"
            // matches neither.
            EXPECT_THAT(Found(), AnyOf(_before, _after));
            // Never a failure reported as success.
            if (written || faults == 1) EXPECT_EQ(Found(), _after);
        }
        EXPECT_GT(operation, 20);
    }
    ExpectError("tried again");
}

TEST_F(SaveJournalTest, EverythingThatAPowerCutCouldTakeIsSyncedFirst) {
    // Runs once with all four changes and once with a single one.
    for (const auto& changes : {_changes, {_changes.front()}}) {
        Put(_before);
        RecordingFileSystem files;
        SaveJournal::Commit(SaveDirectory(), changes);
        EXPECT_THAT(DurabilityFaults(files.Calls(), SaveJournal::FileName), IsEmpty());
    }

    // What the check finds when a sync is left out.
    using Call = RecordingFileSystem::Call;
    const Path dir = SaveDirectory();
    const Path journal = dir / SaveJournal::FileName;
    const Path temporary = dir / "saves.journal.tmp";
    const Call write{"write", dir / "a.tmp"};
    const Call rename{"rename", dir / "a.tmp", dir / "a"};
    const Call syncFile{"sync", dir / "a.tmp"};
    const Call syncDir{"sync", dir};
    // Leaves out the directory sync that should follow the rename, so that the sequences below can
    // add it or not.
    const std::vector<Call> journalArrives{{"write", temporary}, {"sync", temporary}, {"rename", temporary, journal}};
    const auto with = [](std::vector<Call> calls, const std::vector<Call>& more) {
        calls.insert(calls.end(), more.begin(), more.end());
        return calls;
    };
    // Each sequence lacks one sync and must give exactly one fault. Missing are, in turn: the
    // file's contents before its rename; the directory after the rename; the directory after the
    // journal's arrival, before the first change; and the directory between the last change and
    // the removal of the journal. In that last case the journal could vanish for good while the
    // rename it covers is lost. The sequence after the loop has them all and gives none.
    for (const auto& calls : std::vector<std::vector<Call>>{
             {write, rename, syncDir},
             {write, syncFile, rename},
             with(journalArrives, {write, syncFile, rename, syncDir, {"remove", journal}, syncDir}),
             with(journalArrives, {syncDir, write, syncFile, rename, {"remove", journal}, syncDir}),
         }) {
        EXPECT_THAT(DurabilityFaults(calls, SaveJournal::FileName), SizeIs(1));
    }
    EXPECT_THAT(DurabilityFaults(
                    with(journalArrives, {syncDir, write, syncFile, rename, syncDir, {"remove", journal}, syncDir}),
                    SaveJournal::FileName),
                IsEmpty());
}

TEST_F(SaveJournalTest, AJournalThatIsNotWholeOrLeadsElsewhereIsNeverApplied) {
    const std::string whole = SaveJournal::Encode(_changes);
    ASSERT_EQ(SaveJournal::Decode(whole)->size(), _changes.size());
    // Takes every seventh length, beginning with the empty text. All of them are shorter than the
    // whole, so none may decode.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        EXPECT_EQ(SaveJournal::Decode(whole.substr(0, length)), std::nullopt) << length;
    }
    for (const std::string name : {"../outside.dat", "/etc/passwd", "..", "a\nb"}) {
        EXPECT_THROW(SaveJournal::Encode({{name, Bytes("x")}}), std::invalid_argument);
    }
    std::string elsewhere = SaveJournal::Encode({{"xx.dat", Bytes("x")}});
    // Encode refuses such a name, so it is put in afterwards. The new name also has six
    // characters, which leaves the length of the journal unchanged.
    elsewhere.replace(elsewhere.find("xx.dat"), 6, "../x.d");
    EXPECT_EQ(SaveJournal::Decode(elsewhere), std::nullopt);

    Put(_before);
    // One missing byte is enough: Recover must apply nothing, not even the changes that could
    // still be read.
    ReplaceFile(SaveDirectory() / SaveJournal::FileName, whole.substr(0, whole.size() - 1));
    SaveJournal::Recover(SaveDirectory());
    EXPECT_EQ(Found(), _before);
    ExpectError("damaged");
}

}  // namespace
}  // namespace test
