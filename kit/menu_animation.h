// MenuAnimation, ChooseRandomSprite, PageScaler: small presentation helpers of the menus.
//
// MenuAnimation: characters that become clickable when the intro animation ends (its events call
// EnableObjectAnimation and PLaySound). ChooseRandomSprite: shows one of `sprites` at random,
// never the last unless it is the only one. PageScaler: the canvas reference resolution follows
// the screen orientation (1920x1080 landscape, 1080x1920 portrait, match 0.5).
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace engine {
class Animator;
class Button;
class CanvasScaler;
class Image;
}  // namespace engine

class MenuAnimation : public engine::Component {
  public:
    engine::Ref<engine::Button> boyBtn, girlBtn;
    engine::Ref<engine::Animator> title, playBtn;  // not used
    engine::Ref<engine::Animator> boyAnim, girlAnim;

    void Start() override;
    void EnableObjectAnimation();
    // Plays this object's audio source, if it has one.
    void PLaySound();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "MenuAnimation"; }
};

class ChooseRandomSprite : public engine::Component {
  public:
    engine::Ref<engine::Image> imageSprite;
    std::vector<engine::SpritePtr> sprites;

    void Start() override;
    void ChangeSprite();

    const engine::MessageTable& Messages() const override;
    std::string TypeName() const override { return "ChooseRandomSprite"; }
};

class PageScaler : public engine::Component {
  public:
    engine::Ref<engine::CanvasScaler> ResolutionCanvas;

    void Start() override;
    std::string TypeName() const override { return "PageScaler"; }
};
