/*
 * Translates between layer names, indices and bit masks through one table of 32 strings shared by
 * all callers. Names are not checked for duplicates when set; a lookup scans upwards, so the
 * lowest matching index wins.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable BuiltInNames() {
    NameTable t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
}

NameTable& Names() {
    // Built on the first call, so it is ready even when used from another static initialiser.
    static NameTable names = BuiltInNames();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 by default.
    if (name.empty()) return -1;
    const NameTable& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer < 0) {
            Log::Warningf("LayerMask: no layer is named '{}'", n);
            continue;
        }
        // "Default" and "UI" give 1 | 32 = 33. The unsigned shift keeps layer 31 well defined.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Errorf("LayerMask: layer {} is out of range [0...31]", layer);
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() {
    Names() = BuiltInNames();
}

}  // namespace engine
