// Game session: the objects that live while one game is played and die when the player leaves it.
//
// Each game's sound manager, global-variables object and (baby game) level-transition object
// record themselves here when they are created; leaving a game (GotoOtherGame's back-to-main
// operations, the house map's way into another game) destroys what its game recorded. The hub
// itself never needs to know those classes. Records are weak: a destroyed object reads as absent.
#pragma once

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

enum class GameKind { House, Garden, BabySitter, Aquarium };
enum class GameRole { SoundManager, GlobalVariables, LevelTransition };

// Records `object` as the live `role` object of `game`; a newer record replaces an older one.
void SetGameObject(engine::Engine& engine, GameKind game, GameRole role,
                   engine::GameObject& object);
// The recorded object, or null when none was recorded or it has been destroyed.
engine::GameObject* GameObjectOf(engine::Engine& engine, GameKind game, GameRole role);
// The first T on the recorded object, or null.
template <class T>
T* GameComponentOf(engine::Engine& engine, GameKind game, GameRole role) {
    engine::GameObject* object = GameObjectOf(engine, game, role);
    return object ? object->GetComponent<T>() : nullptr;
}
// Destroys every object recorded for `game` (at the end of the frame) and forgets them. Nothing
// recorded: nothing happens.
void TearDownGame(engine::Engine& engine, GameKind game);

// The class-wide sound switches of one game's copy of the sound template (1 on, 0 off; both 1
// in a fresh engine). The game's sound manager, its settings toggles and its pop-up manager share
// them.
struct SoundSwitches {
    int musicOn = 1;
    int soundOn = 1;
};
SoundSwitches& SoundSwitchesOf(engine::Engine& engine, GameKind game);
