#pragma once

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace framework {

// Shows the loader's progress with whichever of its parts are set. It never goes back.
class LoaderDisplay : public Component {
public:
    void Describe(Fields& f) override;

    // A fraction from 0 to 1.
    virtual void SetPercentage(float percentage);

    Ref<Text> LoadPercentageText;
    Ref<Image> ImageLoading;
    Ref<RectTransform> RectTransfromLoadingBar;
    // Travels along the bar.
    Ref<RectTransform> RectTransformSpark;

protected:
    void Start() override;

private:
    float _shown = 0;
};

}  // namespace framework
