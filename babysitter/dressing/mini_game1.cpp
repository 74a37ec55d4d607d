/*
 * Leads the dressing minigame from the dirty pieces to the last piece of clothing.
 * DirtyClothesInBasket counts the first two steps and then opens the first layer through
 * RightMenuButtonClicked, the same way a tap on a side button does. The step counter and
 * selectedMenu together decide which hint ShowTut gives, so both must be up to date before it is
 * called.
 */
#include "babysitter/dressing/mini_game1.h"

#include "babysitter/baby/baby_controller.h"
#include "babysitter/items/top_menu.h"
#include "babysitter/sound_manager.h"
#include "babysitter/tutorial.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/image.h"

namespace BabySitter {

namespace {

constexpr int kFirstClothingStep = 2;
// Both tables hold positions in the tutorial's start and end lists, so they must follow the order
// in which the scene fills those lists.
constexpr int kDragHints[] = {2, 5, 7, 9};  // by due layer - 1
constexpr int kTapHints[] = {3, 4, 6, 8};

}  // namespace

void MiniGame1::Start() {
    if (animRightMenu) {
        animRightMenu->Play("ShowRightMenu", -1, 0.0f);
    }
    MinigameController::Start();
}

// Hides the figure's own clothes, diaper and dirt, which would otherwise show again beneath the
// separate pieces once those are taken off. A layer the figure lacks is skipped.
void MiniGame1::SetStartMood() {
    if (!babyC) {
        return;
    }
    // The dirty clothes are items of their own lying over the baby.
    for (const char* layer : {"BabyClothes", "BabyDiaper", "Dirt"}) {
        if (engine::Transform* part = babyC->transform().Find(layer)) {
            part->gameObject().SetActive(false);
        }
    }
    babyC->BabyCryingIdle();
}

void MiniGame1::DirtyClothesInBasket(int /*itemNo*/) {
    // The step is counted first because RightMenuButtonClicked does nothing but click while the
    // counter is 1 or less.
    const int done = CountStep();
    if (done == kFirstClothingStep) {
        RightMenuButtonClicked(1);
        if (topMenu) {
            topMenu->ShowTopMenu();
        }
    }
    if (Tutorial* hints = Tutorial::Instance(engine())) {
        hints->ShowTutorial(done);
    }
}

void MiniGame1::RightMenuButtonClicked(int menu) {
    if (SoundManager* sounds = SoundManager::Instance(engine())) {
        sounds->Play_ButtonClick();
    }
    if (CompletedActionNo(engine()) <= 1 || menu < 1 || menu > 4) {
        return;
    }
    const auto face = [this](int layer, const engine::SpritePtr& sprite) {
        const auto index = static_cast<std::size_t>(layer - 1);
        if (index < rightMenuButtonImages.size() && rightMenuButtonImages[index]) {
            rightMenuButtonImages[index]->sprite = sprite;
        }
    };
    // The old button is dimmed before the new one is lit, so a tap on the button already selected
    // leaves it lit. An index without an image is passed over.
    face(selectedMenu, rmbInactive);
    face(menu, rmbActive);
    selectedMenu = menu;
    if (topMenu) {
        topMenu->SetMenuItems(menu);
        // SetMenuItems comes first, then the buttons it leaves in the menu get this minigame's
        // drop distance. It has to be repeated at every change of layer.
        for (const auto& button : topMenu->itemButtons) {
            if (auto* item = button ? button->GetComponent<TopMenuItem>() : nullptr) {
                item->DisposeItemDistance = menuDropDistance;
            }
        }
    }
    ShowTut();
}

void MiniGame1::ShowTut() {
    Tutorial* hints = Tutorial::Instance(engine());
    const int done = CompletedActionNo(engine());
    if (hints == nullptr || done < kFirstClothingStep || done >= kSteps) {
        return;
    }
    // Two steps belong to the dirty pieces, so the due layer is the count less one. With 3 steps
    // done layer 2 is due: hint 5 if its menu is open, otherwise hint 4. The range check above
    // keeps the index within 0 to 3.
    const int due = done - 1;
    const auto index = static_cast<std::size_t>(due - 1);
    hints->ShowTutorial(selectedMenu == due ? kDragHints[index] : kTapHints[index]);
}

void MiniGame1::StepCounted(int done) {
    if (done >= 3 && babyC) {
        babyC->BabySmile();
    }
}

const engine::MessageTable& MiniGame1::Messages() const {
    static const engine::MessageTable table = [] {
        engine::MessageTable t;
        t.On("CompletedAction", &MinigameController::CompletedAction);
        t.On("ButtonHomeClicked", &MinigameController::ButtonHomeClicked);
        t.On("ButtonNextClicked", &MinigameController::ButtonNextClicked);
        t.On("DirtyClothesInBasket", &MiniGame1::DirtyClothesInBasket);
        t.On("RightMenuButtonClicked", &MiniGame1::RightMenuButtonClicked);
        return t;
    }();
    return table;
}

}  // namespace BabySitter
