/*
 * Draws the memory and fruit games' pictures in code and assembles the fruit game's thrown objects
 * and effects. Small look tables drive both: a row gives colours or an emoji, and its name becomes
 * part of a sprite path and, for fruits and juices, of a template path too. Sprites made here go
 * through Lazy, which hands the sprite library a path and a drawing function. RegisterMiniGameArt
 * stores builder functions, so it has to run before those template paths are used. A builder then
 * adds its components to the root it is given, and splash and explosion roots schedule their own
 * removal.
 */
#include "garden/scenes/minigame_art.h"

#include <array>

#include "garden/scenes/garden_art.h"
#include "kit/scenes/template_builders.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/particle_presets.h"
#include "platform/anim/particle_system.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"
#include "platform/render/sprite_renderer.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::Color;

constexpr int kCardPixels = 240;
// 240 pixels over 1.5 world units gives 160 pixels per unit, so changing kCardSize rescales the
// sprite without touching the drawing code.
constexpr float kCardPixelsPerUnit = kCardPixels / kCardSize;
// At Lazy's default of 100 pixels per unit, 180 pixels are about 1.8 world units, slightly wider
// than the 1.6 unit diameter of the collider in Thrown.
constexpr int kFruitPixels = 180;
// Backgrounds are made at half the design size and drawn at screen size.
constexpr int kBackgroundWidth = 960;
// Divided by a height of 10 world units this gives 54 pixels per unit, so the 960 pixel width
// covers about 17.8 units.
constexpr int kBackgroundHeight = 540;
constexpr float kBackgroundPixelsPerUnit = kBackgroundHeight / 10.0f;

// The three orders form layers: juice stains (5) lie under the fruits (10), explosions (20) cover
// both. Explosion also uses 19 and 21, so keep those free around it.
constexpr int kFruitOrder = 10;
// Light, so the halves of a cut fruit fly well apart.
constexpr float kFruitMass = 0.25f;
constexpr int kSplashOrder = 5;
constexpr int kExplosionOrder = 20;

// Garden things a four-year-old names: fruit, vegetables, flowers, little garden animals.
constexpr std::array<const char*, 20> kCardFaces = {
    "\xF0\x9F\x8D\x8E",  // 🍎
    "\xF0\x9F\x8D\x90",  // 🍐
    "\xF0\x9F\x8D\x8A",  // 🍊
    "\xF0\x9F\x8D\x8B",  // 🍋
    "\xF0\x9F\x8D\x8C",  // 🍌
    "\xF0\x9F\x8D\x89",  // 🍉
    "\xF0\x9F\x8D\x87",  // 🍇
    "\xF0\x9F\x8D\x93",  // 🍓
    "\xF0\x9F\x8D\x92",  // 🍒
    "\xF0\x9F\xA5\x95",  // 🥕
    "\xF0\x9F\x8C\xBD",  // 🌽
    "\xF0\x9F\x8D\x85",  // 🍅
    "\xF0\x9F\x8C\xBB",  // 🌻
    "\xF0\x9F\x8C\xB7",  // 🌷
    "\xF0\x9F\x8C\xB9",  // 🌹
    "\xF0\x9F\x90\x9D",  // 🐝
    "\xF0\x9F\x90\x9E",  // 🐞
    "\xF0\x9F\xA6\x8B",  // 🦋
    "\xF0\x9F\x90\x8C",  // 🐌
    "\xF0\x9F\x90\xB8",  // 🐸
};

// One card back. The name completes the sprite path "Garden/CardBack...", so two rows with the
// same name would share one cached picture.
struct CardBackLook {
    const char* name;
    Color top;
    Color bottom;
    const char* emoji;
};
constexpr std::array<CardBackLook, 3> kCardBacks{{
    {"Leaf", palette::kLeaf, palette::kGrassDark, "\xF0\x9F\x8D\x80"},       // 🍀
    {"Blossom", palette::kPink, palette::kCoral, "\xF0\x9F\x8C\xB8"},        // 🌸
    {"Sun", palette::kButtonBlue, palette::kWaterDeep, "\xF0\x9F\x8C\xBC"},  // 🌼
}};

// One fruit. The name ends both its sprite path and its template path. "Bomb" and "Sky" would
// clash with the sprite paths "Garden/FruitBomb" and "Garden/FruitSky", and "Bomb" with the bomb's
// template as well.
struct FruitLook {
    const char* name;
    const char* emoji;
};
constexpr std::array<FruitLook, 6> kFruits{{
    {"Watermelon", "\xF0\x9F\x8D\x89"},
    {"Orange", "\xF0\x9F\x8D\x8A"},
    {"Apple", "\xF0\x9F\x8D\x8E"},
    {"Pear", "\xF0\x9F\x8D\x90"},
    {"Banana", "\xF0\x9F\x8D\x8C"},
    {"Pineapple", "\xF0\x9F\x8D\x8D"},
}};

// One juice colour, used for the stain and for the flying drops. The name may equal a fruit's, as
// "Orange" does, because the paths carry the prefixes "Splat" and "Splash".
struct JuiceLook {
    const char* name;
    Color color;
};
constexpr std::array<JuiceLook, 4> kJuices{{
    {"Red", Color::Hex(0xFF4D5E)},
    {"Orange", Color::Hex(0xFFA13D)},
    {"Yellow", Color::Hex(0xFFE04D)},
    {"Green", Color::Hex(0x9BE05A)},
}};

// The path is the key under which the library knows the sprite, so different pictures need
// different paths. `make` can run long after this call returns; it must own what it captures and
// not refer to the caller's locals.
engine::SpritePtr Lazy(engine::Engine& engine, const std::string& path,
                       std::function<engine::Picture()> make, float pixelsPerUnit = 100.0f) {
    engine::SpriteOptions options;
    options.pixelsPerUnit = pixelsPerUnit;
    return GardenSprites(engine).Obtain(path, engine::PictureRecipe(std::move(make), options));
}

// Shared by faces and backs. The emoji is fitted round the card's centre at (120, 120): a face's
// size of 190 leaves 25 pixels on each side, a back's 120 leaves 60.
engine::Picture Card(Color top, Color bottom, const std::string& emoji, int emojiSize) {
    engine::RoundedRectStyle style;
    style.width = kCardPixels;
    style.height = kCardPixels;
    style.radius = 34.0f;
    style.fill = top;
    style.fillBottom = bottom;
    style.outlineWidth = 9.0f;
    style.outline = Color::White();
    style.shadow = engine::ShadowStyle{};
    engine::Picture card = engine::RoundedRect(style);
    engine::EmojiStyle look;
    look.outline = 5.0f;
    engine::DrawFitted(card, engine::EmojiPicture(emoji, emojiSize, look), kCardPixels / 2.0f,
                       kCardPixels / 2.0f, emojiSize);
    return card;
}

engine::SpritePtr FruitPicture(engine::Engine& engine, const FruitLook& fruit) {
    // Copies only the emoji pointer, which stays valid because it points at a string literal.
    return Lazy(engine, std::string("Garden/Fruit") + fruit.name, [emoji = fruit.emoji] {
        engine::EmojiStyle style;
        style.outline = 6.0f;
        return engine::EmojiPicture(emoji, kFruitPixels, style);
    });
}

engine::SpritePtr BombPicture(engine::Engine& engine) {
    return Lazy(engine, "Garden/FruitBomb", [] {
        engine::EmojiStyle style;
        style.outline = 6.0f;
        // The red outline sets the bomb apart from the fruits, which keep the style's own outline
        // colour.
        style.outlineColor = palette::kButtonRed;
        return engine::EmojiPicture("\xF0\x9F\x92\xA3", kFruitPixels, style);  // 💣
    });
}

engine::SpritePtr SplatPicture(engine::Engine& engine, const JuiceLook& juice) {
    return Lazy(engine, std::string("Garden/Splat") + juice.name, [color = juice.color] {
        engine::ShapeStyle style;
        style.fill = color;
        return engine::Blob(200, 170, 31, style, 0.3f);
    });
}

// Common body of fruits and bomb, which differ here only in picture and tag. It sets the spin but
// no flight velocity, so whoever throws the object has to supply that.
void Thrown(engine::GameObject& root, const engine::SpritePtr& picture, const char* tag) {
    root.SetTag(tag);
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = picture;
    renderer.sortingOrder = kFruitOrder;
    auto& collider = root.AddComponent<engine::CircleCollider2D>();
    collider.radius = kFruitRadius;
    collider.isTrigger = true;  // fruits fly through one another
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.mass = kFruitMass;
    // With no angular drag the spin doesn't slow down during the flight.
    body.angularDrag = 0.0f;
    // The range is symmetric, so objects turn either way, and each new one draws its own value
    // from the engine's random generator.
    body.SetAngularVelocity(root.engine().random().Range(-90.0f, 90.0f));
}

engine::AnimatorControllerPtr FadeAway(const std::string& name, float seconds, float grow) {
    return engine::AnimatorController::Builder(name)
        .State("Fade", seconds)
        .Self()
        .Scale(0.0f, 0.4f, engine::Ease::OutBack)
        .Scale(seconds * 0.3f, grow, engine::Ease::OutBack)
        .Alpha(0.0f, 1.0f)
        .Alpha(seconds * 0.5f, 1.0f)
        .Alpha(seconds, 0.0f)
        .Build();
}

// Builds a stain on the root, which fades in place, and a child that throws drops of the same
// colour.
void Splash(engine::GameObject& root, const JuiceLook& juice) {
    engine::Engine& engine = root.engine();
    auto& splat = root.AddComponent<engine::SpriteRenderer>();
    splat.sprite = SplatPicture(engine, juice);
    splat.sortingOrder = kSplashOrder;
    root.AddComponent<engine::Animator>(FadeAway("JuiceSplash", 1.0f, 1.0f));
    engine::GameObject& drops = engine.CreateObject("Drops", &root.transform());
    // The preset comes first and the lines below override parts of it; calling it after them could
    // undo these settings.
    auto& particles = engine::SparkleBurst(drops.AddComponent<engine::ParticleSystem>(), 18);
    particles.sprite = engine::SoftDotSprite();
    // Both ends of the colour range are the same, so the drops don't vary in colour.
    particles.startColor = {juice.color, juice.color};
    particles.startSize = {0.18f, 0.35f};
    particles.startSpeed = {3.0f, 6.0f};
    particles.gravity = {0.0f, -12.0f};
    // The drops fly in front of the fruits although the stain lies behind them.
    particles.sortingOrder = kExplosionOrder;
    // The stain is invisible after 1.0 s; the extra 0.2 s keeps the removal from cutting the fade
    // short.
    engine.Destroy(&root, 1.2f);
}

// Layers three effects round the root: smoke at order 19, the flash at 20 and stars at 21.
void Explosion(engine::GameObject& root) {
    engine::Engine& engine = root.engine();
    auto& flash = root.AddComponent<engine::SpriteRenderer>();
    flash.sprite = GardenEmoji(engine, "\xF0\x9F\x92\xA5", 256);  // 💥
    flash.sortingOrder = kExplosionOrder;
    root.AddComponent<engine::Animator>(FadeAway("Boom", 1.2f, 1.6f));
    engine::GameObject& smoke = engine.CreateObject("Smoke", &root.transform());
    auto& puff = engine::DustPuff(smoke.AddComponent<engine::ParticleSystem>(), 20);
    puff.startSize = {0.5f, 1.0f};
    puff.startSpeed = {2.0f, 4.0f};
    puff.sortingOrder = kExplosionOrder - 1;
    auto& stars = engine::SparkleBurst(
        engine.CreateObject("Stars", &root.transform()).AddComponent<engine::ParticleSystem>(), 20);
    stars.sortingOrder = kExplosionOrder + 1;
    // Later than the 1.2 s fade of the flash, which leaves smoke and stars 0.3 s more.
    engine.Destroy(&root, 1.5f);
}

}  // namespace

// Entry i belongs to row i of kFruits, and RegisterMiniGameArt relies on this match. The list is
// built on the first call, and the returned reference stays valid afterwards.
const std::vector<std::string>& FruitTemplates() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all;
        for (const FruitLook& fruit : kFruits) {
            all.push_back(std::string(kFruitTemplateFolder) + fruit.name);
        }
        return all;
    }();
    return paths;
}

// Follows the order of kJuices in the same way. The word "Splash" keeps the juice path
// ".../SplashOrange" apart from the fruit path ".../Orange".
const std::vector<std::string>& SplashTemplates() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all;
        for (const JuiceLook& juice : kJuices) {
            all.push_back(std::string(kFruitTemplateFolder) + "Splash" + juice.name);
        }
        return all;
    }();
    return paths;
}

std::vector<engine::SpritePtr> MemoryCardFaces(engine::Engine& engine) {
    std::vector<engine::SpritePtr> faces;
    for (const char* emoji : kCardFaces) {
        // The emoji itself completes the path, so a repeated entry in kCardFaces would return the
        // same picture twice and make two different pairs look alike.
        faces.push_back(Lazy(
            engine, std::string("Garden/CardFace_") + emoji,
            [emoji] { return Card(Color::White(), palette::kCream, emoji, 190); },
            kCardPixelsPerUnit));
    }
    return faces;
}

std::vector<engine::SpritePtr> MemoryCardBacks(engine::Engine& engine) {
    std::vector<engine::SpritePtr> backs;
    for (const CardBackLook& back : kCardBacks) {
        // The lambda copies the whole row, so it doesn't depend on the loop's reference when it
        // runs later.
        backs.push_back(Lazy(
            engine, std::string("Garden/CardBack") + back.name,
            [back] { return Card(back.top, back.bottom, back.emoji, 120); }, kCardPixelsPerUnit));
    }
    return backs;
}

engine::SpritePtr MemoryGrassSprite(engine::Engine& engine) {
    return Lazy(
        engine, "Garden/MemoryGrass",
        [] {
            engine::Picture grass = engine::Grass(kBackgroundWidth, kBackgroundHeight, 17);
            // A border of flowers, away from the cards in the middle.
            const char* flowers[] = {"\xF0\x9F\x8C\xBC", "\xF0\x9F\x8C\xB7", "\xF0\x9F\x8C\xBB",
                                     "\xF0\x9F\x8C\xB8"};
            // Eight rows run from y = 60 to y = 480, and the four flowers appear twice on each
            // side. The columns zigzag in opposite directions: row 0 has x = 40 and 890, row 1 has
            // x = 70 and 920.
            for (int i = 0; i < 8; ++i) {
                const engine::Picture flower = engine::EmojiPicture(flowers[i % 4], 56);
                const float y = 60.0f + static_cast<float>(i) * 60.0f;
                engine::DrawFitted(grass, flower, 40.0f + static_cast<float>(i % 2) * 30.0f, y, 56);
                engine::DrawFitted(
                    grass, flower,
                    kBackgroundWidth - 40.0f - static_cast<float>((i + 1) % 2) * 30.0f, y, 56);
            }
            return grass;
        },
        kBackgroundPixelsPerUnit);
}

engine::SpritePtr FruitSkySprite(engine::Engine& engine) {
    return Lazy(
        engine, "Garden/FruitSky",
        [] {
            engine::Picture sky = engine::LinearGradient(kBackgroundWidth, kBackgroundHeight,
                                                         palette::kSkyLight, palette::kSky);
            const engine::Picture hill = engine::Grass(kBackgroundWidth, 90, 23);
            // The strip is laid over the bottom 90 pixels, from y = 450 down, about 1.7 world
            // units of ground.
            engine::DrawOver(sky, hill, 0, kBackgroundHeight - 90);
            const engine::Picture cloud = engine::EmojiPicture("\xE2\x98\x81\xEF\xB8\x8F", 110);
            engine::DrawFitted(sky, cloud, 150.0f, 90.0f, 110);
            // Reuses the same cloud picture at a smaller size, 90 instead of 110, so the two don't
            // look identical.
            engine::DrawFitted(sky, cloud, 800.0f, 130.0f, 90);
            return sky;
        },
        kBackgroundPixelsPerUnit);
}

// Switches the header off without removing it. The child path has to match the pop-up's hierarchy,
// so the pop-up must be built before this call.
void HidePopUpHeader(engine::GameObject& popUp) {
    RequireChild(popUp, "AnimationHolder/Body/HeaderHolder").SetActive(false);
}

// Only stores builders; pictures are requested inside them, when a template is actually built.
void RegisterMiniGameArt(engine::Engine& engine) {
    engine::TemplateLibrary& templates = engine.templates();
    for (std::size_t i = 0; i < kFruits.size(); ++i) {
        // A copy for the builder to keep, since the lambda outlives this loop.
        const FruitLook fruit = kFruits[i];
        templates.Register(FruitTemplates()[i], [fruit](engine::GameObject& root) {
            Thrown(root, FruitPicture(root.engine(), fruit), "Fruits");
        });
    }
    templates.Register(kBombTemplate, [](engine::GameObject& root) {
        Thrown(root, BombPicture(root.engine()), "Bomb");
    });
    for (std::size_t i = 0; i < kJuices.size(); ++i) {
        const JuiceLook juice = kJuices[i];
        // The index pairs the path with the juice of the same row, so both lists must keep the
        // same order and length.
        templates.Register(SplashTemplates()[i],
                           [juice](engine::GameObject& root) { Splash(root, juice); });
    }
    templates.Register(kExplosionTemplate, [](engine::GameObject& root) { Explosion(root); });
}

}  // namespace CleaningGarden
