/*
 * Exercises the ZQUtils helpers that copy, search, empty and relayer scene objects, along with a
 * few that work on plain values. Scene tests share a fixture that owns a TestWorld and registers
 * one template whose placement differs from the defaults, so a reset value can be told from a kept
 * one. Helpers receive the loaded template and produce the copy, and tests then inspect the copy,
 * its parent and the log. Destruction may be deferred, so some checks hold only before or after a
 * Step.
 */
#include "app/ZQUtils.h"

#include <gtest/gtest.h>

#include "app/BadWordExtension.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// The template sets fired to 7, so a copy that shows 7 took its values from the template and not
// from this default.
struct Machine : engine::Behaviour {
    int fired = 0;
};
// Carries no data: it marks objects for lookup by component, and stands for a component the
// Machine template lacks.
struct Label : engine::Behaviour {};

// The world is a member, so it already exists when SetUp registers the template and lasts until
// TearDown has run.
class ZQUtilsScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::RegisterTemplate("Test/ZQUtils/Machine", [](GameObject& root) {
            root.AddComponent<Machine>().fired = 7;
            // Position, rotation and scale are all moved off their defaults; with defaults here
            // the reset checks would pass even if nothing were reset.
            root.transform().SetLocalPosition({3, 4, 0});
            root.transform().SetLocalEulerAngles({0, 0, 45});
            root.transform().SetLocalScale({2, 2, 2});
        });
    }
    Machine* Prefab() { return engine::Resources::Load<Machine>("Test/ZQUtils/Machine"); }
    engine::TestWorld tw;
};

}  // namespace

TEST_F(ZQUtilsScene, InstantiateObjectResetsThePlacementUnderTheParent) {
    GameObject& parent = GameObject::Create("Container");
    // With the parent off the origin, a local zero and a world zero are different places, so the
    // check on localPosition shows which one the helper sets.
    parent.transform().SetPosition({-2, 1, 0});

    Machine* m = ZQUtils::InstantiateObject(Prefab(), &parent.transform());
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m, Prefab());
    EXPECT_EQ(m->fired, 7);  // the copy's component, with the template's values
    EXPECT_EQ(m->transform().parent(), &parent.transform());
    EXPECT_EQ(m->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(m->transform().localRotation(), Quaternion::identity());
    EXPECT_EQ(m->transform().localScale(), Vector3::one());
    EXPECT_TRUE(m->gameObject().activeInHierarchy());
}

TEST_F(ZQUtilsScene, MissingOrDestroyedTemplatesMakeNothing) {
    // Creating and destroying "Live" cancel out, so an equal count at the end means that no failed
    // call left an object behind.
    const std::size_t before = tw.world().AllObjects().size();
    // The type is spelled out because it can't be deduced from nullptr.
    EXPECT_EQ(ZQUtils::InstantiateObject<Machine>(nullptr, nullptr), nullptr);

    GameObject& live = GameObject::Create("Live");
    // The Ref outlives its component and then reads as empty, so a template destroyed earlier is
    // handled like null.
    engine::Ref<Machine> gone(&live.AddComponent<Machine>());
    tw.world().DestroyImmediate(live);
    EXPECT_EQ(ZQUtils::InstantiateObject(gone, nullptr), nullptr);
    EXPECT_EQ(ZQUtils::CreateUIItem<Label>(nullptr, nullptr), nullptr);
    EXPECT_EQ(tw.world().AllObjects().size(), before);
}

TEST_F(ZQUtilsScene, CreateUIItemKeepsThePositionTheReparentingGives) {
    GameObject& panel = GameObject::Create("Panel");
    GameObject* prefab = engine::Resources::Load("Test/ZQUtils/Machine");

    Machine* item = ZQUtils::CreateUIItem<Machine>(prefab, &panel.transform());
    ASSERT_NE(item, nullptr);
    // Unlike InstantiateObject, the position isn't zeroed: the template's (3, 4, 0) survives,
    // while the 45 degree turn and the scale of 2 are reset.
    EXPECT_EQ(item->transform().localPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(item->transform().localRotation(), Quaternion::identity());
    EXPECT_EQ(item->transform().localScale(), Vector3::one());

    // Without the component the answer is null and the copy stays under the panel.
    EXPECT_EQ(ZQUtils::CreateUIItem<Label>(prefab, &panel.transform()), nullptr);
    // One child is the first item, the other the copy whose Label was missing. A caller that gets
    // null from here may still have a new child to deal with.
    EXPECT_EQ(panel.transform().childCount(), 2);
}

TEST_F(ZQUtilsScene, FindChildWithNamePrefersDirectChildren) {
    GameObject& root = GameObject::Create("A");
    // "First" is added before the direct "Target" and hides another one beneath it, so a plain
    // depth-first walk would return the deeper object. Expecting the direct child pins the search
    // order.
    GameObject& first = ZQUtils::AddChild(root, "First");
    GameObject& deep = ZQUtils::AddChild(first, "Target");
    GameObject& direct = ZQUtils::AddChild(root, "Target");
    deep.AddComponent<Label>();
    direct.AddComponent<Label>();

    EXPECT_EQ(ZQUtils::FindChildWithName("Target", root.transform()), &direct.transform());
    EXPECT_EQ(ZQUtils::FindChildWithName("Target", first.transform()), &deep.transform());
    EXPECT_EQ(ZQUtils::FindChildWithName("None", root.transform()), nullptr);
    // Both targets carry a Label, so the one returned tells which object the name search chose.
    EXPECT_EQ(ZQUtils::FindCompChildByName<Label>("Target", root.transform()),
              direct.GetComponent<Label>());

    // Paths start with a slash and run from the topmost object down; null gives an empty text.
    EXPECT_EQ(ZQUtils::GetFullPath(&root.transform()), "/A");
    EXPECT_EQ(ZQUtils::GetFullPath(&deep.transform()), "/A/First/Target");
    EXPECT_EQ(ZQUtils::GetFullPath(nullptr), "");
}

TEST_F(ZQUtilsScene, DeleteAllChildsDetachesAndDestroysAtFrameEnd) {
    GameObject& root = GameObject::Create("Root");
    engine::Ref<GameObject> a(&ZQUtils::AddChild(root, "a"));
    engine::Ref<GameObject> b(&ZQUtils::AddChild(root, "b"));
    ZQUtils::DeleteAllChilds(root);
    // Detaching is immediate, so the parent can be refilled in the same frame, but the children
    // stay alive until the frame ends. That is why both Refs still hold here and are empty after
    // Step.
    EXPECT_EQ(root.transform().childCount(), 0);
    EXPECT_TRUE(a && b);
    tw.Step();
    EXPECT_FALSE(a || b);
}

TEST_F(ZQUtilsScene, MissingTemplateIsAnErrorHere) {
    // An unknown path yields null and one logged error, so callers have to check the result.
    EXPECT_EQ(ZQUtils::LoadGameObject(nullptr, "Test/ZQUtils/Nothing"), nullptr);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error, "Cannot load prefab Test/ZQUtils/Nothing"),
              1);
    EXPECT_NE(ZQUtils::LoadGameObject("Test/ZQUtils/Machine"), nullptr);
}

TEST(ZQUtilsValues, CloneStackKeepsOrderAndSource) {
    std::stack<int> s;
    for (int v : {1, 2, 3})
        s.push(v);
    std::stack<int> copy = ZQUtils::CloneStack(s);
    // Popping from one stack straight into another would reverse the order, so the copy is read
    // from the top: 3, 2, 1. The source must still hold its three values afterwards.
    for (int expected : {3, 2, 1}) {
        EXPECT_EQ(copy.top(), expected);
        copy.pop();
    }
    EXPECT_EQ(s.size(), 3u);
    EXPECT_EQ(s.top(), 3);
}

TEST(ZQUtilsValues, PivotComesBackFromTheBounds) {
    engine::Sprite sprite;
    // The two values differ so that swapped axes would show.
    sprite.pivot = {0.25f, 1.0f};
    const engine::Vector2 p = ZQUtils::GetPivot(sprite);
    EXPECT_FLOAT_EQ(p.x, 0.25f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
}

TEST_F(ZQUtilsScene, SpriteLayerOnlyForRenderers) {
    GameObject& root = GameObject::Create("Root");
    GameObject& art = ZQUtils::AddChild(root, "Art");
    GameObject& plain = ZQUtils::AddChild(art, "Plain");
    art.AddComponent<engine::SpriteRenderer>();
    art.SetActive(false);
    // Only the object with a renderer changes. The layer neither stays on the root nor passes down
    // to "Plain" below it, and inactive objects are visited as well.
    ZQUtils::SetSpriteLayerRecursively(&root, 9);
    EXPECT_EQ(art.layer(), 9);  // inactive, but it draws
    EXPECT_EQ(root.layer(), 0);
    EXPECT_EQ(plain.layer(), 0);
    // A null root is accepted and does nothing.
    ZQUtils::SetSpriteLayerRecursively(nullptr, 9);
}

TEST_F(ZQUtilsScene, FilterRoutineHandsOverTheTextThenWaitsAFrame) {
    // The filter's word list is process-wide and belongs to its own tests: here it passes the
    // text through as the filter gives it.
    Label& host = GameObject::Create("Host").AddComponent<Label>();
    // Declared before the routine starts, because the callback writes to it by reference.
    std::string got;
    const engine::RoutineHandle h = host.StartRoutine(
        ZQUtils::DoFilterBadWords("so bad", [&](const std::string& t) { got = t; }));
    // StartRoutine runs the body up to its first wait before returning, so the text has arrived
    // without a Step; only the one-frame wait is left.
    EXPECT_EQ(got, BadWordExtension::FilterBadwords("so bad"));
    EXPECT_TRUE(h.IsRunning());
    tw.Step();
    EXPECT_FALSE(h.IsRunning());
    host.StartRoutine(ZQUtils::DoFilterBadWords("fine", nullptr));  // no callback: nothing to call
}

TEST_F(ZQUtilsScene, InstantiateUIResetsTheAnchoredPosition) {
    engine::Resources::RegisterTemplate("Test/ZQUtils/Item", [](GameObject& root) {
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchoredPosition({30, 40});
        rect.SetLocalScale({3, 3, 3});
        root.AddComponent<Label>();
    });
    GameObject& panel = GameObject::Create("Panel");
    panel.AddComponent<engine::RectTransform>().SetSizeDelta({200, 100});
    Label* item = ZQUtils::InstantiateUI(engine::Resources::Load<Label>("Test/ZQUtils/Item"),
                                         &panel.transform());
    ASSERT_NE(item, nullptr);
    // The copy must have kept its rectangle transform; a plain transform would make the cast null.
    auto* rect = dynamic_cast<engine::RectTransform*>(&item->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->localScale(), Vector3::one());

    // A template without a rectangle is still copied and its local position zeroed, with a warning
    // in place of a failure.
    Machine* plain = ZQUtils::InstantiateUI(Prefab(), &panel.transform());  // no rectangle: logged
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "has no rectangle transform"), 1);
}

TEST(ZQUtilsValues, ConvertToSpriteCoversTheWholeTextureFromItsBottomLeft) {
    // 3 by 2 pixels at four bytes each make the 24 bytes.
    engine::CapturedImage texture{3, 2, std::vector<std::uint8_t>(24, 0)};
    texture.rgba[0] = 200;  // the top-left pixel's red
    const auto sprite = ZQUtils::ConvertToSprite(texture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pixelSize, (engine::Vector2{3, 2}));
    EXPECT_EQ(sprite->pivot, (engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, engine::Sprite::kDefaultPixelsPerUnit);
    ASSERT_TRUE(sprite->texture);
    // With a single non-zero byte at the start, a flipped or reordered copy would differ. The rows
    // stay as they were even though the pivot (0, 0) is the bottom-left corner.
    EXPECT_EQ(sprite->texture->rgba, texture.rgba);
    EXPECT_EQ(ZQUtils::GetPivot(*sprite), (engine::Vector2{0, 0}));

    engine::LogCapture log;
    // An image without pixels gives null and a warning.
    EXPECT_FALSE(ZQUtils::ConvertToSprite(engine::CapturedImage{}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "makes no sprite"));
}
