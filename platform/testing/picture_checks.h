// Pixel comparisons for tests that check two ways of making a picture give the same one.
// Header only, so that tests below the app layer can use it without linking lh_testing.
#pragma once

#include <algorithm>

#include "platform/render/picture.h"

namespace engine::testing {

// The pixels in which `a` and `b` differ; every pixel of the larger when their sizes differ.
inline int DifferentPixels(const Picture& a, const Picture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return std::max(a.Width() * a.Height(), b.Width() * b.Height());
    }
    int different = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            different += a.At(x, y) == b.At(x, y) ? 0 : 1;
        }
    }
    return different;
}

inline bool SamePixels(const Picture& a, const Picture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && DifferentPixels(a, b) == 0;
}

}  // namespace engine::testing
