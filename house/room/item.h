// Item: one task of a house room on screen: tapped (rotate, change look, erase), dragged (to its
// end anchor or into the bin) or rubbed away with a cleaning tool.
//
// Created by the room from a table row; each finished task reports itself to the room once. The
// object's template supplies its SpriteRenderer and Collider2D. An item never reacts again once
// `bTaskCompleted` is set; routines end with the item's object.
#pragma once

#include <string>
#include <vector>

#include "house/room/item_data.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/pointer_handler.h"

namespace engine {
class Engine;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class RoomScene;

class Item : public engine::Component, public engine::PointerHandler {
  public:
    // Some item is in its completion effect: the timer does not end the room meanwhile.
    static bool& bCleaning(engine::Engine& engine);
    // Drag limits: highest y and leftmost x an item may be dragged to (0 in a new engine).
    static float& TopBorder(engine::Engine& engine);
    static float& LeftBorder(engine::Engine& engine);

    bool bTaskCompleted = false;
    ItemActionType itemActionType = ItemActionType::rotate;
    float startRotation = 0.0f;
    float endRotation = 0.0f;
    float endScaleFactor = 1.0f;
    bool bDrag = false;
    engine::Vec2 StartPosition;
    engine::Ref<engine::GameObject> EndPosition;
    float SnapItemOffset = 1.13f;
    float x = 0.0f;
    float y = 0.0f;
    engine::Vec2 diffPos;
    int sortingOrder = 0;
    std::string itemHolder;
    bool destroyWithItemHolder = false;
    std::string DepnedentItemsList;
    std::string ContainingItemsList;
    std::vector<engine::Ref<engine::GameObject>> alternativeEndPositions;
    std::string alternativePrefabsName;
    std::string selectedAltPrefabName;
    bool bMovingBack = false;
    bool bRotated = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    // Turns the item to its end angle (once per item) and reports the task.
    void Rotate();
    // Replaces the item by its finished look at its end anchor; a holder missing content plays
    // the error sound and stays.
    void ChangeSprite();
    // Fades the holder out with its contents; a holder missing content plays the error sound.
    void EraseSprite();
    void SetGlow();
    void ReleaseGlow();
    // Sent by a tool when the dirt is rubbed clean.
    void FadeOut_CleaningTool();
    // Glides back to StartPosition (once at a time).
    void StartMoveBack();

    // True when every name of DepnedentItemsList has arrived in ContainingItemsList.
    bool HolderIsFull() const;
    // Names of direct children, for holders whose contents arrive as children.
    bool HasChildNamed(const std::string& name) const;

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "Item"; }

  private:
    engine::Routine RotateSprite(float waitTime, float rotateTime);
    engine::Routine CiscenjeJeUToku();
    engine::Routine FadeOutSprite(float waitTime);
    engine::Routine SnapToPosition();
    engine::Routine MoveBack();

    engine::SpriteRenderer* Renderer() const;
    void SetColliderEnabled(bool enabled);
    bool IsLastTask() const;
    bool TakesInput() const;
    void ReportTaskCompleted();
    void DropOnEnd();
    // Creates the finished-look copy named `prefab` under EndPosition (scale and angle set).
    engine::GameObject* MakeFinishedCopy(const std::string& prefab, engine::Vec2 localScale);
    void JoinHolder(engine::GameObject& placed);
};
