/*
 * Runs a scrolling row of item buttons that can be dragged onto the baby or tapped. TopMenu fills
 * the row from the catalogue, reusing its buttons and giving each TopMenuItem its sprites and drop
 * point. A press makes a copy that follows the finger; a mostly sideways drag scrolls instead. On
 * release TestEndDrag either fades the copy out or snaps it to a point and tells the scene's
 * controller. A tap goes to TopMenu, which fades the choice in on layers over the baby.
 * TopMenuButtons moves the same row while an arrow is held.
 */
#include "babysitter/items/top_menu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "babysitter/block_clicks.h"

#include "babysitter/items/item_messages.h"
#include "babysitter/minigame_controller.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "kit/per_engine_state.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

constexpr float kButtonSpacing = 190.0f;
// Added to the snap fraction per second. With a 0.02 s fixed step the fraction grows by 0.24, so a
// snap takes five steps.
constexpr float kSnapRate = 12.0f;
// Alpha lost per second. With 0.02 s steps that is 0.04 a step, so FadeOut passes its 0.05 limit
// after 24 steps.
constexpr float kFadeRate = 2.0f;
constexpr float kFlowerFadeRate = 4.0f;

// Strips spaces at both ends but no tabs or line breaks. A text of nothing but spaces becomes
// empty, which SetMenuItems reads as "no separate button image".
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void PlaySoftClick(engine::Engine& engine) {
    if (SoundManager* sounds = SoundManager::Instance(engine)) {
        sounds->StopAndPlay_Sound("ButtonClick2");
    }
}

// Takes 0.08 off the alpha each fixed step, so a full flower is gone after 13 steps. The reference
// is tested on every round, so an empty one, or a flower destroyed meanwhile, ends the loop.
engine::Routine FadeFlower(engine::Ref<engine::Image> flower) {
    while (flower && flower->color.a > 0.0f) {
        flower->color =
            flower->color.WithAlpha(std::max(0.0f, flower->color.a - kFlowerFadeRate * 0.02f));
        co_await engine::FixedStep();
    }
}

// The two layers on the baby that show what a tap on a button of `menu` chose.
std::array<engine::Image*, 2> ChosenLayers(engine::Engine& engine, int menu) {
    // For menu 1 this gives Canvas/Baby/P1/Decoration1 and Decoration2. A layer that is not found
    // stays null in the result, and callers must check for that.
    const std::string path = "Canvas/Baby/P" + std::to_string(menu) + "/Decoration";
    std::array<engine::Image*, 2> layers{};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        engine::GameObject* layer = engine.Find(path + std::to_string(i + 1));
        layers[i] = layer ? layer->GetComponent<engine::Image>() : nullptr;
    }
    return layers;
}

void ShowOnLayer(engine::Image& layer, engine::SpritePtr sprite, float alpha) {
    layer.sprite = std::move(sprite);
    layer.color = layer.color.WithAlpha(alpha);
}

}  // namespace

// ---- TopMenuItem ----

namespace {
// Kept per engine and not per button, because at most one record is selected at a time and the
// next button has to find the previous one.
struct RecordStatics {
    engine::Ref<engine::Image> SelectedRecord;
    engine::SpritePtr SelectedRecordSprite;
};
}  // namespace

engine::Ref<engine::Image>& TopMenuItem::SelectedRecord(engine::Engine& engine) {
    return PerEngineState<RecordStatics>(engine).SelectedRecord;
}
engine::SpritePtr& TopMenuItem::SelectedRecordSprite(engine::Engine& engine) {
    return PerEngineState<RecordStatics>(engine).SelectedRecordSprite;
}

// Undoes what OnPointerDown did to a button that swaps its icon: the picture returns and the
// button can be picked up again.
void TopMenuItem::GiveIconBack(const engine::SpritePtr& sprite) {
    if (engine::Image* icon = Icon()) {
        icon->sprite = sprite;
    }
    bSelectable = true;
}

// Call this while ActiveItem is still the dropped copy. The previous record's button gets its
// picture back before the shared state is overwritten, since that state is the one place its
// picture is remembered.
void TopMenuItem::BecomeSelectedRecord() {
    engine::Engine& e = engine();
    if (engine::Image* previous = SelectedRecord(e).Get()) {
        // What is stored is the icon, and its parent is the button that carries the TopMenuItem.
        engine::Transform* button = previous->transform().parent();
        if (auto* item = button ? button->gameObject().GetComponent<TopMenuItem>() : nullptr) {
            item->GiveIconBack(SelectedRecordSprite(e));
        }
    }
    SelectedRecord(e) = engine::Ref<engine::Image>(Icon());
    // The picture comes from the copy, because this button's own icon already shows the empty
    // sprite by now.
    auto* picture = ActiveItem ? ActiveItem->GetComponent<engine::Image>() : nullptr;
    SelectedRecordSprite(e) = picture ? picture->sprite : nullptr;
    SendToController(e, "PlayRecord", gameObject().name(), true);
}

void TopMenuItem::Start() {
    SetLockImage();
}

// The icon is found by position and not by name, so it must stay the first child of the button.
engine::Image* TopMenuItem::Icon() const {
    engine::Transform* icon = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    return icon ? icon->gameObject().GetComponent<engine::Image>() : nullptr;
}

void TopMenuItem::SetLockImage() {
    bLocked = false;
    if (transform().childCount() > 1) {
        transform().GetChild(1)->gameObject().SetActive(false);
    }
}

// In the dressing scene a menu opens one step after its own number: menu 1 needs CompletedActionNo
// of at least 2, menu 3 at least 4. Later steps keep it open, so an earlier choice can still be
// changed. Other scenes have no such limit.
bool TopMenuItem::MayPickUp() const {
    if (!bEnableDrag || !bSelectable || bLocked || snapping_) {
        return false;
    }
    return engine().scenes().ActiveSceneName() != "BabySitterMinigame 1" ||
           MinigameController::CompletedActionNo(engine()) >= activeMenu + 1;
}

// Makes the copy at once on press, before it is known whether this becomes a drag, a scroll or a
// tap. StartScrolling and OnPointerClick throw the copy away again when it was not a drag.
void TopMenuItem::OnPointerDown(engine::PointerEvent& event) {
    if (!MayPickUp() || bDrag) {
        return;
    }
    engine::GameObject* copy = engine().Instantiate(
        copyTemplate, ActiveItemHolder ? &ActiveItemHolder->transform() : nullptr);
    if (copy == nullptr) {
        return;
    }
    bSnapToTarget = false;
    bDrag = true;
    // TestEndDrag measures from here how far the copy was brought down.
    StartPosition = transform().position();
    copy->SetName(gameObject().name());
    copy->transform().SetPosition(transform().position());
    copy->transform().SetLocalScale({1.0f, 1.0f});
    if (auto* picture = copy->GetComponent<engine::Image>()) {
        engine::Image* icon = Icon();
        // The copy shows the item's own sprite if the button uses a different picture, else the
        // icon's sprite, else nothing.
        picture->sprite = bChangeSpriteOnDrag && dragSprite ? dragSprite
                          : icon                            ? icon->sprite
                                                            : nullptr;
    }
    if ((ImgeSize.x != 0.0f || ImgeSize.y != 0.0f)) {
        if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
            rect->SetSizeDelta(ImgeSize);
        }
    }
    ActiveItem = engine::Ref<engine::GameObject>(copy);
    // Must come after the copy has taken its sprite from the icon. The other way round, the copy
    // would show the empty picture and the original would be lost.
    if (SwapsIcon()) {
        bSelectable = false;
        if (engine::Image* icon = Icon()) {
            icon->sprite = emptyIconSprite;
        }
    }
    // Starts the target at the finger, so Update moves the copy there even if no drag event
    // follows.
    dragTarget_ = event.worldPosition;
    PlaySoftClick(engine());
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->PauseTutorial("TopMenu " + std::to_string(activeMenu));
    }
}

// Turns the press into a scroll if the row is wider than its window and the finger went more than
// twice as far sideways as up or down. With 10 units of height, 30 sideways scrolls and 20 does
// not.
void TopMenuItem::StartScrolling(const engine::PointerEvent& event) {
    const engine::Vec2 moved = event.position - event.pressPosition;
    auto* menu = gameObject().GetComponentInParent<TopMenu>();
    if (menu == nullptr || !menu->CanScroll() || std::abs(moved.x) <= 2.0f * std::abs(moved.y)) {
        return;
    }
    if (ActiveItem) {
        if (SwapsIcon()) {
            auto* picture = ActiveItem->GetComponent<engine::Image>();
            // Read the picture from the copy before the copy is destroyed; nothing else on this
            // button still holds it.
            GiveIconBack(picture ? picture->sprite : nullptr);
        }
        engine().Destroy(ActiveItem.Get());
        ActiveItem = {};
    }
    bDrag = false;
    scrolling_ = true;
    // Makes up for the distance the finger covered before the drag was recognised, so the row does
    // not lag behind it.
    menu->ScrollBy(moved.x);
}

void TopMenuItem::OnBeginDrag(engine::PointerEvent& event) {
    // A copy on its way to the baby must not be destroyed by a new scroll.
    if (!snapping_) {
        StartScrolling(event);
    }
}

void TopMenuItem::OnDrag(engine::PointerEvent& event) {
    if (scrolling_) {
        if (auto* menu = gameObject().GetComponentInParent<TopMenu>()) {
            menu->ScrollBy(event.delta.x);
        }
        return;
    }
    if (!bDrag || !ActiveItem) {
        return;
    }
    engine::Vec2 target = event.worldPosition;
    if (const std::optional<float> limit = TopMovementLimit(engine())) {
        // The copy's top edge stays below the limit.
        const auto corners = ActiveItem->GetComponent<engine::RectTransform>()->GetWorldCorners();
        // Corner 0 is the bottom and corner 1 the top of the same side. For a copy 4 units high
        // and a limit of 10, its centre may rise to 8.
        const float halfHeight = (corners[1].y - corners[0].y) * 0.5f;
        target.y = std::min(target.y, *limit - halfHeight);
    }
    dragTarget_ = target;
}

// Moves the copy a fraction of the remaining way each frame, so it eases towards the finger. The
// clamp to 1 makes a very long frame land on the target and not overshoot it.
void TopMenuItem::Update() {
    if (!bDrag || !ActiveItem) {
        return;
    }
    const float fraction =
        std::clamp(engine().time().deltaTime * static_cast<float>(mouseFollowSpeed), 0.0f, 1.0f);
    const engine::Vec2 now = ActiveItem->transform().position();
    ActiveItem->transform().SetPosition(now + (dragTarget_ - now) * fraction);
}

void TopMenuItem::OnPointerUp(engine::PointerEvent& /*event*/) {
    if (scrolling_) {
        scrolling_ = false;
        return;
    }
    if (bDrag && bEnableDrag && !bLocked && !snapping_) {
        StartRoutine(TestEndDrag());
    }
}

// A copy held when the window loses or regains its focus is let go where it is, as a release
// would: the finger's own release may never arrive.
void TopMenuItem::OnApplicationFocus(bool /*focused*/) {
    // bDrag is cleared by TestEndDrag, so the second focus change and the late release both find
    // nothing to let go.
    if (!bDrag || snapping_ || !ActiveItem) {
        return;
    }
    StopAllRoutines();
    StartRoutine(TestEndDrag());
}

// Decides what a release means. With bUseSnapDistance the copy must be near the first target;
// otherwise it just has to be more than DisposeItemDistance below where it was picked up. An
// accepted copy goes to the nearest target, and all others fade out.
engine::Routine TopMenuItem::TestEndDrag() {
    bDrag = false;
    co_await engine::FixedStep();
    // A fixed step has passed since the release, and the copy may have been destroyed in that
    // time.
    if (!ActiveItem) {
        co_return;
    }
    const engine::Vec2 at = ActiveItem->transform().position();
    const bool accepted = bUseSnapDistance
                              ? !TargetPoint.empty() && TargetPoint[0] &&
                                    Distance(at + testPointOffset,
                                             TargetPoint[0]->transform().position()) < SnapDistance
                              : at.y < StartPosition.y - DisposeItemDistance;
    if (!accepted) {
        if (SwapsIcon()) {
            auto* picture = ActiveItem->GetComponent<engine::Image>();
            GiveIconBack(picture ? picture->sprite : nullptr);
        }
        co_await FadeOut(ActiveItem);
        co_return;
    }
    bSnapToTarget = true;
    // Also serves as the largest distance allowed: a target 100 units away or more is not chosen,
    // and the copy fades out even though the drop was accepted.
    float nearest = 100.0f;
    engine::Ref<engine::GameObject> point;
    for (const auto& candidate : TargetPoint) {
        if (candidate && Distance(at, candidate->transform().position()) < nearest) {
            nearest = Distance(at, candidate->transform().position());
            point = candidate;
        }
    }
    if (!point) {
        co_await FadeOut(ActiveItem);
        co_return;
    }
    co_await SnapTo(point);
}

// Moves the copy to the point, then replaces what was there and reports the drop. snapping_ stays
// set during the movement, which blocks picking up, scrolling, taps and a second release on this
// button.
engine::Routine TopMenuItem::SnapTo(engine::Ref<engine::GameObject> point) {
    snapping_ = true;
    if (activeMenu == 1) {
        if (engine::GameObject* flower = engine().Find("Flower")) {
            StartRoutine(
                FadeFlower(engine::Ref<engine::Image>(flower->GetComponent<engine::Image>())));
        }
    }
    if (engine().scenes().ActiveSceneName() == "BabySitterMinigame 2") {
        if (SoundManager* sounds = SoundManager::Instance(engine())) {
            sounds->Play_Sound("DropInWater", 0.2f);
        }
    }
    // Holds its own reference to the copy for the length of the routine, and checks it after each
    // wait because either object can disappear.
    engine::Ref<engine::GameObject> copy = ActiveItem;
    float t = 0.0f;
    while (t < 1.0f && copy && point) {
        co_await engine::FixedStep();
        const engine::Vec2 now = copy->transform().position();
        // The fraction applies to the distance still left. With steps of 0.24 the factors left
        // over are 0.76, 0.52, 0.28 and 0.04, so under half a percent of the way remains and the
        // line after the loop closes it.
        copy->transform().SetPosition(now + (point->transform().position() - now) *
                                                std::clamp(t, 0.0f, 1.0f));
        t += kSnapRate * engine().time().fixedDeltaTime;
    }
    snapping_ = false;
    if (!copy || !point) {
        co_return;
    }
    copy->transform().SetPosition(point->transform().position());
    if (SwapsIcon()) {
        BecomeSelectedRecord();
    }
    // Must run before the copy is attached, or the copy would be among the children destroyed
    // here.
    for (engine::Transform* earlier : point->transform().children()) {
        engine().Destroy(&earlier->gameObject());
    }
    copy->transform().SetParent(&point->transform(), true);
    // A dropped item replaces one chosen earlier by a tap.
    for (engine::Image* layer : ChosenLayers(engine(), activeMenu)) {
        if (layer != nullptr) {
            ShowOnLayer(*layer, nullptr, 0.0f);
        }
    }
    TellMinigame(*point);
}

// Each scene hears about a drop in its own way: scenes 1 and 4 count a step if it is the one now
// due, while 2 and 3 start a phase. Any other scene is told nothing.
void TopMenuItem::TellMinigame(const engine::GameObject& point) {
    const std::string scene = engine().scenes().ActiveSceneName();
    const int step = MinigameController::CompletedActionNo(engine());
    if (scene == "BabySitterMinigame 1") {
        // For menu 1 this is step 2. A drop made at step 3 or later changes the look without
        // counting again.
        if (step == activeMenu + 1) {
            SendToController(engine(), "CompletedAction");
        }
        PlaySoftClick(engine());
    } else if (scene == "BabySitterMinigame 2") {
        SendToController(engine(), "NextPhase", std::string("GiveToy"));
    } else if (scene == "BabySitterMinigame 3") {
        SendToController(engine(), "NextPhase",
                         std::string(point.name() == "Cucla" ? "GivePacifier" : "GiveToy"));
        PlaySoftClick(engine());
    } else if (scene == "BabySitterMinigame 4") {
        if (step == 1) {
            SendToController(engine(), "CompletedAction");
        }
        PlaySoftClick(engine());
    }
}

// Lowers the alpha by fixed steps and then destroys the copy. The reference is tested on each
// round and once more at the end, as the copy may be destroyed elsewhere while it fades.
engine::Routine TopMenuItem::FadeOut(engine::Ref<engine::GameObject> copy) {
    float alpha = 1.0f;
    while (copy && alpha > 0.05f) {
        alpha -= kFadeRate * engine().time().fixedDeltaTime;
        if (auto* picture = copy->GetComponent<engine::Image>()) {
            picture->color = picture->color.WithAlpha(alpha);
        }
        co_await engine::FixedStep();
    }
    if (copy) {
        engine().Destroy(copy.Get());
    }
}

// A tap (no drag) on a button of the dressing game chooses its item without carrying it.
void TopMenuItem::OnPointerClick(engine::PointerEvent& /*event*/) {
    if (engine().scenes().ActiveSceneName() != "BabySitterMinigame 1" || scrolling_ || snapping_) {
        return;
    }
    auto* menu = gameObject().GetComponentInParent<TopMenu>();
    if (menu == nullptr) {
        return;
    }
    // The copy the press made would only fade; the choice shows on the baby instead.
    StopAllRoutines();
    bDrag = false;
    if (ActiveItem) {
        engine().Destroy(ActiveItem.Get());
        ActiveItem = {};
    }
    menu->ButtonItemClicked(gameObject().name());
}

// ---- TopMenu ----

engine::SpritePtr TopMenu::ItemSprite(const std::string& key) const {
    // The prefix is the first four characters of a key such as "M01_01", here "M01_". A key of
    // another menu, or one with nothing after the prefix, gives no sprite.
    const std::string prefix = MenuItems::Key(activeMenu, 1).substr(0, 4);
    if (!key.starts_with(prefix) || key.size() <= prefix.size()) {
        return nullptr;
    }
    // "M01_05" gives 5 and so index 4. Text that is not a number gives 0, which the range check
    // below turns away.
    const int number = std::atoi(key.c_str() + prefix.size());
    if (number < 1 || number > static_cast<int>(ItemiSprites2.size())) {
        return nullptr;
    }
    return ItemiSprites2[static_cast<std::size_t>(number - 1)];
}

// Shows the tapped item on the baby's two layers. An empty first layer is faded in; a filled one
// is cross-faded with the second. A menu whose step has not come yet ignores the tap.
void TopMenu::ButtonItemClicked(const std::string& key) {
    const int done = MinigameController::CompletedActionNo(engine());
    if (done < activeMenu + 1) {
        return;
    }
    StopAllRoutines();
    const engine::SpritePtr sprite = ItemSprite(key);
    const std::array<engine::Image*, 2> layers = ChosenLayers(engine(), activeMenu);
    // Both layers are required even for a first choice that uses one of them. If something is
    // missing, the look stays as it is, but touches are still blocked for a moment and the click
    // is heard.
    if (!sprite || layers[0] == nullptr || layers[1] == nullptr) {
        BlockAll(engine(), true);
        BlockAllDelay(engine(), kChooseBlockSeconds, false);
    } else {
        // What was dropped on this menu's point before gives way to the choice.
        if (activeMenu >= 1 && activeMenu <= static_cast<int>(DragTargetPositions.size())) {
            if (const auto& point = DragTargetPositions[static_cast<std::size_t>(activeMenu - 1)]) {
                for (engine::Transform* earlier : point->transform().children()) {
                    engine().Destroy(&earlier->gameObject());
                }
            }
        }
        const engine::Vec2 size = SizeOf(key);
        // Touches are blocked first and released by the delayed call, so the fade started below is
        // not disturbed by another tap.
        BlockAll(engine(), true);
        BlockAllDelay(engine(), kFadeBlockSeconds, false);
        if (!layers[0]->sprite) {
            StartRoutine(FadeInChoice(engine::Ref<engine::Image>(*layers[0]), sprite, size,
                                      done == activeMenu + 1));
        } else {
            StartRoutine(CrossFadeChoice(engine::Ref<engine::Image>(*layers[0]),
                                         engine::Ref<engine::Image>(*layers[1]), sprite, size));
        }
    }
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->StopAndPlay_Sound("ButtonClick");
    }
}

// Buttons carry their item's key as name, so the size is found by name. An unknown key gives a
// zero size, which Resize takes as "leave the layer as it is".
engine::Vec2 TopMenu::SizeOf(const std::string& key) const {
    for (const auto& button : itemButtons) {
        if (button && button->name() == key) {
            if (const auto* item = button->GetComponent<TopMenuItem>()) {
                return item->ImgeSize;
            }
        }
    }
    return {};
}

void TopMenu::Resize(engine::Image& layer, engine::Vec2 size) {
    if (size.x == 0.0f && size.y == 0.0f) {
        return;
    }
    if (auto* rect = layer.gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetSizeDelta(size);
    }
}

// The sprite and the references are taken by value because the routine outlives the call that
// started it. The layer is checked again after each frame, in case the scene is torn down during
// the fade.
engine::Routine TopMenu::FadeInChoice(engine::Ref<engine::Image> layer, engine::SpritePtr sprite,
                                      engine::Vec2 size, bool countsStep) {
    Resize(*layer, size);
    ShowOnLayer(*layer, std::move(sprite), 0.0f);
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        co_await engine::NextFrame();
        if (!layer) {
            co_return;
        }
        alpha = std::min(1.0f, alpha + kChooseFadeRate * engine().time().deltaTime);
        layer->color = layer->color.WithAlpha(alpha);
    }
    // Only the step now due counts, as with a drop; a later choice just changes the look.
    if (countsStep) {
        SendToController(engine(), "CompletedAction");
    }
}

// Fades the new choice in on the second layer while the first fades out. At the end the roles are
// put back, so the first layer holds the current choice and the second is empty, ready for the
// next change.
engine::Routine TopMenu::CrossFadeChoice(engine::Ref<engine::Image> shown,
                                         engine::Ref<engine::Image> incoming,
                                         engine::SpritePtr sprite, engine::Vec2 size) {
    Resize(*incoming, size);
    ShowOnLayer(*incoming, sprite, 0.0f);
    float alpha = 0.0f;
    while (alpha < 1.0f) {
        co_await engine::NextFrame();
        if (!shown || !incoming) {
            co_return;
        }
        alpha = std::min(1.0f, alpha + kChooseFadeRate * engine().time().deltaTime);
        incoming->color = incoming->color.WithAlpha(alpha);
        shown->color = shown->color.WithAlpha(1.0f - alpha);
    }
    // The first layer takes over the sprite at full alpha in the same frame as the second is
    // cleared, so the change of layer does not show.
    ShowOnLayer(*shown, sprite, 1.0f);
    ShowOnLayer(*incoming, nullptr, 0.0f);
    auto* front = shown->gameObject().GetComponent<engine::RectTransform>();
    auto* back = incoming->gameObject().GetComponent<engine::RectTransform>();
    if (front != nullptr && back != nullptr) {
        // The first layer also takes the size and place of the second, otherwise the picture would
        // jump when it changes layer. The second gets the first one's old place in exchange.
        front->SetSizeDelta(back->sizeDelta());
        const engine::Vec2 at = front->anchoredPosition();
        front->SetAnchoredPosition(back->anchoredPosition());
        back->SetAnchoredPosition(at);
    }
}

// Returns the button kept at this index or makes a new one. A slot whose button was destroyed is
// refilled, while a missing slot is appended, so ask for the indices in ascending order.
engine::GameObject* TopMenu::ButtonAt(std::size_t index) {
    if (index < itemButtons.size() && itemButtons[index]) {
        return itemButtons[index].Get();
    }
    engine::GameObject* button = engine().Instantiate(
        btnMenuItemPref, scrollContent ? &scrollContent->transform() : &transform());
    if (button == nullptr) {
        return nullptr;
    }
    if (index < itemButtons.size()) {
        itemButtons[index] = engine::Ref<engine::GameObject>(button);
    } else {
        itemButtons.emplace_back(button);
    }
    return button;
}

// Compares the last part of the sprite's folder plus its name, so a folder ending in "/diaper-2"
// with the name "icon_socks_5" matches "diaper-2/icon_socks_5".
engine::SpritePtr TopMenu::IconNamed(const std::string& textureAndName) const {
    for (const engine::SpritePtr& sprite : ItemiSprites) {
        if (!sprite) {
            continue;
        }
        // For a folder without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole
        // folder name is used.
        const std::string texture = sprite->folder.substr(sprite->folder.rfind('/') + 1);
        if (texture + "/" + sprite->name == textureAndName) {
            return sprite;
        }
    }
    return nullptr;
}

// Refills the row for another menu: sizes the row, parks surplus buttons, then sets up one button
// for each catalogue item. Buttons are reused, so everything that differs between menus has to be
// written again here.
void TopMenu::SetMenuItems(int subMenuNo) {
    activeMenu = subMenuNo;
    MenuItems catalogue(engine());
    const std::map<std::string, MenuItemData> items = catalogue.ReturmMenu(subMenuNo);
    const int count = static_cast<int>(items.size());
    ItemiSprites2 = catalogue.ReturnMenuImages(subMenuNo, count);
    if (scrollContent) {
        if (auto* rect = scrollContent->GetComponent<engine::RectTransform>()) {
            rect->SetSizeDelta({static_cast<float>(count) * kButtonSpacing, rect->sizeDelta().y});
        }
    }
    // Going from 12 items to 10 moves the buttons at index 10 and 11 to the hidden holder. They
    // stay in itemButtons, so a longer menu can bring them back.
    for (std::size_t i = static_cast<std::size_t>(count); i < itemButtons.size(); ++i) {
        if (itemButtons[i] && HidenButtonsHolder) {
            itemButtons[i]->transform().SetParent(&HidenButtonsHolder->transform(), false);
            if (auto* rect = itemButtons[i]->GetComponent<engine::RectTransform>()) {
                rect->SetAnchoredPosition({});
            }
        }
    }
    // Menu n drops on entry n - 1. Outside that range the target is null, and a drop then finds no
    // point and fades out.
    engine::GameObject* target =
        subMenuNo >= 1 && subMenuNo <= static_cast<int>(DragTargetPositions.size())
            ? DragTargetPositions[static_cast<std::size_t>(subMenuNo - 1)].Get()
            : nullptr;
    for (int i = 1; i <= count; ++i) {
        const std::string key = MenuItems::Key(subMenuNo, i);
        engine::GameObject* button = ButtonAt(static_cast<std::size_t>(i - 1));
        if (button == nullptr) {
            continue;
        }
        if (scrollContent) {
            button->transform().SetParent(&scrollContent->transform(), false);
        }
        if (auto* rect = button->GetComponent<engine::RectTransform>()) {
            // Centres the button in its 190-unit cell: 95 for the first, 285 for the second.
            rect->SetAnchoredPosition({(static_cast<float>(i) - 0.5f) * kButtonSpacing, 0.0f});
        }
        button->SetName(key);
        button->transform().SetLocalScale({1.0f, 1.0f});
        auto* item = button->GetComponent<TopMenuItem>();
        if (item == nullptr) {
            continue;
        }
        item->ActiveItemHolder = ActiveItemHolder;
        item->TargetPoint.assign(1, engine::Ref<engine::GameObject>(target));
        item->activeMenu = subMenuNo;
        // Relies on the catalogue numbering its items from 1 to count without a gap, since at()
        // throws for a missing key, and on an image list with at least count entries.
        const MenuItemData& data = items.at(key);
        const engine::SpritePtr& itemSprite = ItemiSprites2[static_cast<std::size_t>(i - 1)];
        engine::Transform* iconChild =
            button->transform().childCount() > 0 ? button->transform().GetChild(0) : nullptr;
        engine::Image* icon =
            iconChild ? iconChild->gameObject().GetComponent<engine::Image>() : nullptr;
        const std::string buttonImage = Trimmed(data.ButtonImgName);
        // If the named image is not among ItemiSprites the result is null, and the button keeps
        // the icon it had.
        const engine::SpritePtr shown = buttonImage.empty() ? itemSprite : IconNamed(buttonImage);
        if (icon != nullptr && shown) {
            icon->sprite = shown;
        }
        // With a separate button image the dragged copy must show the item itself. Without one,
        // the icon already is the item, and OnPointerDown copies it.
        item->bChangeSpriteOnDrag = !buttonImage.empty();
        item->dragSprite = buttonImage.empty() ? nullptr : itemSprite;
        item->ImgeSize = data.ImgeSize;
        item->SetLockImage();
    }
    if (scrollContent) {
        if (auto* rect = scrollContent->GetComponent<engine::RectTransform>()) {
            // Goes back to the start of the row, so a new menu does not open at the old menu's
            // scroll position.
            rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
        }
    }
    // Sent last, because MenuChanged measures the row's new width. A menu without TopMenuButtons
    // is fine, as no receiver is required.
    gameObject().SendMessage("MenuChanged", engine::SendMessageOptions::DontRequireReceiver);
}

// The row's parent serves as the window. A missing row or parent leaves view null, so the width of
// a missing row is not read.
bool TopMenu::CanScroll() const {
    const auto* row =
        scrollContent ? scrollContent->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Transform* window = row ? row->transform().parent() : nullptr;
    const auto* view =
        window ? window->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    return view != nullptr && row->rect().width > view->rect().width;
}

void TopMenu::ScrollBy(float dx) {
    if (!CanScroll()) {
        return;
    }
    auto* row = scrollContent->GetComponent<engine::RectTransform>();
    const auto* view =
        row->transform().parent()->gameObject().GetComponent<engine::RectTransform>();
    const float overflow = row->rect().width - view->rect().width;
    const engine::Vec2 at = row->anchoredPosition();
    // Zero shows the start of the row and -overflow its end. A row 2280 wide in a window of 1600
    // moves between -680 and 0.
    row->SetAnchoredPosition({std::clamp(at.x + dx, -overflow, 0.0f), at.y});
}

// Handles drags on the bar itself; a drag that starts on a button goes through TopMenuItem, which
// calls the same ScrollBy.
void TopMenu::OnDrag(engine::PointerEvent& event) {
    ScrollBy(event.delta.x);
}

const engine::MessageTable& TopMenu::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("ButtonItemClicked", &TopMenu::ButtonItemClicked);
        return t;
    }();
    return table;
}

void TopMenu::ShowTopMenu() {
    if (animTopMenu) {
        animTopMenu->CrossFade("ShowMenu", 0.1f);
    }
}

void TopMenu::HideTopMenu() {
    if (animTopMenu) {
        animTopMenu->CrossFade("HideMenu", 0.1f);
    }
}

// ---- TopMenuButtons ----

float TopMenuButtons::Overflow() const {
    // Gives 0 both when the row fits and when one of the two objects is missing, so callers need
    // just one test before they divide by it.
    const auto* row = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    const auto* view = viewport ? viewport->GetComponent<engine::RectTransform>() : nullptr;
    return row != nullptr && view != nullptr
               ? std::max(0.0f, row->rect().width - view->rect().width)
               : 0.0f;
}

void TopMenuButtons::MenuChanged() {
    const auto width = [](const engine::Ref<engine::GameObject>& object) {
        const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->rect().width : 0.0f;
    };
    const float contentWidth = width(content);
    // Turns 35 percent of the row's width per second into a share of the scrollable distance. For
    // 2280 in 1600 that is 798 / 681, about 1.17 a second. The added 1 keeps the divisor from
    // being zero when both widths are equal.
    speed = contentWidth * 0.35f / (contentWidth - width(viewport) + 1.0f);
    position = 0.0f;
    // Arrows for a row that fits would scroll nothing.
    for (const auto& arrow : arrows) {
        if (arrow) {
            arrow->SetActive(Overflow() > 0.0f);
        }
    }
}

void TopMenuButtons::Update() {
    auto* row = content ? content->GetComponent<engine::RectTransform>() : nullptr;
    const float overflow = Overflow();
    // The overflow test also protects the division below.
    if (row == nullptr || overflow <= 0.0f || (!bPrev && !bNext)) {
        return;
    }
    // A swipe may have moved the row since the last frame.
    position = std::clamp(-row->anchoredPosition().x / overflow, 0.0f, 1.0f);
    const float step = engine().time().deltaTime * speed;
    if (bPrev && position > 0.0f) {
        // The last step is cut short at 0, and at 1 in the other direction, so the row stops
        // exactly at its end.
        position = std::max(0.0f, position - step);
    } else if (bNext && position < 1.0f) {
        position = std::min(1.0f, position + step);
    } else {
        return;
    }
    // Turns the 0 to 1 position back into an offset: with an overflow of 680, a position of 0.5
    // puts the row at -340.
    row->SetAnchoredPosition({-overflow * position, row->anchoredPosition().y});
}

void TopMenuButtons::ButtonPrevDown() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
    }
    bPrev = true;
    // The arrow pressed last wins, so the two flags are not set together.
    bNext = false;
}
// Clears both directions, so lifting a finger from one arrow also stops a scroll started by the
// other.
void TopMenuButtons::ButtonPrevUp() {
    bPrev = false;
    bNext = false;
}
void TopMenuButtons::ButtonNextDown() {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
    }
    bNext = true;
    bPrev = false;
}
void TopMenuButtons::ButtonNextUp() {
    ButtonPrevUp();
}

// The arrow holds no reference to the row. It looks up its TopMenuButtons among its parents on
// each press and does nothing if there is none.
void TopMenuArrow::OnPointerDown(engine::PointerEvent& /*event*/) {
    if (auto* buttons = gameObject().GetComponentInParent<TopMenuButtons>()) {
        forward ? buttons->ButtonNextDown() : buttons->ButtonPrevDown();
    }
}

void TopMenuArrow::OnPointerUp(engine::PointerEvent& /*event*/) {
    if (auto* buttons = gameObject().GetComponentInParent<TopMenuButtons>()) {
        forward ? buttons->ButtonNextUp() : buttons->ButtonPrevUp();
    }
}

const engine::MessageTable& TopMenuButtons::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        // This name must match the one SetMenuItems sends after it has refilled the row.
        t.On("MenuChanged", &TopMenuButtons::MenuChanged);
        t.On("ButtonPrevDown", &TopMenuButtons::ButtonPrevDown);
        t.On("ButtonPrevUp", &TopMenuButtons::ButtonPrevUp);
        t.On("ButtonNextDown", &TopMenuButtons::ButtonNextDown);
        t.On("ButtonNextUp", &TopMenuButtons::ButtonNextUp);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
