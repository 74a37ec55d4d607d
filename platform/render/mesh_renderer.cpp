/*
 * Turns a mesh's local triangles into one draw item in world space, and works out from the same
 * triangles the affine map from local points to uv. Both methods read the public vertex and index
 * lists afresh on each call, so a change to the lists needs no further step.
 */
#include "platform/render/mesh_renderer.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace engine {

namespace {

// The affine map taking (0,0), (1,0), (0,1) to `origin`, `origin + u`, `origin + v`.
Affine2 Frame(Vec2 origin, Vec2 u, Vec2 v) {
    return {u.x, u.y, v.x, v.y, origin.x, origin.y};
}

}  // namespace

void MeshRenderer::Draw(DrawContext& context) {
    if (color.a <= 0.0f || vertices.empty() || triangles.size() < 3) {
        return;
    }
    const Affine2 world = transform().LocalToWorld();
    DrawItem& item = context.list.Begin();
    item.picture = picture;
    item.key = context.key;
    for (const MeshVertex& vertex : vertices) {
        item.vertices.push_back({world.Apply(vertex.position), vertex.uv, color});
    }
    // Indices left over after the last whole triangle are dropped: of 8 indices, 8 % 3 = 2 go and
    // 6 are copied.
    item.indices.insert(item.indices.end(), triangles.begin(),
                        triangles.end() - static_cast<std::ptrdiff_t>(triangles.size() % 3));
    context.list.Commit();
}

std::optional<Affine2> MeshRenderer::UvMap() const {
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        if (triangles[t] >= vertices.size() || triangles[t + 1] >= vertices.size() ||
            triangles[t + 2] >= vertices.size()) {
            return std::nullopt;
        }
        const MeshVertex& a = vertices[triangles[t]];
        const MeshVertex& b = vertices[triangles[t + 1]];
        const MeshVertex& c = vertices[triangles[t + 2]];
        const Affine2 positions =
            Frame(a.position, b.position - a.position, c.position - a.position);
        // The determinant is twice the triangle's signed area; near zero the map has no usable
        // inverse, so the next triangle is tried.
        if (std::fabs(positions.Determinant()) < 1e-12f) {
            continue;
        }
        return Frame(a.uv, b.uv - a.uv, c.uv - a.uv) * positions.Inverse();
    }
    return std::nullopt;
}

}  // namespace engine
