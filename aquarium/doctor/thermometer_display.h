// Aquarium::ThermometerDisplay: the reading of the doctor's thermometer while it is on the fish.
//
// It sits on the spot's picture holder whose "Active" animation measures: each animation event
// AddValueToThemometer adds 0.2 to `value` (35.5 when the thermometer goes on) and shows that
// value plus 0.2, to one decimal, in the big number bubble `display` (a canvas text; its parent
// is the bubble, placed next to the thermometer and shown only while it is on).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Text;
}

namespace Aquarium {

inline constexpr float kThermometerStart = 35.5f;

// `value` to one decimal place, a tie going to the even digit.
std::string TemperatureText(float value);

class ThermometerDisplay : public engine::Component {
  public:
    engine::Ref<engine::Text> display;
    engine::Vec2 bubbleOffset{1.6f, 0.9f};  // world units from the thermometer
    float value = kThermometerStart;

    void OnEnable() override;
    void OnDisable() override;
    void AddValueToThemometer();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.ThermometerDisplay"; }

  private:
    engine::GameObject* Bubble() const;
};

}  // namespace Aquarium
