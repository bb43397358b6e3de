#pragma once
// A boss as an animal on the field: it falls on a dynamic body and walks by its motion.
#include "world/animals/AnimalBaseHandler.h"

class BossController : public AnimalBaseHandler {
  public:
    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
    void Start() override;
    void OnEnable() override;
    // Both show the boss at full colour again.
    void ThrowSkill();
    void ReduceSkill();

  private:
    void TakeMotion();
    void SetUpMotion();
    void Whiten();
};
