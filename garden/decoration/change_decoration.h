// CleaningGarden::ChangeDecoration: the button of one decoration slot. Each tap shows the slot's
// next picture (the pictures cycle) and saves the whole row of choices; the slot number is the
// button's child index under the object tagged "ChangeButtons".
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Image;
}

namespace CleaningGarden {

inline constexpr const char* kChangeButtonsTag = "ChangeButtons";

class ChangeDecoration : public engine::Component {
  public:
    std::vector<engine::SpritePtr> images;  // the slot's pictures, 0 to last
    engine::Ref<engine::Image> image;       // the garden image showing the slot

    // A tap: the next picture.
    void ChangeImage();
    // Shows picture `index` (clamped to the pictures there are) and saves it as the slot's choice.
    void ChangeImage(int index);
    int slot() const;

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.ChangeDecoration"; }

  private:
    void Tapped() { ChangeImage(); }
};

}  // namespace CleaningGarden
