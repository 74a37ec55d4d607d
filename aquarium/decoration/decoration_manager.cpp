/*
 * Rebuilds the saved tank in small steps over several frames, then keeps the saved arrays in line
 * with what the player adds or clears. The rebuild and the player's taps share the same methods,
 * SetDeco and InstantiateFishPrefab; the shared sceneLoading flag tells them whether to record the
 * change. The arrays are the source for the buttons too: RefreshDecoButtons reads decoIndexes, so
 * it has to run after they are updated.
 */
#include "aquarium/decoration/decoration_manager.h"

#include <algorithm>
#include <sstream>

#include "aquarium/decoration/decoration_tutorial.h"
#include "aquarium/global_variables.h"
#include "aquarium/lock_script.h"
#include "aquarium/object_movement_script.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/saturating.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace Aquarium {

namespace {

std::string ArrayText(const std::array<std::int32_t, kDecoPlaces>& values) {
    std::ostringstream text;
    text << "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text << (i ? ", " : "") << values[i];
    }
    text << "]";
    return text.str();
}

}  // namespace

engine::GameObject* AddFish(engine::GameObject& tank, const std::string& prefab, int kind) {
    engine::Engine& engine = tank.engine();
    engine::GameObject* fish = engine.Instantiate(prefab, &tank.transform());
    if (fish == nullptr) {
        engine::Log::Write("No fish template " + prefab);
        return nullptr;
    }
    fish->transform().SetLocalPosition({});
    fish->transform().SetLocalRotation(0.0f);
    fish->transform().SetLocalScale({1.0f, 1.0f});
    if (auto* swimming = fish->GetComponent<ObjectMovementScript>()) {
        swimming->InitializeMovement(engine.random().Range(0.0f, 0.5f), 15.0f, 0.0f, 0.0f, true,
                                     true);
    }
    AquariumState& state = GlobalVariables::State(engine);
    // A rebuilt fish is already part of the saved count, and the tutorial's fish never enters it.
    // A fish of a kind outside the range still swims but is not recorded.
    if (!state.sceneLoading && state.decoTutorialShown && kind >= 0 && kind < kFishKinds) {
        std::int32_t& count = state.fishIndexes[static_cast<std::size_t>(kind)];
        // The limit applies to the saved count; the fish itself is already in the tank at this
        // point.
        count = std::min(engine::NextCount(count), kMaxFishPerKind);
        engine::Log::Write("Fish added " + std::to_string(count));
    }
    return fish;
}

void DecorationManager::Start() {
    StartRoutine(RebuildTank());
}

// Locks the buttons from `from` up to but not including `to`, and stops early at the end of the
// catalogue, so the indexes may exceed the number of buttons.
void DecorationManager::LockFishButtons(int from, int to) {
    if (engine::GameObject* holder = fishButtonsHolder.Get()) {
        for (int i = from; i < to && i < holder->transform().childCount(); ++i) {
            LockButtonAt(*holder, i, "coins");
        }
    }
}

void DecorationManager::LockDecoButtons(int firstOfGroup, int count) {
    engine::GameObject* holder = decosButtonsHolder.Get();
    if (holder == nullptr) {
        return;
    }
    // Takes the same positions out of each group. With four per group, (0, 1) locks buttons 0, 4,
    // 8 and so on, and (2, 2) locks 2, 3, 6, 7 and so on. itemsPerPlaceHolder must be above 0, as
    // it is the step here and the divisor in SetDeco.
    for (int group = 0; group < holder->transform().childCount(); group += itemsPerPlaceHolder) {
        for (int i = group + firstOfGroup;
             i < group + firstOfGroup + count && i < holder->transform().childCount(); ++i) {
            LockButtonAt(*holder, i, "coins");
        }
    }
}

engine::Routine DecorationManager::RebuildTank() {
    AquariumState& state = GlobalVariables::State(engine());
    // Set before the first wait and cleared only after the last fish, so it covers all the frames
    // in which this routine is suspended.
    state.sceneLoading = true;
    co_await engine::Wait(0.1f);
    const int fishCount = fishButtonsHolder ? fishButtonsHolder->transform().childCount() : 0;
    // With the default indexes the three batches are buttons 0 to 7, 8 to 13, and 14 to the end,
    // each followed by a wait for the end of the frame.
    LockFishButtons(0, coinsIndex);
    co_await engine::EndOfFrame();
    LockFishButtons(coinsIndex, videoIndex);
    co_await engine::EndOfFrame();
    LockFishButtons(videoIndex, fishCount);
    co_await engine::EndOfFrame();
    LockDecoButtons(0, 1);
    co_await engine::EndOfFrame();
    LockDecoButtons(1, 1);
    co_await engine::EndOfFrame();
    LockDecoButtons(2, itemsPerPlaceHolder - 2);
    co_await engine::Wait(0.1f);
    engine::Log::Write("DecoIndexes " + ArrayText(state.decoIndexes));
    for (int place = 0; place < kDecoPlaces; ++place) {
        const std::int32_t deco = state.decoIndexes[static_cast<std::size_t>(place)];
        // -1 marks an empty place, which keeps the look it has in the scene.
        if (deco >= 0) {
            SetDeco(deco);
        }
        co_await engine::EndOfFrame();
    }
    co_await engine::Wait(0.3f);
    if (state.decoTutorialShown) {
        for (int kind = 0; kind < kFishKinds; ++kind) {
            // The loop reads the live count, so it relies on AddFish not counting during the
            // rebuild. Otherwise a saved 2 would grow with each fish added and the loop would run
            // on to the limit.
            for (int n = 0; n < state.fishIndexes[static_cast<std::size_t>(kind)]; ++n) {
                InstantiateFishPrefab(kind);
            }
            co_await engine::EndOfFrame();
        }
    }
    // From here on choices are recorded. Fish added in the tutorial stay uncounted all the same,
    // because AddFish also checks decoTutorialShown.
    state.sceneLoading = false;
    if (!state.decoTutorialShown) {
        engine::GameObject* tutorial = engine().Find("Canvas/DecorationTutorial");
        if (auto* script = tutorial ? tutorial->GetComponent<DecorationTutorial>() : nullptr) {
            script->StartTutorial();
        }
    }
}

void DecorationManager::SetDeco(int spriteIndex) {
    const int place = spriteIndex / itemsPerPlaceHolder;
    // The index itself is tested for being negative, because the division rounds towards zero: -3
    // / 4 gives place 0. With four per place, decoration 9 belongs to place 2.
    if (spriteIndex < 0 || spriteIndex >= static_cast<int>(decoSprites.size()) ||
        place >= kDecoPlaces || place >= static_cast<int>(decoPlaceHolders.size())) {
        engine::Log::Write("No decoration " + std::to_string(spriteIndex));
        return;
    }
    if (engine::Image* image = decoPlaceHolders[static_cast<std::size_t>(place)].Get()) {
        image->sprite = decoSprites[static_cast<std::size_t>(spriteIndex)];
        image->SetEnabled(true);
    }
    AquariumState& state = GlobalVariables::State(engine());
    if (!state.sceneLoading) {
        // The array holds the decoration's index in the whole catalogue, not its position in the
        // group. Choosing 9 after 8 overwrites place 2, which frees the button of 8 in the refresh
        // below.
        state.decoIndexes[static_cast<std::size_t>(place)] = spriteIndex;
        engine::Log::Write("DecoIndex pos: " + std::to_string(place) +
                           " value: " + std::to_string(spriteIndex));
    }
    RefreshDecoButtons();
}

void DecorationManager::RefreshDecoButtons() {
    engine::GameObject* holder = decosButtonsHolder.Get();
    if (holder == nullptr) {
        return;
    }
    const AquariumState& state = GlobalVariables::State(engine());
    // All buttons are released first and those on show blocked afterwards, so no record of the
    // previously shown decoration is needed.
    for (engine::Transform* button : holder->transform().children()) {
        SetButtonTappable(button->gameObject(), true);
    }
    for (const std::int32_t shown : state.decoIndexes) {
        if (engine::Transform* button =
                shown >= 0 ? holder->transform().GetChild(shown) : nullptr) {
            SetButtonTappable(button->gameObject(), false);
        }
    }
}

void DecorationManager::InstantiateFishPrefab(int prefabIndex) {
    if (prefabIndex < 0 || prefabIndex >= static_cast<int>(fishPrefabs.size()) || !fishParent) {
        engine::Log::Write("No fish kind " + std::to_string(prefabIndex));
        return;
    }
    AddFish(*fishParent, fishPrefabs[static_cast<std::size_t>(prefabIndex)], prefabIndex);
}

void DecorationManager::ClearTank() {
    engine::GameObject* tank = fishParent.Get();
    if (tank == nullptr) {
        return;
    }
    // A copy of the list, so destroying fish cannot disturb the loop. It starts at 1 because child
    // 0 holds the decoration places and must survive.
    const std::vector<engine::Transform*> children = tank->transform().children();
    for (std::size_t i = 1; i < children.size(); ++i) {
        engine().Destroy(&children[i]->gameObject());
    }
    AquariumState& state = GlobalVariables::State(engine());
    state.fishIndexes.fill(0);
    engine::Transform* places = tank->transform().GetChild(0);
    const int count = places ? places->childCount() : 0;
    // Bounded by both the places in the scene and the size of decoIndexes. The image stays enabled
    // and gets the empty sprite.
    for (int p = 0; p < count && p < kDecoPlaces; ++p) {
        if (auto* image = places->GetChild(p)->gameObject().GetComponent<engine::Image>()) {
            image->sprite = emptySprite;
        }
        state.decoIndexes[static_cast<std::size_t>(p)] = -1;
    }
    // Every place is empty now: every decoration may be chosen again.
    RefreshDecoButtons();
}

const engine::MessageTable& DecorationManager::Messages() const {
    // Built on the first call and shared by all instances. The strings are the names by which the
    // methods are reached as messages, so renaming one means changing its senders too.
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("SetDeco", &DecorationManager::SetDeco);
        t.On("InstantiateFishPrefab", &DecorationManager::InstantiateFishPrefab);
        t.On("ClearTank", &DecorationManager::ClearTank);
        return t;
    }();
    return table;
}

}  // namespace Aquarium
