// Animation looks: ready-made states and controllers for the looks every game needs (pop-ups
// that open and close, pulsing, blinking, shaking, fading).
//
// Each function returns a fresh value; add states to a Builder with Builder::Add and refine them
// there (more keys, more events). Times are seconds; scales are local scales.
#pragma once

#include <string>

#include "platform/anim/animator_controller.h"

namespace engine {

// A pop-up opening: scale 0 -> 1.1 -> 1 and alpha 0 -> 1 over `seconds`, calling `endEvent` at
// its end (empty: no event).
AnimationState PopUpOpenState(std::string name = "Open", float seconds = 0.35f,
                              std::string endEvent = "MenuOpened");
// A pop-up closing: scale 1 -> 0 and alpha 1 -> 0 over `seconds`, calling `endEvent` at its end.
AnimationState PopUpCloseState(std::string name = "Close", float seconds = 0.25f,
                               std::string endEvent = "MenuClosed");
// A looping pulse of the scale between its rest scale and `amount` times it (1.1 = 10 % bigger)
// every `period` seconds.
AnimationState PulseState(std::string name = "Pulse", float period = 1.0f, float amount = 1.1f);
// A looping bounce: up by `height` local units from where the object rests and back, every
// `period` seconds.
AnimationState BounceState(std::string name = "Bounce", float period = 0.8f, float height = 0.2f);
// A looping blink: alpha 1 -> `lowAlpha` -> 1 every `period` seconds.
AnimationState BlinkState(std::string name = "Blink", float period = 0.6f, float lowAlpha = 0.2f);
// A short shake of the rotation by +-`degrees` around its rest rotation, once (not looping).
AnimationState ShakeState(std::string name = "Shake", float seconds = 0.4f, float degrees = 10.0f);
// A fade of the alpha from `from` to `to` (0 -> 1 fades in), once.
AnimationState FadeState(std::string name, float seconds, float from, float to);
AnimationState FadeInState(std::string name = "FadeIn", float seconds = 0.3f);
AnimationState FadeOutState(std::string name = "FadeOut", float seconds = 0.3f);

// A pop-up driven by triggers: default state "Hidden" (scale 0), "tOpen" from any state to
// "Open" (ends with MenuOpened), "tClose" from any state to "Close" (ends with MenuClosed).
AnimatorControllerPtr PopUpTriggerController(float openSeconds = 0.35f, float closeSeconds = 0.25f);
// A panel driven by the bool "IsOpen": "Hidden" -> "Open" while true, "Open" -> "Close" when
// false, "Close" -> "Open" when true again. No events (the panel's code hides the object).
AnimatorControllerPtr PanelBoolController(float openSeconds = 0.35f, float closeSeconds = 0.25f);
// A controller with one looping state (pulse, blink, bounce...) as its default.
AnimatorControllerPtr LoopController(AnimationState state);

}  // namespace engine
