// CleaningGarden::ChangeLotImage: one lot of the allotment and its cycle. A fresh lot waits for
// the shovel, then the rake; then for water or fertiliser (drawn at random), then for a seed
// packet; then each growth stage of the plant waits for water or fertiliser again, and the grown
// plant for the reaping hook, after which the lot is fresh again. The lot shows its ground on
// itself, the plant on child 0, the shovel or rake it waits for on child 1 and the water,
// fertiliser or seed it waits for on child 2 (world sprites).
#pragma once

#include <string>
#include <vector>

#include "garden/garden_types.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace CleaningGarden {

class ChangeLotImage : public engine::Component {
  public:
    ToolType expectedToolType = ToolType::Showel;
    std::vector<engine::SpritePtr> lotImages;  // ground; entry 0 untouched
    std::vector<engine::SpritePtr> plantGrowthImagesFlowers;
    std::vector<engine::SpritePtr> plantGrowthImagesVegetables;
    std::vector<engine::SpritePtr> waterFertilizer;  // 0 water, 1 fertiliser
    std::vector<engine::SpritePtr> showelRake;       // 0 shovel, 1 rake, 2 seed
    engine::SpritePtr fullGrownPlantSeedSprite;      // names the plant in the request
    engine::SpritePtr fullGrownPlantSprite;          // the grown plant
    // The flowers and, parallel, their buds: a growing flower's last stage is its own bud.
    std::vector<engine::SpritePtr> flowerSprites, flowerBuds;
    int waterFertilize = -1;   // 0 water or 1 fertiliser asked for
    int index = 0;             // ground step, 0 to 4
    int plantGrowthIndex = 0;  // growth stages shown so far

    // Untouched ground, no plant, waiting for the shovel.
    void ResetLot();
    // Moves the lot one step on after a tool has done its work.
    void ChangeImage();
    void GrowPlant();
    // The reaping hook has cut the grown plant: it counts towards the request, the customer
    // takes it and the lot starts again.
    void CollectPlantProduct();
    void ShowShowel();
    void ShowRake();
    void ShowSeed();
    // Asks for water or fertiliser, drawn at random.
    void WaterOrFertilizeChange();
    void RemoveShowelRake();
    void RemoveSeedWaterFertilizer();

    std::string TypeName() const override { return "CleaningGarden.ChangeLotImage"; }

  private:
    void ShowGround(int step);
    // Shows child `child` with `sprite` at `alpha`; a lot without that child is left alone.
    void ShowHint(int child, engine::SpritePtr sprite, float alpha);
    void HideChild(int child);
    const std::vector<engine::SpritePtr>& GrowthImages();
    // Growth stage `stage` of the plant on this lot.
    engine::SpritePtr GrowthStage(int stage);
};

}  // namespace CleaningGarden
