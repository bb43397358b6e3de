/*
 * Builds the menu where the player picks a level or a game mode. One MainSceneUI on the menu
 * canvas is the meeting point: the helpers create the widgets, store references to them in its
 * fields and point their clicks at its methods. It must therefore exist before any helper runs.
 * The popups go on a canvas of their own, filled from the scene table.
 */
#include "app/ZQScenes.h"
#include "assets/builders/Builders.h"
#include "assets/hud/TutorialLayer.h"
#include "assets/scenes/MachineSceneObjects.h"
#include "assets/templates/MenuTemplates.h"
#include "assets/templates/UiPartTemplates.h"
#include "assets/scenes/Scenes.h"
#include "engine/ui/LayoutGroup.h"
#include "play/BackgroundContainer.h"
#include "ui/MainSceneUI.h"
#include "ui/menus/UIPrefabContainer.h"
#include "assets/builders/Palette.h"

namespace assets::scenes {
namespace {

using engine::GameObject;

// Wraps a menu method as a click callback. The reference is tested at click time, not when the
// button is made, so a click that finds it empty does nothing.
template <typename Handler>
std::function<void()> Call(engine::Ref<MainSceneUI> menu, Handler handler) {
    return [menu, handler] {
        if (menu) ((*menu).*handler)();
    };
}

// Coins on the left; the heart with the lives and their timer (a button: more lives); the
// gift and settings buttons on the right.
void AddTopBar(GameObject& canvas, MainSceneUI& menu) {
    const engine::Ref<MainSceneUI> self = RefTo(menu);
    auto& bar = AddPanel(canvas, "TopBar", kMenuBar, Anchors::Top(110, 0));
    menu.topBar.push_back(RefTo(bar.transform()));
    AddImage(bar.gameObject(), "CoinIcon", "Coin", Anchors::At({0, 0.5f}, {48, 48}, {12, 0}));
    menu.coinLb =
        RefTo(AddText(bar.gameObject(), "CoinLb", "0", 32,
                      Anchors::At({0, 0.5f}, {96, 60}, {64, 0}), engine::TextAnchor::MiddleLeft));
    // The button's own colour has zero alpha, so what shows is the heart, the count and the timer
    // placed inside it.
    auto& lives =
        AddButton(bar.gameObject(), "Lives", "", Anchors::At({0, 0.5f}, {150, 90}, {162, 0}),
                  Call(self, &MainSceneUI::OnClickMoreLive), engine::Color(0, 0, 0, 0));
    // The heart's picture is made here, under the name the image below asks for, so this call has
    // to come first.
    AddUiSprite("LivesHeart", {60, 60}, engine::Color(1, 0.35f, 0.4f, 1),
                engine::PlaceholderShape::Circle, "");
    AddImage(lives.gameObject(), "Heart", "LivesHeart", Anchors::At({0, 0.5f}, {60, 60}, {2, 0}));
    menu.liveLb = RefTo(
        AddText(lives.gameObject(), "LiveLb", "5", 34, Anchors::At({0, 0.5f}, {60, 60}, {2, 0})));
    // The heart, the count and this sign share one 60 by 60 rectangle, so they lie on top of each
    // other.
    menu.unlimitedLive = RefTo(AddImage(lives.gameObject(), "Unlimited", "Unlimited",
                                        Anchors::At({0, 0.5f}, {60, 60}, {2, 0})));
    menu.timeLb = RefTo(AddText(lives.gameObject(), "TimeLb", "Full", 28,
                                Anchors::At({1, 0.5f}, {84, 60}), engine::TextAnchor::MiddleLeft));
    // The gift and settings buttons are 100 wide and their offsets differ by 102, which leaves a
    // gap of 2. Widening either one means moving the gift button too.
    auto& gift =
        AddButton(bar.gameObject(), "Gift", "", Anchors::At({1, 0.5f}, {100, 90}, {-114, 0}),
                  Call(self, &MainSceneUI::OnShowGift), engine::Color(0.85f, 0.45f, 0.2f, 1));
    AddButtonIcon(gift, "UI/IconGift", 60);
    auto& setting =
        AddButton(bar.gameObject(), "Setting", "", Anchors::At({1, 0.5f}, {100, 90}, {-12, 0}),
                  Call(self, &MainSceneUI::OnClickSetting), engine::Color(0.4f, 0.45f, 0.55f, 1));
    AddButtonIcon(setting, "UI/IconSettings", 58);
}

// The level chooser: one button per level of the table, five to a row, made at start from
// the hidden template.
void AddLevelGrid(GameObject& canvas, MainSceneUI& menu) {
    auto& chooser = AddRoundedPanel(canvas, "LevelChoose", engine::Color(0.08f, 0.1f, 0.22f, 0.85f),
                                    Anchors::Center({510, 640}, {0, 20}));
    menu.lvlChoose = RefTo(chooser.gameObject());
    AddText(chooser.gameObject(), "Caption", "Levels", 40, Anchors::Top(60, 10),
            engine::TextAnchor::MiddleCenter, kGold);
    auto& grid = AddUiNode(chooser.gameObject(), "Grid", Anchors::Center({490, 550}, {0, -30}));
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    // Five columns need 5 * 88 + 4 * 10 = 480 of the grid's 490 width. Six rows need 6 * 80 + 5 *
    // 12 = 540 of its 550 height, so 30 levels fit; a larger table needs smaller cells or a taller
    // panel.
    layout.cellSize = {88, 80};
    layout.spacing = {10, 12};
    layout.constraint = engine::GridConstraint::FixedColumnCount;
    layout.constraintCount = 5;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    menu.levelPrfGrid = RefTo(grid.transform());

    // The template waits in a holder that hides itself when the scene starts.
    auto& prefabs = AddUiNode(canvas, "Prefabs");
    prefabs.AddComponent<UIPrefabContainer>();
    // The template lookup can yield null; levelPrf then stays unset.
    if (auto* level = AddFromTemplate(kLevelButton, &prefabs, "LevelButton"))
        menu.levelPrf = RefTo(*level);
}

// The three game modes along the bottom.
void AddModeButtons(GameObject& canvas, MainSceneUI& menu) {
    const engine::Ref<MainSceneUI> self = RefTo(menu);
    auto& group = AddPanel(canvas, "BottomCenter", kMenuBar, Anchors::Bottom(140, 0));
    menu.bottomCenter.push_back(RefTo(group.transform()));
    struct Mode {
        const char* name;
        void (MainSceneUI::*handler)();
        float x;
        engine::Color color;
    };
    // Centres 175 apart with buttons 165 wide leave a gap of 10 between neighbours.
    const Mode modes[] = {
        {"Classic", &MainSceneUI::OnPlayClassicClick, -175, engine::Color(0.2f, 0.7f, 0.3f, 1)},
        {"Zen", &MainSceneUI::OnPlayZenClick, 0, engine::Color(0.3f, 0.6f, 0.85f, 1)},
        {"Arcade", &MainSceneUI::OnPlayArcadeClick, 175, engine::Color(0.85f, 0.45f, 0.2f, 1)},
    };
    for (const Mode& mode : modes)
        AddButton(group.gameObject(), mode.name, mode.name,
                  Anchors::At({0.5f, 0.5f}, {165, 104}, {mode.x, 0}), Call(self, mode.handler),
                  mode.color);
}

}  // namespace

// The main menu: a random field background, the top bar, the level grid, the mode buttons,
// and the popups it opens.
void Scene_MainMenu() {
    Placeholder();
    auto& background = AddBackgroundContainer();
    background.isMainScene = true;
    background.transform().SetPosition({0, 0, 5});
    auto& canvas = AddCanvas("MenuCanvas", 5).gameObject();
    auto& menu = canvas.AddComponent<MainSceneUI>();
    menu.bg = RefTo(background);
    AddTopBar(canvas, menu);
    AddLevelGrid(canvas, menu);
    AddModeButtons(canvas, menu);
    // The popups are looked up under the Map name, so changes to this menu's popup list belong to
    // that entry of the scene table.
    AddPopupCanvas(ZQScenes::Map);
    // The booster lesson runs over the pre-game dialog.
    hud::AddMenuTutorial();
}

}  // namespace assets::scenes
