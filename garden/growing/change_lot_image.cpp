/*
 * Steps a lot through digging, raking, watering, sowing, growth and harvest with two counters and
 * one expected tool. ChangeImage advances index over the ground pictures and then hands over to
 * GrowPlant, which advances plantGrowthIndex over the growth pictures. A step also sets
 * expectedToolType, except the one after the shovel, where LotDrop does it; LotDrop also stores
 * the packet's two plant sprites before the lot grows. CollectPlantProduct reports the harvest and
 * ends in ResetLot, which puts both counters back to 0.
 */
#include "garden/growing/change_lot_image.h"

#include "garden/game_manager.h"
#include "garden/global_variables.h"
#include "garden/tutorial_script.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace CleaningGarden {

namespace {

constexpr const char* kGardeningTutorial = "GardeningFlowers/AnimationHolder/Body/Tutorial";
constexpr const char* kFlowerSeedPanel = "GardeningFlowers/AnimationHolder/Body/Tools/SeedsFlowers";
constexpr const char* kGardeningCustomer =
    "GardeningFlowers/AnimationHolder/Body/CharacterHolder/AnimationHolder";

// An index outside the list, negative included, is logged and gives null, so a short list never
// leads to a read past its end.
engine::SpritePtr Entry(const std::vector<engine::SpritePtr>& sprites, int i) {
    if (i < 0 || i >= static_cast<int>(sprites.size())) {
        engine::Log::Write("Gardening: a lot has no picture " + std::to_string(i));
        return nullptr;
    }
    return sprites[static_cast<std::size_t>(i)];
}

void PlayTutorialTrigger(engine::Engine& engine, const char* trigger) {
    engine::GameObject* tutorial = engine.Find(kGardeningTutorial);
    if (tutorial == nullptr) {
        return;
    }
    if (auto* script = tutorial->GetComponent<TutorialScript>()) {
        script->PlayAnimation(std::string(trigger));
    }
}

}  // namespace

void ChangeLotImage::ShowGround(int step) {
    if (auto* ground = gameObject().GetComponent<engine::SpriteRenderer>()) {
        ground->sprite = Entry(lotImages, step);
    }
}

void ChangeLotImage::ShowHint(int child, engine::SpritePtr sprite, float alpha) {
    if (child >= transform().childCount()) {
        return;
    }
    engine::GameObject& hint = transform().GetChild(child)->gameObject();
    if (auto* renderer = hint.GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = std::move(sprite);
        renderer->color.a = alpha;
    }
    hint.SetActive(true);
}

void ChangeLotImage::HideChild(int child) {
    if (child < transform().childCount()) {
        transform().GetChild(child)->gameObject().SetActive(false);
    }
}

// Without a manager the flower list is used. The choice is read anew on each call and not stored
// on the lot.
const std::vector<engine::SpritePtr>& ChangeLotImage::GrowthImages() {
    const GameManager* manager = GameManager::instance(engine());
    const bool vegetables = manager != nullptr && manager->typeOfPlants == TypeOfPlants::Vegetables;
    return vegetables ? plantGrowthImagesVegetables : plantGrowthImagesFlowers;
}

// The stage must be a valid index, as the list is read unchecked; GrowPlant tests for the end
// before it calls.
engine::SpritePtr ChangeLotImage::GrowthStage(int stage) {
    const std::vector<engine::SpritePtr>& growth = GrowthImages();
    engine::SpritePtr shown = growth[static_cast<std::size_t>(stage)];
    const bool lastStage = stage + 1 == static_cast<int>(growth.size());
    // Comparing addresses tells which list GrowthImages returned. With 3 flower pictures, stage 2
    // goes on to the bud search, while stages 0 and 1 and any vegetable stage return here.
    if (!lastStage || &growth != &plantGrowthImagesFlowers) {
        return shown;
    }
    for (std::size_t k = 0; k < flowerSprites.size() && k < flowerBuds.size(); ++k) {
        if (flowerSprites[k] == fullGrownPlantSprite) {
            return flowerBuds[k];
        }
    }
    return shown;
}

void ChangeLotImage::ResetLot() {
    ShowGround(0);
    HideChild(2);
    HideChild(0);
    index = 0;
    plantGrowthIndex = 0;
    expectedToolType = ToolType::Showel;
    ShowShowel();
}

void ChangeLotImage::ShowShowel() {
    ShowHint(1, Entry(showelRake, 0), 0.8f);
}

void ChangeLotImage::ShowRake() {
    ShowHint(1, Entry(showelRake, 1), 1.0f);
}

void ChangeLotImage::ShowSeed() {
    ShowHint(2, Entry(showelRake, 2), 0.8f);
}

void ChangeLotImage::WaterOrFertilizeChange() {
    const int r = engine().random().Range(0, 2);
    waterFertilize = r;
    // The draw picks both the tool and the picture: 1 gives Fertilizer and waterFertilizer[1].
    // They must agree, or the hint would show a tool that the lot refuses.
    expectedToolType = r == 1 ? ToolType::Fertilizer : ToolType::Water;
    ShowHint(2, Entry(waterFertilizer, r), 0.8f);
}

void ChangeLotImage::RemoveShowelRake() {
    HideChild(1);
}

void ChangeLotImage::RemoveSeedWaterFertilizer() {
    HideChild(2);
}

void ChangeLotImage::ChangeImage() {
    // With three ground pictures the first call takes index from 0 to 1, and the second takes it
    // to 2 and straight on to 3. From then on 3 < 2 fails and the branches below decide.
    if (index < static_cast<int>(lotImages.size()) - 1) {
        ++index;
        ShowGround(index);
        ShowRake();
        if (index == 2) {
            // ShowRake has just run for this step too, so its hint must go before the next one
            // appears.
            RemoveShowelRake();
            WaterOrFertilizeChange();
            index = 3;
        }
        return;
    }
    // Tested before index 3, whose branch sets index to 4: in the other order one call would ask
    // for the seed and grow the plant at once.
    if (index == 4) {
        GrowPlant();
        return;
    }
    if (index == 3) {
        index = 4;
        ShowSeed();
        engine::GameObject* panel = engine().FindIncludingInactive(kFlowerSeedPanel);
        if (!GlobalVariables::Of(engine()).GFTutorialPassed && panel != nullptr &&
            !panel->activeSelf()) {
            PlayTutorialTrigger(engine(), "seed");
        }
        expectedToolType = ToolType::Seeds;
    }
}

void ChangeLotImage::GrowPlant() {
    const std::vector<engine::SpritePtr>& growth = GrowthImages();
    // With 3 growth pictures, calls one to three show stages 0 to 2 and the fourth shows the grown
    // plant. The reaping hook's own step comes through here once more before CollectPlantProduct
    // clears the lot.
    if (plantGrowthIndex >= static_cast<int>(growth.size())) {
        ShowHint(0, fullGrownPlantSprite, 1.0f);
        expectedToolType = ToolType::ReapingHook;
        const GameManager* manager = GameManager::instance(engine());
        const bool flowers = manager == nullptr || manager->typeOfPlants == TypeOfPlants::Flowers;
        if (flowers && !GlobalVariables::Of(engine()).GFTutorialPassed) {
            PlayTutorialTrigger(engine(), "reap");
            GlobalVariables::GFTutorialPass(engine());
        }
        RemoveSeedWaterFertilizer();
        return;
    }
    ShowHint(0, GrowthStage(plantGrowthIndex), 1.0f);
    ++plantGrowthIndex;
    WaterOrFertilizeChange();
}

// A missing manager, customer or animator skips just its own part; the lot is reset in any case.
void ChangeLotImage::CollectPlantProduct() {
    if (GameManager* manager = GameManager::instance(engine())) {
        manager->RegisterFullGrowth(fullGrownPlantSeedSprite);
    }
    if (engine::GameObject* customer = engine().Find(kGardeningCustomer)) {
        if (auto* animator = customer->GetComponent<engine::Animator>()) {
            animator->SetTrigger("Basket");
        }
    }
    ResetLot();
}

}  // namespace CleaningGarden
