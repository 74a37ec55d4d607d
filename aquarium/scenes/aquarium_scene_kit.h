// Pieces every aquarium scene is built from: the session objects (GlobalVariables and the sound
// manager, made by the first aquarium scene and kept), the aquarium's template canvas with its
// pop-ups and transition screen, the coin counter, the big home/back button and the analytics
// reports.
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Aquarium {

// Reports the scene to analytics from `camera`: its screen view and, for a mode scene, the
// mode's start when it opens and its end when it is left.
void AddSceneAnalytics(engine::GameObject& camera, bool isMode);
// Creates "GlobalVariables" and "SoundManager" unless the aquarium session has them.
void EnsureAquariumSession(engine::Engine& engine);
// The canvas with the aquarium's menu manager, an underwater background and the message pop-up.
engine::GameObject& BuildAquariumCanvas(engine::Engine& engine, bool background = true);
// The pop-ups, the transition screen and the blocker; call after the scene's own content.
void FinishAquariumCanvas(engine::GameObject& canvas, bool withSettings = false);
// "Canvas/Coins" with its "Text" showing the coins.
engine::GameObject& AddCoinCounter(engine::GameObject& canvas);
// The hidden "CoinsNeeded" badge of a coin lock (a coin and the number of coins still missing,
// its "Text"), `size` canvas units wide over the lock's centre; the lock shows it when tapped
// without enough coins.
engine::GameObject& AddCoinsNeededBadge(engine::GameObject& lock, float size);
// A big picture button at the top-left corner sending `operation` (with `arg`) to the canvas.
engine::GameObject& AddCornerButton(engine::GameObject& canvas, const std::string& name,
                                    const std::string& emoji, const std::string& operation,
                                    const std::string& arg);
// Makes a button that leads home also ask for an interstitial (the canvas's ActionHomeClick).
void RequestInterstitialOnHome(engine::GameObject& button, engine::GameObject& canvas);

}  // namespace Aquarium
