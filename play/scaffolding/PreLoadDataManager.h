#pragma once
// Per-step tables of the bottles a step may fire and the effects its bottles may carry,
// made empty for a future step mode of play, and a routine that would start play later.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ConfigLevelStepRecord;
class BottleBase;
class InBottleObject;

class NormalBottleRate {
  public:
    NormalBottleRate(std::string bottlePrefab, int rate)
        : bottlePrefab(std::move(bottlePrefab)), rate(rate) {}
    std::string bottlePrefab;
    int rate = 0;
};

class PreLoadDataManager : public engine::Behaviour {
  public:
    using BottleTable = std::map<int, std::vector<NormalBottleRate>>;
    using EffectTable = std::map<int, std::map<std::string, std::map<std::string, bool>>>;

    BottleTable canShotByOtherBottle;
    EffectTable canAttachEffectBottle;
    std::map<std::string, int> preLoadData;
    std::vector<engine::Ref<engine::GameObject>> collectEffect;
    std::vector<engine::Ref<BottleBase>> collectBottle;
    std::vector<engine::Ref<InBottleObject>> collectInBottle;

    void Start() override;
    void PreLoadData(const std::vector<ConfigLevelStepRecord>& stepList, BottleTable& randomDic,
                     EffectTable& effectDic);
    void PrepareLoadDataInBox(int, std::vector<NormalBottleRate>&, std::map<std::string, bool>&) {}
    engine::Routine Collect();
    engine::Routine WaitStartGame();
    // Whether Collect's wait is still going (tests read it).
    bool collecting = false;
};
