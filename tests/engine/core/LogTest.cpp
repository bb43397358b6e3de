// The log's file: one that opens but takes no lines is said once, with the system's reason,
// and the log goes on without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

TEST(Log, AFileThatTakesNoLinesIsSaidOnceAndLetGo) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    TestWorld tw;
    ASSERT_TRUE(Log::SetFile("/dev/full"));
    Log::Info("first line");
    Log::Warning("second line");
    EXPECT_EQ(tw.log().Count(LogLevel::Error,
                             "The log file /dev/full cannot be written: No space "
                             "left on device; the log goes on without it"),
              1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "first line"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "second line"));

    // A file that takes lines is written as before.
    const auto path = tw.dataDir() / "run.log";
    ASSERT_TRUE(Log::SetFile(path.string()));
    Log::Info("kept");
    Log::SetFile("");
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "[info] kept");
    EXPECT_EQ(tw.log().Count("cannot be written"), 1);
}

}  // namespace
