/*
 * Tests a registry that maps keys to shared objects and also groups them by their concrete class.
 * Adding and removing pass through overridable hooks, and the first of these can refuse an object.
 * Class queries rely on reflection data, so the fixture registers the test classes before a test
 * body runs. The tests check that lookups by key and by class agree after failures, replacements
 * and clearing, and that objects made by the registry itself follow the same path as added ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "framework/ObjectManager.h"

using namespace GFramework;

namespace {

struct Thing {
    // The virtual destructor makes the class polymorphic, so typeid(*t) and dynamic casts see the
    // real class behind a Thing pointer.
    virtual ~Thing() = default;
    std::string label;
};
// Deliberately absent from the registration below: Bird inherits it in C++, but class queries do
// not find birds through it.
struct IFlying {
    virtual ~IFlying() = default;
};
struct Bird : Thing, IFlying {
    Bird() = default;
    // Used when creating with parameters; it has to be registered with the same argument types.
    Bird(std::string l, int w) : wings(w) { label = std::move(l); }
    int wings = 2;
};
struct Stone : Thing {};
struct NotAThing {};

void RegisterTypes() {
    // The Base links let a query for Thing reach Bird and Stone. NotAThing has none, which makes
    // it a valid class name that the registry must still reject.
    engine::Reflect<Thing>("Thing", "Tests.Thing");
    engine::Reflect<Bird>("Bird", "Tests.Bird").Base<Thing>().Constructor<std::string, int>();
    engine::Reflect<Stone>("Stone", "Tests.Stone").Base<Thing>();
    engine::Reflect<NotAThing>("NotAThing", "Tests.NotAThing");
}

using Registry = ObjectManager<std::string, Thing>;

// Records the hooks and vetoes keys that start with "no".
class Watched : public Registry {
  public:
    std::vector<std::string> calls;
    bool reAddOnRemove = false;

  protected:
    bool OnObjectPreAdd(const std::string& key, const ObjectPtr&, const std::any& data) override {
        calls.push_back("pre+" + key + (data.has_value() ? "(data)" : ""));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; false refuses the object.
        return key.rfind("no", 0) != 0;
    }
    void OnObjectPostAdd(const std::string& key, const ObjectPtr&, const std::any&) override {
        calls.push_back("post+" + key);
    }
    void OnObjectPreRemove(const std::string& key, const ObjectPtr&) override {
        calls.push_back("pre-" + key);
    }
    void OnObjectPostRemove(const std::string& key, const ObjectPtr&) override {
        calls.push_back("post-" + key);
        // Changes the registry in the middle of a removal. The variant without callbacks keeps the
        // call log unchanged.
        if (reAddOnRemove && key == "a") AddWithoutCallback("late", std::make_shared<Stone>());
    }
};

class ObjectManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTypes(); }
};

// Copies a range into a vector so that its size and order can be checked by index.
template <typename Range>
std::vector<std::shared_ptr<Thing>> Collect(Range&& r) {
    std::vector<std::shared_ptr<Thing>> out;
    for (auto&& x : r)
        out.push_back(x);
    return out;
}

}  // namespace

TEST_F(ObjectManagerTest, EmptyRegistry) {
    Watched reg;
    EXPECT_EQ(reg.count(), 0u);
    EXPECT_EQ(reg.GetObjectOfType(typeid(Thing)), nullptr);
    EXPECT_EQ(reg.SearchObject([](const auto&) { return true; }), nullptr);
    // Clearing an empty registry must not trigger a hook.
    reg.Clear();
    EXPECT_TRUE(reg.calls.empty());
    reg.Remove("missing");
    EXPECT_EQ(reg.Find("missing", typeid(Thing)), nullptr);
}

TEST_F(ObjectManagerTest, ClassQueriesFollowClassInheritanceOnly) {
    Registry reg;
    auto bird = std::make_shared<Bird>();
    reg.Add("k", bird);
    EXPECT_EQ(reg.CountByType<Thing>(), 1u);
    EXPECT_EQ(reg.CountByType(typeid(Bird)), 1u);
    EXPECT_EQ(reg.CountByType<IFlying>(), 0u);
    // Passing a type_index asks for the exact class, so a Bird is not found as a Thing. The
    // template form below accepts a base class as well.
    EXPECT_EQ(reg.Find("k", typeid(Thing)), nullptr);
    EXPECT_EQ(reg.Find("k", typeid(Bird)), bird);
    EXPECT_EQ(reg.Find<Thing>("k"), bird);
    EXPECT_EQ(reg.Find<Bird>("k"), bird);
    EXPECT_EQ(reg.Find<Stone>("k"), nullptr);
    EXPECT_EQ(reg.GetObjectOfType<IFlying>(), nullptr);
    EXPECT_EQ(reg.GetObjectOfType<Bird>(), bird);

    reg.Add("s", std::make_shared<Stone>());
    reg.Add("b2", std::make_shared<Bird>());
    // Bucket after bucket, in the order their classes were first seen.
    auto all = Collect(reg.GetObjectsOfType(typeid(Thing)));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], bird);
    EXPECT_EQ(all[1], reg.Find("b2"));
    EXPECT_EQ(all[2], reg.Find("s"));
    EXPECT_EQ(Collect(reg.GetAllObjects()),
              (std::vector<std::shared_ptr<Thing>>{bird, reg.Find("s"), reg.Find("b2")}));

    bird->wings = 4;
    // The predicate receives pointers already cast to Bird; "b2" still has the default two wings.
    auto fourWings =
        reg.SearchObject<Bird>([](const std::shared_ptr<Bird>& b) { return b->wings == 4; });
    EXPECT_EQ(fourWings, bird);
    int stones = 0;
    for (const auto& t :
         reg.SearchObjects([](const auto& t) { return typeid(*t) == typeid(Stone); })) {
        EXPECT_NE(t, nullptr);
        ++stones;
    }
    EXPECT_EQ(stones, 1);
}

TEST_F(ObjectManagerTest, DuplicatesNullsAndMovingBuckets) {
    Registry reg;
    auto first = std::make_shared<Stone>();
    reg.Add("k", first);
    // A duplicate key is refused before anything changes: the old object stays, and no Bird is
    // left counted in the class group.
    EXPECT_THROW(reg.Add("k", std::make_shared<Bird>()), std::invalid_argument);
    EXPECT_EQ(reg.Find("k"), first);
    EXPECT_EQ(reg.CountByType<Bird>(), 0u);
    EXPECT_THROW(reg.Add("n", nullptr), NullArgumentError);
    EXPECT_FALSE(reg.Contains("n"));

    // Reusing a key for another class must move it between groups, or the Stone count would remain
    // 1.
    reg.Remove("k");
    reg.Add("k", std::make_shared<Bird>());
    EXPECT_EQ(reg.CountByType<Stone>(), 0u);
    EXPECT_EQ(reg.CountByType<Bird>(), 1u);
    EXPECT_EQ(reg.count(), 1u);
    reg.RemoveWithoutCallback("k");
    EXPECT_EQ(reg.count(), 0u);
}

TEST_F(ObjectManagerTest, HooksVetoAndClearOrder) {
    Watched reg;
    // A veto is reported as false here and as a null pointer by Instantiate; the post-add hook is
    // not called.
    EXPECT_FALSE(reg.Add("no1", std::make_shared<Stone>()));
    EXPECT_EQ(reg.Instantiate<Bird>("no2"), nullptr);
    EXPECT_EQ(reg.count(), 0u);
    EXPECT_EQ(reg.calls, (std::vector<std::string>{"pre+no1", "pre+no2"}));

    reg.calls.clear();
    // The extra value is handed to the hooks, where it appears in the log as "(data)".
    reg.Add("a", std::make_shared<Stone>(), std::string("payload"));
    reg.AddWithoutCallback("b", std::make_shared<Stone>());
    reg.RemoveWithoutCallback("b");
    reg.Add("c", std::make_shared<Stone>());
    reg.reAddOnRemove = true;
    // Objects are removed one by one with both hooks, in the order they were added, and only those
    // present when clearing began.
    reg.Clear();
    EXPECT_EQ(reg.calls, (std::vector<std::string>{"pre+a(data)", "post+a", "pre+c", "post+c",
                                                   "pre-a", "post-a", "pre-c", "post-c"}));
    EXPECT_TRUE(reg.Contains("late"));  // registered by a hook during Clear: stays
}

TEST_F(ObjectManagerTest, Creation) {
    Registry reg;
    auto byName = reg.Instantiate("n", std::string("Tests.Bird"));
    EXPECT_EQ(reg.Find<Bird>("n"), byName);
    EXPECT_THROW(reg.Instantiate("x", std::string("Bird")), NullArgumentError);  // full names only
    // The name is known but its class is not a Thing, so the failure is a bad cast and not a
    // missing class.
    EXPECT_THROW(reg.Instantiate("x", std::string("Tests.NotAThing")), std::bad_cast);
    EXPECT_THROW(reg.Instantiate("x", std::type_index(typeid(NotAThing))), NullArgumentError);
    // A failed creation must not leave its key behind.
    EXPECT_FALSE(reg.Contains("x"));

    auto byType = reg.Instantiate("t", std::type_index(typeid(Stone)));
    EXPECT_EQ(reg.Find("t", typeid(Stone)), byType);

    // The values are matched to the registered two-argument constructor; a single value, as tried
    // below, fits none and throws.
    auto withParams = reg.InstantiateWithParams("p", typeid(Bird), {"tit", 3});
    EXPECT_EQ(withParams->label, "tit");
    EXPECT_EQ(std::dynamic_pointer_cast<Bird>(withParams)->wings, 3);
    EXPECT_THROW(reg.InstantiateWithParams("q", typeid(Bird), {"tit"}), std::invalid_argument);
    auto typed = reg.InstantiateWithParams<Bird>("p2", {"wren", 1});
    EXPECT_EQ(typed->wings, 1);

    int made = 0;
    auto custom = reg.InstantiateWithCustomCreator<Stone>("c", [&] {
        ++made;
        return std::make_shared<Stone>();
    });
    EXPECT_EQ(made, 1);
    EXPECT_EQ(reg.Find("c"), custom);
    // A custom creator gives no exemption from the duplicate key rule: "c" is already taken.
    EXPECT_THROW(reg.InstantiateWithCustomCreator("c", [] { return std::make_shared<Stone>(); }),
                 std::invalid_argument);
}

namespace {
// The class passes itself as the first template argument, so instance() returns the derived type.
class Things : public ObjectManagerSingleton<Things, int, Thing> {};
}  // namespace

TEST_F(ObjectManagerTest, SingletonIsOneInstance) {
    // The instance outlives the test, so key 1 stays taken for the rest of the run.
    Things::instance().Add(1, std::make_shared<Stone>());
    EXPECT_EQ(&Things::instance(), &Things::instance());
    EXPECT_TRUE(Things::instance().Contains(1));
}
