// The scene "Room": the room picture with its anchors, the hint layer, the tools and the bin (world
// sprites), and the canvas with the overlay (timer, task counter, buttons), the success panel, the
// pop-ups shown through the house menu manager and the room's input blocker, wired to the room
// controller.
#include "house/room/scenes/room_scene_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "house/house_content.h"
#include "house/room/burst_fade.h"
#include "house/room/cheers_effect.h"
#include "house/room/cleaning_tool.h"
#include "house/room/game_timer.h"
#include "house/room/glow.h"
#include "house/room/hand_movement_on_hint.h"
#include "house/room/hint_ring.h"
#include "house/room/item.h"
#include "house/room/items_data.h"
#include "house/room/particles_controller.h"
#include "house/room/room_scene.h"
#include "house/room/scenes/item_looks.h"
#include "house/room/scenes/reward_art.h"
#include "house/room/scenes/room_layouts.h"
#include "house/room/scenes/room_pictures.h"
#include "house/scenes/sounds.h"
#include "house/tutorial/scenes/tutorial_overlay.h"
#include "kit/more_games_button.h"
#include "kit/more_games_pop_up.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/sounds.h"
#include "kit/scenes/template_art.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/render/art_kit.h"
#include "platform/render/camera.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace palette = engine::palette;

// --- world sprites -------------------------------------------------------------------------

void RegisterWorldSprites(engine::Engine& engine) {
    // World size follows from pixels divided by pixels per unit: the bin's 180 px at 120 per unit
    // makes 1.5 world units, and the 140 px brush at 100 per unit makes 1.4. To resize a sprite in
    // the room, change either number.
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    auto emoji = [&](const std::string& path, const char* glyph, int px, float ppu) {
        engine::SpriteOptions options;
        options.pixelsPerUnit = ppu;
        library.Register(path, engine::EmojiRecipe(glyph, px, {}, options));
    };
    // The recipes passed in capture nothing, so they can run at any time after this function has
    // returned. Pictures use the room background's 108 pixels per unit unless the call gives
    // another value.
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
    // Eight fully transparent pixels at 0.45 pixels per unit cover about 17.8 world units a side,
    // so a tiny picture gives a very large sprite that shows nothing.
    picture(
        "House/Clear",
        [] {
            return engine::Picture(8, 8, engine::Rgba8{0, 0, 0, 0});
        },
        0.45f);
    picture("House/HintTarget", [] {
        // A ring, never a disc: what it points at stays in sight inside it. Gold with a white
        // inner rim, soft at its edges.
        constexpr int kSize = 140;
        // The ring is worked out pixel by pixel from the distance d to the centre at 69.5. It
        // covers d from 52 to 68, white up to 56 and gold beyond.
        engine::Picture ring(kSize, kSize);
        const float centre = (kSize - 1) * 0.5f;
        const engine::Rgba8 gold = engine::Rgba8::From(Color::Hex(0xFFD23F));
        const engine::Rgba8 white = engine::Rgba8::From(Color::White());
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float d = std::hypot(x - centre, y - centre);
                // Each edge fades over one pixel: the outer one is full at d = 67 and gone at 68,
                // the inner one is gone at 52 and full at 53. At d = 67.5 outer is 0.5 and inner
                // is 1, so coverage is 0.5 and the alpha becomes 127.
                const float outer = std::clamp(68.0f - d, 0.0f, 1.0f);
                const float inner = std::clamp(d - 52.0f, 0.0f, 1.0f);
                const float coverage = std::min(outer, inner);
                // Pixels in the hole and outside the ring are not written at all, so they stay as
                // the new picture has them.
                if (coverage <= 0.0f) {
                    continue;
                }
                // Only the alpha carries the soft edge; the colour itself stays pure white or
                // gold.
                engine::Rgba8 pixel = d < 56.0f ? white : gold;
                pixel.a = static_cast<std::uint8_t>(coverage * 255.0f);
                ring.Set(x, y, pixel);
            }
        }
        return ring;
    });
    emoji("House/Bin", "🗑️", 180, 120.0f);
    emoji("House/Hand", "👆", 140, 120.0f);
    emoji("House/Burst", "✨", 140, 110.0f);
    emoji("House/Star", "⭐", 120, 100.0f);
    emoji("House/Duster", "🪶", 140, 100.0f);
    emoji("House/Brush", "🧹", 140, 100.0f);
    emoji("House/Sponge", "🧽", 140, 100.0f);
}

// Finds a registered sprite by its path. The lookup happens when a scene piece or template is
// built, so the sprites have to be registered before that.
engine::SpritePtr SpriteAt(engine::Engine& engine, const std::string& path) {
    return engine::SpriteLibrary::Of(engine).Get(path);
}

// --- animations --------------------------------------------------------------------------------

engine::AnimatorControllerPtr TaskCounterAnimation() {
    // "Bounce" plays to its end and drops back to "Idle". "AllDone" has no transition out, so the
    // counter stays enlarged at 1.15 once all tasks are done. Both start from any state, so a
    // second finished task can restart the bounce without waiting for the first.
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

// The animator sits on the menu's holder and drives its child "Buttons", which must keep that
// name. Showing switches the child on first and then unfolds it from 0.2 of its height; hiding
// folds it in 0.2 seconds and switches it off only at the end, so the folding can be seen.
engine::AnimatorControllerPtr OptionsMenuAnimation() {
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

// Blinking follows a bool rather than a trigger, so it goes on as long as the flag is set and
// returns to "Still" when it is cleared. The loop begins and ends at scale 1 and white, so it
// repeats without a jump.
engine::AnimatorControllerPtr TimerAnimation() {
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

// One state of 2.2 seconds and no parameters. The text pops in, holds, and shrinks to nothing at
// 2.2, the moment "HideCheerPanel" fires, so the panel goes when there is no text left to see. The
// confetti gets its stop event halfway, at 1.1. The child name "Bravo" must match the label in
// BuildCheersPanel.
engine::AnimatorControllerPtr CheersAnimation() {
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

// A wiggle of 18 degrees to either side that ends at 0, leaving the tool upright. The controller
// has no parameters or transitions, so "Clean" has to be started by its name.
engine::AnimatorControllerPtr ToolMotionAnimation() {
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

// One resting state and three looping presses, without triggers or transitions: whoever moves the
// hand picks the state by name. A press shrinks the picture to 0.8 at 0.3 seconds and restores it
// at 0.6, so the scale loops smoothly.
engine::AnimatorControllerPtr HandAnimation() {
    // The hand's picture is its child, so the hint can place and tilt the hand freely.
    auto press =
        [](engine::AnimatorController::Builder & b, const char* name, float lean) -> auto& {
        // The lean is how far the picture travels along y by the middle of the press; the negative
        // values used below move it down.
        return b.State(name, 0.6f, true)
            .Child("Picture")
            .Scale(0.0f, 1.0f)
            .Scale(0.3f, 0.8f)
            .Scale(0.6f, 1.0f)
            .Position(0.0f, {0.0f, 0.0f})
            .Position(0.3f, {0.0f, lean});
    };
    // The builder is a named variable, not one long chain, because the press helper takes it by
    // reference and adds a state to it on each call.
    engine::AnimatorController::Builder builder("Hand");
    builder.State("HintHand", 0.1f);
    press(builder, "HandOnTouch", -0.15f);
    press(builder, "HintHandRight", -0.25f);
    press(builder, "HintHandLeft", -0.25f);
    return builder.Default("HintHand").Decorative().Build();
}

// --- world pieces -----------------------------------------------------------------------------

GameObject& Sprite(engine::Engine& engine, WorldSpriteDef def, const std::string& sprite) {
    // The definition is taken by value so that its sprite can be filled in here; a sprite already
    // set by the caller is replaced.
    def.sprite = SpriteAt(engine, sprite);
    return BuildWorldSprite(engine, def);
}

// Anchors are children of the room holder, so their positions are in its local space and follow
// its scale. Both picture holders get a full set, so each anchor name and the "ANCHOR" tag occur
// twice in the scene; a search has to start from the right holder.
void BuildAnchors(engine::Engine& engine, GameObject& roomHolder, const RoomLayout& layout) {
    for (const AnchorSpot& spot : layout.anchors) {
        BuildWorldSprite(engine,
                         {.name = spot.name, .parent = &roomHolder, .position = spot.position})
            .SetTag("ANCHOR");
    }
}

// Plain pointers to objects that live in the engine's scene; the struct does not own them.
struct PictureHolder {
    GameObject* holder = nullptr;
    GameObject* picture = nullptr;  // its "BG"
};

// A picture holder ("ImageBG" or "HelpImageBG"): its "BG" picture and the room's anchors, both
// stretched back to full height because the room squeezes the holder to 0.8.
PictureHolder BuildPictureHolder(engine::Engine& engine, const std::string& name, int room,
                                 const std::string& layer, int order) {
    // The same name serves twice: as the last part of the picture's path and as the name of the
    // object that holds the anchors.
    const std::string roomName = "Room" + std::to_string(room);
    GameObject& holder = BuildWorldSprite(engine, {.name = name});
    GameObject& picture =
        Sprite(engine, {.name = "BG", .parent = &holder, .layer = layer, .order = order},
               "BGCompressed/" + roomName);
    // The factor cancels the holder's squeeze: 0.8 * 1.25 = 1. If the squeeze changes, both this
    // scale and the anchors' scale below must change with it, or the anchors drift off the painted
    // room.
    picture.transform().SetLocalScale({1.0f, 1.25f});
    // The anchors hang beside "BG", not under it, with the same scale, so they line up with the
    // picture although neither is the other's parent.
    GameObject& roomHolder = BuildWorldSprite(engine, {.name = roomName, .parent = &holder});
    roomHolder.transform().SetLocalScale({1.0f, 1.25f});
    BuildAnchors(engine, roomHolder, LayoutOf(room));
    return {&holder, &picture};
}

// Fills the root object of a tool template. The shadow and the touch box sit on the root while the
// picture sits on the child "Motion", which carries the animator. The cleaning wiggle therefore
// turns only the picture, and the area that reacts to touch stays still.
GameObject& BuildTool(GameObject& root, ToolType type, const std::string& icon) {
    auto& tool = root.AddComponent<CleaningTool>();
    tool.toolType = type;
    auto& shadow = root.AddComponent<engine::SpriteRenderer>();
    shadow.sprite = SpriteAt(root.engine(), "House/ToolShadow");
    shadow.sortingLayerName = "TOOL";
    root.AddComponent<engine::BoxCollider2D>().size = {1.2f, 1.2f};
    GameObject& motion = Sprite(
        root.engine(), {.name = "Motion", .parent = &root, .layer = "TOOL", .order = 1}, icon);
    motion.AddComponent<engine::Animator>(ToolMotionAnimation());
    return root;
}

// Registers one template per look, under "Items/Room<n>/<name>". Each row of a room's data gives
// the item itself, its finished look and any alternatives listed in PREFAB2. This covers all eight
// rooms, whichever one is opened.
void RegisterItemTemplates(engine::Engine& engine) {
    for (int room = 1; room <= 8; ++room) {
        std::vector<std::string> names;
        // Data must exist for every room from 1 to 8, since the result is dereferenced straight
        // away.
        for (const auto& [key, row] : *ItemsData::Room(room)) {
            names.push_back(ItemNameOfKey(key));
            names.push_back(FinishedLookName(ItemNameOfKey(key)));
            for (const std::string& alternative : SplitList(row.PREFAB2)) {
                names.push_back(alternative);
            }
        }
        for (const std::string& name : names) {
            // The path is worked out now and copied into the recipe together with the name,
            // because the recipe runs long after these loop variables are gone. A name listed
            // twice in a room yields the same recipe both times.
            const std::string sprite = ItemSpritePath(room, name);
            engine.templates().Register(
                "Items/Room" + std::to_string(room) + "/" + name, [sprite, name](GameObject& root) {
                    const bool hanging = name == "Chandelier";
                    // The picture normally goes on the root itself; only the chandelier moves it
                    // to a child. The collider and the Item stay on the root in both cases.
                    GameObject* picture = &root;
                    if (hanging) {
                        // The lamp hangs from a child of the same name, which the hint looks for.
                        picture = &root.engine().CreateObject("Chandelier", &root.transform());
                    }
                    auto& renderer = picture->AddComponent<engine::SpriteRenderer>();
                    renderer.sprite = SpriteAt(root.engine(), sprite);
                    // Without a sprite there is no size to read, so the collider falls back to a
                    // tiny box, 0.018 units a side after the factor below, instead of an undefined
                    // or empty one.
                    Vec2 size{0.02f, 0.02f};
                    if (renderer.sprite) {
                        size = renderer.sprite->WorldSize();
                    }
                    // Only the hanging lamp needs this extra renderer. For other items the picture
                    // is the root, which already has one, and a second would compete with it.
                    if (hanging) {
                        // The holder's renderer carries the item's order and tint and draws
                        // nothing.
                        root.AddComponent<engine::SpriteRenderer>();
                    }
                    auto& collider = root.AddComponent<engine::BoxCollider2D>();
                    // The touch box is a tenth smaller than the picture: a sprite 2 units wide
                    // reacts over 1.8, which trims the edges where neighbouring items may overlap.
                    collider.size = size * 0.9f;
                    root.AddComponent<Item>();
                });
        }
    }
}

// Registers the three tools and the burst shown for a task. The tools differ only in their type
// and picture; BuildTool does the rest. The burst's path is also stored in the room controller by
// BuildRoomWorld, so the two strings must stay equal.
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
        auto& renderer = root.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = SpriteAt(root.engine(), "House/Burst");
        renderer.sortingLayerName = "TOOL";
        // Order 5 puts the burst above a tool's picture at order 1 and just under the task stars
        // at order 6, all on the "TOOL" layer.
        renderer.sortingOrder = 5;
        root.AddComponent<BurstFade>();
    });
}

// The room picture, the hint layer, the bin, the tool panel with its three slots, the glow, the
// hint hand and target, and the task particles: everything the child touches or sees in the room.
void BuildRoomWorld(engine::Engine& engine, RoomScene& scene, int room) {
    // The room is painted twice: once at the very back for play, and once on the "HINT" layer,
    // which is drawn over all of "Default". The second copy can thus cover the room's ordinary
    // sprites, leaving "MOVE" and the layers after it on top.
    const PictureHolder level = BuildPictureHolder(engine, "ImageBG", room, "Default", -100);
    const PictureHolder hint = BuildPictureHolder(engine, "HelpImageBG", room, "HINT", -1);
    // The controller gets different parts of the two: the "BG" picture of the play copy, but the
    // whole holder of the hint copy, including its anchors.
    scene.LevelBg = level.picture;
    scene.HintBg = hint.holder;
    // An object without a sprite that only marks the room's top left corner.
    BuildWorldSprite(engine, {.name = "TopLeftBorder", .position = {kRoomLeft, kRoomTop}});

    // The rubbish bin of this room; the hint looks it up by room.
    GameObject& bin = Sprite(engine,
                             {.name = "Trash" + std::to_string(room),
                              .position = kBinPosition,
                              .order = 5,
                              .touchSize = {1.3f, 1.4f}},
                             "House/Bin");
    // This is the object layer, which is separate from the sorting layer used for drawing.
    // BuildRoomScene ensures that the name exists before this runs.
    bin.SetLayer(engine.layers().NameToLayer("Trash"));
    // The list always has eight entries and only the open room's one is filled: room 3 puts its
    // bin at index 2 and leaves the other seven null. Readers must index by room - 1, and the room
    // number must already be within 1 to 8.
    scene.garbagetransforms.assign(8, nullptr);
    scene.garbagetransforms[static_cast<std::size_t>(room - 1)] = &bin;

    GameObject& panel = Sprite(
        engine, {.name = "ToolPanel", .position = {7.95f, 0.2f}, .layer = "TOOL", .order = -10},
        "House/ToolPanel");
    const char* masks[] = {"Tool01Mask", "Tool02Mask", "Tool03Mask"};
    // Slots are placed relative to the panel at y = 1.9, 0.15 and -1.6, so from top to bottom they
    // are 1.75 apart. Moving the panel moves all three.
    for (int slot = 0; slot < 3; ++slot) {
        GameObject& holder = Sprite(engine,
                                    {.name = "ToolSlot" + std::to_string(slot + 1),
                                     .parent = &panel,
                                     .position = {0.0f, 1.9f - 1.75f * static_cast<float>(slot)},
                                     .layer = "TOOL",
                                     .order = -9},
                                    "House/Slot");
        // The orders build up a stack: panel -10, slot -9, mask -8, then the tool's picture at 1
        // and the check mark at 8. The tool thus lies on its slot and under the mark.
        Sprite(engine, {.name = masks[slot], .parent = &holder, .layer = "TOOL", .order = -8},
               "House/SlotMask");
        // All three marks share one name, so they can only be told apart through their slot. They
        // start hidden.
        Sprite(engine,
               {.name = "toolInactive",
                .parent = &holder,
                .position = {0.35f, -0.35f},
                .layer = "TOOL",
                .order = 8},
               "House/Inactive")
            .SetActive(false);
    }
    BuildWorldSprite(engine, {.name = "ActiveTool"});

    GameObject& glow = Sprite(engine, {.name = "GLOW", .layer = "MOVE", .order = 9}, "House/Glow");
    auto* glowImage = glow.GetComponent<engine::SpriteRenderer>();
    // Only the renderer is switched off, not the object, so the Glow component stays on an active
    // object and can switch its picture on through imgGlow.
    glowImage->SetEnabled(false);
    glow.AddComponent<Glow>().imgGlow = glowImage;

    // The hand is an empty object with the animator, and its picture is a child. The child's name
    // has to stay "Picture", because HandAnimation addresses it by that name.
    GameObject& hand = BuildWorldSprite(engine, {.name = "HintHand"});
    Sprite(engine,
           {.name = "Picture",
            .parent = &hand,
            .position = {0.0f, -0.35f},
            .layer = "POPUP",
            .order = -1},
           "House/Hand");
    hand.AddComponent<HandMovementOnHint>();
    hand.AddComponent<engine::Animator>(HandAnimation());
    scene.hintHand = &hand;
    GameObject& target =
        Sprite(engine, {.name = "HintTarget", .layer = "Default", .order = kHintRingOrder},
               "House/HintTarget");
    target.AddComponent<HintRing>();
    scene.hintObjectTarget = &target;

    // Task particles fly from a finished task to the counter.
    GameObject& particles = BuildWorldSprite(engine, {.name = "TaskParticles"});
    auto& controller = particles.AddComponent<ParticlesController>();
    // Pointers to the controller's three fields let one loop fill them: i = 0 builds "PS1" and
    // stores it in PS1, and so on.
    engine::Ref<GameObject>* systems[] = {&controller.PS1, &controller.PS2, &controller.PS3};
    for (int i = 0; i < 3; ++i) {
        *systems[i] = &Sprite(engine,
                              {.name = "PS" + std::to_string(i + 1),
                               .parent = &particles,
                               .layer = "TOOL",
                               .order = 6},
                              "House/Star");
    }
    scene.psController = &controller;
    // A template path, not an object: it must match the burst registered in RegisterToolTemplates.
    scene.particleEffect = "Prefabs/Effects/TaskBurst";
}

// --- canvas pieces -----------------------------------------------------------------------------

constexpr Vec2 kTopLeft{0.0f, 1.0f};
// Positions are offsets from the anchor, so pieces anchored here need a negative x to move into
// the screen, and a negative y to move down from the top edge.
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kRoundButton{150.0f, 140.0f};
// Each emoji is used both for the button's first icon and for the sprite given to the controller,
// so the icon shown at the start is the same as the one for sound on.
constexpr const char* kSoundOnEmoji = "🔊";
constexpr const char* kSoundOffEmoji = "🔇";

// The top bar: pause and the options menu (sound, map, more games) on the left, the clock in the
// middle, the task counter and the hint button on the right.
void BuildOverlay(GameObject& canvas, GameObject& camera, RoomScene& scene, GameTimer& timer) {
    // Buttons name their operation as text and send it to the camera object, which carries the
    // RoomScene. The compiler cannot check these names, so renaming an operation means changing it
    // here too.
    BuildPictureButton(canvas, {.name = "BtnPause",
                                .emoji = "⏸️",
                                .position = {95.0f, -85.0f},
                                .size = kRoundButton,
                                .anchor = kTopLeft,
                                .target = &camera,
                                .operation = "btnPauseClick"});
    scene.BtnMenuBG = &BuildPictureButton(canvas, {.name = "BtnMenu",
                                                   .emoji = "⚙️",
                                                   .position = {265.0f, -85.0f},
                                                   .size = kRoundButton,
                                                   .anchor = kTopLeft,
                                                   .target = &camera,
                                                   .operation = "btnMenuClick"});
    // A small box that only serves as the menu's origin, at the same x as the gear button, so the
    // buttons unfold right below it.
    GameObject& options = BuildUiBox(canvas, {.name = "MoreOptionsMenu",
                                              .position = {265.0f, -250.0f},
                                              .size = {10.0f, 10.0f},
                                              .anchor = kTopLeft});
    // The animator must be on this holder and not on "Buttons": the animation switches "Buttons"
    // off, and an animator there would go off with it.
    options.AddComponent<engine::Animator>(OptionsMenuAnimation());
    scene.animMoreOptionsMenu = &options;
    GameObject& buttons = BuildUiBox(options, {.name = "Buttons"});
    const struct {
        const char* name;
        const char* emoji;
        const char* operation;
    } optionButtons[] = {{"BtnSound", kSoundOnEmoji, "btnSoundClick"},
                         {"BtnHome", "🏠", "btnHomeClick"},
                         {"BtnMoreApps", "🎮", "btnMoreAppsClick"}};
    float y = 0.0f;
    // The buttons stand at y = 0, -160 and -320. At a height of 140 this leaves a gap of 20
    // between them.
    for (const auto& option : optionButtons) {
        BuildPictureButton(buttons, {.name = option.name,
                                     .emoji = option.emoji,
                                     .position = {0.0f, y},
                                     .size = kRoundButton,
                                     .color = palette::kButtonBlue,
                                     .target = &camera,
                                     .operation = option.operation});
        y -= 160.0f;
    }
    // Hidden while there are no games to show in its pop-up.
    camera.AddComponent<MoreGamesButton>().button = &RequireChild(buttons, "BtnMoreApps");
    // Starts closed, in line with the animation's default state "Hidden".
    buttons.SetActive(false);
    scene.SoundOn = EmojiSprite(canvas.engine(), kSoundOnEmoji, 256);
    scene.SoundOff = EmojiSprite(canvas.engine(), kSoundOffEmoji, 256);
    // The path depends on the name "BtnSound" in the table above and on the child "Icon" of a
    // picture button. The controller keeps the image itself so that it can swap the two sound
    // sprites.
    scene.BtnSoundIcon = RequireChild(buttons, "BtnSound/Icon").GetComponent<engine::Image>();

    GameObject& clock = BuildPicture(canvas, {.name = "TimerBar",
                                              .sprite = PanelSprite(canvas.engine()),
                                              .position = {-90.0f, -70.0f},
                                              .size = {340.0f, 115.0f},
                                              .anchor = {0.5f, 1.0f},
                                              .color = palette::kButtonPurple,
                                              .sliced = true});
    AddEmoji(clock, "Clock", "⏰", {-100.0f, 0.0f}, 90.0f);
    GameObject& timeLeft = BuildLabel(
        clock,
        {.name = "TimeLeft", .text = "0:00", .position = {45.0f, 0.0f}, .size = {200.0f, 100.0f}});
    // The animator is on the label, not on the bar, so a blinking clock pulses and reddens only
    // the digits.
    timeLeft.AddComponent<engine::Animator>(TimerAnimation());
    // Both fields point to one object because it carries the text as well as the animator.
    timer.txtTimeLeft = &timeLeft;
    timer.animTimeLeft = &timeLeft;

    GameObject& tasks = BuildPicture(canvas, {.name = "TaskCounter",
                                              .sprite = PanelSprite(canvas.engine()),
                                              .position = {-560.0f, -70.0f},
                                              .size = {440.0f, 115.0f},
                                              .anchor = kTopRight,
                                              .color = palette::kButtonPurple,
                                              .sliced = true});
    // Here the animator is on the whole bar, so the icon and both numbers bounce together.
    tasks.AddComponent<engine::Animator>(TaskCounterAnimation());
    AddEmoji(tasks, "Icon", "🧹", {-160.0f, 0.0f}, 85.0f);
    // The count of finished tasks and the total are separate labels around a fixed slash, so each
    // can be set alone and have its own colour. The zeros are only the starting text.
    scene.txtCompletedTasks = &BuildLabel(tasks, {.name = "txtCompletedTasks",
                                                  .text = "0",
                                                  .position = {-40.0f, 0.0f},
                                                  .size = {130.0f, 100.0f},
                                                  .color = Color::Hex(0x5CCB5F)});
    BuildLabel(tasks,
               {.name = "Slash", .text = "/", .position = {45.0f, 0.0f}, .size = {60.0f, 100.0f}});
    scene.txtAllTasks = &BuildLabel(
        tasks,
        {.name = "txtAllTasks", .text = "0", .position = {135.0f, 0.0f}, .size = {130.0f, 100.0f}});
    scene.animTasks = &tasks;

    GameObject& hintButton = BuildPictureButton(canvas, {.name = "BtnHint",
                                                         .emoji = "💡",
                                                         .position = {-105.0f, -85.0f},
                                                         .size = kRoundButton,
                                                         .anchor = kTopRight,
                                                         .color = palette::kButtonBlue,
                                                         .target = &camera,
                                                         .operation = "ShowHint"});
    scene.btnHintsLeft = &hintButton;
    // The icon and the number are handed over separately from the button, so the controller can
    // change each without rebuilding the button.
    scene.imgHintsLeft = &RequireChild(hintButton, "Icon");
    scene.txtHintsLeft = &BuildLabel(hintButton, {.name = "txtHintsLeft",
                                                  .text = "3",
                                                  .position = {50.0f, -45.0f},
                                                  .size = {70.0f, 60.0f},
                                                  .fontSize = 44});
}

// The success panel: confetti and a bouncing "Bravo!" with a cheer, hidden until the room is won.
void BuildCheersPanel(GameObject& canvas, RoomScene& scene) {
    // The panel is shifted left by 90, the same amount as the clock, so "Bravo!" appears centred
    // under it.
    GameObject& cheers = BuildUiBox(
        canvas, {.name = "CheersPanel", .position = {-90.0f, 55.0f}, .size = {900.0f, 600.0f}});
    auto& cheer = cheers.AddComponent<engine::AudioSource>();
    cheer.clip = engine::ClipLibrary::Of(canvas.engine()).Get("sfx/cheer");
    auto& effect = cheers.AddComponent<CheersEffect>();
    // The confetti is the object the effect acts on, apart from the text, so it can stop at 1.1
    // seconds while "Bravo!" is still showing.
    effect.particle = &AddEmoji(cheers, "Confetti", "🎉", {0.0f, 130.0f}, 300.0f);
    BuildLabel(cheers, {.name = "Bravo",
                        .text = "Bravo!",
                        .size = {900.0f, 220.0f},
                        .fontSize = 150,
                        .color = Color::Hex(0xFFD23F)});
    cheers.AddComponent<engine::Animator>(CheersAnimation());
    // Switched off last, once all its parts are in place. Its animation needs no trigger, so
    // activating the panel is what brings the cheer on.
    cheers.SetActive(false);
    scene.cheersPanel = &cheers;
}

// A room pop-up on the canvas, its buttons sending their operations to the room controller. The
// room's operations play the click themselves, so the template's buttons stay quiet.
GameObject& BuildRoomPopUp(GameObject& canvas, const PopUpOptions& options,
                           std::initializer_list<PopUpButtonDef> buttons) {
    // This is a copy, so clearing the click here leaves the parts used by other pop-ups untouched.
    // With the click left in, each press would sound twice.
    TemplateParts quiet = HouseHubParts();
    quiet.playClick = nullptr;
    GameObject& popUp = BuildPopUp(canvas, options, quiet);
    // Buttons are added in the order of the list, which is how callers set their order on the
    // pop-up.
    for (const PopUpButtonDef& button : buttons) {
        AddPopUpButton(popUp, button, quiet);
    }
    return popUp;
}

// For buttons that belong to one pop-up only, where the caller picks the look. Like the others, it
// sends its operation to the room controller on the camera.
PopUpButtonDef PlainButton(GameObject& camera, const char* name, const char* emoji,
                           const char* operation, Color color) {
    return {
        .name = name, .emoji = emoji, .color = color, .target = &camera, .operation = operation};
}

// Builds every pop-up of the room and hands each to the controller, which keeps them for later
// use. Home, replay and go come from shared helpers; answers such as "no thanks" or "ok" use
// PlainButton.
void BuildRoomPopUps(GameObject& canvas, GameObject& camera, RoomScene& scene) {
    // Home, replay and go on look the same, and stand in the same order, on every pop-up that
    // offers them: a child finds the green arrow where it was last time.
    const PopUpButtonDef home = HomeButton(camera);
    const PopUpButtonDef replay = ReplayButton(camera);
    scene.PopUpPause =
        &BuildRoomPopUp(canvas, {.name = "PopUpPause", .title = "Pause", .emoji = "😴"},
                        {home, replay, GoButton(camera, "ButtonResume", "btnResumeGameClick")});
    GameObject& completed =
        BuildRoomPopUp(canvas, {.name = "PopUpLevelCompleted", .title = "All clean!"},
                       {home, replay, GoButton(camera, "ButtonNext", "btnNextLevelClick")});
    // This pop-up gets reward stars where the others have an emoji, which is why its options name
    // none.
    BuildRewardStars(completed);
    scene.PopUpLevelCompleted = &completed;
    // The paths follow the object tree that the pop-up template builds and the names given by the
    // button helpers. A change to either must be repeated here.
    scene.reloadBtn = &RequireChild(completed, "AnimationHolder/Body/ButtonsHolder/ButtonReplay");
    scene.nextLevelBtn = &RequireChild(completed, "AnimationHolder/Body/ButtonsHolder/ButtonNext");
    // There is no go button here: after running out of time the room can only be left or played
    // again.
    scene.PopUpLevelFailed = &BuildRoomPopUp(
        canvas, {.name = "PopUpLevelFailed", .title = "Time is up!", .emoji = "⏰"}, {home, replay});
    scene.PopUpWatchVideoForTime = &BuildRoomPopUp(
        canvas, {.name = "PopUpWatchVideoForTime", .title = "More time?", .emoji = "🎬"},
        {PlainButton(camera, "ButtonNoThanks", "❌", "btnTimeNoThanksClick", palette::kButtonGrey),
         PlainButton(camera, "ButtonWatch", "🎬", "btnWatchVideoTime", palette::kButtonGreen)});
    scene.PopUpVideoNotAvailable =
        &BuildRoomPopUp(canvas, {.name = "PopUpVideoNotAvailable", .emoji = "📺"},
                        {PlainButton(camera, "ButtonOk", "✅", "btnClosePopUpVideoNotAvailable",
                                     palette::kButtonGreen)});
    scene.PopUpCrossPromotion = &BuildRoomPopUp(
        canvas, {.name = "PopUpCrossPromotion", .title = "More games", .emoji = "🎮"},
        {PlainButton(camera, "ButtonClose", "❌", "btnCloseMoreAppsClick", palette::kButtonGrey)});
    scene.PopUpCrossPromotion->AddComponent<MoreGamesPopUp>();
}

}  // namespace

// Builds the scene in an order that matters: layers first, then the camera with the controller and
// the timer, the world, the canvas pieces, the tutorial, and the blockers last. Each builder fills
// in fields of the controller, and some later steps read what earlier ones stored. All sprites and
// templates must be registered beforehand.
RoomSceneParts BuildRoomScene(engine::Engine& engine) {
    const int selected = RoomScene::selectedRoom(engine);
    // A selection outside 1 to 8 opens room 1: both 0 and 9 become 1. The bin's index, the layout
    // and the picture path all rely on this range.
    const int room = selected >= 1 && selected <= 8 ? selected : 1;
    // Listed from back to front. Sprites refer to these layers by name, so a renamed layer has to
    // be changed in the builders as well.
    engine.GetSystem<engine::RenderSystem>().SetSortingLayers(
        {"Default", "HINT", "MOVE", "TOOL", "UI", "POPUP"});
    // These are object layers, and they must exist before BuildRoomWorld looks up "Trash" for the
    // bin.
    for (const char* layer : {"Trash", "Tool1Interact", "Tool2Interact", "Tool3Interact"}) {
        engine.layers().Ensure(layer);
    }

    // The controller lives on the camera object, which is why every button takes the camera as its
    // target.
    GameObject& camera = BuildMainCamera(engine, Color::Hex(0xFFF6E0));
    auto& scene = camera.AddComponent<RoomScene>();
    auto& timer = camera.AddComponent<GameTimer>();
    BuildRoomWorld(engine, scene, room);

    GameObject& canvas = BuildTemplateCanvas(engine);
    BuildOverlay(canvas, camera, scene, timer);
    BuildCheersPanel(canvas, scene);
    BuildRoomPopUps(canvas, camera, scene);
    // Has to come after BuildOverlay, which creates the hint button that is passed in here.
    Tutorial& tutorial = BuildTutorialOverlay(engine, camera, room, scene.btnHintsLeft.Get());
    EnsureSoundManager(engine);

    // Last, so that they lie over everything: the menus' blocker while a pop-up animates, and the
    // room's own blocker (pause, hints, leaving).
    BuildBlockAll(canvas);
    // Only this second blocker is given to the room controller. Its own name keeps it apart from
    // the menus' blocker made just before.
    scene.BlockAll = &BuildBlockAll(canvas, "ForegroundBlockAll");
    // The returned pointers refer to parts of the scene just built and are valid only as long as
    // it exists.
    return {.controller = &scene, .canvas = &canvas, .tutorial = &tutorial};
}

// Must run before BuildRoomScene, which fetches its sprites at once. The item and tool templates
// look theirs up only when an object is made from them, so their place after the sprites here is
// not critical.
void RegisterHouseRoomContent(engine::Engine& engine) {
    // A room may be opened without the hub (tests, benchmarks); it still needs the template's
    // sounds besides its own.
    RegisterHubSounds(engine);
    RegisterHouseSounds(engine);
    RegisterRoomSprites(engine);
    RegisterWorldSprites(engine);
    RegisterItemTemplates(engine);
    RegisterToolTemplates(engine);
}
