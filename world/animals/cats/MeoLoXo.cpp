/*
 * Moves the cat by force instead of a held velocity, with gravity switched on once it runs.
 */
#include "world/animals/cats/MeoLoXo.h"

#include "app/EkAudioManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/animals/AnimalLinks.h"

void MeoLoXoAiMotion::Play() {
    isPlaying = true;
    if (engine::Rigidbody2D* rb = body()) rb->AddForce(shared());
}

void MeoLoXoAiMotion::Jump() {
    if (engine::Rigidbody2D* rb = body()) {
        // Clearing the old velocity makes each bounce start from rest; otherwise the pushes would
        // add up.
        rb->SetVelocity({});
        rb->AddForce(shared());
    }
    if (AnimalLinks::PlayRunning() && EkAudioManager::IsInstanceValid())
        EkAudioManager::Instance()->PlaySound(SoundName::Meoloxo_bung);
}

void MeoLoXoHandler::OnRunning() {
    SmallCatHandler::OnRunning();
    if (engine::Rigidbody2D* rb = body()) rb->SetGravityScale(GravityScale);
}
