#pragma once

#include "framework/prelude.h"

namespace framework {

// Has the camera on its object draw a part of its usual view into a part of the screen, at the usual scale.
class CameraCutout : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    // Takes the camera's present settings as the usual view.
    void TakeSettingsSnapshot();
    void Apply();
    void RestoreSettingsSnapshot();

    bool AutoUpdate = false;
    // Both from 0 to 1: the part of the view, and where on the screen it goes.
    Rect CameraCutoutRect{0, 0, 1, 1};
    Rect ViewportCutoutRect{0, 0, 1, 1};

private:
    void Awake() override { TakeSettingsSnapshot(); }
    void Update() override;

    float _orthographicSize = 0;
    float _aspect = 1;
    float _fieldOfView = 0;
    Vec3 _position{0};
    Quat _rotation;
    bool _aspectWasFixed = false;
};

// Sizes the orthographic camera on its object so that it always sees at least the target's width and height.
class CameraRetainAspect : public Component {
public:
    void Describe(Fields& f) override;
    void Check() const override;

    void ResetAspect();

    int TargetWidth = 1280;
    int TargetHeight = 720;
    // The size on screens of the target's shape, and on wider ones.
    float BaseOrthographicSize = 3.6f;

private:
    void Awake() override { ResetAspect(); }
    void Update() override;

    Vec2 _fittedTo{0};
};

}  // namespace framework
