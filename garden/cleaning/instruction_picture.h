// CleaningGarden::InstructionPicture: on the hint bubble "HintCloud" of a cleaning level. The
// level writes the instruction of the step on the text of the bubble's child 0; the children
// cannot read, so that text stays unseen and the bubble shows, in `picture`, the hint picture
// named after the instruction (the tool and what it cleans).
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Image;
}

namespace CleaningGarden {

class InstructionPicture : public engine::Component {
  public:
    engine::Ref<engine::Image> picture;

    void LateUpdate() override;

    std::string TypeName() const override { return "CleaningGarden.InstructionPicture"; }

  private:
    std::string shown_;
};

}  // namespace CleaningGarden
