/*
 * Links the avatar type in the app data to the pictures and buttons that show it. A click only
 * stores the type; displays and buttons redraw on EventAvatarChanged by reading the stored type
 * again. They listen only while shown, so each also refreshes itself in OnShow to catch up with
 * changes made meanwhile.
 */
#include "game/windows/profile/player_avatar.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/events/game_events.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/skins/element_switchers.h"
#include "game/world/skins/game_mode_elements.h"

namespace game {

REGISTER_TYPE(AvatarDefinitions);
REGISTER_TYPE(PlayerAvatarDisplay);
REGISTER_TYPE(PlayerAvatarSelectButton);

void AvatarDefinition::Describe(Fields& f) {
    f("Type", Type).Required("SpriteID", SpriteID);
}

void AvatarDefinitions::Describe(Fields& f) {
    f("Avatars", _avatars);
}

void AvatarDefinitions::Check() const {
    // GetAvatar falls back on front(), which an empty list does not have.
    Require(!_avatars.empty(), "list at least one avatar");
}

const AvatarDefinition& AvatarDefinitions::GetAvatar(AvatarType type) const {
    // Compares by the Type field; if a type is listed twice, the first entry wins. The returned
    // reference points into _avatars.
    const auto found = std::ranges::find(_avatars, type, &AvatarDefinition::Type);
    return found == _avatars.end() ? _avatars.front() : *found;
}

void PlayerAvatarDisplay::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("AvatarDefinitions", _definitions).Required("Display", _display);
}

void PlayerAvatarDisplay::OnShow() {
    TavrinGame::EventAggregator()->Register<EventAvatarChanged>(this, &PlayerAvatarDisplay::ShowAvatar);
    ShowAvatar();
}

void PlayerAvatarDisplay::OnHide() {
    // The aggregator may be null by the time the view is hidden, and then there is nothing to
    // unregister from.
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventAvatarChanged>(this, &PlayerAvatarDisplay::ShowAvatar);
    }
}

void PlayerAvatarDisplay::ShowAvatar() {
    _display->SetSpriteID(_definitions->GetAvatar(GlobalData::AppData()->AvatarType()).SpriteID);
}

void PlayerAvatarSelectButton::Describe(Fields& f) {
    SingleButtonViewBehaviour::Describe(f);
    f("Type", _type)("Toggles", _toggles);
}

void PlayerAvatarSelectButton::OnShow() {
    SingleButtonViewBehaviour::OnShow();
    TavrinGame::EventAggregator()->Register<EventAvatarChanged>(this, &PlayerAvatarSelectButton::UpdateToggles);
    UpdateToggles();
}

void PlayerAvatarSelectButton::OnHide() {
    SingleButtonViewBehaviour::OnHide();
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventAvatarChanged>(this, &PlayerAvatarSelectButton::UpdateToggles);
    }
}

void PlayerAvatarSelectButton::OnButtonClicked() {
    GlobalData::AppData()->SetAvatarType(_type);
}

void PlayerAvatarSelectButton::UpdateToggles() {
    // Each button compares for itself, so one event turns the old choice's toggles off and the new
    // one's on.
    for (const Ref<AToggleable>& toggle : _toggles) toggle->SetState(GlobalData::AppData()->AvatarType() == _type);
}

}  // namespace game
