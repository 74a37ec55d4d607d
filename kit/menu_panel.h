// Pop-up panels of the user-interface template, shared by every game's `Menu` copy.
//
// BasicMenu (house/hub and baby copies): the panel plays its animator's "tOpen"/"tClose"
// triggers; while an open or close animation runs, the full-screen blocker "Canvas/BlockAll"
// (found by the plain name "BlockAll" when that path is missing) stops all input. The animations
// end with the events MenuOpened and MenuClosed, which let input through again; MenuClosed also
// hides the panel. A missing animator or blocker only skips that part.
//
// AnimatorFlagMenu (garden and aquarium copies): no blocker and no open/close operations; the
// panel's state is the animator boolean "IsOpen".
//
// Both stretch their rectangle over the parent when created.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

class BasicMenu : public engine::Component {
  public:
    engine::Ref<engine::Animator> _animtor;
    engine::Ref<engine::CanvasGroup> BlockAll;

    void Awake() override;
    void Start() override;

    void OpenMenu();
    void CloseMenu();
    // Animation events.
    void MenuOpened();
    void MenuClosed();
    // Hides this panel's object.
    void ResetObject();
    // Hides the object called `name` when it is shown; unknown names do nothing.
    void DisableObject(const std::string& name);

    const engine::MessageTable& Messages() const override;

  protected:
    // `writesLog`: whether MenuOpened/MenuClosed write "Menu opened"/"Menu closed".
    explicit BasicMenu(bool writesLog) : writesLog_(writesLog) {}

  private:
    void FindBlockerIfMissing();
    void SetBlocking(bool blocking);

    bool writesLog_;
};

class AnimatorFlagMenu : public engine::Component {
  public:
    engine::Ref<engine::Animator> _animtor;

    void Awake() override;
    // The animator boolean "IsOpen" (false without an animator).
    bool IsOpen() const;
    void SetIsOpen(bool open);
};

// Stretches the RectTransform of `object` over its parent (anchors 0..1, offsets 0); objects
// without one are left as they are.
void StretchToParent(engine::GameObject& object);
