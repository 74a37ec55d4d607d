/*
 * Turns small definitions into scene objects: canvas pieces placed from an anchor, and world
 * objects with an optional sprite and collider. The canvas pieces other than the background share
 * one placement helper, and larger builders stack smaller ones: a picture button is a sliced
 * picture with a press handler and an emoji on top. The placeholder scene shows the usual order,
 * with the camera first, then the template canvas, its background and the pieces in front.
 */
#include "kit/scenes/scene_kit.h"

#include "kit/scenes/template_art.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/render/art_kit.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// The pivot stays at the centre, so `position` is where the object's centre lands, measured from
// the anchor point. Anchor (0, 1) with position (150, -150) puts it 150 units right of and 150
// below the parent's top-left corner.
GameObject& Placed(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, size);
    return object;
}

}  // namespace

GameObject& BuildUiBox(GameObject& parent, const UiBoxDef& def) {
    return Placed(parent, def.name, def.anchor, def.position, def.size);
}

GameObject& BuildPicture(GameObject& parent, const PictureDef& def) {
    GameObject& object = Placed(parent, def.name, def.anchor, def.position, def.size);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = def.sprite;
    image.color = def.color;
    image.preserveAspect = def.preserveAspect;
    image.raycastTarget = def.takesTouches;
    // Other pictures keep the Image's default type.
    if (def.sliced) {
        image.type = engine::ImageType::Sliced;
    }
    return object;
}

GameObject& BuildLabel(GameObject& parent, const LabelDef& def) {
    GameObject& object = Placed(parent, def.name, def.anchor, def.position, def.size);
    auto& label = object.AddComponent<engine::Text>();
    label.text = def.text;
    label.fontSize = def.fontSize;
    label.color = def.color;
    label.outline = def.outline;
    label.outlineColor = def.outlineColor;
    // Zero or less means the width is derived, so the outline grows with the text: the default
    // size of 64 gives 64 / 14, about 4.6 units.
    label.outlineWidth = def.outlineWidth > 0.0f ? def.outlineWidth : def.fontSize / 14.0f;
    label.wrap = false;
    label.raycastTarget = false;
    return object;
}

GameObject& BuildPictureButton(GameObject& parent, const PictureButtonDef& def) {
    // The face has to be a ray target, or the Button on the same object would get no taps. The
    // icon added below ignores touches, so it does not cover the face.
    GameObject& button = BuildPicture(parent, {.name = def.name,
                                               .sprite = ButtonSprite(parent.engine(), def.color),
                                               .position = def.position,
                                               .size = def.size,
                                               .anchor = def.anchor,
                                               .sliced = true,
                                               .takesTouches = true});
    auto& press = button.AddComponent<engine::Button>();
    // With no target the button is still drawn and takes the touch, but no listener is bound; the
    // caller can add one to the returned object.
    if (def.target != nullptr) {
        press.onClick.AddListener(engine::Ref<GameObject>(def.target), def.operation, def.arg);
    }
    // The icon follows the shorter side so that it fits inside the face: the default 170 by 150
    // gives 150 * 0.72 = 108 units.
    const float iconSize = std::min(def.size.x, def.size.y) * 0.72f;
    AddEmoji(button, "Icon", def.emoji, {0.0f, 0.0f}, iconSize);
    return button;
}

GameObject& BuildWorldSprite(engine::Engine& engine, const WorldSpriteDef& def) {
    GameObject& object =
        engine.CreateObject(def.name, def.parent ? &def.parent->transform() : nullptr);
    // The position is local, so with a parent it is an offset from that parent.
    object.transform().SetLocalPosition(def.position);
    if (def.sprite) {
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = def.sprite;
        renderer.sortingLayerName = def.layer;
        renderer.sortingOrder = def.order;
    }
    // Both sides have to be positive: a touch size of (1.3, 0) adds no collider.
    if (def.touchSize.x > 0.0f && def.touchSize.y > 0.0f) {
        object.AddComponent<engine::BoxCollider2D>().size = def.touchSize;
    }
    return object;
}

GameObject& BuildMainCamera(engine::Engine& engine, Color background) {
    GameObject& camera = engine.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().backgroundColor = background;
    return camera;
}

GameObject& AddBackground(GameObject& parent, Color top, Color bottom) {
    GameObject& background =
        engine::CreateUIObject(parent.engine(), "Background", &parent.transform());
    background.GetComponent<engine::RectTransform>()->StretchToParent();
    // Canvas siblings are drawn in order, so moving to the front of the list keeps the gradient
    // behind pieces that were added earlier.
    background.transform().SetAsFirstSibling();
    auto& image = background.AddComponent<engine::Image>();
    image.sprite = GradientSprite(parent.engine(), top, bottom);
    image.raycastTarget = false;
    return background;
}

int EmojiPixels(float size) {
    // The limit itself still gets the smaller picture: 300 units uses 256 pixels, while the
    // 560-unit hero below uses 512.
    return size > 300.0f ? 512 : 256;
}

GameObject& AddEmoji(GameObject& parent, const std::string& name, const std::string& emoji,
                     Vec2 position, float size, Vec2 anchor) {
    GameObject& picture = Placed(parent, name, anchor, position, {size, size});
    auto& image = picture.AddComponent<engine::Image>();
    image.sprite = EmojiSprite(parent.engine(), emoji, EmojiPixels(size));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return picture;
}

GameObject& AddTitle(GameObject& parent, const std::string& name, const std::string& text,
                     Vec2 position, int fontSize, Color color, Vec2 anchor) {
    // The box is 1.6 times as high as the font size, so size 100 gets 160 units; the width is
    // fixed at 1800 of the canvas's 1920.
    GameObject& title = Placed(parent, name, anchor, position, {1800.0f, fontSize * 1.6f});
    auto& label = title.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.outline = true;
    label.outlineWidth = fontSize / 14.0f;
    label.wrap = false;
    return title;
}

GameObject& AddPictureButton(GameObject& parent, const std::string& name, const std::string& emoji,
                             Vec2 position, Vec2 size, Color color, GameObject& target,
                             const std::string& operation, engine::MessageArg arg, Vec2 anchor) {
    // The target is a reference here, so the press is always bound, unlike a definition that
    // leaves its target null.
    return BuildPictureButton(parent, {.name = name,
                                       .emoji = emoji,
                                       .position = position,
                                       .size = size,
                                       .anchor = anchor,
                                       .color = color,
                                       .target = &target,
                                       .operation = operation,
                                       .arg = std::move(arg)});
}

// Adds an Animator with a looping one-state controller without looking for an existing one, so it
// suits objects that have none yet.
void AddPulse(GameObject& object, float period, float amount) {
    object.AddComponent<engine::Animator>(
        engine::LoopController(engine::PulseState("Pulse", period, amount)));
}

void AddBounce(GameObject& object, float period, float height) {
    object.AddComponent<engine::Animator>(
        engine::LoopController(engine::BounceState("Bounce", period, height)));
}

void BuildPlaceholderScene(engine::Engine& engine, const PlaceholderLook& look,
                           const TemplateParts& parts) {
    // The camera takes the gradient's bottom colour, so an area the canvas leaves uncovered blends
    // with its lower end.
    BuildMainCamera(engine, look.bottom);
    GameObject& canvas = BuildTemplateCanvas(engine, {}, parts);
    AddBackground(canvas, look.top, look.bottom);
    GameObject& hero = AddEmoji(canvas, "GamePicture", look.emoji, {0.0f, 60.0f}, 560.0f);
    AddPulse(hero, 1.6f, 1.05f);
    AddEmoji(canvas, "FriendLeft", look.leftEmoji, {-600.0f, -120.0f}, 300.0f);
    AddEmoji(canvas, "FriendRight", look.rightEmoji, {600.0f, -120.0f}, 300.0f);
    // The message goes to the canvas, so loading depends on the manager that `parts` puts there.
    // With its centre 150 units in from the top-left corner and a size of 240 by 220, the button
    // keeps 30 units free on the left and 40 above.
    GameObject& home = AddPictureButton(canvas, "ButtonHome", "\xF0\x9F\x8F\xA0", {150.0f, -150.0f},
                                        {240.0f, 220.0f}, engine::palette::kButtonOrange, canvas,
                                        "LoadScene", std::string("MainScene"), {0.0f, 1.0f});
    AddPulse(home, 1.2f, 1.08f);
    BuildBlockAll(canvas);
}
