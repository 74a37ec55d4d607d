/*
 * Turns the saved progress into what the map shows. Start first runs Refresh, which sets each
 * stone's lock and pictures, and then ScrollToNext, which brings the stone to play into view. Both
 * ask StoneToPlayNext which level that is, so the hand on a locked stone and the scroll position
 * agree. The stones are found by path and by child order, which the scene builder has to keep.
 */
#include "garden/map/map.h"

#include <algorithm>

#include "garden/global_variables.h"
#include "garden/map/level_on_map_script.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace CleaningGarden {

namespace {

// Reads child 1 unchecked, so the caller must have made sure that it exists; Refresh does. Picture
// and bounce are set together so that a stone losing the hand also stops bouncing.
void SetChildPicture(engine::Transform& button, engine::SpritePtr sprite, bool next) {
    engine::GameObject& state = button.GetChild(1)->gameObject();
    if (auto* image = state.GetComponent<engine::Image>()) {
        image->sprite = std::move(sprite);
    }
    if (auto* animator = state.GetComponent<engine::Animator>()) {
        animator->SetBool("bNextToPlay", next);
    }
}

constexpr int kFirstMiniGameLevel = 5;

bool OpenAndUnfinished(const GardenProgress& progress, int level) {
    return GlobalVariables::Contains(progress.unlockedLevels, level) &&
           !GlobalVariables::Contains(progress.finishedLevels, level);
}

}  // namespace

// Suppose levels 1 to 4 are finished and 5 is locked: the loop finds nothing open, lastFinished +
// 1 is 5, and 5 is returned. With 3 finished last and 4 locked the result is 0, as 4 is below the
// minigame limit.
int StoneToPlayNext(const GardenProgress& progress, int levels) {
    if (progress.nextToPlay >= 1 && progress.nextToPlay <= levels &&
        OpenAndUnfinished(progress, progress.nextToPlay)) {
        return progress.nextToPlay;
    }
    for (int level = 1; level <= levels; ++level) {
        if (OpenAndUnfinished(progress, level)) {
            return level;
        }
    }
    const int byMiniGame = progress.lastFinished + 1;
    if (byMiniGame >= kFirstMiniGameLevel && byMiniGame <= levels &&
        !GlobalVariables::Contains(progress.unlockedLevels, byMiniGame)) {
        return byMiniGame;
    }
    return 0;
}

void Map::Start() {
    Refresh();
    ScrollToNext();
}

void Map::ScrollToNext() {
    engine::ScrollRect* view = scroll.Get();
    engine::GameObject* levels = engine().Find(kMapLevelsPath);
    const int count = levels != nullptr ? levels->transform().childCount() : 0;
    const int pointed = StoneToPlayNext(GlobalVariables::Of(engine()), count);
    // When nothing is left to play, the stored number still gives the view a place to go; the
    // range check below drops it if it fits no stone.
    const int next = pointed != 0 ? pointed : GlobalVariables::Of(engine()).nextToPlay;
    if (view == nullptr || levels == nullptr || view->content.Get() == nullptr ||
        view->viewport.Get() == nullptr || next < 1 || next > levels->transform().childCount()) {
        return;
    }
    auto* button =
        levels->transform().GetChild(next - 1)->gameObject().GetComponent<engine::RectTransform>();
    const float contentWidth = view->content->sizeDelta().x;
    const float viewWidth = view->viewport->rect().width;
    // A map no wider than the view cannot scroll, and equal widths would make the division below
    // divide by zero.
    if (button == nullptr || contentWidth <= viewWidth) {
        return;
    }
    // Centres the stone. At x = 1820 in a view of 1920 the left edge should be at 860; with
    // content 4400 wide, 860 / 2480 gives about 0.35. The first stone at 300 gives a negative
    // value and is clamped to 0.
    const float x = button->anchoredPosition().x - viewWidth * 0.5f;
    view->SetHorizontalNormalizedPosition(std::clamp(x / (contentWidth - viewWidth), 0.0f, 1.0f));
}

void Map::Refresh() {
    engine::GameObject* levels = engine().Find(kMapLevelsPath);
    if (levels == nullptr) {
        engine::Log::Write(std::string("Garden map: no ") + kMapLevelsPath);
        return;
    }
    const GardenProgress& progress = GlobalVariables::Of(engine());
    const int count = levels->transform().childCount();
    const int pointed = StoneToPlayNext(progress, count);
    for (int i = 1; i <= count; ++i) {
        engine::Transform& button = *levels->transform().GetChild(i - 1);
        auto* script = button.gameObject().GetComponent<LevelOnMapScript>();
        // The three children are used by position below, so a button with fewer is logged and
        // skipped while the others are still refreshed.
        if (script == nullptr || button.childCount() < 3) {
            engine::Log::Write("Garden map: level button " + std::to_string(i) + " is incomplete");
            continue;
        }
        if (!GlobalVariables::Contains(progress.unlockedLevels, i)) {
            const bool minigameNext = i == pointed;
            SetChildPicture(button, minigameNext ? nextToPlaySprite : lockedSprite, minigameNext);
            script->locked = true;
            continue;
        }
        script->locked = false;
        // On open levels the hand follows the stored nextToPlay; the computed stone matters for
        // the locked ones above.
        const bool next = i == progress.nextToPlay;
        SetChildPicture(button, next ? nextToPlaySprite : playedSprite, next);
        // Comes after the pictures, because a finished stone hides child 1 whatever was just put
        // on it.
        if (GlobalVariables::Contains(progress.finishedLevels, i)) {
            button.GetChild(0)->gameObject().SetActive(false);
            button.GetChild(1)->gameObject().SetActive(false);
            button.GetChild(2)->gameObject().SetActive(true);
        }
    }
}

}  // namespace CleaningGarden
