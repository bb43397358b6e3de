/*
 * Takes a pooled animal through falling, landing and running. Enabling marks it as falling and
 * locked, and touching the floor starts the landing animation. When that animation state ends, its
 * callback calls OnRunning, which unlocks the animal and starts its motion. Meanwhile each frame
 * checks the area first, then runs the motion, then the subclass hook.
 */
#include "world/animals/AnimalBaseHandler.h"

#include "app/Utils.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "world/animals/AiMotionBase.h"
#include "world/animals/AnimalStateBehaviours.h"

void AnimalBaseHandler::Awake() {
    aiHandler = gameObject().GetComponent<AiMotionBase>();
}

void AnimalBaseHandler::OnEnable() {
    // Set on each enabling because a reused animal still carries the state of its last run, in
    // which it had landed and been unlocked.
    falling = true;
    bLock = true;
    if (AiMotionBase* ai = aiHandler.get()) ai->Setup(GravityScale, 0);
}

void AnimalBaseHandler::init(const std::string& _id, const engine::Vector3& pos, int _score,
                             BottleType _bType) {
    InBottleObject::init(_id, pos, _score, _bType);
    if (AiMotionBase* ai = aiHandler.get()) ai->Setup(GravityScale, 0);
    if (!boxCollider) boxCollider = gameObject().GetComponent<engine::BoxCollider2D>();
    // Falls as a trigger, so it passes through things and still reports the floor to onTrigger. A
    // reused animal may have been left solid by its last landing.
    SetColliderTrigger(true);
    if (engine::Animator* a = animator()) {
        entryAnim = a->GetBehaviour<EnterLandingAnimtion>();
        entryRunning = a->GetBehaviour<EnterRunningAnimation>();
    }
    if (EnterLandingAnimtion* landing = entryAnim.get()) {
        landing->refs = this;
        // The behaviour outlives each use of the pooled animal: bind the running phase once,
        // so one landing starts it once.
        if (!runningBound_) {
            runningToken_ = landing->callbackEndAnim.Add(*this, [this] { OnRunning(); });
            runningBound_ = true;
        }
    }
    if (EnterRunningAnimation* running = entryRunning.get()) running->refs = this;
}

bool AnimalBaseHandler::InPlay() const {
    return gameObject().activeInHierarchy();
}

void AnimalBaseHandler::StartTrigger(eAnimationTrigger trigger) {
    const std::string_view name = AnimationTriggerName(trigger);
    // Some values have no trigger name, and for those the animator is left alone.
    if (name.empty()) return;
    if (engine::Animator* a = animator()) {
        a->ResetTrigger(name);
        a->SetTrigger(name);
    }
}

void AnimalBaseHandler::CheckInGame() {
    if (!Utils::checkInAreaLinit(gameObject())) OnDespawn();
}

void AnimalBaseHandler::Update() {
    FrameStep();
}

void AnimalBaseHandler::FrameStep() {
    CheckInGame();
    if (!InPlay()) return;  // despawned by the area check
    if (AiMotionBase* ai = aiHandler.get()) ai->OnRun();
    // The motion may itself have despawned the animal, and a parked one must not get the subclass
    // step.
    if (!InPlay()) return;
    onUpdate();
}

void AnimalBaseHandler::OnLanding() {
    // Cleared first, so that further floor contacts during this fall don't land it again.
    falling = false;
    SetColliderTrigger(false);
    StartTrigger(eAnimationTrigger::Land);
}

void AnimalBaseHandler::OnRunning() {
    bLock = false;
    // From here the motion moves the body, so gravity must no longer pull it down.
    if (engine::Rigidbody2D* rb = body()) rb->SetGravityScale(0);
    if (AiMotionBase* ai = aiHandler.get()) ai->Play();
}

void AnimalBaseHandler::OnDespawn() {
    // Once per use: an animal already back in the pool is not parked twice.
    if (!InPlay()) return;
    if (AiMotionBase* ai = aiHandler.get()) {
        // The motion is halted and told of the despawn before the base class handles the object's
        // own despawn.
        ai->Stop();
        ai->OnDespawn();
    }
    InBottleObject::OnDespawn();
}

void AnimalBaseHandler::onTrigger(engine::Collider2D* other) {
    // Matched by object name, so renaming the floor object would keep animals from landing.
    if (other && other->gameObject().name() == "PrepareFloor" && falling) OnLanding();
}

void AnimalBaseHandler::onStartGravity() {
    if (engine::Rigidbody2D* rb = body()) rb->SetIsKinematic(false);
}

void AnimalBaseHandler::Test() {
    timeTest += engine::Time::deltaTime();
    if (timeTest > 1.7f)
        if (engine::Rigidbody2D* rb = body()) rb->SetIsKinematic(true);
}

engine::Rigidbody2D* AnimalBaseHandler::body() const {
    return gameObject().GetComponent<engine::Rigidbody2D>();
}

engine::Animator* AnimalBaseHandler::animator() const {
    return gameObject().GetComponent<engine::Animator>();
}

void AnimalBaseHandler::SetColliderTrigger(bool trigger) {
    if (engine::BoxCollider2D* c = boxCollider.get()) c->SetIsTrigger(trigger);
}
