#pragma once

#include <memory>

#include "engine/locale/term.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
class Localize;
}  // namespace engine

namespace game {

class ConfirmationWindowSetup;

// Tells the player, calmly, when progress is not reaching the disk: a line that stays while saves fail and says when
// they work again, and a window at the start when the save folder cannot be written to at all or holds saves that
// this device cannot open. Play goes on meanwhile, and the saves are tried again by themselves.
class SaveTroubleNotice : public Component {
public:
    // How long "saved again" stays, in real seconds.
    static constexpr double RecoveredSeconds = 4;

    void Describe(Fields& f) override;

    Ref<CanvasGroup> Plate;
    Ref<Localize> Message;
    Term FailingTerm;
    Term RecoveredTerm;
    // While a save file that could not be read is left alone, and its record plays on defaults.
    Term UnreadableTerm;
    std::shared_ptr<ConfirmationWindowSetup> CannotSaveWindow;
    std::shared_ptr<ConfirmationWindowSetup> ForeignSavesWindow;

private:
    void Start() override;
    void Update() override;
    void Show(const Term& term);

    bool _failing = false;
    bool _unreadable = false;
    double _hideAt = 0;
    double _nextCheck = 0;
};

}  // namespace game
