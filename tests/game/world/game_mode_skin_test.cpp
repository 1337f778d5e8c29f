/*
 * Checks what a mode's skin answers when asked for units, sprites, terms and formatted bonuses,
 * and how scene components repaint themselves from the current skin. The fixture defines a small
 * gems skin and a mode built on it. Some tests load a skin and query it directly; others start a
 * mode, build a scene and change to gems. The scene tests call OnShowView by hand before they
 * expect anything of the switchers.
 */
#include "engine/locale/localize.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "framework/view/views/parent_view_behaviour.h"
#include "game/world/skins/current_skin.h"
#include "game/world/skins/element_switchers.h"
#include "game/world/skins/mode_skins.h"
#include "game/world/views/colorized_effect.h"
#include "support/model_test.h"

namespace test {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

// Asks the current skin for an override of this very term on every call, so the answer changes
// with the mode and nothing has to be refreshed here. Without an override the term is empty.
class ModeWord : public AGameModeTerm {
    Term CurrentTerm() const override { return CurrentSkin()->GetTermOverride(*this).value_or(""); }
};
REGISTER_TYPE(ModeWord);

class GameModeSkinTest : public ModelTest {
protected:
    GameModeSkinTest() {
        Define("accent", "type: GameModeColorID");
        // Has no entry in the gems skin's colours, so a switcher that asks for it finds nothing.
        Define("unlisted", "type: GameModeColorID");
        Define("emblem", "type: GameModeSpriteID");
        Define("word", "type: ModeWord");
        // Several lists hold an edge case that a test reads back: a colour without a key, boxes
        // with just one of their two sprites, and Nitro listed twice, where the first entry
        // counts. The word is overridden twice as well, but there the later entry counts, and the
        // empty set after it does not hide it.
        Define("gems", R"(
            type: GemsGameModeSkin
            EventGameModePrefix: gems
            UnitSkins: [{Number: 1, DisplayName: UI/OK, PrimaryColor: "#0000ff"}]
            GameModeColors: [{Value: "#0000ff"}, {Key: accent, Value: "#ff0000"}]
            GameModeSprites: [{Key: emblem, Value: ui/art/icons/star.svg}]
            BoxSkins: [{ClosedSprite: ui/art/icons/lock.svg}, {OpenSprite: ui/art/icons/gift.svg}]
            UpgradeSkins:
              - {UpgradeType: Nitro, Sprite: ui/art/icons/nitro.svg}
              - {UpgradeType: Nitro, Sprite: ui/art/icons/flame.svg}
            TermOverrides:
              - {Overrides: [{TermToOverride: word, Override: UI/No}]}
              - {Overrides: [{TermToOverride: word, Override: UI/Yes}]}
              - {})");
        // Differs from the cars mode in its skin alone, so what changes after ChangeToGems comes
        // from the skin.
        Define("gems_mode", "{base: modes/cars/mode, GameModeSkin: gems}");
    }

    static std::shared_ptr<Sprite> Icon(const std::string& name) {
        return Assets::Load<Sprite>("ui/art/icons/" + name + ".svg");
    }
    static std::shared_ptr<AGameModeSkin> Skin(const std::string& path) { return Assets::Load<AGameModeSkin>(path); }
    void ChangeToGems() { ChangeMode(Assets::Load<GameModeDefinition>("gems_mode")); }
};

TEST_F(GameModeSkinTest, LookUpsWrapClampOrComeBackEmpty) {
    const auto cars = Skin("modes/cars/skin");
    // Levels count from 1 and wrap after 40 units: 83 gives (83 - 1) % 40 = 2, the third unit.
    // Levels below 1 take the first unit instead of wrapping backwards.
    for (const auto& [level, number] : {std::pair{-3, 1}, {0, 1}, {40, 40}, {41, 1}, {83, 3}}) {
        EXPECT_EQ(cars->GetUnitSkinByLevel(level)->Number, number) << level;
    }
    // Indices clamp to 0..2 here; wrapping would turn 99 into 99 % 3 = 0.
    EXPECT_EQ(cars->GetTimeSkipSpriteByIndex(-5), cars->GetTimeSkipSpriteByIndex(0));
    EXPECT_EQ(cars->GetTimeSkipSpriteByIndex(99), cars->GetTimeSkipSpriteByIndex(2));

    const auto gems = Skin("gems");
    // Quality clamps to the two boxes, and a box that lacks one sprite shows its other one in both
    // states.
    EXPECT_EQ(gems->GetBoxSkinByQuality(-1).OpenSprite(), Icon("lock"));
    EXPECT_EQ(gems->GetBoxSkinByQuality(2).ClosedSprite(), Icon("gift"));
    EXPECT_EQ(gems->GetUpgradeSkinByType(UpgradeType::Nitro).Sprite, Icon("nitro"));
    // A missing upgrade gives an entry without a sprite, not an error. Likewise an empty sprite
    // list, which has no index to clamp to, gives an empty result.
    EXPECT_FALSE(gems->GetUpgradeSkinByType(UpgradeType::Track).Sprite);
    EXPECT_FALSE(gems->GetTimeSkipSpriteByIndex(0));
    EXPECT_FALSE(gems->GetRoofNumber(*gems->GetUnitSkinByLevel(1)));
}

TEST_F(GameModeSkinTest, ASkinHasNoViewForAnotherModesUnit) {
    const auto car = Skin("modes/cars/skin")->GetUnitSkinByLevel(1);
    EXPECT_FALSE(NeonGameModeSkin().GetUnitTemplateInSlot(*car));
    EXPECT_TRUE(NeonGameModeSkin().GetUnitTemplateOnTrack(*car));
    EXPECT_FALSE(GameModeSkin().GetUnitTemplateOnTrack(PuppetSkinDefinition()));
}

TEST_F(GameModeSkinTest, PuppetsShareAViewAndTrailAPalerJersey) {
    Define("puppet", "{}");
    Define("sports", R"(
        type: SportsGameModeSkin
        SharedUnitTemplate: /puppet
        UnitSkins: [{Number: 9, DisplayName: UI/OK, JerseyColor: {Color: "#ff0000"}, SpriteFront: ui/art/icons/star.svg}]
        BoxSkins: [{}])");
    const auto puppet = Skin("sports")->GetUnitSkinByLevel(1);
    EXPECT_EQ(Skin("sports")->GetUnitTemplateOnTrack(*puppet), Assets::FindTemplate("puppet"));
    // The puppet defines no top sprite, so the front one stands in.
    EXPECT_EQ(puppet->SpriteTop(), Icon("star"));
    // The trail is the jersey moved 22.5% towards white: red stays 1, the other channels go from 0
    // to 0.225.
    EXPECT_EQ(puppet->GetTurboTrailColor(), (Color{1, 0.225f, 0.225f}));
}

TEST_F(GameModeSkinTest, PrestigeBonusesReadWithSignAndUnit) {
    using enum PrestigeUpgradeType;
    // Discounts are stored as positive fractions and shown with a minus. The sign is chosen after
    // rounding, so 0.004 reads "0%" and not "-0%", and 12.5 becomes 12, not 13.
    const std::tuple<PrestigeUpgradeType, float, std::string> cases[] = {
        {EarningsPercentage, 0.15f, "+15%"},
        {UnitPriceDiscount, 0.074f, "-7%"},
        {UpgradesDiscount, 0, "0%"},
        {UpgradesDiscount, 0.004f, "0%"},
        {Speed, 0.125f, "+12%"},
        {TurboTime, 30, "+30s"},
        {FreeDiamondsBonusAmount, 2, "+2"},
    };
    for (const auto& [type, value, text] : cases) EXPECT_EQ(FormatPrestigeUpgradeValue(type, value), text);

    StartMode();
    // Seconds keep their plus even at zero, unlike percentages.
    EXPECT_EQ(CurrentSkin()->GetPrestigeUpgradeValueFormatted(Autoplay), "+0s");
    EXPECT_EQ(CurrentSkin()->GetPrestigeUpgradeValueFormatted(PrestigeUpgradeType{10}), "");
}

TEST_F(GameModeSkinTest, SwitchersFollowTheModeWhileTheyAreShown) {
    StartMode();
    const Ref<SceneObject> root = Make(R"(
        components: {ParentViewBehaviour: {}}
        children:
          Shown: {components: {Image: {}, GameModeColorSwitcher: {ColorID: accent}, GameModeSpriteSwitcher: {SpriteID: emblem}}}
          Hidden: {components: {Image: {}, GameModeColorSwitcher: {ColorID: accent}}}
          Other: {components: {Image: {}, GameModeColorSwitcher: {ColorID: unlisted}, GameModeColorSwitcher#2: {}}}
          Part: {components: {Image: {}, UnitMaterialComponent: {}, GameModeUnitMaterialColorSwitcher: {ColorID: accent}}}
          Price: {components: {Image: {}, GameModeCurrencyIconSwitcher: {GameModeCurrencyID: Rare}}}
          Word:
            components:
              Text: {}
              Localize: {}
              GameModeLocalizeTermSwitcher: {TermID: {Term: UI/OK, OverrideByGameMode: true, Override: word}})");
    const auto image = [&](std::string_view name) { return root->Find(name)->GetComponent<Image>(); };
    const Ref<Localize> word = root->GetComponentInChildren<Localize>();
    root->GetComponent<ParentViewBehaviour>()->OnShowView(nullptr);
    EXPECT_EQ(image("Price")->GetSprite(), Assets::Load<Sprite>("ui/art/currency/diamond.svg"));
    EXPECT_EQ(word->GetTerm().Key, "UI/OK");

    // An inactive object misses the change of mode: it is still white afterwards and catches up as
    // soon as it is activated, with no frame in between.
    root->Find("Hidden")->SetActive(false);
    ChangeToGems();
    RunFrames();
    EXPECT_EQ(image("Shown")->GetColor(), Red);
    EXPECT_EQ(image("Shown")->GetSprite(), Icon("star"));
    EXPECT_EQ(image("Part")->GetColor(), Red);
    // Neither an unlisted ID nor a missing one touches the image. The gems colour without a key
    // must not match the switcher without an ID, or this would be blue.
    EXPECT_EQ(image("Other")->GetColor(), Color::White());
    EXPECT_EQ(word->GetTerm().Key, "UI/Yes");
    EXPECT_EQ(image("Hidden")->GetColor(), Color::White());
    root->Find("Hidden")->SetActive(true);
    EXPECT_EQ(image("Hidden")->GetColor(), Red);
}

TEST_F(GameModeSkinTest, AGemsTintOutlastsTheSwitchersUntilItIsUndoneAndTheyShowAgain) {
    StartMode();
    ChangeToGems();
    const Ref<SceneObject> root = Make(R"(
        components: {ParentViewBehaviour: {}}
        children:
          Base: {components: {Image: {}}}
          Glow: {components: {Image: {}, GameModeColorSwitcher: {ColorID: accent}}}
          Dust: {components: {ParticleSystem: {}, GameModeParticleColorSwitcher: {ColorID: accent}}})");
    const Ref<Image> glow = root->Find("Glow")->GetComponent<Image>();
    const NewUnitBackdrop backdrop{
        root->GetComponentInChildren<Image>(), glow, {}, root->GetComponentInChildren<ParticleSystem>()};
    ParentViewBehaviour& window = *root->GetComponent<ParentViewBehaviour>();

    // The order matters: the tint is applied before the window shows, so the switchers run while
    // it is held and must leave it alone.
    CurrentSkin()->ReskinNewUnitDiscoveredWindow(*CurrentSkin()->GetUnitSkinByLevel(1), backdrop);
    window.OnShowView(nullptr);
    // Undoing releases the tint without repainting, so the blue at 0.4 alpha stays until the
    // switchers are shown again.
    CurrentSkin()->UnReskinNewUnitDiscoveredWindow(backdrop);
    EXPECT_EQ(glow->GetColor(), Blue.WithA(0.4f));
    EXPECT_EQ(backdrop.GlowParticles->StartColor, Blue.WithA(0.4f));

    window.OnHideView(nullptr);
    window.OnShowView(nullptr);
    EXPECT_EQ(glow->GetColor(), Red);
    EXPECT_EQ(backdrop.GlowParticles->StartColor, Red);
}

}  // namespace
}  // namespace test
