/*
 * Brings up the title screen and sends its buttons to the other scenes. Start prepares the
 * settings, tables and player record before trying the login, while the sliding group leads into
 * Wobble, which keeps rescheduling itself. The scene buttons play a sound and pass through
 * LoadWithOverlay, which does nothing without a scene manager.
 */
#include "ui/menus/SceneLoginUI.h"

#include "app/GameSettingManager.h"
#include "app/Utils.h"
#include "app/ZQSceneManager.h"
#include "data/ProfileManager.h"
#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/core/World.h"
#include "online/messages/NetworkConfigComp.h"
#include "online/services/AnalyticsManager.h"
#include "ui/hud/HudSound.h"

void SceneLoginUI::Start() {
    // The wobble begins only when this slide completes, so it needs both transforms. The callback
    // holds a Ref and tests it, because the screen may be gone by then.
    if (group && destination) {
        engine::Ref<SceneLoginUI> self(this);
        engine::Tweens::MoveX(*group, destination->position().x, 1.0f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self] {
                if (self) self->Wobble();
            });
    }
    GameSettingManager::Instance().Init();
    // The tables load in a routine that Start does not await, so code that needs them must check
    // that they are there.
    StartRoutine(ZQConfigManager::Instance().LoadAll([] {}, false));
    UserData::Init();
    LoginOnce();
    if (EkAudioManager::IsInstanceValid())
        EkAudioManager::Instance()->PlayMusic(MusicName::Menu, 1.0f);
    AnalyticsManager::LogEvent(AnalyticEventID::open_scene, AnalyticParam::name,
                               std::string("Login"));
}

void SceneLoginUI::LoginOnce() {
    if (loginTried_) return;
    // Set before the checks below, so an attempt that ends offline also counts and coming back to
    // this screen does not repeat it.
    loginTried_ = true;
    const auto* backend = engine::FindObjectOfType<NetworkConfigComp>();
    if (!ProfileManager::IsInstanceValid() || !backend || backend->ServerUrl().empty()) {
        engine::Log::Info("Online profile: no backend configured, playing offline");
        return;
    }
    ProfileManager::Instance()->Login(nullptr);
}

void SceneLoginUI::Wobble() {
    if (!button) return;
    engine::Ref<SceneLoginUI> self(this);
    const float wait = 1.0f + static_cast<float>(Utils::rand().NextDouble()) * 0.5f;
    const int vibrato = Utils::rand().Next(3, 6);
    engine::Tweens::PunchRotation(*button, {0, 0, 20}, 1.0f, vibrato, 1.0f)
        .SetDelay(wait)
        .OnComplete([self] {
            if (self) self->Wobble();
        });
}

void SceneLoginUI::LoadWithOverlay(const char* scene, engine::Value param) {
    if (auto manager = ZQSceneManager::Instance())
        manager->LoadSceneWithLoading(scene, std::move(param), 0.0f);
}

void SceneLoginUI::OnSingleClick() {
    hud::PlaySound(SoundName::Neon);
    LoadWithOverlay("Scene_MainMenu", {});
}
void SceneLoginUI::ToGalleryClick() {
    hud::PlaySound(SoundName::PressButton);
    LoadWithOverlay("Scene_Gallery", {});
}
void SceneLoginUI::OnToHighScore() {
    hud::PlaySound(SoundName::PressButton);
    LoadWithOverlay("Scene_HighScore", {});
}
void SceneLoginUI::OnToShopClick() {
    hud::PlaySound(SoundName::PressButton);
    LoadWithOverlay("Scene_Shop", {});
}
void SceneLoginUI::OnViewIntroClick() {
    hud::PlaySound(SoundName::PressButton);
    LoadWithOverlay("Scene_Intro", engine::Value(true));
}
// The setting is flipped first and then read back, so LockMusic already holds the new state: true
// stops the music, false replays it. The setting changes even without an audio manager.
void SceneLoginUI::OnMusicClick() {
    GameSettingManager::Instance().ChangeLockMusic();
    if (!EkAudioManager::IsInstanceValid()) return;
    if (GameSettingManager::Instance().LockMusic())
        EkAudioManager::Instance()->StopMusic();
    else
        EkAudioManager::Instance()->ReplayMusic();
}
void SceneLoginUI::OnOnlineClick() {
    hud::PlaySound(SoundName::PressButton);
}
void SceneLoginUI::OnAchievementClick() {
    hud::PlaySound(SoundName::PressButton);
}
void SceneLoginUI::OnOptionClick() {
    hud::PlaySound(SoundName::PressButton);
}
void SceneLoginUI::OnConnectFaceBook() {
    hud::PlaySound(SoundName::PressButton);
    engine::Log::Info("ZQ Android OnConnectFaceBook");
}
