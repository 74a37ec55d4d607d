// PlayArea: marks a scene object whose rectangle is play, for what the advert layout cannot find
// by itself: a picture the child is meant to look at (the step to do), a field played by
// polling the pointer. Adverts keep off the rectangle (RectTransform) of the canvas object that
// carries it; the world's sprites count as play already.
#pragma once

#include <string>

#include "platform/core/component.h"

class PlayArea : public engine::Component {
  public:
    std::string TypeName() const override { return "PlayArea"; }
};
