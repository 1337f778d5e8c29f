#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "bench/allocations.h"
#include "content/content_build.h"
#include "drive/commands.h"
#include "drive/late_save.h"
#include "drive/player.h"
#include "drive/session.h"
#include "framework/core/saves/save_writer.h"

namespace test {
namespace {

using engine::Value;

class InProcessPlayer : public drive::Player {
public:
    explicit InProcessPlayer(drive::SessionOptions options) : _session(std::move(options)) {}

    Value Do(const std::string& command) override {
        Value answer = drive::Execute(_session, command);
        if (answer["ok"] != true) throw std::runtime_error(command + " failed: " + answer.ToJson());
        return answer;
    }

private:
    drive::Session _session;
};

// On a late main board that nobody touches the cars go round and earn, and the counters, trails and smoke follow them:
// a drawn frame of that allocates nothing on the main thread, in the game, in drawing or in software GL. Only the
// frames that put a changed record into a save do, in turning it into text.
TEST(SteadyFrames, ALateMainBoardThatNobodyTouchesAllocatesOnlyToSave) {
    if (!bench::AllocationsOfThisThread()) GTEST_SKIP() << "allocations are not counted in this build";
    const content::ScratchDirectory scratch;
    drive::MakeLateSave({.SaveDirectory = scratch.Path()});

    struct Frame {
        std::size_t Allocations;
        bool Saves;
    };
    std::vector<Frame> frames;
    bool isCounting = false;
    bool saves = false;
    framework::SaveWriter::ObserveCommits([&](const framework::SaveWriter::CommittedFiles&) { saves = true; });
    // Whatever ends the test, later ones must not call back into it.
    const struct StopObserving {
        ~StopObserving() { framework::SaveWriter::ObserveCommits({}); }
    } stopObserving;
    InProcessPlayer player({.SaveDirectory = scratch.Path(), .Tick = [&](engine::Engine& engine) {
                                const std::size_t before = *bench::AllocationsOfThisThread();
                                saves = false;
                                engine.Tick(engine::Engine::Drawing::Draw);
                                if (isCounting) frames.push_back({*bench::AllocationsOfThisThread() - before, saves});
                            }});
    player.WaitForBoard();
    player.CloseWindows();
    player.Wait(12);
    isCounting = true;
    player.Wait(2);

    // A record is turned into text at the end of one frame and handed to the writer in the next.
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) frames[i].Saves |= frames[i + 1].Saves;
    frames.pop_back();
    std::string counts;
    for (const Frame& frame : frames) counts += std::to_string(frame.Allocations) + (frame.Saves ? "s " : " ");
    ASSERT_GE(frames.size(), 100u);
    EXPECT_TRUE(std::ranges::all_of(frames, [](const Frame& frame) { return frame.Saves || frame.Allocations == 0; }))
        << counts;
    EXPECT_GT(std::ranges::count_if(frames, [](const Frame& frame) { return !frame.Saves; }), 50) << counts;
}

}  // namespace
}  // namespace test
