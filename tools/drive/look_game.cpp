/*
 * Gathers the game's state into the Value that Look hands to LookAtGame. Some helpers return a
 * single member, while the LookAt ones add several to the Value they are given. Members whose
 * source does not exist yet are left out or stay null or empty, so a look can be taken while the
 * game is still loading. Positions are turned by FlipY into window pixels, the same space as the
 * controls and texts that Look adds.
 */
#include "drive/look_game.h"

#include "drive/look.h"
#include "drive/session.h"
#include "engine/audio/sound.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/view/screens/screen_manager.h"
#include "framework/view/windows/window_controller.h"
#include "framework/view/windows/window_manager.h"
#include "game/board/cells/slot_controller.h"
#include "game/board/cells/slot_manager.h"
#include "game/board/hints/hand_controller.h"
#include "game/board/items/slot_unit_controller.h"
#include "game/board/items/unit_box_controller.h"
#include "game/board/track/earning_area.h"
#include "game/hud/startup/first_screen_initialization.h"
#include "game/hud/tutorial/mechanic_tutorial_controller.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/model/wallet/currency.h"
#include "game/world/drag/trash_bin.h"
#include "services/notifications/notifications.h"
#include "services/vibration/vibrations.h"

namespace drive {
namespace {

using namespace game;

Value ActiveScreen() {
    // Null means loading: no manager yet, no current screen, or a loading screen still present
    // even though a screen is already set. WaitForBoard polls for this to become non-null.
    const Ref<ScreenManager> screens = TavrinGame::ScreenMgr();
    const bool isLoading = !screens || screens->CurrentScreenID().empty() || Scenes::FindComponent<LoadingScreen>();
    return isLoading ? Value() : Value(std::string(screens->CurrentScreenID()));
}

// Without an earning area nothing is added. An area without a drop target still reports its
// earnings, but gets no "track" member, since there is no place to drop a unit on.
void LookAtTrack(Value& look, GameMode& mode) {
    const Ref<ABaseEarningArea> area = mode.EarningArea();
    if (!area) return;
    look.Set("earningsPerSecond", area->GetEarningsPerSec(true));

    const Ref<SceneObject> target = area->DropTarget();
    if (!target) return;
    Value track = CentreOf(target->GetTransform());
    track.Set("used", area->GetNumberOfUnitsOnRoad());
    track.Set("places", mode.Economy()->RoadSlots());
    look.Set("track", std::move(track));
}

// Listed in stack order, so the last ID is the top window, the one IsCoveredByAWindow compares
// with. Without a manager the list is empty, not null.
Value OpenWindows() {
    Value::List ids;
    if (const Ref<WindowManager> windows = TavrinGame::WindowMgr()) {
        for (const auto& window : windows->StackedWindows()) ids.emplace_back(window->Definition()->ID);
    }
    return ids;
}

Value Amounts(const Currency& wallet) {
    Value amounts;
    for (const auto& currency : wallet.Definitions->List)
        amounts.Set(EnumName(currency->ID), wallet.GetCurrency(currency->ID));
    return amounts;
}

// The switches as they act, which is not always as they are saved.
Value Settings() {
    Value settings;
    // The mute flags are inverted: true means that it can be heard.
    settings.Set("sound", !Sound::IsMuted());
    settings.Set("music", !Music::IsMuted());
    settings.Set("vibration", Vibrations::VibrationsEnabled());
    settings.Set("frameRate", Application::Settings().FrameRate);
    settings.Set("avatar", std::string(EnumName(GlobalData::AppData()->AvatarType())));
    return settings;
}

// A unit is tried first; any other content counts as a "box", and only a UnitBoxController adds a
// level to it. An "empty" cell has no level.
Value Cell(const SlotController& slot) {
    Value cell = CentreOf(slot.GetTransform());
    if (const auto unit = slot.ContentAs<SlotUnitController>()) {
        cell.Set("kind", "unit");
        cell.Set("level", unit->Level());
        // A unit that earns in its cell is not out anywhere.
        const Ref<ABaseEarningArea> area = ABaseEarningArea::Current();
        // Needs the same drop target as the "track" member, so no cell claims to be on a track
        // that the look does not show.
        cell.Set("onTrack", unit->IsEarning() && area && area->DropTarget());
    } else {
        cell.Set("kind", slot.IsOccupied() ? "box" : "empty");
        if (const auto box = slot.ContentAs<UnitBoxController>()) cell.Set("level", box->UnitLevel());
    }
    return cell;
}

void LookAtBoard(Value& look, const SlotManager& board) {
    Value::List cells;
    for (const Ref<SlotController>& slot : board.Slots()) cells.push_back(Cell(*slot));
    look.Set("cells", std::move(cells));
    // The bin is optional: the member is missing when the scene has none.
    if (const auto bin = Scenes::FindComponent<TrashBin>()) look.Set("bin", CentreOf(bin->GetTransform()));
}

// The top window's own hand is never covered.
bool IsCoveredByAWindow(const Component& hand) {
    const auto windows = TavrinGame::WindowMgr()->StackedWindows();
    // With windows A and B stacked in that order, a hand in A is covered and a hand in B is not. A
    // hand on the board is covered as soon as one window is open.
    return !windows.empty() && !hand.Object().IsWithin(windows.back()->WindowController()->Object());
}

// What a hint hand shows, unless a window covers it.
Value HintHand() {
    // The first hand that has a gesture and is not covered is the answer; idle or covered ones are
    // passed over, and null is returned if none is left.
    for (const Ref<HelpHandController>& hand : Scenes::FindComponents<HelpHandController>()) {
        const auto gesture = hand->CurrentGesture();
        if (!gesture || IsCoveredByAWindow(*hand)) continue;
        // The gesture's points are in world space, so they are projected with the camera of the
        // canvas the hand itself belongs to.
        const Ref<Camera> camera = hand->GetComponentInParent<Canvas>()->GetCamera();
        const Vec2 from = FlipY(camera->WorldToScreenPoint(gesture->From));
        Value shown = Value::Map{{"x", RoundToInt(from.x)}, {"y", RoundToInt(from.y)}};
        // Only a gesture with a second point, such as a drag, has toX and toY; without them the
        // hand points at one place.
        if (gesture->To) {
            const Vec2 to = FlipY(camera->WorldToScreenPoint(*gesture->To));
            shown.Set("toX", RoundToInt(to.x));
            shown.Set("toY", RoundToInt(to.y));
        }
        return shown;
    }
    return {};
}

// Expects an initialised mode, as its definition and economy are used unchecked; LookAtGame sees
// to that. The tutorial and the slot manager may be absent.
void LookAtMode(Value& look, GameMode& mode) {
    look.Set("mode", mode.Definition()->GameModePrefix());
    look.Set("changingMode", !GameMode::IsHostReady());
    LookAtTrack(look, mode);
    // A plain true or false: a tutorial object without a current step counts as no tutorial.
    look.Set("tutorial", mode.TutorialInstance() && mode.TutorialInstance()->CurrentStep());
    look.Set("hand", HintHand());
    look.Set("playerLevel", mode.Economy()->GetPlayerLevel());
    look.Set("bestUnit", mode.Economy()->CurrentLastUnitLevelDiscovered());
    if (mode.SlotManager()) LookAtBoard(look, *mode.SlotManager());
}

}  // namespace

// What the game has asked the desktop to remind the player of, while it is away.
Value Reminders() {
    // "pending" is asked of the manager, not of the reminder, so it describes the background
    // notifications as a whole and is repeated in each entry.
    Value::List reminders;
    if (const Ref<services::NotificationsManager> manager = services::NotificationsManager::Instance()) {
        for (const auto& reminder : manager->ScheduledInBackground()) {
            reminders.emplace_back(Value::Map{{"id", reminder.Id},
                                              {"title", reminder.Title},
                                              {"text", reminder.Text},
                                              {"inSeconds", reminder.FirstInSeconds},
                                              {"pending", manager->AreBackgroundNotificationsPending()}});
        }
    }
    return reminders;
}

void LookAtGame(Value& look) {
    look.Set("screen", ActiveScreen());
    look.Set("windows", OpenWindows());
    if (GlobalData::IsLoaded()) look.Set("settings", Settings());
    // Currency can exist before it is built, so both are checked before Amounts goes through its
    // definitions.
    if (const Ref<Currency> wallet = Currency::Instance(); wallet && wallet->IsBuilt())
        look.Set("wallet", Amounts(*wallet));
    if (const Ref<GameMode> mode = GameMode::Current(); mode && mode->IsInitialized()) LookAtMode(look, *mode);
    look.Set("reminders", Reminders());
}

}  // namespace drive
