#pragma once

#include <memory>
#include <vector>

#include "engine/core/described.h"
#include "framework/core/math/min_max_pair.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

// A piece of ground. It fits to the left of those whose left group is its right one; group 0 is a free edge.
struct ProceduralSectionTexture {
    void Describe(Fields& f);

    std::shared_ptr<Sprite> Texture;
    int LeftEdgeCompatibilityGroup = 0;
    int RightEdgeCompatibilityGroup = 0;
};

// The pieces that an endless strip of ground is made from.
class ProceduralTextureStripSkin : public Described {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // In the order of Sections.
    std::vector<ProceduralSectionTexture> GetSectionsByLeftCompatibilityGroup(int group) const;
    std::vector<ProceduralSectionTexture> GetSectionsByRightCompatibilityGroup(int group) const;
    const ProceduralSectionTexture& GetRandomSection() const;

    std::vector<ProceduralSectionTexture> Sections;
    // Between free edges.
    MinMaxPair GapSize{100, 500};

private:
    std::vector<ProceduralSectionTexture> SectionsWith(int ProceduralSectionTexture::* edge, int group) const;
};

struct SpriteWithChance {
    void Describe(Fields& f);

    std::shared_ptr<engine::Sprite> Sprite;
    // A weight among the others.
    float Chance = 1;
};

// The single things that are sprinkled over scrolling scenery, and how closely.
class ProceduralScatterSkin : public Described {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    std::shared_ptr<Sprite> GetRandomSprite() const;

    std::vector<SpriteWithChance> SpritesWithChances;
    float ClusterChance = 0.8f;
    MinMaxPair GapSizeInsideCluster{10, 30};
    MinMaxPair GapSizeBetweenClusters{20, 100};
};

}  // namespace game
