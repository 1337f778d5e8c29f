/*
 * Builds tweens that change interface components over time. Most pair a getter with a setter of
 * the target and leave the steps between to the tween. The typewriter works from progress instead:
 * at every step it sets the label's text again and then either limits the visible characters or
 * scrambles the rest.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/core/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

// Spaces stay, so that the words keep their places.
std::string Scrambled(std::string_view text, int revealed, const std::string& characters) {
    std::string_view rest = text;
    // Steps over whole characters, so the cut never falls inside a multi-byte one.
    for (int i = 0; i < revealed && !rest.empty(); ++i) PopCharacter(rest);
    std::string shown(text.substr(0, text.size() - rest.size()));
    while (!rest.empty()) {
        const char32_t hidden = PopCharacter(rest);
        shown += hidden == ' ' || hidden == '\n' ? static_cast<char>(hidden) : Random::Shared().Pick(characters);
    }
    return shown;
}

}  // namespace

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return TweenValue(graphic, std::bind_front(&Graphic::GetColor, &graphic),
                      std::bind_front(&Graphic::SetColor, &graphic), to, seconds);
}

Tween TweenFade(Graphic& graphic, float alpha, float seconds) {
    const auto get = [&graphic] { return graphic.GetColor().A; };
    return TweenValue(graphic, get, std::bind_front(&Graphic::SetAlpha, &graphic), alpha, seconds);
}

Tween TweenFade(CanvasGroup& group, float alpha, float seconds) {
    return TweenField(group, group.Alpha, alpha, seconds);
}

Tween TweenFill(Image& image, float amount, float seconds) {
    return TweenValue(image, std::bind_front(&Image::FillAmount, &image),
                      std::bind_front(&Image::SetFillAmount, &image), amount, seconds);
}

Tween TweenPreferredSize(LayoutElement& element, Vec2 to, float seconds) {
    return TweenValue(element, std::bind_front(&LayoutElement::PreferredSize, &element),
                      std::bind_front(&LayoutElement::SetPreferredSize, &element), to, seconds);
}

Tween TweenTypewriter(Text& label, std::string text, float seconds, std::string scrambleCharacters) {
    const auto apply = [=, &label](float progress) {
        // A scrambling step leaves altered text in the label, so the real one must return before
        // its characters are counted and read.
        label.SetText(text);
        // Rounds down: with 10 characters, a progress of 0.55 reveals 5.
        const int revealed = FloorToInt(progress * static_cast<float>(label.CharacterCount()));
        const bool typing = progress < 1;
        const bool scrambling = typing && !scrambleCharacters.empty();
        if (scrambling) label.SetText(Scrambled(label.PlainText(), revealed, scrambleCharacters));
        // Scrambled text is shown in full because the scrambling already hides what is to come. At
        // the end the limit goes too, leaving the whole text with its tags.
        label.SetMaxVisibleCharacters(typing && !scrambling ? revealed : Text::AllCharacters);
    };
    return TweenProgress(label, seconds, apply).SetEase(Ease::Linear);
}

}  // namespace engine
