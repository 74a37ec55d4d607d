/*
 * Supplies the artwork of the reward pop-up: descriptions of its home, replay and go buttons, and
 * a row of three stars that can pop in with confetti. Button and confetti pictures are registered
 * in the engine's sprite library under a fixed path on first request and fetched from there
 * afterwards. Each star is a small tree of objects with a sound and an animator, and one animation
 * controller shared by the stars drives those objects by name, so the names used when building and
 * when animating must agree. BuildRewardStars hands the finished stars to a RewardStars component
 * on the row.
 */
#include "house/room/scenes/reward_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "house/room/reward_stars.h"
#include "kit/scenes/scene_kit.h"
#include "kit/scenes/template_art.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/art_kit.h"
#include "platform/render/picture_ops.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Picture;
using engine::Vec2;
namespace palette = engine::palette;

constexpr int kIconPixels = 200;
constexpr Color kHomeColor = palette::kButtonOrange;
constexpr Color kReplayColor = palette::kButtonBlue;
constexpr Color kGoColor = palette::kButtonGreen;
// Each size is used both for painting the button's face and as the size in its description, so the
// two keep the same proportions. The replay button's height is its width of 220 plus the 12 of
// depth set in Face.
constexpr Vec2 kHomeSize{220.0f, 220.0f};
constexpr Vec2 kReplaySize{220.0f, 232.0f};
constexpr Vec2 kGoSize{290.0f, 210.0f};

// Fetches the sprite at `path`, registering `make` only if the path is not yet known. A second
// maker for the same path is ignored, so the path must identify everything the picture depends on,
// as the confetti paths do with their index.
engine::SpritePtr Lazy(engine::Engine& engine, const std::string& path,
                       std::function<Picture()> make) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    if (!library.Has(path)) {
        engine::RegisterPicture(library, path, std::move(make));
    }
    return library.Get(path);
}

engine::ShapeStyle White() {
    engine::ShapeStyle style;
    style.fill = Color::White();
    return style;
}

// A triangle with one tip pointing up (a three-pointed star whose inner corners lie on its sides).
Picture Triangle(int size) {
    // In an equilateral triangle the middle of a side is half as far from the centre as a corner,
    // hence 0.5. A larger value would push the sides outwards and a smaller one would pinch them
    // in.
    return engine::Star(size, White(), 3, 0.5f);
}

// White pictures sit on the coloured faces with a soft shadow, like stickers.
Picture WithShadow(const Picture& picture) {
    return engine::AddShadow(picture, {0.0f, 6.0f}, 5.0f, palette::kShadow);
}

Picture Face(Vec2 size, float radius, Color color) {
    engine::ButtonStyle style;
    style.width = static_cast<int>(size.x);
    style.height = static_cast<int>(size.y);
    style.radius = radius;
    style.face = color;
    style.depth = 12.0f;
    style.outlineWidth = 7.0f;
    return engine::ButtonPicture(style);
}

Picture HousePicture() {
    // Drawn from back to front: the roof covers the foot of the chimney, the walls cover the
    // roof's lower edge, and the door goes on last. Roof, walls and door share the centre line x =
    // 100, for example 41 + 118 / 2 for the walls.
    Picture picture(kIconPixels, kIconPixels);
    engine::RoundedRectStyle chimney;
    chimney.width = 26;
    chimney.height = 56;
    chimney.radius = 5.0f;
    engine::DrawOver(picture, engine::RoundedRect(chimney), 128, 22);
    engine::DrawOver(picture, Triangle(176), 12, -4);
    engine::RoundedRectStyle body;
    body.width = 118;
    body.height = 82;
    body.radius = 10.0f;
    engine::DrawOver(picture, engine::RoundedRect(body), 41, 100);
    engine::RoundedRectStyle door;
    door.fill = engine::Color::Hex(0xC4671A);
    door.width = 38;
    door.height = 54;
    door.radius = 12.0f;
    engine::DrawOver(picture, engine::RoundedRect(door), 81, 128);
    return WithShadow(picture);
}

// A thick ring with a gap at the top and an arrowhead at the gap, turning clockwise.
Picture CircularArrowPicture() {
    constexpr float kCentre = kIconPixels * 0.5f;
    constexpr float kOuter = 82.0f;
    constexpr float kThickness = 30.0f;
    // The gap spans 65 degrees, from a little left of the top to the upper right. Both limits lie
    // within the -180 to 180 range that atan2 gives, so the test below needs no wrap-around.
    constexpr float kGapFrom = -110.0f;  // degrees on screen (y down): -90 is the top
    constexpr float kGapTo = -45.0f;
    Picture picture(kIconPixels, kIconPixels);
    engine::DrawOver(picture, engine::Circle(static_cast<int>(kOuter * 2.0f), White()),
                     static_cast<int>(kCentre - kOuter), static_cast<int>(kCentre - kOuter));
    // Hollow it out (with a soft inner edge) and open the gap.
    for (int y = 0; y < kIconPixels; ++y) {
        for (int x = 0; x < kIconPixels; ++x) {
            // Half a pixel is added to measure from pixel centres. The icon's centre, 100, lies
            // between pixels 99 and 100, so the ring comes out symmetrical.
            const float dx = x + 0.5f - kCentre;
            const float dy = y + 0.5f - kCentre;
            const float degrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
            // The share of the pixel's opacity to keep. The inner radius is 82 - 30 = 52: at
            // distance 52 nothing is kept, at 52.5 half, and from 53 on everything, which gives a
            // one-pixel soft edge. Inside the gap it is 0.
            const float keep =
                degrees > kGapFrom && degrees < kGapTo
                    ? 0.0f
                    : std::clamp(std::hypot(dx, dy) - (kOuter - kThickness), 0.0f, 1.0f);
            engine::Rgba8 pixel = picture.At(x, y);
            // Scaling the alpha instead of setting it preserves the disc's own outer edge and
            // leaves the empty corners empty.
            pixel.a = static_cast<std::uint8_t>(pixel.a * keep);
            picture.Set(x, y, pixel);
        }
    }
    // The head sits on the ring's end at the gap and points along it, clockwise.
    const float radius = kOuter - kThickness * 0.5f;
    // The head is centred 14 degrees into the gap, at -96 degrees, on the middle of the band
    // (radius 82 - 15 = 67). That puts it at about (93, 33).
    const float at = (kGapFrom + 14.0f) * std::numbers::pi_v<float> / 180.0f;
    // Negative angles turn clockwise here. With the gap at -110 this gives 20 - 90 = -70, so the
    // upward tip ends up pointing right and 20 degrees above level, the ring's clockwise direction
    // at that end.
    const Picture head = engine::Rotate(Triangle(92), -(90.0f + kGapFrom) - 90.0f);
    engine::DrawFitted(picture, head, kCentre + radius * std::cos(at),
                       kCentre + radius * std::sin(at), 100);
    return WithShadow(picture);
}

Picture PlayArrowPicture() {
    // Nudged right: a triangle's weight lies left of its box's centre.
    Picture picture(kIconPixels, kIconPixels);
    // A turn of -90 makes the upward tip point right. The arrow is fitted into 170 pixels around x
    // = 110, so it ends at 195 and stays inside the 200-pixel icon.
    engine::DrawFitted(picture, engine::Rotate(Triangle(180), -90.0f), kIconPixels * 0.55f,
                       kIconPixels * 0.5f, 170);
    return WithShadow(picture);
}

// --- stars -------------------------------------------------------------------------------------

constexpr int kConfettiPieces = 8;
// Length of the pop, and also the moment the confetti has fully faded and is switched off. The
// other key times, up to 0.7, must stay below it.
constexpr float kPopSeconds = 0.9f;
const Color kConfettiColors[] = {palette::kCoral, palette::kButtonBlue, palette::kLemon,
                                 palette::kMint,  palette::kPink,       palette::kLilac};

// Even indices give strips, odd ones dots, and the colours repeat after six. Stars ask for piece +
// star index, so neighbouring stars share most of these sprites. The maker captures its values by
// copy and does not depend on this call's locals.
engine::SpritePtr ConfettiSprite(engine::Engine& engine, int index) {
    const Color color = kConfettiColors[index % std::size(kConfettiColors)];
    return Lazy(engine, "House/Reward/Confetti" + std::to_string(index), [color, index] {
        if (index % 2 == 0) {
            engine::RoundedRectStyle strip;
            strip.fill = color;
            strip.width = 34;
            strip.height = 16;
            strip.radius = 6.0f;
            return engine::RoundedRect(strip);
        }
        engine::ShapeStyle dot;
        dot.fill = color;
        return engine::Circle(24, dot);
    });
}

Vec2 ConfettiEnd(int piece) {
    const float angle =
        (static_cast<float>(piece) + 0.5f) / kConfettiPieces * 2.0f * std::numbers::pi_v<float>;
    const float reach = piece % 2 == 0 ? 190.0f : 150.0f;
    return {reach * std::cos(angle), reach * std::sin(angle)};
}

// "Hidden": the empty slot only. "Pop": the lit star jumps in, too big, then settles, while the
// confetti flies out from behind it and fades.
engine::AnimatorControllerPtr StarAnimation() {
    // Built once and shared by the stars, so it may hold nothing specific to one of them. Child
    // names are relative to the object carrying the animator and must match those given in
    // BuildStar.
    static const engine::AnimatorControllerPtr controller = [] {
        engine::AnimatorController::Builder builder("RewardStar");
        builder.State("Hidden", 0.0f)
            .Child("Lit")
            .Scale(0.0f, 0.0f)
            .Child("Confetti")
            .Active(0.0f, false);
        // The lit star grows to 1.35 by 0.22 s and is back at 1 by 0.45 s, straightening from its
        // -30 degree tilt over the same time. The confetti is active just for this state.
        builder.State("Pop", kPopSeconds)
            .Child("Lit")
            .Scale(0.0f, 0.0f)
            .Scale(0.22f, 1.35f, engine::Ease::OutQuad)
            .Scale(0.45f, 1.0f, engine::Ease::InOutQuad)
            .Rotation(0.0f, -30.0f)
            .Rotation(0.45f, 0.0f, engine::Ease::OutQuad)
            .Child("Confetti")
            .Active(0.0f, true)
            .Active(kPopSeconds, false);
        // Pieces fly for 0.7 s, neighbours spinning in opposite directions. The second alpha key
        // repeats 1 to hold them opaque until 0.45 s; without it they would fade from the start.
        for (int piece = 0; piece < kConfettiPieces; ++piece) {
            builder.Child("Confetti/Piece" + std::to_string(piece))
                .Position(0.0f, {0.0f, 0.0f})
                .Position(0.7f, ConfettiEnd(piece), engine::Ease::OutQuad)
                .Rotation(0.0f, 0.0f)
                .Rotation(0.7f, piece % 2 == 0 ? 220.0f : -160.0f)
                .Alpha(0.0f, 1.0f)
                .Alpha(0.45f, 1.0f)
                .Alpha(kPopSeconds, 0.0f);
        }
        // A new star therefore shows its empty slot until the "Pop" state is entered.
        return builder.Default("Hidden").Build();
    }();
    return controller;
}

// Builds one star as an unlit slot with the confetti and the lit star as its children, and returns
// the slot. `index` counts from 1 and sets the object's name, the choice of confetti sprites and
// the pitch of the sound.
GameObject& BuildStar(GameObject& holder, int index, Vec2 position, float side) {
    GameObject& slot = BuildPicture(holder, {.name = "Star" + std::to_string(index),
                                             .sprite = StarSprite(holder.engine(), false),
                                             .position = position,
                                             .size = {side, side},
                                             .preserveAspect = true});
    GameObject& confetti = BuildUiBox(slot, {.name = "Confetti", .size = {side, side}});
    for (int piece = 0; piece < kConfettiPieces; ++piece) {
        BuildPicture(confetti, {.name = "Piece" + std::to_string(piece),
                                .sprite = ConfettiSprite(holder.engine(), piece + index),
                                .size = piece % 2 == 0 ? Vec2{40.0f, 20.0f} : Vec2{26.0f, 26.0f},
                                .preserveAspect = true});
    }
    // Added after the confetti so that the lit star is drawn in front and the pieces appear to
    // come from behind it.
    BuildPicture(slot, {.name = "Lit",
                        .sprite = StarSprite(holder.engine(), true),
                        .size = {side, side},
                        .preserveAspect = true});
    auto& sound = slot.AddComponent<engine::AudioSource>();
    sound.clip = engine::ClipLibrary::Of(holder.engine()).Get("sfx/star");
    // Each star rings a little higher than the one before.
    sound.pitch = 1.0f + 0.15f * static_cast<float>(index - 1);
    slot.AddComponent<engine::Animator>(StarAnimation());
    return slot;
}

}  // namespace

PopUpButtonDef HomeButton(GameObject& target) {
    return {.name = "ButtonHome",
            .icon = Lazy(target.engine(), "House/Reward/HouseIcon", HousePicture),
            .face = Lazy(target.engine(), "House/Reward/HomeFace",
                         [] { return Face(kHomeSize, 52.0f, kHomeColor); }),
            .color = kHomeColor,
            .size = kHomeSize,
            .target = &target,
            .operation = "btnHomeClick"};
}

PopUpButtonDef ReplayButton(GameObject& target) {
    return {.name = "ButtonReplay",
            .icon = Lazy(target.engine(), "House/Reward/ReplayIcon", CircularArrowPicture),
            .face = Lazy(target.engine(), "House/Reward/ReplayFace",
                         [] { return Face(kReplaySize, 200.0f, kReplayColor); }),
            .color = kReplayColor,
            .size = kReplaySize,
            .target = &target,
            .operation = "btnReplayClick"};
}

// The caller chooses the name and the operation, while the art is registered under fixed paths, so
// differently named go buttons share one icon and one face. `target` is kept as a plain pointer
// and must outlive the use of the description.
PopUpButtonDef GoButton(GameObject& target, const char* name, const char* operation) {
    return {.name = name,
            .icon = Lazy(target.engine(), "House/Reward/PlayIcon", PlayArrowPicture),
            .face = Lazy(target.engine(), "House/Reward/GoFace",
                         [] { return Face(kGoSize, 200.0f, kGoColor); }),
            .color = kGoColor,
            .size = kGoSize,
            .target = &target,
            .operation = operation};
}

// Expects the pop-up's body to exist already, since the row is attached below its content holder.
// Returns the row, which carries the RewardStars component.
GameObject& BuildRewardStars(GameObject& popUp) {
    GameObject& content = RequireChild(popUp, "AnimationHolder/Body/ContentHolder");
    GameObject& holder = BuildUiBox(content, {.name = "Stars", .size = {900.0f, 320.0f}});
    auto& stars = holder.AddComponent<RewardStars>();
    // The middle star stands higher and bigger, as on a podium.
    const struct {
        Vec2 position;
        float side;
    } places[] = {{{-280.0f, -20.0f}, 230.0f}, {{0.0f, 30.0f}, 290.0f}, {{280.0f, -20.0f}, 230.0f}};
    // Array slots count from 0 but stars are named from 1, hence i + 1. The component gets plain
    // pointers to objects that belong to the row. The stars do not touch: the left one ends at
    // -280 + 115 = -165 and the middle one starts at -145.
    for (int i = 0; i < 3; ++i) {
        stars.stars[static_cast<std::size_t>(i)] =
            &BuildStar(holder, i + 1, places[i].position, places[i].side);
    }
    return holder;
}
