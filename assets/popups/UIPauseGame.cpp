/*
 * Builds the pause dialog: registers the switch pictures, hands them to the dialog component, then
 * adds the four column buttons and the two switches. The fan animation sits on the frame and gets
 * its target and its list of buttons from here, so one table sets the column's order. Clicks go
 * through a shared callback maker that tests the dialog reference before calling the handler.
 */
#include "assets/popups/DialogParts.h"
#include "assets/popups/Popups.h"
#include "assets/templates/UiPartTemplates.h"
#include "ui/dialogs/UIPauseGame.h"
#include "ui/tween/UIPauseAnimation.h"

namespace assets::popups {

// Paused: resume, replay, home and quit in a column that fans out from the title, and the
// music and sound switches. No show effect: the fan is its motion.
void UIPauseGame(engine::GameObject& root) {
    AddUiSprite("MusicOn", {120, 96}, engine::Color(0.25f, 0.75f, 0.35f, 1),
                engine::PlaceholderShape::RoundedRect, "Music");
    AddUiSprite("MusicOff", {120, 96}, engine::Color(0.45f, 0.45f, 0.5f, 1),
                engine::PlaceholderShape::RoundedRect, "Music off");
    AddUiSprite("SoundOn", {120, 96}, engine::Color(0.25f, 0.75f, 0.35f, 1),
                engine::PlaceholderShape::RoundedRect, "Sound");
    AddUiSprite("SoundOff", {120, 96}, engine::Color(0.45f, 0.45f, 0.5f, 1),
                engine::PlaceholderShape::RoundedRect, "Sound off");
    PlaceRect(root);
    auto& dialog = root.AddComponent<::UIPauseGame>();
    dialog.dialogName = UIPopupName::UIPauseGame;
    // The pictures are looked up by name, so the registrations above have to come first.
    dialog.musicOn = engine::SpriteLibrary::Get("MusicOn");
    dialog.musicOff = engine::SpriteLibrary::Get("MusicOff");
    dialog.soundOn = engine::SpriteLibrary::Get("SoundOn");
    dialog.soundOff = engine::SpriteLibrary::Get("SoundOff");
    const DialogFrame parts = AddDialogFrame(root, "Paused", {440, 720});
    engine::GameObject& frame = *parts.frame;
    auto& fan = frame.AddComponent<UIPauseAnimation>();
    dialog.uiPauseAnim = RefTo(fan);
    // The fan's target is the title, which is dereferenced here, so the frame must have been given
    // one.
    fan.target = RefTo(parts.title->transform());

    engine::Ref<::UIPauseGame> self = RefTo(dialog);
    // Turns a member function pointer into a click callback. The reference and the pointer are
    // both copied in, so the result can outlive this function; an empty reference makes the click
    // do nothing.
    const auto call = [self](void (::UIPauseGame::*handler)()) {
        return [self, handler] {
            if (self) ((*self).*handler)();
        };
    };
    struct Entry {
        const char* name;
        void (::UIPauseGame::*handler)();
        engine::Color color;
    };
    const Entry entries[] = {{"Resume", &::UIPauseGame::OnEndPause, kGoButton},
                             {"Replay", &::UIPauseGame::OnReplayClick, kPlainButton},
                             {"Home", &::UIPauseGame::OnGoHome, kPlainButton},
                             {"Quit", &::UIPauseGame::OnQuitClick, kBackButton}};
    // Offsets below the frame's top: 120, 232, 344 and 456. The buttons are 96 high and the step
    // is 112, which leaves a gap of 16.
    float top = 120;
    for (const Entry& e : entries) {
        auto& button =
            AddButton(frame, e.name, e.name, Anchors::At({0.5f, 1}, {320, 96}, {0, -top}),
                      call(e.handler), e.color);
        // The fan's list follows the order of the table above, Resume first.
        fan.ElementUI.push_back(RefTo(button.gameObject()));
        top += 112;
    }
    // No caption, because the on and off pictures carry the word. The two switches are 150 wide
    // and stand 170 apart, leaving 20 between them.
    auto& music = AddButton(frame, "Music", "", Anchors::At({0.5f, 0}, {150, 96}, {-85, 40}),
                            call(&::UIPauseGame::OnMusicClick), engine::Color::white());
    // The dialog keeps the button's Image rather than the button: that is the part that shows one
    // of the two pictures.
    dialog.btnMusic = RefTo(*music.GetComponent<engine::Image>());
    auto& sound = AddButton(frame, "Sound", "", Anchors::At({0.5f, 0}, {150, 96}, {85, 40}),
                            call(&::UIPauseGame::OnSoundClick), engine::Color::white());
    dialog.btnSound = RefTo(*sound.GetComponent<engine::Image>());
}

}  // namespace assets::popups
