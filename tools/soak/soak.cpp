/*
 * Plays life after life until the actions are used up or a Fault ends the run. Each life gets a
 * device, a lifespan and the saves and clock that the one before left behind. After each action
 * the look is noted and checked, and at regular returns to the board the memory is measured. The
 * session options carry over from life to life, while the report gathers over the whole run.
 */
#include "soak/soak.h"

#include "engine/scene/pack.h"
#include "engine/scene/scene.h"
#include "soak/monkey.h"

namespace soak {
namespace {

// Actions are counted over the whole run, so a return can fall early in a life, and a short life
// may have none.
constexpr int ActionsBetweenReturns = 200;
constexpr int LivesBetweenDrawnOnes = 4;

// Holds its options and callback by reference, so it must not outlive the call to Soak that made
// it.
class Run {
public:
    // The second generator gets the inverted seed, so the choices about lives neither repeat the
    // monkey's draws nor shift them.
    Run(const SoakOptions& options, const std::function<void(const SoakReport&)>& onProgress)
        : _options(options),
          _onProgress(onProgress),
          _random(~options.Seed),
          _monkey(options.Seed, options.Favourite) {}

    // A Fault unwinds the running life, whose record stays on disk as the last one. Exceptions of
    // other kinds go on to the caller.
    SoakReport Play() {
        Prepare();
        try {
            while (_report.Actions < _options.Actions) Live();
        } catch (const Fault& fault) {
            _report.Failure =
                fmt::format("{}\nSeed {}, action {}. Replay it with: sh {} PATH/TO/tavrin-drive", fault.what(),
                            _options.Seed, _report.Actions, (ReplayDirectory() / "replay.sh").string());
        }
        for (const auto& [path, taps] : _monkey.Taps()) {
            // The monkey's map also has controls it only weighed against another, with zero taps.
            if (taps > 0) _report.Controls.insert(path);
        }
        return _report;
    }

private:
    std::filesystem::path ReplayDirectory() const { return _options.Directory / "replay"; }

    void Prepare() {
        _session.SaveDirectory = _options.Directory / "saves";
        // Emptied first, so that neither saves of an earlier run nor a clash of file names gets in
        // the way of the copy. For a new game, Life makes the directory.
        std::filesystem::remove_all(_session.SaveDirectory);
        std::filesystem::create_directories(_options.Directory);
        if (!_options.Saves.empty()) std::filesystem::copy(_options.Saves, _session.SaveDirectory);
        if (_options.Remote.empty()) return;

        // Starts from the whole set that the game ships with and replaces just the given keys, so
        // the others keep their values.
        Value remote = Value::ParseJson(game::OpenGameContent()->Blob("remote.json").value());
        for (const auto& [key, value] : _options.Remote) remote.Set(key, value);
        _session.Remote = _options.Directory / "remote.json";
        ReplaceFile(_session.Remote, remote.ToJson(2));
    }

    void ChooseDevice() {
        static constexpr std::array<glm::ivec2, 3> Sizes{{{540, 960}, {432, 1008}, {600, 800}}};
        static constexpr std::array FrameRates{10, 10, 10, 10, 15, 15, 15, 20, 30, 60};
        _session.Seed = _random.Range(0, 1'000'000);
        _session.Size = _random.Pick(Sizes);
        _session.FramesPerSecond = _random.Pick(FrameRates);
    }

    // From one that ends on the loading screen to one that lasts for hours.
    int ChooseLifespan() {
        const int left = _options.Actions - _report.Actions;
        // One life takes all that is left, whatever LongestLife says.
        if (_options.OneLife) return left;
        static constexpr std::array Limits{5, 30, 100, 100, 300, 300, 300, 300, 1000, 1000};
        // One life in fifty may go up to LongestLife. The others take a limit from the list, where
        // 300 is the likeliest.
        const int limit = _random.Range(0, 50) == 0 ? _options.LongestLife : _random.Pick(Limits);
        // With a limit of 300 and 120 actions left, a draw of 250 becomes 120. The result is at
        // least 1, since Live is called only while actions are left.
        return std::min(_random.Range(1, std::min(limit, _options.LongestLife) + 1), left);
    }

    void Live() {
        ChooseDevice();
        // Takes a copy of the session options, so the device has to be chosen before. It also
        // overwrites the record of the life before.
        Life life(_session, ReplayDirectory());
        // A sheet left open when the last life ended is not one that was closed in this life.
        _wasPaying = false;
        GrowthWatch growth;
        // Counts the life and tests the number before it: with drawing on, the first, fifth and
        // ninth lives draw.
        _monkey.SetDraws(_report.Lives++ % LivesBetweenDrawnOnes == 0 && _options.Draws);
        for (int left = ChooseLifespan(); left > 0; --left) {
            // Counted before it is done, so that a failure names the action that caused it.
            ++_report.Actions;
            _monkey.Act(life);
            // Looking also runs the checks in Life::Look, so this happens after each action even
            // if no new place is found. The looks below reuse the same one.
            NotePlaces(life.Look());
            // A spin is paid for when it starts: the reward has to outlive a quit or a kill before it stops.
            const bool endsMidSpin = IsWheelSpinning(life.Look()) && _random.Range(0, 3) == 0;
            if (IsNewPlace(life.Look())) CheckOverlaps(life);
            // The last action returns too, so a run shorter than 200 is still measured once.
            if (_report.Actions % ActionsBetweenReturns == 0 || _report.Actions == _options.Actions) {
                ComeBack(life, growth);
            }
            if (endsMidSpin && !_options.OneLife) {
                _report.Places.insert("LuckyWheel(ended while spinning)");
                break;
            }
        }
        // Also the end of a single life, once its actions are done. After a Fault this is skipped,
        // and the session closes as the life is destroyed.
        const DateTime end = _random.Range(0, 2) == 0 ? life.Quit() : life.Kill();
        // The next life starts at the time of this end, moved by the jump, which may put it in the
        // past.
        _session.Now = end.AddSeconds(_monkey.ClockJump());
    }

    void ComeBack(Life& life, GrowthWatch& growth) {
        // Comes before the measuring, so that footprints are taken at the same place and can be
        // compared.
        ReturnToBoard(life);
        ++_report.ReturnsToBoard;
        _report.Latest = Footprint::Measure();
        if (!_options.Census.empty()) WriteCensus();
        if (_onProgress) _onProgress(_report);
        // Last, so that the census and the progress are already out if the growth ends the run.
        growth.Add(_report.Latest);
    }

    void WriteCensus() {
        Value census;
        for (const auto& [kind, count] : Scenes::CensusObjects()) census.Set(kind, count);
        const Value line = Value::Map{{"actions", _report.Actions}, {"lives", _report.Lives}, {"census", census}};
        // Opened to append for each line, so the file also keeps what earlier runs wrote.
        std::ofstream(_options.Census, std::ios::app) << line.ToJson() << '\n';
    }

    // A screen, with the windows open on it, that differs from the one before.
    bool IsNewPlace(const Value& look) {
        // Leaves the last place untouched, so after the change the new place is compared with the
        // one before it.
        if (look["changingMode"] == true) return false;
        std::string place = look["screen"].IsText() ? look["screen"].AsText() : "";
        for (const Value& window : look["windows"].AsList()) place += "/" + window.AsText();
        // Stores the new place and compares the old one: "Board" followed by "Board/StoreSheet" is
        // new, the same again is not.
        return std::exchange(_lastPlace, place) != place;
    }

    void NotePlaces(const Value& look) {
        for (const char* member : {"screen", "mode"}) {
            if (look[member].IsText()) _report.Places.insert(look[member].AsText());
        }
        for (const Value& window : look["windows"].AsList()) _report.Places.insert(window.AsText());
        if (IsWheelSpinning(look)) _report.Places.insert("LuckyWheel(spinning)");
        const bool isPaying = !look["windows"].AsList().empty() && look["windows"].AsList().back() == "StoreSheet";
        // The exchange stands first so that it runs at each look. The branch is taken only at the
        // look where the sheet is no longer on top.
        if (std::exchange(_wasPaying, isPaying) && !isPaying) {
            // The look does not tell how the sheet was left, so the control picked last decides.
            const bool bought = _monkey.LastPicked().ends_with("/StoreSheet/Panel/BuyButton");
            _report.Places.insert(bought ? "StoreSheet(bought)" : "StoreSheet(cancelled)");
        }
        // What the last time away scheduled stays listed; once back, it is no longer pending.
        const Value::List& reminders = look["reminders"].AsList();
        if (!reminders.empty()) {
            _report.Places.insert("Reminders(scheduled)");
            if (reminders.front()["pending"] == false) _report.Places.insert("Reminders(cancelled)");
        }
    }

    // While the wheel turns, its window cannot be closed, but the paid spin still answers with a message.
    static bool IsWheelSpinning(const Value& look) {
        const Value::List& windows = look["windows"].AsList();
        // The windows on a screen are listed with the top one last; a wheel beneath another does
        // not count.
        if (windows.empty() || windows.back() != "LuckyWheel") return false;
        bool canSpin = false;
        for (const Value& control : look["controls"].AsList()) {
            const std::string& path = control["path"].AsText();
            if (path.find("/LuckyWheel/") == std::string::npos) continue;
            if (path.ends_with("/CloseButton")) return false;
            canSpin = canSpin || path.ends_with("/SpinButton");
        }
        // Both are needed: no close button, and a spin button in view. A wheel that shows neither
        // is not taken for a spinning one.
        return canSpin;
    }

    const SoakOptions& _options;
    std::string _lastPlace;
    // Whether the payment sheet was on top at the look before.
    bool _wasPaying = false;
    const std::function<void(const SoakReport&)>& _onProgress;
    Random _random;
    Monkey _monkey;
    // Saves, remote file and clock persist here between lives; ChooseDevice renews the seed, size
    // and frame rate.
    drive::SessionOptions _session;
    SoakReport _report;
};

}  // namespace

SoakReport Soak(const SoakOptions& options, const std::function<void(const SoakReport&)>& onProgress) {
    return Run(options, onProgress).Play();
}

}  // namespace soak
