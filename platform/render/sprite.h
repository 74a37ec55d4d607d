// Sprite and SpriteLibrary: named pictures that scenes draw.
//
// A Sprite is a rectangle of a Picture with a pivot, a pixels-per-unit scale (100 by default, so a
// 100-pixel picture is one world unit) and optional nine-slice borders. Sprites are registered by
// "folder/name" with a recipe that makes the picture; the library builds a sprite the first time
// it is asked for, so start-up only pays for what scenes use. Each engine has its own library
// (SpriteLibrary::Of), filled once by the content the engine registers.
// A missing sprite is logged once and reads as null; drawing a null sprite draws nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace engine {

class Engine;

struct Sprite {
    std::string name;    // the name within its folder
    std::string folder;  // "" for top-level sprites
    PicturePtr picture;
    // The part of the picture used, in picture pixels; an empty rect means the whole picture.
    int rectX = 0, rectY = 0, rectW = 0, rectH = 0;
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the left and bottom
    float pixelsPerUnit = 100.0f;
    // Nine-slice borders in picture pixels (left, bottom, right, top); all zero for a plain sprite.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    int Width() const { return rectW > 0 ? rectW : (picture ? picture->Width() : 0); }
    int Height() const { return rectH > 0 ? rectH : (picture ? picture->Height() : 0); }
    // Size in world units.
    Vec2 WorldSize() const { return {Width() / pixelsPerUnit, Height() / pixelsPerUnit}; }
    bool Sliced() const { return borderLeft + borderBottom + borderRight + borderTop > 0; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Makes a sprite's picture (and may set pivot, borders and scale on the sprite it is given).
using SpriteRecipe = std::function<void(Sprite&)>;

class SpriteLibrary {
  public:
    // Registers (or replaces) the recipe for `path` ("Folder/Name" or "Name"). Cheap: nothing is
    // built.
    void Register(const std::string& path, SpriteRecipe recipe);
    // Registers an already made sprite under `path`.
    void Add(const std::string& path, SpritePtr sprite);
    // The sprite at `path`, built on first use; null (and one log line) if nothing is registered.
    SpritePtr Get(const std::string& path);
    // The sprite at `path`, registering `recipe` there first if nothing is: for sprites named by
    // what makes them (a button of a colour, an emoji at a size) that content asks for as it goes.
    SpritePtr Obtain(const std::string& path, SpriteRecipe recipe);
    // True if `path` is registered (built or not).
    bool Has(const std::string& path) const;
    // Every sprite registered directly in `folder`, sorted by name, built on demand.
    std::vector<SpritePtr> Folder(const std::string& folder);
    // Every registered path, sorted.
    std::vector<std::string> Paths() const;
    // How many sprites are built now.
    std::size_t BuiltCount() const;
    // Pixel bytes of the pictures of built sprites.
    std::size_t BuiltBytes() const;
    // Drops the built pictures nobody but the library holds (the scenes that drew them are gone),
    // keeping the smallest up to `keepBytes`, a budget for what several scenes share; each
    // dropped sprite is rebuilt from its recipe when asked for again. Sprites added
    // ready made have no recipe and stay.
    void ReleaseUnused(std::size_t keepBytes);

    // The library of `engine`, which its content registers into.
    static SpriteLibrary& Of(Engine& engine);

  private:
    struct Entry {
        SpriteRecipe recipe;
        SpritePtr sprite;
        std::uint64_t lastAsked = 0;
    };
    std::uint64_t asks_ = 0;
    std::map<std::string, Entry> entries_;
    std::map<std::string, bool> missingReported_;
};

// Makes a sprite of a picture (a captured frame or a decoded download), pivot at the centre.
SpritePtr MakeSprite(PicturePtr picture, const std::string& name = {},
                     float pixelsPerUnit = 100.0f);

}  // namespace engine
