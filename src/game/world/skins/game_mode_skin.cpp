/*
 * Answers what a mode looks like from the entries that content lists, and manages the flattened
 * pictures of its units. A level picks a unit's skin, and where the mode prerenders, missing
 * pictures are made from its templates on request and stored in the unit's skin. Skins that hold
 * pictures stand in one list shared by all modes, so that every mode but one can be told to let
 * its pictures go. Lookups by type fall back on an empty entry, and those by index on the nearest
 * one.
 */
#include "game/world/skins/game_mode_skin.h"

#include "engine/core/fields.h"
#include "engine/render/sprite.h"
#include "game/model/definitions/attributed_song.h"
#include "game/model/economy/economy.h"
#include "game/model/modes/game_mode.h"
#include "game/model/wallet/currency_definition.h"
#include "game/world/pools/pools.h"
#include "game/world/views/build/unit_build_animation.h"

namespace game {
namespace {

// The skins that hold flattened pictures of their units.
std::vector<const AGameModeSkin*>& SkinsWithPictures() {
    // Made on the first call, so it does not depend on the order in which files initialise their
    // statics.
    static std::vector<const AGameModeSkin*> skins;
    return skins;
}

// Keeps a skin in the list at most once, however many pictures it is asked for.
void CountAsHoldingPictures(const AGameModeSkin* skin) {
    if (std::ranges::find(SkinsWithPictures(), skin) == SkinsWithPictures().end()) SkinsWithPictures().push_back(skin);
}

// Returns a copy, so that a default Entry can stand in when nothing matches; of two entries with
// the same key the first is taken.
template <class Entry, class Key>
Entry FirstWith(const std::vector<Entry>& entries, Key Entry::* field, Key key) {
    const auto found = std::ranges::find(entries, key, field);
    return found != entries.end() ? *found : Entry();
}

// With three entries, index 7 becomes 2 and index -1 becomes 0. The list must have an entry, as
// at() throws on an empty one.
template <class Entry>
const Entry& Nearest(const std::vector<Entry>& entries, int index) {
    return entries.at(Clamp(index, 0, static_cast<int>(entries.size()) - 1));
}

// Passes over an empty template and one without an IPooledTemplateSource.
void InstallPooledTemplatesOf(const Ref<SceneObject>& original) {
    if (!original) return;
    if (const auto source = original->GetComponent<IPooledTemplateSource>()) source->InstallPooledTemplates();
}

}  // namespace

void AGameModeSkin::Describe(Fields& f) {
    f("EventGameModePrefix", EventGameModePrefix)("OtherStoreAppID", OtherStoreAppID);
    f("UnitBuildAnimation", UnitBuildAnimation)("CameraOrtographic", CameraOrtographic)("RoofNumbers", RoofNumbers);
    f("TitleSprite", TitleSprite)("IconSprite", IconSprite)("SplashScreen", SplashScreen);

    f("UnitBuildAnimTemplate", UnitBuildAnimTemplate);
    f("BackgroundTemplate", BackgroundTemplate)("Reports", Reports);
    f("SlotManagerTemplate", SlotManagerTemplate);
    f("EarningAreaTemplate", EarningAreaTemplate);
    f("RoadSlotManagerTemplate", RoadSlotManagerTemplate);
    f("BalloonAnimTemplate", BalloonAnimTemplate);
    f("SpecialOfferUnitDisplayTemplate", SpecialOfferUnitDisplayTemplate);
    f("MainButtonsTemplate", MainButtonsTemplate);
    f("SideButtonsTemplate", SideButtonsTemplate);
    f("MainCurrencyDisplayTemplate", MainCurrencyDisplayTemplate);
    f("UnitProgressDisplayTemplate", UnitProgressDisplayTemplate);
    f("PrestigeConversionEntryTemplate", PrestigeConversionEntryTemplate);
    f("SpeedUpDisplayTemplate", SpeedUpDisplayTemplate);
    f("UnitTemplate", UnitTemplate);
    f("UnitBoxTemplate", UnitBoxTemplate);
    f("RateBoxTemplate", RateBoxTemplate);
    f("CodeBoxTemplate", CodeBoxTemplate);
    f("SpecialOfferSlotTemplate", SpecialOfferSlotTemplate);
    f("NextSlotPlaceholderTemplate", NextSlotPlaceholderTemplate);
    f("PrestigeProgressSlotTemplate", PrestigeProgressSlotTemplate);
    f("ShopUnitEntryTemplate", ShopUnitEntryTemplate);
    f("WorkshopEntryTemplate", WorkshopEntryTemplate);

    f("FlipBalloonAnim", FlipBalloonAnim)("BalloonHasWings", BalloonHasWings);
    f("PrimaryCurrencySkin", PrimaryCurrencySkin)("SpecialCurrencySkin", SpecialCurrencySkin);
    f("GameModeColors", GameModeColors.Definitions)("GameModeSprites", GameModeSprites.Definitions);
    f("SlotColor", SlotColor)("MainCurrencySkin", MainCurrencySkin)("EventButtonSkin", EventButtonSkin);
    f("TermOverrides", TermOverrides)("Music", Music)("TurboMusic", TurboMusic)("SoundModel", SoundModel);
    f("BoxSkins", _boxSkins)("UpgradeSkins", _upgradeSkins)("WorkshopSkins", _workshopSkins);
    // Of the pictures only the resolution comes from content; they themselves are made while the
    // game runs.
    f("TownSkin", _townSkin)("TimeSkipSkins", _timeSkipSkins)("PictureResolution", _pictures.Resolution);
}

void AGameModeSkin::Check() const {
    // The level is taken modulo this count, so zero would mean a division by zero.
    Require(GetUnitSkinCount() > 0, "a skin needs at least one entry in UnitSkins");
    // GetBoxSkinByQuality needs an entry to fall back on. Time skip skins may be left out, since
    // their getter tests for an empty list.
    Require(!_boxSkins.empty(), "a skin needs at least one entry in BoxSkins");
    // Both start as empty objects, and the town lookups read _townSkin without testing it.
    Require(SoundModel && _townSkin, "leave SoundModel or TownSkin out to have an empty one");
    Require(_pictures.Resolution > 0, "PictureResolution must be above 0");
}

std::shared_ptr<AUnitSkinDefinition> AGameModeSkin::GetUnitSkinByLevel(int level) const {
    // With 10 skins, level 10 gives index 9 and level 11 begins again at 0. Level -3 counts as 1
    // and also gives 0; without the max it would give a negative index.
    std::shared_ptr<AUnitSkinDefinition> unit = UnitSkinAt((std::max(level, 1) - 1) % GetUnitSkinCount());
    if (IsRequiresPrerendering()) AddPictures(unit);
    return unit;
}

std::shared_ptr<Sprite> AGameModeSkin::GetUnitPictureAlone(int level) const {
    const std::shared_ptr<AUnitSkinDefinition> unit = UnitSkinAt((std::max(level, 1) - 1) % GetUnitSkinCount());
    // Done even when only a copy is made below, so that LetPicturesGoExcept reaches this skin and
    // the copy goes too.
    CountAsHoldingPictures(this);
    // Units that are sprites on a page of them all are shown from a copy of the one sprite, not from that page.
    if (!IsRequiresPrerendering()) return _pictures.AddCopy(unit->SpriteFront());
    const Ref<SceneObject> view = GetUnitTemplateInSlot(*unit);
    // While the mode is not played, the one picture takes a page of its own rather than the page of pictures it lay on.
    if (auto alone = _pictures.AddAloneIfLetGo(view, unit, GetRoofNumber(*unit))) return alone;
    // Reached when no lone picture was made. The front picture is then added as usual and kept in
    // the unit, where a later call finds it.
    if (!unit->SpriteFront()) unit->SetSpriteFront(_pictures.Add(view, unit, GetRoofNumber(*unit)));
    return unit->SpriteFront();
}

std::shared_ptr<Sprite> AGameModeSkin::GetBadge(const Ref<SceneObject>& badgeTemplate, int number,
                                                float pixelsPerUnit) const {
    // Leaves before the skin is listed, so a call that makes no badge does not count it as holding
    // pictures.
    if (!badgeTemplate || !IsRequiresPrerendering()) return nullptr;
    CountAsHoldingPictures(this);
    _pictures.MakeAgainIfLetGo();
    return _pictures.AddBadge(badgeTemplate, number, pixelsPerUnit);
}

// Front and top are tested separately, so a unit that already has one of them gets only the other
// made.
void AGameModeSkin::AddPictures(const std::shared_ptr<AUnitSkinDefinition>& unit) const {
    CountAsHoldingPictures(this);
    // The tests below see only whether the unit has a sprite, not whether its picture was let go,
    // so that has to be settled first.
    _pictures.MakeAgainIfLetGo();
    if (!unit->SpriteFront()) {
        unit->SetSpriteFront(_pictures.Add(GetUnitTemplateInSlot(*unit), unit, GetRoofNumber(*unit)));
    }
    if (!unit->SpriteTop()) {
        unit->SetSpriteTop(_pictures.Add(GetUnitTemplateOnTrack(*unit), unit, GetRoofNumber(*unit)));
    }
}

void AGameModeSkin::LetPicturesGo() const {
    // What shows one of them keeps its sprite; the pictures come back before it is drawn in this mode again.
    _pictures.LetGo();
    std::erase(SkinsWithPictures(), this);
}

void AGameModeSkin::LetPicturesGoExcept(const AGameModeSkin* kept) {
    // Loops over a copy, because LetPicturesGo erases the skin from the list and would invalidate
    // a loop over the list itself.
    for (const AGameModeSkin* skin : std::vector(SkinsWithPictures())) {
        if (skin != kept) skin->LetPicturesGo();
    }
}

bool AGameModeSkin::MakePicturesAgain() const {
    if (!_pictures.MakeAgainIfLetGo()) return false;
    // LetPicturesGo took the skin off the list; unless it is put back, LetPicturesGoExcept would
    // pass over the pictures that return.
    CountAsHoldingPictures(this);
    return true;
}

AGameModeSkin::~AGameModeSkin() {
    // The list holds bare pointers, and one left behind would dangle.
    std::erase(SkinsWithPictures(), this);
}

std::shared_ptr<Sprite> AGameModeSkin::GetRoofNumber(const AUnitSkinDefinition& unit) const {
    // Number counts from 1 and the vector from 0: with 5 sprites, 1 gives the first, 5 the last,
    // and 0 or 6 null.
    return unit.Number >= 1 && unit.Number <= std::ssize(RoofNumbers) ? RoofNumbers[unit.Number - 1] : nullptr;
}

UpgradeSkinDefinition AGameModeSkin::GetUpgradeSkinByType(UpgradeType type) const {
    return FirstWith(_upgradeSkins, &UpgradeSkinDefinition::UpgradeType, type);
}

WorkshopSkinDefinition AGameModeSkin::GetWorkshopSkinByType(WorkshopUpgradeType type) const {
    return FirstWith(_workshopSkins, &WorkshopSkinDefinition::UpgradeType, type);
}

TownBuildingSkinDefinition AGameModeSkin::GetTownBuildingSprite(TownBuildingID type) const {
    return FirstWith(_townSkin->TownBuildingsSkins, &TownBuildingSkinDefinition::BuildingID, type);
}

TownPrestigeUpgradeSkinDefinition AGameModeSkin::GetPrestigeUpgradeSprite(PrestigeUpgradeType type) const {
    return FirstWith(_townSkin->TownPrestigeUpgradesSkins, &TownPrestigeUpgradeSkinDefinition::UpgradeType, type);
}

std::string AGameModeSkin::GetPrestigeUpgradeValueFormatted(PrestigeUpgradeType type) const {
    // A type whose name does not parse back to a value gets an empty text, and the economy is not
    // asked about it.
    if (!ParseEnum<PrestigeUpgradeType>(EnumName(type))) return {};
    return FormatPrestigeUpgradeValue(type, GameMode::Current()->Economy()->GetPrestigeUpgradeValue(type));
}

const BoxSkinDefinition& AGameModeSkin::GetBoxSkinByQuality(int quality) const {
    return Nearest(_boxSkins, quality);
}

std::shared_ptr<Sprite> AGameModeSkin::GetTimeSkipSpriteByIndex(int index) const {
    return _timeSkipSkins.empty() ? nullptr : Nearest(_timeSkipSkins, index);
}

std::optional<Term> AGameModeSkin::GetTermOverride(const AGameModeTerm& term) const {
    // Walks from the back; a set of overrides without the term does not end the search, and the
    // earlier ones are still asked.
    for (auto overrides = TermOverrides.rbegin(); overrides != TermOverrides.rend(); ++overrides) {
        if (std::optional<Term> found = (*overrides)->GetOverrideFor(term)) return found;
    }
    return std::nullopt;
}

// Serves modes whose units look the same on the track as in a cell; PlaneGameModeSkin overrides it
// to show the top body.
Ref<SceneObject> AGameModeSkin::GetUnitTemplateOnTrack(const AUnitSkinDefinition& unit) const {
    return GetUnitTemplateInSlot(unit);
}

Ref<SceneObject> AGameModeSkin::GetUnitBuildAnimTemplate(const AUnitSkinDefinition& unit) const {
    return GetUnitTemplateInSlot(unit);
}

// Unit and entry templates are handed to the pools directly, while the earning area and the slot
// manager are asked to install the templates they hold themselves.
void AGameModeSkin::PreloadPoolTemplates() const {
    Pools::SetSlotUnitTemplate(UnitTemplate);
    InstallPooledTemplatesOf(EarningAreaTemplate);
    Pools::SetShopUnitEntryTemplate(ShopUnitEntryTemplate);
    Pools::SetWorkshopEntryTemplate(WorkshopEntryTemplate);
    InstallPooledTemplatesOf(SlotManagerTemplate);
    Pools::SetPrestigeSystemEntryTemplate(PrestigeConversionEntryTemplate);
}

}  // namespace game
