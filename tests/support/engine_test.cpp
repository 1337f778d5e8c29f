/*
 * Steps one engine by hand: a frame advances the virtual clock and then ticks, so engine time
 * passes only as a test asks for it. A log sink collects errors and warnings, and errors still
 * listed at destruction fail the test. What a test defines gathers in `_defined`, which outlives
 * the engine so that Restart can hand it to the next one.
 */
#include "support/engine_test.h"

#include "content/documents.h"
#include "engine/platform/application.h"
#include "engine/platform/desktop_notifications.h"
#include "engine/platform/process.h"

namespace test {

const std::vector<std::shared_ptr<const Pack>>& BuiltPacks() {
    // Opened on the first call, then shared by all fixtures in the process.
    static const std::vector packs{Pack::Open(InstalledPack("content")), Pack::Open(InstalledPack("test"))};
    return packs;
}

EngineTest::EngineTest() {
    Log::SetSink([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) _errors.emplace_back(message);
        if (level == LogLevel::Warning) _warnings.emplace_back(message);
    });
    // Tests never reach the desktop; the one that means to starts a bus of its own.
    DesktopNotifications::SetAllowed(false);
    _options = {.Packs = BuiltPacks(), .SaveDirectory = _saves.Path(), .TimeSource = &_clock, .Deterministic = true};
    _engine.emplace(_options);
}

EngineTest::~EngineTest() {
    // The members of the derived fixture are gone by now, so its listeners must not hear the shutdown.
    EndLife();
    // The engine goes while the sink is still set, so errors logged during its shutdown count as
    // well. The sink captures `this`, so it must be cleared before the fixture's members are
    // destroyed.
    _engine.reset();
    Log::SetSink(nullptr);
    for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void EngineTest::RunFrame(double seconds, Engine::Drawing drawing) {
    _clock.Advance(seconds);
    _engine->Tick(drawing);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 frames, and less than half a frame runs none.
    RunFrames(RoundToInt(seconds / FrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    // The condition is asked before the first frame, so one that already holds costs no time. The
    // limit counts virtual seconds: 10 are about 600 frames.
    for (double waited = 0; !done(); waited += FrameSeconds) {
        if (waited >= maxSeconds) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::Restart() {
    Application::Quit();
    _engine.reset();
    _engine.emplace(_options);
    for (const auto& [path, document] : _defined.Documents) Assets::AddDocument(path, document);
}

void EngineTest::Define(const std::string& path, const std::string& yaml) {
    // Earlier definitions are packed up and put beside the engine's packs, so that the new YAML
    // can build on them.
    std::vector packs{Pack::FromBytes(Pack::Encode(_defined))};
    packs.insert(packs.end(), _options.Packs.begin(), _options.Packs.end());
    content::Documents documents(packs);
    documents.Add(path, content::ParseYaml(yaml, path));
    for (const std::string& added : documents.Paths()) {
        // Stored twice: in the running engine's assets, and in `_defined` for the next Restart or
        // Define.
        Assets::AddDocument(added, _defined.Documents[added] = documents.Flattened(added));
    }
}

Ref<SceneObject> EngineTest::Make(const std::string& yaml, const Ref<SceneObject>& parent) {
    // The count of documents keeps the paths apart: with two defined, the next object is
    // made/2/Object.
    const std::string path = fmt::format("made/{}/Object", _defined.Documents.size());
    Define(path, yaml);
    return Instantiate(Assets::FindTemplate(path), parent);
}

void EngineTest::ExpectError(std::string_view text) {
    // Matching errors are removed as they are counted, so a second call with the same text needs a
    // newly logged error.
    const auto forgiven =
        std::erase_if(_errors, [&](const std::string& error) { return error.find(text) != error.npos; });
    EXPECT_GT(forgiven, 0u) << "No error in the log contains: " << text;
}

bool EngineTest::HasWarning(std::string_view text) const {
    return std::ranges::any_of(_warnings,
                               [&](const std::string& warning) { return warning.find(text) != warning.npos; });
}

}  // namespace test
