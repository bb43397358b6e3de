#pragma once
// The recap of the continue offer: the points still missing and each mission's remaining
// amount, or a check mark where it is met.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "records/MissionData.h"

class UIMissionLost : public engine::Behaviour {
  public:
    // Has a child "Score" with a label.
    engine::Ref<engine::GameObject> scoreItem;
    // The mission item template, carrying a UIRequireItem.
    engine::Ref<engine::GameObject> requireItem;
    engine::Ref<engine::GameObject> scoreCheck;
    engine::Ref<engine::Transform> grid;
    std::vector<engine::Ref<engine::GameObject>> requireItemList;

    void Init(int score, int requireScore, const std::vector<MissionData>& mission);
    // Switches the first object of that name in the panel (the panel included).
    void SetActiveChild(const std::string& name, bool isActive);
};
