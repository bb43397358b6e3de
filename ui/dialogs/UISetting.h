#pragma once
// The main menu's settings: music and sound toggles, the notification label and two tabs.
// The toggles show the stored settings each time the dialog opens; the language button
// switches the language of the localised labels.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/UIPopup.h"

class UISetting : public UIPopup {
  public:
    using Close = engine::Event<>;
    inline static Close closeEvt;

    engine::Ref<engine::Transform> curTab;
    engine::Vector3 btnPos{0, 0, 0};
    std::shared_ptr<const engine::Sprite> musicOn, musicOff, soundOn, soundOff;
    engine::Ref<engine::Transform> settingBtn;
    engine::Ref<engine::Transform> somethingBtn;
    engine::Ref<engine::Transform> setting;
    engine::Ref<engine::Transform> something;
    engine::Ref<engine::Label> notiText;
    engine::Ref<engine::Button> music;
    engine::Ref<engine::Button> sound;

    void Show() override;
    void Shown() override;
    void OnClickExit() override;

    void OnClickMusic();
    void OnClickSound();
    void OnClickNoti();
    void OnClickSettingTab();
    void OnClickSomething();
    void OnClickFacebook() {}
    void OnClickName() {}
    // The next language the game's font can draw; every localised label follows at once.
    void OnClickLanguage();
    void OnClickHelp() {}
    void OnClickRate() {}

  private:
    void ShowToggles();
    void PlaceTabs(bool settingFirst, bool animate);
};
