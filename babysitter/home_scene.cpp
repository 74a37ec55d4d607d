/*
 * Runs the home screen: Start resets the slot choice and opens the scene, and the buttons arrive
 * as named messages through the table at the end. The sound switch lives in SoundManager's flags,
 * which ButtonSoundClicked changes and ShowSoundIcon reads. Sound manager, transition, baby and
 * icon may each be absent, and the scene then goes on without them.
 */
#include "babysitter/home_scene.h"

#include "babysitter/baby/baby_controller.h"
#include "babysitter/block_clicks.h"
#include "babysitter/game_data.h"
#include "babysitter/level_transition.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/sound_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/service_access.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {
constexpr float kStartBlockSeconds = 1.5f;
constexpr float kToggleBlockSeconds = 0.3f;
}  // namespace

void HomeScene::Start() {
    // With -1 here TestFinishedAndChangeMinigamesQueye returns false, so coming home and going
    // back does not rotate the line-up.
    GameData::selectedMinigameIndex(engine()) = -1;
    BlockAll(engine(), true);
    // The false is the state to set after the delay: it lifts the block made one line above.
    // Without this call the buttons would stay dead.
    BlockAllDelay(engine(), kStartBlockSeconds, false);
    ShowSoundIcon();
    if (baby) {
        baby->BabyIdle();
    }
    if (LevelTransition* transition = LevelTransition::Instance(engine())) {
        transition->ShowScene();
    }
}

void HomeScene::ShowSoundIcon() {
    if (soundIcon) {
        soundIcon->sprite = SoundManager::soundOn(engine()) == 1 ? soundOnSprite : soundOffSprite;
    }
}

void HomeScene::ButtonSoundClicked() {
    // Only the sound flag decides the direction; music is then forced to the same value, even if
    // the two differed before.
    const bool turnOn = SoundManager::soundOn(engine()) != 1;
    SoundManager::soundOn(engine()) = turnOn ? 1 : 0;
    SoundManager::musicOn(engine()) = turnOn ? 1 : 0;
    engine::Preferences& preferences = engine::PreferencesOf(engine());
    preferences.SetInt("SoundOn", turnOn ? 1 : 0);
    preferences.SetInt("MusicOn", turnOn ? 1 : 0);
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        if (turnOn) {
            // Unmuting comes first so that the music and the click started next can be heard.
            sounds->UnmuteAllSounds();
            sounds->Play_Music();
            sounds->Play_ButtonClick();
        } else {
            sounds->MuteAllSounds();
        }
    }
    // Has to follow the change of soundOn, which it reads to pick the sprite.
    ShowSoundIcon();
    BlockAll(engine(), true);
    BlockAllDelay(engine(), kToggleBlockSeconds, false);
}

void HomeScene::ButtonPlayClicked() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
    }
    if (LevelTransition* transition = LevelTransition::Instance(engine())) {
        transition->HideSceneAndLoadNext(kSelectMinigameScene);
    } else {
        // Without a transition object the scene is loaded directly, so the play button still
        // works.
        engine().scenes().LoadScene(kSelectMinigameScene);
    }
}

void HomeScene::ExitGame() {
    engine::Log::Write("Exit!!!");
}

const engine::MessageTable& HomeScene::Messages() const {
    // Built on the first call and shared by all HomeScene objects. The strings are the names
    // senders use, so renaming a method must leave them as they are.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ButtonSoundClicked", &HomeScene::ButtonSoundClicked);
        t.On("ButtonPlayClicked", &HomeScene::ButtonPlayClicked);
        t.On("ExitGame", &HomeScene::ExitGame);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
