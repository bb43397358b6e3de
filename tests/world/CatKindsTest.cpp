// Each cat kind does its own thing, on real physics with its authored animator: a table of
// kinds, each released at mid-height and watched frame by frame.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/world/AnimalFixture.h"
#include "world/animals/CatHandler.h"
#include "world/animals/cats/Meo_HenXuiHandler.h"

namespace animaltest {
namespace {

struct Sample {
    engine::Vector3 at;
    bool inPlay = false;
    bool running = false;
};

// What one cat did, one sample a frame.
struct Trace {
    std::vector<Sample> samples;
    static constexpr double kDt = 1.0 / 60.0;

    // The first frame it was running (-1: never).
    int Landed() const {
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (samples[i].running) return static_cast<int>(i);
        return -1;
    }
    int Frames(double seconds) const { return static_cast<int>(seconds / kDt); }
    const Sample& At(int frame) const {
        return samples[std::min<std::size_t>(static_cast<std::size_t>(std::max(frame, 0)),
                                             samples.size() - 1)];
    }
    // Horizontal distance covered from `from` over `seconds`.
    float Walked(int from, double seconds) const {
        return std::abs(At(from + Frames(seconds)).at.x - At(from).at.x);
    }
    float MaxY(int from, int to) const {
        float m = -1e9f;
        for (int i = from; i < to && i < static_cast<int>(samples.size()); ++i)
            if (samples[static_cast<std::size_t>(i)].inPlay)
                m = std::max(m, samples[static_cast<std::size_t>(i)].at.y);
        return m;
    }
    bool GoneBy(double seconds) const { return !At(Frames(seconds)).inPlay; }
};

struct KindCase {
    std::string name;
    double watch;  // seconds
    std::function<void(const Trace&, const CatHandler&)> check;
};

// Standing on the floor: the body's centre just above the floor line.
constexpr float kStandY = assets::kFloorY + 0.55f;

const std::vector<KindCase>& Cases() {
    static const std::vector<KindCase> cases = {
        {"MeoXanh", 6,
         [](const Trace& t, const CatHandler&) {
             const int l = t.Landed();
             EXPECT_NEAR(t.Walked(l + 10, 1), 1.0f, 0.25f);  // a walker at one unit a second
             EXPECT_NEAR(t.At(l + 10).at.y, kStandY, 0.4f);
         }},
        {"MeoDom", 6,
         [](const Trace& t, const CatHandler&) {
             EXPECT_NEAR(t.Walked(t.Landed() + 10, 1), 1.0f, 0.25f);
         }},
        {"MeoHotHoang", 4,
         [](const Trace& t, const CatHandler&) {
             EXPECT_GT(t.Walked(t.Landed() + 10, 1), 2.0f);  // startled: runs
         }},
        {"MeoLoXo", 6,
         [](const Trace& t, const CatHandler&) {
             const int l = t.Landed();
             // Bounces well clear of the floor and comes down again.
             EXPECT_GT(t.MaxY(l, l + t.Frames(2)) - kStandY, 0.5f);
             EXPECT_GT(t.Walked(l, 3), 0.5f);
             EXPECT_NEAR(t.At(l + t.Frames(0.95)).at.y, kStandY, 0.5f);
         }},
        {"MeoTrang", 6,
         [](const Trace& t, const CatHandler&) {
             const int l = t.Landed();
             EXPECT_GT(t.MaxY(l, l + t.Frames(2)) - kStandY, 1.5f);  // flies its loop
             const engine::Vector3 a = t.At(l + 2).at, b = t.At(l + 2 + t.Frames(2)).at;
             EXPECT_LT((a - b).magnitude(), 0.3f);  // lap after lap
         }},
        {"MeoDieu", 7,
         [](const Trace& t, const CatHandler&) {
             // Hovers where the bottle broke for two seconds, then falls and stands.
             EXPECT_NEAR(t.At(t.Frames(1.5)).at.y, t.At(0).at.y, 0.3f);
             const int l = t.Landed();
             ASSERT_GT(l, t.Frames(2));
             EXPECT_LT(t.Walked(l + 10, 1), 0.3f);
             EXPECT_NEAR(t.At(l + 10).at.y, kStandY, 0.4f);
         }},
        {"MeoHenXui", 10,
         [](const Trace& t, const CatHandler&) {
             EXPECT_GT(t.Walked(t.Landed() + 10, 1), 0.6f);
             EXPECT_TRUE(t.GoneBy(9.5));  // red or black, then it leaves
         }},
        {"MeoTenLua", 9,
         [](const Trace& t, const CatHandler&) {
             const int l = t.Landed();
             // Its heading is a random turn, so it may leave sideways: only the distance counts.
             float far = 0.0f;
             for (int i = l; i < l + t.Frames(4); ++i)
                 if (t.At(i).inPlay) far = std::max(far, (t.At(i).at - t.At(l).at).magnitude());
             EXPECT_GT(far, 3.0f);  // flies off
             EXPECT_TRUE(t.GoneBy(8.5));
         }},
        {"MeoTruiLong", 7,
         [](const Trace& t, const CatHandler&) {
             const int l = t.Landed();
             EXPECT_GT(t.Walked(l + 5, 3), 1.0f);  // step by step
             EXPECT_NEAR(t.At(l + t.Frames(3)).at.y, kStandY, 0.4f);
         }},
        {"MeoCu", 5,
         [](const Trace& t, const CatHandler&) {
             EXPECT_NEAR(t.Walked(t.Landed() + 10, 1), 1.2f, 0.3f);
         }},
        {"MeoEmBe", 5,
         [](const Trace& t, const CatHandler&) {
             EXPECT_NEAR(t.Walked(t.Landed() + 10, 1), 1.2f, 0.3f);
         }},
        {"MeoGau", 5,
         [](const Trace& t, const CatHandler&) {
             EXPECT_NEAR(t.Walked(t.Landed() + 10, 1), 1.2f, 0.3f);
         }},
    };
    return cases;
}

class CatKindsTest : public AnimalFixture {};

TEST_F(CatKindsTest, EachKindDoesItsOwnThing) {
    Play(1);
    for (const KindCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const bool henBefore = Meo_HenXuiHandler::isHen;
        auto* cat = Release<CatHandler>(c.name, {0, -3, 0});
        ASSERT_TRUE(cat);
        Trace trace;
        for (int i = 0; i < static_cast<int>(c.watch / Trace::kDt); ++i) {
            trace.samples.push_back({cat->transform().position(), cat->InPlay(),
                                     cat->InPlay() && !cat->falling && !cat->bLock});
            tw.Step(1, Trace::kDt);
        }
        const int landed = trace.Landed();
        ASSERT_GE(landed, 0) << "never ran";
        if (c.name != "MeoDieu") {
            EXPECT_LT(landed, trace.Frames(3)) << "landed late";
        }
        c.check(trace, *cat);
        if (c.name == "MeoHenXui") {
            EXPECT_NE(Meo_HenXuiHandler::isHen, henBefore);
        }
        cat->OnDespawn();
    }
}

}  // namespace
}  // namespace animaltest
