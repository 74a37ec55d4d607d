// The house map "Map": a house seen from the front whose eight rooms are big picture buttons,
// the buttons to the other three games, the sound, more-games and back buttons, and the
// pop-ups "PopUpAreYouSure" (leave for the hub?) and "PopUpCrossPromotion" (more games).
//
// Paths the bots and tests use: "Canvas/House/Rooms/Room<k>" with "on" (the button), "off" (the
// locked overlay) and "name" (the title); "Canvas/OtherGames/<Garden|Baby|Aquarium>/on";
// "Canvas/ButtonBack", "Canvas/ButtonSound" (icon "Icon"), "Canvas/ButtonMoreGames";
// "Canvas/PopUps/PopUpAreYouSure/AnimationHolder/Body/ButtonsHolder/ButtonYes" and ".../ButtonNo".
#pragma once

namespace engine {
class Engine;
}

// Builds the map into the scene being loaded.
void BuildMapScene(engine::Engine& engine);
