/*
 * Brings a boss onto the field whenever its object is enabled: the base set-up runs, the motion
 * component is looked up, the body is made dynamic and the motion is started. TakeMotion has to
 * come before SetUpMotion, which reaches the motion through the cached aiHandler and skips it when
 * that is empty.
 */
#include "world/boss/BossController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "world/animals/AiMotionBase.h"

void BossController::TakeMotion() {
    aiHandler = engine::Ref<AiMotionBase>(GetComponent<AiMotionBase>());
    if (engine::Rigidbody2D* rb = body()) rb->SetIsKinematic(false);
}

void BossController::SetUpMotion() {
    falling = true;
    bLock = true;
    if (AiMotionBase* ai = aiHandler.get()) ai->Setup(GravityScale, 0);
}

void BossController::Start() {
    TakeMotion();
}

void BossController::init(const std::string& _id, const engine::Vector3& pos, int _score,
                          BottleType bType) {
    AnimalBaseHandler::init(_id, pos, _score, bType);
    TakeMotion();
    SetUpMotion();
}

void BossController::OnEnable() {
    AnimalBaseHandler::OnEnable();
    init("", transform().position(), 0, BottleType::Dog);
    SetUpMotion();
}

void BossController::Whiten() {
    // The loop returns after the first active renderer, so the others keep their colour.
    for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>(false)) {
        if (auto m = r->sharedMaterial()) m->SetColor(engine::Color::white());
        return;
    }
}

void BossController::ThrowSkill() {
    Whiten();
}

void BossController::ReduceSkill() {
    Whiten();
}
