#include "assets/builders/Builders.h"
#include "assets/builders/Localize.h"
#include "assets/scenes/Scenes.h"
#include "assets/templates/BootObjects.h"
#include "ui/menus/SceneLoginUI.h"
#include "assets/builders/Palette.h"

namespace assets::scenes {
namespace {

constexpr engine::Color kSky{0.16f, 0.3f, 0.55f, 1};

// The button group comes in from the right to the screen's centre; Play is the big one, the
// intro and the music switch sit side by side below it. The title's other operations (online,
// achievements, options, the social login) are bound by name but get no button: they do
// nothing a player could see.
void AddButtonGroup(engine::GameObject& canvas, SceneLoginUI& screen) {
    auto& destination = AddUiNode(canvas, "Destination", Anchors::Center({10, 10}, {0, -160}));
    screen.destination = RefTo(destination.transform());
    auto& group = AddUiNode(canvas, "Group", Anchors::Center({420, 300}, {540, -160}));
    screen.group = RefTo(group.transform());
    engine::Ref<SceneLoginUI> self = RefTo(screen);
    auto& play = AddButton(
        group, "Play", "", Anchors::At({0.5f, 1}, {320, 130}),
        [self] {
            if (self) self->OnSingleClick();
        },
        engine::Color(0.2f, 0.7f, 0.3f, 1));
    AddButtonIcon(play, "UI/IconPlay", 80);
    screen.button = RefTo(play.transform());
    Localize(AddButton(
                 group, "Intro", "Intro", Anchors::At({0.5f, 0}, {200, 96}, {-105, 20}),
                 [self] {
                     if (self) self->OnViewIntroClick();
                 },
                 engine::Color(0.55f, 0.35f, 0.75f, 1)),
             text::kViewIntro);
    Localize(AddButton(group, "Music", "Music", Anchors::At({0.5f, 0}, {200, 96}, {105, 20}),
                       [self] {
                           if (self) self->OnMusicClick();
                       }),
             text::kMusic);
}

}  // namespace

// The title scene; a scene opened on its own comes back here, so it can boot too.
void Scene_Login() {
    PlaceBootObjects();
    AddMainCamera();
    auto& canvas = AddCanvas("Canvas", 10).gameObject();
    AddPanel(canvas, "Background", kSky);
    AddText(canvas, "Title", "TAVIMOR", 88, Anchors::Top(120, 170),
            engine::TextAnchor::MiddleCenter, kGold);
    // The screen first: its start reads the text table the labels take their words from.
    auto& screen = canvas.AddComponent<SceneLoginUI>();
    Localize(
        AddText(canvas, "Tagline", "Slice the bottles, catch the cats!", 30, Anchors::Top(50, 300)),
        text::kTagline);
    AddButtonGroup(canvas, screen);
}

}  // namespace assets::scenes
