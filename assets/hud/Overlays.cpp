#include "assets/builders/Builders.h"
#include "assets/hud/Hud.h"
#include "assets/templates/UiPartTemplates.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "ui/hud/GameUIHandler.h"
#include "ui/hud/HudAnimationEvents.h"
#include "ui/hud/UIFrenzyEffect.h"
#include "ui/hud/UIFrozenEffect.h"
#include "ui/hud/UIShieldBreakEffect.h"
#include "ui/tween/UITweenColor.h"

namespace assets::hud {

namespace {
using engine::Color;

// The shield's burst: a quick grow and fade, ending with the event that hides it.
std::shared_ptr<engine::AnimationClip> ShieldBreakClip() {
    auto clip = std::make_shared<engine::AnimationClip>("ShieldBreak", 0.6f);
    using P = engine::ClipProperty;
    clip->SetCurve("", P::LocalScaleX, {{0, 0.6f}, {0.3f, 1.3f}, {0.6f, 1.5f}});
    clip->SetCurve("", P::LocalScaleY, {{0, 0.6f}, {0.3f, 1.3f}, {0.6f, 1.5f}});
    clip->AddEvent({0.6f, "End", {}});
    return clip;
}
}  // namespace

// What lies over the field: the frozen-clock frost, the frenzy sparks, the screen flash, the
// shield burst and the countdown.
void AddOverlays(engine::GameObject& canvas, GameUIHandler& hud) {
    // Frost along the screen's edges; the field stays in view between them. The images show
    // their picture untinted (white), the way the overlay resets them, and fade out at its end.
    auto& frozen = AddUiNode(canvas, "Frozen");
    auto& frozenFx = frozen.AddComponent<UIFrozenEffect>();
    frozenFx.duration = 0.5f;
    AddUiSprite("Frost", {64, 64}, Color(0.65f, 0.88f, 1, 0.45f), engine::PlaceholderShape::Rect,
                "");
    const Anchors edges[] = {
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -130}, {0, 50}},  // under the top bar
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 50}},   // over the bottom bar
        {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {36, -350}},  // left
        {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {36, -350}},  // right
    };
    int n = 0;
    for (const Anchors& edge : edges) {
        auto& frost = AddImage(frozen, "Frost" + std::to_string(n++), "Frost", edge);
        frost.raycastTarget = false;
        auto& thaw = frost.gameObject().AddComponent<UITweenColor>();
        thaw.from = Color::white();
        thaw.to = Color(1, 1, 1, 0);
        thaw.returnToOriginalColor = false;
        frozenFx.objEffect.emplace_back(&frost.gameObject());
    }
    hud.UIFrozenClock = RefTo(frozenFx);

    auto& frenzy = AddUiNode(canvas, "Frenzy");
    frenzy.AddComponent<UIFrenzyEffect>();
    auto& sparks = AddChild(frenzy, "Sparks").AddComponent<engine::ParticleSystem>();
    sparks.main().playOnAwake = false;
    sparks.main().loop = false;

    auto& flash = AddPanel(canvas, "Flash", engine::Color(1, 1, 1, 0));
    flash.raycastTarget = false;
    auto& flashFx = flash.gameObject().AddComponent<UITweenColor>();
    flashFx.from = engine::Color(1, 1, 1, 0.85f);
    flashFx.to = engine::Color(1, 1, 1, 0);
    flashFx.duration = 0.35f;
    hud.flashEffect = RefTo(flashFx);

    auto& shield = AddImage(canvas, "ShieldBreak", "BombShield", Anchors::Center({160, 160}));
    shield.raycastTarget = false;
    auto& breakFx = shield.gameObject().AddComponent<UIShieldBreakEffect>();
    auto& anim = shield.gameObject().AddComponent<engine::Animation>();
    anim.clip = ShieldBreakClip();
    anim.playAutomatically = false;
    breakFx.anim = RefTo(anim);
    shield.gameObject().SetActive(false);
    hud.shieldBreak = RefTo(breakFx);

    auto& countDown = AddUiNode(canvas, "CountDown", Anchors::Center({200, 200}));
    countDown.AddComponent<CountDownHandler>();
    countDown.SetActive(false);
    hud.countDown = engine::Ref<engine::GameObject>(&countDown);
}

}  // namespace assets::hud
