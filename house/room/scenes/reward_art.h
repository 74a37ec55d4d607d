// The room's reward and choice pictures: the three pop-up buttons (home, replay, go on), each with
// its own shape, colour and picture so a child tells them apart without reading, and the stars
// with their confetti on the level-completed pop-up.
#pragma once

#include "kit/scenes/template_builders.h"
#include "platform/core/game_object.h"

// An orange rounded square with a house: back to the map (`btnHomeClick`).
PopUpButtonDef HomeButton(engine::GameObject& target);
// A blue circle with a circular arrow: the same room again (`btnReplayClick`).
PopUpButtonDef ReplayButton(engine::GameObject& target);
// A wide green capsule with a play arrow: go on (`operation`: the next room, or back to play).
PopUpButtonDef GoButton(engine::GameObject& target, const char* name, const char* operation);

// Three star slots "Stars/Star1..3" under the pop-up's content, each with its lit star "Lit", its
// confetti and its pop sound, driven by a RewardStars on "Stars".
engine::GameObject& BuildRewardStars(engine::GameObject& popUp);
