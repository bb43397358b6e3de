#pragma once
// Developer tool: a list of effect templates filled in the scene and read by nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "records/EffectTemplate.h"

class ModifyPrefabs : public engine::Behaviour {
  public:
    std::vector<EffectTemplate> effectTemplate;
};
