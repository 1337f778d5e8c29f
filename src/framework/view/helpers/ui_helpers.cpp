#include "framework/view/helpers/ui_helpers.h"

#include "engine/core/clock.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace framework {
namespace {

void SetTouchable(CanvasGroup& group, bool touchable) {
    group.Interactable = touchable;
    group.BlocksRaycasts = touchable;
}

Tween Fade(CanvasGroup& group, bool visible, float seconds, Ease ease) {
    return TweenField(group, group.Alpha, visible ? 1 : 0, seconds).SetEase(ease);
}

}  // namespace

void SetVisible(CanvasGroup& group, bool visible) {
    KillTweens(group);
    SetTouchable(group, visible);
    group.Alpha = visible ? 1 : 0;
}

void SetVisible(CanvasGroup& group, bool visible, float seconds, Ease ease) {
    KillTweens(group);
    SetTouchable(group, visible);
    Fade(group, visible, seconds, ease);
}

Tween TweenVisible(CanvasGroup& group, bool visible, float seconds, Ease ease) {
    return Fade(group, visible, seconds, ease).OnStart({&group, [&group, visible] { SetTouchable(group, visible); }});
}

void SetSpriteOrHide(Image& image, std::shared_ptr<Sprite> sprite) {
    image.SetEnabled(sprite != nullptr);
    image.SetSprite(std::move(sprite));
}

Vec3 GetCanvasPosition(const Transform& transform) {
    const Ref<Canvas> canvas = transform.GetComponentInParent<Canvas>();
    return canvas ? canvas->GetTransform().InverseTransformPoint(transform.Position()) : Vec3(0);
}

Routine EmitParticlesOverTime(Ref<ParticleSystem> system, int count, float seconds) {
    int emitted = 0;
    for (float progress = 0; progress < 1 && system; progress += Time::Delta() / seconds) {
        const int due = RoundToInt(progress * static_cast<float>(count));
        system->Emit(due - emitted);
        emitted = due;
        co_await NextFrame();
    }
}

}  // namespace framework
