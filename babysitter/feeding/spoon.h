// BabySitter::Spoon: the spoon of the feeding minigames, which stirs the food in the dish and
// feeds the baby one spoonful at a time.
//
// Picked up, the spoon follows the finger under "ActiveItemHolder" (never above
// "TopMovementLimit"). Feeding, it checks every 0.1 s where it is: over the dish it takes a
// spoonful (the food in the dish sinks and shrinks a fifth of the way each time), at the mouth
// the baby eats it (the face gets a little messier). It must alternate dish and mouth; an empty
// spoon at the mouth counts nothing. At the fifth spoonful it stays pinned where it fed the baby
// and tells the minigame "NextPhase"("FeedBaby"). Stirring instead (bMixingFood), moving it over
// the dish stirs the food, with a clink each second and the food turning over; holding it still
// for more than half a second pauses the stirring without losing the time stirred. After five
// seconds it goes home and tells the minigame "NextPhase"("MixedFood"). Let go anywhere, it
// slides home and keeps its count and where it must go next; a press while it slides takes it
// up again.
#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Image;
}

namespace BabySitter {

class BabyController;

class Spoon : public engine::Component, public engine::PointerHandler {
  public:
    enum class SpoonTestPoint { Bowl = 0, Mouth = 1 };

    static constexpr int kSpoonfuls = 5;

    float testDistance = 0.25f;
    float mixDistance = 0.8f;  // how near the dish stirring counts
    int feedCount = 0;
    SpoonTestPoint spoonTestPoint = SpoonTestPoint::Bowl;
    std::array<engine::Ref<engine::GameObject>, 2> TargetPoint;  // 0 the dish, 1 the mouth
    engine::Ref<engine::GameObject> FoodSpoon;
    engine::Ref<engine::GameObject> FoodBowl;
    engine::Ref<engine::GameObject> FoodBowlStartPos;
    engine::Ref<engine::GameObject> FoodBowlEndPos;
    engine::Ref<engine::Image> CleanWithTissue;  // the food smear on the face
    engine::Ref<engine::GameObject> MixingFood;  // the food turned over while stirring
    bool bMixingFood = false;
    bool bMixingFoodStarted = false;
    float timeMixingFood = 0.0f;
    float mixVal = 1.0f;
    float timeNotMove = 0.0f;
    bool bFixAnimationMove = false;
    engine::Vec2 endAnimPos{};
    engine::Ref<BabyController> babyC;
    engine::Vec2 StartPosition{};
    engine::Ref<engine::GameObject> ParentOld;
    engine::Ref<engine::GameObject> DragItemParent;
    engine::Ref<engine::GameObject> TestPoint;
    bool bIskoriscen = false;
    bool bDrag = false;
    bool bMovingBack = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    void TestTarget();
    void StartMoveBack();
    bool setUp() const { return setUp_; }

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.Spoon"; }

  private:
    engine::Routine SetUp();
    engine::Routine MoveBack();
    void TakeSpoonful();
    void GiveSpoonful();
    void Stir();
    void StopStirring();
    void LetGo();
    engine::Vec2 TestPosition() const;
    bool Near(int target, float distance) const;

    engine::Vec2 dragTarget_{};
    bool setUp_ = false;
};

}  // namespace BabySitter
