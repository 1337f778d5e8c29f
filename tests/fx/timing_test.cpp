/*
 * Drives the fx timing record and the per-frame update phases with fixed steps, so expected values
 * can be worked out by hand. The timing tests configure a TimeControler from JSON fields, then
 * either map a progress value with GetT or advance it with Update. The last test registers
 * components that log their phase and checks the order, the number of calls and survival of a
 * scene unload.
 */
#include "engine/core/fields.h"
#include "fx/core/fast_update.h"
#include "fx/core/time_controler.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace fx;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Takes the inside of a JSON object and adds the braces. Linear easing is set before the fields
// are read, so progress equals elapsed share unless a field replaces it; Play comes last, once the
// settings are in place.
TimeControler Timing(const std::string& fields) {
    TimeControler timing;
    timing.EaseFunction = EaseFunctions::Linear;
    FromValue(Value::ParseJson('{' + fields + '}'), timing);
    timing.Play();
    return timing;
}

TEST(TimeControlerTest, ShapesProgress) {
    // Two steps of 0.5, each moving in its first half and resting in its second. At 0.125 the
    // first move is half done, giving 0.25; at 0.625 the second is, giving 0.75.
    const char* const steps = R"("TSplit": 2, "TSplitPercentDelay": 0.5)";
    // Yoyo reaches 1 at the middle and returns. A shift wraps around: 0.75 + 0.5 becomes 0.25,
    // which is 3 in the range 2 to 6 and 5 in the range 6 to 2. TEndValue replaces the value at 1.
    // With a split delay of 1 each step jumps at once.
    const std::tuple<const char*, float, float> cases[] = {
        {R"("YoyoEmulation": true)", 0.5f, 1},
        {R"("YoyoEmulation": true)", 0.75f, 0.5f},
        {R"("YoyoEmulation": true)", 1, 0},
        {steps, 0.125f, 0.25f},
        {steps, 0.5f, 0.5f},
        {steps, 0.625f, 0.75f},
        {R"("TSplit": 2, "TSplitPercentDelay": 1)", 0, 0.5f},
        {R"("TRange": [2, 6], "TShift": 0.5)", 0.75f, 3},
        {R"("TRange": [6, 2], "TShift": 0.5)", 0.75f, 5},
        {R"("TRange": [1, 0], "TShift": 0.25)", 0.5f, 0.25f},
        {R"("TRange": [2, 6], "TEndValue": "Start")", 1, 2},
        {R"("TEndValue": "Custom", "TEndValueCustom": 7)", 1, 7},
    };
    for (const auto& [dimension, t, value] : cases) {
        EXPECT_NEAR(Timing(fmt::format(R"("TDimension": {{{}}})", dimension)).GetT(t), value, 1e-4) << dimension << t;
    }
}

TEST(TimeControlerTest, CountsDelaysLoopsAndRepeats) {
    struct Case {
        const char* Fields;
        std::vector<float> Values;  // at steps of 0.4 s; the record completes on the last
    };
    // Each delay of 0.5 takes two steps, and the step that ends it counts in full: after 0.8 s the
    // value is 0.4, not 0.3. Between loops the last value is held. A repeat of the sequence waits
    // for FirstDelay again, and SequenceLoopDelay has no effect without such a repeat.
    const Case cases[] = {
        {R"("Loops": 0)", {0}},
        {R"("Loops": 1, "SequenceLoopDelay": 9)", {0.4f, 0.8f, 1, 1}},
        {R"("Loops": 2, "FirstDelay": 0.5, "Delay": 0.5)", {0, 0.4f, 0.8f, 1, 1, 0.4f, 0.8f, 1, 1}},
        {R"("Loops": 1, "Duration": 0.5, "FirstDelay": 0.5, "SequenceLoops": 1)", {0, 0.8f, 1, 1, 0, 0.8f, 1, 1}},
    };
    for (const auto& [fields, expected] : cases) {
        TimeControler timing = Timing(fields);
        // The limit of 20 ends the loop if a record never completes, so the comparison fails
        // instead of the test hanging.
        std::vector<float> values;
        while (!timing.IsCompleted() && values.size() < 20) values.push_back(timing.Update(0.4f));
        EXPECT_THAT(values, Pointwise(FloatNear(1e-4f), expected)) << fields;
    }
}

TEST(TimeControlerTest, PlayingAgainRestartsUnlessTheModeSaysOnce) {
    // After two updates of 0.25 a restarted record stands at 0.25, one that ignored the second
    // Play at 0.5.
    for (const auto& [mode, expected] : {std::pair{"FromBegin", 0.25f}, {"FromBeginOnce", 0.5f}}) {
        TimeControler timing = Timing(fmt::format(R"("_PlayMode": "{}")", mode));
        timing.Update(0.25f);
        timing.Play();
        EXPECT_EQ(timing.Update(0.25f), expected) << mode;
    }
}

// Logs its own phase on each update. Calls must point at a list before the first update, because
// OnUpdate writes through it unchecked.
class PhaseWitness : public UpdateInEditorCore {
public:
    // Enables a second time on purpose; a component registered twice would show up twice in the
    // log.
    void EnableAgain() { OnEnable(); }

    UpdateExecutionOrder Order = UpdateExecutionOrder::OnUpdate;
    std::vector<UpdateExecutionOrder>* Calls = nullptr;

private:
    UpdateExecutionOrder OnUpdateExecutionOrder() const override { return Order; }
    void OnUpdate() override { Calls->push_back(Order); }
};

using FastUpdateTest = EngineTest;

TEST_F(FastUpdateTest, RunsEachComponentOnceByPhaseAndOutlivesTheFirstScene) {
    using enum UpdateExecutionOrder;
    Define("scenes/first", "roots: {}");
    Scenes::SetActive(*Scenes::LoadNow("First"));
    const Ref<SceneObject> object = SceneObject::Create("Effects");
    object->KeepAcrossScenes();
    std::vector<UpdateExecutionOrder> calls;
    // Added in reverse, so the expected order can come only from the phases and not from the order
    // of creation.
    for (const UpdateExecutionOrder order : {OnAfterUpdate, OnUpdate, OnBeforeUpdate}) {
        const auto configure = [&](PhaseWitness& witness) {
            witness.Order = order;
            witness.Calls = &calls;
        };
        object->AddComponent<PhaseWitness>(configure)->EnableAgain();
    }
    Scenes::UnloadNow("First");
    RunFrames();
    // The frame after this must add nothing: a disabled component still being called would make
    // the list longer than three.
    object->SetActive(false);
    RunFrames();
    EXPECT_THAT(calls, ElementsAre(OnBeforeUpdate, OnUpdate, OnAfterUpdate));
}

}  // namespace
}  // namespace test
