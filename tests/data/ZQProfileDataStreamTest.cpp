/*
 * Checks how profile values are protected on their way into storage and verified on their way out.
 * The internal stream encrypts each value with a checksum under the device id, puts it in
 * PlayerPrefs and marks a change; Flush then saves only if that mark is set. Reading reverses this
 * and gives nothing when the text does not verify. The network stream keeps values and changes in
 * its own maps and leaves PlayerPrefs alone. The device id is cached, so the fixture clears that
 * cache whenever the id changes.
 */
#include "data/ZQProfileDataStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SystemHelper.h"
#include "data/Encryption.h"
#include "engine/crypto/Encoding.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::LogLevel;

const std::string kDevice = "8c0d5f3e-29aa-4c1b-9f7e-0123456789ab";
const std::string kDeviceKey = "8c0d5f3e29aa4c1b9f7e0123456789ab";  // as the game normalises it

class ZQProfileDataStreamTest : public ::testing::Test {
  protected:
    void SetUp() override { UseDevice(kDevice); }
    void TearDown() override { SystemHelper::ClearCache(); }
    void UseDevice(const std::string& id) {
        // Both steps are needed: with the cache left in place, the former id would still be used
        // as the key.
        engine::Files::WriteAllTextAtomic(world.dataDir() / "device-id", id);
        SystemHelper::ClearCache();
    }
    engine::TestWorld world;
};

TEST_F(ZQProfileDataStreamTest, ValuesRoundTripUnderTheDeviceId) {
    // Stops the test at once if the dashes are not stripped, since the expected texts below are
    // built with that key.
    ASSERT_EQ(SystemHelper::deviceUniqueID(), kDeviceKey);
    ZQProfileDataStream_Internal stream;
    EXPECT_EQ(stream.saveInterval(), -1);
    EXPECT_EQ(ZQProfileDataStream_Internal(5).saveInterval(), 5);
    // An empty value must come back as empty and not as the default. Commas matter because one
    // also separates the checksum from the value, and the last text covers bytes beyond ASCII.
    for (const std::string value : {"", "gold,100,gems", "Xin ch\xC3\xA0o"}) {
        stream.Set("k", value);
        EXPECT_EQ(stream.Get("k", "default"), value);
        // Only the protected form reaches the store.
        const std::string stored = engine::PlayerPrefs::GetString("k");
        // The same value and key give the same protected text each time, so the stored form can be
        // compared directly.
        EXPECT_EQ(stored, Encryption::EncryptWithChecksum(value, kDeviceKey));
    }
    EXPECT_EQ(stream.Get("never-set", "default"), "default");
    EXPECT_TRUE(world.log().Entries().empty());
}

TEST_F(ZQProfileDataStreamTest, TamperedOrForeignValuesReadAsAbsent) {
    ZQProfileDataStream_Internal stream;
    stream.Set("coins", "100");
    const std::string good = engine::PlayerPrefs::GetString("coins");

    engine::Bytes bytes = engine::Base64::Decode(good);
    bytes[3] ^= 0x01;  // first block: the checksum no longer matches
    struct Case {
        const char* what;
        std::string stored;
        bool logged;
    };
    // The other device's key departs at its 16th character, c in place of b, the last one that
    // counts.
    const Case cases[] = {
        {"altered cipher text", engine::Base64::Encode(bytes), false},
        {"edited by hand", "200", true},
        {"a checksum over another value",
         Encryption::Encrypt(Encryption::GetMD5Hash("999") + ",100", kDeviceKey), false},
        {"made on another device",
         Encryption::EncryptWithChecksum("100", "8c0d5f3e29aa4c1cffffffffffffffff"), true},
    };
    for (const Case& c : cases) {
        world.log().Clear();
        engine::PlayerPrefs::SetString("coins", c.stored);
        // A damaged value gives no value at all, not the default "0", so a caller can tell it from
        // a key that was never set.
        EXPECT_EQ(stream.Get("coins", "0"), std::nullopt) << c.what;
        EXPECT_EQ(world.log().Count(LogLevel::Info, ""), c.logged ? 1 : 0) << c.what;
    }
    // An id that differs only after its 16th character is the same key.
    engine::PlayerPrefs::SetString("coins", good);
    UseDevice("8c0d5f3e-29aa-4c1b-ffff-ffffffffffff");
    EXPECT_EQ(stream.Get("coins", "0"), "100");
}

TEST_F(ZQProfileDataStreamTest, InternalFlushSavesOnlyPendingWrites) {
    // A file store, so a save can be seen from a second connection.
    const std::string path = (world.dataDir() / "prefs.sqlite").string();
    ASSERT_TRUE(engine::PlayerPrefs::Open(path));
    // Opens a new connection on each call, so it sees what has reached the file and not what
    // PlayerPrefs still holds in memory.
    const auto savedValue = [&] {
        auto other = engine::PreferenceStore::Open(path);
        const auto v = other ? other->Get("k") : std::nullopt;
        return v ? std::get<std::string>(*v) : std::string("(none)");
    };
    ZQProfileDataStream_Internal stream;
    stream.Flush();
    EXPECT_EQ(savedValue(), "(none)");
    stream.Set("k", "v");
    EXPECT_TRUE(stream.hasChanged());
    EXPECT_EQ(savedValue(), "(none)");  // Set alone does not save
    stream.Flush();
    EXPECT_FALSE(stream.hasChanged());
    const std::string first = savedValue();
    EXPECT_EQ(first, Encryption::EncryptWithChecksum("v", kDeviceKey));
    // Without a new write a flush saves nothing, not even other pending changes.
    engine::PlayerPrefs::SetString("k", "changed elsewhere");
    // The direct write above went round the stream, so its change mark is still clear and this
    // flush does nothing.
    stream.Flush();
    EXPECT_EQ(savedValue(), first);
    // PlayerPrefs is static, so it is moved off this test's file before the world goes away.
    engine::PlayerPrefs::OpenInMemory();
}

TEST_F(ZQProfileDataStreamTest, NetworkStreamRemembersDefaultsAndChanges) {
    ZQProfileDataStream_Network stream(2.5f);
    // 2.5 has an exact binary form, so comparing floats with == holds here.
    EXPECT_EQ(stream.saveInterval(), 2.5f);
    EXPECT_EQ(stream.Get("k", "a"), "a");
    // Reading a missing key stores the default, but this does not count as a change to send.
    EXPECT_EQ(stream.rawData().at("k"), "a");
    EXPECT_TRUE(stream.dataChanged().empty());
    // The remembered plain default is no protected text: another default finds it damaged.
    world.log().Clear();
    EXPECT_EQ(stream.Get("k", "b"), std::nullopt);
    EXPECT_EQ(world.log().Count(LogLevel::Info, ""), 1);

    stream.Set("k", "value");
    stream.Set("j", "other");
    // Set replaced the plain default with protected text, so the key reads normally again.
    EXPECT_EQ(stream.Get("k", "a"), "value");
    stream.Flush();
    EXPECT_EQ(stream.dataChanged().size(), 2u);  // nothing uploads them
    // Even after Set and Flush, nothing has gone to the local store.
    EXPECT_TRUE(engine::PlayerPrefs::GetString("k").empty());
}

}  // namespace
