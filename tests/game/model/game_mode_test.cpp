#include "game/board/cells/slot_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/unit_store.h"
#include "game/model/modes/game_mode_behaviour.h"
#include "game/progression/live_events/event_manager.h"
#include "support/model_test.h"

namespace test {
namespace {

using testing::ElementsAre;

Signal<std::string> OnModeStep;

// Stands in for one of the mode's components, and takes a frame when it is initialised stepwise.
template <class Part>
class StandIn : public Part {
    void Describe(Fields&) override {}
    void Initialize() override { OnModeStep.Dispatch("+" + this->Name()); }
    void ResetState() override { OnModeStep.Dispatch("-" + this->Name()); }

    Routine InitializationRoutine() override {
        co_await NextFrame();
        Initialize();
    }
};
using BoardStandIn = StandIn<SlotManager>;
using ContentsStandIn = StandIn<SlotContentManager>;
using StoreStandIn = StandIn<UnitStore>;
// The aliases give each template instance a plain name, under which the text definitions can ask
// for it.
REGISTER_TYPE(BoardStandIn);
REGISTER_TYPE(ContentsStandIn);
REGISTER_TYPE(StoreStandIn);

class ModeFollower : public AAutoGameModeBehaviour {
    void OnGameModeLinked() override { OnModeStep.Dispatch("link " + GetGameMode()->Definition()->GameModePrefix()); }
    void OnGameModeWillUnlink() override { OnModeStep.Dispatch("unlink"); }
};

class GameModeTest : public ModelTest {
protected:
    GameModeTest() {
        // The handler is attached before a test creates any mode, so no step is missed.
        OnModeStep.Add(this, [this](const std::string& step) { _steps.push_back(step); });
        Define("Board", "components: {BoardStandIn: {}}");
        Define("neon", R"(
            base: modes/cars/mode
            PrimaryCurrency: EventCoins
            EconomyDefinition: test/model/economy
            GameModeSkin:
              base: modes/cars/skin
              EventGameModePrefix: neon
              PrimaryCurrencySkin: model/currency_skins/xp
              SlotManagerTemplate: /Board)");
    }

    static std::shared_ptr<GameModeDefinition> Neon() { return Assets::Load<GameModeDefinition>("neon"); }

    std::vector<std::string> _steps;
};

TEST_F(GameModeTest, ANewPlayerCanAffordTheFirstMerge) {
    StartMode();
    const double twoUnits = CurrentEconomy().GetUnitShopPrice(1).Value + CurrentEconomy().GetNextUnitCoinPrice(1).Value;
    EXPECT_TRUE(Wallet().HasEnoughCurrency(GameMode::GetGameModeCurrency(GameModeCurrencyID::Primary), twoUnits));
}

TEST_F(GameModeTest, WithoutLiveEventsTheSkinsPrefixMarksTheMainMode) {
    Define("alone", "{base: neon, GameModeSkin: {EventGameModePrefix: main}}");
    if (const auto events = EventManager::Instance()) events->DestroyComponent();
    // Lets the removal take effect before the mode asks for live events.
    RunFrames();

    const Ref<GameMode> mode = Make("components: {GameMode: {Definition: alone}}")->GetComponent<GameMode>();
    mode->StartRoutine(mode->Initialize());
    EXPECT_TRUE(GameMode::IsMainModeCurrent());
}

TEST_F(GameModeTest, BindsInStagesAndAResetWaitsForThemToEnd) {
    const Ref<GameMode> mode = Make(R"(
        components:
          GameMode: {Definition: neon, SlotManagerSwitcher: Switcher, SlotContentManager: Contents, UnitStore: Store}
        children:
          Switcher: {components: {TemplateSwitcher: {}}}
          Contents: {components: {ContentsStandIn: {}}}
          Store: {components: {StoreStandIn: {}}})")
                                   ->GetComponent<GameMode>();
    GameMode::OnGameModeChanged.Add(this, [this] { _steps.push_back("changed"); });
    // Asked before the start, this waits until after the change signal. The same request made once
    // Initialize is running is served at once, though no part is bound yet.
    GameMode::DoWhenLoaded({this, [this] { _steps.push_back("queued"); }});

    mode->StartRoutine(mode->Initialize());
    GameMode::DoWhenLoaded({this, [this] { _steps.push_back("at once"); }});
    // The reset is asked for while the parts are still being bound. It lets them finish and then
    // undoes them in reverse order, the store first and the board last.
    RunToEnd(mode->ResetState());
    EXPECT_THAT(_steps, ElementsAre("at once", "+Board", "+Contents", "+Store", "changed", "queued", "-Store",
                                    "-Contents", "-Board"));

    _steps.clear();
    StartMode(mode);
    // Starting a mode that already runs repeats nothing, so the steps appear only once.
    StartMode(mode);
    EXPECT_THAT(_steps, ElementsAre("+Board", "+Contents", "+Store", "changed"));
}

TEST_F(GameModeTest, AChangeBringsTheOtherModesSavesEconomyAndCurrencies) {
    EXPECT_EQ(GameMode::GetGameModeCurrency(GameModeCurrencyID::Prestige), CurrencyID::Undefined);
    // Made before any mode exists, the follower is linked as soon as one starts.
    const Ref<ModeFollower> follower = Make<ModeFollower>();
    // Holding the pointer keeps this economy usable after the mode has changed.
    const std::shared_ptr<Economy> mainEconomy = StartMode()->Economy();
    mainEconomy->SetCurrentLastUnitLevelDiscovered(7);

    ChangeMode(Neon());
    EXPECT_FALSE(GameMode::IsMainModeCurrent());
    EXPECT_EQ(CurrentEconomy().CurrentLastUnitLevelDiscovered(), 1);
    EXPECT_EQ(CurrentEconomy().GetUnitShopPrice(1).ID, CurrencyID::EventCoins);
    EXPECT_EQ(GameMode::GetGameModeCurrency(GameModeCurrencyID::Prestige), CurrencyID::TownTools);
    // Neon's skin gives its primary currency the look of XP, so equal colours show that the skin
    // was applied.
    EXPECT_EQ(Wallet().GetCurrencyDefinition(CurrencyID::EventCoins)->TextColor(),
              Wallet().GetCurrencyDefinition(CurrencyID::XP)->TextColor());

    // A window left over from the main mode still writes to the main mode's record.
    mainEconomy->SetCurrentLastUnitLevelDiscovered(8);
    ChangeMode(GameMode::Main());
    EXPECT_EQ(CurrentEconomy().CurrentLastUnitLevelDiscovered(), 8);

    // Destroying the follower counts as an unlink, and a new one links at once to the running
    // mode. Hence the list ends with "unlink" and "link main" although the mode didn't change
    // again.
    follower->Object().DestroyNow();
    Make<ModeFollower>();
    EXPECT_THAT(_steps, ElementsAre("link main", "unlink", "link neon", "unlink", "link main", "unlink", "link main"));
}

}  // namespace
}  // namespace test
