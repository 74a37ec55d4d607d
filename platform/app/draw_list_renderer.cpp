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
    const int left = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int top = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int right = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int bottom = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool Near(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

}  // namespace

bool DrawListRenderer::DrawAsCopy(const DrawItem& item, SDL_Texture* texture,
                                  const Picture& picture) {
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (texture == nullptr || item.vertices.size() != 4 || item.indices.size() != 6 ||
        !std::equal(item.indices.begin(), item.indices.end(), kQuad)) {
        return false;
    }
    const Color color = item.vertices[0].color;
    for (const DrawVertex& vertex : item.vertices) {
        if (!(vertex.color == color)) {
            return false;
        }
    }
    // Corners in output pixels: bottom-left, bottom-right, top-right, top-left of the world quad.
    const Vec2 p0{vertices_[0].position.x, vertices_[0].position.y};
    const Vec2 p1{vertices_[1].position.x, vertices_[1].position.y};
    const Vec2 p2{vertices_[2].position.x, vertices_[2].position.y};
    const Vec2 p3{vertices_[3].position.x, vertices_[3].position.y};
    const Vec2 across = p1 - p0;
    const Vec2 up = p3 - p0;
    const float width = across.Length();
    const float height = up.Length();
    if (width < 0.5f || height < 0.5f ||
        std::fabs(Vec2::Dot(across, up)) > 0.01f * width * height ||
        (p0 + across + up - p2).Length() > 0.5f) {
        return false;
    }
    const Vec2 uv0 = item.vertices[0].uv, uv1 = item.vertices[1].uv, uv3 = item.vertices[3].uv;
    const Vec2 uv2 = item.vertices[2].uv;
    constexpr float kUvTolerance = 1e-4f;
    if (!Near(uv0.y, uv1.y, kUvTolerance) || !Near(uv0.x, uv3.x, kUvTolerance) ||
        !Near(uv2.x, uv1.x, kUvTolerance) || !Near(uv2.y, uv3.y, kUvTolerance)) {
        return false;
    }
    const float pw = static_cast<float>(picture.Width());
    const float ph = static_cast<float>(picture.Height());
    const SDL_Rect source{static_cast<int>(std::lround(std::min(uv0.x, uv1.x) * pw)),
                          static_cast<int>(std::lround(std::min(uv0.y, uv3.y) * ph)),
                          static_cast<int>(std::lround(std::fabs(uv1.x - uv0.x) * pw)),
                          static_cast<int>(std::lround(std::fabs(uv0.y - uv3.y) * ph))};
    if (source.w <= 0 || source.h <= 0) {
        return false;
    }
    // Output y grows downwards: an unmirrored quad has `up` turning counter-clockwise from
    // `across`.
    const bool mirrored = across.x * up.y - across.y * up.x > 0.0f;
    const bool flipHorizontal = uv1.x < uv0.x;
    const bool flipVertical = (uv3.y > uv0.y) != mirrored;
    const int flip =
        (flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) | (flipVertical ? SDL_FLIP_VERTICAL : 0);
    const Vec2 centre = p0 + (across + up) * 0.5f;
    const SDL_FRect target{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    const double angle = std::atan2(across.y, across.x) * kRadToDeg;
    const SDL_Color tint = ToSdl(color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer_, texture, &source, &target, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        maxTextureWidth_ = info.max_texture_width;
        maxTextureHeight_ = info.max_texture_height;
    }
}

DrawListRenderer::~DrawListRenderer() {
    for (auto& [id, cached] : textures_) {
        SDL_DestroyTexture(cached.texture);
    }
}

SDL_Texture* DrawListRenderer::TextureFor(const Picture& picture) {
    if (auto it = textures_.find(picture.Id()); it != textures_.end()) {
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
    SDL_UpdateTexture(texture, nullptr, picture.Data(), picture.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_[picture.Id()] = {texture, frame_};
    return texture;
}

void DrawListRenderer::EvictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void DrawListRenderer::Draw(const DrawList& list, const Screen& screen, Color clearColor,
                            Vec2 outputSize) {
    ++frame_;
    const Letterbox box = Letterbox::Fit(screen.designSize(), outputSize);
    const Vec2 pictureSize = box.OutputSize();
    const SDL_Rect designRect = RectBetween(box.offset, box.offset + pictureSize);

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Color clear = ToSdl(clearColor.WithAlpha(1.0f));
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderFillRect(renderer_, &designRect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    auto toOutput = [&](Vec2 world) { return box.ToOutput(screen.WorldToDesign(world)); };
    for (const DrawItem& item : list.Items()) {
        if (item.vertices.empty() || item.indices.empty()) {
            continue;
        }
        SDL_Texture* texture = nullptr;
        if (item.picture && !item.picture->Empty()) {
            texture = TextureFor(*item.picture);
            if (texture == nullptr) {
                continue;
            }
        }
        SDL_Rect clip = designRect;
        if (item.clip) {
            const SDL_Rect itemRect =
                RectBetween(toOutput(item.clip->min), toOutput(item.clip->max));
            if (!SDL_IntersectRect(&designRect, &itemRect, &clip)) {
                continue;
            }
        }
        SDL_RenderSetClipRect(renderer_, &clip);

        vertices_.clear();
        for (const DrawVertex& vertex : item.vertices) {
            const Vec2 p = toOutput(vertex.position);
            vertices_.push_back({{p.x, p.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
        }
        if (item.picture && DrawAsCopy(item, texture, *item.picture)) {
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
        indices_.resize(indices_.size() - indices_.size() % 3);
        if (indices_.empty()) {
            continue;
        }
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    EvictUnused();
}

}  // namespace engine
