// Art kit: the shared palette and the procedural shapes every game draws with.
//
// Each function makes a fresh Picture from its parameters alone (same parameters and seed, same
// pixels), with anti-aliased edges, at exactly the size asked for: outlines and shadows take room
// inside that size. Pictures are meant to be built once through a sprite recipe (PictureRecipe /
// RegisterPicture) and kept by the SpriteLibrary; nothing here caches. Sizes below 1 give an
// empty Picture. Scenery textures (dirt, water, wood, ...) are in scenery.h.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "platform/render/sprite.h"

namespace engine {

// Bright, friendly colours shared by all games so the hub and the four games look like one family.
namespace palette {
// Outdoors
constexpr Color kSky = Color::Hex(0x8FD3FF);
constexpr Color kSkyLight = Color::Hex(0xCDEEFF);
constexpr Color kCloud = Color::Hex(0xFFFFFF);
constexpr Color kSun = Color::Hex(0xFFD23F);
constexpr Color kGrass = Color::Hex(0x7BC950);
constexpr Color kGrassDark = Color::Hex(0x4E9A3A);
constexpr Color kLeaf = Color::Hex(0x5DBB63);
// Friendly accents
constexpr Color kCoral = Color::Hex(0xFF7F6E);
constexpr Color kPink = Color::Hex(0xFF9EC7);
constexpr Color kLilac = Color::Hex(0xC3A6FF);
constexpr Color kMint = Color::Hex(0x7FE0C1);
constexpr Color kLemon = Color::Hex(0xFFF07A);
constexpr Color kOrange = Color::Hex(0xFFA94D);
constexpr Color kCream = Color::Hex(0xFFF6E0);
constexpr Color kGold = Color::Hex(0xFFC93C);
constexpr Color kSilver = Color::Hex(0xC9D1DB);
// Indoors
constexpr Color kWood = Color::Hex(0xC98B4F);
constexpr Color kWoodLight = Color::Hex(0xE3AE72);
constexpr Color kWoodDark = Color::Hex(0x8F5B2E);
constexpr Color kWallPeach = Color::Hex(0xFFE1C6);
constexpr Color kWallBlue = Color::Hex(0xD6ECFF);
constexpr Color kWallGreen = Color::Hex(0xDDF5D0);
constexpr Color kWallPink = Color::Hex(0xFFE0EC);
constexpr Color kWallYellow = Color::Hex(0xFFF3C4);
constexpr Color kTileWhite = Color::Hex(0xF4F7FA);
constexpr Color kTileBlue = Color::Hex(0xBFE3F5);
constexpr Color kGrout = Color::Hex(0xB8C4CE);
// Water
constexpr Color kWaterLight = Color::Hex(0x7FDBFF);
constexpr Color kWater = Color::Hex(0x3BB0E8);
constexpr Color kWaterDeep = Color::Hex(0x1F6FB8);
constexpr Color kFoam = Color::Hex(0xE8FBFF);
constexpr Color kSand = Color::Hex(0xF2D79B);
// Mess
constexpr Color kDirt = Color::Hex(0x9C6B3F);
constexpr Color kMud = Color::Hex(0x6E4A2A);
constexpr Color kSoil = Color::Hex(0x7A5232);
constexpr Color kStain = Color::Hex(0xB07A3C);
constexpr Color kDust = Color::Hex(0xA8A29A);
constexpr Color kCobweb = Color::Hex(0xF4F4F8);
// Interface
constexpr Color kButtonGreen = Color::Hex(0x5CCB5F);
constexpr Color kButtonBlue = Color::Hex(0x4AA8FF);
constexpr Color kButtonOrange = Color::Hex(0xFF9F43);
constexpr Color kButtonRed = Color::Hex(0xFF6B6B);
constexpr Color kButtonPurple = Color::Hex(0xA779F2);
constexpr Color kButtonGrey = Color::Hex(0xB5BCC6);
constexpr Color kPanel = Color::Hex(0xFFF9EC);
constexpr Color kPanelBorder = Color::Hex(0xE5B46A);
constexpr Color kTextDark = Color::Hex(0x3D2C4F);
constexpr Color kTextLight = Color::Hex(0xFFFFFF);
constexpr Color kShadow = Color{0.12f, 0.08f, 0.18f, 0.28f};
}  // namespace palette

// A soft drop shadow under a shape, offset in picture pixels (y down).
struct ShadowStyle {
    Vec2 offset{0.0f, 5.0f};
    float blur = 5.0f;
    Color color = palette::kShadow;
    bool operator==(const ShadowStyle&) const = default;
};

// How a shape is painted: a fill (optionally a top-to-bottom gradient), an outline, a shadow.
struct ShapeStyle {
    Color fill = Color::White();
    std::optional<Color> fillBottom;  // set for a vertical gradient from `fill` at the top
    float outlineWidth = 0.0f;
    Color outline = palette::kTextDark;
    std::optional<ShadowStyle> shadow;
};

struct RoundedRectStyle : ShapeStyle {
    int width = 200;
    int height = 100;
    float radius = 24.0f;
};

// A rounded rectangle filling the picture (less room for the shadow).
Picture RoundedRect(const RoundedRectStyle& style);
// An ellipse filling a `width` x `height` picture; Circle is the round case.
Picture Ellipse(int width, int height, const ShapeStyle& style);
Picture Circle(int diameter, const ShapeStyle& style);
// A picture filled with a linear gradient; `angleDegrees` 90 runs top to bottom, 0 left to right.
Picture LinearGradient(int width, int height, const Color& from, const Color& to,
                       float angleDegrees = 90.0f);
// A star with `points` tips (at least 3), slightly rounded; `innerRatio` is the
// inner radius relative to the outer.
Picture Star(int size, const ShapeStyle& style, int points = 5, float innerRatio = 0.5f);
Picture Heart(int size, const ShapeStyle& style);
// An irregular soft round shape; `wobble` 0 is an ellipse, 0.3 is very lumpy. Same seed, same blob.
Picture Blob(int width, int height, std::uint32_t seed, const ShapeStyle& style,
             float wobble = 0.18f);
// A fat arrow pointing right, turned by `angleDegrees` counter-clockwise (90 points up).
Picture Arrow(int size, const ShapeStyle& style, float angleDegrees = 0.0f);
// A padlock (shackle and body with a keyhole) for locked levels.
Picture Lock(int size, const Color& body = palette::kGold, const Color& shackle = palette::kSilver);
// A thick tick mark with a white rim.
Picture CheckMark(int size, const Color& color = palette::kButtonGreen);
// A cross mark (for "wrong" or "close") with a white rim.
Picture CrossMark(int size, const Color& color = palette::kButtonRed);

// The frame of a progress bar (outlined rounded trough) and a fill that sits inside it.
Picture ProgressBarFrame(int width, int height, const Color& frame = palette::kPanelBorder,
                         const Color& trough = Color::Hex(0x6B5A7A, 0.35f));
Picture ProgressBarFill(int width, int height, const Color& color = palette::kButtonGreen);

// Nine-slice borders in picture pixels, as the Sprite wants them.
struct SliceBorders {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct PanelStyle {
    int width = 160;
    int height = 160;
    float radius = 36.0f;
    Color fill = palette::kPanel;
    Color border = palette::kPanelBorder;
    float borderWidth = 7.0f;
    bool shadow = true;
};

// A pop-up panel (rounded, bordered, soft shadow) meant to be drawn nine-sliced.
Picture Panel(const PanelStyle& style);
SliceBorders PanelBorders(const PanelStyle& style);

struct ButtonStyle {
    int width = 180;
    int height = 110;
    float radius = 36.0f;
    Color face = palette::kButtonGreen;
    float depth = 8.0f;     // height of the darker lip under the face
    bool highlight = true;  // glossy band on the upper half
    bool shadow = true;
    float outlineWidth = 4.0f;  // white rim
};

// A chunky button: shadow, darker lip, face with a glossy highlight; drawn nine-sliced.
Picture ButtonPicture(const ButtonStyle& style);
SliceBorders ButtonBorders(const ButtonStyle& style);

// How a recipe-made sprite is set up.
struct SpriteOptions {
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    SliceBorders borders;
};

// A sprite recipe that calls `make` when the sprite is first used and applies `options`. The
// picture keeps `make` to paint itself again (see Picture::ReleasePixels), so `make` must give
// the same pixels on every call, as the art kit's painters do.
SpriteRecipe PictureRecipe(std::function<Picture()> make, const SpriteOptions& options = {});
// The same for a picture whose size and opacity are known beforehand: the sprite's picture is
// Picture::Unpainted, so `make` runs only when the pixels are first read (a window uploading
// them), not when a scene being built asks for the sprite; a hidden pop-up's never are.
SpriteRecipe UnpaintedPictureRecipe(int width, int height, bool opaque,
                                    std::function<Picture()> make,
                                    const SpriteOptions& options = {});
// Registers `path` in `library` with PictureRecipe(make, options); nothing is built yet.
void RegisterPicture(SpriteLibrary& library, const std::string& path, std::function<Picture()> make,
                     const SpriteOptions& options = {});
// Recipes for nine-sliced panels and buttons (borders set from the style).
SpriteRecipe PanelRecipe(const PanelStyle& style);
SpriteRecipe ButtonRecipe(const ButtonStyle& style);

}  // namespace engine
