// The parental gate's pop-up, built with the template's pieces on a canvas of its own that lies
// over every game canvas and advert.
//
// "ParentalGate" (Canvas, CanvasScaler) holds "PopUps/PopUpParentalGate" (ParentalGate) with its
// header, a short line for the grown-up, the numbers "ContentHolder/NumberLeft" and
// "ContentHolder/NumberRight" (each with its "Digits" text and "Progress" bar) and the close
// button "ButtonsHolder/ButtonClose". The numbers are two different two-digit numbers picked
// with the engine's random generator, the bigger one on a random side.
#pragma once

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

class ParentalGate;

// Builds and opens the gate. Returns its component.
ParentalGate& BuildParentalGate(engine::Engine& engine);
