#pragma once

#include <memory>

#include "engine/locale/term.h"
#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Localize;
}  // namespace engine

namespace game {

class GameModeDefinition;
class MainScreenController;
struct EventButtonSkin;

// Base of a button that changes the game mode.
class AModeChangeButton : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    // Unless content names them: the current mode's screen, and the button on this object.
    Ref<game::MainScreenController> MainScreenController;
    Ref<engine::Button> Button;

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnHide() override;

    virtual void OnClick() = 0;
    void ChangeMode(std::shared_ptr<GameModeDefinition> definition) const;
};

// Shows while a live event runs. It leads into the event's mode, and from there back to the main one.
class EventIndicator : public AModeChangeButton {
public:
    void Describe(Fields& f) override;

    // These come while the object is inactive too, so that the next event brings it back.
    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

    // All optional.
    Ref<Localize> EventNameDisplay;
    Ref<Image> ButtonBg;
    Ref<Image> Blinking;
    Ref<Image> Icon;
    Ref<Image> Car;
    Ref<Image> Title;

private:
    void OnClick() override;
    void Refresh();
    void ApplySkin(const EventButtonSkin& skin, const Term& name);
};

// Switches between two modes: each press makes the mode that it leaves its next target.
class ChangeGameModeButton : public AModeChangeButton {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<game::GameModeDefinition> GameModeDefinition;

private:
    void OnClick() override;
};

}  // namespace game
