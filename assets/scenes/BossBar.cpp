#include "assets/scenes/BossBar.h"

#include "assets/builders/Builders.h"
#include "assets/templates/FieldTemplates.h"
#include "assets/templates/ParticleTemplates.h"
#include "engine/core/Enum.h"
#include "engine/scene/Resources.h"
#include "world/boss/ImABoss.h"

namespace assets::scenes {
namespace {

using engine::Color;

const Color kFrame(0.12f, 0.08f, 0.16f, 0.85f);
const Color kTrack(0.25f, 0.2f, 0.28f, 1);
const Color kHealth(0.9f, 0.2f, 0.25f, 1);
const Color kPower(1, 0.75f, 0.2f, 1);

// A bar filled from the left; the track behind it shows what is spent. `used` is the part of
// the fill image the bar runs over: the image reaches past the track's right end.
engine::Image& AddFillBar(engine::GameObject& parent, const char* name, const Color& color,
                          const Anchors& anchors, float used = 1) {
    auto& track = AddPanel(parent, std::string(name) + "Track", kTrack, anchors);
    auto& fill = AddPanel(track.gameObject(), name, color,
                          {{0, 0}, {1 / used, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillOrigin = 0;
    fill.raycastTarget = false;
    return fill;
}

// Thresholds from the highest fraction down, so they fire one after another as the score
// climbs toward the target.
const PowerDictionary kThresholds[] = {
    {EffectID::ScalingBottle, 0.7f},
    {EffectID::BuffSpeed, 0.4f},
    {EffectID::ThrowDog, 0.15f},
};

void AddSkills(ImABoss& boss) {
    for (const auto& entry : engine::EnumEntries<EffectID>()) {
        const auto id = static_cast<EffectID>(entry.value);
        if (id == EffectID::None) continue;
        if (engine::GameObject* burst = engine::Resources::Load(BossSkillParticlePath(id)))
            boss.Skills.push_back({RefTo(*burst), id});
    }
}

}  // namespace

ImABoss& AddBossBar() {
    // The bosses' pictures, by the boss table's picture names.
    AddFieldSprite("Boss_1", {0.64f, 0.64f}, Color(0.55f, 0.3f, 0.75f, 1),
                   engine::PlaceholderShape::Circle, "B1");
    AddFieldSprite("Boss_2", {0.64f, 0.64f}, Color(0.75f, 0.3f, 0.4f, 1),
                   engine::PlaceholderShape::Circle, "B2");
    auto& canvas = AddCanvas("BossCanvas", 6).gameObject();
    auto& frame = AddRoundedPanel(canvas, "BossBar", kFrame, Anchors::Top(76, 226));
    frame.raycastTarget = false;
    auto& boss = frame.gameObject().AddComponent<ImABoss>();
    boss.image = RefTo(
        AddImage(frame.gameObject(), "Boss", "Boss_1", Anchors::At({0, 0.5f}, {64, 64}, {8, 0})));
    AddText(frame.gameObject(), "Name", "BOSS", 20, Anchors::At({0, 1}, {120, 24}, {84, -2}),
            engine::TextAnchor::MiddleLeft);
    // The health image's last part stays full: the bar's fill never goes past 1 - offset.
    boss.healthbar = RefTo(AddFillBar(frame.gameObject(), "Health", kHealth,
                                      {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {42, 2}, {-100, 22}},
                                      1 - boss.OffsetPercentHealth));
    boss.healthbar->fillAmount = 1 - boss.OffsetPercentHealth;
    boss.imgPower = RefTo(AddFillBar(frame.gameObject(), "Power", kPower,
                                     {{0, 0}, {1, 0}, {0.5f, 0}, {42, 12}, {-100, 10}}));
    boss.imgPower->fillAmount = 0;
    boss.power.assign(std::begin(kThresholds), std::end(kThresholds));
    AddSkills(boss);
    return boss;
}

}  // namespace assets::scenes
