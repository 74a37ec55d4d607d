// RoomScene: the controller of the scene "Room", where one room of the house is played.
//
// It sits on the scene's main camera object. At start it builds the room from its table (tools,
// one item per row, the hidden hint layer), then counts the tasks its items report, runs the
// idle and requested hints, the out-of-time branch with its bonus-time offer, and ends the room
// with the level-completed pop-up. The class-wide values live as long as the engine (one set per
// engine, reached through accessors named after them) and are reset by the start sequence; scene
// references are weak and may be missing (the call is then skipped).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "house/room/item_data.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace engine

class CleaningTool;
class Item;
class ParticlesController;

class RoomScene : public engine::Component {
  public:
    static int& selectedRoom(engine::Engine& engine);                    // 1
    static bool& bPause(engine::Engine& engine);                         // true
    static bool& bTaskAnim(engine::Engine& engine);                      // false
    static bool& bMoreOptionsMenu(engine::Engine& engine);               // false
    static std::array<int, 3>& ToolActionsLeft(engine::Engine& engine);  // zeros

    // Scene references (set by the scene builder).
    engine::Ref<engine::GameObject> PopUpCrossPromotion, PopUpPause, PopUpLevelCompleted,
        PopUpLevelFailed, PopUpWatchVideoForTime, PopUpVideoNotAvailable;
    engine::SpritePtr SoundOn, SoundOff;
    engine::Ref<engine::Image> BtnSoundIcon;
    engine::Ref<engine::GameObject> BtnMenuBG, animMoreOptionsMenu;
    engine::Ref<engine::GameObject> BlockAll;
    engine::Ref<engine::GameObject> HintBg, LevelBg;
    engine::Ref<engine::GameObject> animTasks, txtAllTasks, txtCompletedTasks;
    engine::Ref<ParticlesController> psController;
    std::string particleEffect;  // template path of the burst where an item is removed
    engine::Ref<engine::GameObject> cheersPanel;
    engine::Ref<engine::GameObject> reloadBtn, nextLevelBtn;
    // Hints.
    engine::Ref<engine::GameObject> hintHand, hintObjectTarget;
    std::vector<engine::Ref<engine::GameObject>> garbagetransforms;
    engine::Ref<engine::GameObject> btnHintsLeft, imgHintsLeft, imgHintsLeftOff, txtHintsLeft;

    // Run-time state.
    std::vector<engine::Ref<Item>> items;
    std::vector<engine::Ref<engine::SpriteRenderer>> HintSprites;
    std::array<ToolType, 3> tools{ToolType::none, ToolType::none, ToolType::none};
    engine::Ref<CleaningTool> dusterTools, brushTools, spongeTools;
    bool roomIsReady = false;
    float gameTimer = 0.0f;
    bool DoingTask = false;
    engine::Vec2 garbagePos;
    float lastTouch = 0.0f;
    bool showRandomHint = false;
    bool bHintActivated = false;
    int videoBonusTime = 0;
    std::string watchVideoRequest;

    // The room controller of `engine`'s scene, or null when no room is being played.
    static RoomScene* Current(engine::Engine& engine);

    void Awake() override;
    void Start() override;
    void Update() override;

    // An item's task is done at world position `itemPos`.
    void TaskCompleted(engine::Vec2 itemPos);
    void CreateParticle(engine::Transform& tr);
    void DestroyItem(Item* obj);
    void DestroyHighlightObject(engine::GameObject* obj);
    void SortItemInList();
    // Hides the hint target marker (an item was dropped).
    void HideHintTarget();

    // Buttons.
    void btnPauseClick();
    void btnResumeGameClick();
    void btnMenuClick();
    void btnMoreAppsClick();
    void btnCloseMoreAppsClick();
    void btnHomeClick();
    void btnReplayClick();
    void btnNextLevelClick();
    void btnSoundClick();
    void ClickSound();
    // Timer and hints.
    void OutOfTime();
    void ShowHint();
    void ShowRandomHint();
    // Bonus-time offer.
    void btnTimeNoThanksClick();
    void btnWatchVideoTime();
    void FinishWatchingVideo();
    void FinishWatchingVideoError();
    void btnClosePopUpVideoNotAvailable();

    // Waits `time` seconds, then makes BlockAll block touches or let them through.
    engine::Routine SetBlockAll(float time, bool blockRays);
    // Lets touches through once `popUp` has finished opening, at the latest after `seconds`.
    engine::Routine UnblockWhenOpened(engine::Ref<engine::GameObject> popUp, float seconds);

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "RoomScene"; }

  private:
    void CreateTools();
    void CreateItems();
    void CreateHintImage(const ItemData& row, const std::string& name, const std::string& anchor);
    void HideHintLayer();
    void PrunePictureHolder(engine::GameObject* holder);
    void BlockNow(bool block);
    void ShowSoundIcon(bool on);
    void CloseOptionsMenu();
    std::string RoomPath(const std::string& anchor) const;
    engine::GameObject* ToolForItemName(const std::string& name) const;
    engine::Routine ClearPauseAfter(float seconds);
    engine::Routine EndRoutine();
    engine::Routine OptionsAutoHide();
    engine::Routine CanActiveHint();
    engine::Routine NoThanksEnding();
    engine::Routine ShowVideoNotAvailable();

    // Sends "Level<n>End" with `success` ("Victory" or "UnFinished") and "Level<n><success>",
    // once per visit of the room: winning, losing or leaving it ends it.
    void SendLevelEnd(const std::string& success);

    engine::RoutineId autoHide_;
    bool endSent_ = false;
};
