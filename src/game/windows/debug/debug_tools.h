#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "game/model/modes/game_mode_definition.h"

namespace engine {
class Button;
}

// Tools for trying the game out on a device: currencies, cells and levels on demand, windows opened out of turn, the
// languages in turn. They exist only in a run started with --cheats, which keeps its saves apart from the player's.
namespace game {

// Whether this run was started with the developer tools.
bool DeveloperToolsEnabled();

// Takes its object out of every run without the developer tools, as soon as it is switched on.
class DebugButtonHider : public Component {
private:
    void OnEnable() override;
};

// Listens to the button on its object while switched on. A press does nothing in a run without the developer tools.
class ADebugButton : public Component {
public:
    // What a tap does.
    void Press();

protected:
    virtual void OnPressed() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Adds some of one of the current mode's currencies, or experience for `Undefined`.
class AddCurrencyTest : public ADebugButton {
public:
    static constexpr double DefaultFixedValue = std::numeric_limits<double>::max() / 5;

    void Describe(Fields& f) override;

    void AddFixedValue() { AddCurrency(Id, FixedValueToAdd); }
    // Experience is added rounded up, and paid no currency.
    void AddCurrency(GameModeCurrencyID id, double amount);
    // For `Undefined` the experience that the next level asks for.
    double GetCurrentCurrency(GameModeCurrencyID id) const;

    GameModeCurrencyID Id = GameModeCurrencyID::Undefined;
    double FixedValueToAdd = DefaultFixedValue;
    // What a press adds: a share of the usual amount, or always FixedValueToAdd.
    bool AddsFixedValue = false;

protected:
    void OnPressed() override;

private:
    Random _random{0x64656267};
};

// Adds one cell to the current mode's board.
class DebugAddSlot : public ADebugButton {
protected:
    void OnPressed() override;
};

// Merges two units of the highest level found so far into the next one, in the first two cells.
class DebugSkipToNextLvl : public ADebugButton {
public:
    void Describe(Fields& f) override;

    int MinLvl = 1;

protected:
    void OnPressed() override;
};

class PrestigeWindowCheat : public ADebugButton {
public:
    void OpenPrestigeWindow();

protected:
    void OnPressed() override { OpenPrestigeWindow(); }
};

// Each press moves to the next of its languages, by code, and from one not listed to the first.
class LanguageSwitcher : public ADebugButton {
public:
    void Describe(Fields& f) override;
    void SwitchLanguage();
    // The code that follows `current` in the list.
    std::string NextLanguage(const std::string& current) const;

    std::vector<std::string> Languages;

protected:
    void OnPressed() override { SwitchLanguage(); }
};

}  // namespace game
