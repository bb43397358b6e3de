#pragma once
// Layer names (0 to 31) and masks. The names are project settings, shared by every world.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;

    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names only.
    static void ResetNames();
};

}  // namespace engine
