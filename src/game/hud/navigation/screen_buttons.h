#pragma once

#include <string>

#include "framework/view/views/view_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Button;
}

namespace game {

// Has the button on its object change to a screen while it is enabled. Content calls it game.ChangeScreenButton.
class ChangeScreenButton : public Component {
public:
    void Describe(Fields& f) override;

    std::string ScreenName;

private:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    Ref<Button> _button;
};

// Keeps the town button, on whose object it sits, off the screen until there is a town to go to, and sets its badges.
// Author the object as active.
class TownButtonActivator : public Component {
public:
    void Describe(Fields& f) override;
    void Refresh();

private:
    void Awake() override;
    void RefreshActionTag();

    // For a town that has never been visited, and for one in which something can be done.
    Ref<SceneObject> _newTag;
    Ref<SceneObject> _actionToTakeTag;
};

// Leads to the town, and remembers that the player has been there.
class GoToTownButton : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    std::string ScreenToChangeTo;

private:
    void OnShow() override;
    void OnHide() override;
    void OnClick();

    Ref<TownButtonActivator> _townButtonActivator;
    Ref<Button> _button;
};

}  // namespace game
