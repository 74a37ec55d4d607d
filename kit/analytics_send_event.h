// AnalyticsSendEvent: placed in a scene, reports the scene's screen view when it starts.
#pragma once

#include <string>

#include "platform/core/component.h"

class AnalyticsSendEvent : public engine::Component {
  public:
    void Start() override;
    std::string TypeName() const override { return "AnalyticsSendEvent"; }
};
