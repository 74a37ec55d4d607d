/*
 * Builds UI objects for the hub's scenes by creating a child, placing its RectTransform and
 * attaching the components that draw or move it. Pictures, titles and buttons go through Placed,
 * so they share one positioning rule, while the background stretches to its parent instead.
 * Buttons reuse AddEmoji for their icon, and the placeholder scene is put together from the same
 * helpers. Nothing is kept between calls: the parent passed in gives both the engine and the place
 * in the tree.
 */
#include "hub/scenes/scene_kit.h"

#include "hub/scenes/hub_art.h"
#include "platform/anim/animation_looks.h"
#include "platform/anim/animator.h"
#include "platform/core/transform.h"
#include "platform/render/art_kit.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// The pivot is fixed at the middle, so `position` is the offset from the anchor to the object's
// centre, not to a corner.
GameObject& Placed(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    GameObject& object = engine::CreateUIObject(parent.engine(), name, &parent.transform());
    object.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, size);
    return object;
}

}  // namespace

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
    // Siblings draw in order, so the background must come first even when the parent already has
    // children; otherwise it would cover them.
    background.transform().SetAsFirstSibling();
    auto& image = background.AddComponent<engine::Image>();
    image.sprite = GradientSprite(parent.engine(), top, bottom);
    // A full-size image that took touches could catch taps meant for the scene.
    image.raycastTarget = false;
    return background;
}

GameObject& AddEmoji(GameObject& parent, const std::string& name, const std::string& emoji,
                     Vec2 position, float size, Vec2 anchor) {
    GameObject& picture = Placed(parent, name, anchor, position, {size, size});
    auto& image = picture.AddComponent<engine::Image>();
    // Only pictures above 300 units get the 512 sprite: 560 uses 512, while exactly 300 still uses
    // 256.
    image.sprite = EmojiSprite(parent.engine(), emoji, size > 300.0f ? 512 : 256);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return picture;
}

GameObject& AddTitle(GameObject& parent, const std::string& name, const std::string& text,
                     Vec2 position, int fontSize, Color color, Vec2 anchor) {
    // The box follows the font: size 70 gives a height of 112 and, below, an outline of 5.
    // Wrapping is off, so a long title stays on one line even beyond the 1800 width.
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

// The face image takes the touches and the icon lies on top as a child that ignores them, so a tap
// on the picture still reaches the button.
GameObject& AddPictureButton(GameObject& parent, const std::string& name, const std::string& emoji,
                             Vec2 position, Vec2 size, Color color, GameObject& target,
                             const std::string& operation, engine::MessageArg arg, Vec2 anchor) {
    GameObject& button = Placed(parent, name, anchor, position, size);
    auto& face = button.AddComponent<engine::Image>();
    face.sprite = ButtonSprite(parent.engine(), color);
    // Slicing keeps the rounded corners in shape when the face is stretched to any `size`.
    face.type = engine::ImageType::Sliced;
    button.AddComponent<engine::Button>().onClick.AddListener(engine::Ref<GameObject>(target),
                                                              operation, std::move(arg));
    // The shorter side decides, so the icon fits inside wide and tall buttons alike: 240x220 gives
    // 220 * 0.72 = 158.4.
    const float iconSize = std::min(size.x, size.y) * 0.72f;
    AddEmoji(button, "Icon", emoji, {0.0f, 0.0f}, iconSize);
    return button;
}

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
    BuildMainCamera(engine, look.bottom);
    // The canvas comes before the pictures because it is their parent and also the target of the
    // home button's message.
    GameObject& canvas = BuildTemplateCanvas(engine, {}, parts);
    AddBackground(canvas, look.top, look.bottom);
    GameObject& hero = AddEmoji(canvas, "GamePicture", look.emoji, {0.0f, 60.0f}, 560.0f);
    AddPulse(hero, 1.6f, 1.05f);
    AddEmoji(canvas, "FriendLeft", look.leftEmoji, {-600.0f, -120.0f}, 300.0f);
    AddEmoji(canvas, "FriendRight", look.rightEmoji, {600.0f, -120.0f}, 300.0f);
    // Anchored to the top left corner: the centre lies 150 right and 150 down, so the 240x220
    // button keeps 30 units from the left edge and 40 from the top.
    GameObject& home = AddPictureButton(canvas, "ButtonHome", "\xF0\x9F\x8F\xA0", {150.0f, -150.0f},
                                        {240.0f, 220.0f}, engine::palette::kButtonOrange, canvas,
                                        "LoadScene", std::string("MainScene"), {0.0f, 1.0f});
    AddPulse(home, 1.2f, 1.08f);
    // Added last so that it lies above the pictures and the home button.
    BuildBlockAll(canvas);
}
