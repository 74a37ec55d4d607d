// The parental gate's pop-up, built with the template's pieces on a canvas of its own that lies
// over every game canvas and advert.
//
// "ParentalGate" (Canvas, CanvasScaler) holds "PopUps/PopUpParentalGate" (ParentalGate) with its
// header and, under "AnimationHolder/Body/ContentHolder": the line for the grown-up "Prompt",
// the number in words "Words", three dots "Entered/Dot0..2" that light up as digits are typed,
// the keypad "Keypad/Key0".."Keypad/Key9" (each a ParentalGateKey with its "Digit" text; two rows,
// 1 to 5 over 6 to 9 and 0, each key 210 x 190 canvas units, a grown-up's thumb with room to
// spare) and the lock picture "Locked" (a padlock and the clock "Locked/Clock" that runs down),
// shown instead of the keypad while the gate is locked. The close button is
// "ButtonsHolder/ButtonClose". The number is drawn with the engine's random generator.
#pragma once

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

class ParentalGate;

// Builds and opens the gate. Returns its component.
ParentalGate& BuildParentalGate(engine::Engine& engine);
