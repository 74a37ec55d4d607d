/*
 * Deals out the toy-sorting game at random and passes each placed toy on as a completed action.
 * The set-up steps hand their results on through the shuffled floor places, the three drawn kinds
 * and the parent links in the scene, so their order matters. Each toy receives the places of its
 * own shelf and from then on finds its target by itself when dropped. A place counts as free while
 * it has no child, a rule shared with MoveToy.
 */
#include "babysitter/toys/minigame6.h"

#include <algorithm>
#include <string>
#include <utility>

#include "babysitter/toys/move_toy.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

constexpr int kShuffleSwaps = 100;
constexpr int kToysPerKind = 3;
constexpr float kHintAbove = 0.2f;

}  // namespace

void Minigame6::Start() {
    ShufflePlaces();
    DrawKinds();
    LayOutToys();
    LabelShelves();
    // Needs LayOutToys first, which puts toy 5 on its floor place, and LabelShelves, whose label
    // takes one place of shelf 2.
    AimHint();
    MinigameController::Start();
}

void Minigame6::ShufflePlaces() {
    const int count = static_cast<int>(StartPositions.size());
    if (count < 2) {
        return;
    }
    engine::Random& random = engine().random();
    // Drawing the same index twice changes nothing. Swaps keep every place in the list exactly
    // once, so no two toys are given the same one.
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        std::swap(StartPositions[static_cast<std::size_t>(random.Range(0, count))],
                  StartPositions[static_cast<std::size_t>(random.Range(0, count))]);
    }
}

void Minigame6::DrawKinds() {
    const int kinds = static_cast<int>(toysSprites.size());
    // With fewer than three kinds the loops below would never end, as no third different index
    // exists. The kinds then stay at -1, which the later steps read as "leave the sprite alone".
    if (kinds < 3) {
        engine::Log::Write("Baby-sitter toys: " + std::to_string(kinds) +
                           " kinds of toy, three are needed");
        return;
    }
    engine::Random& random = engine().random();
    toyImgA = random.Range(0, kinds);
    do {
        toyImgB = random.Range(0, kinds);
    } while (toyImgB == toyImgA);
    do {
        toyImgC = random.Range(0, kinds);
    } while (toyImgC == toyImgA || toyImgC == toyImgB);
}

// Shelves count from 1 here, and a number other than 1 or 2 gives shelf 3.
const std::vector<engine::Ref<engine::GameObject>>& Minigame6::ShelfPlaces(int shelf) const {
    if (shelf == 1) {
        return Shelf1Positions;
    }
    return shelf == 2 ? Shelf2Positions : Shelf3Positions;
}

void Minigame6::LayOutToys() {
    const int kinds[] = {toyImgA, toyImgB, toyImgC};
    for (std::size_t d = 0; d < toys.size() && d < StartPositions.size(); ++d) {
        if (!toys[d] || !StartPositions[d]) {
            continue;
        }
        engine::Transform* holder = toys[d]->transform().parent();
        if (holder == nullptr) {
            continue;
        }
        // The holder is moved, not the picture, because it carries the MoveToy; its new parent is
        // what the toy later remembers as home.
        holder->SetParent(&StartPositions[d]->transform(), true);
        holder->SetPosition(StartPositions[d]->transform().position());
        // Toy 4 gives 4 / 3 + 1 = shelf 2; the minimum keeps toys from index 9 on at shelf 3.
        const int shelf = std::min(static_cast<int>(d) / kToysPerKind, 2) + 1;
        const int kind = kinds[shelf - 1];
        if (kind >= 0) {
            toys[d]->sprite = toysSprites[static_cast<std::size_t>(kind)];
        }
        if (auto* toy = holder->gameObject().GetComponent<MoveToy>()) {
            toy->ShelfIndex = shelf;
            toy->TargetPoint = ShelfPlaces(shelf);
        }
    }
}

void Minigame6::LabelShelves() {
    const int kinds[] = {toyImgA, toyImgB, toyImgC};
    for (int shelf = 1; shelf <= 3 && shelf <= static_cast<int>(toysShelf.size()); ++shelf) {
        const engine::Ref<engine::Image>& label = toysShelf[static_cast<std::size_t>(shelf - 1)];
        const auto& places = ShelfPlaces(shelf);
        if (!label || places.empty()) {
            continue;
        }
        if (kinds[shelf - 1] >= 0) {
            label->sprite = toysSprites[static_cast<std::size_t>(kinds[shelf - 1])];
        }
        engine::Transform* holder = label->transform().parent();
        const auto& place = places[static_cast<std::size_t>(
            engine().random().Range(0, static_cast<int>(places.size())))];
        if (holder == nullptr || !place) {
            continue;
        }
        // Becoming the place's child is what marks it as taken, both for AimHint and for a toy
        // looking for a free place.
        holder->SetParent(&place->transform(), true);
        holder->SetPosition(place->transform().position());
    }
}

void Minigame6::AimHint() {
    // Toy 5 belongs to shelf 2 (5 / 3 + 1), so the hint has to end on that shelf.
    if (toys.size() > 5 && toys[5] && hintStart) {
        hintStart->transform().SetPosition(toys[5]->transform().position() +
                                           engine::Vec2{0.0f, kHintAbove});
    }
    std::vector<engine::Transform*> free;
    for (const auto& place : Shelf2Positions) {
        if (place && place->transform().childCount() == 0) {
            free.push_back(&place->transform());
        }
    }
    if (free.empty() || !hintEnd) {
        return;
    }
    engine::Transform* chosen =
        free[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(free.size())))];
    hintEnd->transform().SetPosition(chosen->position() + engine::Vec2{0.0f, kHintAbove});
}

void Minigame6::NextPhase() {
    CompletedAction();
}

const engine::MessageTable& Minigame6::Messages() const {
    // Built on the first call and shared by later ones; the captured object is needed only to
    // reach the base class's messages.
    static const engine::MessageTable table = [this] {
        engine::MessageTable t;
        t.Include(MinigameController::Messages());
        t.On("NextPhase", &Minigame6::NextPhase);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
