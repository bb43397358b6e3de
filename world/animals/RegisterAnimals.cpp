/*
 * Fills the reflection registry, so that animations and tweens can reach the animals' methods and
 * fields through strings. RegisterAnimals makes sure of the common object entry, then runs three
 * groups in turn: motions, the shared animal types, and the single cat kinds. Within these groups
 * a type is entered after the animal type it names as its base, and a new entry should keep that
 * order. The strings are a contract with the callers, so renaming a C++ member does not by itself
 * rename its entry.
 */
#include "world/animals/RegisterAnimals.h"

#include "engine/core/Reflection.h"
#include "world/animals/AiMotionBase.h"
#include "world/animals/AnimalBaseHandler.h"
#include "world/animals/BoneHanlder.h"
#include "world/animals/CatAI.h"
#include "world/animals/CatHandler.h"
#include "world/animals/DogHandler.h"
#include "world/animals/DoubleCrossMotion.h"
#include "world/animals/FindBoneAIMotion.h"
#include "world/animals/HuntingAIMotion.h"
#include "world/animals/SimpleAIMotion.h"
#include "world/animals/cats/MeoDieu.h"
#include "world/animals/cats/MeoEmBeHandler.h"
#include "world/animals/cats/MeoGauHandler.h"
#include "world/animals/cats/MeoHotHoangAiMotion.h"
#include "world/animals/cats/MeoLoXo.h"
#include "world/animals/cats/MeoTenluaHandler.h"
#include "world/animals/cats/MeoTrangMotion.h"
#include "world/animals/cats/Meo_CuHandler.h"
#include "world/animals/cats/Meo_HenXuiHandler.h"
#include "world/animals/cats/Meo_TruiLongHandler.h"

namespace {

using engine::Reflect;

// Play and Stop are entered once, on AiMotionBase. They are virtual, so a call through these
// member pointers lands in the override of the actual motion, such as SimpleAIMotion::Play, and
// the derived entries need not list them again.
void RegisterMotions() {
    Reflect<AiMotionObject>("AiMotionObject").Base<engine::Behaviour>();
    Reflect<AiMotionBase>("AiMotionBase")
        .Base<engine::Behaviour>()
        .Field("isPlaying", &AiMotionBase::isPlaying)
        .Method("Play", &AiMotionBase::Play)
        .Method("Stop", &AiMotionBase::Stop);
    Reflect<SimpleAIMotion>("SimpleAIMotion").Base<AiMotionBase>();
    Reflect<DoubleCrossMotion>("DoubleCrossMotion")
        .Base<SimpleAIMotion>()
        .Field("OffsetTurnBack", &DoubleCrossMotion::OffsetTurnBack)
        .Field("isTurnBack", &DoubleCrossMotion::isTurnBack);
    Reflect<HuntingAIMotion>("HuntingAIMotion").Base<DoubleCrossMotion>();
    Reflect<HuntingBigCatAIMotion>("HuntingBigCatAIMotion").Base<HuntingAIMotion>();
    Reflect<FindBoneAIMotion>("FindBoneAIMotion").Base<DoubleCrossMotion>();
    Reflect<MeoDieuMotion>("MeoDieuMotion").Base<AiMotionBase>();
    // PlaySound has an empty body here. The entry still gives a call by that name something to
    // find, and the call then does nothing.
    Reflect<MeoHotHoangAiMotion>("MeoHotHoangAiMotion")
        .Base<SimpleAIMotion>()
        .Method("PlaySound", &MeoHotHoangAiMotion::PlaySound);
    Reflect<MeoLoXoAiMotion>("MeoLoXoAiMotion")
        .Base<SimpleAIMotion>()
        .Method("Jump", &MeoLoXoAiMotion::Jump);
    // The unusual spelling is part of the contract: MeoTrangMotion passes exactly "OnComplelteFly"
    // as its tween's completion callback. Change the string in both places or the next lap will
    // not start.
    Reflect<MeoTrangMotion>("MeoTrangMotion")
        .Base<SimpleAIMotion>()
        .Method("OnComplelteFly", &MeoTrangMotion::OnComplelteFly);
}

// These entries carry what the cat kinds share, so this group has to come before RegisterCatKinds,
// whose handlers name SmallCatHandler or BigCatHandler as their base.
void RegisterAnimalBases() {
    Reflect<AnimalBaseHandler>("AnimalBaseHandler")
        .Base<InBottleObject>()
        .Field("GravityScale", &AnimalBaseHandler::GravityScale)
        .Field("falling", &AnimalBaseHandler::falling)
        .Field("bLock", &AnimalBaseHandler::bLock)
        .Method("onStartGravity", &AnimalBaseHandler::onStartGravity)
        .Method("OnLanding", &AnimalBaseHandler::OnLanding)
        .Method("OnRunning", &AnimalBaseHandler::OnRunning)
        .Method("OnDespawn", &AnimalBaseHandler::OnDespawn);
    Reflect<DogHandler>("DogHandler")
        .Base<AnimalBaseHandler>()
        .Method("PlaySound", &DogHandler::PlaySound)
        .Method("StartThrowBag", &DogHandler::StartThrowBag)
        .Method("EndThrowBag", &DogHandler::EndThrowBag)
        .Method("OnDeSpawnBone", &DogHandler::OnDeSpawnBone)
        .Method("GoOut", &DogHandler::GoOut);
    Reflect<DogAI2Handler>("DogAI2Handler").Base<DogHandler>();
    Reflect<BoneHanlder>("BoneHanlder").Base<InBottleObject>();
    Reflect<CatHandler>("CatHandler").Base<AnimalBaseHandler>();
    Reflect<SmallCatHandler>("SmallCatHandler").Base<CatHandler>();
    // StopHitDog is virtual, so this one entry also serves Meo_CuHandler, whose override adds the
    // stop animation and ends its hitting state.
    Reflect<BigCatHandler>("BigCatHandler")
        .Base<CatHandler>()
        .Method("StopHitDog", &BigCatHandler::StopHitDog);
    Reflect<WhiteCatHandler>("WhiteCatHandler").Base<SmallCatHandler>();
    Reflect<CatchedCatHandler>("CatchedCatHandler").Base<engine::Behaviour>();
    Reflect<CatAI>("CatAI")
        .Base<engine::Behaviour>()
        .Field("speed", &CatAI::speed)
        .Field("isMoving", &CatAI::isMoving)
        .Method("MoveAround", &CatAI::MoveAround)
        .Method("Move", &CatAI::Move)
        .Method("Flip", &CatAI::Flip);
}

// Just the entry points are listed, not the private routines behind them: OnStartFly is here,
// while the StartFly routine that it launches is not.
void RegisterCatKinds() {
    Reflect<MeoDieuHandler>("MeoDieuHandler")
        .Base<SmallCatHandler>()
        .Method("OnStartFly", &MeoDieuHandler::OnStartFly)
        .Method("JumpLoop", &MeoDieuHandler::JumpLoop)
        .Method("ThrowWings", &MeoDieuHandler::ThrowWings);
    Reflect<MeoDieuCollider>("MeoDieuCollider").Base<engine::Behaviour>();
    Reflect<MeoDieuWings>("MeoDieuWings").Base<engine::Behaviour>();
    // Meo_EB_StopHitDog forwards to StopHitDog, so the baby cat answers to both names with the
    // same result.
    Reflect<MeoEmBeHandler>("MeoEmBeHandler")
        .Base<BigCatHandler>()
        .Method("onResetGravity", &MeoEmBeHandler::onResetGravity)
        .Method("Meo_EB_StopHitDog", &MeoEmBeHandler::Meo_EB_StopHitDog);
    Reflect<MeoGauHandler>("MeoGauHandler")
        .Base<BigCatHandler>()
        .Method("PlaySoundLang", &MeoGauHandler::PlaySoundLang);
    Reflect<MeoLoXoHandler>("MeoLoXoHandler").Base<SmallCatHandler>();
    // StartMoveCircle begins the flight, while OnCompleteCircle just queues another pair of turns.
    // UpdateCircle takes a float, so its caller has to supply the angle.
    Reflect<MeoTenluaHandler>("MeoTenluaHandler")
        .Base<SmallCatHandler>()
        .Method("StartMoveCircle", &MeoTenluaHandler::StartMoveCircle)
        .Method("OnCompleteCircle", &MeoTenluaHandler::OnCompleteCircle)
        .Method("UpdateCircle", &MeoTenluaHandler::UpdateCircle);
    Reflect<Meo_CuHandler>("Meo_CuHandler").Base<BigCatHandler>();
    Reflect<Meo_HenXuiHandler>("Meo_HenXuiHandler")
        .Base<SmallCatHandler>()
        .Method("RandomLucky", &Meo_HenXuiHandler::RandomLucky)
        .Method("EndRed", &Meo_HenXuiHandler::EndRed)
        .Method("EndBlack", &Meo_HenXuiHandler::EndBlack);
    Reflect<Meo_TruiLongHandler>("Meo_TruiLongHandler")
        .Base<SmallCatHandler>()
        .Method("CatWalk", &Meo_TruiLongHandler::CatWalk);
}

}  // namespace

void RegisterAnimals() {
    // The entry is made here just when no one has registered the type yet, which avoids a second
    // one. It comes first because AnimalBaseHandler and BoneHanlder name InBottleObject as their
    // base.
    if (!engine::Reflection::Of<InBottleObject>())
        Reflect<InBottleObject>("InBottleObject").Base<engine::Behaviour>();
    RegisterMotions();
    RegisterAnimalBases();
    RegisterCatKinds();
}
