/*
 * Checks that an override decides the reported reachability for each enum value, and that clearing
 * it with nullopt brings back the device's own reading, taken first for that comparison.
 */
#include "engine/services/Reachability.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ReachabilityTest, OverrideWinsUntilCleared) {
    const NetworkReachability device = Reachability::InternetReachability();
    for (const auto v : EnumValues<NetworkReachability>()) {
        Reachability::SetOverride(v);
        EXPECT_EQ(Reachability::InternetReachability(), v);
        EXPECT_EQ(Reachability::IsReachable(), v != NetworkReachability::NotReachable);
    }
    Reachability::SetOverride(std::nullopt);
    EXPECT_EQ(Reachability::InternetReachability(), device);
}

}  // namespace
}  // namespace engine
