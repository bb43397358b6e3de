#include <algorithm>
#include <cmath>

#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "play/GamePlayManager.h"
#include "play/PlayField.h"
#include "play/ScoreManager.h"
#include "play/ScreenEffectManager.h"
#include "ui/hud/GameUIHandler.h"
#include "world/effects/ParticleManager.h"
#include "engine/ui/Label.h"

namespace {
int ShieldValue() {
    if (!ZQConfigManager::configBooster)
        ZQConfigManager::LoadFileConfig(ZQConfigManager::configBooster, {"Config/ConfigBooster"});
    return ZQConfigManager::configBooster
               ? ZQConfigManager::configBooster->GetBoosterValue(Booster::BombShield)
               : 0;
}
// The appear particle under the HUD widget; without a particle manager the callback runs
// at once.
void PlayAppear(engine::Transform* parent, std::function<void()> callback) {
    if (!ParticleManager::IsInstanceValid()) {
        if (callback) callback();
        return;
    }
    ParticleManager::Instance()->Play(ParticleManager::ParticleType::ItemAppear, {}, parent, 0.0f,
                                      std::move(callback));
}
}  // namespace

engine::Transform* GamePlayManager::EnergyWidget() const {
    const GameUIHandler* hud = uiContainer.get();
    return hud ? hud->energy.get() : nullptr;
}

engine::Transform* GamePlayManager::ShieldParent() const {
    const GameUIHandler* hud = uiContainer.get();
    if (!hud || !hud->bombShield) return nullptr;
    return hud->bombShield->transform().parent();
}

void GamePlayManager::UseBooster() {
    UserData* data = UserData::instance.get();
    if (!data || !data->onUseBooster || data->onUseBooster->empty()) return;
    ArrangeListOnUseBooster();
    StartRoutine(PlayBoosterAppearEffect(*data->onUseBooster));
    data->ResetBooster();
}

void GamePlayManager::ArrangeListOnUseBooster() {
    UserData* data = UserData::instance.get();
    if (!data || !data->onUseBooster) return;
    auto& list = *data->onUseBooster;
    std::stable_partition(list.begin(), list.end(),
                          [](Booster b) { return b == Booster::Lightning; });
}

engine::Routine GamePlayManager::PlayBoosterAppearEffect(std::vector<Booster> boosters) {
    for (const Booster b : boosters) {
        // A booster acts only when the inventory holds it; applying it spends one.
        const bool owned =
            UserData::instance && UserData::instance->UseItem(engine::EnumName(b), 1);
        co_await engine::WaitForSecondsRealtime(0.1);
        if (!owned) {
            engine::Log::Info("Booster " + engine::EnumName(b) + " is not in the inventory");
            continue;
        }
        if (b == Booster::Lightning) {
            PlayAppear(EnergyWidget(), nullptr);
            // The strike waits on its own, so the boosters after it are not held back.
            StartRoutine(StrikeOnceInPlay(initCount));
        } else if (b == Booster::BombShield) {
            PlayAppear(ShieldParent(), [self = engine::Ref<GamePlayManager>(this)] {
                // The scene may be gone by the time the particle calls back.
                if (self) self->SetBombShield(self->bombShield + ShieldValue());
            });
        }
    }
}

engine::Routine GamePlayManager::StrikeOnceInPlay(int setUp) {
    // Set-up runs a second before play starts and the field is still empty: the strike waits
    // for play and a harmless bottle. A new set-up (a replay) drops it.
    auto ready = engine::WaitUntil([this, setUp] {
        return initCount != setUp || (isStarted && isRun && PlayField::HasUsefulBottle());
    });
    co_await ready;
    if (initCount == setUp) Lightning();
}

int GamePlayManager::Lightning() {
    if (ScreenEffectManager::IsInstanceValid())
        ScreenEffectManager::Instance()->ShowScreenLighting();
    PlayField::RunLightningVisual();
    const int count = PlayField::CrashUseful();
    PlayField::ScareDogs();
    ScoreManager::Instance().AddScore(count, 1);
    PlayField::ShowLightningBonus(count);
    return count;
}

void GamePlayManager::UnleasedEnergy() {
    if (energy < 100 || isUnleasingEnergy) return;
    Lightning();
    ResetEnergyMax();
}

engine::Routine GamePlayManager::EnergyUnleased() {
    timeUnleasing = NUMBER_OF_ENERGY_UNLEASED;
    isUnleasingEnergy = true;
    while (timeUnleasing >= 1) {
        Lightning();
        --timeUnleasing;
        co_await engine::WaitForSeconds(0.5);
    }
    ResetEnergyMax();
    isUnleasingEnergy = false;
}

void GamePlayManager::UpdateEnergy(int combo) {
    if (combo >= MINIMUM_COMBO_TO_ADD_ENERGY)
        energy += 10.0f * std::pow(static_cast<float>(combo), 1.2f);
}

void GamePlayManager::ResetEnergyMax() {
    energy = std::max(energy - 100.0f, 0.0f);
}
