#pragma once

#include <vector>

#include "framework/view/views/view_behaviour.h"
#include "game/hud/currencies/currency_controller.h"

namespace engine {
class Animator;
class Button;
class ParticleSystem;
}  // namespace engine

namespace game {

// A counter that answers the changes of its currency: with the triggers "Flash" and "Spent", and particles for a gain.
class ReactingCounter {
public:
    Ref<game::CurrencyController> CurrencyController;
    Ref<ParticleSystem> Particles;
    int ParticleNumPerEmission = 8;

protected:
    void DescribeCounter(Fields& f);
    // Answers whether it has celebrated a gain.
    bool React(CurrencyID currency, double difference);

private:
    Ref<Animator> _animator;
};

// One currency of the bar. A tap opens the window that sells it.
class CurrencyOverlayItem : public Component, public ReactingCounter {
public:
    void Describe(Fields& f) override;

    GameModeCurrencyID Role() const { return CurrencyController->GetCurrencyID(); }
    // The middle of the currency's icon, in the world.
    std::optional<Vec3> IconCentre() const;

    bool Clickable() const { return _clickable; }
    void SetClickable(bool clickable);

    Ref<SceneObject> HaloTemplate;
    Ref<SceneObject> HalosParent;
    Ref<engine::Button> Button;
    // Active only while a tap leads somewhere.
    std::vector<Ref<SceneObject>> ShowIfClickable;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnDisplayValueChanged(CurrencyID currency, double newValue, double difference);

private:
    void SpawnHalo();
    bool LeadsToWindow() const;
    void RefreshClickability();
    void OnClick();

    bool _clickable = true;
};

// The mode's primary currency, inside a window.
class WindowPrimaryCurrencyItem : public AViewBehaviour, public ReactingCounter {
public:
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace game
