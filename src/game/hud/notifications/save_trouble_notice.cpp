/*
 * Watches two conditions, a failing save writer and save files left unread, and shows a line on
 * the plate when either changes. Update compares fresh readings with those of the last check, so a
 * lasting trouble sets its text just once. Start may also queue one window about the save folder.
 */
#include "game/hud/notifications/save_trouble_notice.h"

#include "engine/core/fields.h"
#include "engine/locale/localize.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/saves/data_storage.h"
#include "framework/core/saves/save_writer.h"
#include "framework/view/windows/window_id.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/root/tavrin_game.h"
#include "game/windows/confirmation/confirmation_window_setup.h"

namespace game {

REGISTER_TYPE(SaveTroubleNotice);

namespace {

// Often enough to be in time, seldom enough to cost nothing.
constexpr double CheckSeconds = 0.25;

}  // namespace

void SaveTroubleNotice::Describe(Fields& f) {
    f.Required("Plate", Plate).Required("Message", Message);
    f.Required("FailingTerm", FailingTerm).Required("RecoveredTerm", RecoveredTerm);
    f.Required("UnreadableTerm", UnreadableTerm);
    f.Required("CannotSaveWindow", CannotSaveWindow).Required("ForeignSavesWindow", ForeignSavesWindow);
}

void SaveTroubleNotice::Start() {
    Plate->Alpha = 0;
    const SaveDirectoryLock* lock = SaveDirectoryLock::Current();
    // The first case wins, so at most one of the two windows is queued.
    if (lock && !lock->CannotSave().empty()) {
        TavrinGame::WindowExt()->EnqueuePopUp(WindowID::Confirmation, CannotSaveWindow);
    } else if (Device::IdentifierWasLost()) {
        TavrinGame::WindowExt()->EnqueuePopUp(WindowID::Confirmation, ForeignSavesWindow);
    }
}

void SaveTroubleNotice::Update() {
    const double now = Time::Real();
    if (now < _nextCheck) return;
    _nextCheck = now + CheckSeconds;
    const bool failing = framework::SaveWriter::Shared()->Failure().has_value();
    const bool unreadable = framework::ADataStorage::AnyFileLeftAlone();
    if (failing && !_failing) Show(FailingTerm);
    // A failure outranks unreadable files. If both hold and the failure ends, _failing is still
    // true here, so this line replaces the failure's instead of the recovered one.
    if (!failing && unreadable && (_failing || !_unreadable)) Show(UnreadableTerm);
    if (!failing && !unreadable && (_failing || _unreadable)) {
        Show(RecoveredTerm);
        // Set after Show, which clears _hideAt.
        _hideAt = now + RecoveredSeconds;
    }
    // Stored only after the comparisons above, which need the previous readings.
    _failing = failing;
    _unreadable = unreadable;
    if (!failing && _hideAt > 0 && now >= _hideAt) {
        _hideAt = 0;
        Plate->Alpha = 0;
    }
}

void SaveTroubleNotice::Show(const Term& term) {
    Message->SetTerm(term);
    Plate->Alpha = 1;
    // Cancels a pending hide, so a trouble that starts within the four seconds of a recovered line
    // keeps its own line up.
    _hideAt = 0;
}

}  // namespace game
