// Tint targets: how animators, tweens and particles read and write "the colour of an object".
//
// An object's colour is whatever it shows: a component implementing TintTarget (games can add
// their own), else a SpriteRenderer, else a UI graphic (Image, Text). Its alpha prefers a
// CanvasGroup when the object has one, so a whole panel fades together. These functions look
// the components up on the object itself (not its children) every time they are called; they
// keep nothing.
#pragma once

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace engine {

class GameObject;

// A component whose colour can be driven by animation. Implement it beside Component.
class TintTarget {
  public:
    virtual ~TintTarget() = default;
    virtual Color tint() const = 0;
    virtual void SetTint(const Color& color) = 0;
};

// The colour `object` shows; false (and `out` untouched) when nothing on it has a colour.
bool ReadTint(const GameObject& object, Color& out);
// Sets the colour `object` shows; false when nothing on it has a colour.
bool WriteTint(GameObject& object, const Color& color);
// The alpha of `object` (its CanvasGroup, else its colour); false when it has neither.
bool ReadAlpha(const GameObject& object, float& out);
// Sets the alpha of `object` (its CanvasGroup, else the alpha of its colour); false when neither.
bool WriteAlpha(GameObject& object, float alpha);
// Shows `sprite` on `object` (its SpriteRenderer, else its UI image); false when it has neither.
bool WriteSprite(GameObject& object, const SpritePtr& sprite);

}  // namespace engine
