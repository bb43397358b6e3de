/*
 * Varies two steps of the common crash by bottle kind: what comes out and how the crash is
 * reported to the base. A release method returns the object it placed, or null when nothing comes
 * out. The onCrash overrides swap the lightning and usefulness arguments before they hand over to
 * the base crash.
 */
#include "world/bottles/BottleKinds.h"

#include "data/ObjectPoolManager.h"
#include "engine/core/Log.h"
#include "records/EffectID.h"
#include "world/animals/DogHandler.h"
#include "world/bottles/InBottleObject.h"
#include "world/bottles/PlayLinks.h"
#include "world/inbottle/FogHandler.h"

InBottleObject* BottleBoneHandler::AddInBottleObject(int scoreFinal) {
    InBottleObject* bone = BottleHanlder::AddInBottleObject(scoreFinal);
    if (bone) bone->transform().SetLocalRotation(transform().localRotation());
    return bone;
}

InBottleObject* BottleDogHandler::AddInBottleObject(int scoreFinal) {
    // The limit is asked before the pool, so a refused dog takes no pooled object.
    if (!PlayLinks::CanCreateDog() || inBottlePrefab.empty()) return nullptr;
    const engine::Vector3 at = transform().localPosition();
    const std::string res = "Game/InBottleObject/" + inBottlePrefab;
    engine::GameObject* go = ObjectPoolManager::InstanceView(res, at);
    if (!go) return nullptr;
    go->transform().SetLocalRotation(engine::Quaternion::identity());
    auto* dog = go->GetComponent<DogHandler>();
    if (!dog) {
        // Only a dog leaves a dog bottle; anything else goes straight back to the pool.
        engine::Log::Warning("Dog bottle carries no dog: " + res);
        ObjectPoolManager::RemoveView(go);
        return nullptr;
    }
    dog->init(inBottlePrefab, at, scoreFinal, bottleType);
    return dog;
}

// The caller's arguments are ignored. The base crash runs first and in full even when
// effectPattern is empty; only the throw is skipped then.
void BottleFrenzyHandler::onCrash(bool, bool, eUseful) {
    BottleHanlder::onCrash(true, false, eUseful::Useful);
    if (effectPattern.empty()) {
        engine::Log::Warning("Frenzy bottle without an effect pattern: " + gameObject().name());
        return;
    }
    // Only the first entry is thrown. A negative entry would go out without a parameter, because
    // PlayLinks::ThrowEffect reads a param below 0 as none.
    PlayLinks::ThrowEffect(static_cast<int>(EffectID::Frenzy), effectPattern.front());
    engine::Log::Info("NEON CRASH");
}

// The release flag is passed on, unlike in the frenzy bottle, so the caller still decides whether
// the contents come out.
void BottlePhanThanHandler::onCrash(bool createInBottleObject, bool, eUseful) {
    BottleHanlder::onCrash(createInBottleObject, false, eUseful::Useful);
}

InBottleObject* BottleStreamHandler::AddInBottleObject(int scoreFinal) {
    // Tested before the prefab name, so a bottle without a prefab still lengthens a running fog.
    // The caller gets null because no new object was made.
    if (FogHandler::curFog) {
        FogHandler::curFog->time += 10;
        return nullptr;
    }
    if (inBottlePrefab.empty()) return nullptr;
    auto* fog = ObjectPoolManager::InstanceView<FogHandler>("Game/InBottleObject/" + inBottlePrefab,
                                                            engine::Vector3{});
    if (fog) fog->init(inBottlePrefab, transform().localPosition(), scoreFinal, bottleType);
    return fog;
}
