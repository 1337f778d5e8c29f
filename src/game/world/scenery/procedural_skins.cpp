/*
 * Holds the data from which endless scenery is built: ground sections that join edge to edge, and
 * weighted sprites that are scattered with gaps. Describe ties each field to its name, and Check
 * rejects values with which filling would never end or a random pick would have nothing to choose
 * from. The group lookups share one filter, while the random picks read the lists directly and so
 * rely on the conditions in Check.
 */
#include "game/world/scenery/procedural_skins.h"

#include <algorithm>
#include <iterator>

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "framework/core/math/math_helper.h"

namespace game {

REGISTER_TYPE(ProceduralTextureStripSkin);
REGISTER_TYPE(ProceduralScatterSkin);

void ProceduralSectionTexture::Describe(Fields& f) {
    f.Required("Texture", Texture);
    f("LeftEdgeCompatibilityGroup", LeftEdgeCompatibilityGroup);
    f("RightEdgeCompatibilityGroup", RightEdgeCompatibilityGroup);
}

void ProceduralTextureStripSkin::Describe(Fields& f) {
    f("Sections", Sections)("GapSize", GapSize);
}

void ProceduralTextureStripSkin::Check() const {
    Require(!Sections.empty(), "Sections must not be empty");
    // Zero is allowed here, unlike in the scatter skin, because the sections themselves have width
    // and move the strip on. Min and Max are tested separately, since nothing here says that Min
    // is the smaller.
    Require(GapSize.Min >= 0 && GapSize.Max >= 0, "GapSize must not be negative");
    // A section that takes no room would never carry the strip past the left edge.
    for (const ProceduralSectionTexture& section : Sections) {
        Require(section.Texture && section.Texture->Size.x > 0, "every section's Texture must be wider than 0");
    }
}

// The result is a list of copies, empty when no section has this group on its left edge.
std::vector<ProceduralSectionTexture> ProceduralTextureStripSkin::GetSectionsByLeftCompatibilityGroup(int group) const {
    return SectionsWith(&ProceduralSectionTexture::LeftEdgeCompatibilityGroup, group);
}

std::vector<ProceduralSectionTexture> ProceduralTextureStripSkin::GetSectionsByRightCompatibilityGroup(
    int group) const {
    return SectionsWith(&ProceduralSectionTexture::RightEdgeCompatibilityGroup, group);
}

// Needs a non-empty Sections, as Check requires. The result is a reference, so don't keep it
// across a change to Sections.
const ProceduralSectionTexture& ProceduralTextureStripSkin::GetRandomSection() const {
    return Random::Shared().Pick(Sections);
}

// The member pointer chooses which edge is compared, so both public lookups share this one loop
// and keep the order of Sections.
std::vector<ProceduralSectionTexture> ProceduralTextureStripSkin::SectionsWith(int ProceduralSectionTexture::* edge,
                                                                               int group) const {
    std::vector<ProceduralSectionTexture> found;
    std::ranges::copy_if(Sections, std::back_inserter(found),
                         [&](const auto& section) { return section.*edge == group; });
    return found;
}

void SpriteWithChance::Describe(Fields& f) {
    f.Required("Sprite", Sprite)("Chance", Chance);
}

void ProceduralScatterSkin::Describe(Fields& f) {
    f("SpritesWithChances", SpritesWithChances)("ClusterChance", ClusterChance);
    f("GapSizeInsideCluster", GapSizeInsideCluster)("GapSizeBetweenClusters", GapSizeBetweenClusters);
}

void ProceduralScatterSkin::Check() const {
    Require(!SpritesWithChances.empty(), "SpritesWithChances must not be empty");
    // Without gaps the scatter would never be done filling its rectangle.
    Require(GapSizeInsideCluster.Min > 0 && GapSizeInsideCluster.Max > 0 && GapSizeBetweenClusters.Min > 0 &&
                GapSizeBetweenClusters.Max > 0,
            "Gaps must be above 0");
}

// Chances are relative and need not add up to 1: with 1 and 3, the second sprite comes up about
// three times in four.
std::shared_ptr<Sprite> ProceduralScatterSkin::GetRandomSprite() const {
    // Kept from one piece of scenery to the next, so that placing one allocates nothing.
    static std::vector<float> weights;
    // The buffer is shared by all scatter skins, so weights left from the last call must go first.
    // Index i then belongs to entry i of SpritesWithChances, which the lookup below depends on.
    weights.clear();
    std::ranges::transform(SpritesWithChances, std::back_inserter(weights), &SpriteWithChance::Chance);
    return SpritesWithChances.at(MathHelper::RandomWeighted(weights)).Sprite;
}

}  // namespace game
