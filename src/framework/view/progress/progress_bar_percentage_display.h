#pragma once

#include <string>

#include "framework/view/views/view_behaviour.h"

namespace engine {
class Text;
}

namespace framework {

class AProgressBarController;

// Writes a bar's target as a percentage while its parent view shows it; for an animated delta bar it counts up.
class ProgressBarPercentageDisplay : public AViewBehaviour {
public:
    void Describe(Fields& f) override;

    void OnShowView(BaseParentViewBehaviour* parent) override;
    void OnHideView(BaseParentViewBehaviour* parent) override;

    std::string GetPercentageString(float progress) const;
    void DisplayPercentage(float progress);

    Ref<AProgressBarController> ProgressBarController;
    Ref<Text> ValueText;
    int Decimals = 0;

private:
    void OnProgressChanged(AProgressBarController& bar);

    float _countingTo = 0;
    float _shown = 0;
};

}  // namespace framework
