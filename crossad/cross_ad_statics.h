// CrossAdStatics: the class-wide values of the cross-promotion classes, kept once per engine.
//
// The surviving singletons (`CrossAds::instance`, `CrossServerConnectionController::Instance`)
// and the tap notifications `OnCrossAdBannerClick` / `OnCrossAdIconClick` live here rather than
// in real statics, because every test makes a fresh Engine. Created on first use with
// engine.GetSystem<CrossAdStatics>() and kept for the engine's lifetime.
#pragma once

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/core/system.h"

namespace CrossAd {

class CrossAds;
class CrossServerConnectionController;

class CrossAdStatics final : public engine::System {
  public:
    explicit CrossAdStatics(engine::Engine& engine) : engine::System(engine) {}

    engine::Ref<CrossAds> instance;
    engine::Ref<CrossServerConnectionController> connection;
    // Raised when the banner is tapped.
    engine::Signal<> OnCrossAdBannerClick;
    // Raised when the icon, a column or row slot or a grid item is tapped.
    engine::Signal<> OnCrossAdIconClick;
};

// The statics of `engine`. Never fails.
inline CrossAdStatics& StaticsOf(engine::Engine& engine) {
    return engine.GetSystem<CrossAdStatics>();
}

}  // namespace CrossAd
