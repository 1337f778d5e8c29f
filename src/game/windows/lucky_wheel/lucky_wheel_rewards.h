#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

// What one segment of the lucky wheel shows: a picture and a text, with a glow for what stands out.
class LuckyRewardDisplayController : public Component {
public:
    void Describe(Fields& f) override;

    void SetText(const std::string& text);
    void SetGlowActive(bool on);

    Ref<engine::Text> Text;
    Ref<SceneObject> Glow;
    Ref<engine::Animator> HighlightAnimator;
};

// A reward that the lucky wheel may give, with its weight among the segments and what a segment shows for it.
class ALuckyGameRewardDefinition : public Described {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    float ProbabilityWeight = 1;
    // Exactly one jackpot is put on the wheel.
    bool IsJackpot = false;
    Ref<LuckyRewardDisplayController> DisplayTemplate;

    virtual void ApplyReward() const = 0;
    virtual void InitializeRewardDisplay(LuckyRewardDisplayController& display) const = 0;
    // A display of this reward under `parent`.
    Ref<LuckyRewardDisplayController> Instantiate(const Ref<SceneObject>& parent) const;
};

class LuckyRewardDefinitionDiamonds : public ALuckyGameRewardDefinition {
public:
    void Describe(Fields& f) override;
    void ApplyReward() const override;
    void InitializeRewardDisplay(LuckyRewardDisplayController& display) const override;

    int Amount = 10;
};

class LuckyRewardDefinitionEarningsMultiplier : public ALuckyGameRewardDefinition {
public:
    void Describe(Fields& f) override;
    void ApplyReward() const override;
    void InitializeRewardDisplay(LuckyRewardDisplayController& display) const override;

    int Seconds = 60;
};

class LuckyRewardDefinitionGoldenBox : public ALuckyGameRewardDefinition {
public:
    void Describe(Fields& f) override;
    void ApplyReward() const override;
    void InitializeRewardDisplay(LuckyRewardDisplayController& display) const override;

    int Count = 4;
};

class LuckyRewardDefinitionSpeedUp : public ALuckyGameRewardDefinition {
public:
    void Describe(Fields& f) override;
    void ApplyReward() const override;
    void InitializeRewardDisplay(LuckyRewardDisplayController& display) const override;

    int Seconds = 150;
};

class LuckyRewardDefinitionTimePotion : public ALuckyGameRewardDefinition {
public:
    void Describe(Fields& f) override;
    void ApplyReward() const override;
    void InitializeRewardDisplay(LuckyRewardDisplayController& display) const override;

    int Minutes = 240;
};

class LuckyRewardDefinitionTownTools : public ALuckyGameRewardDefinition {
public:
    void Describe(Fields& f) override;
    void ApplyReward() const override;
    void InitializeRewardDisplay(LuckyRewardDisplayController& display) const override;

    int Amount = 10;
};

// The reward of one segment, with its display.
class LuckyGameReward {
public:
    LuckyGameReward(std::shared_ptr<ALuckyGameRewardDefinition> definition, const Ref<SceneObject>& parent);

    const std::shared_ptr<ALuckyGameRewardDefinition>& Definition() const { return _definition; }
    const Ref<LuckyRewardDisplayController>& RewardDisplay() const { return _display; }
    bool IsJackpot() const { return _definition->IsJackpot; }
    float GetProbabilityWeight() const { return _definition->ProbabilityWeight; }
    void ApplyReward() const { _definition->ApplyReward(); }
    void SetGlowActive(bool on) const;
    // At the parent's origin, at scale 1.
    void Reparent(const Ref<SceneObject>& parent) const;

private:
    std::shared_ptr<ALuckyGameRewardDefinition> _definition;
    Ref<LuckyRewardDisplayController> _display;
};

}  // namespace game
