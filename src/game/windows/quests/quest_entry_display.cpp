/*
 * Fills a pooled row with one quest and keeps it current for as long as the two are linked.
 * ShowQuest sets what stays fixed for the quest and subscribes UpdateProgress, which redraws the
 * rest at each state change. The claim and cancel handlers may open a window, and their callbacks
 * hold the quest itself, since the row can be recycled before the answer comes. OnDespawned undoes
 * the listeners, the link and the effects of the animations, so that the next quest starts with a
 * clean row.
 */
#include "game/windows/quests/quest_entry_display.h"

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/anim/tween_shortcuts.h"
#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_events.h"
#include "framework/view/windows/window_id.h"
#include "framework/view/windows/window_manager.h"
#include "game/hud/buttons/video_button.h"
#include "game/hud/hints/hint_messages_manager.h"
#include "game/model/displays/currency_display.h"
#include "game/model/root/tavrin_game.h"
#include "game/progression/quests/quest.h"
#include "game/progression/quests/quest_definition.h"
#include "game/windows/confirmation/confirmation_window_setup.h"

namespace game {

REGISTER_TYPE(QuestEntryDisplay);

void QuestEntryDisplay::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("ContentWrapper", ContentWrapper).Required("TitleLocalize", TitleLocalize);
    f.Required("DescLocalize", DescLocalize).Required("ProgressText", ProgressText);
    f.Required("ProgressFill", ProgressFill).Required("ClaimableState", ClaimableState);
    f.Required("InactiveState", InactiveState).Required("RewardDisplay", RewardDisplay);
    f.Required("ClaimButton", ClaimButton).Required("RedirectButton", RedirectButton);
    f.Required("WatchAdButton", WatchAdButton).Required("FakeClaimButton", FakeClaimButton);
    f.Required("CancelButton", CancelButton)("NewRibbon", NewRibbon);
    f.Required("CancelConfirmation", CancelConfirmation)("MultiplyRewardContext", MultiplyRewardContext);
}

void QuestEntryDisplay::Awake() {
    AViewBehaviour::Awake();
    // The size is taken before PopIn or PopOut can alter it, as both of them and OnDespawned rely
    // on it as the row's full size.
    _defaultSize = Object().GetTransform().SizeDelta();
}

void QuestEntryDisplay::OnSpawned() {
    ClaimButton->OnClick.Add(this, &QuestEntryDisplay::OnClaimClicked);
    FakeClaimButton->OnClick.Add(this, &QuestEntryDisplay::OnFakeClaimClicked);
    RedirectButton->OnClick.Add(this, &QuestEntryDisplay::OnRedirectClicked);
    CancelButton->OnClick.Add(this, &QuestEntryDisplay::OnCancelClicked);
}

void QuestEntryDisplay::OnDespawned() {
    ClaimButton->OnClick.Remove(this, &QuestEntryDisplay::OnClaimClicked);
    FakeClaimButton->OnClick.Remove(this, &QuestEntryDisplay::OnFakeClaimClicked);
    RedirectButton->OnClick.Remove(this, &QuestEntryDisplay::OnRedirectClicked);
    CancelButton->OnClick.Remove(this, &QuestEntryDisplay::OnCancelClicked);
    Unlink();
    // The tweens are stopped before the size and scale are put back; one still running would
    // overwrite them. PopOut leaves the row with no height, so without this reset it would come
    // back from the pool collapsed.
    KillTweens(*this);
    Object().GetTransform().SetSizeDelta(_defaultSize);
    ContentWrapper->SetLocalScale(1);
}

void QuestEntryDisplay::Unlink() {
    // Without this, a row that has moved on would still be redrawn by its former quest.
    if (_linkedQuest) _linkedQuest->SignalStateChanged.Remove(this, &QuestEntryDisplay::UpdateProgress);
    _linkedQuest = nullptr;
}

void QuestEntryDisplay::ShowQuest(const std::shared_ptr<Quest>& quest) {
    // The old link goes first, so that the row never listens to two quests, or twice to the same
    // one.
    Unlink();
    _linkedQuest = quest;
    quest->SignalStateChanged.Add(this, &QuestEntryDisplay::UpdateProgress);
    const auto& kind = *quest->Definition();
    TitleLocalize->SetTerm(kind.TitleTerm.Term());
    DescLocalize->SetTerm(kind.DescTerm.Term());
    DescLocalize->SetParameter("PARAM1", quest->RequiredCount());
    RedirectButton->Object().SetActive(kind.HasRedirect());
    WatchAdButton->Object().SetActive(kind.HasWatchAdButton());
    // Exactly one of the video button and the fake claim button is active, depending on the
    // quest's definition.
    FakeClaimButton->Object().SetActive(!kind.HasWatchAdButton());
    RewardDisplay->SetCurrency(quest->GetCompletionReward().ID, quest->GetCompletionReward().Value);
    UpdateProgress();
}

void QuestEntryDisplay::UpdateProgress() {
    if (!_linkedQuest) return;
    const Quest& quest = *_linkedQuest;
    // Progress past the goal is capped: 12 of 10 reads "10/10", and the bar below stops at full.
    ProgressText->SetText(
        fmt::format("{}/{}", std::min(quest.CurrentCount(), quest.RequiredCount()), quest.RequiredCount()));
    ProgressFill->SetFillAmount(std::min(quest.CurrentProgress(), 1.0f));
    // The ribbon is set before MarkSeen, or a new quest would already count as seen when its
    // ribbon is decided.
    if (NewRibbon) NewRibbon->SetActive(quest.IsNew());
    _linkedQuest->MarkSeen();
    InactiveState->SetActive(!quest.IsClaimable());
    ClaimableState->SetActive(quest.IsClaimable());
    // A quest that is ready to be claimed can't be cancelled from its row.
    CancelButton->SetInteractable(!quest.IsClaimable());
}

void QuestEntryDisplay::PopIn() {
    RectTransform& rect = Object().GetTransform();
    // The row is flattened at once, before the first step of the tween, so that it doesn't flash
    // at full size. The width is kept.
    rect.SetSizeDelta({_defaultSize.x, 0});
    ContentWrapper->SetLocalScale({1, 0, 1});
    TweenSequence(*this)
        .Append(TweenSizeDelta(rect, _defaultSize, AnimationSeconds).SetEase(Ease::OutBack))
        .Join(TweenScaleY(*ContentWrapper, 1, AnimationSeconds).SetEase(Ease::OutBack));
}

void QuestEntryDisplay::PopOut(Pool& pool) {
    RectTransform& rect = Object().GetTransform();
    TweenSequence(*this)
        .Append(TweenScaleY(*ContentWrapper, 0, AnimationSeconds).SetEase(Ease::InOutCubic))
        .Join(TweenSizeDelta(rect, {_defaultSize.x, 0}, AnimationSeconds).SetEase(Ease::InBack))
        .OnComplete({this, [this, pool = Ref<Pool>(&pool)] {
                         // The pool is held as a Ref and checked, as it may be gone when the
                         // animation ends. Despawning leads to OnDespawned, which restores the
                         // full size.
                         if (pool) pool->Despawn(Object());
                     }});
}

// The quest is claimed once: its row may still be popping out when a second tap comes.
void QuestEntryDisplay::OnClaimClicked() {
    if (!_linkedQuest || _linkedQuest->IsFinished() || !_linkedQuest->IsClaimable()) return;
    if (!_linkedQuest->Definition()->AllowMultiplyReward) return _linkedQuest->Claim(1, "questWindow");

    MultiplyRewardPreset preset = MultiplyRewardContext;
    // The multiplier is changed in a copy, which leaves the row's own preset as it was set up.
    preset.Multiplier = QuestVideoMultiplier(preset.Multiplier);
    // The row may show another quest by the time that the window closes.
    TavrinGame::WindowMgr()->OpenWindowOnRoot(
        WindowID::MultiplyReward, preset.GetContextInstance(_linkedQuest->GetCompletionReward()),
        {this, [quest = _linkedQuest](const WindowReturnData& data) {
             const MultiplyRewardResult* result = data.Result.Find<MultiplyRewardResult>();
             // With an offered multiplier of 2, the quest is claimed with 2 if the reward was
             // multiplied and with 1 if not. When the window closes without a result, nothing is
             // claimed and the quest can be claimed later.
             if (result) quest->Claim(result->Multiplied ? result->OfferedMultiplier : 1, "questWindow");
         }});
}

void QuestEntryDisplay::OnFakeClaimClicked() {
    HintMessagesManager::SpawnRefusal(HintMessagesManager::QuestNotFinishedTerm(), *FakeClaimButton);
}

void QuestEntryDisplay::OnRedirectClicked() {
    if (_linkedQuest) _linkedQuest->Definition()->Redirect();
}

void QuestEntryDisplay::OnCancelClicked() {
    if (!_linkedQuest || _linkedQuest->IsFinished()) return;
    TavrinGame::WindowMgr()->OpenWindowOnRoot(WindowID::Confirmation, CancelConfirmation,
                                              {this, [quest = _linkedQuest](const WindowReturnData& data) {
                                                   // Closing the window without an answer counts as a
                                                   // no, so the quest stays.
                                                   if (data.Result.ValueOr(false)) {
                                                       quest->Cancel(QuestCancelSourceType::User);
                                                   }
                                               }});
}

}  // namespace game
