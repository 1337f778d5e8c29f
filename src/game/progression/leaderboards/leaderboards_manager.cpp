/*
 * Makes up a ranking of bots around the player's earnings and answers questions about it.
 * GenerateLeaderboardEntities seeds the shared random source from board, device and event, creates
 * the bots, sorts them with the player, cuts the list to the top and puts the random source back.
 * Only the newest board is kept: the getters build one when another version is asked for and
 * otherwise reuse it, so the kept board shows new earnings or settings only after the next
 * generation. Start gives each settings entry its own copy, which a remote answer may replace.
 */
#include "game/progression/leaderboards/leaderboards_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/stable_text.h"
#include "engine/platform/device.h"
#include "game/model/app/app_data_so.h"
#include "game/model/app/global_data.h"
#include "game/model/modes/game_mode_save_data.h"
#include "game/model/records/statistics_so.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "game/progression/leaderboards/bot_name_generator.h"
#include "game/progression/live_events/event_manager.h"
#include "game/world/skins/game_mode_skin.h"

namespace game {

REGISTER_TYPE(LeaderboardsManager);

namespace {

constexpr const char* EnabledKey = "leaderboards_enabled";
// Spreads the rows of one kind of bot apart from those of the next in the names' seeds.
constexpr std::uint32_t NameIndexPerRow = 10000;
// Each event's board differs from the one before by this much of its seed.
constexpr std::uint32_t SeedPerEvent = 128;

// Value stays empty until an answer is known, which callers see as off. IsAsking keeps a second
// request from going out meanwhile.
struct EnabledState {
    std::optional<bool> Value;
    bool IsAsking = false;
};
PerRun<EnabledState> enabled;

std::string EventModePrefix() {
    const Ref<EventManager> events = EventManager::Instance();
    if (!events || !events->Definitions || !events->MainGameMode()) return {};
    const auto& skin = events->MainGameMode()->GameModeSkin;
    return skin ? skin->EventGameModePrefix : std::string();
}

}  // namespace

bool LeaderboardsManager::IsLeaderboardsEnabled() {
    EnabledState& state = *enabled;
    if (state.Value) return *state.Value;
    if (!state.IsAsking) {
        // Set before the request: if the answer came during the call, setting it afterwards would
        // leave it true and block later requests.
        state.IsAsking = true;
        const auto answer = [](const RemoteConfigValue& value) {
            EnabledState& asked = *enabled;
            asked.IsAsking = false;
            // An answer without a value leaves the switch unknown, to be asked again.
            if (!value.HasValue()) return;
            try {
                asked.Value = value.As<PlatformDependentBool>().Value();
            } catch (const std::exception& error) {
                Log::Warning("The remote value '{}' does not read, so the leaderboards stay off: {}", EnabledKey,
                             error.what());
                // Stored like a real answer, so the value is not asked for again in this run.
                asked.Value = false;
            }
        };
        RemoteConfigFetcher::GetValue(EnabledKey, {&Engine::Current(), answer});
    }
    return state.Value.value_or(false);
}

bool LeaderboardsManager::IsEventLeaderboardAvailable() {
    const Ref<EventManager> events = EventManager::Instance();
    // The last event counts too, so its board stays available when no event is running.
    return events && events->EventCounter() > 0 && (events->CurrentEvent() || events->LastEvent());
}

void LeaderboardsManager::Describe(Fields& f) {
    AServiceManager::Describe(f);
    f.Required("NameRandomGenerator", _nameRandomGenerator);
    f("LeaderboardsGenerationSettings", _leaderboardsGenerationSettings);
}

void LeaderboardsManager::Check() const {
    AServiceManager::Check();
    for (const LeaderboardVersion version : {LeaderboardVersion::MAIN, LeaderboardVersion::EVENT}) {
        Require(GetLeaderboardSettings(version) != nullptr, "every leaderboard needs its settings");
    }
}

void LeaderboardsManager::Start() {
    for (auto& settings : _leaderboardsGenerationSettings) {
        // A copy of its own, which a remote answer replaces rather than changes under its readers.
        settings = std::make_shared<LeaderboardGenerationSettings>(*settings);
        if (!settings->ShouldOverrideWithRemoteData) continue;
        // The answer may come later, so it carries the version and looks up its slot then. For
        // MAIN the key is "MAIN_leaderboard_entities_data".
        const LeaderboardVersion version = settings->LeaderboardVersion();
        RemoteConfigFetcher::GetValue(
            EnumName(version) + "_leaderboard_entities_data",
            {this, [this, version](const RemoteConfigValue& value) { OnRemoteSettings(version, value); }});
    }
}

void LeaderboardsManager::OnRemoteSettings(LeaderboardVersion version, const RemoteConfigValue& value) {
    if (!value.HasValue()) return;
    // Settings that break a limit throw here, and the fetcher keeps the ones there were with a warning.
    const auto remote = value.As<std::shared_ptr<LeaderboardGenerationSettings>>();
    std::shared_ptr<LeaderboardGenerationSettings>* slot = FindSettings(version);
    if (!slot) return;
    // The slot changes only after UpdateData has returned, so an exception from it leaves the old
    // settings in place.
    auto replaced = std::make_shared<LeaderboardGenerationSettings>(**slot);
    replaced->UpdateData(*remote);
    *slot = std::move(replaced);
}

// Gives the place in the list rather than the settings, so the caller can swap them. The pointer
// holds only as long as the vector does not grow or shrink.
std::shared_ptr<LeaderboardGenerationSettings>* LeaderboardsManager::FindSettings(LeaderboardVersion version) {
    const auto found = std::ranges::find_if(_leaderboardsGenerationSettings, [version](const auto& settings) {
        return settings && settings->LeaderboardVersion() == version;
    });
    return found == _leaderboardsGenerationSettings.end() ? nullptr : &*found;
}

std::shared_ptr<const LeaderboardGenerationSettings> LeaderboardsManager::GetLeaderboardSettings(
    LeaderboardVersion version) const {
    const auto found = std::ranges::find_if(_leaderboardsGenerationSettings, [version](const auto& settings) {
        return settings && settings->LeaderboardVersion() == version;
    });
    return found == _leaderboardsGenerationSettings.end() ? nullptr : *found;
}

Ref<GameModeSaveData> LeaderboardsManager::TryGetEventSaveData() const {
    if (!IsEventLeaderboardAvailable()) return nullptr;
    const Ref<EventManager> events = EventManager::Instance();
    const EventManager::EventPtr event = events->CurrentEvent() ? events->CurrentEvent() : events->LastEvent();
    return event ? GameModeSaveData::GetSaveData(event->EventID()) : nullptr;
}

double LeaderboardsManager::GetPlayersLeaderboardValue(LeaderboardVersion version) const {
    Ref<GameModeSaveData> data;
    if (version == LeaderboardVersion::MAIN) data = GameModeSaveData::Main();
    if (version == LeaderboardVersion::EVENT) data = TryGetEventSaveData();
    if (!data || !data->IsLoaded() || !data->Statistics()) return 0;
    // Not below zero, so that BotValue takes its logarithm of 1 or more.
    return std::max(data->Statistics()->TotalEarnings(), 0.0);
}

bool LeaderboardsManager::IsPlayerInTopArea(LeaderboardVersion version) const {
    const auto settings = GetLeaderboardSettings(version);
    return settings && settings->ApproxLeaderboardValueToEnterTop <= GetPlayersLeaderboardValue(version);
}

// A bot of the first four kinds begins at start and is caught when the player reaches start +
// offset. With start 100 and offset 300, a player at 0 faces 100, at 400 faces 300 x log2(2) + 100
// = 400, and at 1200 only 300 x log2(4) + 100 = 700. So the bot grows along with the player, but
// ever more slowly.
double LeaderboardsManager::BotValue(BotProgressionBehaviourType type, double start, double offset, double player) {
    // Settings are checked for a positive sum; this keeps a board without NaN whatever it is given.
    const double sum = start + offset;
    const double ratio = sum > 0 ? player / sum : 0;
    switch (type) {
        case BotProgressionBehaviourType::NOOB:
        case BotProgressionBehaviourType::NORMAL:
        case BotProgressionBehaviourType::OVERTAKER:
        case BotProgressionBehaviourType::TOP: return offset * std::log2(ratio + 1) + start;
        // Stays within start of the player, above or below: the sine, in radians, swings between
        // -1 and 1 as the ratio grows.
        case BotProgressionBehaviourType::NEMESIS: return std::sin(ratio) * start + player;
    }
    return 0;
}

// The same inputs give the same seed, and the unsigned sums may wrap around. Only the event board
// counts events: a counter of 3 adds 3 x 128 = 384, while the main board's seed does not move with
// the counter.
std::uint32_t LeaderboardsManager::BoardSeed(LeaderboardVersion version, std::string_view deviceIdentifier,
                                             int eventCounter, std::string_view eventModePrefix) {
    std::uint32_t seed = static_cast<std::uint32_t>(version) + StableHash(deviceIdentifier);
    if (version == LeaderboardVersion::EVENT) seed += static_cast<std::uint32_t>(eventCounter) * SeedPerEvent;
    return seed + StableHash(eventModePrefix);
}

void LeaderboardsManager::GenerateLeaderboardEntities(LeaderboardVersion version) {
    const auto settings = GetLeaderboardSettings(version);
    if (!settings)
        throw std::invalid_argument(fmt::format("There are no settings for the {} board", EnumName(version)));
    const Ref<EventManager> events = EventManager::Instance();
    const std::uint32_t seed =
        BoardSeed(version, Device::UniqueIdentifier(), events ? events->EventCounter() : 0, EventModePrefix());

    // Read before the seeding: a player without a name is given one, which draws from the same source.
    const std::string playerName = GlobalData::AppData()->PlayerName();
    const double player = GetPlayersLeaderboardValue(version);
    Random& random = Random::Shared();
    const Random saved = random;
    random = Random(seed);

    _newestGeneratedLeaderboardEntities.clear();
    _newestGeneratedLeaderboardType = version;
    // Kept apart from the list, because the cut below may drop the player's row.
    _newestGeneratedPlayerEntity = {.Name = playerName,
                                    .LeaderboardValue = player,
                                    .IsPlayer = true,
                                    .BehaviourType = BotProgressionBehaviourType::NOOB};
    std::vector<LeaderboardEntity>& board = _newestGeneratedLeaderboardEntities;
    board.push_back(_newestGeneratedPlayerEntity);

    // Deals the shuffled name parts from their first entry again; otherwise a board made anew
    // would go on where the last one stopped and get other names.
    _nameRandomGenerator->ResetState();
    const auto& rows = settings->AllBotEntitiesTypeData;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const LeaderboardBotEntityTypeData& bots = rows[row];
        for (int i = 0; i < bots.PopulationSize; ++i) {
            // Start is drawn before offset, and making a name leaves this sequence alone because
            // the generator restores the source. Swapping the two draws would change the board
            // that a seed gives.
            const float start = random.Range(bots.MinLeaderboardStartingValue, bots.MaxLeaderboardStartingValue);
            const float offset =
                random.Range(bots.MinLeaderboardPlayerPassOffsetValue, bots.MaxLeaderboardPlayerPassOffsetValue);
            // Row 2, bot 5 gives 20005. A row's population must stay within 10000, or its last
            // indices would run into those of the next row.
            const std::uint32_t index =
                static_cast<std::uint32_t>(row) * NameIndexPerRow + static_cast<std::uint32_t>(i);
            board.push_back(
                {.Name = _nameRandomGenerator
                             ->GenerateRandomLeaderboardName(version, index, bots.BotProgressionBehaviourType)
                             .value_or(""),
                 .LeaderboardValue = BotValue(bots.BotProgressionBehaviourType, start, offset, player),
                 .BehaviourType = bots.BotProgressionBehaviourType});
        }
    }

    // Highest first; the player before bots of the same value, and bots of one value in the order they were made.
    std::ranges::stable_sort(board, [](const LeaderboardEntity& a, const LeaderboardEntity& b) {
        // The sort needs a consistent order, which NaN values would break, so BotValue's guard
        // against a zero sum matters here.
        if (a.LeaderboardValue != b.LeaderboardValue) return a.LeaderboardValue > b.LeaderboardValue;
        return a.IsPlayer && !b.IsPlayer;
    });

    // With LastPositionOutsideTheTop at 101, up to 100 rows remain; at least one does, however
    // small the setting.
    const std::size_t kept = static_cast<std::size_t>(std::max(settings->LastPositionOutsideTheTop - 1, 1));
    if (board.size() > kept) board.resize(kept);
    for (std::size_t i = 0; i < board.size(); ++i) board[i].Position = static_cast<int>(i + 1);
    const auto own = std::ranges::find_if(board, &LeaderboardEntity::IsPlayer);
    // A player whose row was cut gets an estimated position, worked out from the last kept row, so
    // the sort and the cut must come first.
    _newestGeneratedPlayerEntity.Position =
        own != board.end() ? own->Position : EvaluatePlayerPositionOutsideTop(version);

    random = saved;
}

// The player's value divided by the last row's goes through the curve, and the result places the
// player between the two limits. With LastPositionOutsideTheTop 100, LowestPossiblePosition 300
// and a share of 0.5, the blend gives 200 and the answer is 201. A last value of 0 counts as a
// ratio of 0.
int LeaderboardsManager::EvaluatePlayerPositionOutsideTop(LeaderboardVersion version) const {
    const auto settings = GetLeaderboardSettings(version);
    const auto& board = _newestGeneratedLeaderboardEntities;
    const double last = board.empty() ? 0 : board.back().LeaderboardValue;
    const float ratio = last > 0 ? static_cast<float>(_newestGeneratedPlayerEntity.LeaderboardValue / last) : 0;
    const float share = std::clamp(settings->OutOfTopPlayerProgressCurve.Evaluate(ratio), 0.0f, 1.0f);
    const float position = LerpUnclamped(static_cast<float>(settings->LastPositionOutsideTheTop),
                                         static_cast<float>(settings->LowestPossiblePosition), share);
    return SaturatingCast(static_cast<double>(std::trunc(position))) + 1;
}

std::vector<LeaderboardEntity> LeaderboardsManager::GetLeaderboardEntities(LeaderboardVersion version,
                                                                           int startPosition, int entriesCount) {
    if (version != _newestGeneratedLeaderboardType) GenerateLeaderboardEntities(version);
    const auto& board = _newestGeneratedLeaderboardEntities;
    const int length = static_cast<int>(board.size());
    if (entriesCount >= length) return board;
    // The page moves up rather than coming out short: with 100 rows, start 98 and count 10, the
    // smaller of 97 and 90 is 90, so positions 91 to 100 are returned. A start below 1 gives the
    // first page.
    const int start = std::max(std::min(startPosition - 1, length - entriesCount), 0);
    std::vector<LeaderboardEntity> page(board.begin() + start, board.begin() + start + std::max(entriesCount, 0));
    for (std::size_t i = 0; i < page.size(); ++i) page[i].Position = start + static_cast<int>(i) + 1;
    return page;
}

int LeaderboardsManager::GetPlayerPositionInLeaderboard(LeaderboardVersion version) {
    if (version != _newestGeneratedLeaderboardType) GenerateLeaderboardEntities(version);
    // May lie beyond the rows that GetLeaderboardEntities returns, when it was estimated.
    return _newestGeneratedPlayerEntity.Position;
}

}  // namespace game
