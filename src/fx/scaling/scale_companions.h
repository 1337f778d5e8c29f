#pragma once

#include <vector>

#include "fx/prelude.h"

namespace engine {
class Image;
}

// Components that adapt single objects to the way the canvas was fitted.
namespace fx {

// Undoes the canvas's uneven stretch, so that the object keeps its proportions.
class ScaleConstantRatio : public Component {
public:
    void Describe(Fields& f) override;

    bool Enabled = true;

private:
    void Update() override;
};

// Gives an object outside the canvas the canvas's scale, once.
class ScaleCustomByCanvas : public Component {
public:
    void Describe(Fields& f) override;

    bool Enabled = true;

private:
    void Start() override;
};

// Stretches the object's image over the whole screen, beyond the layout.
class ScaleImageFullscreen : public Component {
public:
    void Describe(Fields& f) override;
    void Refresh();

    bool EnabledCanvasShift = false;  // leaves the free strips free
    bool AutoUpdate = true;

private:
    void Awake() override;
    void Update() override;

    Ref<Image> _image;
};

// Shrinks and lifts scroll content to leave a strip at the bottom free, on a canvas that the engine scales.
class ABottomStripScaler : public Component {
public:
    void Describe(Fields& f) override;
    void DescribeMethods(Methods& m) override;
    void Refresh();
    float ScaleFactor() const { return _scaleFactor; }

protected:
    // The share of half the strip by which the content rises.
    virtual float LiftShare(float screenHeight) const = 0;

private:
    void Awake() override;

    float _shiftYBottom = 0;
    std::vector<Ref<SceneObject>> _scrollItems;
    float _screenHeight = 0;
    float _scaleFactor = 0;
};

class CanvasScalerAdvanced : public ABottomStripScaler {
    float LiftShare(float screenHeight) const override { return screenHeight > 800 ? ScaleFactor() : 1; }
};

class CanvasScalerShiftY : public ABottomStripScaler {
    float LiftShare(float screenHeight) const override { return screenHeight > 480 ? 480 / screenHeight : 1; }
};

}  // namespace fx
