#pragma once
// Merges the skinned parts under its object onto one renderer of its own after a delay, and
// with a polling interval merges again when the parts or their materials change.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Routine.h"
#include "world/visuals/SkinnedMeshCombinerUtility.h"

class SkinnedMeshesCombiner : public engine::Behaviour {
  public:
    bool castShadows = true;
    bool receiveShadows = true;
    SkinnedMeshCombinerUtility::CombineMode combineMode =
        SkinnedMeshCombinerUtility::CombineMode::DuplicateBoneBindpose;
    SkinnedMeshCombinerUtility::EndCombine endCombine =
        SkinnedMeshCombinerUtility::EndCombine::DestroyChild;
    std::vector<std::string> startNameFilters;
    bool includeInactive = false;
    bool directChildOnly = false;
    float delay = 0;
    float pollingInterval = 0;
    bool rebuildNow = false;
    // The parts of the last merge, with the materials they had then.
    std::vector<std::pair<engine::Ref<engine::SkinnedMeshRenderer>,
                          std::vector<std::shared_ptr<engine::Material>>>>
        currCombinedKey;
    bool hasCombinedKey = false;

    void Start() override;
    void OnDestroy() override;

    void Combine(bool force);
    std::vector<engine::SkinnedMeshRenderer*> GetChildSkinnedMeshRenderer() const;
    bool ValidateSkinnedMesh(const engine::SkinnedMeshRenderer* renderer) const;
    bool NeedUpdateCombinedKey(const std::vector<engine::SkinnedMeshRenderer*>& renderers) const;
    void UpdateCombinedKey(const std::vector<engine::SkinnedMeshRenderer*>& renderers);
    engine::Routine PollingCombine();
};
