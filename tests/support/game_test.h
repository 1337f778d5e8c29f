#pragma once

#include "game/hud/screens/main_screen_controller.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "support/touch_test.h"

namespace test {

using namespace game;

// The whole game in this process, started from its first scene and resting on the main screen. Unlike a driven game,
// it lets a test reach in and set things up.
class GameTest : public TouchTest {
protected:
    void SetUp() override { Boot(); }
    // Unless a test says otherwise, the tutorial is switched off wherever it starts.
    virtual bool SkipsTutorial() const { return true; }
    // A test that says no here sees no special offer pop up and no code chest drop onto the board.
    virtual bool BringsOffersAndChests() const { return true; }

    // Quits as a player would, and starts again.
    void Restart();
    // Runs frames until the main screen has changed to that mode.
    void ChangeMode(const std::shared_ptr<GameModeDefinition>& definition);
    // A second mode with the cars' looks, the event currencies and saves of its own.
    std::shared_ptr<GameModeDefinition> OtherMode();

    // Throws if there is no such object. The path begins with a root: "Screen/Hud/Top".
    static Ref<SceneObject> At(std::string_view path);
    static std::string TextAt(std::string_view path);
    // Whether a visible label reads exactly so.
    static bool Shows(std::string_view text);

    static MainScreenController& MainScreen() { return *At("Main")->GetComponent<MainScreenController>(); }
    static Currency& Wallet() { return *Currency::Instance(); }
    static Economy& CurrentEconomy() { return *GameMode::Current()->Economy(); }

private:
    void Boot();
    void SkipTutorial();
};

}  // namespace test
