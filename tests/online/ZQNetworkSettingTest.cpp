/*
 * Checks how the network settings form the server URL, load from their resource and read JSON. The
 * loaded settings are shared by the whole process, so the resource test calls Unload before each
 * load it wants to observe and again at the end. Parsing works member by member: a bad value is
 * logged as a warning and leaves that member's default, while the others are still applied.
 */
#include "online/rest/ZQNetworkSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/testing/TestWorld.h"

using engine::LogLevel;
using ZQFramework::HttpClient::ZQNetworkSetting;

namespace {

TEST(ZQNetworkSettingTest, ApiServerFromItsParts) {
    struct Case {
        const char* host;
        int port;
        const char* version;
        bool secure;
        const char* url;
    };
    // An empty version adds no path segment, and the port is written even when it is the usual 443
    // for https. Both URLs end in a slash.
    const Case cases[] = {{"h", 8080, "", false, "http://h:8080/"},
                          {"api.example.org", 443, "v2", true, "https://api.example.org:443/v2/"}};
    for (const Case& c : cases) {
        ZQNetworkSetting s;
        s.apiHost = c.host;
        s.apiPort = c.port;
        s.apiVersion = c.version;
        s.apiIsSecure = c.secure;
        EXPECT_EQ(s.ServerOf(), c.url);
    }
}

TEST(ZQNetworkSettingTest, TheSettingsResourceIsLoadedOnceOrEmptyWhenMissing) {
    engine::TestWorld tw;
    // Settings left by an earlier test in the same process would otherwise be returned without a
    // load.
    ZQNetworkSetting::Unload();
    EXPECT_EQ(ZQNetworkSetting::Instance().apiEnv, ZQNetworkSetting::EnvironmentMode::LOCAL);
    EXPECT_EQ(ZQNetworkSetting::ApiServer(), "http://127.0.0.1:8080/");
    EXPECT_FALSE(tw.log().Contains(LogLevel::Error, "here"));

    // Without this second Unload the cached settings would hide the change of resource root.
    ZQNetworkSetting::Unload();
    engine::Paths::SetResourceRoot(tw.dataDir());  // no resource there
    // This is the URL of default settings: no host, port 0, no version and not secure.
    EXPECT_EQ(ZQNetworkSetting::ApiServer(), "http://:0/");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "here"));
    // The empty settings are dropped and the root restored, so later tests load the real resource
    // again.
    ZQNetworkSetting::Unload();
    engine::Paths::ResetToDefaults();
}

TEST(ZQNetworkSettingTest, IllTypedMembersKeepTheirDefaults) {
    engine::TestWorld tw;
    // Three of the four members are bad. The text "80" is not converted to a number, and
    // apiIsSecure still applies after the failures before it.
    const auto s = ZQNetworkSetting::FromJson(
        R"({"apiEnv":"MOON","apiHost":7,"apiPort":"80","apiIsSecure":true})");
    EXPECT_EQ(s.apiEnv, ZQNetworkSetting::EnvironmentMode::NONE);
    EXPECT_EQ(s.apiHost, "");
    EXPECT_EQ(s.apiPort, 0);
    EXPECT_TRUE(s.apiIsSecure);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "ZQNetworkSettings:"), 3);
    // One line a member, in the members' order.
    std::vector<std::string> lines;
    // Other warnings are filtered out, so the comparison covers just the settings' own lines and
    // their order.
    for (const std::string& m : tw.log().Messages(LogLevel::Warning))
        if (m.starts_with("ZQNetworkSettings:")) lines.push_back(m);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ZQNetworkSettings: unknown apiEnv MOON",
                         "ZQNetworkSettings: member apiHost has the wrong type; ignored",
                         "ZQNetworkSettings: member apiPort has the wrong type; ignored"}));
}

// A port is a whole number from 1 to 65535; any other keeps the default, said with the file.
TEST(ZQNetworkSettingTest, APortOutsideItsRangeIsRefused) {
    engine::TestWorld tw;
    // A read of 0 marks a refusal, which is unambiguous because 0 is not a valid port. 8080.0 is
    // accepted as a whole number; the last two are the 64-bit extremes, which do not fit an int.
    const struct {
        const char* port;
        int read;
    } cases[] = {{"1e10", 0},
                 {"-1", 0},
                 {"0", 0},
                 {"65536", 0},
                 {"80.5", 0},
                 {"true", 0},
                 {"1", 1},
                 {"65535", 65535},
                 {"8080.0", 8080},
                 {"18446744073709551615", 0},
                 {"-9223372036854775808", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        // Clearing the log makes the warning count below belong to this case alone.
        tw.log().Clear();
        const auto s =
            ZQNetworkSetting::FromJson(std::string(R"({"apiHost":"h","apiPort":)") + c.port + "}");
        EXPECT_EQ(s.apiPort, c.read);
        EXPECT_EQ(s.apiHost, "h");
        // The prefix matches both the wrong-type warning, as for true, and the out-of-range one.
        EXPECT_EQ(tw.log().Count(LogLevel::Warning, "ZQNetworkSettings: member apiPort"),
                  c.read == 0 ? 1 : 0);
    }
    EXPECT_EQ(ZQNetworkSetting::FromJson(R"({"apiPort":1e10})").apiPort, 0);
    EXPECT_TRUE(
        tw.log().Contains(LogLevel::Warning,
                          "ZQNetworkSettings: member apiPort 10000000000.0 is not a port (a whole "
                          "number from 1 to 65535); ignored"));
}

}  // namespace
