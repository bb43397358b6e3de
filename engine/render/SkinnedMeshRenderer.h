#pragma once
// A renderer of a bone-animated mesh: the shared mesh, the bone transforms its weights index
// and its materials, one per sub-mesh. Held as data; the 2D back end does not draw it.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
  public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
};

}  // namespace engine
