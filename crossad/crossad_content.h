// The cross-promotion content: the surviving advert object and its canvas.
//
// RegisterCrossAdContent registers the template "CrossAd/CrossAds" (a root "CrossAds" carrying
// CrossServerConnectionController, CrossAds and the "AdsCanvas" tree) and makes the engine
// create one copy when the first scene has loaded; the copy survives every later load, so the
// placements exist from the first scene on. Call it once per engine, after the scenes are
// registered; calling it again changes nothing.
#pragma once

#include "platform/core/engine.h"

inline constexpr const char* kCrossAdsTemplate = "CrossAd/CrossAds";

void RegisterCrossAdContent(engine::Engine& engine);
