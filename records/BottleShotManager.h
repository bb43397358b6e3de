#pragma once
// Bottle stacks of step-based levels: for every step a stack of slots in which the step's
// bottle box is dealt over the three thirds and its effect box spread over the slots, and per
// step pools of bottle parameters to draw kinds from. Nothing makes one yet; it waits for a
// step mode of play. (The body lives with level play, play/BottleShotManager.cpp.)
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ConfigLevelStepRecord;

// One slot of a stack.
class ShotBottleData {
  public:
    ShotBottleData() = default;
    ShotBottleData(std::string _id, std::string _effect)
        : id(std::move(_id)), effect(std::move(_effect)) {}
    std::string id;      // the bottle template name dealt to the slot
    std::string effect;  // the effect id placed on it
};

class BottleShotManager {
  public:
    // A bottle kind (or template name) and how many times it may still be drawn.
    struct BottleParam {
        std::string bottleId;
        int count = 0;
        friend bool operator==(const BottleParam&, const BottleParam&) = default;
    };
    using ParamList = std::shared_ptr<std::vector<BottleParam>>;

    std::map<int, std::vector<ShotBottleData>> bottleStacks;
    std::map<int, std::map<std::string, ParamList>> bottleParamDic;

    // Stacks for every step of the level controller's step list.
    void InitBottleStack();
    // The same over a given list (what InitBottleStack hands it).
    void InitBottleStack(const std::vector<ConfigLevelStepRecord>& steps);
    const std::vector<ShotBottleData>* GetStackByStepID(int id) const;
    void SetBottleParam(int stepID, const std::string& id, ParamList list);
    // One kind drawn from the pool of template name `id` in the current step.
    std::optional<std::string> GetBottleFromParam(const std::string& id);
    std::optional<std::string> GetBottleFromParam(int stepID, const std::string& id);
    void ChangeStep(int) {}
};
