// Layers: the 32 named object layers used by physics queries and input masks.
//
// Layer 0 is "Default" and 2 is "Ignore Raycast"; games name the others they use at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
  public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;

    Layers();
    // Names layer `index` (0..31). Out of range: ignored with a log line.
    void SetName(int index, std::string name);
    // The index of the layer called `name`, or -1.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int index) const;
    // The index of `name`, giving it the first free slot if it has none yet (-1 if all are taken).
    int Ensure(std::string_view name);
    // A mask of the named layers; unknown names are skipped.
    std::uint32_t Mask(std::initializer_list<std::string_view> names) const;

  private:
    std::array<std::string, kCount> names_;
};

}  // namespace engine
