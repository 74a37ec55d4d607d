/*
 * Keeps one table of weak object references per engine, indexed by game and role, beside each
 * game's sound switches. Teardown clears a game's references but leaves its switches as they were.
 */
#include "kit/game_session.h"

#include <array>

#include "kit/per_engine_state.h"
#include "platform/core/object.h"

namespace {

// These sizes must match GameKind and GameRole, whose values index the arrays unchecked:
// BabySitter with GlobalVariables is objects[2][1].
constexpr int kGames = 4;
constexpr int kRoles = 3;

struct Session {
    std::array<std::array<engine::Ref<engine::GameObject>, kRoles>, kGames> objects;
    std::array<SoundSwitches, kGames> switches;
};

Session& SessionOf(engine::Engine& engine) {
    return PerEngineState<Session>(engine);
}

engine::Ref<engine::GameObject>& Slot(engine::Engine& engine, GameKind game, GameRole role) {
    return SessionOf(engine).objects[static_cast<int>(game)][static_cast<int>(role)];
}

}  // namespace

void SetGameObject(engine::Engine& engine, GameKind game, GameRole role,
                   engine::GameObject& object) {
    Slot(engine, game, role) = engine::Ref<engine::GameObject>(object);
}

engine::GameObject* GameObjectOf(engine::Engine& engine, GameKind game, GameRole role) {
    engine::GameObject* object = Slot(engine, game, role).Get();
    // Destruction waits for the end of the frame, so an object already marked for it must be
    // reported as absent here.
    return object != nullptr && !object->destroying() ? object : nullptr;
}

void TearDownGame(engine::Engine& engine, GameKind game) {
    for (auto& slot : SessionOf(engine).objects[static_cast<int>(game)]) {
        engine.Destroy(slot.Get());
        slot.Reset();
    }
}

SoundSwitches& SoundSwitchesOf(engine::Engine& engine, GameKind game) {
    return SessionOf(engine).switches[static_cast<int>(game)];
}
