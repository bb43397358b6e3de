/*
 * Flips the stored sound, music and language settings and then redraws from them, so the pictures
 * follow GameSettingManager rather than a copy kept here. PlaceTabs does all the tab work: it
 * moves the two buttons and shows the matching page, at once on opening and with a short tween on
 * a press. It measures from btnPos, which Show has to record before the first move.
 */
#include "ui/dialogs/UISetting.h"

#include <algorithm>
#include <iterator>

#include "app/EkAudioManager.h"
#include "app/GameSettingManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/UIPopupManager.h"
#include "ui/hud/HudSound.h"
#include "ui/menus/UILocalizeLabel.h"

namespace {

void ShowPicture(const engine::Ref<engine::Button>& button,
                 const std::shared_ptr<const engine::Sprite>& picture) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->sprite = picture;
}

// The languages offered: the game's font has no Japanese or Korean glyphs.
constexpr Language kChoosable[] = {Language::English, Language::Vietnamese};

Language NextLanguage(Language current) {
    const auto* at = std::find(std::begin(kChoosable), std::end(kChoosable), current);
    // The increment happens inside the test: English moves on to Vietnamese, Vietnamese runs off
    // the end and wraps to English, and a language outside the list also gives English.
    if (at == std::end(kChoosable) || ++at == std::end(kChoosable)) return kChoosable[0];
    return *at;
}

}  // namespace

void UISetting::Show() {
    // A zero vector means not recorded yet. The position is taken once, because later the button
    // may stand in its lowered place and each opening would sink the tabs further.
    if (btnPos == engine::Vector3{0, 0, 0} && settingBtn) btnPos = settingBtn->position();
    PlaceTabs(true, false);
    ShowToggles();
}

void UISetting::Shown() {
    isCompleted = true;
    curTab = setting;
}

void UISetting::OnClickExit() {
    // The popup is told to hide before the listeners of closeEvt hear of it.
    UIPopupManager::Hide(dialogName, nullptr, true);
    closeEvt.Invoke();
}

void UISetting::ShowToggles() {
    const GameSettingManager& settings = GameSettingManager::Instance();
    ShowPicture(music, settings.LockMusic() ? musicOff : musicOn);
    ShowPicture(sound, settings.LockSound() ? soundOff : soundOn);
}

void UISetting::OnClickMusic() {
    GameSettingManager& settings = GameSettingManager::Instance();
    settings.ChangeLockMusic();
    // The setting is flipped even without an audio manager; only the playback needs one.
    if (EkAudioManager::IsInstanceValid()) {
        if (settings.LockMusic())
            EkAudioManager::Instance()->StopMusic();
        else
            EkAudioManager::Instance()->ReplayMusic();
    }
    ShowToggles();
}

void UISetting::OnClickSound() {
    GameSettingManager& settings = GameSettingManager::Instance();
    settings.ChangeLockSound();
    // Sound is muted or unmuted by the new lock state, whereas music is stopped and replayed.
    if (EkAudioManager::IsInstanceValid())
        EkAudioManager::Instance()->MuteSound(settings.LockSound());
    ShowToggles();
}

void UISetting::OnClickNoti() {
    if (notiText) notiText->text = "<color=#b02800>OFF</color>";
}

void UISetting::OnClickSettingTab() {
    PlaceTabs(true, true);
}

void UISetting::OnClickSomething() {
    PlaceTabs(false, true);
}

// The selected tab's button sits 15 units above the other one.
void UISetting::PlaceTabs(bool settingFirst, bool animate) {
    const auto place = [&](const engine::Ref<engine::Transform>& tab, bool selected) {
        if (!tab) return;
        // With btnPos.y at 200 the selected button goes to 200 and the other to 185. x is read
        // from the button, so tabs move only up and down.
        const engine::Vector3 to{tab->position().x, btnPos.y - (selected ? 0.0f : 15.0f), 0};
        if (animate)
            engine::Tweens::Move(*tab, to, 0.1f).SetEase(engine::Ease::OutBack);
        else
            tab->SetPosition(to);
    };
    place(settingBtn, settingFirst);
    place(somethingBtn, !settingFirst);
    // The pages switch at once, even while the buttons are still moving.
    if (setting) setting->gameObject().SetActive(settingFirst);
    if (something) something->gameObject().SetActive(!settingFirst);
}

void UISetting::OnClickLanguage() {
    hud::PlaySound(SoundName::PressButton);
    GameSettingManager& settings = GameSettingManager::Instance();
    // The language is set and saved before the refresh, because the labels are to be redrawn in
    // the new one.
    settings.SetLanguage(NextLanguage(settings.Language()));
    engine::PlayerPrefs::Save();
    UILocalizeLabel::RefreshAll();
}
