/*
 * Writes the prestige rank into a label and shows it only in the main mode and from rank 1 on.
 * Between OnShow and OnHide, a change of mode and a change of rank both lead to Refresh, which
 * reads everything anew.
 */
#include "game/progression/prestige/prestige_widget_display.h"

#include "engine/core/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text/text.h"
#include "framework/view/helpers/ui_helpers.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"

namespace game {

REGISTER_TYPE(PrestigeWidgetDisplay);

void PrestigeWidgetDisplay::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("RankText", _rankText).Required("CanvasGroup", _group);
}

void PrestigeWidgetDisplay::OnShow() {
    GameMode::OnGameModeChanged.Add(this, &PrestigeWidgetDisplay::Refresh);
    TavrinGame::EventAggregator()->Register<EventOnPrestigeRankChanged>(this, &PrestigeWidgetDisplay::Refresh);
    // Catches up with changes made while the view was hidden and not listening.
    Refresh();
}

void PrestigeWidgetDisplay::OnHide() {
    GameMode::OnGameModeChanged.Remove(this, &PrestigeWidgetDisplay::Refresh);
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventOnPrestigeRankChanged>(this, &PrestigeWidgetDisplay::Refresh);
    }
}

void PrestigeWidgetDisplay::Refresh() {
    // Data that is not loaded yet counts as rank 0, which keeps the widget hidden.
    const int rank = GlobalData::IsLoaded() ? GlobalData::AppData()->PrestigeRank() : 0;
    _rankText->SetText(std::to_string(rank));
    SetVisible(*_group, rank > 0 && GameMode::IsMainModeCurrent());
}

}  // namespace game
