/*
 * Types out a soldier's report message by message, and queues such a report when the window for a
 * new unit level has closed. The manager looks up the level among the reports of the mode's skin
 * and sends the preset along as the window's context. The window keeps the preset, and Continue
 * steps through its messages with _index until none is left. For each message a tween on the text
 * calls TypedText with its progress, and the continue button comes back when that tween is done.
 */
#include "game/windows/soldier_report/soldier_report_window.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text/text.h"
#include "framework/view/windows/window_id.h"
#include "game/hud/windows/window_extensions.h"
#include "game/model/events/game_events.h"
#include "game/model/modes/game_mode.h"
#include "game/model/root/tavrin_game.h"
#include "game/world/skins/game_mode_skin.h"
#include "game/world/skins/soldier_reports.h"

namespace game {

REGISTER_TYPE(SoldierReportWindowController);
REGISTER_TYPE(SoldierReportsManager);

namespace {

// An empty result switches scrambling off in TypedText, which is also what Custom does without any
// characters. For Custom the view points into the caller's string, so it must not outlive it.
std::string_view ScrambleCharacters(ScrambleMode mode, std::string_view custom) {
    switch (mode) {
        case ScrambleMode::None: return {};
        case ScrambleMode::All: return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        case ScrambleMode::Uppercase: return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        case ScrambleMode::Lowercase: return "abcdefghijklmnopqrstuvwxyz";
        case ScrambleMode::Numerals: return "0123456789";
        case ScrambleMode::Custom: return custom;
    }
    // Reached by a mode that has no case above; it then scrambles nothing.
    return {};
}

// In UTF-8 each byte of a character after its first has 10 as its top bits. For the pair 0xC3
// 0xA9, the mask gives 0xC0 and then 0x80, so the two count as one character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Both displays are optional, hence the null check. Without a sprite the image is disabled, so the
// picture of the message before does not stay on screen.
void Show(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

}  // namespace

// Notes the byte offset at which each visible character starts, then cuts the text at the offset
// that the progress reaches. "Hello" at 0.5 gives 5 * 0.5 = 2.5, rounded down to 2: "He" and up to
// three scrambled characters.
std::string SoldierReportWindowController::TypedText(std::string_view text, float progress, bool richText,
                                                     ScrambleMode mode, std::string_view customChars) {
    // Characters, leaving out bytes that continue one and whole tags.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (richText && text[i] == '<') {
            const std::size_t end = text.find('>', i);
            // A '<' that is never closed is no tag and counts as a character. For a real tag, i
            // moves to the '>' and the loop steps past it.
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        if (!IsContinuationByte(text[i])) starts.push_back(i);
    }
    const auto shown = static_cast<std::size_t>(std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(starts.size()));
    // Also covers text that is empty or consists of tags alone, where starts has no element to
    // read below.
    if (shown >= starts.size()) return std::string(text);
    std::string typed(text.substr(0, starts[shown]));
    // Tags that open before the cut are closed by the text itself later; those after it are left out.
    const std::string_view scramble = ScrambleCharacters(mode, customChars);
    if (!scramble.empty()) {
        const std::size_t tail = std::min<std::size_t>(3, starts.size() - shown);
        for (std::size_t i = 0; i < tail; ++i) {
            typed += scramble[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(scramble.size())))];
        }
    }
    return typed;
}

void SoldierReportWindowController::Describe(Fields& f) {
    WindowControllerExtended::Describe(f);
    f("AvatarDisplay", _avatarDisplay)("IconDisplay", _iconDisplay);
    f.Required("MessageText", _messageText).Required("ContinueButton", _continueButton);
}

// The state is reset before Continue, which then shows the first message. A preset without
// messages goes straight to closing.
void SoldierReportWindowController::PrepareToOpenWindow(const Payload& context) {
    _preset = context.As<std::shared_ptr<SoldierReportPreset>>();
    _index = 0;
    _closing = false;
    Continue();
}

void SoldierReportWindowController::OnWindowClosed(bool) {
    KillTweens(*_messageText);
    _preset = nullptr;
}

void SoldierReportWindowController::OnEnable() {
    WindowControllerExtended::OnEnable();
    // Removed again in OnDisable; otherwise a second enabling would make one click skip a message.
    _continueButton->OnClick.Add(this, &SoldierReportWindowController::Continue);
}

void SoldierReportWindowController::OnDisable() {
    _continueButton->OnClick.RemoveAll(this);
    WindowControllerExtended::OnDisable();
}

void SoldierReportWindowController::Continue() {
    // A click can still arrive between CloseWindow and the actual closing, and must not ask for it
    // twice.
    if (_closing) return;
    if (_preset && _index < _preset->Messages.size()) return ShowMessage(_preset->Messages[_index++]);
    // The window manager puts the window away at its own time; the typing ends with it.
    _closing = true;
    KillTweens(*_messageText);
    CloseWindow();
}

void SoldierReportWindowController::ShowMessage(const SoldierReportMessage& message) {
    // A message's own picture goes before the one that the preset gives for the whole report.
    Show(_avatarDisplay, message.AvatarOverride ? message.AvatarOverride : _preset->Avatar);
    Show(_iconDisplay, message.MessageIconOverride ? message.MessageIconOverride : _preset->MessageIcon);
    _messageText->SetText("");
    _continueButton->Object().SetActive(false);
    // An earlier sequence would go on writing its own text and could bring the button back too
    // soon.
    KillTweens(*_messageText);
    TweenSequence(*_messageText)
        .Append(AnimateText(message.MessageTerm.GetTranslation(), TypingSeconds))
        .AppendCallback({this, [this] { _continueButton->Object().SetActive(true); }});
}

// The settings and the text are copied into the callback, because it runs long after this call has
// returned. Linear easing keeps an even pace: 40 characters in one second come 0.025 seconds
// apart.
Tween SoldierReportWindowController::AnimateText(const std::string& text, float duration) {
    _messageText->SetText("");
    _messageText->SetRichText(_preset->RichTextEnabled);
    const bool rich = _preset->RichTextEnabled;
    const ScrambleMode mode = _preset->ScrambleMode;
    const std::string custom = _preset->ScrambleChars;
    Text* label = &*_messageText;
    return TweenProgress(*_messageText, duration,
                         [label, text, rich, mode, custom](float progress) {
                             label->SetText(TypedText(text, progress, rich, mode, custom));
                         })
        .SetEase(Ease::Linear);
}

void SoldierReportsManager::OnGameModeLinked() {
    TavrinGame::EventAggregator()->Register<EventNewUnitLevelWindowClosed>(
        this, &SoldierReportsManager::OnNewUnitLevelWindowClosed);
    if (const auto skin = GetGameMode()->GameModeSkin()) {
        // The levels are refreshed before any event arrives, since the handler finds its entry by
        // Level().
        for (SoldierReportEntry& entry : skin->Reports) entry.RefreshLevel();
    }
}

void SoldierReportsManager::OnGameModeWillUnlink() {
    // The aggregator can be gone by the time the mode is unlinked, and then there is nothing to
    // unregister from.
    if (const auto events = TavrinGame::EventAggregator()) {
        events->Unregister<EventNewUnitLevelWindowClosed>(this, &SoldierReportsManager::OnNewUnitLevelWindowClosed);
    }
}

void SoldierReportsManager::OnNewUnitLevelWindowClosed(const EventNewUnitLevelWindowClosed& event) {
    const auto skin = GetGameMode() ? GetGameMode()->GameModeSkin() : nullptr;
    if (!skin) return;
    // The first entry with the level wins. A level without an entry, or an entry without a preset,
    // opens nothing.
    const auto entry = std::ranges::find_if(skin->Reports, [&](const auto& e) { return e.Level() == event.UnitLevel; });
    if (entry == skin->Reports.end() || !entry->ReportPreset) return;
    TavrinGame::WindowExt()->EnqueuePopUp(WindowID::SoldierReport, entry->ReportPreset);
}

}  // namespace game
