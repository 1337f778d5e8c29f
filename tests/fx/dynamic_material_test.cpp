/*
 * Draws pictures with a DynamicMaterial and compares the pixels, the material in use and the
 * colours with what the settings call for. One test works out each expected colour on the CPU and
 * compares it with a screenshot. The others follow which material the Image holds: a shared one
 * where the settings allow it, or one of its own. Shared materials are recognised by pointer, so a
 * copy with equal values would fail.
 */
#include "fx/materials/dynamic_material.h"

#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "fx/animation/shiny_animator.h"
#include "fx/core/resources.h"
#include "support/pixels.h"
#include "support/touch_test.h"

namespace test {
namespace {

using fx::DynamicMaterial;

float Luma(Vec3 color) {
    return glm::dot(color, Vec3(0.3f, 0.59f, 0.11f));
}
// The luma weights add up to 1, so adding one amount to all three channels moves the luma by just
// that amount and keeps the differences between channels.
Vec3 WithLuma(Vec3 color, float luma) {
    return color + (luma - Luma(color));
}
// Chooses for each channel separately, and exactly 0.5 counts as light. With the swatch as
// chooser, red at 0.8 takes the light formula, green at 0.3 and blue at 0.4 the dark one.
Vec3 ByHalf(Vec3 chooser, Vec3 whereDark, Vec3 whereLight) {
    return glm::mix(whereDark, whereLight, glm::step(0.5f, chooser));
}

class DynamicMaterialTest : public TouchTest {
protected:
    // The fields go into the DynamicMaterial itself, while more adds whole components beside it on
    // the same object.
    Ref<DynamicMaterial> Picture(const std::string& fields, const std::string& more = "") {
        const std::string yaml =
            fmt::format("components: {{Image: {{}}, fx.DynamicMaterial: {{{}}}, {}}}", fields, more);
        return Make(yaml)->GetComponent<DynamicMaterial>();
    }
    static std::shared_ptr<Material> Shown(const Ref<DynamicMaterial>& picture) {
        return picture->GetComponent<Image>()->GetMaterial();
    }
};

TEST_F(DynamicMaterialTest, DrawsEveryColourOperationAndBlendModeByItsFormula) {
    // Has to match the colour of the Base image drawn behind the swatches below.
    const Vec3 base = Vec3(0x59, 0x99, 0xb3) / 255.0f;
    const Vec3 top = Vec3(0xcc, 0x4d, 0x66) / 255.0f;  // the colour of swatch.svg
    const Vec3 grey(Luma(top));
    // The spread between the largest and smallest channel, base over top: 90 / 127, about 0.71.
    // Multiplying top by it gives top the spread of base, and dividing base by it does the
    // reverse, as the Hue and Saturation modes need.
    const float chromaRatio = (base.z - base.x) / (top.x - top.y);
    const auto layer = [](const char* mode) { return fmt::format("FastBlendModes: false, _BlendMode: {}", mode); };
    // Positive settings act more strongly than negative ones: a brightness of 0.1 multiplies by
    // 1.5, but -0.2 by 0.8. The fast Overlay uses the dark formula throughout: for green it gives
    // 2 * 0.6 * 0.3 = 0.36, where the full mode, with base above 0.5, gives about 0.44. HardMix is
    // 1 where base and top add up to at least 1: red 1.15 and blue 1.10 do, green 0.90 does not.
    const std::pair<std::string, Vec3> cases[] = {
        {"", top},
        {"Color: [0.5, 1, 0]", top * Vec3(0.5f, 1, 0)},
        {"Color: [0, 1, 1, 0.5]", (top * Vec3(0, 1, 1) + base) / 2.0f},
        {"Color: [0.5, 1, 1], MaskEnabled: true", top * Vec3(0.5f, 1, 1)},
        {"Color: [0.5, 1, 1], BrightnessAddictive: 0.2", top * Vec3(0.5f, 1, 1) + 0.2f},
        {"BrightnessMultiply: 0.1", top * 1.5f},
        {"BrightnessMultiply: -0.2", top * 0.8f},
        {"Saturation: -0.5", (top + grey) / 2.0f},
        {"Saturation: 0.1", top + (top - grey) * 0.3f},
        {"Contrast: 0.05", (top - 0.5f) * 1.5f + 0.5f},
        {"Contrast: -0.5", (top - 0.5f) * 0.5f + 0.5f},
        {"Hue: 0.66667", {top.z, top.x, top.y}},
        {"BlendMode: NoAlpha", top * top},
        {"BlendMode: NoAlpha, Saturation: -1", grey * grey},
        {"BlendMode: Additive, Color: [1, 1, 1, 0.5]", base + top / 2.0f},
        {"BlendMode: Additive, Saturation: -1, MaskEnabled: true", base + grey},
        {"BlendMode: Multiply, Color: [1, 1, 1, 0.5]", base * (top + 1.0f) / 2.0f},
        {"BlendMode: Multiply, Saturation: -1", base * grey},
        {"BlendMode: Overlay", 2.0f * base * top},
        {"BlendMode: Overlay, Saturation: -1, MaskEnabled: true", 2.0f * base * grey},
        {layer("Darken"), glm::min(base, top)},
        {layer("Multiply"), base * top},
        {layer("ColorBurn"), 1.0f - (1.0f - base) / top},
        {layer("LinearBurn"), base + top - 1.0f},
        {layer("DarkerColor"), top},
        {layer("Lighten"), glm::max(base, top)},
        {layer("Screen"), 1.0f - (1.0f - base) * (1.0f - top)},
        {layer("ColorDodge"), base / (1.0f - top)},
        {layer("LinearDodge"), base + top},
        {layer("LighterColor"), base},
        {layer("Overlay"), ByHalf(base, 2.0f * base * top, 1.0f - 2.0f * (1.0f - base) * (1.0f - top))},
        {layer("SoftLight"), base + (2.0f * top - 1.0f) * base * (1.0f - base)},
        {layer("HardLight"), ByHalf(top, 2.0f * base * top, 1.0f - 2.0f * (1.0f - base) * (1.0f - top))},
        {layer("VividLight"), ByHalf(top, 1.0f - (1.0f - base) / (2.0f * top), base / (2.0f - 2.0f * top))},
        {layer("LinearLight"), base + 2.0f * top - 1.0f},
        {layer("PinLight"), glm::clamp(base, 2.0f * top - 1.0f, 2.0f * top)},
        {layer("HardMix"), {1, 0, 1}},
        {layer("Difference"), glm::abs(base - top)},
        {layer("Exclusion"), 0.5f - 2.0f * (base - 0.5f) * (top - 0.5f)},
        {layer("Subtract"), base - top},
        {layer("Divide"), base / top},
        {layer("Hue"), WithLuma(top * chromaRatio, Luma(base))},
        {layer("Saturation"), WithLuma(base / chromaRatio, Luma(base))},
        {layer("Color"), WithLuma(top, Luma(base))},
        {layer("Luminosity"), WithLuma(base, Luma(top))},
        {layer("Multiply") + ", Saturation: -1, Color: [1, 1, 1, 0.5]", base * (grey + 1.0f) / 2.0f},
    };

    // All side by side in one picture, which also shows that objects with a shared material keep their own tints.
    const Ref<SceneObject> canvas = MakeCanvas(R"({Base: {anchor: stretch, components: {Image: {Color: "#5999b3"}}}})");
    std::vector<Ref<SceneObject>> swatches;
    for (const auto& [fields, expected] : cases) {
        // Rows are 38 apart and 30 high, so they do not overlap. ssize is signed, which matters
        // from the 25th row on, where 900 - 38 * 24 = -12; an unsigned size would wrap round.
        swatches.push_back(Make(fmt::format("{{at: [0, {}], size: [200, 30], components: {{Image: {{Sprite: "
                                            "test/fx/swatch.svg}}, fx.DynamicMaterial: {{{}}}}}}}",
                                            900 - 38 * std::ssize(swatches), fields),
                                canvas));
    }
    RunFrames();
    const Bitmap picture = Screenshot();
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const glm::ivec2 spot = ScreenSpot(swatches[i]).Point;
        // Some formulas leave the range from 0 to 1, such as LinearBurn with a green of about
        // -0.1, so the comparison relies on the conversion to Color32 to bring them back as the
        // screen does.
        const Color32 expected = Color{cases[i].second.x, cases[i].second.y, cases[i].second.z};
        EXPECT_THAT(picture.At(spot.x, spot.y),
                    IsColor(fmt::format("#{:02x}{:02x}{:02x}", expected.R, expected.G, expected.B)))
            << cases[i].first;
    }
}

TEST_F(DynamicMaterialTest, SharesMaterialsWhereItCanAndKeepsItsOwn) {
    EXPECT_EQ(Shown(Picture("")), Material::Default()) << "drawn as a plain picture is, in its call";
    EXPECT_EQ(Shown(Picture("Color: '#f00'")), fx::FindResource<Material>("Materials/Tint/AlphaTint"));
    EXPECT_EQ(Shown(Picture("MaskEnabled: true")), fx::FindResource<Material>("Materials/Tint/Mask/AlphaMask"));

    const Ref<DynamicMaterial> picture = Picture("FastBlendModes: false");
    const std::shared_ptr<Material> own = Shown(picture);
    // With the full blend modes each picture gets a material of its own, even when the settings
    // are equal.
    EXPECT_NE(own, Shown(Picture("FastBlendModes: false")));
    picture->SetBlendMode(fx::BlendModeFast::LayerMode::Darken);
    RunFrames();
    EXPECT_EQ(Shown(picture), own);
    // The mode is changed within the same material, and the keyword of the earlier mode must be
    // gone, not merely joined by the new one.
    EXPECT_THAT(own->Keywords().Enabled, testing::ElementsAre("BLENDMODES_MODE_DARKEN"));
    picture->SetEnabled(false);
    EXPECT_EQ(Shown(picture), Material::Default());
}

TEST_F(DynamicMaterialTest, AColourCodeCountsUpToItsFault) {
    // Values before the fault are kept and the rest stay at their defaults. In the last code "1x"
    // stops the reading, so the valid 2 and the closing On are lost too. The second code is one
    // field short and leaves Alpha and 0 instead of its own Additive and 0.5.
    const std::pair<const char*, const char*> cases[] = {
        {"Off|darken|0.5|FF000080|1|2|3|4|On", "Off|Darken|0.5|FF000080|1|2|3|4|On"},
        {"On|Additive|0.5|FFFFFFFF|0|0|0|0", "On|Alpha|0|FFFFFFFF|0|0|0|0|Off"},
        {"Off|Additive|0.5|FFFFFFFF|0|0|0|0|On", "Off|Screen|0|FFFFFFFF|0|0|0|0|Off"},
        {"On|Multiply|0.5|FFFFFFFF|1x|2|0|0|On", "On|Multiply|0.5|FFFFFFFF|0|0|0|0|Off"},
    };
    for (const auto& [code, result] : cases) {
        EXPECT_EQ(Picture(fmt::format("ColorCode: '{}'", code))->GetColorCode(), result);
    }
}

TEST_F(DynamicMaterialTest, AdoptsAColourFromOutsideWithinASecond) {
    const Ref<DynamicMaterial> picture = Picture("");
    // Makes the change well after the start, so that the picture has to notice it while running.
    // The 1.05 s that follow are just over the second it is allowed.
    RunSeconds(1.5);
    picture->GetComponent<Image>()->SetColor(Color::Black());
    RunSeconds(1.05);
    EXPECT_EQ(picture->GetColor(), Color::Black());
}

TEST_F(DynamicMaterialTest, AGroupRecoloursAllButTheIgnoredAndGivesTheirColoursBack) {
    const Ref<SceneObject> group =
        Make(R"({components: {fx.DynamicMaterialGroup: {Color: "#f00", IgnoreSceneObjects: [B]}},
        children: {A: {components: {Image: {Color: "#000"}}}, B: {components: {Image: {}}}}})");
    const auto colorOf = [&](const char* child) { return group->Find(child)->GetComponent<Image>()->GetColor(); };
    // A takes the group's red, while B is on the ignore list and stays white. Switching the group
    // off has to restore A's own black, not the white default.
    EXPECT_EQ(colorOf("A"), (Color{1, 0, 0}));
    EXPECT_EQ(colorOf("B"), Color::White());
    group->SetActive(false);
    EXPECT_EQ(colorOf("A"), Color::Black());
}

// Between its sweeps a shine is drawn with the canvas's own material, that of every plain picture, and so shares their
// draw call (the level's card took two more while its star did not shine).
TEST_F(DynamicMaterialTest, AShineCostsAMaterialOnlyWhileItPasses) {
    const std::uint64_t plain = Material::Default()->Fingerprint();
    const auto picture = Picture("", "fx.ShinyAnimator: {GlobalTimeSettings: {Duration: 0.2, Delay: 0.4}}");
    // One cycle lasts 0.2 + 0.4 = 0.6 s. The checks fall at 0.1 s, during the sweep, and at 0.4 s,
    // during the pause; the last 0.2 s bring the second round to the same point of the next cycle.
    for (int cycle = 0; cycle < 2; ++cycle) {
        RunSeconds(0.1);
        EXPECT_TRUE(Shown(picture)->IsKeywordEnabled("SHINY"));
        EXPECT_EQ(Shown(picture)->GetTexture("_MainTex2"),
                  fx::ShinyShared::Instance().GetTexture(fx::ShinyType::CLASSIC));
        RunSeconds(0.3);
        EXPECT_EQ(Shown(picture), Material::Default());
        RunSeconds(0.2);
    }
    EXPECT_EQ(Material::Default()->Fingerprint(), plain) << "the shine's values went into everyone's material";
}

TEST_F(DynamicMaterialTest, AShineRemembersACustomTexture) {
    const auto shine = Picture("", "fx.ShinyAnimator: {_ShinyType: TOP, ShinyTexture: test/fx/stripes.svg}")
                           ->GetComponent<fx::ShinyAnimator>();
    const auto custom = shine->ShinyTexture;
    // Giving a texture turns the type to CUSTOM, even though the YAML asks for TOP.
    EXPECT_EQ(shine->Type, fx::ShinyType::CUSTOM);
    // TOP puts its own texture in the field, so going back to CUSTOM works only if the shine has
    // kept the custom one elsewhere.
    for (const fx::ShinyType type : {fx::ShinyType::TOP, fx::ShinyType::CUSTOM}) {
        shine->Type = type;
        shine->SetAllValues();
        EXPECT_EQ(shine->ShinyTexture == custom, type == fx::ShinyType::CUSTOM);
    }
}

}  // namespace
}  // namespace test
