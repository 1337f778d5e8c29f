#pragma once

#include <optional>

#include "engine/scene/pool.h"
#include "framework/core/root/singleton.h"
#include "game/prelude.h"

namespace game {

// The game's object pools. All but BuildTemplates need the one instance, which a scene must provide.
class Pools : public Singleton<Pools> {
public:
    void Describe(Fields& f) override;

    static Pool& SlotItems() { return *Instance()->_slotItemPool; }
    static Pool& UnitsOnTrack() { return *Instance()->_unitOnTrackPool; }
    static Pool& HintMessages() { return *Instance()->_hintMessagesPool; }
    static Pool& CurrencyAddDisplays() { return *Instance()->_currencyAddDisplayPool; }
    static Pool& MergeAnims() { return *Instance()->_mergeAnimPool; }
    static Pool& ShopEntryPool() { return *Instance()->_shopEntryPool; }
    static Pool& PrestigeSystemEntry() { return *Instance()->_prestigeSystemEntryPool; }
    static Pool& XPChunkPool() { return *Instance()->_xpChunkPool; }
    static Pool& SlotArrivalAnimPool() { return *Instance()->_slotArrivalAnimPool; }
    static Pool& QuestEntryPool() { return *Instance()->_questEntryPool; }
    static Pool& AchievementEntryPool() { return *Instance()->_achievementEntryPool; }
    static Pool& LeaderboardEntryPool() { return *Instance()->_leaderboardEntryPool; }
    static Pool& CoinHaloPool() { return *Instance()->_coinHalos; }
    static Ref<SceneObject> MergeAnimTemplate() { return Instance()->_mergeAnimTemplate; }

    // Unit views and their sub-objects. Without an instance there is no such pool, and the two functions after it
    // instantiate and destroy instead.
    static Ref<Pool> BuildTemplates();
    static Ref<SceneObject> SpawnBuildPart(SceneObject& original, const Ref<SceneObject>& parent);
    static void DespawnBuildPart(SceneObject& instance);

    // The first template of each kind in a run gets that kind's settings; later ones are pooled without any.
    static void SetSlotUnitTemplate(const Ref<SceneObject>& original);
    static void SetUnitOnTrackTemplate(const Ref<SceneObject>& original);
    static void SetShopUnitEntryTemplate(const Ref<SceneObject>& original);
    static void SetWorkshopEntryTemplate(const Ref<SceneObject>& original);
    static void SetSlotArrivalAnimTemplate(const Ref<SceneObject>& original);
    static void SetMergeAnimTemplate(const Ref<SceneObject>& original);
    static void SetPrestigeSystemEntryTemplate(const Ref<SceneObject>& original);

private:
    // Empty once a template has taken them.
    using UnusedSettings = std::optional<TemplatePoolSettings>;

    static bool Install(const Ref<SceneObject>& original, Pool& pool, UnusedSettings& settings);

    Ref<Pool> _slotItemPool;
    Ref<Pool> _unitOnTrackPool;
    Ref<Pool> _hintMessagesPool;
    Ref<Pool> _currencyAddDisplayPool;
    Ref<Pool> _buildTemplatePool;
    Ref<Pool> _mergeAnimPool;
    Ref<Pool> _shopEntryPool;
    Ref<Pool> _prestigeSystemEntryPool;
    Ref<Pool> _xpChunkPool;
    Ref<Pool> _slotArrivalAnimPool;
    Ref<Pool> _questEntryPool;
    Ref<Pool> _achievementEntryPool;
    Ref<Pool> _leaderboardEntryPool;
    Ref<Pool> _coinHalos;
    Ref<SceneObject> _mergeAnimTemplate;

    UnusedSettings _slotUnit = TemplatePoolSettings();
    UnusedSettings _unitOnTrack = TemplatePoolSettings();
    UnusedSettings _mergeAnim = TemplatePoolSettings();
    UnusedSettings _shopUnitEntry = TemplatePoolSettings();
    UnusedSettings _workshopUnitEntry = TemplatePoolSettings();
    UnusedSettings _slotArrivalAnim = TemplatePoolSettings();
    UnusedSettings _prestigeSystemEntry = TemplatePoolSettings();
};

// On the root of a skin's board or track template: it names further templates that are to be pooled.
class IPooledTemplateSource {
public:
    virtual ~IPooledTemplateSource() = default;

    // Calls the Pools::Set...Template functions. This runs on the template itself.
    virtual void InstallPooledTemplates() const = 0;
};

}  // namespace game
