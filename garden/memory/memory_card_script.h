// CleaningGarden::CardScript: one card of the memory game, a world sprite with a tap collider.
//
// A tap turns it face up (animation state "TurnFront") unless the game or its clock is paused,
// two cards are already up, or the card is face up or removed; the second card up starts the
// check, which after 0.5 s removes a matching pair ("DoneAnimation") or turns both back
// ("TurnBack"). The animations call back TurnToImage, TurnToBack and Paired (which hides the
// picture and plays "CardIdle").
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/pointer_handler.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace CleaningGarden {

class CardScript : public engine::Component, public engine::PointerHandler {
  public:
    engine::SpritePtr image;  // the face
    int index = 0;            // pair number
    bool done = false;        // removed
    bool turned = false;      // face up
    engine::Ref<engine::Animator> anim;

    void Awake() override;
    void OnPointerClick(engine::PointerEvent& event) override;

    void TurnToImage();
    void TurnToBack();
    void Paired();
    // The sprite the card shows now.
    void Show(engine::SpritePtr sprite);
    // Ends this card's running check, if any.
    void StopCheck();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.CardScript"; }

  private:
    engine::Routine Check();

    engine::RoutineId check_{};
};

}  // namespace CleaningGarden
