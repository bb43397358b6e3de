#pragma once
// The mission panel of the pre-game and retry dialogs: the score target and one icon with
// its amount per mission.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "records/MissionData.h"

class UIMissionRequire : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> gridMission;
    engine::Ref<engine::Label> txtScore;
    // The mission item template, carrying a UIRequireItem.
    engine::Ref<engine::GameObject> requireItem;
    engine::Ref<engine::GameObject> scoreItem;
    std::vector<engine::Ref<engine::GameObject>> requireItemList;

    void Init(int score, const std::vector<MissionData>& mission);
    void SetActiveChild(const std::string& name, bool isActive);
    void OnDisable() override { Clear(); }

    // The first object named `name` in `root`'s hierarchy, `root` included, depth first.
    static engine::GameObject* FindInHierarchy(engine::Transform& root, const std::string& name);

  private:
    void Clear();
};
