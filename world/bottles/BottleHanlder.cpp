/*
 * Drives a bottle from launch to crash or loss. Play sends it along a tween to a set position or
 * hands it to its motion, and Sticky can hold it still for a while. Hits lower the hit points; at
 * zero onCrash either crashes it at once or lets the tutorial hold it, and OnCrashHandle does the
 * scoring, the carried object and the visuals. Both a crash and leaving the area end in OnDespawn,
 * and crashing_ tells the two apart.
 */
#include "world/bottles/BottleHanlder.h"

#include <algorithm>

#include "app/EkAudioManager.h"
#include "app/Utils.h"
#include "data/ObjectPoolManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "world/bottles/BottleMotionController.h"
#include "world/bottles/BottleTween.h"
#include "world/bottles/CrashVisuals.h"
#include "world/bottles/FieldRandom.h"
#include "world/bottles/InBottleObject.h"
#include "world/bottles/ObjectRotate.h"
#include "world/bottles/PlayLinks.h"
#include "world/effects/BottleEffectBase.h"

namespace {
constexpr const char* kEditorScene = "Scene_LevelEditor";
constexpr const char* kPlayScene = "Scene_ActionPhase";
constexpr const char* kDefaultCrash = "Bottle_Crash";

std::string CurrentScene() {
    return engine::SceneManager::GetActiveScene().name;
}

void PlayOneOf(const std::vector<SoundName>& sounds) {
    if (sounds.empty()) return;
    const SoundName s =
        sounds.size() == 1
            ? sounds.front()
            : sounds[static_cast<std::size_t>(Utils::rand().Next(static_cast<int>(sounds.size())))];
    if (auto audio = EkAudioManager::Instance()) audio->PlaySound(s, false, 0);
}
}  // namespace

// Init runs before rb is fetched, so an Init override cannot count on rb yet.
void BottleHanlder::Awake() {
    Init();
    rb = GetComponent<engine::Rigidbody2D>();
}

void BottleHanlder::Start() {
    GenID();
}

void BottleHanlder::Update() {
    // Nothing happens while the bottle is inside the area. The skip is reported before parking,
    // while the bottle still has its last field position.
    if (Utils::checkInAreaLinit(gameObject())) return;
    ReportSkipped();
    OnDespawn();
}

void BottleHanlder::ReportSkipped() {
    if (CurrentScene() != kPlayScene || type != eTypeObject::BottleCat) return;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Vector3 point = cam->WorldToScreenPoint(transform().position());
    // Keeps the reported point 50 pixels inside the side edges: a bottle lost at x = -20 is
    // reported at 50.
    point.x = std::clamp(point.x, 50.0f, static_cast<float>(engine::Screen::width()) - 50.0f);
    PlayLinks::AddSkipBottleCount(point);
}

bool BottleHanlder::SetupData(BottleObject data) {
    const bool ok = BottleBase::SetupData(std::move(data));
    // A built-in effect acts from the launch, as an attached one does (the bottle in a bottle
    // gets its extra slices, the spinning one hides the glass).
    if (innerEffectHandler) {
        // The link is set before loading so that the effect can reach its bottle from the start.
        innerEffectHandler->bottle = this;
        innerEffectHandler->LoadToBottle();
    }
    return ok;
}

void BottleHanlder::Play() {
    if (!bottleData || !motionHandler) return;
    BottleBase::Play();
    // A pattern bottle is moved by a tween and held on arrival for the time in its record. It
    // returns early, so neither its motion nor its rotation tween is started here.
    if (bottleData->haveSetupPos) {
        const float stickyTime = bottleData->stickyTime;
        auto& tw = engine::Tweens::Move(transform(), bottleData->setupPos, bottleData->patternTime);
        // The callback may run after the bottle is destroyed or parked, so it holds a checked
        // reference and its own copy of the sticky time.
        engine::Ref<BottleHanlder> self(this);
        tw.OnComplete([self, stickyTime] {
            if (self && self->gameObject().activeInHierarchy())
                self->StartRoutine("Sticky", self->Sticky(stickyTime));
        });
        moveTween_ = tw;
        return;
    }
    motionHandler->Play();
    if (isSticky) StartRoutine("Sticky", Sticky());
    if (rotateTween) rotateTween->Setup();
}

engine::Routine BottleHanlder::Sticky() {
    const float gravity = rb ? rb->gravityScale() : 1.0f;
    // TimeToStartSticky shortens the delay: 0.1 leaves 0.2 s, and 0.3 or more leaves none. Gravity
    // is read before the wait and put back after the one-second hold.
    co_await engine::WaitForSeconds(std::max(0.0f, 0.3f - TimeToStartSticky));
    if (rb) {
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
        rb->SetGravityScale(0);
    }
    if (rotate) rotate->StartRotate();
    co_await engine::WaitForSeconds(1.0);
    if (rb) rb->SetGravityScale(gravity);
}

engine::Routine BottleHanlder::Sticky(float stickyTime) {
    const float gravity = rb ? rb->gravityScale() : 1.0f;
    if (rb) {
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
        rb->SetGravityScale(0);
    }
    if (rotate) rotate->StartRotate();
    co_await engine::WaitForSeconds(stickyTime);
    if (rb) {
        // The body is made dynamic before gravity returns, so that the bottle can fall from where
        // it was held.
        rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
        rb->SetGravityScale(gravity);
    }
}

int BottleHanlder::OnHit(engine::Vector2 swipeDir) {
    if (!bottleData) return 0;
    // Within the short window after a swipe hit, further swipes cost nothing. With hp 2, the first
    // swipe leaves 1 and pushes the bottle; a swipe after the window crashes it.
    if (isInvincible) return bottleData->hp;
    bottleData->hp -= 1;
    if (bottleData->hp <= 0) {
        // Effects hear of the crash first, because onCrash can despawn the bottle and so clear
        // effectAttachHandler.
        if (innerEffectHandler) innerEffectHandler->OnCrash({});
        if (effectAttachHandler) effectAttachHandler->OnCrash({});
        onCrash(true, false, eUseful::Useful);
    } else {
        if (innerEffectHandler) innerEffectHandler->OnHit();
        if (effectAttachHandler) effectAttachHandler->OnHit();
        PushAway(swipeDir);
    }
    // The base call does not lower hp again; it opens the invincible window if the bottle is still
    // active.
    BottleBase::OnHit(swipeDir);
    return bottleData ? bottleData->hp : 0;
}

void BottleHanlder::PushAway(engine::Vector2 swipeDir) {
    engine::Vector2 dir = swipeDir;
    // A downward swipe still knocks the bottle upward: a swipe of (0.5, -0.8) with rolls of 0.4
    // and 200 gives a force of (100, 80).
    if (dir.y < 0) dir.y = FieldRandom::Range(0.3f, 0.5f);
    const float strength = FieldRandom::Range(150.0f, 200.0f);
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->AddForce(dir * strength);
}

// The hit without a swipe ignores the invincible window, opens none and does not push the bottle.
int BottleHanlder::OnHit() {
    if (!bottleData) return 0;
    bottleData->hp -= 1;
    if (bottleData->hp <= 0) {
        if (innerEffectHandler) innerEffectHandler->OnCrash({});
        if (effectAttachHandler) effectAttachHandler->OnCrash({});
        onCrash(true, false, eUseful::Useful);
    } else {
        if (innerEffectHandler) innerEffectHandler->OnHit();
        if (effectAttachHandler) effectAttachHandler->OnHit();
    }
    return bottleData ? bottleData->hp : 0;
}

void BottleHanlder::onCrash(bool createInBottleObject, bool isLightning, eUseful usefulLighning) {
    // A parked bottle, or one whose crash is already running, cannot crash again: that would
    // score it twice and park it twice.
    if (crashing_ || !gameObject().activeInHierarchy()) return;
    if (CurrentScene() == kEditorScene || !PlayLinks::TutorialHoldsCrashes(*this)) {
        OnCrashHandle(createInBottleObject, isLightning, usefulLighning);
        return;
    }
    // The tutorial hands back the bottles to crash now, which need not include this one. Each of
    // them crashes with the arguments of this call.
    const std::vector<engine::Ref<BottleHanlder>> held = PlayLinks::HoldCrash(*this);
    for (const engine::Ref<BottleHanlder>& b : held)
        if (b) b->OnCrashHandle(createInBottleObject, isLightning, usefulLighning);
}

void BottleHanlder::OnCrashHandle(bool createInBottleObject, bool isLighning,
                                  eUseful usefulLighning) {
    // Checked again because held bottles come here without passing through their own onCrash, and
    // one may have been parked meanwhile.
    if (crashing_ || !gameObject().activeInHierarchy()) return;
    // Stays set through OnDespawn, which would otherwise treat the crash as a bottle leaving
    // uncut. It is cleared afterwards so that the reused bottle can crash again.
    crashing_ = true;
    if (type == eTypeObject::Boom) {
        PlayLinks::ShakeCamera(1, 0.15f);
        if (bottleType == BottleType::MinusBomb) PlayLinks::MinusScore();
    }
    if (CurrentScene() == kEditorScene) {
        AddBottleCrashEffect();
        AddInBottleObject(1);
    } else if (createInBottleObject) {
        PlayLinks::CountCrash(*this, useFul == eUseful::Useful && !isLighning);
        PlayOneOf(soundsWhenCrash);
        // A harmful lightning turns the points into a loss: a score of 5 is added as -5. The value
        // AddScore returns, not the raw score, goes to the carried object.
        const int sign = usefulLighning == eUseful::Harmful ? -1 : 1;
        const int scoreFinal = PlayLinks::AddScore(score * sign);
        AddInBottleObject(scoreFinal);
        PlayLinks::CountTutorialCrash(*this);
        AddBottleCrashEffect();
    } else {
        // A crash without a carried object shows only its effect: no count, no score and no crash
        // sound from soundsWhenCrash.
        AddBottleCrashEffect();
    }
    OnDespawn();
    crashing_ = false;
}

void BottleHanlder::AddBottleCrashEffect() {
    const engine::Vector3 at = transform().localPosition();
    // Only the default crash picks one of the four glass sounds and starts its visual with Play; a
    // named effect is just placed.
    if (crashEffect != kDefaultCrash) {
        ObjectPoolManager::InstanceView("Game/GraphicEffect/" + crashEffect, at);
        return;
    }
    static constexpr SoundName kGlass[] = {SoundName::Chaivo1, SoundName::Chaivo2,
                                           SoundName::Chaivo3, SoundName::Chaivo4};
    const SoundName glass = kGlass[Utils::rand().Next(4)];
    if (auto audio = EkAudioManager::Instance()) audio->PlaySound(glass, false, 0);
    if (auto* visual = ObjectPoolManager::InstanceView<BottleCrashEffect>(
            std::string("Game/GraphicEffect/") + kDefaultCrash, at))
        visual->Play();
}

InBottleObject* BottleHanlder::AddInBottleObject(int scoreFinal) {
    if (inBottlePrefab.empty()) return nullptr;
    const engine::Vector3 at = transform().localPosition();
    auto* carried = ObjectPoolManager::InstanceView<InBottleObject>(
        "Game/InBottleObject/" + inBottlePrefab, at);
    if (!carried) {
        engine::Log::Info("Ko load dc inBottle obj");
        return nullptr;
    }
    carried->init(inBottlePrefab, at, scoreFinal, bottleType);
    // Puts the carried object back at the bottle's position if init left it elsewhere.
    if (carried->transform().localPosition() != at) carried->transform().SetLocalPosition(at);
    return carried;
}

void BottleHanlder::AddBottleEffect(eBottleEffect effectID) {
    effectAttach = effectID;
    if (effectID == eBottleEffect::none) return;
    const std::string name(engine::EnumName(effectID));
    // An effect loaded once stays a child of this bottle and is switched on again on later
    // launches instead of being loaded anew.
    if (auto cached = saveAttachEffect.find(name); cached != saveAttachEffect.end()) {
        if (!cached->second) return;
        effectAttachHandler = cached->second;
        effectAttachHandler->gameObject().SetActive(true);
    } else {
        engine::GameObject* made = Utils::LoadGameObject(&transform(), "Game/Effect/" + name);
        BottleEffectBase* effect = made ? made->GetComponent<BottleEffectBase>() : nullptr;
        if (!effect) {
            engine::Log::Warning("Bottle effect not loaded: " + name);
            return;
        }
        effectAttachHandler = effect;
        saveAttachEffect[name] = effect;
    }
    effectAttachHandler->id = name;
    effectAttachHandler->bottle = this;
    effectAttachHandler->LoadToBottle();
}

void BottleHanlder::ClearEffect() {
    effectAttach = eBottleEffect::none;
    if (!effectAttachHandler) return;
    // Unloaded while still active and linked. Only the current link is dropped; saveAttachEffect
    // keeps the object for reuse.
    effectAttachHandler->UnLoad();
    effectAttachHandler->gameObject().SetActive(false);
    effectAttachHandler = nullptr;
}

void BottleHanlder::Freeze() {
    moveTween_.Kill();
    engine::Tweens::Kill(transform());
    // A hold left running would later restore gravity, and the pattern hold would also make the
    // body dynamic again.
    StopRoutine("Sticky");
    if (rotateTween) rotateTween->Halt();
    if (rb) rb->SetBodyType(engine::RigidbodyType2D::Static);
}

void BottleHanlder::OnDespawn() {
    // A bottle that leaves the field uncut is no longer one the tutorial waits for.
    if (!crashing_) PlayLinks::LeaveTutorialBatch(*this);
    // A pattern bottle parked on its way to its set-up position must not be moved on.
    moveTween_.Kill();
    engine::Tweens::Kill(transform());
    // Pairs with the load in SetupData, so a bottle that never received a record has nothing to
    // unload.
    if (innerEffectHandler && bottleData) innerEffectHandler->UnLoad();
    BottleBase::OnDespawn();
}
