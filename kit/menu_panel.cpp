/*
 * Drives pop-up panels, either by animator triggers with a shared input blocker or by one animator
 * boolean. In the trigger kind, a command raises the blocker and starts an animation; the
 * animation's end event comes back by name through Messages() and lowers the blocker again. The
 * blocker is looked up in Start and once more before each use while the reference is still empty,
 * so a panel may be commanded before its own Start.
 */
#include "kit/menu_panel.h"

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

void StretchToParent(engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->StretchToParent();
    }
}

namespace {

engine::CanvasGroup* BlockerGroup(engine::Engine& engine, std::string_view path) {
    engine::GameObject* blocker = engine.FindIncludingInactive(path);
    return blocker ? blocker->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

void BasicMenu::Awake() {
    _animtor = gameObject().GetComponent<engine::Animator>();
    StretchToParent(gameObject());
}

void BasicMenu::Start() {
    BlockAll = BlockerGroup(engine(), "Canvas/BlockAll");
}

// Runs first in all four open and close steps. A reference already held is kept, so the search by
// plain name happens only while there is none.
void BasicMenu::FindBlockerIfMissing() {
    if (!BlockAll) {
        BlockAll = BlockerGroup(engine(), "BlockAll");
    }
}

void BasicMenu::SetBlocking(bool blocking) {
    if (BlockAll) {
        BlockAll->blocksRaycasts = blocking;
    }
}

void BasicMenu::OpenMenu() {
    FindBlockerIfMissing();
    if (_animtor) {
        _animtor->SetTrigger("tOpen");
        // A trigger stays set until a transition uses it, so a close asked for just before could
        // otherwise still fire after this opening.
        _animtor->ResetTrigger("tClose");
    }
    SetBlocking(true);
}

void BasicMenu::CloseMenu() {
    FindBlockerIfMissing();
    if (_animtor) {
        _animtor->SetTrigger("tClose");
        _animtor->ResetTrigger("tOpen");
    }
    // Closing blocks as well: a tap during the closing animation would still reach the panel's
    // buttons.
    SetBlocking(true);
}

void BasicMenu::MenuOpened() {
    FindBlockerIfMissing();
    if (writesLog_) {
        engine::Log::Write("Menu opened");
    }
    SetBlocking(false);
}

void BasicMenu::MenuClosed() {
    FindBlockerIfMissing();
    if (writesLog_) {
        engine::Log::Write("Menu closed");
    }
    // Must happen on this path too, because CloseMenu raised the blocker and hiding the panel does
    // not lower it.
    SetBlocking(false);
    ResetObject();
}

void BasicMenu::ResetObject() {
    gameObject().SetActive(false);
}

void BasicMenu::DisableObject(const std::string& name) {
    if (engine::GameObject* object = engine().Find(name)) {
        object->SetActive(false);
    }
}

const engine::MessageTable& BasicMenu::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("OpenMenu", &BasicMenu::OpenMenu);
        t.On("CloseMenu", &BasicMenu::CloseMenu);
        t.On("MenuOpened", &BasicMenu::MenuOpened);
        t.On("MenuClosed", &BasicMenu::MenuClosed);
        t.On("ResetObject", &BasicMenu::ResetObject);
        t.On("DisableObject", &BasicMenu::DisableObject);
        return t;
    }();
    return table;
}

void AnimatorFlagMenu::Awake() {
    _animtor = gameObject().GetComponent<engine::Animator>();
    StretchToParent(gameObject());
}

bool AnimatorFlagMenu::IsOpen() const {
    return _animtor && _animtor->GetBool("IsOpen");
}

void AnimatorFlagMenu::SetIsOpen(bool open) {
    if (_animtor) {
        _animtor->SetBool("IsOpen", open);
    }
}
