/*
 * Plays sprites by a clock that counts frames, not seconds: each update adds the time passed,
 * multiplied by the frame rate, and the whole part picks the sprite. GotoAndPlay sets the clock
 * and clears the completed mark, which otherwise halts playing after a run without looping.
 */
#include "fx/visuals/sprite_sheet.h"

#include "engine/core/methods.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "fx/core/registration.h"

namespace fx {

REGISTER_FX_TYPE(SpriteSheet);

void SpriteSheet::Describe(Fields& f) {
    f("m_Sprites", _sprites)("_Fps", _fps)("_Loop", _loop)("_EndFrameDisable", _endFrameDisable);
    f("_EndFrameSetActiveFalse", _endFrameSetActiveFalse)("_StartFrame", _startFrame)("AutoStart", _autoStart);
}

void SpriteSheet::DescribeMethods(Methods& m) {
    m("GotoAndPlay", this, &SpriteSheet::GotoAndPlay)("SetFrame", this, &SpriteSheet::SetFrame);
}

void SpriteSheet::SetExactFrame(int index) {
    if (index < 0 || index >= FrameCount()) return;
    const std::shared_ptr<Sprite>& frame = _sprites[static_cast<std::size_t>(index)];
    if (_renderer.GetSprite() != frame) _renderer.SetSprite(frame);
}

void SpriteSheet::GotoAndPlay(int index) {
    // A negative index plays from 0. One past the end leaves the picture alone for now, and the
    // next update treats it as the end of the run.
    index = std::max(index, 0);
    _frameTime = static_cast<float>(index);
    _completed = false;
    SetExactFrame(index);
}

void SpriteSheet::GotoAndPlayRandom() {
    GotoAndPlay(Random::Shared().Range(0, FrameCount()));
}

void SpriteSheet::SetFrame() {
    _startFrame >= 0 ? GotoAndPlay(_startFrame) : GotoAndPlayRandom();
}

void SpriteSheet::OnEnable() {
    UpdateInEditorCore::OnEnable();
    if (_autoStart) SetFrame();
}

void SpriteSheet::OnDisable() {
    UpdateInEditorCore::OnDisable();
    if (_autoStart) SetFrame();
}

void SpriteSheet::OnUpdate() {
    // This also makes sure that there are sprites, which Finish relies on when it takes the last
    // one.
    if (_completed || !IsSpriteRendererReady()) return;
    // At 30 frames a second, 0.05 seconds add 1.5, which leads from the first sprite to the
    // second.
    _frameTime += GetDeltaTime() * static_cast<float>(_fps);
    if (SaturatingCast(_frameTime) >= FrameCount()) {
        if (!_loop) return Finish();
        _frameTime = 0;
    }
    SetExactFrame(SaturatingCast(_frameTime));
}

void SpriteSheet::Finish() {
    _completed = true;
    // The last sprite is set outright, because a long frame may have skipped it.
    _renderer.SetSprite(_endFrameDisable ? nullptr : _sprites.back());
    if (_endFrameSetActiveFalse) Object().SetActive(false);
}

}  // namespace fx
