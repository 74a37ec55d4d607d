/*
 * Sets up the map's buttons once, at Start. It hides one character, reads the tutorial mark into
 * GameData, and then applies either the tutorial look or the open look. The two looks change only
 * what differs from the scene's own setup, so they are not meant to be switched back and forth.
 * The helpers accept null buttons and absent children, which lets the lists hold dead references.
 */
#include "house/house_menu.h"

#include "house/game_data.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/services/service_access.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace {

engine::GameObject* ChildOf(engine::GameObject* button, const char* name) {
    if (button == nullptr) {
        return nullptr;
    }
    engine::Transform* child = button->transform().Find(name);
    return child != nullptr ? &child->gameObject() : nullptr;
}

void SetTitleAnimated(engine::GameObject* button, bool animated) {
    engine::GameObject* title = ChildOf(button, "name");
    if (title == nullptr) {
        return;
    }
    if (auto* animator = title->GetComponent<engine::Animator>()) {
        animator->SetEnabled(animated);
    }
}

void Open(engine::GameObject* button) {
    if (engine::GameObject* on = ChildOf(button, "on")) {
        if (auto* press = on->GetComponent<engine::Button>()) {
            // Only the button itself is unlocked here; the title's animator is left as it was.
            press->interactable = true;
        }
    }
    if (engine::GameObject* off = ChildOf(button, "off")) {
        off->SetActive(false);
    }
}

}  // namespace

void HouseMenu::Start() {
    HideRandomCharacter();
    GameData::TutorialShown(engine()) = engine::PreferencesOf(engine()).GetInt("TUTORIAL", 0);
    if (GameData::TutorialShown(engine()) == 0) {
        ShowTutorialLook();
    } else {
        ShowOpenLook();
    }
}

void HouseMenu::HideRandomCharacter() {
    if (characters.empty()) {
        return;
    }
    // The result is used directly as an index, so it has to stay below the size; the empty list is
    // turned away above.
    const int index = engine().random().Range(0, static_cast<int>(characters.size()));
    engine::Image* image = characters[static_cast<std::size_t>(index)].Get();
    if (image == nullptr) {
        return;
    }
    image->SetEnabled(false);
    // The button is switched off as well, so the hidden character does not answer taps.
    if (auto* press = image->gameObject().GetComponent<engine::Button>()) {
        press->interactable = false;
    }
}

void HouseMenu::ShowTutorialLook() {
    // Only room 1 invites the child in; everything else keeps still behind its lock.
    if (engine::Animator* aquarium = aquaruimAnim.Get()) {
        aquarium->SetEnabled(false);
    }
    for (const auto& button : otherGameButtons) {
        SetTitleAnimated(button.Get(), false);
    }
    // Starts at 1 because index 0 is room 1, whose title keeps moving.
    for (std::size_t i = 1; i < sweetGameButtons.size(); ++i) {
        SetTitleAnimated(sweetGameButtons[i].Get(), false);
    }
}

void HouseMenu::ShowOpenLook() {
    if (engine::GameObject* hand = tutorialHand.Get()) {
        hand->SetActive(false);
    }
    if (engine::Animator* aquarium = aquaruimAnim.Get()) {
        aquarium->SetEnabled(true);
    }
    for (const auto& button : otherGameButtons) {
        Open(button.Get());
    }
    for (const auto& button : sweetGameButtons) {
        Open(button.Get());
    }
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    // The shorter list sets the limit, so a room without a clean picture keeps its usual one.
    for (std::size_t k = 0; k < sweetGameButtons.size() && k < sweetCleanRoomSprites.size(); ++k) {
        // Rooms count from 1: index 2 reads "Level_3".
        if (preferences.GetInt(GameData::LevelKey(static_cast<int>(k) + 1), 0) != 1) {
            continue;
        }
        engine::GameObject* on = ChildOf(sweetGameButtons[k].Get(), "on");
        if (auto* image = on != nullptr ? on->GetComponent<engine::Image>() : nullptr) {
            image->sprite = sweetCleanRoomSprites[k];
        }
    }
}
