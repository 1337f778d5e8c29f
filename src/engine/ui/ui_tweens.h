#pragma once

#include <string>

#include "engine/anim/tween.h"

// Tweens of interface components, which are their targets.
namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class Text;

Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFade(Graphic& graphic, float alpha, float seconds);
Tween TweenFade(CanvasGroup& group, float alpha, float seconds);
Tween TweenFill(Image& image, float amount, float seconds);
Tween TweenPreferredSize(LayoutElement& element, Vec2 to, float seconds);

// Reveals `text` a character at a time, at an even pace. Tags work, and lines do not jump. Given `scrambleCharacters`
// (ASCII), the part still to come flickers among those in place of being hidden; tags then show only at the end.
Tween TweenTypewriter(Text& label, std::string text, float seconds, std::string scrambleCharacters = {});

}  // namespace engine
