// The flower shop's buttons. The element buttons on the shelves (baskets, wrapping canvases,
// flowers, ribbons, cards) each add their element to the arrangement being built, but only when
// the order in play shows exactly that picture; any other tap flashes the order bubble red and
// places nothing. Every placed element checks whether the arrangement is complete and moves the
// first-time tutorial on. The check button hands the finished arrangement over; the order icon
// takes the next order and starts the clock.
//
// Each button sends "OnClick" to its own object. An element button sits two levels below the
// shop's "Body" (Body/Shelf/Button), where it finds the arrangement.
#pragma once

#include <string>
#include <string_view>

#include "garden/garden_types.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Transform;
}

namespace CleaningGarden {

class GameManager;
class TimerScript;

// What the five element buttons share: the order test, the red flash, the completion test and
// the tutorial step.
class FlowerShopElementOnClick : public engine::Component {
  public:
    void OnClick();
    const engine::MessageTable& Messages() const override;

  protected:
    // The picture this tap offers: the button's own unless the button says otherwise.
    virtual engine::SpritePtr OfferedSprite() const;
    // Puts the element into the arrangement of the active basket kind.
    virtual void Place(GameManager& manager, engine::Transform& made, engine::SpritePtr sprite) = 0;
    // The element of the tutorial's arrangement checked after this one, and the pointer's trigger
    // when it is still missing.
    virtual std::string_view NextElement() const = 0;
    virtual std::string NextTrigger() const = 0;

    // The shop's "Body": this button's grandparent.
    engine::GameObject* Body() const;
    // Shows the made group's "Basket" when it is hidden (its picture stays as it was).
    static void EnsureBasketShown(engine::Transform& made);
};

class FlowerShopBasketOnClick : public FlowerShopElementOnClick {
  public:
    BasketType basketType = BasketType::Type1;
    std::string TypeName() const override { return "CleaningGarden.FlowerShopBasketOnClick"; }

  protected:
    void Place(GameManager& manager, engine::Transform& made, engine::SpritePtr sprite) override;
    std::string_view NextElement() const override { return "Canvas"; }
    std::string NextTrigger() const override { return "canvas"; }
};

class FlowerShopCanvasOnClick : public FlowerShopElementOnClick {
  public:
    engine::SpritePtr canvas;
    std::string TypeName() const override { return "CleaningGarden.FlowerShopCanvasOnClick"; }

  protected:
    engine::SpritePtr OfferedSprite() const override { return canvas; }
    void Place(GameManager& manager, engine::Transform& made, engine::SpritePtr sprite) override;
    std::string_view NextElement() const override { return "Flowers"; }
    std::string NextTrigger() const override { return "flowers"; }
};

class FlowerShopFlowersOnClick : public FlowerShopElementOnClick {
  public:
    std::string TypeName() const override { return "CleaningGarden.FlowerShopFlowersOnClick"; }

  protected:
    void Place(GameManager& manager, engine::Transform& made, engine::SpritePtr sprite) override;
    std::string_view NextElement() const override { return "Ribbon"; }
    std::string NextTrigger() const override { return "ribbon"; }
};

class FlowerShopRibbonOnClick : public FlowerShopElementOnClick {
  public:
    engine::SpritePtr ribbonSprite;
    std::string TypeName() const override { return "CleaningGarden.FlowerShopRibbonOnClick"; }

  protected:
    engine::SpritePtr OfferedSprite() const override { return ribbonSprite; }
    void Place(GameManager& manager, engine::Transform& made, engine::SpritePtr sprite) override;
    std::string_view NextElement() const override { return "Card"; }
    std::string NextTrigger() const override { return "card"; }
};

// A card goes to the order's "Card" slot when it is that card, else to "Card2"; an order with the
// same card twice fills "Card" with the first tap and "Card2" with the second.
class FlowerShopCardOnClick : public FlowerShopElementOnClick {
  public:
    std::string TypeName() const override { return "CleaningGarden.FlowerShopCardOnClick"; }

  protected:
    void Place(GameManager& manager, engine::Transform& made, engine::SpritePtr sprite) override;
    std::string_view NextElement() const override { return "Card2"; }
    std::string NextTrigger() const override { return "card"; }
};

// The hand-over button, shown when the arrangement matches the order.
class FlowerShopCheckButtonClick : public engine::Component {
  public:
    void OnClick();
    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.FlowerShopCheckButtonClick"; }
};

// The order icon: takes the next order and lets the clock run.
class OrderIconOnClick : public engine::Component {
  public:
    engine::Ref<TimerScript> timerScript;

    void OnClick();
    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "CleaningGarden.OrderIconOnClick"; }
};

}  // namespace CleaningGarden
