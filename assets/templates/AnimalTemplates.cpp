// Cats, the dog and the bone. Pictures face right at positive scale for cats (walkers) and at
// negative scale for the dog (the crossing motions' facing).
#include "assets/templates/AnimalTemplates.h"

#include <functional>

#include "assets/animators/AnimatorTable.h"
#include "assets/builders/Builders.h"
#include "assets/templates/FieldTemplates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/scene/Resources.h"
#include "world/animals/BoneHanlder.h"
#include "world/animals/CatHandler.h"
#include "world/animals/DogHandler.h"
#include "world/animals/FindBoneAIMotion.h"
#include "world/animals/HuntingAIMotion.h"
#include "world/animals/cats/MeoDieu.h"
#include "world/animals/cats/MeoEmBeHandler.h"
#include "world/animals/cats/MeoGauHandler.h"
#include "world/animals/cats/MeoHotHoangAiMotion.h"
#include "world/animals/cats/MeoLoXo.h"
#include "world/animals/cats/MeoTenluaHandler.h"
#include "world/animals/cats/MeoTrangMotion.h"
#include "world/animals/cats/Meo_CuHandler.h"
#include "world/animals/cats/Meo_HenXuiHandler.h"
#include "world/animals/cats/Meo_TruiLongHandler.h"

namespace assets {
namespace {

using engine::Color;
using engine::GameObject;
using engine::PlaceholderShape;
using engine::Vector2;

// The base of the drawing order within one animal: body 5, head 6, and the dog's bag 7.
constexpr int kAnimalOrder = 5;
constexpr float kEdgeOffset = 0.5f;  // crossing animals turn 0.5 short of x = +-6

// Only the body is handed back, because the kite and stepper handlers need it; the head follows as
// the body's child.
struct Picture {
    engine::Ref<engine::SpriteRenderer> body;
};

// The body, a head on the side the animal faces, and the name.
Picture AddPicture(GameObject& root, const std::string& name, Vector2 size, const Color& color,
                   bool headRight) {
    // Sprite names derive from the animal's name, for example "Animal/MeoCu" and
    // "Animal/MeoCu/Head", so two animals sharing a name would share pictures.
    const std::string body = "Animal/" + name;
    const std::string head = "Animal/" + name + "/Head";
    AddFieldSprite(body, size, color, PlaceholderShape::RoundedRect, name);
    AddFieldSprite(head, {size.y * 0.7f, size.y * 0.7f},
                   Color(color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, 1),
                   PlaceholderShape::Circle, "");
    auto& b = AddSpriteChild(root, "Body", body, kAnimalOrder);
    auto& h = AddSpriteChild(b.gameObject(), "Head", head, kAnimalOrder + 1);
    // The head's centre lies a little beyond the body's edge. A small cat of 0.9 by 0.65 gets 0.45
    // + 0.0975 = 0.5475 to the right; the dog, 1.3 by 0.8 and facing left, gets -(0.65 + 0.12) =
    // -0.77.
    const float side = (size.x * 0.5f + size.y * 0.15f) * (headRight ? 1.0f : -1.0f);
    h.transform().SetLocalPosition({side, size.y * 0.3f, 0});
    return {RefTo(b)};
}

// Freezing rotation keeps the animal upright when it is hit. The bone does not use this helper, so
// it is free to tumble.
void AddBody(GameObject& root, Vector2 colliderSize) {
    auto& rb = root.AddComponent<engine::Rigidbody2D>();
    rb.SetMass(1);
    rb.SetFreezeRotation(true);
    root.AddComponent<engine::BoxCollider2D>().SetSize(colliderSize);
}

void AddAnimator(GameObject& root, std::string_view controller) {
    root.AddComponent<engine::Animator>().SetController(AnimatorControllerNamed(controller));
}

// All motions of one animal must be given the same AiMotionObject, which has to be on the root
// already. The pointer and the velocity are set after AddComponent returns, so M must not need
// them while it is being added.
template <typename M>
M& AddMotion(GameObject& root, AiMotionObject& shared, Vector2 velocity) {
    auto& m = root.AddComponent<M>();
    m.aiMotionObj = &shared;
    m.Velocity = velocity;
    return m;
}

// ---- cats

enum class Walk { Walker, Startled, Spring, Kite, Flyer, BigCat, Stepper };

// One row of the cat table. The last two fields may be omitted; they reach the handler only if it
// is of the matching small or big cat type.
struct CatSpec {
    std::string_view name;
    Color color;
    std::string_view controller;
    Walk walk;
    std::function<CatHandler&(GameObject&)> handler;
    eVirtualCat virtualCat = eVirtualCat::None;
    int hitDogScore = 0;
};

// Hides the concrete handler type behind one function signature, so that the table can hold them
// all. H must derive from CatHandler.
template <typename H>
std::function<CatHandler&(GameObject&)> As() {
    return [](GameObject& root) -> CatHandler& { return root.AddComponent<H>(); };
}

void AddCatMotion(GameObject& root, Walk walk) {
    auto& shared = root.AddComponent<AiMotionObject>();
    switch (walk) {
        case Walk::Walker:
            AddMotion<SimpleAIMotion>(root, shared, {1.0f, 0});
            break;
        case Walk::Startled:
            AddMotion<MeoHotHoangAiMotion>(root, shared, {2.4f, 0});
            break;
        case Walk::Spring:
            // Pushes: a force over one physics step.
            AddMotion<MeoLoXoAiMotion>(root, shared, {60, 320});
            break;
        case Walk::Kite:
            // The kite gets no starting velocity here, so its movement has to come from the motion
            // class itself.
            AddMotion<MeoDieuMotion>(root, shared, {0, 0});
            break;
        case Walk::Stepper:
            // The walk animation moves it; the walker only picks the side.
            AddMotion<SimpleAIMotion>(root, shared, {0.001f, 0});
            break;
        case Walk::Flyer: {
            auto& m = AddMotion<MeoTrangMotion>(root, shared, {1.0f, 0});
            // A closed loop above where it landed: each lap ends where it began.
            for (const Vector2 p : {Vector2{0, 0}, Vector2{1.3f, 1.2f}, Vector2{0, 2.6f},
                                    Vector2{-1.3f, 1.2f}, Vector2{0, 0}}) {
                // The size is read before the point is appended, so names and indexes agree: Path0
                // to Path4.
                GameObject& point = AddChild(root, "Path" + std::to_string(m.path.size()));
                point.transform().SetLocalPosition({p.x, p.y, 0});
                m.path.emplace_back(&point.transform());
            }
            break;
        }
        case Walk::BigCat: {
            auto& m = AddMotion<HuntingBigCatAIMotion>(root, shared, {1.2f, 0});
            // With an offset of 0.5 the turn comes at x = +-5.5.
            m.OffsetTurnBack = kEdgeOffset;
            m.power = eAnimalPower::BIGCAT_POWER;
            break;
        }
    }
}

// Built once and never changed afterwards. The registered templates keep references to these
// entries, so the vector must not be rebuilt, resized or turned into a local.
const std::vector<CatSpec>& CatSpecs() {
    static const std::vector<CatSpec> specs = {
        {"MeoXanh", Color(0.3f, 0.6f, 1, 1), "Cat", Walk::Walker, As<SmallCatHandler>(),
         eVirtualCat::Meo_Xanh_IsCatched},
        {"MeoDom", Color(0.95f, 0.6f, 0.2f, 1), "Cat", Walk::Walker, As<SmallCatHandler>(),
         eVirtualCat::Meo_Dom_IsCatched},
        {"MeoHotHoang", Color(1, 0.9f, 0.3f, 1), "Cat", Walk::Startled, As<SmallCatHandler>(),
         eVirtualCat::Meo_HotHoang_IsCatched},
        {"MeoLoXo", Color(0.4f, 0.9f, 0.6f, 1), "MeoLoXo", Walk::Spring, As<MeoLoXoHandler>(),
         eVirtualCat::Meo_Loxo_IsCatched},
        {"MeoTrang", Color(0.95f, 0.95f, 0.95f, 1), "Cat", Walk::Flyer, As<SmallCatHandler>(),
         eVirtualCat::Meo_Trang_IsCatched},
        {"MeoDieu", Color(1, 0.55f, 0.7f, 1), "MeoDieu", Walk::Kite, As<MeoDieuHandler>(),
         eVirtualCat::Meo_Dieu_IsCatched},
        {"MeoHenXui", Color(0.5f, 0.5f, 0.5f, 1), "MeoHenXui", Walk::Walker,
         As<Meo_HenXuiHandler>()},
        {"MeoTenLua", Color(1, 0.35f, 0.1f, 1), "MeoTenLua", Walk::Walker, As<MeoTenluaHandler>()},
        {"MeoTruiLong", Color(0.85f, 0.75f, 0.65f, 1), "MeoTruiLong", Walk::Stepper,
         As<Meo_TruiLongHandler>()},
        {"MeoCu", Color(0.55f, 0.45f, 0.3f, 1), "BigCat", Walk::BigCat, As<Meo_CuHandler>(),
         eVirtualCat::None, 30},
        {"MeoEmBe", Color(1, 0.85f, 0.6f, 1), "BigCat", Walk::BigCat, As<MeoEmBeHandler>(),
         eVirtualCat::None, 20},
        {"MeoGau", Color(0.45f, 0.3f, 0.2f, 1), "BigCat", Walk::BigCat, As<MeoGauHandler>(),
         eVirtualCat::None, 40},
    };
    return specs;
}

void BuildCat(GameObject& root, const CatSpec& recipe) {
    // Size follows the walk kind, not the handler: a cat with any other walk gets the small body.
    // The same size serves the collider and the picture, so the two match.
    const bool big = recipe.walk == Walk::BigCat;
    const Vector2 size = big ? Vector2{1.3f, 0.95f} : Vector2{0.9f, 0.65f};
    AddBody(root, size);
    AddCatMotion(root, recipe.walk);
    CatHandler& cat = recipe.handler(root);
    cat.sounds = {SoundName::CatRandom1, SoundName::CatRandom3, SoundName::CatRandom4,
                  SoundName::CatRandom5};
    // The casts pick out the fields that only some handlers have. If the handler is of another
    // type, the value in the table is silently unused.
    if (auto* small = dynamic_cast<SmallCatHandler*>(&cat)) small->virtualCat = recipe.virtualCat;
    if (auto* bigCat = dynamic_cast<BigCatHandler*>(&cat)) bigCat->hitDogScore = recipe.hitDogScore;
    // Must come before the kite and stepper steps below, which hand the body to their handlers.
    Picture picture = AddPicture(root, std::string(recipe.name), size, recipe.color, true);
    if (auto* kite = dynamic_cast<MeoDieuHandler*>(&cat)) {
        kite->meo = picture.body;
        // Any dog that touches the kite's tail catches it.
        GameObject& tail = AddChild(root, "Tail");
        // The tail box spans y from -0.65 to -0.25, while the body collider ends at -0.325. It
        // therefore sticks out 0.325 below the cat, where a dog can touch it without reaching the
        // body.
        tail.transform().SetLocalPosition({0, -0.45f, 0});
        auto& box = tail.AddComponent<engine::BoxCollider2D>();
        box.SetSize({0.4f, 0.4f});
        // As a trigger it reports contacts without pushing anything away.
        box.SetIsTrigger(true);
        tail.AddComponent<MeoDieuCollider>().handler = kite;
    }
    // This handler receives the body's transform, not the root's. The head is a child of the body,
    // so it moves along.
    if (auto* stepper = dynamic_cast<Meo_TruiLongHandler*>(&cat))
        stepper->meo = &picture.body->transform();
    AddAnimator(root, recipe.controller);
}

// ---- the dog and the bone

void BuildDog(GameObject& root) {
    AddBody(root, {1.3f, 0.8f});
    // One shared object serves three motions, each faster than the last: hunting at 1.5, seeking
    // the bone at 2.2 and leaving at 3.5.
    auto& shared = root.AddComponent<AiMotionObject>();
    auto& hunt = AddMotion<HuntingAIMotion>(root, shared, {1.5f, 0});
    hunt.OffsetTurnBack = kEdgeOffset;
    hunt.power = eAnimalPower::DOG_POWER;
    auto& bone = AddMotion<FindBoneAIMotion>(root, shared, {2.2f, 0});
    bone.OffsetTurnBack = kEdgeOffset;
    auto& leave = AddMotion<DoubleCrossMotion>(root, shared, {3.5f, 0});
    // Unlike the other two, the leaving run has turning back switched off and gets no turn offset.
    leave.isTurnBack = false;
    auto& dog = root.AddComponent<DogHandler>();
    // Raw pointers to components on this same root, in the order hunting, bone, leaving. The list
    // carries no labels, so check DogHandler before reordering it.
    dog.aiList = {&hunt, &bone, &leave};
    dog.sounds = {SoundName::Dog1};
    // The last argument puts the head on the left, since the dog's picture faces left at positive
    // scale.
    AddPicture(root, "BigDog", {1.3f, 0.8f}, Color(0.5f, 0.3f, 0.15f, 1), false);
    AddFieldSprite("Animal/BigDog/Bag", {0.5f, 0.5f}, Color(0.8f, 0.7f, 0.4f, 1),
                   PlaceholderShape::Rect, "Bag");
    auto& bag = AddSpriteChild(root, "Bag", "Animal/BigDog/Bag", kAnimalOrder + 2);
    bag.transform().SetLocalPosition({0.3f, 0.5f, 0});
    dog.bag = &bag.gameObject();
    AddAnimator(root, "Dog");
}

// The bone is a plain physics body with a handler: it gets no motion, no animator and no head.
void BuildBone(GameObject& root) {
    auto& rb = root.AddComponent<engine::Rigidbody2D>();
    rb.SetMass(1);
    root.AddComponent<engine::BoxCollider2D>().SetSize({0.7f, 0.25f});
    root.AddComponent<BoneHanlder>().sounds = {};
    AddFieldSprite("Animal/Bone", {0.7f, 0.25f}, Color(0.97f, 0.95f, 0.85f, 1),
                   PlaceholderShape::RoundedRect, "Bone");
    AddSpriteChild(root, "Body", "Animal/Bone", kAnimalOrder);
}

// Bare names without the "Game/InBottleObject/" prefix: the twelve cats of the table, then the dog
// and the bone. The list is kept by hand, so a new cat has to be added both here and in CatSpecs.
constexpr std::string_view kNames[] = {
    "MeoXanh",   "MeoDom",      "MeoHotHoang", "MeoLoXo", "MeoTrang", "MeoDieu", "MeoHenXui",
    "MeoTenLua", "MeoTruiLong", "MeoCu",       "MeoEmBe", "MeoGau",   "BigDog",  "Bone"};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const std::string_view> AnimalTemplateNames() {
    return kNames;
}

void EnsureAnimalCollisions() {
    // Comes first so that the layer names looked up below exist.
    EnsureFieldLayers();
    const int animals = engine::LayerMask::NameToLayer("InBottle_0");
    const int bottles = engine::LayerMask::NameToLayer("Bottle_0");
    // This layer is given by number, not looked up by name like the two above, so it must agree
    // with the layer the hunting dogs are put on.
    constexpr int kHuntingDogs = 9;
    // Cats and bones pass each other; bottles fly through animals (the rocket cat, on its own
    // layer, still hits them); dogs pass each other.
    engine::Physics2D::IgnoreLayerCollision(animals, animals);
    engine::Physics2D::IgnoreLayerCollision(animals, bottles);
    engine::Physics2D::IgnoreLayerCollision(kHuntingDogs, bottles);
    // No rule here covers animals against hunting dogs. Ignoring that pair would stop dogs from
    // touching cats, the kite's tail included.
    engine::Physics2D::IgnoreLayerCollision(kHuntingDogs, kHuntingDogs);
}

void RegisterAnimalTemplates() {
    // The collision rules are set before any template is registered, so no animal built from these
    // templates comes earlier than they do.
    EnsureAnimalCollisions();
    // Each lambda captures a reference to the table entry itself, not to the loop variable, so it
    // remains valid after the loop because the table is static. A key looks like
    // "Game/InBottleObject/MeoXanh".
    for (const CatSpec& recipe : CatSpecs())
        engine::Resources::RegisterTemplate(
            "Game/InBottleObject/" + std::string(recipe.name),
            [&recipe](GameObject& root) { BuildCat(root, recipe); });
    engine::Resources::RegisterTemplate("Game/InBottleObject/BigDog", BuildDog);
    engine::Resources::RegisterTemplate("Game/InBottleObject/Bone", BuildBone);
}

}  // namespace assets
