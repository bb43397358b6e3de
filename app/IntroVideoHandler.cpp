/*
 * Routes between scenes by two facts: the stored PlayIntro text, non-empty once the intro has
 * ended, and whether ZQSceneManager carries a param, which lets the intro run again.
 */
#include "app/IntroVideoHandler.h"

#include "app/EkAudioManager.h"
#include "app/ZQSceneManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace {
bool NoParam() {
    auto sm = ZQSceneManager::Instance();
    return !sm || sm->param.IsNull();
}
}  // namespace

void IntroVideoHandler::Start() {
    if (auto audio = EkAudioManager::Instance()) audio->StopMusic();
    if (NoParam() && !engine::PlayerPrefs::GetString("PlayIntro", "").empty())
        engine::SceneManager::LoadScene("Scene_Splash");
}

void IntroVideoHandler::EndIntroEvent() {
    engine::PlayerPrefs::SetString("PlayIntro", "true");
    if (NoParam()) {
        engine::SceneManager::LoadScene("Scene_Splash");
        return;
    }
    // Instance() cannot be null here, because NoParam also returns true when there is no manager.
    ZQSceneManager::Instance()->LoadSceneWithLoading("Scene_ComeBackMenu", engine::Value(), 0.0f);
}

void IntroVideoHandler::PlaySound() {
    if (auto audio = EkAudioManager::Instance()) audio->PlaySound(SoundName::Trailer, false, 0.0f);
}
