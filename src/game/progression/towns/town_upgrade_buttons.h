#pragma once

#include <limits>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

enum class TownParcelUpgradeButtonState { HIDDEN = 1, IDLE, READY, HAMMER };

// The whole town tools in the wallet.
int HeldTownTools();

// Base of the hammer buttons, which take town tools.
class TownUpgradeButtonController : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    Button& UpgradeButton() const { return *_upgradeButton; }
    // The tools that a tap spends.
    int CurrentMultiplication() const { return _currentMultiplication; }
    virtual void SetMultiplicationBasedOnCurrentState(int totalRequiredAmount, int currentToolsAmount,
                                                      int totalSpendOnCurrentLevel) = 0;

    // An offered button is ready or idle, as the player has tools or not; any other is hidden.
    void SetOffered(bool offered);
    void ChangeButtonAnimState(TownParcelUpgradeButtonState state);
    void PlayHammerAnim(bool maxLevel, bool hasTools);
    void SetAnimBoolMaxLevel(bool maxLevel);
    void SetAnimBoolHasTools(bool hasTools);

protected:
    Ref<Image> _fillImage;
    Ref<SceneObject> _bubbleParent;
    Ref<Text> _bubbleHammerAmount;
    Ref<Text> _txtMultiplier;
    int _currentMultiplication = 1;

private:
    void Play(std::string_view trigger);
    void SetButtonActive(int active);
    void PlayPickaxeSound();

    Ref<Button> _upgradeButton;
    Ref<Animator> _buttonAnimator;
};

// A level that costs up to Threshold tools takes up to Value of them at a tap.
struct TxtMultiThresholdValuePair {
    int Threshold = 0;
    int Value = 0;

    void Describe(Fields& f);
};

// A parcel's button. The dearer the level, the more tools a tap puts in.
class TownParcelUpgBtnController : public TownUpgradeButtonController {
public:
    void Describe(Fields& f) override;

    void SetMultiplicationBasedOnCurrentState(int totalRequiredAmount, int currentToolsAmount,
                                              int totalSpendOnCurrentLevel) override;
    void UpdateUI(int toolsSpent, int toolsRequired);

private:
    int MostToolsPerTap(int price) const;

    std::vector<TxtMultiThresholdValuePair> _optionsForTxtMultiplier{
        {20, 2}, {50, 5}, {100, 10}, {200, 20}, {500, 50}, {std::numeric_limits<int>::max(), 100}};
};

// Once every town is complete, this raises the opened town's bonus again and again at a fixed price.
class TownAfterLevelUpgBtnController : public TownUpgradeButtonController {
public:
    void Describe(Fields& f) override;

    void SetMultiplicationBasedOnCurrentState(int totalRequiredAmount, int currentToolsAmount, int) override;
    void LoadIndividualState();

private:
    void Awake() override;
    void OnClick();
    void PlayFillAnimation();

    Color _positiveColor;
    Color _negativeColor;
};

}  // namespace game
