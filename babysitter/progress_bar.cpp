/*
 * Keeps the wanted progress in Value and brings the image's fill to it, at once or through one
 * routine that reads Value afresh at each step.
 */
#include "babysitter/progress_bar.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {
constexpr float kFillRate = 0.25f;
constexpr float kEmptyRate = 0.5f;
}  // namespace

void ProgressBar::Awake() {
    SetFill(Value);
    SetProgress(0.0f, false);
}

float ProgressBar::Fill() const {
    return ProgressBarFill ? ProgressBarFill->fillAmount : 0.0f;
}

void ProgressBar::SetFill(float fill) {
    if (ProgressBarFill) {
        ProgressBarFill->fillAmount = fill;
    }
}

void ProgressBar::SetProgress(float value, bool bSmoothChange) {
    LastValue = Fill();
    Value = std::clamp(value, 0.0f, 1.0f);
    if (!bSmoothChange) {
        SetFill(Value);
        return;
    }
    if (smoothing_) {
        StopRoutine(smoothing_);
    }
    smoothing_ = StartRoutine(SmoothUpdateProgres());
}

engine::Routine ProgressBar::SmoothUpdateProgres() {
    // Without an image Fill stays 0, so the first loop would never reach a Value above 0.
    if (!ProgressBarFill) {
        co_return;
    }
    const float step = engine().time().fixedDeltaTime;
    while (Fill() < Value) {
        SetFill(Fill() + kFillRate * step);
        co_await engine::FixedStep();
    }
    while (Fill() > Value) {
        SetFill(Fill() - kEmptyRate * step);
        co_await engine::FixedStep();
    }
    // The loops can step past Value: with a 0.02 s step, a target of 0.333 is passed at 0.335, the
    // second loop drops to 0.325, and this line sets 0.333.
    SetFill(Value);
    smoothing_ = {};
}

}  // namespace BabySitter
