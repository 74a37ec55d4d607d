// The house room "Room": the room picture with its anchors, the hint layer, the tools, the bin and
// the hint hand as world sprites, and the template canvas ("Canvas" with the house MenuManager)
// holding the overlay, the success panel, the pop-ups and the blockers.
//
// Paths the bots and tests use: "Canvas/BtnPause", "Canvas/BtnMenu", "Canvas/BtnHint",
// "Canvas/MoreOptionsMenu/Buttons/{BtnSound,BtnHome,BtnMoreApps}", "Canvas/TimerBar/TimeLeft",
// "Canvas/TaskCounter/{txtCompletedTasks,txtAllTasks}", "Canvas/CheersPanel",
// "Canvas/PopUps/<PopUpPause|PopUpLevelCompleted|PopUpLevelFailed|PopUpWatchVideoForTime|
// PopUpVideoNotAvailable|PopUpCrossPromotion>/AnimationHolder/Body/ButtonsHolder/<Button...>",
// "Canvas/BlockAll" (while a pop-up animates), "Canvas/ForegroundBlockAll" (the room's blocker),
// "TutorialOverlay/Pointer", "Tool01Mask".."Tool03Mask", "ImageBG/Room<n>/<anchor>".
#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class RoomScene;
class Tutorial;

// What BuildRoomScene made that callers wire further.
struct RoomSceneParts {
    RoomScene* controller = nullptr;  // on "Main Camera"
    engine::GameObject* canvas = nullptr;
    Tutorial* tutorial = nullptr;  // disabled until the room starts
};

// Builds the room RoomScene::selectedRoom (1..8; any other number builds room 1) into the scene
// being loaded.
RoomSceneParts BuildRoomScene(engine::Engine& engine);
