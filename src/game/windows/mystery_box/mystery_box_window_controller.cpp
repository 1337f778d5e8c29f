/*
 * Runs a row of sub-boxes, each opened by a watched video, and a big box opened with keys. The
 * window holds no progress of its own: the index of the next sub-box, the recorded rewards and the
 * key count are read from the app data, and UpdateWindow turns them into one of three states for
 * each button. Claims go through the manager, which also generates a reward that is not yet
 * recorded. After the last sub-box or the big box, a routine waits for pop-ups and animations
 * before it refreshes the window. What the window itself remembers is the key count last shown and
 * whether it holds pop-ups back.
 */
#include "game/windows/mystery_box/mystery_box_window_controller.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "game/board/items/box_controller.h"
#include "game/hud/buttons/video_button.h"
#include "game/hud/notifications/notification_queue_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/displays/currency_display.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/progression/mystery_box/mystery_box_manager.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(MysteryBoxKeyButtonController);
REGISTER_TYPE(MysteryBoxWindowController);

namespace {

// Parts that a layout leaves out are passed over, so callers need not test them first.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Parts named without Required may be absent, so UpdateButton tests them or switches them through
// SetActive. The others are used there without a test.
void MysteryBoxKeyButtonController::Describe(Fields& f) {
    f.Required("CurrencyDisplay", _currencyDisplay).Required("VideoButton", _videoButton);
    f.Required("SpeedUpSprite", _speedUpSprite)("Button", _button)("OpenButton", _openButton);
    f("LockedCover", _lockedCover)("UsedCover", _usedCover);
    f.Required("BoxImage", _boxImage)
        .Required("BoxSpriteReady", _boxSpriteReady)
        .Required("BoxSpriteUsed", _boxSpriteUsed);
    f("PuzzleIcon", _puzzleIcons)("AdSign", _adSign);
}

// Sets every part from the state alone, so a button can go from any state to any other without a
// reset. The record matters only for the text and picture of the reward.
void MysteryBoxKeyButtonController::UpdateButton(const std::optional<MysteryBoxRecordsEntry>& record,
                                                 MysteryBoxButtonState state) {
    const bool available = state == MysteryBoxButtonState::Available;
    if (_button) _button->SetInteractable(available);
    SetActive(_openButton, available);
    _boxImage->SetSprite(state == MysteryBoxButtonState::Collected ? _boxSpriteUsed : _boxSpriteReady);
    SetActive(_adSign, state != MysteryBoxButtonState::Collected);
    SetActive(_lockedCover, state == MysteryBoxButtonState::Locked);
    SetActive(_usedCover, state == MysteryBoxButtonState::Collected);
    for (const Ref<SceneObject>& icon : _puzzleIcons) SetActive(icon, state != MysteryBoxButtonState::Collected);

    // A locked box keeps its reward secret even if one is recorded, and a box in another state
    // without a record shows the same question marks.
    if (state == MysteryBoxButtonState::Locked || !record) {
        if (_currencyDisplay->CurrencyImage) _currencyDisplay->CurrencyImage->Object().SetActive(false);
        _currencyDisplay->TextField->SetText("???");
        return;
    }
    ShowReward(*record);
}

// Called only for a box that is not locked and has a record. It first brings back the picture that
// UpdateButton hides while the reward is unknown.
void MysteryBoxKeyButtonController::ShowReward(const MysteryBoxRecordsEntry& record) {
    CurrencyDisplay& display = *_currencyDisplay;
    if (display.CurrencyImage) display.CurrencyImage->Object().SetActive(true);
    const auto showPicture = [&display](const std::shared_ptr<Sprite>& sprite, std::string text) {
        display.TextField->SetText(std::move(text));
        if (display.CurrencyImage) display.CurrencyImage->SetSprite(sprite);
    };
    // Used for the captions of cars and speed-ups, while the currencies below get the amount as
    // recorded. An amount of 3 cars reads "x3" and a speed-up of 30 reads "+30s".
    const int whole = SaturatingCast(record.Amount);
    switch (record.RewardType) {
        // A time skip is shown as an amount of the mode's primary currency, not as a length of
        // time.
        case RewardType::TimeSkip:
            display.SetCurrency(GameMode::GetGameModeCurrency(GameModeCurrencyID::Primary), record.Amount);
            break;
        case RewardType::Diamonds: display.SetCurrency(CurrencyID::Diamonds, record.Amount); break;
        case RewardType::TownTools: display.SetCurrency(CurrencyID::TownTools, record.Amount); break;
        // Cars have no sprite of their own here: the closed golden box of the current skin stands
        // for them.
        case RewardType::Cars:
            showPicture(CurrentSkin()->GetBoxSkinByQuality(BoxQuality::Golden).ClosedSprite(),
                        fmt::format("x{}", whole));
            break;
        case RewardType::SpeedUp: showPicture(_speedUpSprite, fmt::format("+{}s", whole)); break;
        case RewardType::Unit:
        case RewardType::EarningsMultiplier: break;
    }
}

void MysteryBoxWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f("CloseButton", _closeButton).Required("ClaimButton", _claimButton).Required("ClaimOverlay", _claimOverlay);
    f.Required("IntermediateBoxesParent", _intermediateBoxesParent).Required("MysteryBoxAnimator", _mysteryBoxAnimator);
    f("GlowIcon", _glowIcon)("KeysCounter", _keysCounter);
    f.Required("MysteryBoxKeysButtonsControllers", _mysteryBoxKeysButtonsControllers);
}

// One button for each sub-box is needed because UpdateWindow uses a button's position as the index
// of its record, and OnSubBoxVideoWatched takes the last button for the last sub-box.
void MysteryBoxWindowController::Check() const {
    WindowControllerExtended::Check();
    Require(std::ssize(_mysteryBoxKeysButtonsControllers) == MysteryBoxSystemRewardsObject::SubBoxCount,
            "there must be a button for each sub-box");
}

Ref<MysteryBoxManager> MysteryBoxWindowController::Manager() const {
    return AGame::Service<MysteryBoxManager>();
}

void MysteryBoxWindowController::OnEnable() {
    WindowControllerExtended::OnEnable();
    if (_closeButton) _closeButton->OnClick.Add(this, [this] { CloseWindow(); });
    _claimButton->OnClick.Add(this, &MysteryBoxWindowController::OnClaim);
    // All boxes report to the same handler, which is not told which one was watched. It relies on
    // the index of the next box in the app data instead.
    for (const auto& box : _mysteryBoxKeysButtonsControllers) {
        box->VideoButton()->SignalVideoWatched.Add(this, &MysteryBoxWindowController::OnSubBoxVideoWatched);
    }
}

void MysteryBoxWindowController::OnDisable() {
    if (_closeButton) _closeButton->OnClick.RemoveAll(this);
    _claimButton->OnClick.RemoveAll(this);
    for (const auto& box : _mysteryBoxKeysButtonsControllers) {
        if (box) box->VideoButton()->SignalVideoWatched.RemoveAll(this);
    }
    // A window closed while the big box opens must not keep the pop-ups back for good.
    HoldPopUps(false);
    WindowControllerExtended::OnDisable();
}

// Forgetting the count last shown lets ShowKeys write the current one without a jump, even if keys
// were gained while the window was closed.
void MysteryBoxWindowController::PrepareToOpenWindow(const Payload&) {
    _shownKeys.reset();
    _mysteryBoxAnimator->SetTrigger("SkipAnimation");
    ShowKeys(GlobalData::AppData()->CurrentAmountOfMysteryBoxKeys());
    UpdateWindow();
}

// The animator gets the count even in a layout without a counter. With one, going from 2 to 3 keys
// makes it jump, while a lower or equal count, or the first one after opening, only changes the
// text.
void MysteryBoxWindowController::ShowKeys(int keys) {
    _mysteryBoxAnimator->SetInteger("PuzzleCount", keys);
    if (!_keysCounter) return;
    _keysCounter->SetText(fmt::format("{}/{}", keys, Manager()->GetRequiredAmountOfKeys()));
    // A new key makes its counter jump.
    if (_shownKeys && keys > *_shownKeys) {
        if (const Ref<Transform> counter = _keysCounter->GetTransform().Parent()) {
            TweenPunchScale(*counter, Vec3(0.3f), 0.6f, 6);
        }
    }
    _shownKeys = keys;
}

// Can be called again at any time, as it works from the current data. With too few keys it hides
// only the overlay: OnClaim turns off the glow and the "Claimable" flag, and FinishClaim brings
// back the row of sub-boxes.
void MysteryBoxWindowController::UpdateWindow() {
    MysteryBoxManager& manager = *Manager();
    const AppDataSO& data = *GlobalData::AppData();
    if (data.CurrentAmountOfMysteryBoxKeys() < manager.GetRequiredAmountOfKeys()) {
        _claimOverlay->SetActive(false);
    } else {
        _mysteryBoxAnimator->SetBool("Claimable", true);
        _claimOverlay->SetActive(true);
        SetActive(_glowIcon, true);
        _intermediateBoxesParent->SetActive(false);
    }

    // The index equals the number of sub-boxes once all are opened, so it is checked against the
    // list before it is used. A missing reward is generated here so that the available box can
    // show what it holds before its video is watched.
    const int next = data.SubMysteryBoxIndexToOpenNext();
    const auto& rewards = data.LatestRecordedMysteryRewards();
    if (next >= 0 && next < std::ssize(rewards) && !rewards[static_cast<std::size_t>(next)]) {
        manager.GenerateNextReward();
    }
    for (int box = 0; box < std::ssize(_mysteryBoxKeysButtonsControllers); ++box) {
        // With next at 2, boxes 0 and 1 are collected, box 2 is available and the later ones are
        // locked. With next at SubBoxCount, all are collected.
        const MysteryBoxButtonState state = next == MysteryBoxSystemRewardsObject::SubBoxCount || box < next
                                                ? MysteryBoxButtonState::Collected
                                            : box == next ? MysteryBoxButtonState::Available
                                                          : MysteryBoxButtonState::Locked;
        _mysteryBoxKeysButtonsControllers[static_cast<std::size_t>(box)]->UpdateButton(
            data.LatestRecordedMysteryRewards().at(static_cast<std::size_t>(box)), state);
    }
}

void MysteryBoxWindowController::OnSubBoxVideoWatched() {
    // Read before the claim, so that it still names the box whose video was watched and not the
    // one after it.
    const int opened = GlobalData::AppData()->SubMysteryBoxIndexToOpenNext();
    const MysteryBoxRecordsEntry paid = Manager()->ClaimVideoBoxReward();
    if (opened != MysteryBoxSystemRewardsObject::SubBoxCount - 1) {
        UpdateWindow();
        return;
    }
    // The last sub-box is drawn from the entry that the claim returned, because the full refresh
    // is put off until ShowNewKey has shown the key. With five boxes this is the path for index 4.
    _mysteryBoxKeysButtonsControllers.back()->UpdateButton(paid, MysteryBoxButtonState::Collected);
    StartRoutine(ShowNewKey());
}

// Waits until no notification is on screen, so that the counter's jump is not missed behind one.
// The refresh comes after the key's animation, since it may hide the row and offer the big box.
Routine MysteryBoxWindowController::ShowNewKey() {
    co_await Until([] { return !NotificationQueueManager::DisplayingNotification(); });
    ShowKeys(GlobalData::AppData()->CurrentAmountOfMysteryBoxKeys());
    co_await Seconds(KeyAnimationSeconds);
    UpdateWindow();
}

void MysteryBoxWindowController::OnClaim() {
    MysteryBoxManager& manager = *Manager();
    // The count is checked again at the click, so one that comes with too few keys claims nothing.
    if (GlobalData::AppData()->CurrentAmountOfMysteryBoxKeys() < manager.GetRequiredAmountOfKeys()) return;
    // Must come before the claim, so that pop-ups for its rewards wait until the box has opened.
    // FinishClaim lets them go, or OnDisable if the window closes first.
    HoldPopUps(true);
    manager.ClaimMysteryBox();
    _mysteryBoxAnimator->SetTrigger("Open");
    ShowKeys(GlobalData::AppData()->CurrentAmountOfMysteryBoxKeys());
    UpdateWindow();
    _mysteryBoxAnimator->SetBool("Claimable", false);
    _claimOverlay->SetActive(false);
    SetActive(_glowIcon, false);
    UpdateWindow();
    StartRoutine(FinishClaim());
}

// Pop-ups are let go after the opening animation, and the routine then waits until none is shown.
// Only after that does the big box reset and the row of sub-boxes return.
Routine MysteryBoxWindowController::FinishClaim() {
    co_await Seconds(ClaimAnimationSeconds);
    HoldPopUps(false);
    co_await Until([] { return !NotificationQueueManager::DisplayingNotification(); });
    _mysteryBoxAnimator->SetTrigger("Reset");
    ShowKeys(GlobalData::AppData()->CurrentAmountOfMysteryBoxKeys());
    UpdateWindow();
    _intermediateBoxesParent->SetActive(true);
    _claimOverlay->SetActive(false);
}

// Calls that change nothing are dropped, so each Suppress is matched by one ResumeSuppression.
// OnDisable can therefore release without knowing whether FinishClaim already has.
void MysteryBoxWindowController::HoldPopUps(bool hold) {
    if (hold == _isHoldingPopUps) return;
    _isHoldingPopUps = hold;
    SuspendCurrencyFlyIns = hold;
    if (hold) {
        NotificationQueueManager::Suppress();
    } else {
        NotificationQueueManager::ResumeSuppression();
    }
}

}  // namespace game
