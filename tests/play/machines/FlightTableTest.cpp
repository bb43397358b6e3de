// Over every level of the shipped tables, with a fixed seed: the first 20 bottles each rise
// into the play camera's view and leave it again within 10 s of their launch.
#include <map>
#include <sstream>

#include "tests/play/machines/MachineFixture.h"
#include "world/animals/DogHandler.h"

namespace machines_test {
namespace {

struct Flight {
    double launched = 0;
    bool seen = false;  // reached the view
    double left = -1;   // when it left the view (or the field) after being seen
    std::string what;
};

// Flies a level's machines until its first `count` bottles have each flown out or run 10 s.
std::vector<Flight> FlyLevel(const ConfigLevelRecord& level, std::size_t count) {
    Field f(1000 + static_cast<std::uint64_t>(level.level));
    DogHandler::maxDog = level.maxDog;
    DogHandler::dogList.clear();
    f.machines->InitBottles(level.GetBottles());
    f.machines->InitEffect(level.GetEffects());
    f.machines->InitPatterns(level.GetPattern());
    f.machines->StartAllMachine();

    std::vector<Flight> flights;
    std::map<const BottleHanlder*, std::size_t> flying;  // active bottle to its flight
    double t = 0;
    auto done = [&] {
        if (flights.size() < count) return false;
        for (std::size_t i = 0; i < count; ++i)
            if (flights[i].left < 0 && t - flights[i].launched < 10) return false;
        return true;
    };
    while (!done() && t < 240) {
        f.tw.Step();
        t += 1.0 / 60;
        std::map<const BottleHanlder*, std::size_t> now;
        for (const BottleHanlder* b : f.Bottles()) {
            auto it = flying.find(b);
            std::size_t i = 0;
            if (it == flying.end()) {
                i = flights.size();
                flights.push_back({t, false, -1, b->id});
            } else {
                i = it->second;
            }
            now[b] = i;
            Flight& fl = flights[i];
            const engine::Vector3 p = b->transform().position();
            const bool inView = LaunchPhysics::InView(p.x, p.y);
            if (inView) fl.seen = true;
            if (fl.seen && !inView && fl.left < 0) fl.left = t;
        }
        for (const auto& [b, i] : flying)
            if (!now.count(b) && flights[i].left < 0) flights[i].left = t;  // back in the pool
        flying = std::move(now);
    }
    flights.resize(std::min(flights.size(), count));
    return flights;
}

TEST(FlightTableTest, EveryLevelsFirstBottlesRiseIntoViewAndFallOut) {
    std::vector<ConfigLevelRecord> levels;
    {
        Field reader;
        auto& table = ZQConfigManager::configLevel;
        ZQConfigManager::LoadFileConfig(table, {"Config/ConfigLevel"});
        ASSERT_TRUE(table && table->HasData());
        levels.assign(table->Records().begin(), table->Records().end());
    }
    ASSERT_GE(levels.size(), 30u);
    for (const ConfigLevelRecord& level : levels) {
        const auto flights = FlyLevel(level, 20);
        ASSERT_EQ(flights.size(), 20u) << "level " << level.level << " fires too few bottles";
        for (std::size_t i = 0; i < flights.size(); ++i) {
            const Flight& fl = flights[i];
            EXPECT_TRUE(fl.seen) << "level " << level.level << " bottle " << i << " " << fl.what
                                 << " never reaches the view";
            EXPECT_TRUE(fl.left >= 0 && fl.left - fl.launched <= 10)
                << "level " << level.level << " bottle " << i << " " << fl.what << " stays in view "
                << (fl.left < 0 ? -1 : fl.left - fl.launched) << " s";
        }
    }
    DogHandler::maxDog = 1;
}

}  // namespace
}  // namespace machines_test
