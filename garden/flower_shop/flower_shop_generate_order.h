// CleaningGarden::FlowerShopGenerateOrder: makes the customer's order in the shop's order bubble.
// Each element of an order is drawn from the scene's pictures for it; the order grows with the
// level: basket, wrapping and flowers, then a ribbon from level 2, a card from level 3 and a second
// card from level 4. While the shop's tutorial is not passed the order is the scene's own: a
// basket of the first kind with all six elements as the scene shows them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace CleaningGarden {

class FlowerShopGenerateOrder : public engine::Component {
  public:
    std::vector<engine::SpritePtr> type1Baskets;
    std::vector<engine::SpritePtr> type2Baskets;
    std::vector<engine::SpritePtr> ribbons;
    std::vector<engine::SpritePtr> flowers;
    std::vector<engine::SpritePtr> canvases;
    std::vector<engine::SpritePtr> cards;

    // Replaces the shown order by a new one for flower-shop level `level`, and makes its basket
    // kind the one the order and the arrangement are in.
    void GenerateOrder(int level);

    std::string TypeName() const override { return "CleaningGarden.FlowerShopGenerateOrder"; }

  private:
    engine::SpritePtr Pick(const std::vector<engine::SpritePtr>& from);
};

}  // namespace CleaningGarden
