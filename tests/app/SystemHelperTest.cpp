/*
 * Checks that the device id is the platform identifier without its dashes, that it stays cached
 * for the process, and that it becomes "Default" when the data folder cannot be used. The cache
 * outlives a single test, so both tests clear it before their first read and again at the end.
 */
#include "app/SystemHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Paths.h"
#include "engine/services/DeviceInfo.h"
#include "engine/testing/TestWorld.h"

namespace fs = std::filesystem;

TEST(SystemHelper, IdIsMadeOnceNormalisedAndKept) {
    engine::TestWorld tw;
    SystemHelper::ClearCache();
    const auto platform = engine::DeviceInfo::DeviceUniqueIdentifier();
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->size(), 36u);
    EXPECT_EQ(engine::DeviceInfo::DeviceUniqueIdentifier(), platform);  // kept in the data folder

    const std::string id = SystemHelper::deviceUniqueID();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    std::string dashed = *platform;
    // Taking the 4 dashes out of 36 characters leaves the 32 checked above.
    std::erase(dashed, '-');
    EXPECT_EQ(id, dashed);

    // Cached: a new platform id does not change it during the process.
    fs::remove(tw.dataDir() / "device-id");
    EXPECT_EQ(SystemHelper::deviceUniqueID(), id);
    SystemHelper::ClearCache();
}

TEST(SystemHelper, NormalisesAStoredIdAndFallsBackToDefault) {
    engine::TestWorld tw;
    SystemHelper::ClearCache();
    std::ofstream(tw.dataDir() / "device-id") << "0a1b2c3d-4e5f-4a7b-8c9d-0e1f2a3b4c5d\n";
    EXPECT_EQ(SystemHelper::deviceUniqueID(), "0a1b2c3d4e5f4a7b8c9d0e1f2a3b4c5d");

    // Without this the id read above would be answered from the cache and the fallback would not
    // be reached.
    SystemHelper::ClearCache();
    // A data folder under a plain file can be neither read nor written.
    const fs::path blocker = tw.dataDir() / "blocker";
    std::ofstream(blocker) << "x";
    engine::Paths::SetPersistentDataPath(blocker / "data");
    EXPECT_EQ(SystemHelper::deviceUniqueID(), "Default");
    EXPECT_EQ(SystemHelper::deviceUniqueID(), "Default");
    SystemHelper::ClearCache();
}
