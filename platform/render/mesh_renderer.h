// MeshRenderer: draws textured triangles at its object's transform: a part of a picture cut to
// any outline (the pieces of a broken sprite).
//
// Vertices are in the object's local units with their place in the picture (uv 0..1, (0,0) at the
// top left, as in DrawVertex); every three indices of `triangles` make one triangle. The mesh draws
// as one item in the normal order (sorting layer, order in layer, hierarchy), tinted by `color`.
// A null picture draws the colour alone; an index past the vertices ends the triangles drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "platform/render/renderer.h"

namespace engine {

struct MeshVertex {
    Vec2 position;  // local units
    Vec2 uv;
};

class MeshRenderer : public Renderer {
  public:
    PicturePtr picture;
    Color color = Color::White();
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> triangles;

    void Draw(DrawContext& context) override;
    std::string TypeName() const override { return "MeshRenderer"; }

    // The map from local points to uv that the first triangle of non-zero area follows: the
    // picture's placement for a mesh mapped without distortion (as the pieces of a sprite are);
    // nullopt when no triangle has area.
    std::optional<Affine2> UvMap() const;
};

}  // namespace engine
