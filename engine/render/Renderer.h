#pragma once
// Base of everything the render back end draws from the object model: an enabled flag, a
// sorting layer and order, shared materials (and a private copy on demand) and shadow flags.
// Draw order: sorting layer (in the order SortingLayer lists them), then sorting order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/render/Material.h"

namespace engine {

ENGINE_ENUM(ShadowCastingMode, int, Off = 0, On, TwoSided, ShadowsOnly)

// The sorting layers by name, back to front. "Default" is always there.
class SortingLayer {
  public:
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& layers();
    // The layer's place in the order; an unknown name sorts as "Default" (logged once).
    static int GetLayerValueFromName(std::string_view name);
};

class Renderer : public Component {
  public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool enabledSelf() const override { return enabled_; }
    // Drawn: enabled, on an object active in the hierarchy.
    bool isVisible() const;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);
    // This renderer's own copy of its first material, made on first use (named "<name>
    // (Instance)"); later calls answer the same copy.
    std::shared_ptr<Material> material();

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::Off;
    bool receiveShadows = false;

  protected:
    Renderer();

  private:
    bool enabled_ = true;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirst_ = false;
};

}  // namespace engine
