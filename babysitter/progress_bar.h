// BabySitter::ProgressBar: a minigame's progress as the fill of an image.
//
// SetProgress clamps the value to 0..1; without smoothing the fill changes at once, with it the
// fill moves each physics step by 0.25 x step towards a higher value (a full bar in 4 s) or by
// 0.5 x step towards a lower one, then lands exactly on it. A new smooth change replaces a
// running one. When created the bar shows Value, then is reset to 0.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Image;
}

namespace BabySitter {

class ProgressBar : public engine::Component {
  public:
    engine::Ref<engine::Image> ProgressBarFill;
    float LastValue = 0.0f;
    float Value = 0.0f;

    void Awake() override;
    void SetProgress(float value, bool bSmoothChange);
    // The fill shown now (0 without a fill image).
    float Fill() const;

    std::string TypeName() const override { return "BabySitter.ProgressBar"; }

  private:
    void SetFill(float fill);
    engine::Routine SmoothUpdateProgres();

    engine::RoutineId smoothing_{};
};

}  // namespace BabySitter
