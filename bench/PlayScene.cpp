/*
 * Boots the game headless up to a running level, then puts bottles and cats into it on request.
 * The constructor does the whole start-up in a fixed order: seeds, registrations and settings
 * first, then user data, boot objects, the menu scene and the level scene, with a world step after
 * each stage. Launch and Release then draw from the shared object pool, which the destructor
 * empties along with other process-wide state.
 */
#include "bench/PlayScene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/RandomHelper.h"
#include "app/Utils.h"
#include "app/ZQSceneManager.h"
#include "assets/templates/BootObjects.h"
#include "cmd/GameRegistration.h"
#include "data/ObjectPoolManager.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Files.h"
#include "play/GamePlayManager.h"
#include "world/animals/CatHandler.h"
#include "world/bottles/BottleHanlder.h"
#include "world/bottles/BottleMotionController.h"
#include "world/bottles/BottleObject.h"

namespace benchplay {
namespace {

// Stand-in deployment settings (backend address, message key and IV) a booted game needs.
void UseDeploymentSettings() {
    const auto file = engine::CredentialStore::DefaultFile();
    engine::Files::WriteAllTextAtomic(file,
                                      nlohmann::json{
                                          {"Backend.Server.TEST", "127.0.0.1"},
                                          {"Backend.EncryptKey", std::string(32, 'k')},
                                          {"Backend.EncryptIV", std::string(16, 'v')},
                                      }
                                          .dump());
    engine::CredentialStore::Load(file);
}

}  // namespace

PlayScene::PlayScene(int level, std::uint64_t seed) {
    // Both generators are seeded ahead of the rest of this body, so draws made during start-up
    // repeat as well; seed 7 gives them 7 and 9.
    Utils::rand().Seed(seed);
    RandomHelper::rand().Seed(seed + 2);
    tavimor::RegisterAll();
    UseDeploymentSettings();
    UserData::Init();
    assets::PlaceBootObjects();  // the audio, particle and scene managers the boot leaves
    tw_.Step();
    engine::SceneManager::LoadSceneImmediate("Scene_MainMenu");
    tw_.Step();
    // The next load passes only a scene name, so the level number has to be stored here before it.
    if (ZQSceneManager::IsInstanceValid()) ZQSceneManager::Instance()->param = engine::Value(level);
    engine::SceneManager::LoadSceneImmediate("Scene_ActionPhase");
    tw_.Step();
    gpm_ = GamePlayManager::instance.get();
    gpm_->Init();
    gpm_->FadeFinish();
}

PlayScene::~PlayScene() {
    // These statics outlive the object and would carry over into the next PlayScene. The member
    // tw_ is destroyed only after this body, so the world still exists here.
    ObjectPoolManager::RemoveCahce();
    ZQConfigManager::configMachine.reset();
    ZQConfigManager::configPattern.reset();
    ZQConfigManager::configLevel.reset();
    engine::CredentialStore::Reset();
    GamePlayManager::gameMode = GameMode::Classic;
}

BottleHanlder* PlayScene::Launch(const std::string& kind, engine::Vector3 at, engine::Vector3 dir,
                                 float power) {
    // One path serves as pool key, bottle data and id: "bottleMeoXanh" becomes
    // "Game/Bottle/bottleMeoXanh".
    const std::string res = "Game/Bottle/" + kind;
    auto* bottle = ObjectPoolManager::InstanceView<BottleHanlder>(res, at);
    if (!bottle) return nullptr;
    bottle->SetupData(BottleObject(res, nullptr));
    bottle->id = res;
    bottle->motionHandler->SetCurContent(nullptr);
    bottle->motionHandler->Setup(dir, power);
    bottle->Play();
    return bottle;
}

CatHandler* PlayScene::Release(const std::string& cat, engine::Vector3 at) {
    auto* animal = ObjectPoolManager::InstanceView<CatHandler>("Game/InBottleObject/" + cat, at);
    if (animal) animal->init(cat, at, 10, BottleType::MeoXanh);
    return animal;
}

engine::Vector3 PlayScene::Screen(engine::Vector3 world) {
    return engine::Camera::main()->WorldToScreenPoint(world);
}

}  // namespace benchplay
