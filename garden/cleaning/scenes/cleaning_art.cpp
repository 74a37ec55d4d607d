/*
 * Draws the cleaning pictures in code, from emoji and simple shapes, and hands them out as sprites
 * by name. Recipes pairs each name with a maker function; RegisterCleaningArt puts "Garden/"
 * before the name and stores the maker in the garden's sprite library, so drawing is put off until
 * a picture is wanted. CleaningSprite and HintSprite look names up in that same library, so
 * registration has to come first. The makers share no changing state and build on one another by
 * direct calls, which is how a hint can draw a tool without asking for its sprite.
 */
#include "garden/cleaning/scenes/cleaning_art.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "garden/scenes/garden_art.h"
#include "platform/render/art_kit.h"
#include "platform/render/emoji.h"
#include "platform/render/picture_ops.h"
#include "platform/render/scenery.h"

namespace CleaningGarden {

namespace {

namespace palette = engine::palette;
using engine::Picture;
using Maker = std::function<Picture()>;

constexpr int kToolSize = 300;
constexpr float kStickerRim = 8.0f;

// The array has kTrashLooks slots and Recipes uses all of them: a ninth entry would not compile,
// while a missing one would leave a null pointer for Emoji.
constexpr const char* kTrashEmoji[kTrashLooks] = {
    "\xF0\x9F\xA5\xA4",  // 🥤 cup with a straw
    "\xF0\x9F\xA5\xAB",  // 🥫 tin can
    "\xF0\x9F\x93\xB0",  // 📰 newspaper
    "\xF0\x9F\x8D\x8C",  // 🍌 banana peel
    "\xF0\x9F\xA7\x83",  // 🧃 juice box
    "\xF0\x9F\x8D\xBE",  // 🍾 bottle
    "\xF0\x9F\xA5\xA1",  // 🥡 take-away box
    "\xF0\x9F\xA7\xBB",  // 🧻 paper roll
};

// Returned by value, so a maker can turn, flip or tint its own copy without touching the others.
engine::EmojiStyle Sticker(float rim = kStickerRim) {
    engine::EmojiStyle style;
    style.outline = rim;
    style.shadow = engine::ShadowStyle{{0.0f, 4.0f}, 4.0f, palette::kShadow};
    return style;
}

Picture Emoji(const char* utf8, int size, engine::EmojiStyle style = Sticker()) {
    return engine::EmojiPicture(utf8, size, style);
}

// `art` fitted into a `size` square with a white sticker rim, like the emoji tools.
Picture Fitted(const Picture& art, int size) {
    // Trimming comes before the outline so that the rim follows the visible shape, and the rim
    // goes on before the fit, so it is scaled together with the art.
    const Picture rimmed =
        engine::AddOutline(engine::TrimTransparent(art, 8), kStickerRim, engine::Color::White());
    Picture canvas(size, size);
    engine::DrawFitted(canvas, rimmed, static_cast<float>(size) * 0.5f,
                       static_cast<float>(size) * 0.5f, size);
    return canvas;
}

engine::RoundedRectStyle Bar(int width, int height, engine::Color fill, engine::Color bottom) {
    engine::RoundedRectStyle style;
    style.width = width;
    style.height = height;
    // The radius follows the shorter side, which keeps the ends almost round at any size: a 28 by
    // 250 handle gets 12.6, where 14 would be a half circle.
    style.radius = static_cast<float>(std::min(width, height)) * 0.45f;
    style.fill = fill;
    style.fillBottom = bottom;
    style.outlineWidth = 3.0f;
    style.outline = palette::kWoodDark;
    return style;
}

// A garden rake leaning with its teeth at the lower right, where the finger holds it.
Picture Rake() {
    // Drawn upright first, with parts that overlap so that no gap shows: the handle ends at y 250
    // and the crossbar starts at 240, and the teeth start at 266, above the bar's lower edge at
    // 274. The seventh tooth spans x 192 to 206, inside the 220 wide canvas.
    Picture upright(220, 320);
    engine::DrawOver(upright,
                     engine::RoundedRect(Bar(28, 250, palette::kWoodLight, palette::kWood)), 96, 0);
    engine::DrawOver(upright,
                     engine::RoundedRect(Bar(200, 34, palette::kSilver, palette::kButtonGrey)), 10,
                     240);
    for (int tooth = 0; tooth < 7; ++tooth) {
        engine::DrawOver(upright,
                         engine::RoundedRect(Bar(14, 50, palette::kSilver, palette::kButtonGrey)),
                         18 + tooth * 29, 266);
    }
    return Fitted(engine::Rotate(upright, 30.0f), kToolSize);
}

// A feather duster: a wooden grip with a fluffy pink crown at the top right.
Picture Duster() {
    Picture art(300, 300);
    // The grip goes down first, so that the fluff drawn later hides the place where the two meet.
    engine::DrawOver(
        art,
        engine::Rotate(engine::RoundedRect(Bar(30, 170, palette::kWoodLight, palette::kWoodDark)),
                       -45.0f),
        20, 150);
    engine::ShapeStyle fluff;
    fluff.fill = palette::kPink;
    fluff.fillBottom = palette::kCoral;
    engine::DrawOver(art, engine::Blob(180, 165, 23, fluff, 0.3f), 95, 30);
    // The feather takes the default style instead of Sticker(), since Fitted puts the white rim
    // round the whole duster.
    engine::DrawOver(art, Emoji("\xF0\x9F\xAA\xB6", 120, {}), 150, 20);  // 🪶
    return Fitted(art, kToolSize);
}

Picture Foam() {
    Picture art(240, 170);
    engine::ShapeStyle suds;
    suds.fill = palette::kFoam;
    suds.fillBottom = palette::kWaterLight;
    suds.outlineWidth = 4.0f;
    suds.outline = engine::Color::White();
    engine::DrawOver(art, engine::Blob(220, 130, 41, suds, 0.22f), 10, 30);
    // Each triple is left, top and bubble size. All four stay on the 240 by 170 canvas: the third
    // reaches x 226 and the fourth y 136.
    const int bubbles[][3] = {{20, 10, 70}, {90, 0, 60}, {150, 20, 76}, {60, 80, 56}};
    for (const auto& b : bubbles) {
        engine::DrawOver(art, engine::Bubble(b[2]), b[0], b[1]);
    }
    return art;
}

Picture Glow() {
    engine::ShapeStyle style;
    // Both fill colours take the same alpha, so the disc is evenly see-through from top to bottom
    // while its white rim stays solid.
    style.fill = palette::kLemon.WithAlpha(0.85f);
    style.fillBottom = palette::kGold.WithAlpha(0.85f);
    style.outlineWidth = 10.0f;
    style.outline = engine::Color::White();
    return engine::Ellipse(256, 256, style);
}

Picture Branch() {
    // The "clip" hint draws this same branch as its target, so a change here alters both pictures.
    engine::EmojiStyle style = Sticker();
    style.rotation = -35.0f;
    return Emoji("\xF0\x9F\x8C\xBF", 260, style);  // 🌿
}

// What is left of a branch once clipped: a short sprig.
Picture ClippedBranch() {
    engine::EmojiStyle style = Sticker();
    style.rotation = 20.0f;
    return Emoji("\xF0\x9F\x8C\xB1", 150, style);  // 🌱
}

Picture Bin() {
    engine::EmojiStyle style = Sticker(10.0f);
    style.tint = palette::kButtonGreen;
    style.tintMode = engine::TintMode::kRecolour;
    return Emoji("\xF0\x9F\x97\x91\xEF\xB8\x8F", 300, style);  // 🗑️
}

// The name is matched exactly. "Sponge" has no test of its own: it is what remains at the end, so
// an unknown or misspelt name also comes out as a sponge, without an error.
Picture Tool(const std::string& type) {
    engine::EmojiStyle style = Sticker(10.0f);
    if (type == "Rake") {
        return Rake();
    }
    if (type == "Duster") {
        return Duster();
    }
    if (type == "Broom") {
        style.flipX = true;  // bristles at the lower right, under the finger
        return Emoji("\xF0\x9F\xA7\xB9", kToolSize, style);
    }
    if (type == "Clippers") {
        style.rotation = 135.0f;  // blades up and to the right, under the finger
        return Emoji("\xE2\x9C\x82\xEF\xB8\x8F", kToolSize, style);
    }
    if (type == "CleaningLiquid") {
        style.flipX = true;  // the nozzle to the right
        style.tint = palette::kWater;
        style.tintMode = engine::TintMode::kRecolour;
        return Emoji("\xF0\x9F\xA7\xB4", kToolSize, style);
    }
    return Emoji("\xF0\x9F\xA7\xBD", kToolSize, style);  // 🧽 sponge
}

Picture Leaf(int look) {
    engine::EmojiStyle style = Sticker();
    // The looks differ by angle as well as by picture: 0, 1 and 2 are turned by -30, 10 and 50.
    // Looks 0 and 2 share one emoji, and only the gold tint sets 2 apart.
    style.rotation = static_cast<float>(look * 40 - 30);
    if (look == 2) {
        style.tint = palette::kGold;
        style.tintMode = engine::TintMode::kRecolour;
    }
    return Emoji(look == 1 ? "\xF0\x9F\x8D\x81" : "\xF0\x9F\x8D\x82", 160, style);  // 🍁 🍂
}

engine::ShapeStyle Filled(engine::Color top, engine::Color bottom, float outline = 0.0f,
                          engine::Color rim = engine::Color::White()) {
    engine::ShapeStyle style;
    style.fill = top;
    style.fillBottom = bottom;
    style.outlineWidth = outline;
    style.outline = rim;
    return style;
}

// Dry dirt and crumbs to sweep: a thick dusty patch.
Picture SweptDirt(std::uint32_t seed) {
    // Two layers of the same size are laid over each other. The second uses another seed, because
    // with the same one its specks could fall on those of the first and hide them.
    Picture dirt = engine::Dust(230, 150, seed, palette::kDust);
    engine::DrawOver(dirt, engine::Dust(230, 150, seed + 7, palette::kWoodDark), 0, 0);
    return dirt;
}

// A splash of mud that the spray turns into foam.
Picture Mud(std::uint32_t seed) {
    return engine::Dirt(240, 170, seed, palette::kMud);
}

// A round leafy bush: a dark crown with lighter clumps of leaves.
Picture Bush(int width, int height, std::uint32_t seed) {
    Picture bush(width, height);
    engine::DrawOver(
        bush,
        engine::Blob(width, height, seed,
                     Filled(palette::kLeaf, palette::kGrassDark, 6.0f, palette::kGrassDark), 0.2f),
        0, 0);
    const float spots[][2] = {
        {0.18f, 0.2f}, {0.5f, 0.1f}, {0.3f, 0.5f}, {0.62f, 0.42f}, {0.45f, 0.7f}};
    // The spots are fractions of the bush, so one list serves every size. For a 300 by 230 bush a
    // clump is 230 / 3 = 76 wide and 60 high; the last one starts at y 161 and ends at 221, still
    // on the canvas.
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        const int size = std::min(width, height) / 3;
        engine::DrawOver(
            bush,
            engine::Blob(size, size * 4 / 5, seed + 10 + static_cast<std::uint32_t>(i),
                         Filled(palette::kMint.WithAlpha(0.55f), palette::kLeaf), 0.25f),
            static_cast<int>(spots[i][0] * static_cast<float>(width)),
            static_cast<int>(spots[i][1] * static_cast<float>(height)));
    }
    return bush;
}

// The hint bubble: a white cloud with the tool, an arrow and what the tool cleans.
Picture Hint(const Picture& tool, const Picture& target) {
    Picture bubble(560, 300);
    engine::ShapeStyle cloud;
    cloud.fill = engine::Color::White();
    cloud.fillBottom = palette::kSkyLight;
    cloud.outlineWidth = 8.0f;
    cloud.outline = palette::kButtonBlue;
    cloud.shadow = engine::ShadowStyle{};
    // The cloud is the background and has to be drawn first. The tool, arrow and target are then
    // centred at x 135, 282 and 430, halfway down. Their boxes span 30 to 240, 232 to 332 and 330
    // to 530, so they barely overlap; making one larger means moving its neighbours.
    engine::DrawOver(bubble, engine::Blob(560, 300, 7, cloud, 0.08f), 0, 0);
    engine::DrawFitted(bubble, tool, 135.0f, 150.0f, 210);
    engine::ShapeStyle arrow;
    arrow.fill = palette::kButtonOrange;
    arrow.outlineWidth = 5.0f;
    arrow.outline = engine::Color::White();
    engine::DrawFitted(bubble, engine::Arrow(110, arrow), 282.0f, 150.0f, 100);
    engine::DrawFitted(bubble, target, 430.0f, 150.0f, 200);
    return bubble;
}

// A garden gate: two posts, a top bar and planks.
Picture Gate() {
    Picture art(380, 300);
    engine::WoodStyle planks;
    planks.color = palette::kWoodLight;
    planks.planks = 6;
    planks.vertical = true;
    engine::DrawOver(art, engine::Wood(300, 220, 71, planks), 40, 70);
    engine::DrawOver(art, engine::RoundedRect(Bar(360, 40, palette::kWood, palette::kWoodDark)), 10,
                     40);
    // The posts come last so that they cover the ends of the top bar, which runs from x 10 to 370.
    // The planks fill exactly the space between the posts, from 40 to 340.
    for (int x : {0, 340}) {
        engine::DrawOver(art, engine::RoundedRect(Bar(40, 300, palette::kWood, palette::kWoodDark)),
                         x, 0);
    }
    return art;
}

// A lawn: a green that darkens towards the front, with a fringe of grass blades along the back
// (drawn at half size: grass is dear to draw and the blades stay soft anyway).
Picture Lawn() {
    // The lawn and the fence are both 1780 wide. At the heights the layouts give them, 6.4 and
    // 2.1, each comes to 100 pixels per unit, so changing one size here means changing its height
    // there.
    Picture lawn = engine::LinearGradient(1780, 640, palette::kGrass, palette::kGrassDark);
    engine::DrawOver(lawn, engine::Resize(engine::Grass(890, 70, 81, palette::kGrass), 1780, 140),
                     0, 0);
    return lawn;
}

// The names keep the "Cleaning/" part that the layouts leave out: "Scene/Pond" there is
// "Cleaning/Scene/Pond" here. Renaming a piece of scenery therefore needs the same change in the
// layouts.
void AddScenery(const std::function<void(std::string, Maker)>& add) {
    add("Cleaning/Scene/Lawn", Lawn);
    add("Cleaning/Scene/Fence", [] {
        engine::WoodStyle planks;
        planks.color = palette::kWoodLight;
        planks.planks = 22;
        planks.vertical = true;
        return engine::Wood(1780, 210, 82, planks);
    });
    add("Cleaning/Scene/Stone", [] {
        return engine::Blob(240, 200, 7, Filled(palette::kSilver, palette::kDust, 8.0f), 0.08f);
    });
    add("Cleaning/Scene/Bush", [] { return Bush(300, 230, 83); });
    add("Cleaning/Scene/Hedge", [] { return Bush(460, 240, 84); });
    add("Cleaning/Scene/Soil", [] { return engine::Soil(560, 190, 85); });
    add("Cleaning/Scene/Pond", [] {
        return engine::Ellipse(
            760, 330, Filled(palette::kWaterLight, palette::kWaterDeep, 14.0f, palette::kSand));
    });
    add("Cleaning/Scene/Sand", [] {
        return engine::Blob(
            600, 300, 86, Filled(palette::kSand, palette::kWoodLight, 12.0f, palette::kWood), 0.1f);
    });
    add("Cleaning/Scene/Deck", [] {
        engine::WoodStyle planks;
        planks.color = palette::kWood;
        planks.planks = 7;
        return engine::Wood(900, 420, 87, planks);
    });
    add("Cleaning/Scene/Gate", Gate);
    add("Cleaning/Scene/ToolSpot", [] {
        return engine::Ellipse(340, 150,
                               Filled(palette::kCream.WithAlpha(0.8f), palette::kWallYellow, 8.0f));
    });
}

// Only builds the list: the makers are stored as functions and no picture is drawn here. `add`
// holds a reference to the local list, so it must not be kept beyond this call.
std::vector<std::pair<std::string, Maker>> Recipes() {
    std::vector<std::pair<std::string, Maker>> recipes;
    auto add = [&recipes](std::string name, Maker make) {
        recipes.emplace_back(std::move(name), std::move(make));
    };
    for (const char* tool : {"Rake", "Broom", "Clippers", "CleaningLiquid", "Sponge", "Duster"}) {
        // The lambda captures a pointer to a string literal, which lives as long as the program,
        // so the maker can still run long after the loop.
        add(std::string("Cleaning/Tool/") + tool, [tool] { return Tool(tool); });
    }
    for (int i = 0; i < kTrashLooks; ++i) {
        // `i` is captured by value, because the maker runs after the loop has moved on.
        add("Cleaning/Trash/" + std::to_string(i), [i] { return Emoji(kTrashEmoji[i], 170); });
    }
    for (int i = 0; i < kLeafLooks; ++i) {
        add("Cleaning/Leaf/" + std::to_string(i), [i] { return Leaf(i); });
    }
    for (int i = 0; i < kDustLooks; ++i) {
        // The seeds run from 300 to 302 and SweptDirt adds 7 for its second layer, giving 307 to
        // 309, so no two layers share a seed. The "broom" hint uses 300, the dirt of look 0.
        add("Cleaning/Dust/" + std::to_string(i),
            [i] { return SweptDirt(300 + static_cast<std::uint32_t>(i)); });
    }
    for (int i = 0; i < kStainLooks; ++i) {
        add("Cleaning/Stain/" + std::to_string(i),
            [i] { return Mud(500 + static_cast<std::uint32_t>(i)); });
    }
    AddScenery(add);
    add("Cleaning/Foam", Foam);
    add("Cleaning/Branch", Branch);
    add("Cleaning/BranchClipped", ClippedBranch);
    // The three webs differ in anchor and seed, so a corner web is a drawing of its own and not a
    // turned copy of the centre one.
    add("Cleaning/Web/Centre", [] { return engine::Cobweb(230, 61, engine::WebAnchor::kCentre); });
    add("Cleaning/Web/TopLeft",
        [] { return engine::Cobweb(230, 62, engine::WebAnchor::kTopLeft); });
    add("Cleaning/Web/TopRight",
        [] { return engine::Cobweb(230, 63, engine::WebAnchor::kTopRight); });
    add("Cleaning/Glow", Glow);
    add("Cleaning/Bin", Bin);
    add("Cleaning/Hand", [] { return Emoji("\xF0\x9F\x91\x86", 200); });     // 👆
    add("Cleaning/Sparkle", [] { return Emoji("\xE2\x9C\xA8", 160, {}); });  // ✨

    // Hints sit beside "Cleaning/" and not under it, so CleaningSprite cannot reach them. The last
    // part of each name must equal the instruction text that the level writes, letter for letter.
    add("Hint/hand", [] { return Hint(Emoji("\xE2\x9C\x8B", 220), Bin()); });  // ✋
    add("Hint/rake", [] { return Hint(Tool("Rake"), Leaf(0)); });
    add("Hint/broom", [] { return Hint(Tool("Broom"), SweptDirt(300)); });
    add("Hint/clip", [] { return Hint(Tool("Clippers"), Branch()); });
    add("Hint/spray", [] { return Hint(Tool("CleaningLiquid"), Mud(500)); });
    add("Hint/wipe", [] { return Hint(Tool("Sponge"), Foam()); });
    add("Hint/dust", [] { return Hint(Tool("Duster"), engine::Cobweb(230, 61)); });
    return recipes;
}

}  // namespace

void RegisterCleaningArt(engine::Engine& engine) {
    engine::SpriteLibrary& library = GardenSprites(engine);
    for (auto& [name, make] : Recipes()) {
        const std::string path = "Garden/" + name;
        // A name already in the library keeps its recipe, so calling this again changes nothing.
        // The makers can be moved out because the list is a temporary that is dropped after the
        // loop.
        if (!library.Has(path)) {
            library.Register(path, engine::PictureRecipe(std::move(make)));
        }
    }
}

// Only the prefix is added: "Leaf/1" is looked up as "Garden/Cleaning/Leaf/1". The name is not
// checked first, so an unknown one is left to the library's Get.
engine::SpritePtr CleaningSprite(engine::Engine& engine, const std::string& name) {
    return GardenSprites(engine).Get("Garden/Cleaning/" + name);
}

engine::SpritePtr HintSprite(engine::Engine& engine, const std::string& instruction) {
    const std::string path = "Garden/Hint/" + instruction;
    engine::SpriteLibrary& library = GardenSprites(engine);
    // Asking Has first turns an unknown instruction into a null sprite, which InstructionPicture
    // relies on to log it and keep the old picture.
    return library.Has(path) ? library.Get(path) : nullptr;
}

}  // namespace CleaningGarden
