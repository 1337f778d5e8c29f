// Ties a game mode to the rest of the game. This is the only file of the model that includes its sibling folders.
//
// A component of the main screen joins with its field in Describe and a line in its stage:
//
//     f("UnitStore", _unitStore);        Bind(ResetTurn::UnitStore, _unitStore);
//
// One that comes with a template of the skin is taken from its switcher in place of a field:
//
//     BindStepwise(ResetTurn::Slots, _slotManager = Show<game::SlotManager>(_slotManagerSwitcher, ...));
//
// Whatever the screen or the skin does not have is passed over.

#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/slot_interaction_manager.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/hints/auto_hand_manager.h"
#include "game/board/hints/help_hand_manager.h"
#include "game/board/items/rate_app_manager.h"
#include "game/board/items/slot_content_manager.h"
#include "game/board/items/unit_box_manager.h"
#include "game/board/items/unit_store.h"
#include "game/board/statistics/statistics_manager.h"
#include "game/board/track/earning_area.h"
#include "game/board/track/offline_earnings.h"
#include "game/board/track/road_slot_manager.h"
#include "game/hud/tutorial/mechanic_tutorial_controller.h"
#include "game/model/economy/economy_definition.h"
#include "game/model/modes/game_mode.h"
#include "game/model/modes/game_mode_behaviour.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/progression/live_events/event_manager.h"
#include "game/progression/quests/quests_manager.h"
#include "game/windows/free_unit/free_unit_offer_manager.h"
#include "game/windows/purchase/unit_instant_buy_controller.h"
#include "game/world/bonuses/balloon_bonus_manager.h"
#include "game/world/bonuses/balloon_object_controller.h"
#include "game/world/pools/slot_item_templates.h"
#include "game/world/pools/template_switcher.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(GameModeDefinition);

namespace {

// Shows a template of the skin, and answers the first T in it.
template <class T = AGameModeBehaviour>
Ref<T> Show(const Ref<TemplateSwitcher>& switcher, const Ref<SceneObject>& original) {
    return switcher ? switcher->SetCurrentInstance<T>(original) : nullptr;
}

}  // namespace

void GameModeDefinition::Describe(Fields& f) {
    f("PrimaryCurrency", PrimaryCurrency)("RareCurrency", RareCurrency)("UpgradeCurrency", UpgradeCurrency);
    f.Required("EconomyDefinition", EconomyDefinition).Required("GameModeSkin", GameModeSkin);
    f("SlotItemTemplates", SlotItemTemplates)("TutorialTemplate", TutorialTemplate);
}

void GameModeDefinition::OnFieldsChanged() {
    // The skin's templates are registered in it, so a mode need not list any of its own.
    if (!SlotItemTemplates) SlotItemTemplates = std::make_shared<game::SlotItemTemplates>();
}

std::string GameModeDefinition::GameModePrefix() const {
    return GameMode::Main().get() == this ? GameModeSaveData::MainPrefix : GameModeSkin->EventGameModePrefix;
}

Ref<SceneObject> GameModeDefinition::BackgroundTemplate() const {
    return GameModeSkin->BackgroundTemplate;
}

std::shared_ptr<Sprite> GameModeDefinition::SplashScreen() const {
    return GameModeSkin->SplashScreen;
}

std::shared_ptr<GameModeDefinition> GameMode::Main() {
    const Ref<EventManager> events = EventManager::Instance();
    if (events) return events->MainGameMode();

    // Without live events, only the prefix of its skin can mark a mode as the main one.
    const auto definition = _current ? _current->Definition() : nullptr;
    return definition && definition->GameModeSkin->EventGameModePrefix == GameModeSaveData::MainPrefix ? definition
                                                                                                       : nullptr;
}

void GameMode::Describe(Fields& f) {
    f.Required("Definition", _gameModeDefinition);
    f("MainCanvas", _mainCanvas)("OverlayCanvas", _overlayCanvas);

    f("BackgroundSwitcher", _backgroundSwitcher)("EarningAreaSwitcher", _earningAreaSwitcher);
    f("SlotManagerSwitcher", _slotManagerSwitcher)("RoadSlotManagerSwitcher", _roadSlotManagerSwitcher);
    f("SpecialOfferSlotSwitcher", _specialOfferSlotSwitcher)("BalloonAnimSwitcher", _balloonAnimSwitcher);
    f("MainButtonsSwitcher", _mainButtonsSwitcher)("SideButtonsSwitcher", _sideButtonsSwitcher);
    f("MainCurrencyDisplaySwitcher", _mainCurrencyDisplaySwitcher);
    f("UnitProgressDisplaySwitcher", _unitProgressDisplaySwitcher);
    f("OfflineEarningsManager", _offlineEarningsManager);
    f("BalloonBonusManager", _balloonBonusManager);

    f("HelpHandManager", _helpHandManager)("AutoHandManager", _autoHandManager);
    f("RateAppManager", _rateAppManager)("QuestsManager", _questsManager);
    f("SlotContentManager", _slotContentManager)("UnitBoxManager", _unitBoxManager)("UnitStore", _unitStore);
    f("FreeUnitOfferManager", _freeUnitOfferManager);
    f("SlotInteractionManager", _slotInteractionManager)("StatisticsManager", _statisticsManager);
}

void GameMode::ApplyCurrencySkins() const {
    const auto dress = [](CurrencyID id, const std::shared_ptr<CurrencySkin>& skin) {
        const auto definition = Currency::Instance()->GetCurrencyDefinition(id);
        if (definition && skin) definition->OverrideSkin(skin);
    };
    dress(PrimaryCurrency(), GameModeSkin()->PrimaryCurrencySkin);
    dress(UpgradeCurrency(), GameModeSkin()->SpecialCurrencySkin);
}

Ref<SceneObject> GameMode::MainButtons() const {
    return _mainButtonsSwitcher ? _mainButtonsSwitcher->CurrentInstance() : nullptr;
}

// The track comes before anything that may put units on it.
Routine GameMode::InitializeBoardAndTrack() {
    const auto skin = GameModeSkin();
    ApplyCurrencySkins();
    Show(_backgroundSwitcher, skin->BackgroundTemplate);
    for (const auto& item : {skin->UnitTemplate, skin->UnitBoxTemplate, skin->RateBoxTemplate, skin->CodeBoxTemplate}) {
        SlotItemTemplates()->RegisterTemplate(item);
    }

    _earningArea = Show<ABaseEarningArea>(_earningAreaSwitcher, skin->EarningAreaTemplate);
    Bind(ResetTurn::EarningArea, _earningArea);

    _slotManager = Show<game::SlotManager>(_slotManagerSwitcher, skin->SlotManagerTemplate);
    co_await BindStepwise(ResetTurn::Slots, _slotManager);
}

// What the old mode drew goes with it, so that its pictures and pages are no longer drawn under the splash.
void GameMode::HideBoardAndTrack() const {
    for (const auto& switcher :
         {_backgroundSwitcher, _earningAreaSwitcher, _slotManagerSwitcher, _roadSlotManagerSwitcher}) {
        if (switcher) switcher->SetCurrentInstance(nullptr);
    }
}

Routine GameMode::InitializeTrackPlaces() {
    const auto skin = GameModeSkin();
    if (IsMainModeCurrent()) Show(_specialOfferSlotSwitcher, skin->SpecialOfferSlotTemplate);

    _roadSlotManager = Show<game::RoadSlotManager>(_roadSlotManagerSwitcher, skin->RoadSlotManagerTemplate);
    co_await BindStepwise(ResetTurn::RoadSlots, _roadSlotManager);
}

// In this order: slot contents, slot interaction, boxes, store, free-unit offer, help hand, automatic hand, balloon;
// then the quest board, whose kinds listen to those.
Routine GameMode::InitializeContents() {
    Bind(ResetTurn::SlotContent, _slotContentManager);
    Bind(ResetTurn::SlotInteraction, _slotInteractionManager);
    Bind(ResetTurn::UnitBoxes, _unitBoxManager);
    Bind(ResetTurn::UnitStore, _unitStore);
    Bind(ResetTurn::FreeUnitOffer, _freeUnitOfferManager);
    Bind(ResetTurn::HelpHand, _helpHandManager);
    Bind(ResetTurn::AutoHand, _autoHandManager);
    const auto balloon = Show<BalloonObjectController>(_balloonAnimSwitcher, GameModeSkin()->BalloonAnimTemplate);
    if (_balloonBonusManager) _balloonBonusManager->SetBalloon(balloon);
    Bind(ResetTurn::Balloon, _balloonBonusManager);
    Bind(ResetTurn::RateApp, _rateAppManager);
    co_await BindStepwise(ResetTurn::Quests, _questsManager);
}

// The instant-buy control is bound last, from among the active parts of the main buttons.
void GameMode::InitializeHud() {
    const auto skin = GameModeSkin();
    Show(_mainButtonsSwitcher, skin->MainButtonsTemplate);
    Show(_sideButtonsSwitcher, skin->SideButtonsTemplate);
    Show(_mainCurrencyDisplaySwitcher, skin->MainCurrencyDisplayTemplate);
    Show(_unitProgressDisplaySwitcher, skin->UnitProgressDisplayTemplate);

    const Ref<SceneObject> buttons = MainButtons();
    _unitInstantBuyController = buttons ? buttons->GetComponentInChildren<game::UnitInstantBuyController>() : nullptr;
    Bind(ResetTurn::InstantBuy, _unitInstantBuyController);

    if (_mainCanvas && _mainCanvas->GetCamera()) _mainCanvas->GetCamera()->Orthographic = skin->CameraOrtographic;
}

void GameMode::StartTutorialIfReady() {
    const Ref<AMechanicTutorialController> tutorial = Definition()->TutorialTemplate;
    if (!tutorial || tutorial->IsFullyCompleted()) return;
    _tutorialInstance = Instantiate(tutorial, TavrinGame::WindowMgr()->TopUI->Object());
}

void GameMode::DestroyTutorial() {
    if (_tutorialInstance) _tutorialInstance->Object().DestroyNow();
}

}  // namespace game
