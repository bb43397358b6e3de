#pragma once
// The rocket cat: after landing it flies off spinning, smashing certain bottles on its way.
#include "world/animals/CatHandler.h"

class MeoTenluaHandler : public SmallCatHandler {
  public:
    engine::Vector3 savePosition;
    engine::Vector3 saveRotatation;
    float angleUpdate = 0;
    float radius = 400;
    int loop = 0;
    bool startMoving = false;

    void init(const std::string& _id, const engine::Vector3& pos, int _score,
              BottleType bType) override;
    void onTrigger(engine::Collider2D* other) override;
    void OnDespawn() override;

    // Called by name from the cat's animation and its tweens.
    void StartMoveCircle();
    void OnCompleteCircle() { MoveToCircle(); }
    void UpdateCircle(float value);
    void MoveToCircle();

  protected:
    // Neither the area check nor the motion: only the flight.
    void FrameStep() override;
};
