/*
 * Handles buttons that send the main screen into another game mode. The base hooks the click while
 * shown and forwards a definition, and the derived classes decide which one. EventIndicator picks
 * it by the current mode and repaints itself whenever the event or the mode changes, while
 * ChangeGameModeButton keeps its next target in a field.
 */
#include "game/hud/navigation/mode_buttons.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/hud/screens/main_screen_controller.h"
#include "game/model/modes/game_mode.h"
#include "game/progression/live_events/event_manager.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(EventIndicator);
REGISTER_TYPE(ChangeGameModeButton);

void AModeChangeButton::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f("MainScreenController", MainScreenController)("Button", Button);
}

void AModeChangeButton::OnCreated() {
    if (!Button) Button = GetComponent<engine::Button>();
}

void AModeChangeButton::OnShow() {
    if (Button) Button->OnClick.Add(this, &AModeChangeButton::OnClick);
}

void AModeChangeButton::OnHide() {
    if (Button) Button->OnClick.RemoveAll(this);
}

void AModeChangeButton::ChangeMode(std::shared_ptr<GameModeDefinition> definition) const {
    // Without an authored screen there must be a current mode, whose host is used instead.
    const auto screen =
        MainScreenController ? MainScreenController : GameMode::Current()->Host().As<game::MainScreenController>();
    screen->ChangeMode(std::move(definition));
}

void EventIndicator::Describe(Fields& f) {
    AModeChangeButton::Describe(f);
    f("EventNameDisplay", EventNameDisplay)("ButtonBg", ButtonBg)("Blinking", Blinking);
    f("Icon", Icon)("Car", Car)("Title", Title);
}

void EventIndicator::OnShowView(BaseParentViewBehaviour* parent) {
    AModeChangeButton::OnShowView(parent);
    EventManager::Instance()->SignalCurrentEventChanged.Add(this, &EventIndicator::Refresh);
    GameMode::OnGameModeChanged.Add(this, &EventIndicator::Refresh);
    Refresh();
}

void EventIndicator::OnHideView(BaseParentViewBehaviour* parent) {
    AModeChangeButton::OnHideView(parent);
    // The manager may be gone by now, so it is tested here.
    if (const Ref<EventManager> events = EventManager::Instance()) events->SignalCurrentEventChanged.RemoveAll(this);
    GameMode::OnGameModeChanged.RemoveAll(this);
}

void EventIndicator::Refresh() {
    const EventManager& events = *EventManager::Instance();
    const auto event = events.CurrentEvent();
    Object().SetActive(event != nullptr);
    if (!event) return;

    // Outside the main mode the button is the way back, so it wears the main mode's skin with
    // ReturnTerm as its name. Title and Car are left as they were.
    if (!GameMode::IsMainModeCurrent()) {
        return ApplySkin(events.MainGameMode()->GameModeSkin->EventButtonSkin, events.ReturnTerm);
    }
    const EventButtonSkin& skin = event->ButtonSkin();
    ApplySkin(skin, skin.NameTerm);
    if (Title) Title->SetSprite(event->TitleSprite());
    if (Car) Car->SetSprite(skin.ButtonIcon);
}

void EventIndicator::ApplySkin(const EventButtonSkin& skin, const Term& name) {
    if (EventNameDisplay) EventNameDisplay->SetTerm(name);
    if (ButtonBg) ButtonBg->SetColor(skin.ButtonColor);
    if (Blinking) Blinking->SetColor(skin.BlinkingColor);
    if (Icon) Icon->SetSprite(skin.ButtonIcon);
}

void EventIndicator::OnClick() {
    // The same test as in Refresh, so a press leads where the button's look says. If the event has
    // ended since, the press does nothing.
    if (!GameMode::IsMainModeCurrent()) return ChangeMode(GameMode::Main());
    if (const auto event = EventManager::Instance()->CurrentEvent()) ChangeMode(event->GameModeDefinition);
}

void ChangeGameModeButton::Describe(Fields& f) {
    AModeChangeButton::Describe(f);
    f.Required("GameModeDefinition", GameModeDefinition);
}

void ChangeGameModeButton::OnClick() {
    // The exchange is done before ChangeMode runs, while the mode being left is still current. In
    // mode A with target B, a press stores A and goes to B; the next press stores B and goes to A.
    ChangeMode(std::exchange(GameModeDefinition, GameMode::Current()->Definition()));
}

}  // namespace game
