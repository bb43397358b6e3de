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
    ZQNetworkSetting::Unload();
    EXPECT_EQ(ZQNetworkSetting::Instance().apiEnv, ZQNetworkSetting::EnvironmentMode::LOCAL);
    EXPECT_EQ(ZQNetworkSetting::ApiServer(), "http://127.0.0.1:8080/");
    EXPECT_FALSE(tw.log().Contains(LogLevel::Error, "here"));

    ZQNetworkSetting::Unload();
    engine::Paths::SetResourceRoot(tw.dataDir());  // no resource there
    EXPECT_EQ(ZQNetworkSetting::ApiServer(), "http://:0/");
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "here"));
    ZQNetworkSetting::Unload();
    engine::Paths::ResetToDefaults();
}

TEST(ZQNetworkSettingTest, IllTypedMembersKeepTheirDefaults) {
    engine::TestWorld tw;
    const auto s = ZQNetworkSetting::FromJson(
        R"({"apiEnv":"MOON","apiHost":7,"apiPort":"80","apiIsSecure":true})");
    EXPECT_EQ(s.apiEnv, ZQNetworkSetting::EnvironmentMode::NONE);
    EXPECT_EQ(s.apiHost, "");
    EXPECT_EQ(s.apiPort, 0);
    EXPECT_TRUE(s.apiIsSecure);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "ZQNetworkSettings:"), 3);
    // One line a member, in the members' order.
    std::vector<std::string> lines;
    for (const std::string& m : tw.log().Messages(LogLevel::Warning))
        if (m.starts_with("ZQNetworkSettings:")) lines.push_back(m);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "ZQNetworkSettings: unknown apiEnv MOON",
                         "ZQNetworkSettings: member apiHost has the wrong type; ignored",
                         "ZQNetworkSettings: member apiPort has the wrong type; ignored"}));
}

}  // namespace
