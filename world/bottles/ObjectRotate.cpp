/*
 * Starts and stops a bottle's spin through its rigid body and keeps the rotate flag in step, even
 * without a body.
 */
#include "world/bottles/ObjectRotate.h"

#include "engine/physics/Rigidbody2D.h"

void ObjectRotate::Awake() {
    rig = GetComponent<engine::Rigidbody2D>();
}

void ObjectRotate::StartRotate() {
    if (rig) {
        // Cleared first so that repeated starts do not add up.
        rig->SetAngularVelocity(0);
        rig->AddTorque(rotatePower);
    }
    rotate = true;
}

void ObjectRotate::Stop() {
    if (rig) rig->SetAngularVelocity(0);
    rotate = false;
}
