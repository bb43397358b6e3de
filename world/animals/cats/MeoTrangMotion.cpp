/*
 * Flies the cat along its path with one tween that is reused lap after lap. Play clears the body's
 * velocity, since the tween does the moving, and the completion callback starts the next lap.
 */
#include "world/animals/cats/MeoTrangMotion.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"

void MeoTrangMotion::Setup(float gravity, int) {
    // The id is taken once and kept through later Setup calls, so the tween name stays the same
    // and differs between motions: "Move0", "Move1".
    if (idTween < 0) idTween = maxIDTween++;
    SimpleAIMotion::Setup(gravity, 0);
}

void MeoTrangMotion::Play() {
    if (engine::Rigidbody2D* rb = body()) rb->SetVelocity({});
    StartLap();
}

void MeoTrangMotion::OnComplelteFly() {
    StartLap();
}

void MeoTrangMotion::StartLap() {
    // The same tween flies every lap, reading the path afresh: a lap allocates nothing.
    if (engine::Tween* running = lap_.get()) {
        running->Restart();
        return;
    }
    engine::Tween* made =
        engine::ValueTween::MoveTo(gameObject(), engine::TweenArgs()
                                                     .Set("name", TweenName())
                                                     .Set("path", path)
                                                     .Set("movetopath", true)
                                                     .Set("time", 2.0f)
                                                     .Set("easetype", engine::Ease::Linear)
                                                     .Set("oncomplete", "OnComplelteFly"));
    // If no tween was made, the handle stays empty and the next StartLap tries again.
    lap_ = made ? engine::TweenHandle(*made) : engine::TweenHandle();
}

void MeoTrangMotion::OnDespawn() {
    // Stops by name, which must match the one given in StartLap.
    engine::ValueTween::Stop(gameObject(), TweenName());
}
