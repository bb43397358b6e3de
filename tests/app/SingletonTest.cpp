/*
 * Checks how four kinds of shared object come into being and go away: a component placed by hand,
 * a module found or made on demand, a plain object built on first use, and objects kept across
 * scenes by name. Small helper classes count updates and constructions, so that a duplicate or a
 * lost neighbour shows up as a number.
 */
#include <gtest/gtest.h>

#include "app/GlobalData.h"
#include "app/ManualSingletonMono.h"
#include "app/Singleton.h"
#include "app/SystemModuleSingleton.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

using engine::LogLevel;

namespace {

class SoundBox : public ManualSingletonMono<SoundBox> {};

// Shares an object with the component under test; its count shows that the object goes on being
// updated.
class Sibling : public engine::Behaviour {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};

struct Counted {
    // Shared by the whole program and never reset, so a count of one holds only while no other
    // code builds a Counted.
    static inline int made = 0;
    Counted() { ++made; }
};
class CountedSingleton : public Singleton<CountedSingleton> {
  public:
    Counted c;
};

TEST(ManualSingletonMonoTest, InstanceLogsAndAnswersEmptyUntilOneExists) {
    engine::TestWorld tw;
    // Asking whether an instance exists must stay silent, while each call to Instance without one
    // logs an error, hence the count of two.
    EXPECT_FALSE(SoundBox::IsInstanceValid());
    EXPECT_FALSE(tw.log().Contains("Khong tim thay"));
    EXPECT_FALSE(SoundBox::Instance());
    EXPECT_FALSE(SoundBox::Instance());
    EXPECT_EQ(
        tw.log().Count(
            LogLevel::Error,
            "Khong tim thay Object chua mono nay. Phai add san object nay vao scene SoundBox"),
        2);
    // An empty reference can be returned and tested freely; only reaching through it throws. This
    // call comes after the count because it asks for the instance once more.
    EXPECT_THROW((void)SoundBox::Instance()->enabled(), engine::MissingReferenceError);
}

TEST(ManualSingletonMonoTest, FirstRegistersLaterOneLosesOnlyItsComponent) {
    engine::TestWorld tw;
    auto& first = tw.world().CreateGameObject("A").AddComponent<SoundBox>();
    auto& second = tw.world().CreateGameObject("B");
    auto& sibling = second.AddComponent<Sibling>();
    // The returned reference is not kept, because the duplicate removes itself and is gone by the
    // checks below.
    second.AddComponent<SoundBox>();
    EXPECT_EQ(SoundBox::Instance().get(), &first);
    EXPECT_EQ(second.GetComponent<SoundBox>(), nullptr);
    tw.Step();
    EXPECT_EQ(sibling.updates, 1);
    EXPECT_FALSE(tw.log().Contains(LogLevel::Error, "SoundBox"));
}

TEST(ManualSingletonMonoTest, DestroyedInstanceClearsAndANewOneRegisters) {
    engine::TestWorld tw;
    auto& a = tw.world().CreateGameObject("A");
    a.AddComponent<SoundBox>();
    engine::Object::Destroy(&a);
    // Destroy takes effect during a step, so the instance is checked only after this one.
    tw.Step();
    EXPECT_FALSE(SoundBox::IsInstanceValid());
    auto& b = tw.world().CreateGameObject("B").AddComponent<SoundBox>();
    EXPECT_EQ(SoundBox::Instance().get(), &b);
}

class AudioModule : public SystemModuleSingleton<AudioModule> {
  public:
    std::vector<std::type_index> GetDependencies() override { return {}; }
    void Init() override {}
    void Shutdown() override {}
};

// Found when the scene has one, made (on an object named after it) when not, and made again
// after the one it held is gone.
TEST(SystemModuleSingletonTest, FindsOrMakesItsModule) {
    engine::TestWorld tw;
    auto& placed = engine::GameObject::Create("Placed").AddComponent<AudioModule>();
    // The placed component must be found, not joined by a new one.
    EXPECT_EQ(AudioModule::instance().get(), &placed);
    // Removes the held module at once, so the next request meets a dead reference and has to make
    // a new one.
    engine::Object::DestroyImmediate(&placed.gameObject());
    const engine::Ref<AudioModule> made = AudioModule::instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject().name(), "AudioModule");
    EXPECT_FALSE(tw.world().IsKeptAcrossScenes(made->gameObject()));
    EXPECT_EQ(AudioModule::instance(), made);
    EXPECT_EQ(tw.world().FindObjectsOfType<AudioModule>().size(), 1u);
}

TEST(SingletonTest, OneInstanceMadeOnce) {
    EXPECT_EQ(&CountedSingleton::Instance(), &CountedSingleton::Instance());
    EXPECT_EQ(Counted::made, 1);
}

TEST(GlobalDataTest, KeepsObjectsAcrossScenesUniqueByName) {
    engine::TestWorld tw;
    auto makeManager = [](const char* name) {
        auto& go = engine::GameObject::Create(name);
        go.AddComponent<GlobalData>();
        go.AddComponent<Sibling>();
        // The reference turns false when its object is destroyed, which lets the test see which of
        // two objects survived.
        return engine::Ref<engine::GameObject>(&go);
    };
    engine::SceneManager::RegisterScene("Scene_WithManager", [&] { makeManager("SceneManager"); });
    engine::SceneManager::LoadSceneImmediate("Scene_WithManager");
    auto held = engine::Ref<engine::GameObject>(engine::GameObject::Find("SceneManager"));
    engine::SceneManager::LoadSceneImmediate("Scene_WithManager");
    // The second load builds another object with the same name; the one held from the first load
    // stays and the newcomer is destroyed.
    EXPECT_TRUE(held);
    EXPECT_EQ(tw.world().FindObjectsOfType<GlobalData>().size(), 1u);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "Object [SceneManager] exists. Destroy new one"),
              1);
    // Names are compared with case, so this one counts as different and both objects stay.
    auto other = makeManager("scenemanager");
    EXPECT_TRUE(other);
    EXPECT_EQ(tw.world().FindObjectsOfType<GlobalData>().size(), 2u);
}

}  // namespace
