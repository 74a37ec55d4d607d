// Camera: the orthographic view of the world. The main camera is the active camera tagged
// "MainCamera" (else the first active camera); the scene's controller usually sits on its object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 5.0f;  // half the view height in world units
    Color backgroundColor = Color::Hex(0x8fd3ff);

    std::string TypeName() const override { return "Camera"; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
