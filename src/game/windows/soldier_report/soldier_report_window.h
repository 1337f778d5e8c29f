#pragma once

#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "game/hud/windows/window_controller_extended.h"
#include "game/model/modes/game_mode_behaviour.h"
#include "game/world/skins/soldier_reports.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct EventNewUnitLevelWindowClosed;
struct SoldierReportMessage;
class SoldierReportPreset;

// The soldier's report, one message after another. Each types itself out in a second, and only then can the player go
// on; after the last the window closes. Its context is the SoldierReportPreset.
class SoldierReportWindowController : public WindowControllerExtended {
public:
    static constexpr float TypingSeconds = 1.0f;

    void Describe(Fields& f) override;

    // Shows the next message, or closes the window after the last.
    void Continue();
    // The part of `text` that has been typed at that share of the time, with the rest stood in for by scrambled
    // characters. Counts characters, not bytes, and keeps rich-text tags whole.
    static std::string TypedText(std::string_view text, float progress, bool richText, ScrambleMode mode,
                                 std::string_view customChars);

private:
    void PrepareToOpenWindow(const Payload& context) override;
    void OnWindowClosed(bool onPreload) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowMessage(const SoldierReportMessage& message);
    Tween AnimateText(const std::string& text, float duration);

    Ref<Image> _avatarDisplay;
    Ref<Image> _iconDisplay;
    Ref<Text> _messageText;
    Ref<Button> _continueButton;
    std::shared_ptr<SoldierReportPreset> _preset;
    std::size_t _index = 0;
    bool _closing = false;
};

// Opens the soldier's report for a unit level once its new-unit window has closed, in its turn among the pop-ups.
class SoldierReportsManager : public AAutoGameModeBehaviour {
protected:
    void OnGameModeLinked() override;
    void OnGameModeWillUnlink() override;

private:
    void OnNewUnitLevelWindowClosed(const EventNewUnitLevelWindowClosed& event);
};

}  // namespace game
