#pragma once

#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "support/framework_test.h"

namespace test {

using namespace game;

// The game's root and services, with the remote fetch ended and the wallet and the app-wide data loaded.
// No game mode is current until a test starts one.
class ModelTest : public FrameworkTest {
protected:
    ModelTest();

    // Quits as a player would, and starts and loads again.
    void Restart();
    // The same, with this JSON object as the remote values from then on.
    void RestartWithRemote(const std::string& json);
    // The same without running a frame: nothing is fetched or loaded until FinishStartUp.
    void RestartUnloaded();
    void FinishStartUp();

    // Loads the mode's save set and initialises it, as the main screen does. Without an argument that is the main
    // mode with nothing bound to it; a test of the board passes one that it has made with the components it needs.
    Ref<GameMode> StartMode(Ref<GameMode> mode = nullptr);
    // Resets the current mode and starts it again with another definition.
    void ChangeMode(const std::shared_ptr<GameModeDefinition>& definition);

    // Runs frames until the routine has ended.
    void RunToEnd(Routine routine);

    // Gathers the game-wide events of one type from now on.
    template <class T>
    std::shared_ptr<std::vector<T>> Collect() {
        const auto events = std::make_shared<std::vector<T>>();
        TavrinGame::EventAggregator()->Register<T>(this, [events](const T& event) { events->push_back(event); });
        return events;
    }

    static Currency& Wallet() { return *Currency::Instance(); }
    static Economy& CurrentEconomy() { return *GameMode::Current()->Economy(); }

    // What goes under the root, as a template; change it to replace a definition. Takes effect at the next restart.
    std::string _services = "{base: model/services}";

private:
    void MakeServices();
};

}  // namespace test
