// Scenery: procedural textures for rooms, gardens and tanks (dirt, stains, cobwebs, dust, water,
// wood, tiles, wallpaper, windows, rugs, shelves, grass, soil, bubbles).
//
// Same rules as the art kit: each call makes a fresh Picture of exactly the size asked for from its
// parameters and seed alone (same seed, same pixels); sizes below 1 give an empty Picture. Mess
// pictures (dirt, stain, cobweb, dust) are transparent around the mess so they lie over any floor
// or wall; surfaces (water, wood, tiles, wallpaper) fill the whole picture and tile reasonably.
#pragma once

#include <cstdint>

#include "platform/render/art_kit.h"

namespace engine {

// A muddy smudge with splatter drops.
Picture Dirt(int width, int height, std::uint32_t seed, const Color& color = palette::kDirt);
// A translucent puddle-like stain with a darker dried rim.
Picture Stain(int width, int height, std::uint32_t seed, const Color& color = palette::kStain);

enum class WebAnchor { kCentre, kTopLeft, kTopRight };
// A spider web of radial threads and sagging rings, hung from its centre or from a corner.
Picture Cobweb(int size, std::uint32_t seed, WebAnchor anchor = WebAnchor::kCentre);
// A soft grey patch of dust speckles and fluff.
Picture Dust(int width, int height, std::uint32_t seed, const Color& color = palette::kDust);

struct WaterStyle {
    Color top = palette::kWaterLight;
    Color bottom = palette::kWaterDeep;
    bool waves = true;      // a wavy surface line at the top with foam
    bool lightRays = true;  // soft slanting light in the water
};
// A body of water: a deepening gradient with shimmer, optionally a wavy surface.
Picture Water(int width, int height, std::uint32_t seed, const WaterStyle& style = {});

struct WoodStyle {
    Color color = palette::kWood;
    int planks = 4;         // planks across the picture
    bool vertical = false;  // planks standing up instead of lying
};
// Wooden planks with grain lines, gaps and the odd knot.
Picture Wood(int width, int height, std::uint32_t seed, const WoodStyle& style = {});

// Square floor tiles of `tile` pixels in a checker of `a` and `b` with grout lines.
Picture FloorTiles(int width, int height, int tile, const Color& a = palette::kTileWhite,
                   const Color& b = palette::kTileBlue, const Color& grout = palette::kGrout);
// A floor over the rows of `target` from `top` down: the pixels Wood or FloorTiles of that size
// give, laid there. Painted in place, a room's floor needs no picture of its own.
void WoodFloor(Picture& target, int top, std::uint32_t seed, const WoodStyle& style = {});
void TiledFloor(Picture& target, int top, int tile, const Color& a = palette::kTileWhite,
                const Color& b = palette::kTileBlue, const Color& grout = palette::kGrout);

enum class WallpaperPattern { kStripes, kDots, kChecks, kHearts };
struct WallpaperStyle {
    WallpaperPattern pattern = WallpaperPattern::kStripes;
    Color base = palette::kWallPeach;
    Color accent = Color::Hex(0xFFD0A8);
    int spacing = 48;  // pattern repeat in pixels
};
Picture Wallpaper(int width, int height, const WallpaperStyle& style = {});

// A window: frame, sky with a cloud, cross bars, a sill and a glass glint.
Picture Window(int width, int height, const Color& frame = Color::White(),
               const Color& skyTop = palette::kSky, const Color& skyBottom = palette::kSkyLight);
// A rounded rug with a border band, a centre motif and fringes at both ends.
Picture Rug(int width, int height, const Color& main = palette::kCoral,
            const Color& border = palette::kLemon);
// A shelf plank seen from the front: lit top edge, grain, shadow below.
Picture ShelfPlank(int width, int height, const Color& color = palette::kWood);
// A strip of grass blades on a green base (blades reach the top edge).
Picture Grass(int width, int height, std::uint32_t seed, const Color& color = palette::kGrass);
// A patch of garden soil with clods and pebbles.
Picture Soil(int width, int height, std::uint32_t seed, const Color& color = palette::kSoil);
// A see-through soap or air bubble with a rim and a glint.
Picture Bubble(int size, const Color& tint = palette::kWaterLight);

}  // namespace engine
