// Offers any text as the decrypted contents of every kind of save file. A record may refuse the text, but it must then
// be unchanged; and whatever it accepts, it must be able to save and to load again. The same text is offered as the
// journal of an interrupted save, which must name only files of its own directory and read back as it was written.
#include <cstdlib>

#include "content/content_build.h"
#include "engine/platform/process.h"
#include "engine/scene/engine.h"
#include "engine/scene/pack.h"
#include "framework/core/currencies/regenerating_currencies_helper.h"
#include "framework/core/saves/save_journal.h"
#include "framework/core/timers/local_timer_manager.h"
#include "game/model/app/app_data_so.h"
#include "game/model/economy/economy_state_so.h"
#include "game/model/records/offline_earnings_so.h"
#include "game/model/records/slots_so.h"
#include "game/model/records/statistics_so.h"
#include "game/model/town/town_state_so.h"
#include "game/model/wallet/currency_so.h"
#include "game/progression/live_events/event_data_so.h"
#include "game/progression/quests/quests_manager.h"

namespace {

using namespace game;

void Expect(bool holds, std::string_view rule) {
    if (holds) return;
    Log::Error("{}", rule);
    std::abort();
}

template <class Record>
class FuzzedStorage : public JsonDataStorage<Record> {
public:
    FuzzedStorage() : JsonDataStorage<Record>("fuzzed", "", false), Defaults(this->SerializeData()) {}

    void Offer(std::string_view text) {
        const std::string before = this->SerializeData();
        try {
            this->ParseData(text, false);
        } catch (const std::exception&) {
            return Expect(this->SerializeData() == before, "A refused text changed the record");
        }
        const std::string saved = this->SerializeData();
        this->ParseData(saved, false);
        Expect(this->SerializeData() == saved, "Saving and loading changed the record");
    }

    const std::string Defaults;
};

// An engine with the game's settings and clock, which some records need for their defaults.
class Host {
public:
    Host() {
        const Ref<SceneObject> timers = SceneObject::Create("Timers");
        const Ref<ITimerManager> local = timers->AddComponent<LocalTimerManager>();
        timers->AddComponent<TimerManager>([&](TimerManager& manager) { manager.tm = local; });
    }

private:
    content::ScratchDirectory _saves;
    VirtualClock _clock;
    Engine _engine{
        {.Packs = {Pack::Open(InstalledPack("content"))}, .SaveDirectory = _saves.Path(), .TimeSource = &_clock}};
};

template <class... Records>
class SaveFiles : Host {
public:
    void Offer(std::string_view text) { (std::get<FuzzedStorage<Records>>(_storages).Offer(text), ...); }

    std::string_view AnyDefaults(unsigned choice) const {
        const std::array texts{std::string_view(std::get<FuzzedStorage<Records>>(_storages).Defaults)...};
        return texts[choice % texts.size()];
    }

private:
    std::tuple<FuzzedStorage<Records>...> _storages;
};

auto& Files() {
    static SaveFiles<AppDataSO, TownStateSO, CurrencySO, EventDataSO, SlotsSO, EconomyStateSO, OfflineEarningsSO,
                     StatisticsSO, RegenCurrenciesSO, TimeManagerSO, QuestboardSO>
        files;
    return files;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Now and then starts over from a record's defaults, so that every key is tried without a seed file that names it.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr unsigned oneIn = 50;
    if (seed % oneIn != 0) return LLVMFuzzerMutate(data, size, maxSize);
    return Files().AnyDefaults(seed / oneIn).copy(reinterpret_cast<char*>(data), maxSize);
}

void OfferJournal(std::string_view text) {
    const auto changes = framework::SaveJournal::Decode(text);
    if (!changes) return;
    for (const auto& change : *changes) {
        Expect(change.Name.find('/') == std::string::npos && change.Name != "..", "A journal named a file elsewhere");
    }
    Expect(framework::SaveJournal::Encode(*changes) == text, "A journal did not read back as it was written");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text{reinterpret_cast<const char*>(data), size};
    Files().Offer(text);
    OfferJournal(text);
    return 0;
}
