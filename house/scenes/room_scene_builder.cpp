// The scene "Room": the room picture with its anchors, the hint layer, the tools, the overlay
// (timer, task counter, buttons, hint hand) and the pop-ups, wired to the room controller.
#include <algorithm>
#include <cmath>
#include <string>

#include "house/cheers_effect.h"
#include "house/cleaning_tool.h"
#include "house/game_timer.h"
#include "house/glow.h"
#include "house/hand_movement_on_hint.h"
#include "house/hint_ring.h"
#include "house/house_content.h"
#include "house/item.h"
#include "house/items_data.h"
#include "house/particles_controller.h"
#include "house/room_scene.h"
#include "house/room_widgets.h"
#include "house/scenes/item_looks.h"
#include "house/scenes/room_layouts.h"
#include "house/scenes/room_pictures.h"
#include "house/scenes/tutorial_overlay.h"
#include "hub/more_games_button.h"
#include "hub/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/render/art_kit.h"
#include "platform/render/camera.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

// --- overlay sprites -------------------------------------------------------------------------

void RegisterOverlaySprites() {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Shared();
    // The sprite library is shared by the process while content is registered per engine, so a
    // second engine finds the pictures there and returns. One name stands for the whole set: keep
    // "House/Glow" registered below, or the guard stops working.
    if (library.Has("House/Glow")) {
        return;
    }
    auto emoji = [&](const std::string& path, const char* glyph, int px, float ppu) {
        engine::SpriteOptions options;
        options.pixelsPerUnit = ppu;
        library.Register(path, engine::EmojiRecipe(glyph, px, {}, options));
    };
    // Pixels become world units through pixels per unit: a round button of 120 pixels at the
    // default 108 is about 1.11 units across, which its touch box of 1.1 matches. Change one and
    // the other has to follow.
    auto picture = [&](const std::string& path, std::function<engine::Picture()> make,
                       float ppu = 108.0f) {
        engine::SpriteOptions options;
        options.pixelsPerUnit = ppu;
        engine::RegisterPicture(library, path, std::move(make), options);
    };
    picture("House/Glow", [] {
        engine::ShapeStyle style;
        style.fill = Color::Hex(0xFFF07A, 0.55f);
        style.outline = Color::Hex(0xFFD23F, 0.9f);
        style.outlineWidth = 6.0f;
        return engine::Circle(170, style);
    });
    auto button = [&](const std::string& path, int width, float radius, Color face) {
        // Captures by value, because the recipe is handed on to the library and must not depend on
        // this call's parameters.
        picture(path, [=] {
            engine::ButtonStyle style;
            style.width = width;
            style.height = 120;
            style.radius = radius;
            style.face = face;
            return engine::ButtonPicture(style);
        });
    };
    button("House/Round", 120, 58.0f, palette::kButtonOrange);
    button("House/RoundBlue", 120, 58.0f, palette::kButtonBlue);
    button("House/Wide", 300, 50.0f, palette::kButtonGreen);
    picture("House/Panel", [] {
        engine::PanelStyle style;
        style.width = 1000;
        style.height = 640;
        style.radius = 60.0f;
        return engine::Panel(style);
    });
    picture("House/ToolPanel", [] {
        engine::PanelStyle style;
        style.width = 200;
        style.height = 720;
        style.fill = Color::Hex(0xFFF9EC, 0.92f);
        return engine::Panel(style);
    });
    picture("House/Slot", [] {
        engine::ShapeStyle style;
        style.fill = palette::kSkyLight;
        style.outline = palette::kButtonBlue;
        style.outlineWidth = 6.0f;
        return engine::Circle(150, style);
    });
    picture("House/SlotMask", [] {
        engine::ShapeStyle style;
        style.fill = Color::Hex(0xFFFFFF, 0.6f);
        return engine::Circle(130, style);
    });
    picture("House/ToolShadow", [] {
        engine::ShapeStyle style;
        style.fill = Color::Hex(0x3D2C4F, 0.18f);
        return engine::Circle(120, style);
    });
    picture("House/Inactive", [] { return engine::CheckMark(110); });
    // Eight pixels at 0.45 per unit give a square of about 17.8 units, so a tiny picture spreads
    // over the scene: it reaches x = -8.9, while the leftmost button stands at -8.2. Alpha 150 of
    // 255 lets about 41 % of what is behind show through.
    picture(
        "House/Dim",
        [] {
            return engine::Picture(8, 8, engine::Rgba8{30, 20, 50, 150});
        },
        0.45f);
    // The same size with alpha 0, for objects that carry a renderer but must show nothing, such as
    // the input blocker and the root of the hanging lamp.
    picture(
        "House/Clear",
        [] {
            return engine::Picture(8, 8, engine::Rgba8{0, 0, 0, 0});
        },
        0.45f);
    picture("House/TopBar", [] {
        engine::RoundedRectStyle style;
        style.width = 520;
        style.height = 110;
        style.radius = 50.0f;
        style.fill = Color::Hex(0xFFF9EC, 0.92f);
        style.outline = palette::kPanelBorder;
        style.outlineWidth = 6.0f;
        return engine::RoundedRect(style);
    });
    picture("House/HintTarget", [] {
        // A ring, never a disc: what it points at stays in sight inside it. Gold with a white
        // inner rim, soft at its edges.
        constexpr int kSize = 140;
        engine::Picture ring(kSize, kSize);
        // With 140 pixels the middle falls between pixels 69 and 70, at 69.5, which keeps the ring
        // symmetrical.
        const float centre = (kSize - 1) * 0.5f;
        const engine::Rgba8 gold = engine::Rgba8::From(Color::Hex(0xFFD23F));
        const engine::Rgba8 white = engine::Rgba8::From(Color::White());
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float d = std::hypot(x - centre, y - centre);
                // `outer` falls from 1 to 0 between 67 and 68 pixels from the centre and `inner`
                // rises from 0 to 1 between 52 and 53; the smaller one is the coverage. At 52.5
                // that is 0.5, so alpha 127; at 60 it is 255; at 20 it is 0 and the pixel is
                // skipped, which leaves the hole.
                const float outer = std::clamp(68.0f - d, 0.0f, 1.0f);
                const float inner = std::clamp(d - 52.0f, 0.0f, 1.0f);
                const float coverage = std::min(outer, inner);
                if (coverage <= 0.0f) {
                    continue;
                }
                // The rim runs from 52 to 56 pixels, the gold from 56 to 68. Only alpha carries
                // the softness, so the colours do not blend into each other.
                engine::Rgba8 pixel = d < 56.0f ? white : gold;
                pixel.a = static_cast<std::uint8_t>(coverage * 255.0f);
                ring.Set(x, y, pixel);
            }
        }
        return ring;
    });
    picture("House/Sparkle", [] {
        return engine::Star(90, engine::ShapeStyle{palette::kGold, {}, 3.0f, Color::White(), {}});
    });
    // Pixels first, then pixels per unit: the bin is 180 / 120 = 1.5 units, and a button icon 90 /
    // 120 = 0.75, which fits inside a round face of 1.11.
    emoji("House/Bin", "🗑️", 180, 120.0f);
    emoji("House/Hand", "👆", 140, 120.0f);
    emoji("House/Burst", "✨", 140, 110.0f);
    emoji("House/Confetti", "🎉", 220, 80.0f);
    emoji("House/Star", "⭐", 120, 100.0f);
    emoji("House/Duster", "🪶", 140, 100.0f);
    emoji("House/Brush", "🧹", 140, 100.0f);
    emoji("House/Sponge", "🧽", 140, 100.0f);
    emoji("House/IconPause", "⏸️", 90, 120.0f);
    emoji("House/IconMenu", "⚙️", 90, 120.0f);
    emoji("House/IconSoundOn", "🔊", 90, 120.0f);
    emoji("House/IconSoundOff", "🔇", 90, 120.0f);
    emoji("House/IconHome", "🏠", 90, 120.0f);
    emoji("House/IconMore", "🎮", 90, 120.0f);
    emoji("House/IconHint", "💡", 90, 120.0f);
    emoji("House/IconReplay", "🔄", 90, 120.0f);
    emoji("House/IconNext", "➡️", 90, 120.0f);
    emoji("House/IconPlay", "▶️", 90, 120.0f);
    emoji("House/IconVideo", "🎬", 90, 120.0f);
    emoji("House/IconNo", "❌", 90, 120.0f);
    emoji("House/IconOk", "✅", 90, 120.0f);
    emoji("House/IconClock", "⏰", 90, 120.0f);
    emoji("House/IconTasks", "🧹", 80, 120.0f);
}

engine::SpritePtr SpriteAt(const std::string& path) {
    return engine::SpriteLibrary::Shared().Get(path);
}

// --- object helpers ----------------------------------------------------------------------------

GameObject& Make(engine::Engine& engine, const std::string& name, GameObject* parent,
                 Vec2 position = {}) {
    // A null parent puts the object at the root of the scene; otherwise `position` is local, so
    // the object moves and scales with its parent.
    GameObject& object = engine.CreateObject(name, parent ? &parent->transform() : nullptr);
    object.transform().SetLocalPosition(position);
    return object;
}

engine::SpriteRenderer& Draw(GameObject& object, const std::string& sprite,
                             const std::string& layer, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    // The path must have been registered, and `layer` must be one of the names set in
    // BuildRoomScene; both are plain strings, so the compiler does not notice a misspelling.
    renderer.sprite = SpriteAt(sprite);
    renderer.sortingLayerName = layer;
    renderer.sortingOrder = order;
    return renderer;
}

RoomLabel& Label(GameObject& object, const std::string& text, int size, Color color,
                 const std::string& layer, int order) {
    // A RoomLabel is itself a sprite renderer, so the callers here give it an object of its own,
    // apart from the bar or panel behind it.
    auto& label = object.AddComponent<RoomLabel>();
    label.text = text;
    label.sizePixels = size;
    label.textColor = color;
    label.sortingLayerName = layer;
    label.sortingOrder = order;
    return label;
}

void Touchable(GameObject& object, Vec2 size) {
    auto& collider = object.AddComponent<engine::BoxCollider2D>();
    collider.size = size;
}

// A round overlay button with an emoji icon that sends `operation` to `target`.
GameObject& RoundButton(engine::Engine& engine, const std::string& name, GameObject* parent,
                        Vec2 position, const std::string& icon, GameObject& target,
                        const std::string& operation, const std::string& layer = "UI",
                        int order = 10, const std::string& face = "House/Round") {
    // The face takes `order` and the icon `order + 1`, so the next free number is two higher: the
    // hint button uses 10 and 11 and its count 12. The operation is a message name; renaming the
    // method that answers it without changing the string breaks the button with no compile error.
    GameObject& button = Make(engine, name, parent, position);
    Draw(button, face, layer, order);
    Touchable(button, {1.1f, 1.1f});
    auto& tap = button.AddComponent<TapButton>();
    tap.target = &target;
    tap.operation = operation;
    GameObject& iconObject = Make(engine, "Icon", &button, {0.0f, 0.05f});
    Draw(iconObject, icon, layer, order + 1);
    return button;
}

// --- animations --------------------------------------------------------------------------------

engine::AnimatorControllerPtr TaskCounterAnimation() {
    // Both triggers act from any state. Bounce goes back to Idle once it has played through, while
    // AllDone has no such transition and ends at a scale of 1.15.
    return engine::AnimatorController::Builder("Tasks")
        .Trigger("tTaskCompleted")
        .Trigger("tAllTasksCompleted")
        .State("Idle", 0.0f)
        .State("Bounce", 0.35f)
        .Scale(0.0f, 1.0f)
        .Scale(0.15f, 1.25f, engine::Ease::OutQuad)
        .Scale(0.35f, 1.0f, engine::Ease::InOutQuad)
        .State("AllDone", 0.8f)
        .Scale(0.0f, 1.0f)
        .Scale(0.3f, 1.4f, engine::Ease::OutBack)
        .Scale(0.8f, 1.15f)
        .AnyState("Bounce")
        .If("tTaskCompleted")
        .AnyState("AllDone")
        .If("tAllTasksCompleted")
        .Transition("Bounce", "Idle")
        .ExitTime(1.0f)
        .Build();
}

engine::AnimatorControllerPtr OptionsMenuAnimation() {
    // The clips act on the child "Buttons", so the object with the animator stays active while the
    // menu is hidden. Shown switches the child on at 0 s so that the unfolding is seen; Hide
    // switches it off only at 0.2 s, when the folding is over.
    return engine::AnimatorController::Builder("Options")
        .Trigger("tShow")
        .Trigger("tHide")
        .State("Hidden", 0.01f)
        .Child("Buttons")
        .Active(0.0f, false)
        .State("Shown", 0.25f)
        .Child("Buttons")
        .Active(0.0f, true)
        .Scale(0.0f, {1.0f, 0.2f})
        .Scale(0.25f, {1.0f, 1.0f}, engine::Ease::OutBack)
        .State("Hide", 0.2f)
        .Child("Buttons")
        .Scale(0.0f, {1.0f, 1.0f})
        .Scale(0.2f, {1.0f, 0.2f})
        .Active(0.2f, false)
        .AnyState("Shown")
        .If("tShow")
        .AnyState("Hide")
        .If("tHide")
        .Default("Hidden")
        .Build();
}

engine::AnimatorControllerPtr TimerAnimation() {
    // The first and last keys of Blink are equal in scale and tint, so the loop repeats without a
    // jump. One bool steers both ways: true starts the blinking, false leads back to Still.
    return engine::AnimatorController::Builder("Timer")
        .Bool("bTimerBlink")
        .State("Still", 0.0f)
        .State("Blink", 0.5f, true)
        .Scale(0.0f, 1.0f)
        .Scale(0.25f, 1.2f)
        .Scale(0.5f, 1.0f)
        .Tint(0.0f, Color::White())
        .Tint(0.25f, Color::Hex(0xFF6B6B))
        .Tint(0.5f, Color::White())
        .AnyState("Blink")
        .If("bTimerBlink")
        .Transition("Blink", "Still")
        .IfNot("bTimerBlink")
        .Build();
}

engine::AnimatorControllerPtr CheersAnimation() {
    // The clip sends two messages: StopParticle halfway, at 1.1 s, and HideCheerPanel at 2.2 s,
    // when the text has shrunk to 0. If the length changes, the last event has to move with the
    // end.
    return engine::AnimatorController::Builder("Cheers")
        .State("Cheers", 2.2f)
        .Child("Bravo")
        .Scale(0.0f, 0.2f)
        .Scale(0.4f, 1.2f, engine::Ease::OutBack)
        .Scale(1.8f, 1.0f)
        .Scale(2.2f, 0.0f, engine::Ease::InQuad)
        .Event(1.1f, "StopParticle")
        .Event(2.2f, "HideCheerPanel")
        .Build();
}

engine::AnimatorControllerPtr ToolMotionAnimation() {
    // The swing starts and ends at 0 degrees, so the tool stands upright again afterwards. There
    // is no trigger or transition: Clean has to be played by its name.
    return engine::AnimatorController::Builder("ToolMotion")
        .State("Idle", 0.0f)
        .State("Clean", 0.6f)
        .Rotation(0.0f, 0.0f)
        .Rotation(0.1f, 18.0f)
        .Rotation(0.2f, -18.0f)
        .Rotation(0.3f, 18.0f)
        .Rotation(0.4f, -18.0f)
        .Rotation(0.5f, 18.0f)
        .Rotation(0.6f, 0.0f)
        .Build();
}

engine::AnimatorControllerPtr HandAnimation() {
    // The hand's picture is its child, so the hint can place and tilt the hand freely.
    auto press =
        [](engine::AnimatorController::Builder & b, const char* name, float lean) -> auto& {
        return b.State(name, 0.6f, true)
            .Child("Picture")
            .Scale(0.0f, 1.0f)
            .Scale(0.3f, 0.8f)
            .Scale(0.6f, 1.0f)
            .Position(0.0f, {0.0f, 0.0f})
            .Position(0.3f, {0.0f, lean});
    };
    // `press` adds its states to this builder by reference, so what it returns can be ignored. The
    // three pressing states differ in name and in how far the hand dips. Nothing links the states,
    // so code that moves the hand plays them by name, and the names must stay as they are.
    engine::AnimatorController::Builder builder("Hand");
    builder.State("HintHand", 0.1f);
    press(builder, "HandOnTouch", -0.15f);
    press(builder, "HintHandRight", -0.25f);
    press(builder, "HintHandLeft", -0.25f);
    return builder.Default("HintHand").Build();
}

// --- pieces ------------------------------------------------------------------------------------

void BuildAnchors(engine::Engine& engine, GameObject& roomHolder, const RoomLayout& layout) {
    // Runs for both picture holders, so an anchor's name occurs twice in the scene, once under
    // "ImageBG" and once under "HelpImageBG". A search for an anchor has to begin at the right
    // holder.
    for (const AnchorSpot& spot : layout.anchors) {
        GameObject& anchor = Make(engine, spot.name, &roomHolder, spot.position);
        anchor.SetTag("ANCHOR");
    }
}

// A picture holder ("ImageBG" or "HelpImageBG"): its "BG" picture and the room's anchors, both
// stretched back to full height because the room squeezes the holder to 0.8.
GameObject& BuildPictureHolder(engine::Engine& engine, const std::string& name, int room,
                               const std::string& layer, int order, GameObject*& picture) {
    // The holder is the result, and its "BG" object comes back through `picture`, which is
    // overwritten.
    GameObject& holder = Make(engine, name, nullptr);
    picture = &Make(engine, "BG", &holder);
    // 0.8 x 1.25 = 1. The correction sits on the two children because the holder's own scale is
    // the one the room changes.
    picture->transform().SetLocalScale({1.0f, 1.25f});
    Draw(*picture, "BGCompressed/Room" + std::to_string(room), layer, order);
    GameObject& roomHolder = Make(engine, "Room" + std::to_string(room), &holder);
    roomHolder.transform().SetLocalScale({1.0f, 1.25f});
    BuildAnchors(engine, roomHolder, LayoutOf(room));
    return holder;
}

GameObject& BuildPopUp(engine::Engine& engine, GameObject& popUps, const std::string& name,
                       const std::string& title, const std::string& emoji) {
    GameObject& popUp = Make(engine, name, &popUps);
    GameObject& dim = Make(engine, "Dim", &popUp);
    Draw(dim, "House/Dim", "POPUP", 0).transform().SetLocalScale({1.0f, 1.0f});
    dim.transform().SetLocalScale({1.0f, 1.0f});
    // The box is larger than the panel, so touches beside the panel land on the dim and not on the
    // room behind it.
    Touchable(dim, {18.0f, 10.0f});
    GameObject& holder = Make(engine, "AnimationHolder", &popUp);
    GameObject& body = Make(engine, "Body", &holder);
    // 1000 by 640 pixels at 108 per unit are about 9.26 by 5.93 units, so the header at 2.0 and
    // the buttons at -1.7 lie inside the half height of 2.96.
    Draw(body, "House/Panel", "POPUP", 1);
    GameObject& header = Make(engine, "HeaderHolder", &body, {0.0f, 2.0f});
    Label(Make(engine, "TextHeader", &header), title, 76, palette::kTextDark, "POPUP", 3)
        .outlineWidth = 0.0f;
    GameObject& content = Make(engine, "ContentHolder", &body, {0.0f, 0.4f});
    if (!emoji.empty()) {
        GameObject& picture = Make(engine, "Picture", &content);
        auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
        engine::SpriteOptions options;
        options.pixelsPerUnit = 100.0f;
        renderer.sprite =
            engine::MakeSprite(std::make_shared<engine::Picture>(engine::EmojiPicture(emoji, 150)));
        renderer.sortingLayerName = "POPUP";
        renderer.sortingOrder = 3;
    }
    GameObject& textBg = Make(engine, "TextBG", &content, {0.0f, -0.2f});
    Label(Make(engine, "TextMessage", &textBg), "", 48, palette::kTextDark, "POPUP", 3)
        .outlineWidth = 0.0f;
    Make(engine, "ButtonsHolder", &body, {0.0f, -1.7f});
    // Pop-ups start closed. Buttons can still be added afterwards, because PopUpButton goes down
    // from the pop-up's own transform.
    popUp.SetActive(false);
    return popUp;
}

GameObject& PopUpButton(engine::Engine& engine, GameObject& popUp, const std::string& name, float x,
                        const std::string& icon, GameObject& target, const std::string& operation) {
    // The path repeats the names given in BuildPopUp and the result is used unchecked, so renaming
    // an object there without changing this path ends in a null dereference.
    GameObject* buttons =
        &popUp.transform().Find("AnimationHolder/Body/ButtonsHolder")->gameObject();
    GameObject& button = RoundButton(engine, name, buttons, {x, 0.0f}, icon, target, operation,
                                     "POPUP", 5, "House/Wide");
    // RoundButton made a box for a round face; the wide one is 300 / 108, about 2.78 units, so the
    // box grows to 2.6. Buttons 3.0 apart still do not overlap.
    button.GetComponent<engine::BoxCollider2D>()->size = {2.6f, 1.1f};
    return button;
}

GameObject& BuildTool(GameObject& root, ToolType type, const std::string& icon) {
    // The root holds the tool component, the touch box and the shadow, while the picture and its
    // animator sit on a child. So the cleaning swing tilts the picture only.
    auto& tool = root.AddComponent<CleaningTool>();
    tool.toolType = type;
    Draw(root, "House/ToolShadow", "TOOL", 0);
    Touchable(root, {1.2f, 1.2f});
    GameObject& motion = root.engine().CreateObject("Motion", &root.transform());
    Draw(motion, icon, "TOOL", 1);
    motion.AddComponent<engine::Animator>(ToolMotionAnimation());
    return root;
}

void RegisterItemTemplates(engine::Engine& engine) {
    for (int room = 1; room <= 8; ++room) {
        // A row yields its item's name, the name of its finished look and the alternatives listed
        // in PREFAB2: with two alternatives, four names. Repeated names are not filtered out.
        std::vector<std::string> names;
        for (const auto& [key, row] : *ItemsData::Room(room)) {
            names.push_back(ItemNameOfKey(key));
            names.push_back(FinishedLookName(ItemNameOfKey(key)));
            for (const std::string& alternative : SplitList(row.PREFAB2)) {
                names.push_back(alternative);
            }
        }
        for (const std::string& name : names) {
            const std::string sprite = ItemSpritePath(room, name);
            // The factory runs when an item is created, long after these loops have ended, so it
            // copies `sprite` and `name`. The room is part of the key, so two rooms can use one
            // name for different pictures.
            engine.templates().Register(
                "Items/Room" + std::to_string(room) + "/" + name, [sprite, name](GameObject& root) {
                    const bool hanging = name == "Chandelier";
                    GameObject* picture = &root;
                    if (hanging) {
                        // The lamp hangs from a child of the same name, which the hint looks for.
                        picture = &root.engine().CreateObject("Chandelier", &root.transform());
                    }
                    auto& renderer = picture->AddComponent<engine::SpriteRenderer>();
                    renderer.sprite = SpriteAt(sprite);
                    // Kept when there is no sprite for the name: the item still exists, with a
                    // touch box of only 0.018 units.
                    Vec2 size{0.02f, 0.02f};
                    if (renderer.sprite) {
                        size = renderer.sprite->WorldSize();
                    }
                    if (hanging) {
                        // The invisible picture is about 17.8 units wide, but it has no part in
                        // the touch box: `size` was taken from the lamp's own sprite on the child.
                        root.AddComponent<engine::SpriteRenderer>().sprite =
                            SpriteAt("House/Clear");
                    }
                    auto& collider = root.AddComponent<engine::BoxCollider2D>();
                    // Slightly smaller than the picture, so close neighbours overlap less: a
                    // sprite of 2.0 by 1.0 gets a box of 1.8 by 0.9.
                    collider.size = size * 0.9f;
                    root.AddComponent<Item>();
                });
        }
    }
}

void RegisterToolTemplates(engine::Engine& engine) {
    engine.templates().Register("Prefabs/Tools/Duster", [](GameObject& root) {
        BuildTool(root, ToolType::duster, "House/Duster");
    });
    engine.templates().Register("Prefabs/Tools/Brush", [](GameObject& root) {
        BuildTool(root, ToolType::brush, "House/Brush");
    });
    engine.templates().Register("Prefabs/Tools/Sponge", [](GameObject& root) {
        BuildTool(root, ToolType::sponge, "House/Sponge");
    });
    engine.templates().Register("Prefabs/Effects/TaskBurst", [](GameObject& root) {
        Draw(root, "House/Burst", "TOOL", 5);
        root.AddComponent<BurstFade>();
    });
}

}  // namespace

// --- the scene ---------------------------------------------------------------------------------

void BuildRoomScene(engine::Engine& engine) {
    // A selection outside 1 to 8, such as 0 or 9, builds room 1. Use `room` from here on: it keeps
    // the index `room - 1` below within the eight bins.
    const int room =
        RoomScene::selectedRoom >= 1 && RoomScene::selectedRoom <= 8 ? RoomScene::selectedRoom : 1;
    // Listed from back to front: carried things pass over the room, tools over those, then the
    // overlay and the pop-ups. The order numbers count only within one layer.
    engine.GetSystem<engine::RenderSystem>().SetSortingLayers(
        {"Default", "HINT", "MOVE", "TOOL", "UI", "POPUP"});
    // Has to come before the bin asks for the number of "Trash" below.
    for (const char* layer : {"Trash", "Tool1Interact", "Tool2Interact", "Tool3Interact"}) {
        engine.layers().Ensure(layer);
    }

    GameObject& cameraObject = Make(engine, "Main Camera", nullptr);
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().backgroundColor = Color::Hex(0xFFF6E0);
    // The controller sits on the camera object, which is therefore the target of the buttons made
    // below; their operation strings are messages to it.
    auto& scene = cameraObject.AddComponent<RoomScene>();
    auto& timer = cameraObject.AddComponent<GameTimer>();

    GameObject* levelPicture = nullptr;
    GameObject* hintPicture = nullptr;
    BuildPictureHolder(engine, "ImageBG", room, "Default", -100, levelPicture);
    GameObject& hintLayer =
        BuildPictureHolder(engine, "HelpImageBG", room, "HINT", -1, hintPicture);
    // The two differ: LevelBg is the picture alone, HintBg the whole holder with its anchors.
    scene.LevelBg = levelPicture;
    scene.HintBg = &hintLayer;

    GameObject& border = Make(engine, "TopLeftBorder", nullptr, {kRoomLeft, kRoomTop});
    (void)border;

    // The rubbish bin of this room; the hint looks it up by room.
    GameObject& bin = Make(engine, "Trash" + std::to_string(room), nullptr, kBinPosition);
    bin.SetLayer(engine.layers().NameToLayer("Trash"));
    Draw(bin, "House/Bin", "Default", 5);
    Touchable(bin, {1.3f, 1.4f});
    // Eight entries with one filled: in room 3 that is index 2, and the others stay null, so only
    // the current room's entry may be used.
    scene.garbagetransforms.assign(8, nullptr);
    scene.garbagetransforms[static_cast<std::size_t>(room - 1)] = &bin;

    // Tool panel on the right.
    GameObject& panel = Make(engine, "ToolPanel", nullptr, {7.95f, 0.2f});
    Draw(panel, "House/ToolPanel", "TOOL", -10);
    const char* masks[] = {"Tool01Mask", "Tool02Mask", "Tool03Mask"};
    // The slots stand at 1.9, 0.15 and -1.6 within the panel; the panel itself is at 0.2, which
    // puts them at 2.1, 0.35 and -1.4 in the scene.
    for (int slot = 0; slot < 3; ++slot) {
        GameObject& holder = Make(engine, "ToolSlot" + std::to_string(slot + 1), &panel,
                                  {0.0f, 1.9f - 1.75f * static_cast<float>(slot)});
        Draw(holder, "House/Slot", "TOOL", -9);
        GameObject& mask = Make(engine, masks[slot], &holder);
        Draw(mask, "House/SlotMask", "TOOL", -8);
        GameObject& inactive = Make(engine, "toolInactive", &holder, {0.35f, -0.35f});
        Draw(inactive, "House/Inactive", "TOOL", 8);
        // The check mark lies over a tool, whose pictures use orders 0 and 1, and is off at the
        // start.
        inactive.SetActive(false);
    }
    Make(engine, "ActiveTool", nullptr);

    GameObject& glow = Make(engine, "GLOW", nullptr);
    auto& glowImage = Draw(glow, "House/Glow", "MOVE", 9);
    // Only the renderer is switched off. The object stays active, so its Glow component is not
    // disabled with the picture.
    glowImage.SetEnabled(false);
    glow.AddComponent<Glow>().imgGlow = &glowImage;

    // Top bar: pause and options on the left, the clock in the middle, the task counter right.
    GameObject& overlay = Make(engine, "Overlay", nullptr);
    RoundButton(engine, "BtnPause", &overlay, {-8.2f, 4.4f}, "House/IconPause", cameraObject,
                "btnPauseClick");
    GameObject& menuButton = RoundButton(engine, "BtnMenu", &overlay, {-7.0f, 4.4f},
                                         "House/IconMenu", cameraObject, "btnMenuClick");
    scene.BtnMenuBG = &menuButton;
    GameObject& options = Make(engine, "MoreOptionsMenu", &overlay, {-7.0f, 3.2f});
    options.AddComponent<engine::Animator>(OptionsMenuAnimation());
    scene.animMoreOptionsMenu = &options;
    GameObject& optionButtons = Make(engine, "Buttons", &options);
    GameObject& soundButton =
        RoundButton(engine, "BtnSound", &optionButtons, {0.0f, 0.0f}, "House/IconSoundOn",
                    cameraObject, "btnSoundClick", "UI", 20, "House/RoundBlue");
    scene.BtnSoundIcon = &soundButton.transform().Find("Icon")->gameObject();
    RoundButton(engine, "BtnHome", &optionButtons, {0.0f, -1.2f}, "House/IconHome", cameraObject,
                "btnHomeClick", "UI", 20, "House/RoundBlue");
    GameObject& moreApps =
        RoundButton(engine, "BtnMoreApps", &optionButtons, {0.0f, -2.4f}, "House/IconMore",
                    cameraObject, "btnMoreAppsClick", "UI", 20, "House/RoundBlue");
    // Hidden while there are no games to show in its pop-up.
    cameraObject.AddComponent<MoreGamesButton>().button = &moreApps;
    // Agrees with the menu's Hidden state, so the buttons are off from the start, before the
    // animator has run.
    optionButtons.SetActive(false);
    GameObject& soundOn = Make(engine, "SoundOn", &overlay);
    // Neither of these two draws anything, as their renderers are off; the controller gets them as
    // holders of the two sound icons.
    Draw(soundOn, "House/IconSoundOn", "UI", 0).SetEnabled(false);
    GameObject& soundOff = Make(engine, "SoundOff", &overlay);
    Draw(soundOff, "House/IconSoundOff", "UI", 0).SetEnabled(false);
    scene.SoundOn = &soundOn;
    scene.SoundOff = &soundOff;

    GameObject& clock = Make(engine, "TimerBar", &overlay, {-0.8f, 4.45f});
    Draw(clock, "House/TopBar", "UI", 0).transform().SetLocalScale({0.6f, 1.0f});
    clock.transform().SetLocalScale({1.0f, 1.0f});
    Draw(Make(engine, "Clock", &clock, {-0.85f, 0.0f}), "House/IconClock", "UI", 1);
    GameObject& timeText = Make(engine, "TimeLeft", &clock, {0.35f, 0.0f});
    Label(timeText, "0:00", 64, Color::White(), "UI", 2);
    // The animator is on the text and not on the bar, so blinking scales and tints the digits and
    // leaves the clock icon still.
    timeText.AddComponent<engine::Animator>(TimerAnimation());
    timer.txtTimeLeft = &timeText;
    timer.animTimeLeft = &timeText;

    GameObject& tasks = Make(engine, "TaskCounter", &overlay, {4.3f, 4.45f});
    Draw(tasks, "House/TopBar", "UI", 0);
    // Here the animator is on the bar, so a bounce carries the icon and both numbers, its
    // children, along.
    tasks.AddComponent<engine::Animator>(TaskCounterAnimation());
    Draw(Make(engine, "Icon", &tasks, {-1.6f, 0.0f}), "House/IconTasks", "UI", 1);
    GameObject& done = Make(engine, "txtCompletedTasks", &tasks, {-0.45f, 0.0f});
    Label(done, "0", 64, Color::Hex(0x5CCB5F), "UI", 2);
    Label(Make(engine, "Slash", &tasks, {0.35f, 0.0f}), "/", 64, Color::White(), "UI", 2);
    GameObject& all = Make(engine, "txtAllTasks", &tasks, {1.1f, 0.0f});
    Label(all, "0", 64, Color::White(), "UI", 2);
    scene.animTasks = &tasks;
    scene.txtCompletedTasks = &done;
    scene.txtAllTasks = &all;

    GameObject& hintButton =
        RoundButton(engine, "BtnHint", &overlay, {7.95f, 4.4f}, "House/IconHint", cameraObject,
                    "ShowHint", "UI", 10, "House/RoundBlue");
    scene.btnHintsLeft = &hintButton;
    scene.imgHintsLeft = &hintButton.transform().Find("Icon")->gameObject();
    GameObject& hintsText = Make(engine, "txtHintsLeft", &hintButton, {0.42f, -0.4f});
    Label(hintsText, "3", 40, Color::White(), "UI", 12);
    scene.txtHintsLeft = &hintsText;

    GameObject& hand = Make(engine, "HintHand", nullptr);
    // Order -1 in the pop-up layer puts the hand over the overlay's buttons but under the dim of
    // an open pop-up, which has order 0.
    Draw(Make(engine, "Picture", &hand, {0.0f, -0.35f}), "House/Hand", "POPUP", -1);
    hand.AddComponent<HandMovementOnHint>();
    hand.AddComponent<engine::Animator>(HandAnimation());
    scene.hintHand = &hand;
    GameObject& target = Make(engine, "HintTarget", nullptr);
    // Drawn in the room's own layer, so carried things, tools and the overlay pass over the ring.
    Draw(target, "House/HintTarget", "Default", kHintRingOrder);
    target.AddComponent<HintRing>();
    scene.hintObjectTarget = &target;

    // Task particles fly from a finished task to the counter.
    GameObject& particles = Make(engine, "TaskParticles", nullptr);
    auto& controller = particles.AddComponent<ParticlesController>();
    // Pointers to the controller's three references let the loop below fill them; a fourth system
    // would need an entry here and a higher loop limit.
    engine::Ref<GameObject>* systems[] = {&controller.PS1, &controller.PS2, &controller.PS3};
    for (int i = 0; i < 3; ++i) {
        GameObject& system = Make(engine, "PS" + std::to_string(i + 1), &particles);
        Draw(system, "House/Star", "TOOL", 6);
        *systems[i] = &system;
    }
    scene.psController = &controller;
    // Must equal the key under which RegisterToolTemplates stores the burst.
    scene.particleEffect = "Prefabs/Effects/TaskBurst";

    GameObject& cheers = Make(engine, "CheersPanel", nullptr, {-0.8f, 0.5f});
    auto& effect = cheers.AddComponent<CheersEffect>();
    GameObject& confetti = Make(engine, "Confetti", &cheers, {0.0f, 1.2f});
    Draw(confetti, "House/Confetti", "UI", 30);
    effect.particle = &confetti;
    GameObject& bravo = Make(engine, "Bravo", &cheers);
    Label(bravo, "Bravo!", 150, Color::Hex(0xFFD23F), "UI", 31).outlineWidth = 8.0f;
    cheers.AddComponent<engine::Animator>(CheersAnimation());
    // Built hidden, so that the cheer does not play when the room loads; the clip's last event
    // asks for it to be hidden again.
    cheers.SetActive(false);
    scene.cheersPanel = &cheers;

    // Pop-ups.
    GameObject& popUps = Make(engine, "PopUps", nullptr);
    // Three buttons stand at -3, 0 and 3: the outer edge is 3 + 1.39 = 4.39, inside the panel's
    // half width of 4.63. Pairs stand at -1.6 and 1.6.
    GameObject& pause = BuildPopUp(engine, popUps, "PopUpPause", "Pause", "⏸️");
    PopUpButton(engine, pause, "ButtonHome", -3.0f, "House/IconHome", cameraObject, "btnHomeClick");
    PopUpButton(engine, pause, "ButtonResume", 0.0f, "House/IconPlay", cameraObject,
                "btnResumeGameClick");
    PopUpButton(engine, pause, "ButtonReplay", 3.0f, "House/IconReplay", cameraObject,
                "btnReplayClick");
    scene.PopUpPause = &pause;

    GameObject& completed = BuildPopUp(engine, popUps, "PopUpLevelCompleted", "All clean!", "🌟");
    PopUpButton(engine, completed, "ButtonHome", -3.0f, "House/IconHome", cameraObject,
                "btnHomeClick");
    scene.reloadBtn = &PopUpButton(engine, completed, "ButtonReplay", 0.0f, "House/IconReplay",
                                   cameraObject, "btnReplayClick");
    scene.nextLevelBtn = &PopUpButton(engine, completed, "ButtonNext", 3.0f, "House/IconNext",
                                      cameraObject, "btnNextLevelClick");
    scene.PopUpLevelCompleted = &completed;

    GameObject& failed = BuildPopUp(engine, popUps, "PopUpLevelFailed", "Time is up!", "⏰");
    PopUpButton(engine, failed, "ButtonHome", -1.6f, "House/IconHome", cameraObject,
                "btnHomeClick");
    PopUpButton(engine, failed, "ButtonReplay", 1.6f, "House/IconReplay", cameraObject,
                "btnReplayClick");
    scene.PopUpLevelFailed = &failed;

    GameObject& video = BuildPopUp(engine, popUps, "PopUpWatchVideoForTime", "More time?", "🎬");
    PopUpButton(engine, video, "ButtonNoThanks", -1.6f, "House/IconNo", cameraObject,
                "btnTimeNoThanksClick");
    PopUpButton(engine, video, "ButtonWatch", 1.6f, "House/IconVideo", cameraObject,
                "btnWatchVideoTime");
    scene.PopUpWatchVideoForTime = &video;

    // The title is empty on purpose of layout only: an empty label draws nothing, so the picture
    // and the message remain.
    GameObject& notAvailable = BuildPopUp(engine, popUps, "PopUpVideoNotAvailable", "", "📺");
    PopUpButton(engine, notAvailable, "ButtonOk", 0.0f, "House/IconOk", cameraObject,
                "btnClosePopUpVideoNotAvailable");
    scene.PopUpVideoNotAvailable = &notAvailable;

    GameObject& more = BuildPopUp(engine, popUps, "PopUpCrossPromotion", "More games", "🎮");
    PopUpButton(engine, more, "ButtonClose", 0.0f, "House/IconNo", cameraObject,
                "btnCloseMoreAppsClick");
    scene.PopUpCrossPromotion = &more;

    BuildTutorialOverlay(engine, cameraObject, room, &hintButton);

    BuildTutorialOverlay(engine, cameraObject, room, &hintButton);
    EnsureSoundManager(engine);

    // Last, so that it lies over everything while it blocks.
    GameObject& blocker = Make(engine, "ForegroundBlockAll", nullptr);
    Draw(blocker, "House/Clear", "POPUP", 100).transform().SetLocalScale({1.0f, 1.0f});
    Touchable(blocker, {18.0f, 10.0f});
    // Blocking is off by default and Awake applies that, so the room starts open to touches
    // although this box of 18 by 10 units lies over it.
    blocker.AddComponent<InputBlocker>();
    scene.BlockAll = &blocker;
}

void RegisterHouseRoomContent(engine::Engine& engine) {
    // Sprites come first: the templates and the scene builder look them up by path when they
    // create objects, so this whole function has to run before the scene is built. The templates
    // belong to the given engine and are registered again for another one.
    RegisterRoomSprites();
    RegisterOverlaySprites();
    RegisterItemTemplates(engine);
    RegisterToolTemplates(engine);
}
