// AdFrame: the frame and the small "Ad" corner mark over an advert picture.
//
// An advert must never look like one of the game's own cards: every advert picture (banner,
// icon, column, row and grid items) gets a white rounded frame and an "Ad" tab in its top-left
// corner, drawn just over the AdButton on the same object, with its key, clip and cover. Nothing
// is drawn while the button has no picture. Owned by its object.
#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace CrossAd {

class AdFrame : public engine::Renderer {
  public:
    void Draw(engine::DrawContext& context) override;
    engine::SortKey MakeKey(const engine::RenderSystem& system,
                            std::uint64_t sequence) const override;
    std::string TypeName() const override { return "CrossAd.AdFrame"; }
};

}  // namespace CrossAd
