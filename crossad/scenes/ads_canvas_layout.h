// The layout of the cross-promotion canvas: the objects CrossAds finds, where they sit and what
// they look like.
//
// BuildAdsCanvas creates, under `owner`, "AdsCanvas/Panel" with "Banner" (a top-left corner band),
// "Icon" (top-right corner, wobbling), "vertical" (five slots on the right edge), "Horizontal"
// (five slots along the bottom edge) and "Quad" (the grid, centred where the hub's more-apps and
// the house map's more-games pop-ups open, with its "Panel/Pages/Quadpanel", "Quad_image" and the
// "Prev"/"Next" page buttons). Every placement starts hidden; pictures come from the server.
// Units are design pixels around the screen centre (see AdsCanvas).
#pragma once

#include <string>

#include "platform/core/engine.h"

namespace CrossAd {

// Size of the grid's visible window, in design pixels (a page is 900 wide).
inline constexpr float kQuadViewWidth = 760.0f;
inline constexpr float kQuadViewHeight = 680.0f;

// Builds the canvas under `owner`. Never fails.
void BuildAdsCanvas(engine::Engine& engine, engine::GameObject& owner);
// An advert picture button `name` under `parent` at `localPosition`, `size` large, clipped to
// the grid's window when `clipArea` is given, with the advert frame and "Ad" mark when `framed`
// (not the grid's own background and page buttons). Never fails.
engine::GameObject& MakeAdButtonObject(engine::Engine& engine, std::string name,
                                       engine::Transform& parent, engine::Vec2 localPosition,
                                       engine::Vec2 size, engine::GameObject* clipArea = nullptr,
                                       bool framed = true);

}  // namespace CrossAd
