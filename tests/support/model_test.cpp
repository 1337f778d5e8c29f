/*
 * Brings up the game's root and services, and drives routines to their end by running frames. The
 * constructor and Restart make the services and then wait in FinishStartUp, while RestartUnloaded
 * stops short of that wait.
 */
#include "support/model_test.h"

#include "engine/platform/files.h"

namespace test {

ModelTest::ModelTest() : FrameworkTest("TavrinGame") {
    MakeServices();
    FinishStartUp();
}

void ModelTest::Restart() {
    RestartUnloaded();
    FinishStartUp();
}

void ModelTest::RestartWithRemote(const std::string& json) {
    _options.Remote = SaveDirectory() / "remote.json";
    ReplaceFile(_options.Remote, json);
    Restart();
}

void ModelTest::RestartUnloaded() {
    FrameworkTest::Restart();
    MakeServices();
}

void ModelTest::MakeServices() {
    Make(_services, TavrinGame::Instance()->Object());
}

void ModelTest::FinishStartUp() {
    ASSERT_TRUE(RunUntil([] { return GlobalData::IsLoaded() && Wallet().IsBuilt(); }));
    FinishLoads();
}

Ref<GameMode> ModelTest::StartMode(Ref<GameMode> mode) {
    if (!mode) {
        mode = Make<GameMode>();
        mode->SetMode(GameMode::Main());
    }
    // Each routine ends before the next begins, so Initialize finds the save data loaded.
    RunToEnd(mode->SaveData()->LoadAsync());
    RunToEnd(mode->Initialize());
    return mode;
}

void ModelTest::ChangeMode(const std::shared_ptr<GameModeDefinition>& definition) {
    const Ref<GameMode> mode = GameMode::Current();
    // Listeners hear of the change, and the state is reset, while the mode still has its old
    // definition.
    GameMode::OnGameModeStartChanging.Dispatch(definition);
    RunToEnd(mode->ResetState());
    mode->SetMode(definition);
    StartMode(mode);
}

void ModelTest::RunToEnd(Routine routine) {
    const RoutineHandle running = TavrinGame::Instance()->StartRoutine(std::move(routine));
    // A routine still running after ten virtual seconds fails the test. The assertion returns only
    // from this method, so the caller goes on.
    ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
}

}  // namespace test
