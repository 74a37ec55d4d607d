/*
 * Draws the bath scene's pictures in code and builds the animation controllers that move its
 * objects. Small helpers return finished pictures, which RegisterBathingArt puts in the sprite
 * library, next to the template for lather bubbles. The other public functions each build the
 * controller for one kind of object. Minigame2 and the tools drive these by state, trigger and
 * event names, and the clips reach child objects by path, so renaming a string on one side only
 * breaks a link the compiler can't check.
 */
#include "babysitter/bathing/scenes/bathing_art.h"

#include <string>

#include "babysitter/baby/scenes/baby_art.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/render/art_kit.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace BabySitter {

namespace {

using engine::Color;
using engine::Picture;
using engine::Vec2;
namespace palette = engine::palette;

// Six drops started 0.15 s apart fill the 0.9 s "Showering" loop evenly. Changing the count means
// changing that step or the loop length too, and the scene needs children Drop0 to Drop5.
constexpr int kRainDrops = 6;
constexpr float kRainTop = 150.0f;  // the rain falls from the shower head's height
// A drop falls from 150 to -150.
constexpr float kRainFall = 300.0f;

engine::ShapeStyle Filled(Color colour, float outline = 0.0f, Color line = Color::White()) {
    engine::ShapeStyle style;
    style.fill = colour;
    style.outlineWidth = outline;
    style.outline = line;
    return style;
}

// The fill runs from the top colour to the bottom one; an outline of 0 leaves the line colour
// without effect.
Picture Rounded(int width, int height, float radius, Color top, Color bottom, float outline,
                Color line) {
    engine::RoundedRectStyle style;
    style.width = width;
    style.height = height;
    style.radius = radius;
    style.fill = top;
    style.fillBottom = bottom;
    style.outlineWidth = outline;
    style.outline = line;
    return engine::RoundedRect(style);
}

Picture Bathroom() {
    Picture wall = engine::Wallpaper(1920, 1080,
                                     {.pattern = engine::WallpaperPattern::kChecks,
                                      .base = Color::Hex(0xC9EEF6),
                                      .accent = Color::Hex(0xB3E3EE),
                                      .spacing = 96});
    const Picture floor = engine::FloorTiles(1920, 240, 120, Color::Hex(0xFFFFFF),
                                             Color::Hex(0xFFD6E5), Color::Hex(0xE7C1D1));
    // The floor is 240 high, so placed at 840 it ends exactly at the wall's lower edge, 1080.
    engine::DrawOver(wall, floor, 0, 840);
    return wall;
}

// Three soft white puffs: the lather on the baby.
Picture Foam() {
    Picture foam(120, 100);
    const engine::ShapeStyle puff = Filled(Color::White(), 4.0f, Color::Hex(0xBFE6F5));
    engine::DrawOver(foam, engine::Circle(64, puff), 4, 30);
    engine::DrawOver(foam, engine::Circle(70, puff), 46, 26);
    engine::DrawOver(foam, engine::Circle(60, puff), 26, 2);
    // Drawn last so that the small highlight lies on top of the puffs.
    engine::DrawOver(foam, engine::Circle(18, Filled(Color::Hex(0xE6F7FF))), 42, 14);
    return foam;
}

// A rubber plug with a ring to pull and its chain.
Picture Plug() {
    Picture plug(140, 200);
    const Color steel = Color::Hex(0x9AA5B1);
    // The fill is fully transparent, so only the outline shows and the ellipse becomes an open
    // chain link.
    const engine::ShapeStyle link = Filled(Color::White().WithAlpha(0.0f), 7.0f, steel);
    for (int i = 0; i < 2; ++i) {
        // Links are 40 tall but only 30 apart, so they overlap by 10 and look joined. The second
        // ends at 70, just past the top of the ring at 62.
        engine::DrawOver(plug, engine::Ellipse(28, 40, link), 56, i * 30);
    }
    engine::DrawOver(plug, engine::Circle(50, Filled(Color::White().WithAlpha(0.0f), 9.0f, steel)),
                     45, 62);
    // Drawn after the ring, whose lower edge at 112 disappears behind the body starting at 108, so
    // the ring seems fixed to the rubber.
    engine::DrawOver(
        plug,
        Rounded(110, 86, 26, Color::Hex(0x5C6B7A), Color::Hex(0x3D4852), 6, Color::Hex(0x2E3740)),
        15, 108);
    engine::DrawOver(plug, engine::Ellipse(80, 24, Filled(Color::Hex(0x7D8C9B))), 30, 116);
    return plug;
}

Picture FoldedTowel() {
    Picture towel =
        Rounded(220, 150, 30, Color::Hex(0xFF9EC4), Color::Hex(0xF57AAE), 8, Color::White());
    // The band is 20 narrower than the towel, so an x of 10 centres it.
    engine::DrawOver(towel,
                     Rounded(200, 26, 12, Color::White(), Color::Hex(0xFFE3EE), 0, Color::White()),
                     10, 48);
    return towel;
}

Picture OpenTowel() {
    Picture towel =
        Rounded(300, 240, 40, Color::Hex(0xFF9EC4), Color::Hex(0xF57AAE), 8, Color::White());
    for (int stripe = 0; stripe < 2; ++stripe) {
        // The stripes start at 40 and 180 and are 24 high, which leaves 40 free above the first
        // and 36 below the second.
        engine::DrawOver(
            towel, Rounded(280, 24, 12, Color::White(), Color::Hex(0xFFE3EE), 0, Color::White()),
            10, 40 + stripe * 140);
    }
    return towel;
}

// A shiny tap with a red handle; water leaves the spout at its lower right.
Picture Tap() {
    Picture tap(240, 220);
    const Color chrome = Color::Hex(0xC9D3DD);
    const Color shade = Color::Hex(0x8C9AA8);
    engine::DrawOver(tap, Rounded(60, 90, 20, chrome, shade, 6, shade), 10, 90);
    engine::DrawOver(tap, Rounded(190, 56, 28, chrome, shade, 6, shade), 30, 100);
    engine::DrawOver(tap, Rounded(56, 90, 24, chrome, shade, 6, shade), 176, 124);
    engine::DrawOver(tap, Rounded(20, 60, 10, chrome, shade, 0, shade), 110, 46);
    // The handle is drawn over the stem. Both are centred on x = 120: 74 + 92 / 2 and 110 + 20 /
    // 2.
    engine::DrawOver(tap, engine::Circle(92, Filled(palette::kButtonRed, 8.0f, Color::White())), 74,
                     0);
    engine::DrawOver(tap, engine::Circle(26, Filled(Color::White().WithAlpha(0.8f))), 94, 16);
    return tap;
}

Picture TapStream() {
    return Rounded(46, 200, 22, Color::Hex(0xBFEFFF).WithAlpha(0.9f),
                   Color::Hex(0x6FCDF0).WithAlpha(0.9f), 0, Color::White());
}

// One object per bubble: the bath holds seventy of them at its foamiest.
void RegisterBubbleTemplate(engine::Engine& engine) {
    engine.templates().Register(kBathBubbleTemplate, [](engine::GameObject& root) {
        engine::Engine& engine = root.engine();
        root.AddComponent<engine::RectTransform>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                                       {120.0f, 100.0f});
        auto& image = root.AddComponent<engine::Image>();
        image.sprite = BabySprite(engine, "BabySitter/Bath/Foam");
        // Foam lies over the baby, so it must not catch the touches meant for what is underneath.
        image.raycastTarget = false;
        engine::AnimatorController::Builder b("BathBubble");
        b.Trigger("tHide");
        // Grows past full size to 1.15 and settles at 1, which gives the bubble its springy look.
        b.State("Pop", 0.25f)
            .Scale(0.0f, 0.2f)
            .Scale(0.18f, 1.15f, engine::Ease::OutQuad)
            .Scale(0.25f, 1.0f);
        // Resting foam has nothing to animate, so seventy bubbles cost little while they wait.
        b.State("Idle", 0.1f);
        b.State("Hide", 0.8f)
            .Alpha(0.0f, 1.0f)
            .Alpha(0.8f, 0.0f)
            .Scale(0.0f, 1.0f)
            .Scale(0.8f, 1.3f);
        // Loops at alpha 0 to keep a washed-off bubble invisible. The clip does not remove the
        // object; that is left to whoever made it.
        b.State("Gone", 0.1f, true).Alpha(0.0f, 0.0f);
        b.Transition("Pop", "Idle").ExitTime(1.0f);
        // Entered from any state, so a bubble that is still popping up can be washed away too.
        b.AnyState("Hide").If("tHide");
        b.Transition("Hide", "Gone").ExitTime(1.0f);
        b.Default("Pop");
        root.AddComponent<engine::Animator>(b.Build());
    });
}

}  // namespace

// Can be called again without registering twice. The room picture stands for the whole set, so a
// new picture belongs inside this block; registered under another check, it would not be covered
// by this one.
void RegisterBathingArt(engine::Engine& engine) {
    engine::SpriteLibrary& library = BabySprites(engine);
    if (!library.Has("BabySitter/Bath/Room")) {
        engine::RegisterPicture(library, "BabySitter/Bath/Room", Bathroom);
        engine::RegisterPicture(library, "BabySitter/Bath/TubBack", [] {
            return Rounded(1120, 240, 110, Color::Hex(0xEAF8FC), Color::Hex(0xC4E6F0), 12,
                           Color::White());
        });
        engine::RegisterPicture(library, "BabySitter/Bath/TubFront", [] {
            return Rounded(1180, 300, 130, Color::White(), Color::Hex(0xD5EDF6), 14,
                           Color::Hex(0x7FC8E0));
        });
        engine::RegisterPicture(library, "BabySitter/Bath/TubFoot", [] {
            return engine::Ellipse(120, 70, Filled(palette::kGold, 6.0f, Color::Hex(0xC99A2E)));
        });
        engine::RegisterPicture(library, "BabySitter/Bath/Water", [] {
            return engine::Water(820, 170, 21,
                                 {.top = Color::Hex(0x9FE2F7), .bottom = Color::Hex(0x4FB6E3)});
        });
        engine::RegisterPicture(library, "BabySitter/Bath/Foam", Foam);
        engine::RegisterPicture(library, "BabySitter/Bath/Plug", Plug);
        engine::RegisterPicture(library, "BabySitter/Bath/TowelFolded", FoldedTowel);
        engine::RegisterPicture(library, "BabySitter/Bath/TowelOpen", OpenTowel);
        engine::RegisterPicture(library, "BabySitter/Bath/TapStream", TapStream);
        engine::RegisterPicture(library, "BabySitter/Bath/Tap", Tap);
        engine::RegisterPicture(library, "BabySitter/Bath/Cap", [] {
            return Rounded(64, 40, 14, Color::Hex(0x5FE0C8), Color::Hex(0x2FB8A0), 5,
                           Color::White());
        });
        engine::RegisterPicture(library, "BabySitter/Bath/ShampooBlob", [] {
            return engine::Blob(150, 90, 5, Filled(Color::Hex(0xFFC8E6), 6.0f, Color::White()));
        });
        engine::RegisterPicture(library, "BabySitter/Bath/Rail", [] {
            return Rounded(300, 30, 15, palette::kSilver, Color::Hex(0x9AA5B1), 0, Color::White());
        });
        engine::RegisterPicture(library, "BabySitter/Bath/Shelf",
                                [] { return engine::ShelfPlank(300, 40); });
    }
    // Checked separately because templates and sprites are kept in different registries.
    if (!engine.templates().Has(kBathBubbleTemplate)) {
        RegisterBubbleTemplate(engine);
    }
}

// Both positions are local to the animated object. "Hidden" and "Full" have no way out of their
// own: "Rise" and "Empty" are started by name, and each then passes into its resting loop.
engine::AnimatorControllerPtr BathWaterController(Vec2 low, Vec2 full) {
    engine::AnimatorController::Builder b("BathWater");
    b.State("Hidden", 0.1f, true).Position(0.0f, low);
    b.State("Rise", 2.0f).Position(0.0f, low).Position(2.0f, full, engine::Ease::OutQuad);
    // A slow swell of 6 units. The first and last keys are equal, so the loop repeats without a
    // jump.
    b.State("Full", 2.4f, true)
        .Position(0.0f, full)
        .Position(1.2f, full + Vec2{0.0f, 6.0f})
        .Position(2.4f, full);
    b.State("Empty", 2.5f).Position(0.0f, full).Position(2.5f, low, engine::Ease::InQuad);
    b.Transition("Rise", "Full").ExitTime(1.0f);
    b.Transition("Empty", "Hidden").ExitTime(1.0f);
    b.Default("Hidden");
    return b.Build();
}

// "FillWater" returns to "Off" by itself after 4 s, but "Showering" has no exit and rains until
// "WashBabyEnd" is played.
engine::AnimatorControllerPtr ShowerController() {
    engine::AnimatorController::Builder b("Shower");
    // Only the water that runs is switched on: the rest costs nothing while it waits.
    const auto running = [&b](bool tap, bool rain) {
        // These keys go to the state added last, so the helper has to be called right after each
        // State call. Without it a state would not say which stream is on.
        b.Child("TapStream").Active(0.0f, tap);
        b.Child("ShowerStream").Active(0.0f, rain);
    };
    b.State("Off", 0.1f, true);
    running(false, false);
    b.State("FillWater", 4.0f);
    running(true, false);
    // The stream shoots down from a fifth of its length in 0.3 s, then widens and narrows by a
    // tenth every 0.7 s, and fades over the last 0.3 s.
    b.Child("TapStream")
        .Alpha(0.0f, 0.0f)
        .Alpha(0.2f, 1.0f)
        .Alpha(3.7f, 1.0f)
        .Alpha(4.0f, 0.0f)
        .Scale(0.0f, {1.0f, 0.2f})
        .Scale(0.3f, 1.0f)
        .Scale(1.0f, {1.1f, 1.0f})
        .Scale(1.7f, 1.0f)
        .Scale(2.4f, {1.1f, 1.0f})
        .Scale(3.1f, 1.0f);
    b.State("WashBabyStart", 0.3f);
    running(false, true);
    for (int i = 0; i < kRainDrops; ++i) {
        // Keeps the drops invisible until "Showering" gives them their places; otherwise they
        // would show for 0.3 s wherever they were left.
        b.Child("ShowerStream/Drop" + std::to_string(i)).Alpha(0.0f, 0.0f);
    }
    // Rain over the baby: each drop falls from the shower head's height, one after another.
    b.State("Showering", 0.9f, true);
    running(false, true);
    for (int i = 0; i < kRainDrops; ++i) {
        // Drops are spread from -230 to 220 in steps of 90.
        const float x = -230.0f + 90.0f * static_cast<float>(i);
        const float start = 0.15f * static_cast<float>(i);
        // A drop starts part of the way down, reaches the bottom, jumps to the top within 0.001 s
        // and falls back to where it began, so the loop closes. Drop 2 has start 0.3: it begins at
        // 150 - 300 * 0.3 / 0.9 = 50, reaches -150 at 0.6 s, is at 150 at 0.601 s and at 50 again
        // at 0.9 s.
        b.Child("ShowerStream/Drop" + std::to_string(i))
            .Position(0.0f, {x, kRainTop - kRainFall * start / 0.9f})
            .Position(0.9f - start, {x, kRainTop - kRainFall})
            .Position(0.9f - start + 0.001f, {x, kRainTop})
            .Position(0.9f, {x, kRainTop - kRainFall * start / 0.9f})
            .Alpha(0.0f, 1.0f);
    }
    b.State("WashBabyEnd", 0.3f);
    running(false, true);
    for (int i = 0; i < kRainDrops; ++i) {
        // Only alpha is keyed, so the drops fade out without being given new places.
        b.Child("ShowerStream/Drop" + std::to_string(i)).Alpha(0.0f, 1.0f).Alpha(0.3f, 0.0f);
    }
    b.Transition("FillWater", "Off").ExitTime(1.0f);
    b.Transition("WashBabyStart", "Showering").ExitTime(1.0f);
    b.Transition("WashBabyEnd", "Off").ExitTime(1.0f);
    b.Default("Off");
    return b.Build();
}

// "Drip" and "Dry" are started by name. The default is "Still", so an object that has just been
// activated shows no drops until "Drip" is played.
engine::AnimatorControllerPtr WaterDropsController() {
    engine::AnimatorController::Builder b("WaterDrops");
    b.State("Drip", 1.2f, true);
    for (int i = 0; i < 3; ++i) {
        const float x = -80.0f + 80.0f * static_cast<float>(i);
        const float start = 0.35f * static_cast<float>(i);
        // A drop fades in while it hangs at 30, then falls 120 units as it fades out. Drop 1 has
        // start 0.35: fully visible at 0.4 s, it reaches -90 at 1.15 s.
        b.Child("Drop" + std::to_string(i))
            .Position(0.0f, {x, 30.0f})
            .Position(start + 0.001f, {x, 30.0f})
            .Position(start + 0.8f, {x, -90.0f})
            .Alpha(0.0f, 0.0f)
            .Alpha(start + 0.05f, 1.0f)
            .Alpha(start + 0.8f, 0.0f);
    }
    b.State("Dry", 0.5f);
    for (int i = 0; i < 3; ++i) {
        b.Child("Drop" + std::to_string(i)).Alpha(0.0f, 0.6f).Alpha(0.5f, 0.0f);
    }
    // Holds alpha at 0 after the fade, since the object itself stays active.
    b.State("Still", 0.1f, true);
    for (int i = 0; i < 3; ++i) {
        b.Child("Drop" + std::to_string(i)).Alpha(0.0f, 0.0f);
    }
    b.Transition("Dry", "Still").ExitTime(1.0f);
    b.Default("Still");
    return b.Build();
}

// Builds a two-state controller: the tool rests in "Idle" and plays "Act" once per trigger. Key
// times are fractions of def.seconds, so a clip can be made longer or shorter without losing its
// shape. The event names must match the CleaningTool methods they call.
engine::AnimatorControllerPtr ToolPictureController(const ToolClipDef& def) {
    engine::AnimatorController::Builder b(std::string("Tool") + def.trigger);
    b.Trigger(def.trigger);
    // Keys rotation, position and scale although no clip changes all three, so whichever of them
    // "Act" moved has a defined rest value.
    b.State("Idle", 0.1f, true).Rotation(0.0f, 0.0f).Position(0.0f, {}).Scale(0.0f, 1.0f);
    const float t = def.seconds;
    b.State("Act", t);
    switch (def.look) {
        case ToolClipDef::Look::Rub:
            b.Position(0.0f, {})
                .Position(t * 0.25f, {-30.0f, 10.0f})
                .Position(t * 0.75f, {30.0f, -10.0f})
                .Position(t, {})
                .Rotation(0.0f, 0.0f)
                .Rotation(t * 0.5f, 12.0f)
                .Rotation(t, 0.0f);
            // Placed at 95% so that it fires before the exit at the clip's end; in a 0.5 s clip
            // that is at 0.475 s.
            b.Event(t * 0.95f, "CleaningAnimationFinished");
            break;
        case ToolClipDef::Look::Wipe:
            b.Position(0.0f, {})
                .Position(t * 0.5f, {0.0f, -70.0f})
                .Position(t, {})
                .Scale(0.0f, 1.0f)
                .Scale(t * 0.5f, {1.08f, 0.92f})
                .Scale(t, 1.0f);
            // The same event as for rubbing, so the tool itself must tell a finished wipe from a
            // finished rub.
            b.Event(t * 0.95f, "CleaningAnimationFinished");
            break;
        case ToolClipDef::Look::Pour:
            // The bottle stays tipped at 150 degrees from 30% to 75% of the clip, and the drop
            // event at 45% falls inside that hold. In a 2 s clip it is tipped at 0.6 s, drips at
            // 0.9 s, starts to turn back at 1.5 s and reports its end at 1.9 s.
            b.Rotation(0.0f, 0.0f)
                .Rotation(t * 0.3f, 150.0f, engine::Ease::OutQuad)
                .Rotation(t * 0.75f, 150.0f)
                .Rotation(t, 0.0f);
            b.Event(t * 0.45f, "ShampooBottleDrop");
            b.Event(t * 0.95f, "ShampooBottleMoveBack");
            break;
        case ToolClipDef::Look::Pop:
            // The plug jumps 60 units and swells to 1.25 in the first 40%, then takes the longer
            // remainder to settle.
            b.Position(0.0f, {})
                .Position(t * 0.4f, {0.0f, 60.0f}, engine::Ease::OutQuad)
                .Position(t, {})
                .Scale(0.0f, 1.0f)
                .Scale(t * 0.4f, 1.25f)
                .Scale(t, 1.0f);
            b.Event(t * 0.95f, "BathTubgPlugMoveBack");
            break;
    }
    b.AnyState("Act").If(def.trigger);
    b.Transition("Act", "Idle").ExitTime(1.0f);
    b.Default("Idle");
    return b.Build();
}

// "Waiting" has no transition out, so the fall has to be started by playing "ShampooDrop" by name.
engine::AnimatorControllerPtr ShampooDropController() {
    engine::AnimatorController::Builder b("ShampooDrop");
    b.State("Waiting", 0.1f, true);
    b.State("ShampooDrop", 0.5f)
        .Position(0.0f, {40.0f, 160.0f})
        .Position(0.35f, {0.0f, 0.0f}, engine::Ease::InQuad)
        .Scale(0.0f, 0.4f)
        .Scale(0.35f, {1.2f, 0.8f})
        .Scale(0.5f, 1.0f);
    // Repeats the landed pose, so the shampoo stays put on the head after the fall.
    b.State("OnHead", 0.1f, true).Position(0.0f, {}).Scale(0.0f, 1.0f);
    b.Transition("ShampooDrop", "OnHead").ExitTime(1.0f);
    b.Default("Waiting");
    return b.Build();
}

}  // namespace BabySitter
