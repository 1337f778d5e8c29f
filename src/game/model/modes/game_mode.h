#pragma once

#include <map>
#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/model/modes/game_mode_definition.h"

namespace engine {
class Canvas;
}

namespace game {

class ABaseEarningArea;
class AGameModeBehaviour;
class AMechanicTutorialController;
class AutoHandManager;
class BalloonBonusManager;
class Economy;
class FreeUnitOfferManager;
class GameModeSaveData;
class HelpHandManager;
class IGameModeHost;
class OfflineEarnings;
class QuestsManager;
class RateAppManager;
class RoadSlotManager;
class SlotContentManager;
class SlotInteractionManager;
class SlotManager;
class StatisticsManager;
class TemplateSwitcher;
class UnitBoxManager;
class UnitInstantBuyController;
class UnitStore;

// The mode being played: its definition, save set and economy, and the components of the board, the track and the HUD
// that are bound to it. There is one, in the main screen, which switches it from one definition to another.
//
// game_mode_wiring.cpp holds all that needs to know those components.
class GameMode : public Component {
public:
    // A change of mode starts; raised by the main screen.
    static inline PerRunSignal<std::shared_ptr<GameModeDefinition>> OnGameModeStartChanging;
    // A mode has finished initialising, the first one included.
    static inline PerRunSignal<> OnGameModeChanged;

    // Set as the first initialisation begins.
    static Ref<GameMode> Current() { return _current; }
    // The main mode's definition; null while it is not known.
    static std::shared_ptr<GameModeDefinition> Main();
    // A mode is current, and it is the main one.
    static bool IsMainModeCurrent();
    // A mode is current, and the screen that hosts it is neither initialising nor changing it.
    static bool IsHostReady();
    // Undefined without a current mode.
    static CurrencyID GetGameModeCurrency(GameModeCurrencyID role);
    // At once if a mode is current; otherwise when the first one has finished initialising.
    static void DoWhenLoaded(const Action& callback);

    void Describe(Fields& f) override;

    // Makes this mode current and binds its components, over several frames. The save set must be loaded.
    Routine Initialize();
    // Waits for the initialisation to end, then undoes it and drops the save set and the economy.
    Routine ResetState();
    bool IsInitialized() const { return _initializationComplete; }
    // Puts the definition's tutorial above the windows, unless the player has completed it. A reset destroys it.
    void StartTutorialIfReady();
    Ref<AMechanicTutorialController> TutorialInstance() const { return _tutorialInstance; }
    // Between a reset and the next initialisation.
    void SetMode(std::shared_ptr<GameModeDefinition> definition);

    const std::shared_ptr<GameModeDefinition>& Definition() const { return _gameModeDefinition; }
    CurrencyID PrimaryCurrency() const { return _gameModeDefinition->PrimaryCurrency; }
    CurrencyID RareCurrency() const { return _gameModeDefinition->RareCurrency; }
    CurrencyID UpgradeCurrency() const { return _gameModeDefinition->UpgradeCurrency; }
    std::shared_ptr<AGameModeSkin> GameModeSkin() const { return _gameModeDefinition->GameModeSkin; }
    std::shared_ptr<game::SlotItemTemplates> SlotItemTemplates() const { return Definition()->SlotItemTemplates; }

    // Both are made on first use.
    Ref<GameModeSaveData> SaveData();
    std::shared_ptr<game::Economy> Economy();

    // Dresses the wallet's primary and upgrade currencies as the skin says.
    void ApplyCurrencySkins() const;

    Ref<IGameModeHost> Host() const;
    // The present instance of the skin's main buttons.
    Ref<SceneObject> MainButtons() const;
    Ref<Canvas> MainCanvas() const { return _mainCanvas; }
    Ref<Canvas> OverlayCanvas() const { return _overlayCanvas; }

    Ref<ABaseEarningArea> EarningArea() const { return _earningArea; }
    Ref<game::SlotManager> SlotManager() const { return _slotManager; }
    Ref<game::RoadSlotManager> RoadSlotManager() const { return _roadSlotManager; }
    Ref<game::SlotContentManager> SlotContentManager() const { return _slotContentManager; }
    Ref<game::SlotInteractionManager> SlotInteractionManager() const { return _slotInteractionManager; }
    Ref<game::UnitBoxManager> UnitBoxManager() const { return _unitBoxManager; }
    Ref<game::UnitStore> UnitStore() const { return _unitStore; }
    Ref<game::FreeUnitOfferManager> FreeUnitOfferManager() const { return _freeUnitOfferManager; }
    Ref<game::HelpHandManager> HelpHandManager() const { return _helpHandManager; }
    Ref<game::AutoHandManager> AutoHandManager() const { return _autoHandManager; }
    Ref<game::BalloonBonusManager> BalloonBonusManager() const { return _balloonBonusManager; }
    Ref<game::UnitInstantBuyController> UnitInstantBuyController() const { return _unitInstantBuyController; }
    // Only the main mode has one.
    Ref<game::QuestsManager> QuestsManager() const { return _questsManager; }
    // These two are bound and reset by the main screen.
    Ref<OfflineEarnings> OfflineEarningsManager() const { return _offlineEarningsManager; }
    Ref<game::StatisticsManager> StatisticsManager() const { return _statisticsManager; }

private:
    // The order in which bound components are reset. From SlotContent on, each has a frame to itself.
    enum class ResetTurn {
        InstantBuy,
        Quests,
        RateApp,
        Balloon,
        HelpHand,
        AutoHand,
        FreeUnitOffer,
        UnitStore,
        UnitBoxes,
        SlotInteraction,
        SlotContent,
        RoadSlots,
        Slots,
        EarningArea,
    };

    // The four stages of the initialisation, in game_mode_wiring.cpp.
    Routine InitializeBoardAndTrack();
    void HideBoardAndTrack() const;
    Routine InitializeTrackPlaces();
    Routine InitializeContents();
    void InitializeHud();
    void DestroyTutorial();

    // Each initialises a component, if there is one, and has it reset in that turn.
    void Bind(ResetTurn turn, const Ref<AGameModeBehaviour>& component);
    Routine BindStepwise(ResetTurn turn, Ref<AGameModeBehaviour> component);

    static inline PerRunRef<GameMode> _current;

    std::shared_ptr<GameModeDefinition> _gameModeDefinition;
    Ref<GameModeSaveData> _saveData;
    std::shared_ptr<game::Economy> _economy;
    bool _initializationComplete = false;
    std::map<ResetTurn, Ref<AGameModeBehaviour>> _bound;

    Ref<Canvas> _mainCanvas;
    Ref<Canvas> _overlayCanvas;

    Ref<TemplateSwitcher> _backgroundSwitcher;
    Ref<TemplateSwitcher> _earningAreaSwitcher;
    Ref<TemplateSwitcher> _slotManagerSwitcher;
    Ref<TemplateSwitcher> _roadSlotManagerSwitcher;
    Ref<TemplateSwitcher> _specialOfferSlotSwitcher;
    Ref<TemplateSwitcher> _balloonAnimSwitcher;
    Ref<TemplateSwitcher> _mainButtonsSwitcher;
    Ref<TemplateSwitcher> _sideButtonsSwitcher;
    Ref<TemplateSwitcher> _mainCurrencyDisplaySwitcher;
    Ref<TemplateSwitcher> _unitProgressDisplaySwitcher;

    Ref<ABaseEarningArea> _earningArea;
    Ref<game::SlotManager> _slotManager;
    Ref<game::RoadSlotManager> _roadSlotManager;
    Ref<game::SlotContentManager> _slotContentManager;
    Ref<game::SlotInteractionManager> _slotInteractionManager;
    Ref<game::UnitBoxManager> _unitBoxManager;
    Ref<game::UnitStore> _unitStore;
    Ref<game::FreeUnitOfferManager> _freeUnitOfferManager;
    Ref<game::HelpHandManager> _helpHandManager;
    Ref<game::AutoHandManager> _autoHandManager;
    Ref<game::BalloonBonusManager> _balloonBonusManager;
    Ref<game::UnitInstantBuyController> _unitInstantBuyController;
    Ref<RateAppManager> _rateAppManager;
    Ref<game::QuestsManager> _questsManager;
    Ref<OfflineEarnings> _offlineEarningsManager;
    Ref<game::StatisticsManager> _statisticsManager;
    Ref<AMechanicTutorialController> _tutorialInstance;
};

}  // namespace game
