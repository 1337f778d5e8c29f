/*
 * Keeps a label in step with the current earning area, listening to it only between OnShow and
 * OnHide.
 */
#include "game/hud/displays/earnings_per_sec_display.h"

#include "engine/core/fields.h"
#include "engine/ui/text/text.h"
#include "framework/core/format/currency_convertor.h"
#include "game/board/track/earning_area.h"

namespace game {

REGISTER_TYPE(EarningsPerSecDisplay);

void EarningsPerSecDisplay::Describe(Fields& f) {
    AViewBehaviour::Describe(f);
    f.Required("EarningsDisplayText", _earningsDisplayText);
}

void EarningsPerSecDisplay::OnShow() {
    // Looked up again at each show, and kept so that OnHide detaches from the same area. Without
    // one, the label keeps its old text.
    _area = ABaseEarningArea::Current();
    if (!_area) return;
    _area->OnEarningsPerSecondChanged.Add(this, &EarningsPerSecDisplay::UpdateText);
    UpdateText();
}

void EarningsPerSecDisplay::OnHide() {
    if (_area) _area->OnEarningsPerSecondChanged.RemoveAll(this);
}

void EarningsPerSecDisplay::UpdateText() {
    _earningsDisplayText->SetText(CurrencyConvertor::Convert(_area->GetEarningsPerSec(true)) + "/s");
}

}  // namespace game
