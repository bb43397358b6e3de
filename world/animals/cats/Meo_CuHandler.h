#pragma once
// The owl cat: a big cat that heads for the nearest dog, hits each dog once and scares it
// off after the hit.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "world/animals/CatHandler.h"

class Meo_CuHandler : public BigCatHandler {
  public:
    bool isHItting = false;
    float hitPosPosY = 0;
    std::vector<engine::Ref<DogHandler>> dogIsHitted;

    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
    void OnLanding() override { AnimalBaseHandler::OnLanding(); }
    void OnRunning() override { AnimalBaseHandler::OnRunning(); }
    void HitDog(DogHandler& dog) override;
    void StopHitDog() override;

    // The active dog whose world x is nearest; on a tie the later one.
    DogHandler* NearestDog() const;

  private:
    engine::Routine WaitStop();
};
