/*
 * Boots the game from its first scene and brings it to rest before a test begins. SetUp and
 * Restart share Boot, which waits for the main screen, deals with the tutorial, offers and chests,
 * and lets the HUD settle. ChangeMode repeats only the wait and the tutorial step.
 */
#include "support/game_test.h"

#include "engine/ui/text/text.h"
#include "game/hud/tutorial/mechanic_tutorial_controller.h"
#include "game/launch.h"
#include "game/progression/offers/special_offers_manager.h"
#include "game/progression/promo_code/code_chest_manager.h"

namespace test {

void GameTest::Boot() {
    Scenes::LoadNow(FirstScene);
    // The order of the two conditions matters: MainScreen() looks up its object through At, which
    // throws if there is none, so it is asked only once the first scene is gone.
    ASSERT_TRUE(RunUntil([] { return !Scenes::Find(FirstScene) && MainScreen().Ready(); }));
    SkipTutorial();
    if (!BringsOffersAndChests()) {
        if (const auto offers = SpecialOffersManager::Instance()) offers->SetEnabled(false);
        if (const auto chests = AGame::Service<CodeChestManager>()) chests->UnlinkFromGameMode();
    }
    // The HUD slides in.
    RunSeconds(0.6);
}

void GameTest::Restart() {
    TouchTest::Restart();
    Boot();
}

void GameTest::ChangeMode(const std::shared_ptr<GameModeDefinition>& definition) {
    MainScreen().ChangeMode(definition);
    ASSERT_TRUE(RunUntil([] { return MainScreen().Ready(); }));
    SkipTutorial();
}

void GameTest::SkipTutorial() {
    // The tutorial belongs to the current mode, which is why this runs again after a change of
    // mode.
    const auto tutorial = GameMode::Current()->TutorialInstance();
    if (tutorial && SkipsTutorial()) tutorial->Object().SetActive(false);
}

std::shared_ptr<GameModeDefinition> GameTest::OtherMode() {
    // Restart adds defined documents again, so the asset is found after one too and is not defined
    // twice.
    if (!Assets::Exists("other_mode")) {
        Define("other_mode", "{base: modes/cars/mode, PrimaryCurrency: EventCoins, UpgradeCurrency: EventUpgCoins}");
    }
    return Assets::Load<GameModeDefinition>("other_mode");
}

Ref<SceneObject> GameTest::At(std::string_view path) {
    const Ref<SceneObject> object = Scenes::FindObject(path);
    if (!object) throw std::runtime_error(fmt::format("There is no object {}", path));
    return object;
}

std::string GameTest::TextAt(std::string_view path) {
    return At(path)->GetComponent<Text>()->GetText();
}

bool GameTest::Shows(std::string_view text) {
    return std::ranges::any_of(Scenes::FindComponents<Text>(),
                               [&](const Ref<Text>& label) { return label->GetText() == text && label->IsVisible(); });
}

}  // namespace test
