#include "assets/hud/TutorialLayer.h"

#include <string>

#include "assets/builders/Builders.h"
#include "assets/templates/UiPartTemplates.h"
#include "data/ConfigString.h"
#include "data/ZQConfigManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "play/GamePlayManager.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/UIComboEffect.h"
#include "ui/tutorial/OpacityUI.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialArrow.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialGesture.h"
#include "ui/tutorial/TutorialHide.h"
#include "ui/tutorial/TutorialLevels.h"
#include "ui/tutorial/UIDialouge.h"
#include "ui/tween/PanelTween.h"
#include "world/boss/ImABoss.h"

namespace assets::hud {
namespace {

using engine::Color;
using engine::GameObject;

constexpr int kTapCaption = 19;
constexpr int kDangerCaption = 20;
constexpr Color kPanel{0.1f, 0.14f, 0.3f, 0.95f};
// The sorting orders of the backdrop: the HUD canvas is 5, the popups' 10, the tutorial's 20.
constexpr int kUnderHud = 4;
constexpr int kOverDialogs = 15;

std::string Caption(int id, const char* fallback) {
    const auto& table = ZQConfigManager::configString;
    const std::string text = table ? table->GetStringItem(id) : std::string();
    return text.empty() ? fallback : text;
}

void NoHits(engine::Graphic& g) {
    g.raycastTarget = false;
}

void AddSprites() {
    AddUiSprite("TutorialArrow", {72, 56}, Color(1, 0.85f, 0.2f, 1),
                engine::PlaceholderShape::Diamond, "<<");
    AddUiSprite("TutorialHand", {72, 72}, Color(1, 0.9f, 0.75f, 1),
                engine::PlaceholderShape::Circle, "hand");
}

// The dark backdrop of a lesson, drawn in the given order: in play over the field and under
// the HUD, so that the HUD part a step explains stays bright while the others dim; in the menu
// over the dialogs. It lets every press through.
PanelTween& AddDarkBackground(int sortingOrder) {
    GameObject& canvas = AddCanvas("TutorialBackdrop", sortingOrder).gameObject();
    auto& dark = AddPanel(canvas, "DarkBackground", Color(0, 0, 0, 0));
    NoHits(dark);
    auto& tween = dark.gameObject().AddComponent<PanelTween>();
    dark.gameObject().SetActive(false);
    return tween;
}

// Anchor 0 below the field's middle, clear of the bottles a lesson holds; anchor 1 in the
// middle of the screen.
DialougePosition AddAnchors(GameObject& canvas) {
    DialougePosition anchors;
    for (const auto& [name, y] : {std::pair{"Anchor0", 0.24f}, std::pair{"Anchor1", 0.45f}})
        anchors.pos.emplace_back(
            &AddUiNode(canvas, name, Anchors::At({0.5f, y}, {10, 10})).transform());
    return anchors;
}

UIDialouge& AddDialogue(GameObject& canvas, PanelTween& tween) {
    auto& bg = AddRoundedPanel(canvas, "Dialogue", kPanel, Anchors::At({0.5f, 0.24f}, {480, 180}));
    NoHits(bg);
    auto& panel = bg.gameObject().AddComponent<UIDialouge>();
    panel.bg = RefTo(bg);
    panel.tween = RefTo(tween);
    auto& text = AddText(bg.gameObject(), "Script", "", 26, Anchors::Stretch(18),
                         engine::TextAnchor::MiddleCenter);
    text.rectTransform()->SetOffsetMin({18, 44});
    NoHits(text);
    panel.scriptText = RefTo(text);
    auto& tap =
        AddText(bg.gameObject(), "TapToContinue", Caption(kTapCaption, "Tap to continue"), 20,
                Anchors::Bottom(36, 8), engine::TextAnchor::MiddleCenter, Color(1, 0.9f, 0.4f, 1));
    NoHits(tap);
    panel.tapToContinute = RefTo(tap);
    return panel;
}

// Placed by its middle: the lessons give the point the picture stands on.
Anchors Centred(engine::Vector2 point, engine::Vector2 size) {
    Anchors a = Anchors::At(point, size);
    a.pivot = {0.5f, 0.5f};
    return a;
}

// The arrow flips and folds itself, and is placed in the canvas's own units when asked.
TutorialArrow& AddArrow(GameObject& canvas) {
    auto& image = AddImage(canvas, "Arrow", "TutorialArrow", Centred({0, 0}, {72, 56}));
    NoHits(image);
    image.SetEnabled(false);
    auto& arrow = image.gameObject().AddComponent<TutorialArrow>();
    arrow.tween = RefTo(image.gameObject().AddComponent<PanelTween>());
    arrow.arrow = RefTo(image);
    arrow.distance = 0.5f;
    return arrow;
}

// The hand sweeps across the middle of the field, where the first bottles turn to fall.
TutorialGesture& AddHand(GameObject& canvas) {
    GameObject& root = AddUiNode(canvas, "Hand", Anchors::Stretch());
    auto& gesture = root.AddComponent<TutorialGesture>();
    auto& hand = AddImage(root, "HandImage", "TutorialHand", Centred({0.2f, 0.56f}, {72, 72}));
    NoHits(hand);
    gesture.hand = RefTo(hand);
    gesture.handDestination =
        RefTo(AddUiNode(root, "HandDestination", Anchors::At({0.8f, 0.6f}, {10, 10})).transform());
    return gesture;
}

TutorialHide& AddTapCatcher(GameObject& canvas) {
    auto& catcher = AddPanel(canvas, "TapCatcher", Color(0, 0, 0, 0));
    auto& hide = catcher.gameObject().AddComponent<TutorialHide>();
    catcher.gameObject().SetActive(false);
    return hide;
}

engine::Label& AddDangerText(GameObject& canvas) {
    auto& text = AddText(canvas, "DangerText", Caption(kDangerCaption, "Danger!"), 56,
                         Anchors::At({0.5f, 0.82f}, {480, 80}), engine::TextAnchor::MiddleCenter,
                         Color(1, 0.25f, 0.2f, 1));
    NoHits(text);
    text.gameObject().SetActive(false);
    return text;
}

template <typename T>
T& AddScript(GameObject& scripts, int level) {
    auto& script = AddChild(scripts, "TutorialLevel" + std::to_string(level)).AddComponent<T>();
    script.level = level;
    return script;
}

template <typename T>
T* Dim(engine::Transform* part, OpacityUI& list) {
    if (!part) return nullptr;
    auto& dim = part->gameObject().AddComponent<T>();
    list.Add(engine::Ref<BaseOpacityUI>(&dim));
    return &dim;
}

// Every graphic of a HUD part dims with it.
template <typename T>
void DimGraphics(engine::Transform* part, OpacityUI& list) {
    if (!part) return;
    part->gameObject().ForEachInHierarchy([&](GameObject& go) {
        if (go.GetComponent<engine::Graphic>()) Dim<T>(&go.transform(), list);
    });
}

void DimBossPart(engine::Transform* part, const char* name, OpacityUI& list) {
    if (!part) return;
    part->gameObject().ForEachInHierarchy([&](GameObject& go) {
        if (go.GetComponent<engine::Graphic>())
            if (auto* dim = Dim<BossOpacityUI>(&go.transform(), list)) dim->name = name;
    });
}

engine::Transform* Parent(engine::Graphic* g) {
    return g ? g->transform().parent() : nullptr;
}

struct Layer {
    Tutorial* driver = nullptr;
    TutorialController* controller = nullptr;
    GameObject* scripts = nullptr;
};

Layer AddLayer(int backdropOrder) {
    AddSprites();
    GameObject& canvas = AddCanvas("TutorialCanvas", 20).gameObject();
    GameObject& root = AddObject("Tutorial");
    auto& driver = root.AddComponent<Tutorial>();
    auto& controller = root.AddComponent<TutorialController>();
    driver.tutController = RefTo(controller);
    driver.canvas = engine::Ref<engine::RectTransform>(
        dynamic_cast<engine::RectTransform*>(&canvas.transform()));
    controller.opacityUI = RefTo(root.AddComponent<OpacityUI>());
    // Back to front: the danger text, arrow, panel and hand, and the tap catcher over all.
    controller.blbg = RefTo(AddDarkBackground(backdropOrder));
    controller.dangerText = RefTo(AddDangerText(canvas));
    controller.arrow = RefTo(AddArrow(canvas));
    PanelTween& folds = canvas.AddComponent<PanelTween>();
    controller.uiDialouge = RefTo(AddDialogue(canvas, folds));
    controller.gesture = RefTo(AddHand(canvas));
    controller.tutHide = RefTo(AddTapCatcher(canvas));
    driver.dialougePosition.push_back(AddAnchors(canvas));
    return {&driver, &controller, &AddChild(root, "Scripts")};
}

}  // namespace

Tutorial& AddPlayTutorial(GameUIHandler& hud, GamePlayManager& play) {
    Layer layer = AddLayer(kUnderHud);
    Tutorial& driver = *layer.driver;
    TutorialController& c = *layer.controller;
    driver.gamePlayManager = RefTo(play);
    if (engine::Camera* cam = engine::Camera::main()) driver.cam = RefTo(*cam);
    GameObject& s = *layer.scripts;

    // The objective holds the row of missions; the clock's box its caption and its value.
    engine::Transform* objective =
        hud.requireGrid ? hud.requireGrid->transform().parent() : nullptr;
    engine::Transform* clock = hud.lbTime ? &hud.lbTime->transform() : nullptr;
    engine::Transform* clockBox = clock ? clock->parent() : nullptr;
    // The combo display's text, which shows where the combo was cut.
    engine::Transform* combo = hud.largeCombo && !hud.largeCombo->transform().children().empty()
                                   ? hud.largeCombo->transform().children().front()
                                   : nullptr;
    engine::Transform* energy = hud.energy.get();
    ImABoss* boss = play.boss.get();
    engine::Transform* face = boss && boss->image ? &boss->image->transform() : nullptr;
    engine::Transform* health = boss ? Parent(boss->healthbar.get()) : nullptr;
    engine::Transform* power = boss ? Parent(boss->imgPower.get()) : nullptr;

    auto& l1 = AddScript<TutorialLevel01>(s, 1);
    l1.objective = engine::Ref<engine::Transform>(objective);
    l1.clock = engine::Ref<engine::Transform>(clock);
    AddScript<TutorialLevel02>(s, 2).combo = engine::Ref<engine::Transform>(combo);
    AddScript<TutorialLevel03>(s, 3).energy = engine::Ref<engine::Transform>(energy);
    AddScript<TutorialLevel04>(s, 4);
    AddScript<TutorialLevel08>(s, 8).objective = engine::Ref<engine::Transform>(objective);
    AddScript<TutorialLevel11>(s, 11);
    AddScript<TutorialLevel12>(s, 12).energy = engine::Ref<engine::Transform>(energy);
    auto& l20 = AddScript<TutorialLevel20>(s, 20);
    l20.clock = engine::Ref<engine::Transform>(clock);
    l20.face = engine::Ref<engine::Transform>(face);
    l20.healthBar = engine::Ref<engine::Transform>(health);
    l20.powerBar = engine::Ref<engine::Transform>(power);
    AddScript<TutorialLevel14>(s, 14).objective = engine::Ref<engine::Transform>(objective);
    for (engine::Transform* script : s.transform().children())
        c.tuts.emplace_back(script->gameObject().GetComponent<BaseTutorialLevel>());

    OpacityUI& list = *c.opacityUI;
    Dim<ObjectiveOpacityUI>(objective, list);
    DimGraphics<ClockOpacityUI>(clockBox, list);
    DimGraphics<EnegyOpacityUI>(energy, list);
    DimBossPart(face, "Face", list);
    DimBossPart(health, "HealthBar", list);
    // Only the bar's track: the boss lesson gives the bar's children their own.
    if (auto* dim = Dim<BossOpacityUI>(power, list)) dim->name = "PowerBar";
    DimBossPart(clockBox, "Clock", list);
    return driver;
}

Tutorial& AddMenuTutorial() {
    Layer layer = AddLayer(kOverDialogs);
    AddScript<TutorialLevel05>(*layer.scripts, 5);
    // Below the pre-game dialog's booster row, clear of the booster it points at.
    DialougePosition low;
    low.level = 5;
    low.pos.emplace_back(
        &AddUiNode(layer.controller->uiDialouge->transform().parent()->gameObject(), "Anchor5",
                   Anchors::At({0.5f, 0.1f}, {10, 10}))
             .transform());
    layer.driver->dialougePosition.push_back(low);
    for (engine::Transform* script : layer.scripts->transform().children())
        layer.controller->tuts.emplace_back(script->gameObject().GetComponent<BaseTutorialLevel>());
    return *layer.driver;
}

}  // namespace assets::hud
