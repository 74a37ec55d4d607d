/*
 * Draws a DrawList through an SDL_Renderer while painting as few pixels as it can. Draw compares
 * the list with the last one drawn and paints nothing if the output would look the same; otherwise
 * the redrawing mode leads to a whole frame, to changed parts painted into a kept texture, or to
 * moving items over a cached texture of still ones. These ways meet in DrawItems, which projects
 * each item into vertices_ and tries a texture copy, then a plain fill, then clipped triangles.
 * The per-item vectors run parallel to the list and must be filled before a way is chosen, and
 * Remember must come last.
 */
#include "platform/app/draw_list_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/render/screen.h"

namespace engine {

namespace {

SDL_Color ToSdl(const Color& color) {
    const Rgba8 c = Rgba8::From(color);
    return {c.r, c.g, c.b, c.a};
}

// The output-pixel rectangle covering two output corners, rounded outwards.
SDL_Rect RectBetween(Vec2 a, Vec2 b) {
    // The corners may come in either order. From x 3.7 and 1.2 the result starts at 1 and is 3
    // wide, so it ends at 4.
    const int left = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int top = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int right = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int bottom = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool Near(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

struct OutputBounds {
    float left, top, right, bottom;
};

// Needs at least one vertex. DrawItems keeps to this because an item without vertices has an empty
// reach and is skipped earlier.
OutputBounds BoundsOf(const std::vector<SDL_Vertex>& vertices) {
    OutputBounds bounds{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x,
                        vertices[0].position.y};
    for (const SDL_Vertex& vertex : vertices) {
        bounds.left = std::min(bounds.left, vertex.position.x);
        bounds.top = std::min(bounds.top, vertex.position.y);
        bounds.right = std::max(bounds.right, vertex.position.x);
        bounds.bottom = std::max(bounds.bottom, vertex.position.y);
    }
    return bounds;
}

// The comparisons are strict, so bounds that merely touch the clip's edge do not overlap it.
bool Overlaps(const OutputBounds& bounds, const SDL_Rect& clip) {
    return bounds.right > clip.x && bounds.left < clip.x + clip.w && bounds.bottom > clip.y &&
           bounds.top < clip.y + clip.h;
}

// Edges lying exactly on the clip count as inside, so an item flush with it is drawn without being
// cut.
bool Within(const OutputBounds& bounds, const SDL_Rect& clip) {
    return bounds.left >= clip.x && bounds.right <= clip.x + clip.w && bounds.top >= clip.y &&
           bounds.bottom <= clip.y + clip.h;
}

// Mixes position, colour and texture coordinates by the same t, so a cut edge keeps its gradient
// and picture in place. Halfway from 0 to 255 a channel is 127.5, which rounds to 128.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto channel = [&](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(mix(static_cast<float>(x), static_cast<float>(y))));
    };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g),
             channel(a.color.b, b.color.b), channel(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Cuts `polygon` to the half-plane where `inside` (a signed distance) is not negative.
void CutPolygon(std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& scratch,
                float (*distance)(const SDL_Vertex&, float), float edge) {
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& a = polygon[i];
        // The last corner pairs with the first, closing the outline. An empty polygon never enters
        // the loop, so the modulo has no zero divisor.
        const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
        const float da = distance(a, edge);
        const float db = distance(b, edge);
        if (da >= 0.0f) {
            scratch.push_back(a);
        }
        // An edge with its ends on different sides adds its crossing point. The signs differ, so
        // the divisor cannot be 0: with da 3 and db -1, t is 0.75.
        if ((da >= 0.0f) != (db >= 0.0f)) {
            scratch.push_back(Between(a, b, da / (da - db)));
        }
    }
    // Hands back the result and leaves the old storage in scratch for the next cut.
    polygon.swap(scratch);
}

// Cuts a triangle to the clip rectangle, so that no triangle handed to SDL reaches past the
// output: the software renderer's work (and memory) then follows what is visible.
void ClipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                  const SDL_Rect& clip, std::vector<SDL_Vertex>& polygon,
                  std::vector<SDL_Vertex>& scratch) {
    // The four cuts run one after the other on the same polygon. Each can add one corner to a
    // convex shape, so a triangle may grow to seven corners, or shrink to none when it lies
    // outside.
    polygon.assign({a, b, c});
    CutPolygon(
        polygon, scratch, [](const SDL_Vertex& v, float e) { return v.position.x - e; },
        static_cast<float>(clip.x));
    CutPolygon(
        polygon, scratch, [](const SDL_Vertex& v, float e) { return e - v.position.x; },
        static_cast<float>(clip.x + clip.w));
    CutPolygon(
        polygon, scratch, [](const SDL_Vertex& v, float e) { return v.position.y - e; },
        static_cast<float>(clip.y));
    CutPolygon(
        polygon, scratch, [](const SDL_Vertex& v, float e) { return e - v.position.y; },
        static_cast<float>(clip.y + clip.h));
}

// Neighbouring copies (nine-slice pieces, tiles) share float edges. A renderer that rounds a
// copy's position and size apart (SDL's software one truncates both) leaves a pixel of gap
// between them, so the edges are rounded instead and the size follows from them.
SDL_FRect SnappedToPixels(const SDL_FRect& rect) {
    // With x 0.4 and width 1.2 the edges round to 0 and 2, giving a width of 2. A neighbour
    // starting at 1.6 also rounds to 2, so the two meet.
    const float left = std::round(rect.x);
    const float top = std::round(rect.y);
    return {left, top, std::round(rect.x + rect.w) - left, std::round(rect.y + rect.h) - top};
}

// A quad of the draw list's usual shape (two triangles, corners in order) in one colour.
bool IsOneColourQuad(const DrawItem& item) {
    // The order of the indices is part of the test: the copy and fill paths read the corners by
    // position, 0 to 1 along one side and 0 to 3 along the other.
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (item.vertices.size() != 4 || item.indices.size() != 6 ||
        !std::equal(item.indices.begin(), item.indices.end(), kQuad)) {
        return false;
    }
    const Color color = item.vertices[0].color;
    return std::all_of(item.vertices.begin(), item.vertices.end(),
                       [&](const DrawVertex& vertex) { return vertex.color == color; });
}

}  // namespace

// Tries to draw the item as one SDL texture copy, which needs a rectangle whose texture
// coordinates run along its sides. Expects this item's corners in vertices_ in output pixels.
// Returns false, with nothing drawn, when the triangles have to do it, and true once the item has
// been dealt with.
bool DrawListRenderer::DrawAsCopy(const DrawItem& item, SDL_Texture* texture,
                                  const Picture& picture, const SDL_Rect& clip, bool within) {
    if (texture == nullptr || !IsOneColourQuad(item)) {
        return false;
    }
    const Color color = item.vertices[0].color;
    // Corners in output pixels: bottom-left, bottom-right, top-right, top-left of the world quad.
    const Vec2 p0{vertices_[0].position.x, vertices_[0].position.y};
    const Vec2 p1{vertices_[1].position.x, vertices_[1].position.y};
    const Vec2 p2{vertices_[2].position.x, vertices_[2].position.y};
    const Vec2 p3{vertices_[3].position.x, vertices_[3].position.y};
    const Vec2 across = p1 - p0;
    const Vec2 up = p3 - p0;
    const float width = across.Length();
    const float height = up.Length();
    // Refuses sides under half a pixel, sides whose angle has a cosine beyond 0.01, and a third
    // corner more than half a pixel from where a rectangle would have it. The first test also
    // keeps later divisions by the side lengths away from zero.
    if (width < 0.5f || height < 0.5f ||
        std::fabs(Vec2::Dot(across, up)) > 0.01f * width * height ||
        (p0 + across + up - p2).Length() > 0.5f) {
        return false;
    }
    const Vec2 uv0 = item.vertices[0].uv, uv1 = item.vertices[1].uv, uv3 = item.vertices[3].uv;
    const Vec2 uv2 = item.vertices[2].uv;
    constexpr float kUvTolerance = 1e-4f;
    // Corners 0 and 1 must share a row of the picture and corners 0 and 3 a column. A copy takes
    // an upright source rectangle, so a picture turned within its quad goes to the triangles.
    if (!Near(uv0.y, uv1.y, kUvTolerance) || !Near(uv0.x, uv3.x, kUvTolerance) ||
        !Near(uv2.x, uv1.x, kUvTolerance) || !Near(uv2.y, uv3.y, kUvTolerance)) {
        return false;
    }
    const float pw = static_cast<float>(picture.Width());
    const float ph = static_cast<float>(picture.Height());
    // Texture coordinates become source pixels: u from 0.25 to 0.5 on a picture 64 wide gives x 16
    // and width 16. Taking the smaller end gives the same rectangle for reversed coordinates, and
    // the flips below account for their direction.
    const SDL_Rect source{static_cast<int>(std::lround(std::min(uv0.x, uv1.x) * pw)),
                          static_cast<int>(std::lround(std::min(uv0.y, uv3.y) * ph)),
                          static_cast<int>(std::lround(std::fabs(uv1.x - uv0.x) * pw)),
                          static_cast<int>(std::lround(std::fabs(uv0.y - uv3.y) * ph))};
    // Coordinates that span less than half a source pixel round to an empty rectangle, which
    // cannot be copied and which CropCopy would divide by.
    if (source.w <= 0 || source.h <= 0) {
        return false;
    }
    // Output y grows downwards: an unmirrored quad has `up` turning counter-clockwise from
    // `across`.
    const bool mirrored = across.x * up.y - across.y * up.x > 0.0f;
    const bool flipHorizontal = uv1.x < uv0.x;
    // A mirrored quad is expressed as a turn plus a vertical flip. Corners 0, 1 and 3 at (10,10),
    // (0,10) and (10,0) give an angle of 180 degrees, and that turn with the vertical flip amounts
    // to a left-right mirror.
    const bool flipVertical = (uv3.y > uv0.y) != mirrored;
    const int flip =
        (flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) | (flipVertical ? SDL_FLIP_VERTICAL : 0);
    // SDL turns a copy around the middle of its target when no centre is passed, so the unturned
    // rectangle is placed around the quad's own centre.
    const Vec2 centre = p0 + (across + up) * 0.5f;
    SDL_FRect target{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    const double angle = std::atan2(across.y, across.x) * kRadToDeg;
    SDL_Rect part = source;
    // Keeps the full rectangle, since CropCopy shrinks target and DrawEdgeStrips needs both to
    // find what is left between them.
    const SDL_FRect whole = target;
    if (!within && !CropCopy(source, target, angle, flipHorizontal, flipVertical, clip, part)) {
        return false;  // rotated: the clipped triangles draw it
    }
    // Only upright copies are snapped; the edges of a turned one do not follow the pixel grid.
    if (std::fabs(angle) <= 0.01) {
        target = SnappedToPixels(target);
    }
    const SDL_Color tint = ToSdl(color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // Cropping can leave no whole source pixel inside the clip. The strips below then draw
    // everything that is visible.
    if (part.w > 0 && part.h > 0) {
        SDL_RenderCopyExF(renderer_, texture, &part, &target, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    // The tint is state of the cached texture, which other items with this picture share, so it
    // goes back to white. The strips carry the colour in their vertices instead.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    if (!within) {
        DrawEdgeStrips(texture, whole, part.w > 0 && part.h > 0 ? target : SDL_FRect{}, clip);
    }
    return true;
}

// Fills an untextured upright quad of one colour as a rectangle. Reads this item's corners from
// vertices_, returns false for a tilted or many-coloured quad, and returns true when the quad
// needs no further drawing.
bool DrawListRenderer::DrawAsFill(const DrawItem& item, const SDL_Rect& clip) {
    if (!IsOneColourQuad(item)) {
        return false;
    }
    const Color color = item.vertices[0].color;
    // Upright: the output corners pair up on two x and two y values.
    constexpr float kTolerance = 0.01f;
    const SDL_FPoint& a = vertices_[0].position;
    const SDL_FPoint& b = vertices_[1].position;
    const SDL_FPoint& c = vertices_[2].position;
    const SDL_FPoint& d = vertices_[3].position;
    // The first side may run across or up, so a quad turned by a quarter still counts as upright.
    const bool acrossFirst = Near(a.y, b.y, kTolerance) && Near(b.x, c.x, kTolerance) &&
                             Near(c.y, d.y, kTolerance) && Near(d.x, a.x, kTolerance);
    const bool upFirst = Near(a.x, b.x, kTolerance) && Near(b.y, c.y, kTolerance) &&
                         Near(c.x, d.x, kTolerance) && Near(d.y, a.y, kTolerance);
    if (!acrossFirst && !upFirst) {
        return false;
    }
    const OutputBounds bounds = BoundsOf(vertices_);
    // Edges are rounded before they are limited to the clip, so neighbouring fills that share an
    // edge round it to the same pixel.
    const float left = std::max(std::round(bounds.left), static_cast<float>(clip.x));
    const float top = std::max(std::round(bounds.top), static_cast<float>(clip.y));
    const float right = std::min(std::round(bounds.right), static_cast<float>(clip.x + clip.w));
    const float bottom = std::min(std::round(bounds.bottom), static_cast<float>(clip.y + clip.h));
    // Still handled: the quad lies outside the clip or rounds to nothing, as one from x 3.1 to 3.4
    // does. Returning false would send it on to the triangles.
    if (right <= left || bottom <= top) {
        return true;
    }
    const SDL_Color fill = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
    const SDL_FRect rect{left, top, right - left, bottom - top};
    SDL_RenderFillRectF(renderer_, &rect);
    return true;
}

// Narrows an upright copy to the source pixels that fit whole inside the clip, setting part to
// their source rectangle and target to their place on the output. part may come out empty. For a
// turned copy it returns false and leaves both as they were.
bool DrawListRenderer::CropCopy(const SDL_Rect& source, SDL_FRect& target, double angle,
                                bool flipHorizontal, bool flipVertical, const SDL_Rect& clip,
                                SDL_Rect& part) {
    if (std::fabs(angle) > 0.01) {
        return false;
    }
    // SDL scales a copy that crosses the output's edge into a surface of the copy's whole size,
    // and places it wrongly: copy only the whole source pixels inside the clip, exactly, and
    // leave the cut pixels at the edges to the triangles (DrawEdgeStrips).
    auto crop = [](float start, float scale, int from, int count, float clipStart, float clipEnd,
                   bool flipped, int& partFrom, int& partCount, float& newStart) {
        // With start -5, scale 2, 10 source pixels and a clip from 0 to 100, first is 3 and last
        // is 10. Seven pixels are copied from output x 1, and the strip from 0 to 1 is left over.
        const int first = std::max(0, static_cast<int>(std::ceil((clipStart - start) / scale)));
        const int last = std::min(count, static_cast<int>(std::floor((clipEnd - start) / scale)));
        partCount = std::max(0, last - first);
        // A flipped copy shows the source backwards, so pixels cut at the start of the output come
        // off the source's end. In the example above the part then begins at from, not at from +
        // 3.
        partFrom = flipped ? from + count - last : from + first;
        newStart = start + first * scale;
    };
    const float scaleX = target.w / static_cast<float>(source.w);
    const float scaleY = target.h / static_cast<float>(source.h);
    float x = 0.0f, y = 0.0f;
    crop(target.x, scaleX, source.x, source.w, static_cast<float>(clip.x),
         static_cast<float>(clip.x + clip.w), flipHorizontal, part.x, part.w, x);
    crop(target.y, scaleY, source.y, source.h, static_cast<float>(clip.y),
         static_cast<float>(clip.y + clip.h), flipVertical, part.y, part.h, y);
    target = {x, y, part.w * scaleX, part.h * scaleY};
    return true;
}

// Draws what lies between the visible part of an upright quad and the inner rectangle already
// copied, as at most four textured rectangles. Must run while vertices_ still holds the item's
// corners.
void DrawListRenderer::DrawEdgeStrips(SDL_Texture* texture, const SDL_FRect& whole,
                                      const SDL_FRect& inner, const SDL_Rect& clip) {
    const float left = std::max(whole.x, static_cast<float>(clip.x));
    const float top = std::max(whole.y, static_cast<float>(clip.y));
    const float right = std::min(whole.x + whole.w, static_cast<float>(clip.x + clip.w));
    const float bottom = std::min(whole.y + whole.h, static_cast<float>(clip.y + clip.h));
    // With nothing copied, the inner rectangle collapses onto the right and bottom edges. The left
    // strip then spans the whole visible part and the other three have no size.
    const bool empty = inner.w <= 0.0f || inner.h <= 0.0f;
    const float innerLeft = empty ? right : inner.x;
    const float innerRight = empty ? right : inner.x + inner.w;
    const float innerTop = empty ? bottom : inner.y;
    const float innerBottom = empty ? bottom : inner.y + inner.h;
    // The quad's corners map output points to texture coordinates: bottom-left, bottom-right and
    // top-left span it.
    const SDL_Vertex corner = vertices_[0];
    const Vec2 origin{corner.position.x, corner.position.y};
    const Vec2 across = Vec2{vertices_[1].position.x, vertices_[1].position.y} - origin;
    const Vec2 up = Vec2{vertices_[3].position.x, vertices_[3].position.y} - origin;
    const Vec2 uv0{corner.tex_coord.x, corner.tex_coord.y};
    const Vec2 uvAcross = Vec2{vertices_[1].tex_coord.x, vertices_[1].tex_coord.y} - uv0;
    const Vec2 uvUp = Vec2{vertices_[3].tex_coord.x, vertices_[3].tex_coord.y} - uv0;
    auto vertexAt = [&](float x, float y) {
        // Projects the point onto the two sides to get its share along each. An offset of (5,0) on
        // a side of (20,0) gives 100/400, a quarter of the way through the texture coordinates.
        const Vec2 offset = Vec2{x, y} - origin;
        const Vec2 uv = uv0 + uvAcross * (Vec2::Dot(offset, across) / Vec2::Dot(across, across)) +
                        uvUp * (Vec2::Dot(offset, up) / Vec2::Dot(up, up));
        return SDL_Vertex{{x, y}, corner.color, {uv.x, uv.y}};
    };
    strips_.clear();
    stripIndices_.clear();
    auto strip = [&](float x0, float y0, float x1, float y1) {
        if (x1 - x0 <= 0.0f || y1 - y0 <= 0.0f) {
            return;
        }
        // Indices count from this strip's first vertex, so that all the strips go out in a single
        // call: a second strip uses 4, 5, 6 and 4, 6, 7.
        const int first = static_cast<int>(strips_.size());
        strips_.insert(strips_.end(),
                       {vertexAt(x0, y1), vertexAt(x1, y1), vertexAt(x1, y0), vertexAt(x0, y0)});
        stripIndices_.insert(stripIndices_.end(),
                             {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    // The left and right strips take the full height, and the top and bottom ones only fit between
    // them. Overlapping corners would blend twice and show on translucent items.
    strip(left, top, innerLeft, bottom);
    strip(innerRight, top, right, bottom);
    strip(innerLeft, top, innerRight, innerTop);
    strip(innerLeft, innerBottom, innerRight, bottom);
    if (!strips_.empty()) {
        SDL_RenderGeometry(renderer_, texture, strips_.data(), static_cast<int>(strips_.size()),
                           stripIndices_.data(), static_cast<int>(stripIndices_.size()));
    }
}

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, UploadedPixels uploaded,
                                   Redrawing redrawing)
    : renderer_(renderer), uploaded_(uploaded), redrawing_(redrawing) {
    SDL_RendererInfo info{};
    // The limits are taken only when SDL can report them; TextureFor treats a limit of 0 as none.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxTextureWidth_ = info.max_texture_width;
        maxTextureHeight_ = info.max_texture_height;
    }
}

// The SDL renderer must still exist here, because destroying it also frees its textures and these
// calls would then use dead pointers.
DrawListRenderer::~DrawListRenderer() {
    ForgetKeptFrame();
    ForgetStillLayers();
    for (auto& [id, cached] : textures_) {
        SDL_DestroyTexture(cached.texture);
    }
}

// Drops the uploaded pictures and the list of failed ones, so a picture that could not be uploaded
// gets another try.
void DrawListRenderer::ForgetTextures() {
    for (auto& [id, cached] : textures_) {
        SDL_DestroyTexture(cached.texture);
    }
    textures_.clear();
    failed_.clear();
    ForgetTargets();
}

// Gives up the contents of the kept frame and the layer cache but leaves their textures allocated
// for reuse.
void DrawListRenderer::ForgetTargets() {
    keptValid_ = false;
    still_.Forget();
    // Dates the cache back by the full waiting time, so that it may be remade without another
    // wait.
    cacheBuiltFrame_ = frame_ - kRebuildEvery;
    // Without this, Draw would find an unchanged list and paint nothing although the old pixels
    // are given up.
    redrawAsked_ = true;
}

// Returns the picture's texture, uploading it on first use, or nullptr when that is not possible.
// A failure is remembered by picture id, so it is logged once and not tried again in each frame
// until ForgetTextures.
SDL_Texture* DrawListRenderer::TextureFor(const PicturePtr& shared) {
    const Picture& picture = *shared;
    if (auto it = textures_.find(picture.Id()); it != textures_.end()) {
        // Marks the texture as used in this frame, which is what holds off EvictUnused.
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    if (failed_.count(picture.Id()) > 0) {
        return nullptr;
    }
    const bool tooBig = (maxTextureWidth_ > 0 && picture.Width() > maxTextureWidth_) ||
                        (maxTextureHeight_ > 0 && picture.Height() > maxTextureHeight_);
    SDL_Texture* texture = nullptr;
    if (!tooBig) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                    picture.Width(), picture.Height());
    }
    if (texture == nullptr) {
        failed_[picture.Id()] = true;
        Log::Write("Cannot upload a picture of " + std::to_string(picture.Width()) + "x" +
                   std::to_string(picture.Height()) + " pixels: " +
                   (tooBig ? std::string("larger than the renderer allows") : SDL_GetError()));
        return nullptr;
    }
    // The row length is in bytes, four for each RGBA pixel.
    SDL_UpdateTexture(texture, nullptr, picture.Data(), picture.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The entry does not keep the picture alive: EvictUnused asks whether it has expired and then
    // drops the texture.
    textures_[picture.Id()] = {texture, frame_, shared};
    // Has to follow SDL_UpdateTexture, which reads the pixels being released here.
    if (uploaded_ == UploadedPixels::kReleased) {
        picture.ReleasePixels();
    }
    return texture;
}

// Replaces vertices_ and indices_ with the triangles left after cutting to the clip. Every index
// must already be within vertices_; DrawItems checks that while it fills them.
void DrawListRenderer::ClipTriangles(const SDL_Rect& clip) {
    clipped_.clear();
    std::vector<int>& indices = sourceIndices_;
    // Moves the original indices aside, because indices_ is rebuilt while they are being read.
    indices.swap(indices_);
    indices_.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        ClipTriangle(vertices_[indices[i]], vertices_[indices[i + 1]], vertices_[indices[i + 2]],
                     clip, polygon_, scratch_);
        const int first = static_cast<int>(clipped_.size());
        clipped_.insert(clipped_.end(), polygon_.begin(), polygon_.end());
        // Fans each polygon out from its first corner: five corners starting at 10 give 10-11-12,
        // 10-12-13 and 10-13-14. A polygon with fewer than three corners adds no triangle.
        for (int k = 2; k < static_cast<int>(polygon_.size()); ++k) {
            indices_.insert(indices_.end(), {first, first + k - 1, first + k});
        }
    }
    vertices_.swap(clipped_);
}

// Runs in place of drawing when the output can stay as it is. frame_ does not advance, so textures
// do not age here, and EvictUnused mainly picks up pictures that have since been released.
void DrawListRenderer::StayStill() {
    EvictUnused();
    // Tested for equality, so the clean-up happens once in each still spell; Draw resets the count
    // when it paints again.
    if (++stillFrames_ == kForgetFramesAfter) {
        // A screen left standing needs no copy of itself (the next change is drawn whole), nor
        // the textures of what it showed before.
        ForgetKeptFrame();
        ForgetStillLayers();
        std::erase_if(textures_, [this](const auto& entry) {
            // Remember stamps the textures of the listed items with the current frame, so this
            // keeps what the output shows.
            if (entry.second.lastUsed == frame_) {
                return false;
            }
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    }
}

void DrawListRenderer::EvictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames || it->second.picture.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Brings the output up to date with the list. Returns true when it painted and false when the
// output already shows this frame.
bool DrawListRenderer::Draw(const DrawList& list, const Screen& screen, Color clearColor,
                            Vec2 outputSize) {
    const Letterbox box = Letterbox::Fit(screen.designSize(), outputSize);
    // Two mapped world points stand in for the camera: a pan moves both of them, and a zoom moves
    // at least one. Together with the output size and clear colour they tell whether old pixels
    // can still be compared.
    const View view{outputSize, screen.WorldToDesign({0.0f, 0.0f}),
                    screen.WorldToDesign({1.0f, 1.0f}), clearColor};
    const std::span<const DrawItem> items = list.Items();
    const bool sameView = view == lastView_;
    stable_.assign(items.size(), false);
    settled_.assign(items.size(), false);
    stableFrames_.resize(items.size(), 0);
    // The sizes must match too, or a list that only lost its last items would pass as unchanged.
    bool unchanged = sameView && items.size() == previous_.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        stable_[i] = sameView && i < previous_.size() && SameAsBefore(items[i], i);
        // Counts by place in the list, so an item inserted near the front usually restarts the
        // count for those after it.
        stableFrames_[i] = stable_[i] ? stableFrames_[i] + 1 : 0;
        settled_[i] = stableFrames_[i] >= kSettledFrames;
        unchanged = unchanged && stable_[i];
    }
    if (unchanged && !redrawAsked_) {
        StayStill();
        return false;  // the picture on screen is this frame's already
    }
    const Frame frame{items,
                      box,
                      screen,
                      clearColor,
                      {0, 0, static_cast<int>(view.output.x), static_cast<int>(view.output.y)}};
    // Fills reaches_ and clips_, which LooksAsBefore and all the ways of drawing below read.
    MeasureReaches(frame);
    // Not remembered: measured against the frame on the output, slow drifts add up until they
    // show.
    if (sameView && !redrawAsked_ && LooksAsBefore(frame)) {
        StayStill();
        return false;
    }
    // Cleared only once a frame is really going to be painted, so the request survives until then.
    redrawAsked_ = false;
    stillFrames_ = 0;
    // Counted in frames drawn: the textures of a frame that stays on the output stay in use.
    ++frame_;
    // Textures of released pictures go before this frame's new ones arrive: a scene change
    // then never holds the old scene's textures and the new one's at once.
    EvictUnused();
    switch (redrawing_) {
        case Redrawing::kWholeFrame:
            RedrawWhole(frame);
            DrawParts(frame);
            break;
        case Redrawing::kStillLayers:
            DrawOverStillLayers(frame, view, sameView, still_.Choose(reaches_, settled_));
            break;
        case Redrawing::kWhatChanged:
            DrawWhatChanged(frame, view, sameView);
            break;
    }
    // Comes after the drawing, since the steps above still need the earlier frame's items and
    // reaches for comparison.
    Remember(items, view);
    return true;
}

void DrawListRenderer::MeasureReaches(const Frame& frame) {
    reaches_.resize(frame.items.size());
    clips_.resize(frame.items.size());
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
        reaches_[i] = OutputReach(frame.items[i], frame.box, frame.screen, clips_[i]);
    }
}

// Weighs repainting the changed parts against drawing the moving items over a cache, both in
// pixels, and lets chooser_ decide. After a change of view the whole output counts as changed.
void DrawListRenderer::DrawWhatChanged(const Frame& frame, const View& view, bool sameView) {
    changed_.Clear();
    if (sameView) {
        CollectChangedParts();
    } else {
        changed_.Add(frame.output);
    }
    parts_.assign(changed_.Rects().begin(), changed_.Rects().end());
    // DrawParts uses these covers again if the changed parts win, so the search is not repeated.
    FindCovers(frame);
    long long partsCost = 0;
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        partsCost += PixelsDrawn(parts_[p], covers_[p]);
    }
    const long long stillCost = still_.Choose(reaches_, settled_);
    const long long output = static_cast<long long>(frame.output.w) * frame.output.h;
    if (chooser_.Choose(partsCost, stillCost, output) == WayChooser::Way::kChangedParts) {
        // Each way frees the texture of the other, so the two output-sized textures are not held
        // side by side.
        ForgetStillLayers();
        DrawChangedParts(frame, view);
    } else {
        ForgetKeptFrame();
        DrawOverStillLayers(frame, view, sameView, stillCost);
    }
}

// Repaints the changed parts in the kept texture and then copies all of it to the output. If the
// texture cannot be had or drawn to, the frame is painted whole straight onto the output.
void DrawListRenderer::DrawChangedParts(const Frame& frame, const View& view) {
    SDL_Texture* kept = KeptFrame(view);
    if (kept == nullptr || SDL_SetRenderTarget(renderer_, kept) != 0) {
        // The kept texture misses this frame's changes, so it must not serve as the base for the
        // next one.
        keptValid_ = false;
        RedrawWhole(frame);
        DrawParts(frame);
        return;
    }
    // A new or given-up texture has no usable pixels outside the changed parts, so all of it is
    // painted once.
    if (!keptValid_) {
        RedrawWhole(frame);
    }
    DrawParts(frame);
    // Drawing must go back to the output before the copy, which would otherwise have the kept
    // texture as both source and target.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, kept, nullptr, nullptr);
    keptValid_ = true;
}

// Copies the cached still items to the output and draws the others over them. When there is no
// usable cache, it draws everything.
void DrawListRenderer::DrawOverStillLayers(const Frame& frame, const View& view, bool sameView,
                                           long long stillCost) {
    // Paints nothing yet; it sets up the whole output as the single part in case DrawParts is
    // needed below.
    RedrawWhole(frame);
    const std::optional<long long> heldCost =
        sameView ? still_.Holds(reaches_, stable_) : std::nullopt;
    // A cache that holds is still remade when one made now would leave clearly less to draw
    // each frame (items that have settled since).
    const long long output = static_cast<long long>(frame.output.w) * frame.output.h;
    // The margin keeps small gains from causing a rebuild. With stillCost 100000 and an output of
    // 1000000 pixels, the held cache must cost more than 145000.
    const bool better = heldCost && *heldCost > stillCost + stillCost / 4 + output / 50;
    if (!heldCost || better) {
        // Not remade more often than every few frames while the scene keeps moving.
        if (sameView && frame_ - cacheBuiltFrame_ >= kRebuildEvery && still_.Take() &&
            still_.Holds(reaches_, stable_)) {
            BuildCache(frame, view);
        } else if (!heldCost) {
            // The cache no longer matches the scene and is not being remade now, so it must not be
            // copied. A cache that holds but could be better stays in use.
            still_.Forget();
        }
    }
    if (still_.Empty()) {
        DrawParts(frame);
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The cache includes the background and covers the whole output, so nothing has to be painted
    // beneath it.
    SDL_RenderCopy(renderer_, cache_, nullptr, nullptr);
    DrawItems(frame, {frame.output, 0, &still_.InCache(), false});
}

// Paints the background and the items chosen for the cache into a texture of the output's size. If
// the texture cannot be made or drawn to, still_ is emptied, which sends the caller to a full
// draw.
void DrawListRenderer::BuildCache(const Frame& frame, const View& view) {
    const int width = static_cast<int>(view.output.x);
    const int height = static_cast<int>(view.output.y);
    if (cache_ != nullptr && (cacheWidth_ != width || cacheHeight_ != height)) {
        SDL_DestroyTexture(cache_);
        cache_ = nullptr;
    }
    if (cache_ == nullptr && !cacheFailed_) {
        cache_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height);
        // A failed creation is remembered, so later frames do not try it again.
        cacheFailed_ = cache_ == nullptr;
        if (cache_ != nullptr) {
            // The copy replaces the output's pixels instead of blending with them.
            SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
            cacheWidth_ = width;
            cacheHeight_ = height;
        }
    }
    if (cache_ == nullptr || SDL_SetRenderTarget(renderer_, cache_) != 0) {
        still_.Forget();
        return;
    }
    // Starts the wait that DrawOverStillLayers keeps between rebuilds.
    cacheBuiltFrame_ = frame_;
    DrawBackground(frame.box, frame.clearColor, frame.output);
    DrawItems(frame, {frame.output, 0, &still_.InCache(), true});
    SDL_SetRenderTarget(renderer_, nullptr);
}

void DrawListRenderer::ForgetStillLayers() {
    still_.Forget();
    if (cache_ != nullptr) {
        SDL_DestroyTexture(cache_);
        cache_ = nullptr;
    }
}

// Frees the texture as well, whereas ForgetTargets only marks its contents as unusable.
void DrawListRenderer::ForgetKeptFrame() {
    keptValid_ = false;
    if (kept_ != nullptr) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
}

// Returns a texture of the output's size, made anew when the size changes, or nullptr once
// creation has failed. Its pixels count only while keptValid_ is set.
SDL_Texture* DrawListRenderer::KeptFrame(const View& view) {
    const int width = static_cast<int>(view.output.x);
    const int height = static_cast<int>(view.output.y);
    if (kept_ != nullptr && (keptWidth_ != width || keptHeight_ != height)) {
        ForgetKeptFrame();
    }
    // After a failure kept_ is null, so this returns nullptr without trying or logging again.
    if (kept_ != nullptr || keptFailed_) {
        return kept_;
    }
    kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                              height);
    if (kept_ == nullptr) {
        keptFailed_ = true;
        Log::Write(std::string("Cannot keep the frame in a texture, drawing it whole: ") +
                   SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    keptWidth_ = width;
    keptHeight_ = height;
    keptValid_ = false;
    return kept_;
}

// Returns the output pixels the item may touch, empty when there are none, and sets clip to the
// rectangle the item is cut to: the design area, narrowed by the item's own clip.
SDL_Rect DrawListRenderer::OutputReach(const DrawItem& item, const Letterbox& box,
                                       const Screen& screen, SDL_Rect& clip) {
    const SDL_Rect designRect = RectBetween(box.offset, box.offset + box.OutputSize());
    auto toOutput = [&](Vec2 world) { return box.ToOutput(screen.WorldToDesign(world)); };
    // Set before the early return, so an item with nothing to draw also leaves a defined clip for
    // later comparisons.
    clip = designRect;
    if (item.vertices.empty() || item.indices.empty()) {
        return {};
    }
    if (item.clip) {
        const SDL_Rect itemRect = RectBetween(toOutput(item.clip->min), toOutput(item.clip->max));
        if (!SDL_IntersectRect(&designRect, &itemRect, &clip)) {
            return {};
        }
    }
    Vec2 low = toOutput(item.vertices[0].position);
    Vec2 high = low;
    for (const DrawVertex& vertex : item.vertices) {
        const Vec2 p = toOutput(vertex.position);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    // One pixel is added on each side because drawing rounds edges. From x 10.3 to 20.6 the reach
    // runs from 9 to 22, so a snapped edge still falls inside it.
    SDL_Rect reach = RectBetween(low - Vec2{1.0f, 1.0f}, high + Vec2{1.0f, 1.0f});
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&reach, &clip, &shown)) {
        return {};
    }
    return shown;
}

// A pixel can differ from the kept frame only where an item that covers it now or covered it
// before is not the same item at the same place in the list: the same items in the same order
// blend to the same pixel.
void DrawListRenderer::CollectChangedParts() {
    // Runs to the end of the longer list, so that items which were dropped still get their old
    // place repainted.
    const std::size_t count = std::max(reaches_.size(), previousReaches_.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (i < reaches_.size() && stable_[i]) {
            continue;
        }
        // An unstable place counts twice: where its item is now, to paint it, and where the
        // earlier one was, to uncover what lay beneath.
        if (i < reaches_.size()) {
            changed_.Add(reaches_[i]);
        }
        if (i < previousReaches_.size()) {
            changed_.Add(previousReaches_[i]);
        }
    }
}

// Only sets up the work: one part as large as the output, with no covers, which makes DrawParts
// look for them.
void DrawListRenderer::RedrawWhole(const Frame& frame) {
    parts_.assign(1, frame.output);
    covers_.clear();
}

void DrawListRenderer::FindCovers(const Frame& frame) {
    covers_.clear();
    for (const SDL_Rect& part : parts_) {
        covers_.push_back(TopCover(frame, part));
    }
}

// Estimates the pixels painted for one part: the background if nothing covers it, then each item's
// overlap from the cover upwards. A 100x100 part without a cover and with one 50x20 overlap costs
// 11000.
long long DrawListRenderer::PixelsDrawn(const SDL_Rect& part,
                                        std::optional<std::size_t> cover) const {
    long long pixels = cover ? 0 : static_cast<long long>(part.w) * part.h;
    for (std::size_t i = cover.value_or(0); i < reaches_.size(); ++i) {
        SDL_Rect drawn{};
        if (SDL_IntersectRect(&reaches_[i], &part, &drawn)) {
            pixels += static_cast<long long>(drawn.w) * drawn.h;
        }
    }
    return pixels;
}

namespace {
// Picture ids are never reused, so an id tells a picture apart even after it is gone.
std::uint64_t PictureIdOf(const DrawItem& item) {
    return item.picture ? item.picture->Id() : 0;
}
}  // namespace

// Compares exactly and in world coordinates, which only means the same pixels while the view is
// the same; Draw checks that first. The index must lie within the previous list.
bool DrawListRenderer::SameAsBefore(const DrawItem& item, std::size_t index) const {
    const DrawItem& before = previous_[index];
    return PictureIdOf(item) == previousPictures_[index] && item.clip == before.clip &&
           item.vertices == before.vertices && item.indices == before.indices;
}

void DrawListRenderer::Remember(std::span<const DrawItem> items, const View& view) {
    previous_.resize(items.size());
    previousPictures_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Every picture on the output is in use, drawn again this frame or not.
        if (auto it = textures_.find(PictureIdOf(items[i])); it != textures_.end()) {
            it->second.lastUsed = frame_;
        }
        // Element by element: each keeps its storage from the frames before.
        previousPictures_[i] = PictureIdOf(items[i]);
        previous_[i].clip = items[i].clip;
        previous_[i].vertices.assign(items[i].vertices.begin(), items[i].vertices.end());
        previous_[i].indices.assign(items[i].indices.begin(), items[i].indices.end());
    }
    // Saved along with the items, for CollectChangedParts and LooksAsBefore to compare with next
    // time.
    previousReaches_ = reaches_;
    previousClips_ = clips_;
    lastView_ = view;
}

// Tells whether an item would give the same pixels as an earlier one, possibly from another place
// in the list. Picture, indices and clip must match exactly, while positions and colours are
// compared as they appear on the output.
bool DrawListRenderer::LooksLike(const Frame& frame, std::size_t index, std::size_t before) const {
    const DrawItem& item = frame.items[index];
    const DrawItem& old = previous_[before];
    if (PictureIdOf(item) != previousPictures_[before] || item.indices != old.indices ||
        item.vertices.size() != old.vertices.size() ||
        !SDL_RectEquals(&clips_[index], &previousClips_[before])) {
        return false;
    }
    auto toOutput = [&](Vec2 world) {
        return frame.box.ToOutput(frame.screen.WorldToDesign(world));
    };
    // Under half a pixel a move lands on the same pixels; a tint shows as its 8-bit colour.
    constexpr float kHalfPixel = 0.5f;
    for (std::size_t v = 0; v < item.vertices.size(); ++v) {
        const DrawVertex& now = item.vertices[v];
        const DrawVertex& then = old.vertices[v];
        const Vec2 a = toOutput(now.position);
        const Vec2 b = toOutput(then.position);
        // A corner moving from x 10.0 to 10.4 passes and one moving to 10.6 does not. Texture
        // coordinates get no tolerance.
        if (!Near(a.x, b.x, kHalfPixel) || !Near(a.y, b.y, kHalfPixel) || now.uv != then.uv ||
            Rgba8::From(now.color) != Rgba8::From(then.color)) {
            return false;
        }
    }
    return true;
}

// Walks both lists in step and pairs the items that reach the output, in order. Finds frames that
// look the same although the exact comparison in Draw failed.
bool DrawListRenderer::LooksAsBefore(const Frame& frame) const {
    // Items that reach no output pixel (off the picture, clipped away) are left out on both
    // sides: they come and go without a pixel changing.
    auto shown = [](const std::vector<SDL_Rect>& reaches, std::size_t i) {
        return reaches[i].w > 0 && reaches[i].h > 0;
    };
    std::size_t before = 0;
    for (std::size_t i = 0; i < frame.items.size(); ++i) {
        if (!shown(reaches_, i)) {
            continue;
        }
        while (before < previousReaches_.size() && !shown(previousReaches_, before)) {
            ++before;
        }
        if (before == previousReaches_.size() || !LooksLike(frame, i, before)) {
            return false;
        }
        ++before;
    }
    while (before < previousReaches_.size() && !shown(previousReaches_, before)) {
        ++before;
    }
    // An earlier shown item left without a partner has disappeared, so its pixels have to change.
    return before == previousReaches_.size();
}

// True when the item hides everything beneath it in the part, so that drawing can start with it.
// That takes an opaque, upright quad of one colour that fills the part.
bool DrawListRenderer::Covers(const Frame& frame, std::size_t index, const SDL_Rect& part) {
    const DrawItem& item = frame.items[index];
    if (!IsOneColourQuad(item) || Rgba8::From(item.vertices[0].color).a != 255) {
        return false;
    }
    // Asks for the texture as well, because DrawItems skips a picture that cannot be uploaded and
    // the part would then be left unpainted.
    if (item.picture && !(item.picture->Opaque() && TextureFor(item.picture) != nullptr)) {
        return false;
    }
    SDL_Rect inside{};
    // An intersection equal to the part means that the part lies wholly inside the clip and the
    // reach.
    if (!SDL_IntersectRect(&clips_[index], &part, &inside) || !SDL_RectEquals(&inside, &part) ||
        !SDL_IntersectRect(&reaches_[index], &part, &inside) || !SDL_RectEquals(&inside, &part)) {
        return false;
    }
    // Upright, with each pixel of the part inside it whole.
    Vec2 corners[4];
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = frame.box.ToOutput(frame.screen.WorldToDesign(item.vertices[i].position));
    }
    constexpr float kTolerance = 0.01f;
    const bool acrossFirst = Near(corners[0].y, corners[1].y, kTolerance) &&
                             Near(corners[1].x, corners[2].x, kTolerance) &&
                             Near(corners[2].y, corners[3].y, kTolerance) &&
                             Near(corners[3].x, corners[0].x, kTolerance);
    const bool upFirst = Near(corners[0].x, corners[1].x, kTolerance) &&
                         Near(corners[1].y, corners[2].y, kTolerance) &&
                         Near(corners[2].x, corners[3].x, kTolerance) &&
                         Near(corners[3].y, corners[0].y, kTolerance);
    if (!acrossFirst && !upFirst) {
        return false;
    }
    const float left = std::min(corners[0].x, corners[2].x);
    const float right = std::max(corners[0].x, corners[2].x);
    const float top = std::min(corners[0].y, corners[2].y);
    const float bottom = std::max(corners[0].y, corners[2].y);
    // Uses the unrounded edges: a quad starting at x 10.3 does not cover a part starting at 10,
    // whose first pixel it fills only partly.
    return left <= static_cast<float>(part.x) && right >= static_cast<float>(part.x + part.w) &&
           top <= static_cast<float>(part.y) && bottom >= static_cast<float>(part.y + part.h);
}

// Searches from the item drawn last downwards, so the highest cover is found and the most items
// beneath it are skipped. The loop tests before it decrements, so the unsigned index stops after
// 0.
std::optional<std::size_t> DrawListRenderer::TopCover(const Frame& frame, const SDL_Rect& part) {
    for (std::size_t i = frame.items.size(); i-- > 0;) {
        if (Covers(frame, i, part)) {
            return i;
        }
    }
    return std::nullopt;
}

void DrawListRenderer::DrawParts(const Frame& frame) {
    // DrawWhatChanged may have found the covers already; after RedrawWhole the list is empty and
    // they are found here.
    if (covers_.size() != parts_.size()) {
        FindCovers(frame);
    }
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        // A cover paints every pixel of the part itself, so the background would only be painted
        // over.
        if (!covers_[p]) {
            DrawBackground(frame.box, frame.clearColor, parts_[p]);
        }
        DrawItems(frame, {parts_[p], covers_[p].value_or(0)});
    }
    // A leftover list of the same length would otherwise pass for the covers of a later frame.
    covers_.clear();
}

void DrawListRenderer::DrawBackground(const Letterbox& box, Color clearColor,
                                      const SDL_Rect& part) {
    // Filled, not cleared: SDL clears the whole target whatever the clip rectangle.
    const SDL_Rect designRect = RectBetween(box.offset, box.offset + box.OutputSize());
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending, the fill replaces whatever an earlier frame left in the part.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Black goes over the whole part first, and the design area is then filled on top, which
    // leaves the letterbox bars black.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &part);
    SDL_Rect design{};
    if (SDL_IntersectRect(&designRect, &part, &design)) {
        const SDL_Color clear = ToSdl(clearColor.WithAlpha(1.0f));
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderFillRect(renderer_, &design);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Draws the items from pass.first upwards within pass.part, in list order because later ones blend
// over earlier ones. With pass.inCache set, it draws only those whose mark equals pass.cached.
// Each item goes to the simplest drawing call that accepts it.
void DrawListRenderer::DrawItems(const Frame& frame, const Pass& pass) {
    auto toOutput = [&](Vec2 world) {
        return frame.box.ToOutput(frame.screen.WorldToDesign(world));
    };
    for (std::size_t i = pass.first; i < frame.items.size(); ++i) {
        const DrawItem& item = frame.items[i];
        if (pass.inCache != nullptr && (*pass.inCache)[i] != pass.cached) {
            continue;
        }
        const SDL_Rect& clip = clips_[i];
        SDL_Rect scissor{};
        if (!SDL_HasIntersection(&reaches_[i], &pass.part) ||
            !SDL_IntersectRect(&clip, &pass.part, &scissor)) {
            continue;
        }
        SDL_Texture* texture = nullptr;
        if (item.picture && !item.picture->Empty()) {
            texture = TextureFor(item.picture);
            // An item whose picture cannot be uploaded is left out, and not drawn as a plain
            // coloured shape.
            if (texture == nullptr) {
                continue;
            }
        }
        // vertices_ is shared working space: the copy, fill and triangle paths all expect exactly
        // this item's corners in it.
        vertices_.clear();
        for (const DrawVertex& vertex : item.vertices) {
            const Vec2 p = toOutput(vertex.position);
            vertices_.push_back({{p.x, p.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
        }
        const OutputBounds bounds = BoundsOf(vertices_);
        // The reach is a pixel wider than the item on each side, so an item can pass the test
        // above and still miss its clip.
        if (!Overlaps(bounds, clip)) {
            continue;
        }
        // The item is cut to its own clip as in a whole frame, so its pixels come out the same;
        // the part only limits which of them are written.
        const bool within = Within(bounds, clip);
        SDL_RenderSetClipRect(renderer_, &scissor);
        if (item.picture && DrawAsCopy(item, texture, *item.picture, clip, within)) {
            continue;
        }
        // A null texture here means the item has no picture pixels, so its colour alone decides
        // what is filled.
        if (texture == nullptr && DrawAsFill(item, clip)) {
            continue;
        }
        indices_.clear();
        const auto count = static_cast<std::uint32_t>(item.vertices.size());
        for (std::uint32_t index : item.indices) {
            if (index >= count) {
                break;  // a malformed item: draw the triangles before the bad index
            }
            indices_.push_back(static_cast<int>(index));
        }
        // Drops an incomplete last triangle: 8 indices become 6.
        indices_.resize(indices_.size() - indices_.size() % 3);
        if (indices_.empty()) {
            continue;
        }
        // An item wholly inside its clip goes to SDL uncut, which spares the work and the extra
        // vertices.
        if (!within) {
            ClipTriangles(clip);
        }
        if (indices_.empty()) {
            continue;
        }
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    // Lifts the last item's scissor, so that it does not limit what is drawn next on this target.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine
