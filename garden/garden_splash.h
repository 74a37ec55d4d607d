// CleaningGarden::GardenSplash: the controller of "CleaningGardenSplash". At start it counts the
// start under "appStartedNumber", fills the image "ProgressBar" over 5.05 s and then loads the map
// "CleaningGardenMap".
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Image;
}

namespace CleaningGarden {

class GardenSplash : public engine::Component {
  public:
    static constexpr float kSplashSeconds = 5.05f;

    void Start() override;
    void Update() override;
    void LoadMap();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.GardenSplash"; }

  private:
    engine::Ref<engine::Image> progressBar_;
    float elapsed_ = 0.0f;
};

}  // namespace CleaningGarden
