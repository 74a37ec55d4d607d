/*
 * Builds a disk of weights for one outline width and stamps it around the pixels of a coverage
 * plane, keeping the largest value where stamps overlap. The constructor fixes the rows and the
 * growth; FieldOf sizes its field by that growth and calls Spread for the pixels that matter.
 * Nothing changes after construction, so one kernel can serve many fields.
 */
#include "platform/render/outline_kernel.h"

#include <algorithm>
#include <cmath>

#include "platform/render/shape_raster.h"

namespace engine {

OutlineKernel::OutlineKernel(float width) {
    // No width leaves no rows and no growth, so FieldOf then gives an all-zero field of the
    // coverage's own size.
    if (width <= 0.0f) {
        return;
    }
    grow_ = static_cast<int>(std::ceil(width));
    const int reach = static_cast<int>(std::ceil(width + 0.5f));
    for (int dy = -reach; dy <= reach; ++dy) {
        Row row{dy, 0, {}};
        for (int dx = -reach; dx <= reach; ++dx) {
            // For width 1 the centre weighs 1, a side neighbour 1.5 - 1 = 0.5, a diagonal one
            // about 0.09, and distance 2 nothing.
            const float weight = Clamp01(
                width + 0.5f - raster::Length(static_cast<float>(dx), static_cast<float>(dy)));
            if (weight <= 0.0f) {
                continue;
            }
            if (row.weights.empty()) {
                row.firstDx = dx;
            }
            // The disk's row is one run: no weightless neighbour lies between two weighted ones.
            row.weights.resize(static_cast<std::size_t>(dx - row.firstDx + 1), 0.0f);
            row.weights.back() = weight;
        }
        if (!row.weights.empty()) {
            rows_.push_back(std::move(row));
        }
    }
}

void OutlineKernel::Spread(float* field, int width, int height, int x, int y, float alpha) const {
    for (const Row& row : rows_) {
        const int fy = y + row.dy;
        if (fy < 0 || fy >= height) {
            continue;
        }
        const int first = x + row.firstDx;
        const int count = static_cast<int>(row.weights.size());
        // Clips the row once, so the inner loop needs no bounds test: with x = 1 and firstDx = -2
        // the row starts at -1, and one weight is skipped.
        const int from = std::max(0, -first);
        const int to = std::min(count, width - first);
        if (from >= to) {
            continue;
        }
        float* line = field + static_cast<std::size_t>(fy) * width + (first + from);
        const float* weights = row.weights.data() + from;
        for (int i = 0; i < to - from; ++i) {
            line[i] = std::max(line[i], alpha * weights[i]);
        }
    }
}

std::vector<float> OutlineKernel::FieldOf(const std::uint8_t* coverage, int width,
                                          int height) const {
    const int fieldW = width + 2 * grow_;
    const int fieldH = height + 2 * grow_;
    std::vector<float> field(static_cast<std::size_t>(fieldW) * fieldH, 0.0f);
    // Positions outside the coverage count as not opaque, so solid pixels along its border still
    // spread.
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height &&
               coverage[static_cast<std::size_t>(y) * width + x] == 255;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t a = coverage[static_cast<std::size_t>(y) * width + x];
            if (a == 0) {
                continue;
            }
            if (a == 255 && opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) &&
                opaque(x, y + 1)) {
                continue;
            }
            Spread(field.data(), fieldW, fieldH, x + grow_, y + grow_, a * (1.0f / 255.0f));
        }
    }
    return field;
}

}  // namespace engine
