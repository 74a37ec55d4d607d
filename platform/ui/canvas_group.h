// CanvasGroup: fades and gates a whole UI subtree at once.
//
// `alpha` multiplies the colour of every graphic below; `blocksRaycasts` false lets the pointer
// pass through every graphic (and pointer collider) below; `interactable` false makes buttons
// and toggles below stop reacting and keeps pointer events from being delivered there (a
// non-interactable group that still blocks rays swallows them). Nested groups combine (alphas
// multiply, flags AND) up to the first group with `ignoreParentGroups`. Disabled groups count
// as absent. Owned by its object.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
  public:
    CanvasGroup();

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    std::string TypeName() const override { return "CanvasGroup"; }

    // The combined alpha of the groups at and above `object` (1 without any).
    static float AlphaOf(const GameObject& object);
    // False when a group at or above `object` lets rays through.
    static bool BlocksRaycasts(const GameObject& object);
    // False when a group at or above `object` is not interactable.
    static bool Interactable(const GameObject& object);
};

}  // namespace engine
