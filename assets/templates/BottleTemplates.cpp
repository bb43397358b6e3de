// Every bottle the level and machine tables can name, under "Game/Bottle/": kind component,
// body, trigger collider on "Bottle_0", launch motion, glass and liquid sprites, and the
// effect built into the kind. The liquid carries the kind's colour, outline and label.
#include <optional>
#include <vector>

#include "assets/builders/Builders.h"
#include "assets/templates/FieldTemplates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Resources.h"
#include "play/machines/LaunchPhysics.h"
#include "world/bottles/BottleBoomHandler.h"
#include "world/bottles/BottleBoxHandler.h"
#include "world/bottles/BottleKinds.h"
#include "world/bottles/BottleMotionController.h"
#include "world/bottles/ObjectRotate.h"
#include "world/effects/BottleEffects.h"

namespace assets {
namespace {

using engine::Color;
using engine::PlaceholderShape;

// Picks the handler component in AddKind; Bomb and Box also get extra parts at the end of
// BuildBottle. A new value needs its own case in AddKind, or it ends up with the plain handler.
enum class Kind { Plain, Clone, Bone, Box, Dog, Bomb, Frenzy, Stream };
// Picks the effect that AddInner puts on a child object. ClockAdd and ClockTake share one
// component and differ only in the sign of its time.
enum class Inner { None, ClockAdd, ClockTake, Frozen, Star, Ice };

// One row of the bottle table. Rows are filled by position, so a field inserted in the middle
// shifts the values of the existing rows; new fields belong at the end, with a default. The name
// serves twice, in the template path and in the liquid's sprite name, so it must be unique:
// AddFieldSprite keeps the first sprite of a name, and a second row would be drawn with the first
// one's colour and label.
struct BottleRecipe {
    const char* name;
    Kind kind;
    BottleType bottleType;
    eTypeObject type;
    // Also decides whether the bottle's Lighting and Neon flags are set, see BuildBottle.
    eUseful useful;
    int score;
    const char* carries;  // under "Game/InBottleObject/"; "" for nothing
    Color color;
    PlaceholderShape shape;
    const char* label;
    Inner inner = Inner::None;
    // When empty, the handler's own soundsLoop is left as it is.
    std::optional<SoundName> loop = std::nullopt;
};

constexpr Color kRed{0.9f, 0.2f, 0.2f, 1}, kBlack{0.2f, 0.2f, 0.25f, 1}, kIce{0.55f, 0.85f, 1, 1},
    kGold{1, 0.8f, 0.1f, 1}, kBone{0.95f, 0.92f, 0.8f, 1}, kBox{0.6f, 0.4f, 0.2f, 1},
    kDog{0.5f, 0.3f, 0.15f, 1}, kBomb{0.3f, 0.3f, 0.3f, 1}, kClone{0.7f, 0.4f, 0.9f, 1},
    kFrenzy{1, 0.3f, 0.8f, 1};

constexpr auto Rounded = PlaceholderShape::RoundedRect;
constexpr auto Circle = PlaceholderShape::Circle;
constexpr auto Diamond = PlaceholderShape::Diamond;
constexpr auto Square = PlaceholderShape::Rect;

// The part all cat rows share: plain handler, useful, score 1, round liquid, no inner effect and
// no loop sound. The carried name is passed separately because it lacks the bottle's prefix:
// "bottleMeoCu" carries "MeoCu".
BottleRecipe Cat(const char* name, BottleType t, Color c, const char* label, const char* carries) {
    return {name, Kind::Plain, t,    eTypeObject::BottleCat, eUseful::Useful, 1, carries,
            c,    Circle,      label};
}

// The table is built on the first call and then lives until the program ends. The builders
// registered by RegisterBottleTemplates keep references to its rows, so it must stay static and
// must not be changed or copied into a temporary.
const std::vector<BottleRecipe>& Recipes() {
    static const std::vector<BottleRecipe> recipes = {
        {"bottleClock_Red", Kind::Plain, BottleType::RedClock, eTypeObject::BottleClock,
         eUseful::Useful, 1, "", kRed, Rounded, "+Time", Inner::ClockAdd, SoundName::RedClock_Loop},
        {"bottleClock_Black", Kind::Plain, BottleType::BlackClock, eTypeObject::BottleClock,
         eUseful::Harmful, 1, "", kBlack, Rounded, "-Time", Inner::ClockTake,
         SoundName::BlackClock_loop},
        {"bottleFrozenClock", Kind::Plain, BottleType::FrozenClock, eTypeObject::BottleClock,
         eUseful::Useful, 1, "", kIce, Rounded, "Freeze", Inner::Frozen,
         SoundName::FrozenClock_loop},
        {"bottlePhanThan_BR", Kind::Clone, BottleType::PhanThan, eTypeObject::Bottle,
         eUseful::Useful, 1, "", kClone, Diamond, "Clone"},
        {"bottlePhanThan_GP", Kind::Clone, BottleType::PhanThan, eTypeObject::Bottle,
         eUseful::Useful, 1, "", Color(0.4f, 0.8f, 0.4f, 1), Diamond, "Clone"},
        {"bottlePhanThan_RG", Kind::Clone, BottleType::PhanThan, eTypeObject::Bottle,
         eUseful::Useful, 1, "", Color(0.9f, 0.5f, 0.3f, 1), Diamond, "Clone"},
        {"bottleStar1", Kind::Plain, BottleType::Star, eTypeObject::BottleEffect, eUseful::Useful,
         1, "", kGold, Diamond, "x2", Inner::Star},
        {"bottleStar2", Kind::Plain, BottleType::Star, eTypeObject::BottleEffect, eUseful::Useful,
         2, "", kGold, Diamond, "x2", Inner::Star},
        {"bottleStar5", Kind::Plain, BottleType::Star, eTypeObject::BottleEffect, eUseful::Useful,
         5, "", kGold, Diamond, "x2", Inner::Star},
        {"bottleBone1", Kind::Bone, BottleType::Bone, eTypeObject::Bone, eUseful::Useful, 1, "Bone",
         kBone, Rounded, "Bone", Inner::None, SoundName::Bone_loop},
        {"bottleBone2", Kind::Bone, BottleType::Bone, eTypeObject::Bone, eUseful::Useful, 2, "Bone",
         kBone, Rounded, "Bone", Inner::None, SoundName::Bone_loop},
        {"bottleBone5", Kind::Bone, BottleType::Bone, eTypeObject::Bone, eUseful::Useful, 5, "Bone",
         kBone, Rounded, "Bone", Inner::None, SoundName::Bone_loop},
        {"bottleBox_Up", Kind::Box, BottleType::Box, eTypeObject::Bottle, eUseful::Useful, 1,
         "MeoXanh", kBox, Square, "Box"},
        {"bottleBox_Down", Kind::Box, BottleType::Box, eTypeObject::Bottle, eUseful::Useful, 1,
         "MeoDom", kBox, Square, "Box"},
        {"bottleDog1", Kind::Dog, BottleType::Dog, eTypeObject::Bottle, eUseful::Harmful, 1,
         "BigDog", kDog, Square, "Dog"},
        {"bottleDog2", Kind::Dog, BottleType::Dog, eTypeObject::Bottle, eUseful::Harmful, 1,
         "BigDog", kDog, Square, "Dog"},
        {"bottleDog3", Kind::Dog, BottleType::Dog, eTypeObject::Bottle, eUseful::Harmful, 1,
         "BigDog", kDog, Square, "Dog"},
        {"bottleDog4", Kind::Dog, BottleType::Dog, eTypeObject::Bottle, eUseful::Harmful, 1,
         "BigDog", kDog, Square, "Dog"},
        {"bottleDog5", Kind::Dog, BottleType::Dog, eTypeObject::Bottle, eUseful::Harmful, 1,
         "BigDog", kDog, Square, "Dog"},
        {"bottleIce3", Kind::Plain, BottleType::Ice, eTypeObject::BottleEffect, eUseful::Harmful, 3,
         "", kIce, Diamond, "Ice", Inner::Ice},
        {"bottleIce4", Kind::Plain, BottleType::Ice, eTypeObject::BottleEffect, eUseful::Harmful, 4,
         "", kIce, Diamond, "Ice", Inner::Ice},
        // The strongest ice bottle also bursts into a freezing fog over the field.
        {"bottleIce5", Kind::Stream, BottleType::Ice, eTypeObject::BottleEffect, eUseful::Harmful,
         5, "Fog", kIce, Diamond, "Ice", Inner::Ice},
        {"bottleLiquidBoom1", Kind::Bomb, BottleType::Bomb, eTypeObject::Boom, eUseful::Harmful, 0,
         "Boom", kBomb, Circle, "BOMB", Inner::None, SoundName::Slow_Burning_Fuse},
        {"bottleStickyBomb", Kind::Bomb, BottleType::StickyBomb, eTypeObject::Boom,
         eUseful::Harmful, 0, "Boom", Color(0.35f, 0.5f, 0.2f, 1), Circle, "Sticky", Inner::None,
         SoundName::Slow_Burning_Fuse},
        // The kind comes from the instance name; the template's is not trusted.
        {"bottleLiquidBoom5b", Kind::Bomb, BottleType::Bomb, eTypeObject::Boom, eUseful::Harmful, 0,
         "Boom", Color(0.5f, 0.1f, 0.1f, 1), Circle, "-10", Inner::None,
         SoundName::Slow_Burning_Fuse},
        {"bottleFrenzy", Kind::Frenzy, BottleType::Frenzy, eTypeObject::BottleEffect,
         eUseful::Useful, 1, "", kFrenzy, Diamond, "Frenzy"},
        Cat("bottleMeoXanh", BottleType::MeoXanh, Color(0.3f, 0.6f, 1, 1), "Xanh", "MeoXanh"),
        Cat("bottleMeoCu", BottleType::MeoCu, Color(0.55f, 0.45f, 0.3f, 1), "Cu", "MeoCu"),
        Cat("bottleMeoDieu", BottleType::MeoDieu, Color(1, 0.55f, 0.7f, 1), "Dieu", "MeoDieu"),
        Cat("bottleMeoDom", BottleType::MeoDom, Color(0.95f, 0.6f, 0.2f, 1), "Dom", "MeoDom"),
        Cat("bottleMeoEmBe", BottleType::MeoEmBe, Color(1, 0.85f, 0.6f, 1), "EmBe", "MeoEmBe"),
        Cat("bottleMeoGau", BottleType::MeoGau, Color(0.45f, 0.3f, 0.2f, 1), "Gau", "MeoGau"),
        Cat("bottleMeoHenXui", BottleType::MeoHenXui, Color(0.5f, 0.5f, 0.5f, 1), "Hen",
            "MeoHenXui"),
        Cat("bottleMeoHotHoang", BottleType::MeoHotHoang, Color(1, 0.9f, 0.3f, 1), "Hot",
            "MeoHotHoang"),
        Cat("bottleMeoLoXo", BottleType::MeoLoXo, Color(0.4f, 0.9f, 0.6f, 1), "LoXo", "MeoLoXo"),
        Cat("bottleMeoTenLua", BottleType::MeoTenLua, Color(1, 0.35f, 0.1f, 1), "TenLua",
            "MeoTenLua"),
        Cat("bottleMeoTrang", BottleType::MeoTrang, Color(0.95f, 0.95f, 0.95f, 1), "Trang",
            "MeoTrang"),
        Cat("bottleMeoTruiLong", BottleType::MeoTruiLong, Color(0.85f, 0.75f, 0.65f, 1), "Trui",
            "MeoTruiLong"),
    };
    return recipes;
}

// Shared by the collider and the glass sprite, so what is drawn matches what is hit. The liquid,
// 1.0 by 1.6, fits inside with 0.05 to spare at each side and 0.1 at top and bottom; a smaller
// body would let it stick out.
constexpr engine::Vector2 kBodySize{1.1f, 1.8f};

// Adds exactly one handler and returns it as the base type, through which BuildBottle fills the
// common fields. For Box, the caller casts the result back to BottleBoxHandler, so that case must
// go on creating that type.
BottleHanlder& AddKind(engine::GameObject& root, Kind kind) {
    switch (kind) {
        case Kind::Clone:
            return root.AddComponent<BottlePhanThanHandler>();
        case Kind::Bone:
            return root.AddComponent<BottleBoneHandler>();
        case Kind::Box:
            return root.AddComponent<BottleBoxHandler>();
        case Kind::Dog:
            return root.AddComponent<BottleDogHandler>();
        case Kind::Bomb:
            return root.AddComponent<BottleBoomHandler>();
        case Kind::Stream:
            return root.AddComponent<BottleStreamHandler>();
        case Kind::Frenzy: {
            auto& frenzy = root.AddComponent<BottleFrenzyHandler>();
            // Set here because the field is reached through the derived type, which the caller no
            // longer sees.
            frenzy.effectPattern = {1};
            return frenzy;
        }
        // Leaves the switch for the plain handler below. With each value listed and no default, a
        // compiler can warn about a new kind that has no case.
        case Kind::Plain:
            break;
    }
    return root.AddComponent<BottleHanlder>();
}

// Returns null for None and creates no child, so a null innerEffectHandler means the kind has no
// built-in effect. Otherwise the effect sits on a child of its own, apart from the bottle's
// handler on the root.
BottleEffectBase* AddInner(engine::GameObject& root, Inner inner) {
    if (inner == Inner::None) return nullptr;
    engine::GameObject& holder = AddChild(root, "InnerEffect");
    BottleEffectBase* effect = nullptr;
    switch (inner) {
        case Inner::ClockAdd:
        case Inner::ClockTake: {
            auto& clock = holder.AddComponent<ClockEffect>();
            // One component serves both clocks: bottleClock_Red gets 5, bottleClock_Black gets -5.
            clock.timeAdd = inner == Inner::ClockAdd ? 5.0f : -5.0f;
            effect = &clock;
            break;
        }
        case Inner::Frozen:
            effect = &holder.AddComponent<FrozenClockEffect>();
            break;
        case Inner::Star:
            effect = &holder.AddComponent<StarEffect>();
            effect->soundsWhenCrash = {SoundName::Sao};
            break;
        case Inner::Ice:
            effect = &holder.AddComponent<TouchIceEffect>();
            // The same for the three ice bottles: bottleIce3, bottleIce4 and bottleIce5 differ in
            // score and the last also in kind and cargo, but not in this value.
            effect->timeLife = 2.0f;
            effect->soundsWhenCrash = {SoundName::IceBottle};
            break;
        case Inner::None:
            break;
    }
    // This is the effect's own type, not the bottle's. A red clock bottle is a BottleClock, while
    // the effect inside it is a BottleEffect.
    if (effect) effect->type = eTypeObject::BottleEffect;
    return effect;
}

// One controller is built on first use and shared by the box bottles. It is handed out as const,
// so a change for one box cannot leak into the others.
std::shared_ptr<const engine::AnimatorController> BoxController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("BottleBox");
        c->AddParameter("Open", engine::AnimatorParameterType::Trigger);
        c->AddState("Closed");
        c->AddState("Open");
        // The first "Open" is the state to go to, the last is the trigger that leads there; they
        // only share a name. There is no transition back, so this controller never closes an
        // opened box.
        c->AddTransition("Closed", "Open").When(engine::AnimatorConditionMode::If, "Open");
        return c;
    }();
    return controller;
}

// Turns one row into a bottle. The handler comes first because the later steps write through it;
// then come the physics and motion parts common to all kinds, the row's values, the sprites and
// the inner effect, and last the extras for bombs and boxes.
void BuildBottle(engine::GameObject& root, const BottleRecipe& recipe) {
    root.SetLayer(BottleLayer());
    BottleHanlder& bottle = AddKind(root, recipe.kind);
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    // Taken from LaunchPhysics instead of being written here, so the body follows any change to
    // that constant.
    body.SetMass(LaunchPhysics::kBottleMass);
    auto& shape = root.AddComponent<engine::CapsuleCollider2D>();
    shape.SetSize(kBodySize);
    // As a trigger the collider reports overlaps but does not push other bodies.
    shape.SetIsTrigger(true);
    root.AddComponent<BottleMotionController>();
    root.AddComponent<BottleMotionAttribute>();

    bottle.bottleType = recipe.bottleType;
    bottle.type = recipe.type;
    bottle.useFul = recipe.useful;
    bottle.score = recipe.score;
    bottle.inBottlePrefab = recipe.carries;
    // Both flags follow the row's usefulness: bottleStar1 has them set, while bottleDog1 and the
    // bombs do not.
    bottle.Lighting = bottle.Neon = recipe.useful == eUseful::Useful;
    // Assignment replaces whatever sounds the handler had set for itself.
    bottle.soundsWhenCrash = {SoundName::Set};
    // The test must stay, since reading an empty optional is undefined.
    if (recipe.loop) bottle.soundsLoop = {*recipe.loop};

    // Each row gets a sprite of its own, such as "Bottle/bottleStar1", because colour, shape and
    // label differ, while the glass is one sprite for all. It has to be added before the Liquid
    // child below looks it up by name. Building the same bottle again adds nothing.
    const std::string liquid = std::string("Bottle/") + recipe.name;
    AddFieldSprite(liquid, {1.0f, 1.6f}, recipe.color, recipe.shape, recipe.label);
    bottle.bottleSprite = &AddSpriteChild(root, "Glass", "Bottle/Glass", 1);
    bottle.colorSprite = &AddSpriteChild(root, "Liquid", liquid, 2);
    // Null for rows without an inner effect, such as the cats.
    bottle.innerEffectHandler = AddInner(root, recipe.inner);

    if (recipe.kind == Kind::Bomb) root.AddComponent<ObjectRotate>();
    if (recipe.kind == Kind::Box) {
        auto& animator = root.AddComponent<engine::Animator>();
        animator.SetController(BoxController());
        // The cast is unchecked; it holds only because AddKind creates a BottleBoxHandler for this
        // very kind.
        static_cast<BottleBoxHandler&>(bottle).boxAnimator = &animator;
    }
}

}  // namespace

// Registers a template for each row, so bottleFrenzy becomes "Game/Bottle/bottleFrenzy". The glass
// is added here once, before a builder can need it; the liquids are added by the builders
// themselves.
void RegisterBottleTemplates() {
    // Bottles fly through each other and none reacts to another (a bomb waits only for the
    // sticky area): their trigger pairs would cost a busy field most of its physics step.
    engine::Physics2D::IgnoreLayerCollision(BottleLayer(), BottleLayer());
    AddFieldSprite("Bottle/Glass", kBodySize, Color(0.85f, 0.95f, 1, 0.45f), Rounded, "");
    // The capture refers to the row inside the static table, not to the loop's variable, so it
    // stays valid after the loop and no row is copied.
    for (const BottleRecipe& recipe : Recipes())
        engine::Resources::RegisterTemplate(
            std::string("Game/Bottle/") + recipe.name,
            [&recipe](engine::GameObject& root) { BuildBottle(root, recipe); });
}

}  // namespace assets
