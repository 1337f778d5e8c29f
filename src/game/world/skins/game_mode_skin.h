#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/definitions/sound_model.h"
#include "game/world/skins/game_mode_elements.h"
#include "game/world/skins/skin_entries.h"
#include "game/world/skins/soldier_reports.h"
#include "game/world/skins/unit_pictures.h"
#include "game/world/skins/unit_skin_definition.h"

namespace engine {
class Graphic;
class Image;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

class AttributedSong;
class AUnitBuildAnimation;
class CurrencySkin;

// What a mode may tint in the new-unit window.
struct NewUnitBackdrop {
    Ref<Image> BgBase;
    Ref<Graphic> BgGradient;
    std::vector<Ref<Image>> GlowImages;
    Ref<ParticleSystem> GlowParticles;
};

// Everything that looks or sounds different from one game mode to another.
class AGameModeSkin : public Described {
public:
    ~AGameModeSkin() override;
    void Describe(Fields& f) override;
    void Check() const override;

    // Levels below 1 count as 1, and those past the last begin again. Never null, and its pictures are ready to use.
    std::shared_ptr<AUnitSkinDefinition> GetUnitSkinByLevel(int level) const;
    // The unit's picture as it stands in a cell, for a window that shows one unit of a mode that is not being played:
    // if the mode's pictures were let go, only this one is made again. Where the units have no pictures, a copy of the
    // unit's sprite on a page of its own, which goes with the pictures.
    std::shared_ptr<Sprite> GetUnitPictureAlone(int level) const;
    // Also the mode's highest unit level.
    virtual int GetUnitSkinCount() const = 0;
    // A badge that stands over a unit in its cell (its level, the sign that it is out earning), from that template with
    // the number in its text if it has one, as a picture beside the units' own, made at the pixels to a unit that it
    // is shown at; null if the mode's units have no pictures, or without a template.
    std::shared_ptr<Sprite> GetBadge(const Ref<SceneObject>& badgeTemplate, int number, float pixelsPerUnit) const;
    // Null if there is none for the unit's number.
    std::shared_ptr<Sprite> GetRoofNumber(const AUnitSkinDefinition& unit) const;

    // The first entry of that type, or one without a sprite.
    UpgradeSkinDefinition GetUpgradeSkinByType(UpgradeType type) const;
    WorkshopSkinDefinition GetWorkshopSkinByType(WorkshopUpgradeType type) const;
    TownBuildingSkinDefinition GetTownBuildingSprite(TownBuildingID type) const;
    TownPrestigeUpgradeSkinDefinition GetPrestigeUpgradeSprite(PrestigeUpgradeType type) const;
    // The current mode's bonus of that type.
    std::string GetPrestigeUpgradeValueFormatted(PrestigeUpgradeType type) const;
    // These two take the nearest entry for an index out of range.
    const BoxSkinDefinition& GetBoxSkinByQuality(int quality) const;
    std::shared_ptr<Sprite> GetTimeSkipSpriteByIndex(int index) const;
    // Of the overrides that have the term, the last wins.
    std::optional<Term> GetTermOverride(const AGameModeTerm& term) const;

    // Templates with an AUnitView; empty for a unit of another mode.
    virtual Ref<SceneObject> GetUnitTemplateInSlot(const AUnitSkinDefinition& unit) const = 0;
    virtual Ref<SceneObject> GetUnitTemplateOnTrack(const AUnitSkinDefinition& unit) const;
    virtual Ref<SceneObject> GetUnitBuildAnimTemplate(const AUnitSkinDefinition& unit) const;
    // Whether the units' flat pictures are rendered from those templates.
    virtual bool IsRequiresPrerendering() const { return true; }

    virtual void ReskinNewUnitDiscoveredWindow(const AUnitSkinDefinition&, const NewUnitBackdrop&) const {}
    virtual void UnReskinNewUnitDiscoveredWindow(const NewUnitBackdrop&) const {}

    void PreloadPoolTemplates() const;
    // Lets the units' flattened pictures go, for when the mode is left; they are made again as they are asked for.
    void LetPicturesGo() const;
    // The same for every skin but this one: a window may have shown a unit of another mode meanwhile.
    static void LetPicturesGoExcept(const AGameModeSkin* kept);
    // Those of its pictures that were let go are drawn again before the next frame; answers whether there were any.
    bool MakePicturesAgain() const;
    bool HasPicturesWaiting() const { return _pictures.IsWaiting(); }

    // Begins the names of the mode's save files, and is the id of its live event.
    std::string EventGameModePrefix;
    std::string OtherStoreAppID;
    std::shared_ptr<AUnitBuildAnimation> UnitBuildAnimation;
    bool CameraOrtographic = true;
    std::vector<std::shared_ptr<Sprite>> RoofNumbers;
    std::shared_ptr<Sprite> TitleSprite;
    std::shared_ptr<Sprite> IconSprite;
    std::shared_ptr<Sprite> SplashScreen;

    Ref<SceneObject> UnitBuildAnimTemplate;
    Ref<SceneObject> BackgroundTemplate;
    Ref<SceneObject> SlotManagerTemplate;
    Ref<SceneObject> EarningAreaTemplate;
    Ref<SceneObject> RoadSlotManagerTemplate;
    Ref<SceneObject> BalloonAnimTemplate;
    Ref<SceneObject> SpecialOfferUnitDisplayTemplate;
    Ref<SceneObject> MainButtonsTemplate;
    Ref<SceneObject> SideButtonsTemplate;
    Ref<SceneObject> MainCurrencyDisplayTemplate;
    Ref<SceneObject> UnitProgressDisplayTemplate;
    Ref<SceneObject> PrestigeConversionEntryTemplate;
    Ref<SceneObject> SpeedUpDisplayTemplate;
    Ref<SceneObject> UnitTemplate;
    Ref<SceneObject> UnitBoxTemplate;
    Ref<SceneObject> RateBoxTemplate;
    Ref<SceneObject> CodeBoxTemplate;
    Ref<SceneObject> SpecialOfferSlotTemplate;
    Ref<SceneObject> NextSlotPlaceholderTemplate;
    Ref<SceneObject> PrestigeProgressSlotTemplate;
    Ref<SceneObject> ShopUnitEntryTemplate;
    Ref<SceneObject> WorkshopEntryTemplate;

    bool FlipBalloonAnim = false;
    bool BalloonHasWings = false;
    std::shared_ptr<CurrencySkin> PrimaryCurrencySkin;
    std::shared_ptr<CurrencySkin> SpecialCurrencySkin;
    game::GameModeColors GameModeColors;
    game::GameModeSprites GameModeSprites;
    Color SlotColor;
    game::MainCurrencySkin MainCurrencySkin;
    game::EventButtonSkin EventButtonSkin;
    std::vector<std::shared_ptr<GameModeTermOverrides>> TermOverrides;
    // The soldier's reports at the unit levels they belong to.
    std::vector<SoldierReportEntry> Reports;

    std::vector<std::shared_ptr<AttributedSong>> Music;
    std::vector<std::shared_ptr<AttributedSong>> TurboMusic;
    // Never null.
    std::shared_ptr<game::SoundModel> SoundModel = std::make_shared<game::SoundModel>();

protected:
    virtual std::shared_ptr<AUnitSkinDefinition> UnitSkinAt(int index) const = 0;

private:
    void AddPictures(const std::shared_ptr<AUnitSkinDefinition>& unit) const;

    std::vector<BoxSkinDefinition> _boxSkins;
    std::vector<UpgradeSkinDefinition> _upgradeSkins;
    std::vector<WorkshopSkinDefinition> _workshopSkins;
    std::shared_ptr<TownSkin> _townSkin = std::make_shared<TownSkin>();
    std::vector<std::shared_ptr<Sprite>> _timeSkipSkins;
    mutable UnitPictures _pictures;
};

}  // namespace game
