/*
 * Fades parts of the HUD between full view and a dimmed state while a lesson runs. OnStart gathers
 * the components to fade and has SetupOpacityPoint list the {level, step} pairs at which the part
 * stays lit; CanShow compares these with the running lesson, and OnCallShow picks Show or Hide by
 * the answer. Both end in FadeAll. The derived kinds differ in their pairs, and two of them also
 * reach the objects below: one takes their graphics itself, the other gives them parts of their
 * own.
 */
#include "ui/tutorial/BaseOpacityUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"
#include "ui/tutorial/BaseTutorialLevel.h"
#include "ui/tutorial/OpacityUI.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialController.h"
#include "ui/tutorial/TutorialTweens.h"

void BaseOpacityUI::OnStart() {
    // Emptied first, so a repeated call does not list a component twice.
    graphics.clear();
    shadows.clear();
    renderers.clear();
    for (auto* g : gameObject().GetComponents<engine::Graphic>())
        graphics.emplace_back(g);
    for (auto* s : gameObject().GetComponents<engine::Shadow>())
        shadows.emplace_back(s);
    for (auto* r : gameObject().GetComponents<engine::SpriteRenderer>())
        renderers.emplace_back(r);
    SetupOpacityPoint();
}

bool BaseOpacityUI::CanShow() const {
    Tutorial* driver = Tutorial::instance.get();
    // With no lesson running the answer is no, which makes OnCallShow dim the part.
    if (!driver || !driver->tutController) return false;
    const BaseTutorialLevel* script = driver->tutController->CurrentTut();
    if (!script) return false;
    for (const auto& point : showPoints)
        if (point[0] == driver->Level() && point[1] == script->Queue()) return true;
    return false;
}

void BaseOpacityUI::Show(float duration) {
    FadeAll(1, 1, 1, duration);
}

void BaseOpacityUI::Hide(float duration) {
    FadeAll(kDimmed, kDimmed, kDimmedColorSprite, duration);
}

void BaseOpacityUI::FadeAll(float graphicAlpha, float spriteAlpha, float colorSpriteAlpha,
                            float duration) {
    for (const auto& g : graphics) {
        if (!g) continue;
        engine::Tweens::Kill(*g);
        tutorial_tweens::FadeGraphic(*g, graphicAlpha, duration).SetUnscaled(true);
    }
    for (const auto& r : renderers) {
        if (!r) continue;
        // Sprites on an object named "color" dim to 0.15, other sprites to 0.25; on Show both go
        // back to 1.
        const bool colorSprite = r->gameObject().name() == "color";
        engine::Tweens::Kill(*r);
        engine::Tweens::Fade(*r, colorSprite ? colorSpriteAlpha : spriteAlpha, duration)
            .SetUnscaled(true);
    }
    // Shadows take the new alpha at once, while the fades above need `duration`.
    for (const auto& s : shadows)
        if (s) s->effectColor.a = graphicAlpha;
}

void ObjectiveOpacityUI::OnStart() {
    // The base call has to come first, as it empties the lists that the children are then added
    // to.
    BaseOpacityUI::OnStart();
    gameObject().ForEachInHierarchy([this](engine::GameObject& go) {
        if (&go == &gameObject()) return;
        for (auto* g : go.GetComponents<engine::Graphic>())
            graphics.emplace_back(g);
        for (auto* s : go.GetComponents<engine::Shadow>())
            shadows.emplace_back(s);
    });
}

void ObjectiveOpacityUI::SetupOpacityPoint() {
    BaseOpacityUI::SetupOpacityPoint();
    showPoints.push_back({1, 1});
}

void ClockOpacityUI::SetupOpacityPoint() {
    BaseOpacityUI::SetupOpacityPoint();
    showPoints.push_back({1, 2});
}

void EnegyOpacityUI::SetupOpacityPoint() {
    BaseOpacityUI::SetupOpacityPoint();
    showPoints.push_back({3, 1});
    showPoints.push_back({3, 5});
    showPoints.push_back({12, 3});
}

void CatObjectiveOpacityUI::SetupOpacityPoint() {
    BaseOpacityUI::SetupOpacityPoint();
    engine::Log::Info(gameObject().name());
    showPoints.push_back({8, 1});
}

void CatObjectiveOpacityUI::CallOpacityToAllChild() {
    SetComponentToAllChild(transform());
}

void CatObjectiveOpacityUI::SetComponentToAllChild(engine::Transform& child) {
    Tutorial* driver = Tutorial::instance.get();
    OpacityUI* list =
        driver && driver->tutController ? driver->tutController->opacityUI.get() : nullptr;
    // Walks the whole tree below `child`: an inactive object or one without a graphic gets no
    // part, yet its children are still visited.
    for (engine::Transform* c : child.children()) {
        if (!c) continue;
        engine::GameObject& go = c->gameObject();
        engine::Log::Info(go.name());
        if (go.activeSelf() && go.GetComponent<engine::Graphic>()) {
            auto& part = go.AddComponent<CatObjectiveOpacityUI>();
            // Started by hand, so the part has its graphics and show points before the list gets
            // it.
            part.OnStart();
            if (list) list->Add(engine::Ref<BaseOpacityUI>(&part));
        }
        SetComponentToAllChild(*c);
    }
}

void BossOpacityUI::SetupOpacityPoint() {
    BaseOpacityUI::SetupOpacityPoint();
    // `name` must be set before OnStart gets here; a name not listed below keeps step 0.
    int step = 0;
    if (name == "Face")
        step = 1;
    else if (name == "HealthBar")
        step = 2;
    else if (name == "PowerBar")
        step = 3;
    else if (name == "Clock")
        step = 4;
    showPoints.push_back({20, step});
}

void BottleOpacityUI::SetupOpacityPoint() {
    BaseOpacityUI::SetupOpacityPoint();
    showPoints.push_back({1, 1});
}
