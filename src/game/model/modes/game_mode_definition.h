#pragma once

#include <memory>
#include <string>

#include "game/model/wallet/currency_amount.h"

namespace engine {
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class AGameModeSkin;
class AMechanicTutorialController;
class EconomyDefinition;
class SlotItemTemplates;

// The part that a currency plays in the current game mode.
BOOST_DEFINE_ENUM_CLASS(GameModeCurrencyID, Undefined, Primary, Rare, Special, Prestige, PrestigeKeys)

// One playable variant of the board: its currencies, its looks and its economy. The bodies are in game_mode_wiring.cpp.
class GameModeDefinition : public Described {
public:
    // Paid by laps and spent on units.
    CurrencyID PrimaryCurrency = CurrencyID::Coins;
    CurrencyID RareCurrency = CurrencyID::Diamonds;
    CurrencyID UpgradeCurrency = CurrencyID::UpgCoins;
    std::shared_ptr<game::EconomyDefinition> EconomyDefinition;
    std::shared_ptr<AGameModeSkin> GameModeSkin;
    std::shared_ptr<game::SlotItemTemplates> SlotItemTemplates;
    // Optional.
    Ref<AMechanicTutorialController> TutorialTemplate;

    void Describe(Fields& f) override;
    void OnFieldsChanged() override;

    // Names the mode's save files: "main" for the live-event manager's main mode, the skin's prefix for any other.
    std::string GameModePrefix() const;
    Ref<SceneObject> BackgroundTemplate() const;
    std::shared_ptr<Sprite> SplashScreen() const;
};

}  // namespace game
