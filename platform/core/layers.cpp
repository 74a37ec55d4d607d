/*
 * Keeps a fixed table of 32 names in which an empty string marks a free slot; Ensure and Mask both
 * look names up through NameToLayer.
 */
#include "platform/core/layers.h"

#include "platform/core/log.h"

namespace engine {

Layers::Layers() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

void Layers::SetName(int index, std::string name) {
    if (index < 0 || index >= kCount) {
        Log::Write("Layer index out of range: " + std::to_string(index));
        return;
    }
    names_[index] = std::move(name);
}

// A name held by two slots resolves to the lower index. An empty name never matches, since it
// would otherwise find a free slot.
int Layers::NameToLayer(std::string_view name) const {
    for (int i = 0; i < kCount; ++i) {
        if (!name.empty() && names_[i] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int index) const {
    static const std::string none;
    return index >= 0 && index < kCount ? names_[index] : none;
}

int Layers::Ensure(std::string_view name) {
    if (const int existing = NameToLayer(name); existing >= 0) {
        return existing;
    }
    // Starts at 8, so the unnamed slots 3, 6 and 7 stay empty unless SetName fills them.
    for (int i = 8; i < kCount; ++i) {
        if (names_[i].empty()) {
            names_[i] = std::string(name);
            return i;
        }
    }
    Log::Write("No free layer for " + std::string(name));
    return -1;
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        if (const int index = NameToLayer(name); index >= 0) {
            // With the built-in names, "Default" and "UI" give 1 | 32 = 33. The unsigned 1 lets
            // index 31 use the top bit.
            mask |= 1u << index;
        }
    }
    return mask;
}

}  // namespace engine
