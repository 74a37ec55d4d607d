/*
 * Plays the garden by looking at the active scene on each call to Drive and queuing the finger's
 * moves for one step. Drive dismisses the rate pop-up first, then goes by scene name to OnMap,
 * OnLevel or the minigame moves. The next step is worked out from the live objects and
 * GardenProgress, while the bot's own flags carry what must last between calls: that it is leaving
 * and how far the picture has got. leaving_ is set on the map and read in the home and hub scenes,
 * where it ends the run.
 */
#include "garden/garden_bot.h"

#include <memory>

#include "garden/bot_minigame_moves.h"
#include "garden/cleaning/bot_cleaning_moves.h"
#include "garden/flower_shop/bot_flower_shop_moves.h"
#include "garden/gallery/screen_shot.h"
#include "garden/game_manager.h"
#include "garden/global_variables.h"
#include "garden/growing/bot_gardening_moves.h"
#include "garden/map/map.h"
#include "platform/bot/finger.h"
#include "platform/core/engine.h"
#include "platform/core/saturating.h"

namespace CleaningGarden {

namespace {

constexpr float kLookSeconds = 0.6f;  // a child looks before tapping again
constexpr const char* kPopUpButtons = "/AnimationHolder/Body/ButtonsHolder/";

// A missing object and one hidden by itself or by a parent read the same: not shown.
bool Shown(engine::Engine& engine, const std::string& path) {
    engine::GameObject* object = engine.Find(path);
    return object != nullptr && object->activeInHierarchy();
}

std::string LevelButton(int level) {
    // The map's path below its scroll view ("Viewport" names one object only).
    return "Viewport/Map/Levels/Level" + std::to_string(level);
}

}  // namespace

std::string GardenBot::Progress() const {
    return "garden bot: " + std::to_string(levelsPlayed_) + " levels played, " +
           std::to_string(miniGamesWon_) + " minigames won";
}

void GardenBot::Drive(engine::Engine& engine, engine::Finger& finger) {
    if (finished_) {
        return;
    }
    const std::string scene = engine.scenes().ActiveSceneName();
    // Tested before the scene name, so the pop-up is dismissed in whichever scene it appears.
    if (Shown(engine, "Canvas/PopUps/PopUpRate")) {
        finger.Tap(std::string("Canvas/PopUps/PopUpRate") + kPopUpButtons + "ButtonNoThanks");
    } else if (scene == "MainScene") {
        // The hub is both the start and the end of the run, and leaving_ tells the two visits
        // apart.
        if (leaving_) {
            finished_ = true;
            return;
        }
        finger.Tap("Canvas/ButtonGarden");
    } else if (scene == "CleaningGardenMap") {
        OnMap(engine, finger);
    } else if (scene == "CleaningGardenHome") {
        finger.Tap(leaving_ ? "Canvas/Home/AnimationHolder/Body/ButtonHub"
                            : "Canvas/Home/AnimationHolder/Body/ButtonPlay");
    } else if (scene == "CleaningGardenMemoryGame" || scene == "CleaningGardenMiniGameFruitSlice") {
        // The pointer leads to the bot's own child_, so one memory object serves every call; a
        // default-built bot passes null.
        if (PlayMiniGame(engine, finger, scene, child_ ? &*child_ : nullptr)) {
            ++miniGamesWon_;
        }
    } else if (IsLevelScene(scene)) {
        OnLevel(engine, finger);
    }
    // Runs after every branch except the finish, even when the scene is unknown or no move was
    // queued.
    finger.Wait(kLookSeconds);
}

void GardenBot::OnMap(engine::Engine& engine, engine::Finger& finger) {
    const GardenProgress& progress = GlobalVariables::Of(engine);
    // Levels are numbered from 1, so the child count is also the highest level number. Without the
    // container it is 0, both searches below find nothing and the bot leaves.
    const int levels = static_cast<int>(engine.Find(kMapLevelsPath) != nullptr
                                            ? engine.Find(kMapLevelsPath)->transform().childCount()
                                            : 0);
    for (int level = 1; level <= levels; ++level) {
        if (GlobalVariables::Contains(progress.unlockedLevels, level) &&
            !GlobalVariables::Contains(progress.finishedLevels, level)) {
            finger.Tap(LevelButton(level));
            return;
        }
    }
    // Reached once every unlocked level on the map is finished. On a map of 10 levels, a result
    // from 5 to 10 leads to a minigame, while 4 or 11 falls through to leaving.
    const int locked = engine::NextCount(progress.lastFinished);
    if (locked >= 5 && locked <= levels) {
        const std::string popUp =
            "Viewport/Map/MiniPopUps/MiniPopUp" + std::to_string(locked) + "/Body/ButtonMiniGame";
        // Takes two calls: while the small pop-up is hidden the tap goes to the level's own
        // button, and once it is shown the tap goes to its minigame button.
        if (Shown(engine, popUp)) {
            finger.Tap(popUp);
        } else {
            finger.Tap(LevelButton(locked));
        }
        return;
    }
    leaving_ = true;
    finger.Tap("Canvas/ButtonBack");
}

// The order matters: a pop-up that ends the level comes first, then the moves, where the first one
// to return true ends the call, then the picture. The done button is tapped when none of these
// claimed the call.
void GardenBot::OnLevel(engine::Engine& engine, engine::Finger& finger) {
    for (const char* popUp : {"PopUpLevelCompleteGardenDecoration", "PopUpTimeUp"}) {
        const std::string path = std::string("Canvas/PopUps/") + popUp;
        if (Shown(engine, path)) {
            finger.Tap(path + kPopUpButtons + "ButtonMap");
            return;
        }
    }
    if (PlayCleaningMove(engine, finger) || PlayFlowerShopMove(engine, finger) ||
        PlayGardeningMove(engine, finger)) {
        return;
    }
    const bool decoration = engine.Find(kDecorationButtonsPath) != nullptr;
    if (decoration && TakePicture(engine, finger)) {
        return;
    }
    ++levelsPlayed_;
    finger.Tap(decoration ? std::string(kDecorationButtonsPath) + "/ButtonDone"
                          : "Canvas/ButtonDone");
}

// True means the call is used up and OnLevel must not tap done yet. Once pictureSaved_ is set,
// later decoration gardens go straight to the done button.
bool GardenBot::TakePicture(engine::Engine& engine, engine::Finger& finger) {
    if (pictureSaved_) {
        return false;
    }
    const std::string dialog = "Canvas/PopUps/PopUpDialogSavePicture";
    if (Shown(engine, dialog)) {
        finger.Tap(dialog + kPopUpButtons + "ButtonYes");
        pictureSaved_ = true;
        return true;
    }
    // Without this flag, each call made before the dialog shows would tap the camera again.
    if (!cameraTapped_) {
        finger.Tap(std::string(kDecorationButtonsPath) + "/ButtonCamera");
        cameraTapped_ = true;
    }
    return true;  // waits for the save dialog
}

void RegisterGardenBot(engine::Engine& engine) {
    // The factory passes no ChildMemory, so a bot made here hands PlayMiniGame a null child.
    engine.GetSystem<engine::AutoplayRegistry>().Register(
        "garden", [] { return std::make_unique<GardenBot>(); });
}

}  // namespace CleaningGarden
