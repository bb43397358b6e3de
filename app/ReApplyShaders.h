#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

// Re-binds the shaders of the given renderers' shared materials by name, for materials whose
// shaders came from another build of the assets.
class ReApplyShaders : public engine::Behaviour {
  public:
    void Start() override;

    std::vector<engine::Ref<engine::Renderer>> renderers;  // set by the scene
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<std::string> shaders;
};
