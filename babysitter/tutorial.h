// BabySitter::Tutorial: the hand pointer that shows a minigame's next step.
//
// Each step of a scene has a hint (HintsOfScene): a move from the step's start point to its end
// point, a tap on the start point, or a slide back and forth twice (optionally starting from a
// named scene object), after a delay. A hint hides the pointer first, shows it, plays its gesture,
// hides it, and then repeats every `repeatTime` seconds (checked each 0.5 s) until a new hint,
// StopTutorial or PauseTutorial ends it. The one created last in a scene is Instance.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Animator;
}

namespace BabySitter {

enum class HintKind { None, Move, Tap, MoveRepeating };

struct Hint {
    HintKind kind = HintKind::None;
    float delay = 0.0f;
    std::string from{};  // MoveRepeating: the object whose position is the start point
};

// The hints of `scene` by step; steps past the end show nothing.
const std::vector<Hint>& HintsOfScene(const std::string& scene);

class Tutorial : public engine::Component {
  public:
    static Tutorial* Instance(engine::Engine& engine);

    engine::Ref<engine::Animator> animTutorial;        // the hand, which moves
    engine::Ref<engine::Animator> animTutorialHolder;  // its holder, which fades
    std::vector<engine::Ref<engine::GameObject>> tutStartPos;
    std::vector<engine::Ref<engine::GameObject>> tutEndPos;
    std::vector<Hint> hints;  // empty: the table of the scene
    int phase = -1;
    bool bActive = false;
    float repeatTime = 2.0f;
    float lefttTimeToRepeat = 0.0f;
    std::string lastTutorial;
    engine::Vec2 RepStartPosition{};

    void Awake() override;

    void ShowTutorial(int step);
    void StopTutorial();
    void PauseTutorial(const std::string& source);
    void SwitchState();
    void ShowPointerAndMoveToPosition(int step, float delay = 0.0f);
    void ShowPointerAndTapOnPosition(int step, float delay = 0.0f);
    void ShowPointerAndMoveRepeating(int step, float delay);
    void ShowPointerAndMoveRepeating(int step, engine::Vec2 start, float delay);
    void RepeatTutorial();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Tutorial"; }

  private:
    void Begin(int step);
    engine::Routine ShowPointer(engine::Vec2 start, float delay);
    engine::Routine HidePointer();
    engine::Routine Slide(engine::Vec2 from, engine::Vec2 to);
    engine::Routine MoveRoutine(float delay);
    engine::Routine TapRoutine(float delay);
    engine::Routine RepeatingRoutine(engine::Vec2 start, float delay);
    engine::Vec2 PointOf(const std::vector<engine::Ref<engine::GameObject>>& points) const;
    void PlacePointer(engine::Vec2 position);
    void ArmRepeat();

    engine::Ref<engine::GameObject> pointer_;
};

}  // namespace BabySitter
