#include "house/room/particles_controller.h"

#include <algorithm>

#include "house/room/cleaning_tool.h"
#include "house/room/item.h"
#include "house/room/room_scene.h"
#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

void ParticlesController::Awake() {
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* system = System(i);
        if (system == nullptr) {
            continue;
        }
        for (engine::SpriteRenderer* renderer :
             system->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            renderer->sortingLayerName = "TOOL";
        }
        system->SetActive(false);
    }
}

bool& ParticlesController::Busy(int index) {
    return index == 0 ? bPS1Active : (index == 1 ? bPS2Active : bPS3Active);
}

engine::GameObject* ParticlesController::System(int index) const {
    return index == 0 ? PS1.Get() : (index == 1 ? PS2.Get() : PS3.Get());
}

void ParticlesController::ShootPS(engine::Vec2 start, engine::Vec2 end) {
    for (int i = 0; i < 3; ++i) {
        if (!Busy(i) && System(i) != nullptr) {
            StartRoutine(Fly(i, start, end));
            return;
        }
    }
}

engine::Routine ParticlesController::Fly(int index, engine::Vec2 start, engine::Vec2 end) {
    Busy(index) = true;
    engine::Ref<engine::GameObject> system = System(index);
    system->transform().SetPosition(start);
    co_await engine::NextFrame();
    if (system) {
        system->SetActive(true);
    }
    for (float t = 0.0f; t < 1.0f; t += 2.0f * engine().time().deltaTime) {
        if (system) {
            system->transform().SetPosition(start + (end - start) * std::min(t, 1.0f));
        }
        co_await engine::NextFrame();
    }
    if (system) {
        system->transform().SetPosition(end);
        system->SetActive(false);
    }
    Busy(index) = false;
    co_await engine::Wait(CleaningTool::bCleaning(engine()) ? 0.7f : 0.3f);
    const bool anyBusy = bPS1Active || bPS2Active || bPS3Active;
    RoomScene::bTaskAnim(engine()) =
        anyBusy || CleaningTool::bCleaning(engine()) ? true : Item::bCleaning(engine());
}
