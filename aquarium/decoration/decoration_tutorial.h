// Aquarium::DecorationTutorial: the pointing hand of the first visit of "AquariumDecoration".
//
// It teaches adding a fish and throwing it away: every button but the first fish button is made
// untappable (that one free of its lock), the catalogues and their scroll bars stand still, and
// the hand taps it; once the fish is in the tank the
// hand drags it to the trash can (`bucket`). Throwing that fish away ends the tutorial: it is
// marked as passed, saved, and every button comes back as before. On later visits the object
// removes itself at start. The hand hides while a finger is down and comes back 3 s after it
// is lifted.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class ScrollBar;
class ScrollRect;
}  // namespace engine

namespace Aquarium {

class DecorationTutorial : public engine::Component {
  public:
    engine::Ref<engine::GameObject> mainTank;
    engine::Ref<engine::GameObject> fishContentHolder;
    engine::Ref<engine::GameObject> decoContentHolder;
    engine::Ref<engine::ScrollRect> fishScrollView;
    engine::Ref<engine::ScrollRect> decoScrollView;
    engine::Ref<engine::ScrollBar> fishScrollBar;
    engine::Ref<engine::ScrollBar> decoScrollBar;
    engine::Ref<engine::GameObject> bucket;
    float handSpeed = 5.0f;  // world units per second
    engine::Ref<engine::GameObject> fish;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartTutorial();
    void ButtonClicked();
    void EndTutorial();

    bool running() const { return stage_ != Stage::Off; }
    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Aquarium.DecorationTutorial"; }

  private:
    enum class Stage { Off, TapButton, DragFish };
    void SetEverythingTappable(bool tappable);
    void ShowHandAt(const engine::GameObject& object, const char* state);
    void HideHand();
    engine::Routine PointAtFish(float delay);
    engine::Routine ShowAgain();
    engine::Routine AnimateHand();
    engine::GameObject* FirstFishButton() const;

    Stage stage_ = Stage::Off;
    engine::Ref<engine::GameObject> hand_;
    engine::RoutineId showing_{};
    engine::RoutineId moving_{};
};

}  // namespace Aquarium
