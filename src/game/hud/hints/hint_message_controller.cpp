/*
 * Dresses a pooled hint with its term, colour and sorting layer, pulls it towards the middle every
 * frame and gives it back to the pool. The text parts are optional and skipped when unset.
 */
#include "game/hud/hints/hint_message_controller.h"

#include "engine/core/fields.h"
#include "engine/core/methods.h"
#include "engine/locale/localize.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "game/world/pools/pools.h"

namespace game {

REGISTER_TYPE(HintMessageController);

void HintMessageController::Describe(Fields& f) {
    f("MessageLocalize", MessageLocalize)("MessageText", MessageText)("LerpToCenterParameter", LerpToCenterParameter);
    f.Required("MessageTransform", MessageTransform).Required("MessageCanvas", MessageCanvas);
}

void HintMessageController::DescribeMethods(Methods& m) {
    // Registered by name so that the animation can call it.
    m("Despawn", this, &HintMessageController::Despawn);
}

void HintMessageController::SetTerm(const Term& term) {
    if (MessageLocalize) MessageLocalize->SetTerm(term);
}

void HintMessageController::SetColor(Color color) {
    if (MessageText) MessageText->SetColor(color);
}

void HintMessageController::SetSortingLayer(int layer) {
    MessageCanvas->SortingLayer = layer;
}

void HintMessageController::Despawn() {
    Pools::HintMessages().Despawn(Object());
}

void HintMessageController::LateUpdate() {
    Vec3 position = MessageTransform->Position();
    // Only x changes, and 0 is the middle: with a parameter of 0.1, x goes from 100 to 90, then
    // 81. A parameter of 0 leaves the hint in place.
    position.x = Lerp(position.x, 0, LerpToCenterParameter);
    MessageTransform->SetPosition(position);
}

}  // namespace game
