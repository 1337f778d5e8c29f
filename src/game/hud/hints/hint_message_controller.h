#pragma once

#include "engine/locale/term.h"
#include "game/prelude.h"

namespace engine {
class Canvas;
class Localize;
class Text;
}  // namespace engine

namespace game {

// One floating hint. It drifts to the middle of the screen, so that a hint from the edge can be read whole, and its
// animation ends by calling Despawn.
class HintMessageController : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    void SetTerm(const Term& term);
    void SetColor(Color color);
    void SetSortingLayer(int layer);
    void Despawn();

    Ref<Localize> MessageLocalize;
    Ref<Text> MessageText;
    Ref<Transform> MessageTransform;
    Ref<Canvas> MessageCanvas;
    // The share of the remaining way that it covers each frame.
    float LerpToCenterParameter = 0;

private:
    void LateUpdate() override;
};

}  // namespace game
