#pragma once
// The pause dialog of the play scene: resume, replay (through the retry dialog), home, quit,
// and the music and sound toggles; its buttons fan out and fold back. Every way out of the
// paused level sets the time scale back to 1.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/UIPopup.h"

class UIPauseAnimation;

class UIPauseGame : public UIPopup {
  public:
    engine::Ref<engine::Image> btnMusic;
    engine::Ref<engine::Image> btnSound;
    engine::Ref<UIPauseAnimation> uiPauseAnim;
    std::shared_ptr<const engine::Sprite> soundOn, soundOff, musicOn, musicOff;

    void Show() override;
    void Hidden() override;

    void UpdateMusicColor();
    void UpdateSoundColor();
    void OnEndPause();
    void WhenEndPause();
    void OnGoHome();
    void OnReplayClick();
    void OnSoundClick();
    void OnMusicClick();
    void OnShowQuitDialog() { OnQuitClick(); }
    void OnQuitClick();
    void OnMoreGameClick() {}
    void OnPauseClick() {}

  private:
    bool leaving_ = false;
};
