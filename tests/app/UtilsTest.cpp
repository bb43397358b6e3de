/*
 * Covers the Utils helpers for parsing, text formatting, id and level arithmetic, hierarchy edits,
 * template loading, textures and tweens. Pure conversions are plain tests, while those on
 * UtilsScene get a fresh TestWorld and a registered template. Destruction and tweens show their
 * results only after the world is stepped, and the id counters last between calls until they are
 * reset.
 */
#include "app/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenDescription.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Registers a marker template for each test; its child Inner lets a test see that the whole
// hierarchy was built.
class UtilsScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Resources::RegisterTemplate("Test/Utils/Marker", [](GameObject& root) {
            // Placed, turned and scaled on purpose: instances must not keep any of it.
            root.transform().SetLocalPosition({3, 4, 0});
            root.transform().SetLocalEulerAngles({0, 0, 30});
            root.transform().SetLocalScale({2, 2, 2});
            root.world().CreateGameObject("Inner", &root.transform());
        });
    }
    engine::TestWorld tw;
};

}  // namespace

TEST(UtilsConfigParser, ReadsNameValueItems) {
    using Map = std::map<std::string, int>;
    // An expected nullopt means no result at all, which is also the answer when the items yield no
    // entry.
    struct Case {
        const char* text;
        std::optional<Map> expected;
    };
    // An item that does not have exactly two fields ends the parse but keeps what came before:
    // after Dog, Bone,4 is not reached and Cat,3 stays. A value that is not a positive int only
    // skips its own item, so Cat,0 and Dog,x are passed over and Bone,4 is kept; an overflowing
    // number counts as such a value. A repeated name takes the later value. Blanks stay part of a
    // name but are ignored around a number, and round brackets work like square ones.
    const Case cases[] = {
        {"", std::nullopt},
        {"[", std::nullopt},
        {"[]", std::nullopt},
        {"[Cat,3;Dog,2]", Map{{"Cat", 3}, {"Dog", 2}}},
        {"[Cat,3;Dog,2;]", Map{{"Cat", 3}, {"Dog", 2}}},
        {"[Cat,3;Dog;Bone,4]", Map{{"Cat", 3}}},
        {"[Cat,0;Dog,x;Bone,4]", Map{{"Bone", 4}}},
        {"[Cat,-2;Dog,99999999999]", std::nullopt},
        {"[Cat,1;Cat,5]", Map{{"Cat", 5}}},
        {"(Cat,2)", Map{{"Cat", 2}}},
        {"[ Cat, 2]", Map{{" Cat", 2}}},
        {"[Cat,+7 ]", Map{{"Cat", 7}}},
        {"[Cat,1,2;Dog,3]", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::GetValueConfigFromString(c.text), c.expected) << c.text;
}

// Each kind has its own counter, which starts at (kind % 1000) * 1000. Kind 1008 thus starts at
// 8000 although kind 8 is already at 8002, so ids are unique within a kind and not between kinds.
// The remainder keeps its sign, which gives -3000 for -3.
TEST(UtilsObjectIds, CountPerKindFromTheKindsThousand) {
    Utils::ResetGenID();
    EXPECT_EQ(Utils::GenerateObjectID(8), 8000);
    EXPECT_EQ(Utils::GenerateObjectID(8), 8001);
    EXPECT_EQ(Utils::GenerateObjectID(1008), 8000);  // shares kind 8's starting point
    EXPECT_EQ(Utils::GenerateObjectID(-3), -3000);
    EXPECT_EQ(Utils::GenerateObjectID(8), 8002);
    Utils::ResetGenID();
    EXPECT_EQ(Utils::GenerateObjectID(8), 8000);
}

TEST(UtilsSmallConversions, MatchTheirFormulas) {
    struct Level {
        unsigned exp, level;
    };
    // The level is the whole part of sqrt(exp / 10), plus 1. For 39 the root is about 1.97, so
    // level 2; for 40 it is exactly 2, so level 3. The last case is the largest 32-bit unsigned
    // value and guards against overflow.
    for (const Level c :
         {Level{0, 1}, Level{10, 2}, Level{39, 2}, Level{40, 3}, Level{4294967295u, 20725}})
        EXPECT_EQ(Utils::CalcLevelByExp(c.exp), c.level) << c.exp;
    // The inverse gives the least experience of a level, 10 * (level - 1)^2, so level 3 needs 10 *
    // 4 = 40.
    EXPECT_EQ(Utils::CalcExpByLevel(1), 0u);
    EXPECT_EQ(Utils::CalcExpByLevel(3), 40u);

    // A comma follows every element, the last one included.
    EXPECT_EQ(Utils::ArrayToString({1, 2}), "{1,2,}");
    EXPECT_EQ(Utils::ArrayToString({}), "{}");

    // The leading # is optional and the case of the digits does not matter. Alpha is 1 and
    // characters after the sixth digit are not read, so zz does no harm, but fewer than six digits
    // or a wrong digit among them throws.
    EXPECT_EQ(Utils::HexToColor("FF8000"), engine::Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(Utils::HexToColor("#00ff00"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(Utils::HexToColor("0000FFzz"), engine::Color(0, 0, 1, 1));
    EXPECT_THROW(Utils::HexToColor("#FFF"), std::invalid_argument);
    EXPECT_THROW(Utils::HexToColor("GG0000"), std::invalid_argument);

    // z plays no part and y may be as large as 1000; x = 6 and y = -5.5 still pass, while slightly
    // beyond them fails.
    EXPECT_TRUE(Utils::CheckInMapLimit({6, -5.5f, 99}));
    EXPECT_TRUE(Utils::CheckInMapLimit({0, 1000}));
    EXPECT_FALSE(Utils::CheckInMapLimit({6.01f, 0}));
    EXPECT_FALSE(Utils::CheckInMapLimit({0, -5.6f}));
}

TEST_F(UtilsScene, PlayAreaIncludesItsEdges) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 p;
        bool inside;
    };
    // The corners (10, 6) and (-10, -16) count as inside and z is ignored. Comparisons such as <
    // and > are false for NaN, so a check written as "not beyond an edge" would let it in; these
    // cases hold the code to asking whether the point is within the edges.
    const Case cases[] = {
        {{10, 6}, true},     {{-10, -16}, true},    {{0, 0, 500}, true}, {{10.01f, 0}, false},
        {{0, 6.01f}, false}, {{0, -16.01f}, false}, {{nan, 0}, false},   {{0, nan}, false},
    };
    GameObject& go = GameObject::Create("Probe");
    for (const auto& c : cases) {
        go.transform().SetPosition(c.p);
        EXPECT_EQ(Utils::checkInAreaLinit(go), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST_F(UtilsScene, ClearAllChildEmptiesAtOnceAndDestroysAtFrameEnd) {
    GameObject& grid = GameObject::Create("Grid");
    // A Ref turns false once its object is destroyed, so it can still be tested afterwards, when a
    // plain pointer would dangle.
    std::vector<engine::Ref<GameObject>> kids;
    for (int i = 0; i < 3; ++i)
        kids.emplace_back(&Utils::AddChild(grid, "Cell"));

    Utils::ClearAllChild(grid);
    EXPECT_EQ(grid.transform().childCount(), 0);
    // The old cells are detached at once, so the new child gets index 0 and not 3 behind cells
    // that are about to go.
    GameObject& next = Utils::AddChild(grid, "New");
    EXPECT_EQ(next.transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(kids[0]);  // still alive until the frame ends

    tw.Step();
    for (const auto& k : kids)
        EXPECT_FALSE(k);
    // The delayed destruction takes only the objects cleared earlier, not the child added since.
    EXPECT_EQ(grid.transform().childCount(), 1);
}

TEST_F(UtilsScene, LoadGameObjectSitsAtTheParentsOrigin) {
    GameObject& parent = GameObject::Create("Parent");
    // The parent is moved and turned so that local and world values differ: the instance must be
    // neutral relative to it and end up at its world position.
    parent.transform().SetPosition({5, -1, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});

    GameObject* go = Utils::LoadGameObject(&parent.transform(), "Test/Utils/Marker");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform().parent(), &parent.transform());
    EXPECT_EQ(go->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(go->transform().localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(go->transform().localScale(), Vector3::one());
    EXPECT_EQ(go->transform().position(), Vector3(5, -1, 0));
    // Inner is still there, so resetting the root's placement left the rest of the template whole.
    EXPECT_EQ(go->transform().childCount(), 1);

    GameObject* second = Utils::LoadGameObject(&parent.transform(), "Test/Utils/Marker");
    EXPECT_NE(second, go);  // every call makes a new instance
    // The cast selects the overload that takes a template object; null in gives null out.
    EXPECT_EQ(Utils::LoadGameObject(static_cast<const GameObject*>(nullptr)), nullptr);
}

TEST_F(UtilsScene, MissingTemplateGivesNullAndOneWarning) {
    // The object count shows that a failed load leaves no empty instance behind in the world.
    const std::size_t before = tw.world().AllObjects().size();
    EXPECT_EQ(Utils::LoadGameObject(nullptr, "Test/Utils/Nothing"), nullptr);
    EXPECT_EQ(tw.world().AllObjects().size(), before);
    const auto warnings = tw.log().Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Cannot load prefab Test/Utils/Nothing");
}

TEST_F(UtilsScene, HierarchyHelpers) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = Utils::AddChild(root, "A");
    GameObject& b = Utils::AddChild(a, "B");
    // This also makes B inactive in the hierarchy, so a walk that visits only active objects would
    // miss both.
    a.SetActive(false);

    Utils::SetLayerRecursively(root, 5);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(b.layer(), 5);  // inactive descendants too

    // Sets each child's own flag, which is why activeSelf is checked on A.
    Utils::SetActiveAllChild(root, true);
    EXPECT_TRUE(a.activeSelf());

    struct Mark : engine::Behaviour {};
    root.AddComponent<Mark>();
    b.AddComponent<Mark>();
    // The transform itself is not looked at: from B the nearest is Root's.
    EXPECT_EQ(Utils::FindComponentInParent<Mark>(b.transform()), root.GetComponent<Mark>());
    EXPECT_EQ(Utils::FindComponentInParent<Mark>(root.transform()), nullptr);
}

TEST_F(UtilsScene, UnixTimeFollowsTheEngineClock) {
    EXPECT_EQ(Utils::GetUnixTimeNow(), 1767225600);  // the manual clock's start
    // Rounding would give 2 more seconds here, cutting gives 1.
    tw.clock().Advance(1.99);
    EXPECT_EQ(Utils::GetUnixTimeNow(), 1767225601);  // fraction cut off
}

TEST(UtilsTimeTexts, MinutesAndSecondsOnly) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Hours are dropped and not carried into the minutes: 3725 s is 1 h 2 min 5 s and shows 02:05.
    // 59.9996 is rounded up to a full minute before it is split, so the text cannot read 00:60. A
    // negative time puts its sign on the seconds.
    for (const Case c : {Case{59.4f, "00:59"}, Case{3600, "00:00"}, Case{3725, "02:05"},
                         Case{59.9996f, "01:00"}, Case{-5, "00:-05"}})
        EXPECT_EQ(Utils::ToTimeString(c.seconds), c.text) << c.seconds;
    engine::LogCapture log;
    // NaN has no minutes or seconds, so the answer is a zero time and one warning.
    EXPECT_EQ(Utils::ToTimeString(std::numeric_limits<float>::quiet_NaN()), "00:00");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ToTimeString"), 1);
}

TEST(UtilsTimeTexts, LocalDateToUnixTime) {
    const auto t =
        std::chrono::system_clock::time_point(std::chrono::seconds(1720000000));  // a summer date
    // The moment is turned into a local date and back, so the result must not depend on the
    // machine's time zone. A summer date also catches an offset that ignores daylight saving time,
    // in zones that have it.
    EXPECT_DOUBLE_EQ(Utils::ConvertToTimestamp(engine::DateTime::FromTimePoint(t, true)),
                     1720000000.0);
}

namespace {
// Receives the tween callbacks. alpha starts at -1, outside the tweened range, so an update that
// did not come cannot pass for a value.
class Fader : public engine::Behaviour {
  public:
    float alpha = -1;
    int updates = 0, finished = 0;
    void UpdateTweenAlpha(float a) {
        alpha = a;
        ++updates;
    }
    void FinishTweenAlpha() { ++finished; }
};
}  // namespace

TEST_F(UtilsScene, ValueTweenCallsTheNamedMethods) {
    // The tween calls the methods by name, so they have to be registered before it starts.
    engine::Reflect<Fader>("Fader")
        .Base<engine::Behaviour>()
        .Method("UpdateTweenAlpha", &Fader::UpdateTweenAlpha)
        .Method("FinishTweenAlpha", &Fader::FinishTweenAlpha);
    GameObject& overlay = GameObject::Create("Overlay");
    Fader& fader = overlay.AddComponent<Fader>();

    Utils::DoTweenValue(overlay, 0.0f, 1.0f, 0.0f, 0.25f, "UpdateTweenAlpha", "FinishTweenAlpha");
    // 0.1 s of 0.25 s leaves the value on its way; the further 0.3 s carries it past the end.
    tw.StepSeconds(0.1);
    EXPECT_GT(fader.alpha, 0.0f);
    EXPECT_LT(fader.alpha, 1.0f);
    EXPECT_EQ(fader.finished, 0);
    tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(fader.alpha, 1.0f);
    EXPECT_EQ(fader.finished, 1);

    // No completion name: nothing is called at the end.
    Utils::DoTweenValue(overlay, 1.0f, 0.0f, 0.0f, 0.25f, "UpdateTweenAlpha", "");
    tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(fader.alpha, 0.0f);
    // Still the one call from the first tween.
    EXPECT_EQ(fader.finished, 1);
}

TEST_F(UtilsScene, TexturesComeFromTheResourceRoot) {
    // The resource root is shared by the whole process, so the former value is kept and put back
    // at the end.
    const auto resources = engine::Paths::ResourceRoot();
    engine::Paths::SetResourceRoot(tw.dataDir());
    engine::CapturedImage img;
    img.width = 2;
    img.height = 1;
    // Two pixels in RGBA order, red then blue, so the blue read back at (1, 0) also proves the
    // order of the columns.
    img.rgba = {255, 0, 0, 255, 0, 0, 255, 255};
    std::filesystem::create_directories(tw.dataDir() / "Art");
    ASSERT_TRUE(img.SavePng(tw.dataDir() / "Art" / "dot.png"));
    // The name is relative to the resource root and has no extension; the .png is found without
    // it.
    const auto tex = Utils::LoadTexture("Art/dot");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 2);
    EXPECT_EQ(tex->At(1, 0).b, 255);
    EXPECT_FALSE(Utils::LoadTexture("Art/none"));
    EXPECT_FALSE(Utils::LoadTexture("../outside"));
    engine::Paths::SetResourceRoot(resources);
}

TEST_F(UtilsScene, DoTweenPlaysTheNamedDescriptionOnTheTargetAndAnswersItsTime) {
    // Registered here as well, so that this test can run alone or before the other tween test.
    engine::Reflect<Fader>("Fader")
        .Base<engine::Behaviour>()
        .Method("UpdateTweenAlpha", &Fader::UpdateTweenAlpha)
        .Method("FinishTweenAlpha", &Fader::FinishTweenAlpha);
    GameObject& source = GameObject::Create("Source");
    Fader& own = source.AddComponent<Fader>();
    // Added before the wanted description, so that taking the first component instead of matching
    // the name would be noticed.
    auto& other = source.AddComponent<engine::TweenDescription>();
    other.tweenName = "Other";
    other.values.Set("from", 0.0f).Set("to", 0.5f).Set("onupdate", "UpdateTweenAlpha");
    auto& fade = source.AddComponent<engine::TweenDescription>();
    fade.tweenName = "Fade";
    fade.values.Set("from", 0.0f).Set("to", 1.0f).Set("time", 0.25f);
    fade.values.Set("onupdate", "UpdateTweenAlpha").Set("oncomplete", "FinishTweenAlpha");
    GameObject& target = GameObject::Create("Target");
    Fader& fader = target.AddComponent<Fader>();

    EXPECT_FLOAT_EQ(Utils::DoTween("Fade", &source, &target), 0.25f);
    tw.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(fader.alpha, 1.0f);
    EXPECT_EQ(fader.finished, 1);
    EXPECT_EQ(own.updates, 0);  // played on the target, not on the source

    // No "time" value: 2 s is the answer (and the tween engine's own 1 s default runs).
    EXPECT_FLOAT_EQ(Utils::DoTween("Other", &source, nullptr), 2.0f);
    // Just over the 1 s that the tween really runs, and well short of the 2 s answered.
    tw.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(own.alpha, 0.5f);
}

TEST_F(UtilsScene, DoTweenWithNoSuchDescriptionAnswersZero) {
    GameObject& source = GameObject::Create("Source");
    source.AddComponent<engine::TweenDescription>().tweenName = "Fade";
    // An empty name is answered quietly. A name with no match and a null source each log an error,
    // which makes the count go from 0 to 2.
    EXPECT_EQ(Utils::DoTween("", &source, &source), 0.0f);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error, "tween null"), 0);
    EXPECT_EQ(Utils::DoTween("fade", &source, &source), 0.0f);  // names match exactly
    EXPECT_EQ(Utils::DoTween("Fade", nullptr, &source), 0.0f);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error, "tween null"), 2);
}
