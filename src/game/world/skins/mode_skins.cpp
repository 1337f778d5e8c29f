/*
 * Registers the modes' skins, picks the templates of planes, and tints the new-unit window for
 * gems. Tinting also turns off the switchers on the tinted parts, so a window reskinned for a gem
 * must be unreskinned before it can follow the mode's colours again.
 */
#include "game/world/skins/mode_skins.h"

#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/world/skins/element_switchers.h"
#include "game/world/views/plane_view.h"

namespace game {
namespace {

constexpr float GemTintAlpha = 0.4f;
constexpr Color GemShade = Color::Black().WithA(0.8f);

// Expects every part of the backdrop to be set; those without a switcher are passed over.
void EnableSwitchers(const NewUnitBackdrop& backdrop, bool enabled) {
    std::vector<Ref<Component>> tinted{backdrop.BgBase, backdrop.BgGradient, backdrop.GlowParticles};
    tinted.insert(tinted.end(), backdrop.GlowImages.begin(), backdrop.GlowImages.end());
    for (const Ref<Component>& component : tinted) {
        if (const auto switcher = component->GetComponent<AGameModeElementSwitcher>()) switcher->SetEnabled(enabled);
    }
}

}  // namespace

REGISTER_TYPE(GameModeSkin);
REGISTER_TYPE(NeonGameModeSkin);
REGISTER_TYPE(TrucksGameModeSkin);
REGISTER_TYPE(PlaneGameModeSkin);
REGISTER_TYPE(SportsGameModeSkin);
REGISTER_TYPE(BurgerGameModeSkin);
REGISTER_TYPE(AnimalsGameModeSkin);
REGISTER_TYPE(GemsGameModeSkin);

namespace {

// Keeps an unset view from being asked for its object.
Ref<SceneObject> ObjectOf(const Ref<APlaneView>& view) {
    return view ? Ref<SceneObject>(view->Object()) : nullptr;
}

}  // namespace

Ref<SceneObject> PlaneGameModeSkin::GetUnitTemplateInSlot(const AUnitSkinDefinition& unit) const {
    const auto* plane = dynamic_cast<const PlaneSkinDefinition*>(&unit);
    // The cast gives null for a unit that is not a plane, and a plane without a Body is answered
    // the same way.
    return plane && plane->Body ? ObjectOf(plane->Body->BodyTemplate) : nullptr;
}

Ref<SceneObject> PlaneGameModeSkin::GetUnitTemplateOnTrack(const AUnitSkinDefinition& unit) const {
    const auto* plane = dynamic_cast<const PlaneSkinDefinition*>(&unit);
    return plane && plane->Body ? ObjectOf(plane->Body->TopBodyTemplate) : nullptr;
}

void GemsGameModeSkin::Describe(Fields& f) {
    OwnTemplateSkin::Describe(f);
    f("BuildAnimTemplate", _buildAnimTemplate);
}

void GemsGameModeSkin::ReskinNewUnitDiscoveredWindow(const AUnitSkinDefinition& unit,
                                                     const NewUnitBackdrop& backdrop) const {
    const auto* gem = dynamic_cast<const GemSkinDefinition*>(&unit);
    // For any other unit the window keeps its colours and its switchers stay as they are.
    if (!gem) return;

    // Replaces the gem's own alpha, so all gems tint equally strongly whatever content gives.
    const Color tint = gem->PrimaryColor.WithA(GemTintAlpha);
    backdrop.BgBase->SetColor(GemShade);
    backdrop.BgGradient->SetColor(tint);
    for (const Ref<Image>& glow : backdrop.GlowImages) glow->SetColor(tint);
    backdrop.GlowParticles->StartColor = tint;
    // Or they would put the mode's colours back as the window shows.
    EnableSwitchers(backdrop, false);
}

// Does not put the colours back itself: a switcher that is enabled again applies nothing until the
// window is next shown or the mode changes.
void GemsGameModeSkin::UnReskinNewUnitDiscoveredWindow(const NewUnitBackdrop& backdrop) const {
    EnableSwitchers(backdrop, true);
}

}  // namespace game
