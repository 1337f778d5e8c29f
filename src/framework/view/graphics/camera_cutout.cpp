/*
 * Narrows a camera to a rectangle of its full view, and in a second component keeps a target's
 * width visible on narrow screens. For the cutout, TakeSettingsSnapshot must come before Apply and
 * RestoreSettingsSnapshot. Apply works from the stored values rather than the camera's present
 * ones, so repeating it does not shrink the view further.
 */
#include "framework/view/graphics/camera_cutout.h"

#include "engine/core/fields.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace framework {

REGISTER_TYPE(CameraCutout);
REGISTER_TYPE(CameraRetainAspect);

void CameraCutout::Describe(Fields& f) {
    f("AutoUpdate", AutoUpdate)("CameraCutoutRect", CameraCutoutRect)("ViewportCutoutRect", ViewportCutoutRect);
}

void CameraCutout::Check() const {
    Require(static_cast<bool>(GetComponent<Camera>()), "CameraCutout needs a Camera on its object");
}

void CameraCutout::Update() {
    if (AutoUpdate) Apply();
}

void CameraCutout::TakeSettingsSnapshot() {
    Camera& camera = *GetComponent<Camera>();
    _orthographicSize = camera.OrthographicSize;
    _fieldOfView = camera.FieldOfView;
    _position = GetTransform().Position();
    _rotation = GetTransform().Rotation();

    // A camera that took its aspect from the screen must do so again afterwards.
    _aspect = camera.Aspect();
    // If the aspect is the same after the reset, it came from the screen; if it differs, it had
    // been fixed and is put back.
    camera.ResetAspect();
    _aspectWasFixed = camera.Aspect() != _aspect;
    if (_aspectWasFixed) camera.SetAspect(_aspect);
}

void CameraCutout::Apply() {
    Camera& camera = *GetComponent<Camera>();
    camera.Viewport = ViewportCutoutRect;
    const Rect& cut = CameraCutoutRect;
    // The viewport has been set by now, but an empty cut leaves size, aspect and position alone,
    // and avoids a division by 0.
    if (cut.Width <= 0 || cut.Height <= 0) return;

    camera.OrthographicSize = cut.Height * _orthographicSize;
    camera.SetAspect(cut.Width / cut.Height * _aspect);
    const Vec2 halfView{_orthographicSize * _aspect, _orthographicSize};
    // Maps 0 to 1 onto -1 to 1 and scales by half the view. With size 5, aspect 2 and a cut
    // centred on (0.75, 0.25), the offset is (0.5, -0.5) * (10, 5) = (5, -2.5).
    const Vec2 toCentreOfCut = (cut.Center() * 2.0f - 1.0f) * halfView;
    // The rotation turns the offset into the camera's own plane.
    GetTransform().SetPosition(_position + _rotation * Vec3(toCentreOfCut, 0));
}

void CameraCutout::RestoreSettingsSnapshot() {
    Camera& camera = *GetComponent<Camera>();
    camera.Viewport = {0, 0, 1, 1};
    camera.OrthographicSize = _orthographicSize;
    // Apply changes neither this nor the rotation, but changes made elsewhere since the snapshot
    // are undone too.
    camera.FieldOfView = _fieldOfView;
    _aspectWasFixed ? camera.SetAspect(_aspect) : camera.ResetAspect();
    GetTransform().SetPosition(_position);
    GetTransform().SetRotation(_rotation);
}

void CameraRetainAspect::Describe(Fields& f) {
    f("TargetWidth", TargetWidth)("TargetHeight", TargetHeight)("BaseOrthographicSize", BaseOrthographicSize);
}

void CameraRetainAspect::Check() const {
    Require(static_cast<bool>(GetComponent<Camera>()), "CameraRetainAspect needs a Camera on its object");
    Require(TargetWidth > 0 && TargetHeight > 0, "The target's width and height must be above 0");
}

void CameraRetainAspect::Update() {
    // Fits again only when the screen size has changed.
    if (_fittedTo != Screen::Size()) ResetAspect();
}

void CameraRetainAspect::ResetAspect() {
    _fittedTo = Screen::Size();
    const float targetAspect = static_cast<float>(TargetWidth) / static_cast<float>(TargetHeight);
    const float screenAspect = _fittedTo.x / _fittedTo.y;
    // With a target of 1600 by 800, a square screen and a base of 5, the factor is 2 / 1 and the
    // size 10, which shows the same width as before. On wider screens the factor stays at 1, so
    // the height is never cut.
    GetComponent<Camera>()->OrthographicSize = BaseOrthographicSize * std::max(targetAspect / screenAspect, 1.0f);
}

}  // namespace framework
