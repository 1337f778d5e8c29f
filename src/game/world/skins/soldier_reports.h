#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/described.h"
#include "engine/core/enum_names.h"
#include "game/model/modes/game_mode_term_selector.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

// Which characters stand in for the part of a report that is still being typed.
enum class ScrambleMode { None = 0, All = 1, Uppercase = 2, Lowercase = 3, Numerals = 4, Custom = 5 };
BOOST_DESCRIBE_ENUM(ScrambleMode, None, All, Uppercase, Lowercase, Numerals, Custom)

// One message of a report; it may show another face or icon than the report's own.
struct SoldierReportMessage {
    void Describe(Fields& f);

    GameModeTermSelector MessageTerm;
    std::shared_ptr<Sprite> AvatarOverride;
    std::shared_ptr<Sprite> MessageIconOverride;
};

// A report: who gives it, and its messages in order.
class SoldierReportPreset : public Described {
public:
    void Describe(Fields& f) override;

    std::shared_ptr<Sprite> Avatar;
    std::shared_ptr<Sprite> MessageIcon;
    bool RichTextEnabled = false;
    game::ScrambleMode ScrambleMode = ScrambleMode::None;
    // Used with Custom only.
    std::string ScrambleChars;
    std::vector<SoldierReportMessage> Messages;
};

// The report that a unit level brings. Its level may come from the remote values.
struct SoldierReportEntry {
    void Describe(Fields& f);
    int Level() const { return _level; }
    // A remote value that does not read as a number leaves the level as it was.
    void RefreshLevel();

    std::shared_ptr<SoldierReportPreset> ReportPreset;
    bool OverrideLvlFromRemoteConfig = false;
    std::string RemoteConfigID;

private:
    int _level = -1;
};

}  // namespace game
