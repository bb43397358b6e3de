/*
 * Runs one launch machine from its settings record. Init or InitEffect arms it and leaves it
 * stopped, so Play has to come afterwards; from then on Update drives onRun, which starts a Shot
 * routine whenever a turn is due. Shot fires through one of the two ShotBottle overloads, by index
 * along the launch angle or towards a fixed position, and both draw a kind, take a bottle from the
 * pool and end in FinishShot. The level editor's scene switches on position markers and the touch
 * tool handling, and switches off scaling and tutorial offers.
 */
#include "play/machines/MachineHandler.h"

#include <string>

#include "app/Utils.h"
#include "app/ZQScenes.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Resources.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "data/ObjectPoolManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/LevelPlayLinks.h"
#include "play/editor/TestSpam.h"
#include "play/effects/EffectKinds.h"
#include "play/effects/ThrowEffect.h"
#include "play/machines/EffectPatternController.h"
#include "world/bottles/BottleGlow.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/BottleMotionController.h"
#include "world/bottles/BottleTween.h"
#include "world/bottles/BottleObject.h"
#include "records/BottlePrefabName.h"
#include "play/machines/MachineContainer.h"
#include "play/machines/PatternController.h"

namespace {

// Uniform in [lo, hi]; lo when hi is not above it.
float RangeInclusive(float lo, float hi) {
    // The negated test also returns lo when a bound is NaN. For 2 and 4, a draw of 0.5 gives 2 + 2
    // * 0.5 = 3.
    if (!(hi > lo)) return lo;
    return lo + (hi - lo) * static_cast<float>(Utils::rand().NextDouble());
}

// Uniform in [lo, hi); lo when hi is not above it.
int RangeExclusive(int lo, int hi) {
    // Bounds 1 and 3 give 1 or 2. Equal bounds such as 2 and 2 give 2, so a fixed count can be
    // written that way.
    if (hi <= lo) return lo;
    return Utils::rand().Next(lo, hi);
}

bool InLevelEditor() {
    return engine::SceneManager::GetActiveScene().name == ZQScenes::Test;
}

}  // namespace

void MachineHandler::Awake() {
    if (num) {
        num->SetSortingLayerName("Ingame");
        num->SetSortingOrder(10);
    }
}

void MachineHandler::Update() {
    onRun();
}

// The part Init and InitEffect share. It stops the machine and zeroes both the clock and the next
// due time, so the run delay counts from the start again. Null data is accepted: the position and
// angle then stay as they were, and onRun does nothing.
void MachineHandler::Arm(std::shared_ptr<MachineData> d) {
    isRun = false;
    engine::Log::Warning("======================= Init Machine ==================");
    time = 0;
    data = std::move(d);
    if (num && data) num->SetText(std::to_string(data->id));
    lastTimeShot = 0;
    // The turning handle is the level editor's; play shows none.
    if (engine::Transform* handle = transform().Find("Handle"))
        handle->gameObject().SetActive(InLevelEditor());
    if (!data) return;
    transform().SetPosition({data->posX, data->posY, 0});
    // Only shows the first angle. It does not advance lastDirIndex, so the first shot may turn the
    // machine elsewhere.
    SetAngle(data->dir.empty() ? 0.0f : data->dir.front());
}

void MachineHandler::SetAngle(float degrees) {
    const engine::Vector3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, degrees});
}

void MachineHandler::Init(std::shared_ptr<MachineData> d, PatternController* pattern) {
    Arm(std::move(d));
    if (pattern) patternController = pattern;
    alreadyShot = false;
    // Judged from the stored reference, not the argument, so re-arming with a null pattern keeps a
    // machine marked as part of its earlier one.
    isPattern = static_cast<bool>(patternController);
    if (data && data->patternShot && InLevelEditor()) MakeEditorMarkers();
}

void MachineHandler::InitEffect(std::shared_ptr<MachineData> d, EffectPatternController* pattern) {
    Arm(std::move(d));
    if (pattern) effectPatternController = pattern;
    isPattern = static_cast<bool>(effectPatternController);
}

void MachineHandler::MakeEditorMarkers() {
    engine::Transform* holder = transform().Find("PosContain");
    if (!holder || !controller || !controller->posPrf) return;
    for (const auto& pos : data->patternPos) {
        engine::GameObject* marker = engine::Instantiate(*controller->posPrf, holder);
        if (!marker) continue;
        marker->SetActive(true);
        marker->transform().SetLocalScale({4, 4, 4});
        marker->transform().SetPosition(pos);
        // The name is the holder's child count, taken after this marker has been made.
        marker->SetName(std::to_string(holder->children().size()));
    }
}

// Ends the run once the clock has passed endTime. The clock includes the run delay: with runDelay
// 2 and endTime 5, about 3 seconds are left for firing.
void MachineHandler::onRun() {
    if (!isRun || !data) return;
    if (data->endTime > 0 && time > data->endTime) {
        isRun = false;
        return;
    }
    time += engine::Time::deltaTime();
    if (time < data->runDelay) return;
    // lastTimeShot holds the time the next turn is due, not the time of the last one. A turn
    // started at 1.0 with both delays at 2 sets it to 3.0, and the next turn starts on the first
    // frame past that. The delay counts from the start of a turn, so a long turn can still be
    // firing when the next begins.
    if (time > lastTimeShot) {
        ++turnCount;
        StartRoutine(Shot());
        lastTimeShot = time + RangeInclusive(data->minDelayPerTurn, data->maxDelayPerTurn);
    }
}

engine::Routine MachineHandler::Shot() {
    // The local copy keeps this record alive across the waits even if Arm replaces data meanwhile.
    // Nothing here tests isRun, so Pause prevents new turns but does not cut short one already
    // started.
    const std::shared_ptr<MachineData> d = data;
    if (!d) co_return;
    if (d->patternShot) {
        // Positions are fired once per Init. onRun goes on starting turns, and turnCount goes on
        // rising, but the later ones end here.
        if (alreadyShot) co_return;
        alreadyShot = true;
        for (const auto& pos : d->patternPos) {
            ShotBottle(pos);
            co_await engine::WaitForSeconds(d->delayPerShot);
        }
        co_return;
    }
    const int count = RangeExclusive(d->minShotBottlePerTurn, d->maxShotBottlePerTurn);
    for (int i = 0; i < count; ++i) {
        ShotBottle(i);
        co_await engine::WaitForSeconds(d->delayPerShot);
    }
}

// Picks a random angle, or steps through the list in order: 30, 60, 90 is followed by 30 again. An
// empty list leaves the current angle alone.
void MachineHandler::ChangeDir() {
    if (!data || data->dir.empty()) return;
    const int n = static_cast<int>(data->dir.size());
    float angle = 0;
    if (data->randomDir) {
        angle = data->dir[static_cast<std::size_t>(Utils::rand().Next(0, n))];
    } else {
        // The wrap happens here, on the call after the last angle. It also covers re-arming with a
        // shorter list, since the index survives that and could point past the end.
        if (lastDirIndex >= n || lastDirIndex < 0) lastDirIndex = 0;
        angle = data->dir[static_cast<std::size_t>(lastDirIndex++)];
    }
    SetAngle(angle);
}

// A kind fixed in the record wins over the container's weighted draw; without a container the
// answer is MeoXanh.
BottleType MachineHandler::PickKind() const {
    if (data && data->bottle != BottleType::None) return data->bottle;
    return controller ? controller->RandomBottle() : BottleType::MeoXanh;
}

BottleHanlder* MachineHandler::TakeBottle(BottleType kind, BottleObject spawn) {
    BottleHanlder* bottle =
        ObjectPoolManager::InstanceView<BottleHanlder>(spawn.prefab, transform().position());
    if (!bottle) {
        engine::Log::Error("No bottle at " + spawn.prefab);
        return nullptr;
    }
    // spawn is moved away here, so its prefab has to be read before this line.
    bottle->SetupData(std::move(spawn));
    const eBottleEffect effect = controller ? controller->RandomEffect() : eBottleEffect::none;
    // A harmful bottle gets no random effect, whatever was drawn.
    if (effect != eBottleEffect::none && bottle->useFul != eUseful::Harmful) {
        engine::Log::Error("AddEffect");
        bottle->AddBottleEffect(effect);
    }
    return bottle;
}

std::string MachineHandler::BottlePath(BottleType kind) const {
    // Past the level's dog limit a dog bottle comes out as a bomb.
    if (kind == BottleType::Dog && LevelPlayLinks::DogsOnField() >= LevelPlayLinks::MaxDog())
        kind = BottleType::Bomb;
    // Only the local copy of kind was changed, so the caller still holds Dog when the path is a
    // bomb's.
    return "Game/Bottle/" + BottlePrefabName::GetBottle(kind);
}

BottleHanlder* MachineHandler::ShotBottle(int index) {
    // Counted before the pool is asked, so a shot that yields no bottle counts as well.
    ++shotCount;
    const BottleType kind = PickKind();
    BottleHanlder* bottle = TakeBottle(kind, BottleObject(BottlePath(kind), this));
    if (!bottle) return nullptr;
    if (bottle->rb) bottle->rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    bottle->id = bottle->bottleData ? bottle->bottleData->prefab : BottlePath(kind);
    bottle->isSticky = data && data->IsSticky;
    // Later bottles of a turn wait longer before sticking: with delayPerShot 0.5, index 3 gets 1.5
    // seconds.
    if (bottle->isSticky)
        bottle->TimeToStartSticky = data->delayPerShot * static_cast<float>(index);
    // Must come before transform().up() is read below, so the bottle flies along the new angle. It
    // comes after the null check, so a failed take uses up no angle.
    ChangeDir();
    if (!bottle->motionHandler) {
        engine::Log::Error("Despawn");
        bottle->OnDespawn();
        return nullptr;
    }
    bottle->motionHandler->SetCurContent(nullptr);
    bottle->motionHandler->Setup(
        transform().up(), RangeInclusive(data ? data->minPower : 0, data ? data->maxPower : 0));
    bottle->Play();
    FinishShot(*bottle, kind);
    return bottle;
}

// The target travels inside spawn, so this overload neither turns the machine nor sets up a launch
// direction and power.
BottleHanlder* MachineHandler::ShotBottle(const engine::Vector3& pos) {
    ++shotCount;
    const BottleType kind = PickKind();
    BottleObject spawn(BottlePath(kind), this);
    spawn.haveSetupPos = true;
    spawn.setupPos = pos;
    if (data) {
        spawn.stickyTime = data->stickyTime;
        spawn.patternTime = data->patternTime;
    }
    // spawn is passed as a copy here, which is why its prefab can still be read below.
    BottleHanlder* bottle = TakeBottle(kind, spawn);
    if (!bottle) return nullptr;
    bottle->id = spawn.prefab;
    // Set before FinishShot, which flips the sign for an inverse shot: 1 becomes -1.
    if (bottle->rb) bottle->rb->SetGravityScale(1);
    bottle->Play();
    FinishShot(*bottle, kind);
    return bottle;
}

void MachineHandler::FinishShot(BottleHanlder& bottle, BottleType kind) {
    const bool editor = InLevelEditor();
    if (!editor) {
        // The cast gives null both when there is no such effect and when it is of another type,
        // and scaling is then skipped.
        const auto* scaling = dynamic_cast<const ScalingEffect*>(
            ThrowEffect::instance ? ThrowEffect::instance->GetEffect(EffectID::ScalingBottle)
                                  : nullptr);
        if (scaling && scaling->Duration() > 0 && BottleData::IsTavimorStyle(kind, true)) {
            const float s = scaling->ScaledSize();
            bottle.transform().SetLocalScale({s, s, s});
            if (bottle.glow) bottle.glow->Play(scaling->UseFull(), true);
        }
    }
    if (data && data->isShotInverse && bottle.rb) {
        engine::Log::Info(gameObject().name());
        bottle.rb->SetGravityScale(-bottle.rb->gravityScale());
    }
    if (!editor) LevelPlayLinks::OfferTutorialBottle(bottle);
}

// Arms the machine again with the same record and leaves it stopped. The angle cycle continues
// where it was.
void MachineHandler::Reset() {
    if (data) Init(data, patternController.get());
}

void MachineHandler::Reset(bool newConfig) {
    if (!newConfig) {
        Reset();
        return;
    }
    // Dropping the shared table makes the MachineData constructor below load it again, so this
    // must come before the new record is made.
    ZQConfigManager::configMachine.reset();
    if (engine::Transform* holder = transform().Find("PosContain")) {
        // The children are gathered first so that destroying them cannot disturb the list being
        // walked.
        std::vector<engine::GameObject*> old;
        for (engine::Transform* child : holder->children())
            old.push_back(&child->gameObject());
        for (engine::GameObject* go : old)
            engine::Object::Destroy(go);
    }
    Init(std::make_shared<MachineData>(data ? data->id : 0), patternController.get());
}

void MachineHandler::Remove() {
    if (controller) controller->RemoveMachine(this);
}

// The pattern destroys this machine's game object, so the machine must not be used after this
// call.
void MachineHandler::RemoveFromPattern() {
    if (patternController) patternController->RemoveMachine(this);
}

void MachineHandler::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only contact with the object of exactly this name counts; the tool collider is off during
    // the contact and on again after it.
    if (!InLevelEditor() || other.gameObject().name() != "GamePlayManager") return;
    ToolCollider(false);
}

void MachineHandler::OnTriggerExit2D(engine::Collider2D& other) {
    if (!InLevelEditor() || other.gameObject().name() != "GamePlayManager") return;
    ToolCollider(true);
}

void MachineHandler::ToolCollider(bool enabled) {
    if (TestSpam::instance && TestSpam::instance->_collider)
        TestSpam::instance->_collider->SetEnabled(enabled);
}
