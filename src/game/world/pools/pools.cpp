/*
 * Gives the game's pools one point of access and fills some of them with templates at run time.
 * Each Set function hands its template to Install together with the matching pool and settings,
 * and Install uses up those settings, so only the first template of a kind is registered here.
 * Build parts take a separate route that also works without an instance.
 */
#include "game/world/pools/pools.h"

#include "engine/core/fields.h"

namespace game {

REGISTER_TYPE(Pools);

void Pools::Describe(Fields& f) {
    f.Required("SlotItemPool", _slotItemPool);
    f.Required("UnitOnTrackPool", _unitOnTrackPool);
    f.Required("HintMessagesPool", _hintMessagesPool);
    f.Required("CurrencyAddDisplayPool", _currencyAddDisplayPool);
    f.Required("BuildTemplatePool", _buildTemplatePool);
    f.Required("MergeAnimPool", _mergeAnimPool);
    f.Required("ShopEntryPool", _shopEntryPool);
    f.Required("PrestigeSystemEntryPool", _prestigeSystemEntryPool);
    f.Required("XPChunkPool", _xpChunkPool);
    f.Required("SlotArrivalAnimPool", _slotArrivalAnimPool);
    f.Required("QuestEntryPool", _questEntryPool);
    f.Required("AchievementEntryPool", _achievementEntryPool);
    f.Required("LeaderboardEntryPool", _leaderboardEntryPool);
    f.Required("CoinHalos", _coinHalos);
    // Unlike the pools, these are optional: a kind with no entry of its own keeps the default
    // settings and can still be installed.
    f("SlotUnit", _slotUnit)("UnitOnTrack", _unitOnTrack)("MergeAnim", _mergeAnim);
    f("ShopUnitEntry", _shopUnitEntry)("WorkshopUnitEntry", _workshopUnitEntry);
    f("SlotArrivalAnim", _slotArrivalAnim)("PrestigeSystemEntry", _prestigeSystemEntry);
}

Ref<Pool> Pools::BuildTemplates() {
    return Instance() ? Instance()->_buildTemplatePool : nullptr;
}

Ref<SceneObject> Pools::SpawnBuildPart(SceneObject& original, const Ref<SceneObject>& parent) {
    const Ref<Pool> pool = BuildTemplates();
    return pool ? pool->Spawn(original, parent) : Instantiate(original, parent);
}

void Pools::DespawnBuildPart(SceneObject& instance) {
    // A part may have been instantiated directly and so be unknown to the pool; such a part is
    // destroyed instead of returned.
    if (const Ref<Pool> pool = BuildTemplates(); pool && pool->IsSpawned(instance)) {
        pool->Despawn(instance);
    } else {
        instance.Destroy();
    }
}

// Returns true only if this call registered the template. A null original leaves the settings
// unspent, so a later valid template can still take them.
bool Pools::Install(const Ref<SceneObject>& original, Pool& pool, UnusedSettings& settings) {
    if (!original || !settings) return false;
    settings->Template = original;
    pool.AddTemplate(*settings);
    // Cleared only after the pool has read them; from here on, further calls for this kind do
    // nothing.
    settings.reset();
    return true;
}

void Pools::SetSlotUnitTemplate(const Ref<SceneObject>& original) {
    Install(original, SlotItems(), Instance()->_slotUnit);
}

void Pools::SetUnitOnTrackTemplate(const Ref<SceneObject>& original) {
    Install(original, UnitsOnTrack(), Instance()->_unitOnTrack);
}

void Pools::SetShopUnitEntryTemplate(const Ref<SceneObject>& original) {
    Install(original, ShopEntryPool(), Instance()->_shopUnitEntry);
}

void Pools::SetWorkshopEntryTemplate(const Ref<SceneObject>& original) {
    // Shares a pool with the shop entries but has settings of its own, so installing one kind does
    // not block the other.
    Install(original, ShopEntryPool(), Instance()->_workshopUnitEntry);
}

void Pools::SetSlotArrivalAnimTemplate(const Ref<SceneObject>& original) {
    Install(original, SlotArrivalAnimPool(), Instance()->_slotArrivalAnim);
}

void Pools::SetMergeAnimTemplate(const Ref<SceneObject>& original) {
    // Remembered only when it was installed, so MergeAnimTemplate keeps naming the template that
    // was registered with the pool, whatever is passed later.
    if (Install(original, MergeAnims(), Instance()->_mergeAnim)) Instance()->_mergeAnimTemplate = original;
}

void Pools::SetPrestigeSystemEntryTemplate(const Ref<SceneObject>& original) {
    Install(original, PrestigeSystemEntry(), Instance()->_prestigeSystemEntry);
}

}  // namespace game
