#pragma once

#include <memory>
#include <vector>

#include "fx/core/fast_update.h"
#include "fx/materials/renderer_wrapper.h"

namespace fx {

// Shows sprites one after another on the object's picture.
class SpriteSheet : public UpdateInEditorCore {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;

    // Leaves the playing time alone. A frame that does not exist is ignored.
    void SetExactFrame(int index);
    void GotoAndPlay(int index);
    void GotoAndPlayRandom();
    // Plays from the start frame.
    void SetFrame();
    bool IsSpriteRendererReady() const { return !_sprites.empty() && _renderer.IsRendererSupport(); }

private:
    void Awake() override { _renderer.SetSceneObject(Object()); }
    void Start() override { SetExactFrame(_startFrame); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    int FrameCount() const { return static_cast<int>(_sprites.size()); }
    void Finish();

    std::vector<std::shared_ptr<Sprite>> _sprites;
    int _fps = 30;
    bool _loop = true;
    bool _endFrameDisable = false;         // clears the sprite at the end
    bool _endFrameSetActiveFalse = false;  // deactivates the object at the end
    int _startFrame = 0;                   // below 0: a random one
    bool _autoStart = true;

    RendererWrapper _renderer;
    float _frameTime = 0;
    bool _completed = false;
};

}  // namespace fx
