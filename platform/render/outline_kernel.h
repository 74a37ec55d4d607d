// OutlineKernel: how far a text or sticker outline of a given width spreads one pixel's alpha.
//
// A disk: each neighbour within the outline's reach receives the pixel's alpha times how far
// inside the radius it lies (anti-aliased at the rim), and an outline pixel keeps the largest
// alpha it receives. Kept as rows of weights side by side, so that spreading runs along memory.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class OutlineKernel {
  public:
    explicit OutlineKernel(float width);

    // How many pixels the outline adds on every side.
    int Grow() const { return grow_; }
    // Raises `field` (`width` x `height` floats, rows top to bottom) to `alpha` times the weight
    // of every kernel tap around (x, y); taps outside the field are dropped.
    void Spread(float* field, int width, int height, int x, int y, float alpha) const;
    // The outline field of `coverage` (`width` x `height`): `Grow()` larger on every side, the
    // coverage's pixel (0, 0) at (Grow(), Grow()). Pixels inside an opaque area spread nothing
    // that their opaque neighbours do not, so only edge pixels are spread.
    std::vector<float> FieldOf(const std::uint8_t* coverage, int width, int height) const;

  private:
    struct Row {
        int dy;
        int firstDx;
        std::vector<float> weights;
    };
    int grow_ = 0;
    std::vector<Row> rows_;
};

}  // namespace engine
