#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/content_build.h"
#include "engine/prelude.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace test {

using namespace engine;

// Runs an engine on a virtual clock, with the game's content, tests/content (under "test/") and an empty save
// directory. The fixture can own listeners. An error in the log that the test did not expect fails it.
class EngineTest : public ::testing::Test, public Tracked {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    // Steps frames without drawing them.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // Answers false if `done` has not come true within that time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double maxSeconds = 10);
    // One frame of any length.
    void RunFrame(double seconds, Engine::Drawing drawing = Engine::Drawing::Skip);

    // Quits as a player would, and starts a new engine on the same save directory and clock.
    void Restart();

    // Makes a template, scene or asset written as in a content file known under `path`. It may name the components of
    // the test's own file, if they are registered, and build on what was defined before it.
    void Define(const std::string& path, const std::string& yaml);
    // Instantiates a template written like that.
    Ref<SceneObject> Make(const std::string& yaml, const Ref<SceneObject>& parent = nullptr);
    // A new object with just that component.
    template <class T>
    Ref<T> Make(const Ref<SceneObject>& parent = nullptr) {
        return SceneObject::Create(ReadableName(typeid(T)), parent)->template AddComponent<T>();
    }

    // Fails unless an error containing `text` has been logged, and forgives all that do.
    void ExpectError(std::string_view text);
    bool HasWarning(std::string_view text) const;

    const std::filesystem::path& SaveDirectory() const { return _saves.Path(); }

    VirtualClock _clock;
    // Takes effect at the next Restart.
    EngineOptions _options;

private:
    content::ScratchDirectory _saves;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    Pack::Contents _defined;
    std::optional<Engine> _engine;
};

// The game's pack, and the tests' over it.
const std::vector<std::shared_ptr<const Pack>>& BuiltPacks();

}  // namespace test
