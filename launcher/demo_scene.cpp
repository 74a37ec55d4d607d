/*
 * Registers the demo's pictures, then builds its scene from them: the ring, the star to drag, a
 * title and a panel with its open and close buttons. After that input drives everything: pointer
 * events move the star and start its tweens, and button clicks reach the controller through
 * references checked at each click. Pictures are looked up by name while the scene is built, so
 * they have to be registered first. Each outcome writes a log line, which the scene's tests look
 * for.
 */
#include "launcher/demo_scene.h"

#include <string>

#include "platform/anim/particle_system.h"
#include "platform/anim/tween.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/pointer_handler.h"
#include "platform/physics/collider2d.h"
#include "platform/render/art_kit.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using engine::Vec2;
namespace palette = engine::palette;

// Serves both as the star's first position and as the goal of its flight back, so the two stay the
// same point.
constexpr Vec2 kStarStart{-5.0f, -0.5f};
constexpr Vec2 kTargetPosition{4.0f, -0.5f};
constexpr float kSnapDistance = 1.2f;  // world units from the ring's centre

// The star: follows the finger while dragged; snaps onto the ring or flies back home.
class DemoStar : public engine::Component, public engine::PointerHandler {
  public:
    void OnBeginDrag(engine::PointerEvent& event) override {
        // Keeps the star from jumping to the finger. Grabbed at (-4.8, -0.3) while it stands at
        // (-5, -0.5), it gets the offset (-0.2, -0.2), and a finger at (0, 0) then puts it at
        // (-0.2, -0.2).
        grab_ = transform().position() - event.worldPosition;
        // A star caught in mid-flight would otherwise be pulled on by its old tween while the
        // finger moves it.
        engine().GetSystem<engine::TweenSystem>().KillAll(gameObject());
    }
    void OnDrag(engine::PointerEvent& event) override {
        transform().SetPosition(event.worldPosition + grab_);
    }
    void OnEndDrag(engine::PointerEvent& /*event*/) override {
        auto& tweens = engine().GetSystem<engine::TweenSystem>();
        // Measures from the star's centre, not from the finger. Dropped at (3, -0.5) it is 1 unit
        // away and snaps; at (2.5, -0.5) it is 1.5 away and flies back.
        if (Vec2::Distance(transform().position(), kTargetPosition) <= kSnapDistance) {
            tweens.MoveTo(gameObject(), kTargetPosition, 0.15f, engine::Ease::OutBack);
            // The sparkles are optional: without the object or its particle system the star still
            // snaps and the log line is still written.
            if (engine::GameObject* sparkles = engine().Find("Target/Sparkles")) {
                if (auto* particles = sparkles->GetComponent<engine::ParticleSystem>()) {
                    particles->Emit(40);
                }
            }
            engine::Log::Write("Demo: star placed");
            return;
        }
        tweens.MoveTo(gameObject(), kStarStart, 0.4f, engine::Ease::OutCubic);
        engine::Log::Write("Demo: star returned");
    }
    std::string TypeName() const override { return "DemoStar"; }

  private:
    // Star position minus finger position in world units, set when a drag begins and constant
    // until the next one.
    Vec2 grab_;
};

// Opens and closes the panel with a little pop.
class DemoController : public engine::Component {
  public:
    // Set by BuildDemo after the component is added. While it yields null, opening and closing do
    // nothing.
    engine::Ref<engine::GameObject> panel;

    void OpenPanel() {
        engine::GameObject* shown = panel.Get();
        // The active flag doubles as the "open" state, so a second press on Open neither shrinks
        // the panel again nor restarts the pop.
        if (shown == nullptr || shown->activeSelf()) {
            return;
        }
        // Shrunk before it is activated, so the panel is never shown at full size ahead of the
        // pop.
        shown->transform().SetLocalScale({0.2f, 0.2f});
        shown->SetActive(true);
        engine().GetSystem<engine::TweenSystem>().ScaleTo(*shown, {1, 1}, 0.35f,
                                                          engine::Ease::OutBack);
        engine::Log::Write("Demo: panel opened");
    }
    void ClosePanel() {
        engine::GameObject* shown = panel.Get();
        if (shown == nullptr || !shown->activeSelf()) {
            return;
        }
        // The callback runs only when the tween ends, so it holds a reference it can check then,
        // not a raw pointer to a panel that may be gone by that time.
        engine::Ref<engine::GameObject> closing = shown;
        engine()
            .GetSystem<engine::TweenSystem>()
            .ScaleTo(*shown, {0.2f, 0.2f}, 0.2f, engine::Ease::InBack)
            .OnComplete([closing] {
                if (engine::GameObject* object = closing.Get()) {
                    // Deactivating waits for the end of the shrinking, or the panel would vanish
                    // at once. Until then it still counts as open, so OpenPanel ignores calls
                    // during those 0.2 seconds.
                    object->SetActive(false);
                }
            });
        engine::Log::Write("Demo: panel closed");
    }
    std::string TypeName() const override { return "DemoController"; }
};

// The names given here are the keys AddButton and BuildDemo look up, so a renamed picture has to
// be renamed there as well.
void RegisterDemoSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    engine::RegisterPicture(library, "Demo/Star", [] {
        engine::ShapeStyle style;
        style.fill = palette::kSun;
        style.fillBottom = palette::kOrange;
        style.outlineWidth = 5.0f;
        style.outline = engine::Color::White();
        style.shadow = engine::ShadowStyle{};
        return engine::Star(130, style);
    });
    engine::RegisterPicture(library, "Demo/Target", [] {
        engine::ShapeStyle style;
        style.fill = palette::kMint.WithAlpha(0.45f);
        style.outlineWidth = 10.0f;
        style.outline = palette::kGrassDark;
        return engine::Circle(180, style);
    });
    engine::RegisterPicture(library, "Demo/Ground", [] {
        return engine::LinearGradient(64, 64, palette::kGrass, palette::kGrassDark);
    });
    engine::ButtonStyle button;
    button.face = palette::kButtonBlue;
    library.Register("Demo/Button", engine::ButtonRecipe(button));
    engine::PanelStyle panel;
    library.Register("Demo/Panel", engine::PanelRecipe(panel));
}

// The label fills its parent, which suits a button caption. Callers that want another place or
// size call Set on its RectTransform afterwards, as the title and the panel's greeting do.
engine::GameObject& AddLabel(engine::Engine& engine, engine::Transform& parent, std::string text,
                             int size, engine::Color color) {
    engine::GameObject& label = engine::CreateUIObject(engine, "Label", &parent);
    label.GetComponent<engine::RectTransform>()->StretchToParent();
    auto& graphic = label.AddComponent<engine::Text>();
    graphic.text = std::move(text);
    graphic.fontSize = size;
    graphic.color = color;
    return label;
}

// The pivot is the button's middle, so the position runs from the anchor to its centre. The Open
// button, anchored to the bottom edge at a height of 120 and 140 tall, spans 50 to 190 above that
// edge. The returned Button lets the caller attach its listener.
engine::Button& AddButton(engine::Engine& engine, engine::Transform& parent,
                          const std::string& name, std::string caption, Vec2 anchor,
                          Vec2 position) {
    engine::GameObject& object = engine::CreateUIObject(engine, name, &parent);
    object.GetComponent<engine::RectTransform>()->Set(anchor, {0.5f, 0.5f}, position, {320, 140});
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = engine::SpriteLibrary::Of(engine).Get("Demo/Button");
    // Sliced drawing stretches the middle of the picture and keeps its corners in shape at the
    // button's size.
    image.type = engine::ImageType::Sliced;
    AddLabel(engine, object.transform(), std::move(caption), 56, palette::kTextLight);
    return object.AddComponent<engine::Button>();
}

void BuildDemo(engine::Engine& engine) {
    engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().backgroundColor = palette::kSkyLight;

    engine::GameObject& ground = engine.CreateObject("Ground");
    ground.transform().SetLocalPosition({0, -4.0f});
    auto& groundSprite = ground.AddComponent<engine::SpriteRenderer>();
    groundSprite.sprite = engine::SpriteLibrary::Of(engine).Get("Demo/Ground");
    // The sorting orders put the ground (-10) behind the star (2) and the sparkles (5) in front of
    // both.
    groundSprite.sortingOrder = -10;
    ground.transform().SetLocalScale({30.0f, 3.2f});

    engine::GameObject& target = engine.CreateObject("Target");
    target.transform().SetLocalPosition(kTargetPosition);
    target.AddComponent<engine::SpriteRenderer>().sprite =
        engine::SpriteLibrary::Of(engine).Get("Demo/Target");
    // Has to be a child of the ring under this name, because DemoStar finds it by the path
    // "Target/Sparkles". As a child at (0, 0) it also bursts from the ring's centre.
    engine::GameObject& sparkles = engine.CreateObject("Sparkles", &target.transform());
    sparkles.transform().SetLocalPosition({0, 0});
    auto& particles = sparkles.AddComponent<engine::ParticleSystem>();
    // With no start on awake, no loop and a rate of zero, nothing comes out until DemoStar calls
    // Emit.
    particles.playOnAwake = false;
    particles.loop = false;
    particles.rateOverTime = 0.0f;
    particles.shape = engine::EmitterShape::Circle;
    particles.radius = 0.3f;
    particles.angle = 180.0f;
    particles.startSpeed = {1.5f, 4.0f};
    particles.startLifetime = {0.5f, 1.1f};
    particles.startSize = {0.12f, 0.3f};
    particles.startColor = {palette::kSun, palette::kPink};
    particles.gravity = {0, -3.0f};
    particles.alphaOverLife = {1.0f, 0.0f};
    particles.sortingOrder = 5;

    engine::GameObject& star = engine.CreateObject("Star");
    star.transform().SetLocalPosition(kStarStart);
    auto& starSprite = star.AddComponent<engine::SpriteRenderer>();
    starSprite.sprite = engine::SpriteLibrary::Of(engine).Get("Demo/Star");
    starSprite.sortingOrder = 2;
    // Gives the pointer a round area to grab, 0.6 units around the star's centre.
    star.AddComponent<engine::CircleCollider2D>().radius = 0.6f;
    star.AddComponent<DemoStar>();

    engine::GameObject& canvas = engine::CreateCanvas(engine, "Canvas");
    engine::GameObject& title = AddLabel(engine, canvas.transform(), "Drag the star into the ring!",
                                         64, palette::kTextDark);
    // Replaces the stretched layout from AddLabel: anchor and pivot are both at the top centre, so
    // the title's upper edge lies 40 below the canvas's.
    title.GetComponent<engine::RectTransform>()->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -40},
                                                     {1400, 120});

    engine::GameObject& panel = engine::CreateUIObject(engine, "Panel", &canvas.transform());
    panel.GetComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60},
                                                     {900, 560});
    auto& panelImage = panel.AddComponent<engine::Image>();
    panelImage.sprite = engine::SpriteLibrary::Of(engine).Get("Demo/Panel");
    panelImage.type = engine::ImageType::Sliced;
    engine::GameObject& hello =
        AddLabel(engine, panel.transform(), "Hello, little helper!", 72, palette::kTextDark);
    hello.SetName("Title");
    hello.GetComponent<engine::RectTransform>()->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -60},
                                                     {800, 200});

    // The controller sits on an object of its own, outside the panel, so it stays active while the
    // panel is not.
    engine::GameObject& controllerObject = engine.CreateObject("Demo");
    auto& controller = controllerObject.AddComponent<DemoController>();
    controller.panel = panel;
    // The listeners capture this reference, not the controller itself, so a click after the
    // controller is gone does nothing.
    engine::Ref<DemoController> ref = controller;
    AddButton(engine, canvas.transform(), "OpenButton", "Open", {0.5f, 0.0f}, {0, 120})
        .onClick.AddListener([ref] {
            if (DemoController* c = ref.Get()) {
                c->OpenPanel();
            }
        });
    AddButton(engine, panel.transform(), "CloseButton", "Close", {0.5f, 0.0f}, {0, 110})
        .onClick.AddListener([ref] {
            if (DemoController* c = ref.Get()) {
                c->ClosePanel();
            }
        });
    // Hidden last, once its children are in place. Starting inactive is also what lets the first
    // press pass the check in OpenPanel.
    panel.SetActive(false);
}

}  // namespace

void BuildDemoScene(engine::Engine& engine) {
    RegisterDemoSprites(engine);
    BuildDemo(engine);
}
