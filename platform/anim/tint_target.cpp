/*
 * Finds the component that carries an object's colour, alpha or sprite and reads or writes it
 * there. Colour tries a custom tint target, then a sprite renderer, then a UI graphic, and the
 * first match alone is used. Alpha tries a canvas group first and otherwise goes through the
 * colour functions, so both follow the same order.
 */
#include "platform/anim/tint_target.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace engine {

namespace {

// TintTarget is not derived from Component, so a dynamic_cast across to it is needed. With several
// on one object, the first in component order wins.
TintTarget* FindTintTarget(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (auto* target = dynamic_cast<TintTarget*>(component.get())) {
            return target;
        }
    }
    return nullptr;
}

}  // namespace

bool ReadTint(const GameObject& object, Color& out) {
    if (const TintTarget* target = FindTintTarget(object)) {
        out = target->tint();
        return true;
    }
    if (const auto* sprite = object.GetComponent<SpriteRenderer>()) {
        out = sprite->color;
        return true;
    }
    if (const auto* graphic = object.GetComponent<Graphic>()) {
        out = graphic->color;
        return true;
    }
    return false;
}

// Must try components in the same order as ReadTint; otherwise a fade would start from one
// component's colour and write to another.
bool WriteTint(GameObject& object, const Color& color) {
    if (TintTarget* target = FindTintTarget(object)) {
        target->SetTint(color);
        return true;
    }
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) {
        sprite->color = color;
        return true;
    }
    if (auto* graphic = object.GetComponent<Graphic>()) {
        graphic->color = color;
        return true;
    }
    return false;
}

bool ReadAlpha(const GameObject& object, float& out) {
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        out = group->alpha;
        return true;
    }
    Color color;
    if (!ReadTint(object, color)) {
        return false;
    }
    out = color.a;
    return true;
}

bool WriteAlpha(GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
        return true;
    }
    Color color;
    if (!ReadTint(object, color)) {
        return false;
    }
    // The colour is read first so that only alpha changes: (1, 0.5, 0, 1) faded to 0.3 becomes (1,
    // 0.5, 0, 0.3).
    return WriteTint(object, color.WithAlpha(alpha));
}

bool WriteSprite(GameObject& object, const SpritePtr& sprite) {
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
        renderer->sprite = sprite;
        return true;
    }
    if (auto* image = object.GetComponent<Image>()) {
        image->sprite = sprite;
        return true;
    }
    return false;
}

}  // namespace engine
