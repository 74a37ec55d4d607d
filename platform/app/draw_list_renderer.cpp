#include "platform/app/draw_list_renderer.h"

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

}  // namespace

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
