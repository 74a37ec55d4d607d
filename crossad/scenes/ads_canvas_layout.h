// The layout of the cross-promotion canvas: the objects CrossAds finds, where they sit and what
// they look like.
//
// BuildAdsCanvas creates, under `owner`, "AdsCanvas/Panel" with "Banner" (a top-left corner band),
// "Icon" (top-right corner, wobbling), "vertical" (five slots on the right edge), "Horizontal"
// (five slots along the bottom edge) and "Quad" (the grid, the content of the hub's and the room's
// "more games" pop-ups, with its "Panel/Pages/Quadpanel", "Quad_image" and the "Prev"/"Next" page
// buttons). Every placement starts hidden; pictures come from the server.
// "AdsCanvas" is an overlay canvas drawn over every game's canvas while no pop-up is open; an
// AdCover keeps it under open pop-ups. Its units are design pixels around the screen centre.
// Every advert is an engine::Button with its Image, framed and marked as an advert.
#pragma once

#include <functional>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/sprite.h"

namespace CrossAd {

// Size of the grid's visible window, in design pixels (a page is 900 wide).
inline constexpr float kQuadViewWidth = 760.0f;
inline constexpr float kQuadViewHeight = 680.0f;
// Sorting order of the cross-promotion canvas while no pop-up is open: above the games' canvases
// (AdCover moves it under an open pop-up).
inline constexpr int kAdSortingOrder = 30000;

// Registers the placements' fixed pictures (grid panel, page arrows) in the engine's library.
void RegisterAdsSprites(engine::Engine& engine);
// Builds the canvas under `owner`. Never fails.
void BuildAdsCanvas(engine::Engine& engine, engine::GameObject& owner);
// An advert picture button `name` under `parent` at `localPosition`, `size` large (an Image and
// an engine::Button); it draws nothing and takes no taps until it has a picture. `framed` adds
// the advert frame "Frame" and the "Ad" corner mark "AdMark" over it (not on the grid's page
// buttons). Never fails.
engine::GameObject& MakeAdButtonObject(engine::Engine& engine, std::string name,
                                       engine::Transform& parent, engine::Vec2 localPosition,
                                       engine::Vec2 size, bool framed = true);
// Shows `sprite` on the advert button, with its frame (null: nothing drawn, no taps).
void SetAdPicture(engine::GameObject& button, engine::SpritePtr sprite);
// Makes a tap on the advert button run `action` (in place of what it did before).
void SetAdAction(engine::GameObject& button, std::function<void()> action);

}  // namespace CrossAd
