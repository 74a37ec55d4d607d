// BabySitter::TopMenu, TopMenuItem, TopMenuButtons and TopMenuArrow: the scrolling row of clothes
// at the top of the dressing and diaper minigames, its buttons and its two scroll arrows.
//
// SetMenuItems fills the row with one button per catalogue item of a menu (1 diapers, 2 onesies,
// 3 socks, 4 bibs), each showing the item (or its separate icon) and aimed at that menu's drop
// point on the baby. A button is never shown locked. Dragging a button makes a copy that follows
// the finger; let go far enough below the row (more than DisposeItemDistance, or within
// SnapDistance of the drop point when bUseSnapDistance is set) the copy slides onto the nearest
// drop point, replacing what was there, and the minigame hears of it; otherwise it fades away in
// about half a second. In the dressing minigame a button of menu m can be picked up only once the
// step counter has reached m + 1. A row longer than its window scrolls when the child drags it
// sideways, on the shelf or on a button (a sideways drag on a button takes no copy).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "babysitter/items/menu_items.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/pointer_handler.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace BabySitter {

inline constexpr const char* kTopMenuButtonTemplate = "BabySitter/TopMenuButton";
inline constexpr const char* kTopMenuCopyTemplate = "BabySitter/TopMenuCopy";

class TopMenuItem : public engine::Component, public engine::PointerHandler {
  public:
    // The icon of the record button now playing, and the record's own picture.
    static engine::Ref<engine::Image>& SelectedRecord(engine::Engine& engine);
    static engine::SpritePtr& SelectedRecordSprite(engine::Engine& engine);

    bool bLocked = false;
    bool bDrag = false;
    bool bEnableDrag = true;
    bool bSnapToTarget = false;
    engine::Vec2 StartPosition{};
    engine::Ref<engine::GameObject> ActiveItem;
    engine::Ref<engine::GameObject> ActiveItemHolder;
    int mouseFollowSpeed = 10;
    std::vector<engine::Ref<engine::GameObject>> TargetPoint;
    std::string copyTemplate = kTopMenuCopyTemplate;
    float DisposeItemDistance = 5.0f;
    engine::SpritePtr dragSprite;
    bool bChangeSpriteOnDrag = false;
    // Records: while a record plays its button shows an empty sleeve and cannot be taken again.
    bool bChangeIconSpriteOnDrag = false;
    engine::SpritePtr emptyIconSprite;
    engine::Vec2 ImgeSize{};
    int activeMenu = 0;
    bool bSelectable = true;
    bool bUseSnapDistance = false;
    float SnapDistance = 1.0f;
    engine::Vec2 testPointOffset{};

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    // In the dressing game a tap chooses the item (TopMenu::ButtonItemClicked).
    void OnPointerClick(engine::PointerEvent& event) override;
    // A focus change during a drag lets the copy go where it is.
    void OnApplicationFocus(bool focused) override;
    // Never locked: clears bLocked and hides the lock marker (the second child).
    void SetLockImage();
    bool snapping() const { return snapping_; }

    std::string TypeName() const override { return "BabySitter.TopMenuItem"; }

  private:
    engine::Image* Icon() const;
    bool SwapsIcon() const { return bChangeIconSpriteOnDrag && emptyIconSprite != nullptr; }
    void GiveIconBack(const engine::SpritePtr& sprite);
    void BecomeSelectedRecord();
    bool MayPickUp() const;
    engine::Routine TestEndDrag();
    engine::Routine SnapTo(engine::Ref<engine::GameObject> point);
    engine::Routine FadeOut(engine::Ref<engine::GameObject> copy);
    void TellMinigame(const engine::GameObject& point);

    // A sideways drag that scrolls the row instead of carrying a copy.
    void StartScrolling(const engine::PointerEvent& event);

    engine::Vec2 dragTarget_{};
    bool snapping_ = false;
    bool scrolling_ = false;
};

class TopMenu : public engine::Component, public engine::PointerHandler {
  public:
    engine::Ref<engine::GameObject> scrollContent;
    engine::Ref<engine::Animator> animTopMenu;
    std::string btnMenuItemPref = kTopMenuButtonTemplate;
    std::vector<engine::SpritePtr> ItemiSprites;  // the separate button icons
    engine::Ref<engine::GameObject> HidenButtonsHolder;
    engine::Ref<engine::GameObject> ActiveItemHolder;
    std::vector<engine::Ref<engine::GameObject>> DragTargetPositions;  // one per menu
    int activeMenu = 0;
    std::vector<engine::SpritePtr> ItemiSprites2;
    std::vector<engine::Ref<engine::GameObject>> itemButtons;

    void SetMenuItems(int subMenuNo);
    // Chooses the item `key` without dragging it (dressing game, once its menu's step is due):
    // the item fades in on the baby's layer "Canvas/Baby/P<menu>/Decoration1", or cross-fades
    // through "Decoration2" over an earlier choice, with input blocked meanwhile; the first
    // choice of the step due counts it. Without the item's picture or the layers input is only
    // blocked for a moment.
    void ButtonItemClicked(const std::string& key);
    void ShowTopMenu();
    void HideTopMenu();
    // Whether the row is wider than the window it shows through (its parent).
    bool CanScroll() const;
    // Moves the row sideways by `dx` canvas units, never past either end.
    void ScrollBy(float dx);
    void OnDrag(engine::PointerEvent& event) override;

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.TopMenu"; }

  private:
    static constexpr float kChooseFadeRate = 2.0f;
    static constexpr float kFadeBlockSeconds = 0.5f;
    static constexpr float kChooseBlockSeconds = 0.3f;

    engine::GameObject* ButtonAt(std::size_t index);
    engine::SpritePtr ItemSprite(const std::string& key) const;
    engine::Vec2 SizeOf(const std::string& key) const;
    static void Resize(engine::Image& layer, engine::Vec2 size);
    engine::Routine FadeInChoice(engine::Ref<engine::Image> layer, engine::SpritePtr sprite,
                                 engine::Vec2 size, bool countsStep);
    engine::Routine CrossFadeChoice(engine::Ref<engine::Image> shown,
                                    engine::Ref<engine::Image> incoming, engine::SpritePtr sprite,
                                    engine::Vec2 size);
    engine::SpritePtr IconNamed(const std::string& textureAndName) const;
};

// The row's scroll arrows: held down they scroll the row back or forward (a swipe on the row
// moves it too; the arrows go on from where it is). They show only while the row is wider than
// its window.
class TopMenuButtons : public engine::Component {
  public:
    bool bNext = false;
    bool bPrev = false;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> viewport;
    std::vector<engine::Ref<engine::GameObject>> arrows;
    float speed = 1.0f;
    float position = 0.0f;  // 0 the start of the row, 1 its end

    void Start() override { MenuChanged(); }
    void Update() override;
    void MenuChanged();
    void ButtonPrevDown();
    void ButtonPrevUp();
    void ButtonNextDown();
    void ButtonNextUp();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "BabySitter.TopMenuButtons"; }

  private:
    // How far the row reaches past its window (canvas units; 0 when it fits).
    float Overflow() const;
};

// One scroll arrow: pressed and released, it tells the TopMenuButtons above it.
class TopMenuArrow : public engine::Component, public engine::PointerHandler {
  public:
    bool forward = false;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    std::string TypeName() const override { return "BabySitter.TopMenuArrow"; }
};

}  // namespace BabySitter
