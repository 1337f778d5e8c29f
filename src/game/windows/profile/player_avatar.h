#pragma once

#include <memory>
#include <vector>

#include "framework/view/toggles/toggleable.h"
#include "framework/view/widgets/single_button_view.h"
#include "game/model/app/avatar_type.h"
#include "game/prelude.h"

namespace game {

class GameModeSpriteID;
class GameModeSpriteSwitcher;

struct AvatarDefinition {
    void Describe(Fields& f);

    AvatarType Type{};
    // Each mode's skin has its own picture for it.
    std::shared_ptr<GameModeSpriteID> SpriteID;
};

// The avatars that the player can choose from.
class AvatarDefinitions : public Described {
public:
    void Describe(Fields& f) override;
    void Check() const override;
    // The first one stands in for a type that is not listed.
    const AvatarDefinition& GetAvatar(AvatarType type) const;

private:
    std::vector<AvatarDefinition> _avatars;
};

// Keeps an image showing the player's avatar.
class PlayerAvatarDisplay : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void ShowAvatar();

    std::shared_ptr<AvatarDefinitions> _definitions;
    Ref<GameModeSpriteSwitcher> _display;
};

// Chooses one avatar, and has its toggles on while that is the chosen one.
class PlayerAvatarSelectButton : public SingleButtonViewBehaviour {
public:
    void Describe(Fields& f) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnButtonClicked() override;
    void UpdateToggles();

    AvatarType _type{};
    std::vector<Ref<AToggleable>> _toggles;
};

}  // namespace game
