/*
 * Drives the cereal meal, where phase decides which pouring or stirring message is accepted next.
 * Each pouring raises phase, waits, and swaps the used container for the next one before that one
 * may be dragged. The food layers in the dish change separately: the ChangeSprite methods start
 * their own fades and do not touch phase. The last pouring brings out the spoon in stirring mode,
 * and Mixed switches it to feeding. From there the base class takes the feeding and wiping
 * messages.
 */
#include "babysitter/feeding/minigame5b.h"

#include <algorithm>

#include "babysitter/feeding/spoon.h"
#include "babysitter/items/drag_item.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

constexpr float kNextContainerDelay = 2.0f;
constexpr float kShowItemAgain = 0.4f;
constexpr float kLeaveRate = 2.0f;  // of the way per second: half a second
constexpr float kArriveRate = 1.0f;
constexpr float kLayerRate = 4.0f;  // transparency per second
constexpr float kMixedHintDelay = 1.2f;
constexpr int kStirredLayer = 4;

void SetAlpha(engine::GameObject& object, float alpha) {
    // Only the alpha is replaced, so the picture keeps its tint. An object without an Image is
    // left alone.
    if (auto* image = object.GetComponent<engine::Image>()) {
        image->color = image->color.WithAlpha(alpha);
    }
}

}  // namespace

void Minigame5B::Start() {
    DragItem::OneItemEnabledNo(engine()) = kMilkItemNo;
    fruitCount = 0;
    phase = 0;
    MinigameController::Start();
}

void Minigame5B::NextPhase(const std::string& text) {
    StartRoutine(WaitNextPhase(text));
}

engine::Routine Minigame5B::WaitNextPhase(std::string text) {
    if (FeedingPhase(text)) {
        co_return;
    }
    // Each text counts only in its own phase, so a message out of turn is dropped. The feeding
    // texts were tested above and do not depend on phase.
    if (text == "InsertMilk" && phase == 0) {
        // Milk is the bottom layer with nothing to fade over, so it rises into the dish instead of
        // going through WaitChangeSprite.
        co_await SlideFoodUp(DishFood[0]);
        co_await Poured(Milk, Cereal, 2);
    } else if (text == "InsertCereal" && phase == 1) {
        co_await Poured(Cereal, FruitBowl, 3);
    } else if (text == "InsertFruits" && phase == 2) {
        co_await FruitPoured();
    } else if (text == "MixedFood" && phase == 3) {
        co_await Mixed();
    }
}

engine::Routine Minigame5B::Poured(engine::Ref<DragItem> used, engine::Ref<DragItem> next,
                                   int nextNo) {
    // Raised before the two-second wait, so the same message arriving during the wait no longer
    // matches.
    ++phase;
    CompletedAction();
    co_await engine::Wait(kNextContainerDelay);
    co_await MoveContainers(used, next);
    // Set only after the slide has ended; otherwise the player could drag the container while
    // Slide is still setting its position.
    DragItem::OneItemEnabledNo(engine()) = nextNo;
    ShowStepHint();
}

engine::Routine Minigame5B::FruitPoured() {
    ++phase;
    CompletedAction();
    co_await engine::Wait(kNextContainerDelay);
    if (FruitBowl && Cereal) {
        PlayShowItem();
        // The cereal is hidden by now but keeps its position: it slid to where the bowl had been
        // waiting. The bowl therefore leaves towards its own old waiting place.
        co_await Slide(FruitBowl, Cereal->transform().position(), kLeaveRate);
    }
    if (FruitBowl) {
        FruitBowl->gameObject().SetActive(false);
    }
    co_await ShowSpoon(true);
}

engine::Routine Minigame5B::Mixed() {
    // Not awaited, so the stirred layer fades in while the spoon is already being switched to
    // feeding.
    StartRoutine(WaitChangeSprite(kStirredLayer));
    if (Spoon* spoon = TheSpoon()) {
        spoon->bMixingFood = false;
    }
    ++phase;
    CompletedAction();
    co_await engine::Wait(kMixedHintDelay);
    ShowStepHint();
}

engine::Routine Minigame5B::MoveContainers(engine::Ref<DragItem> used, engine::Ref<DragItem> next) {
    if (!used || !next) {
        co_return;
    }
    PlayShowItem();
    // Must be read before the slide, which moves the used container away from this place.
    const engine::Vec2 place = used->transform().position();
    co_await Slide(used, next->transform().position(), kLeaveRate);
    // The container may have been destroyed during the slide.
    if (used) {
        used->gameObject().SetActive(false);
    }
    PlayShowItem(kShowItemAgain);
    co_await Slide(next, place, kArriveRate);
}

engine::Routine Minigame5B::Slide(engine::Ref<DragItem> item, engine::Vec2 to, float rate) {
    if (!item) {
        co_return;
    }
    const engine::Vec2 from = item->transform().position();
    float t = 0.0f;
    // Position is worked out from the fixed start point, not added up step by step, so it ends
    // exactly on the target. With rate 2 and a step of 0.02 s, t grows by 0.04 and the way takes
    // 25 steps, or half a second.
    while (t < 1.0f) {
        co_await engine::FixedStep();
        if (!item) {
            co_return;
        }
        t = std::min(1.0f, t + rate * engine().time().fixedDeltaTime);
        item->transform().SetPosition(from + (to - from) * t);
    }
}

void Minigame5B::ChangeSpriteCereal(int index) {
    StartRoutine(WaitChangeSprite(index));
}

void Minigame5B::ChangeSpriteFruitsBowl() {
    // Layer 3 is the cereal with fruit; layers 1 and 2 are the plain cereal.
    StartRoutine(WaitChangeSprite(3));
}

engine::Routine Minigame5B::WaitChangeSprite(int index) {
    // Index 0 is refused because the end of this routine hides the layer at index - 1.
    if (index < 1 || index >= kLayers) {
        co_return;
    }
    const auto& layer = DishFood[static_cast<std::size_t>(index)];
    if (!layer) {
        co_return;
    }
    // Made transparent before it is switched on, so it does not flash up at full strength.
    SetAlpha(*layer, 0.0f);
    layer->SetActive(true);
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        co_await engine::FixedStep();
        if (!layer) {
            co_return;
        }
        alpha = std::min(1.0f, alpha + kLayerRate * engine().time().fixedDeltaTime);
        SetAlpha(*layer, alpha);
    }
    // The layer below goes only once the new one is opaque, a quarter of a second later; hiding it
    // sooner would let the empty dish show through. Index 3, for example, hides layer 2.
    if (const auto& below = DishFood[static_cast<std::size_t>(index - 1)]) {
        below->SetActive(false);
    }
}

const engine::MessageTable& Minigame5B::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("CompletedAction", &MinigameController::CompletedAction);
        t.On("ButtonHomeClicked", &MinigameController::ButtonHomeClicked);
        t.On("ButtonNextClicked", &MinigameController::ButtonNextClicked);
        t.On("NextPhase", &Minigame5B::NextPhase);
        t.On("ChangeSpriteCereal", &Minigame5B::ChangeSpriteCereal);
        t.On("ChangeSpriteFruitsBowl", &Minigame5B::ChangeSpriteFruitsBowl);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
