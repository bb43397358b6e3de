/*
 * Checks the three ways TextFileUtils moves text: plain .txt files, encrypted .data files and
 * downloads through a callback. The file tests look at the bytes on disk as well as at what is
 * read back, since the format matters to files already written. Failures are expected as false or
 * an empty optional, never as an exception. Encryption depends on cipher settings that must be
 * installed beforehand, which the fixture does for each test.
 */
#include "data/TextFileUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "CipherSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Files.h"
#include "engine/testing/LoopbackBackend.h"
#include "engine/testing/TestWorld.h"

namespace {

class TextFileUtilsTest : public ::testing::Test {
  protected:
    // Installed anew each time because one test replaces the settings with an empty object.
    void SetUp() override { cipher_test::UseSettings(); }
    void TearDown() override { engine::CredentialStore::Reset(); }
    std::filesystem::path Data(const std::string& name) const { return world.dataDir() / name; }
    engine::TestWorld world;
};

TEST_F(TextFileUtilsTest, PlainFilesRoundTripAndAMissingOneIsNothing) {
    EXPECT_EQ(TextFileUtils::ReadTextFile("never-written"), std::nullopt);
    // The first text is the longer one, so a write that failed to cut the old file would leave a
    // visible tail.
    ASSERT_TRUE(TextFileUtils::WriteTextFile("notes", "first version, longer"));
    ASSERT_TRUE(TextFileUtils::WriteTextFile("notes", "Xin ch\xC3\xA0o"));
    EXPECT_EQ(TextFileUtils::ReadTextFile("notes"), "Xin ch\xC3\xA0o");
    // UTF-8 without a byte-order mark, replacing the older file.
    EXPECT_EQ(engine::Files::ReadAllBytes(Data("notes.txt")), "Xin ch\xC3\xA0o");
    // Even the read of a file that does not exist goes unlogged.
    EXPECT_TRUE(world.log().Entries().empty());
}

TEST_F(TextFileUtilsTest, EncryptedFilesKeepTheirFirstStringOnly) {
    const std::string longer(100, 'L');
    ASSERT_TRUE(TextFileUtils::WriteBinary("save", longer));
    const auto longSize = std::filesystem::file_size(Data("save.data"));
    ASSERT_TRUE(TextFileUtils::WriteBinary("save", "short"));
    // Written over the start without cutting the file: the old tail stays, unread.
    EXPECT_EQ(std::filesystem::file_size(Data("save.data")), longSize);
    EXPECT_EQ(TextFileUtils::ReadBinary("save"), "short");

    // The file is a length-prefixed Base64 text of the cipher.
    const auto bytes = engine::Files::ReadAllBytes(Data("save.data"));
    ASSERT_TRUE(bytes);
    // The length prefix ends the string, so the leftover tail is ignored. Comparing with a second
    // Encrypt call works only because equal input gives equal output; a random start value per
    // call would break this line.
    EXPECT_EQ(engine::Files::DecodeLengthPrefixed(*bytes), TextFileUtils::Encrypt("short"));
}

// 16 bytes of cipher make 24 Base64 characters; a further block of padding would make 32 bytes and
// 44 characters.
TEST_F(TextFileUtilsTest, CipherEdges) {
    // One whole block: 24 Base64 characters, no extra padding block.
    EXPECT_EQ(TextFileUtils::Encrypt("0123456789abcdef")->size(), 24u);
    // The explicit length 14 keeps the two NULs, which a plain literal would lose. Decrypt strips
    // trailing zeros as padding, so text that really ends in NULs does not survive the round trip.
    EXPECT_EQ(TextFileUtils::Decrypt(*TextFileUtils::Encrypt(std::string("ends in NULs\0\0", 14))),
              "ends in NULs");
    EXPECT_EQ(TextFileUtils::Decrypt(*TextFileUtils::Encrypt("")), "");
}

TEST_F(TextFileUtilsTest, BadFilesAndNamesAnswerNothing) {
    EXPECT_EQ(TextFileUtils::ReadBinary("missing"), std::nullopt);
    // The prefix announces 5 bytes but 3 follow. The literal is split because "abc" would
    // otherwise be read as more hex digits of the escape.
    ASSERT_TRUE(engine::Files::WriteAllBytesAtomic(Data("garbage.data"),
                                                   "\x05"
                                                   "abc"));
    EXPECT_EQ(TextFileUtils::ReadBinary("garbage"), std::nullopt);  // cut short
    // "AAAA" is valid Base64 but decodes to 3 bytes, which is not a multiple of the 16-byte block.
    ASSERT_TRUE(engine::Files::WriteLengthPrefixedString(Data("damaged.data"), "AAAA"));
    EXPECT_EQ(TextFileUtils::ReadBinary("damaged"), std::nullopt);  // not whole blocks
    // A climb out of the data folder, an absolute path and an empty name are refused before a file
    // is touched.
    for (const char* name : {"../outside", "/etc/passwd", ""}) {
        EXPECT_FALSE(TextFileUtils::WriteTextFile(name, "x")) << name;
        EXPECT_FALSE(TextFileUtils::WriteBinary(name, "x")) << name;
        EXPECT_EQ(TextFileUtils::ReadTextFile(name), std::nullopt) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(world.dataDir().parent_path() / "outside.txt"));
}

TEST_F(TextFileUtilsTest, WithoutSettingsNothingIsWritten) {
    cipher_test::UseSettings(nlohmann::json::object());
    EXPECT_FALSE(TextFileUtils::WriteBinary("save", "x"));
    // The refusal must come before the file is opened, so not even an empty one is left.
    EXPECT_FALSE(std::filesystem::exists(Data("save.data")));
}

// A routine needs a component to run on; this one adds nothing of its own.
class Host : public engine::Behaviour {};

TEST_F(TextFileUtilsTest, ReadsATextByUrl) {
    engine::LoopbackBackend backend;
    // Replies are handed out in the order they are pushed, so the fetches below must keep the same
    // order.
    backend.Push(engine::LoopbackReply::Text("table text", 200, "text/plain"));
    backend.Push(engine::LoopbackReply::Text("missing", 404, "text/plain"));
    auto& host = world.world().CreateGameObject("Host").AddComponent<Host>();

    struct Result {
        int calls = 0;
        std::optional<std::string> error, body;
    };
    // Starts a download and steps the world until the callback has run. The callback writes into
    // the local r by reference, which holds as long as it comes before the return.
    const auto fetch = [&](const std::string& url) {
        Result r;
        host.StartRoutine(TextFileUtils::ReadFileFromUrl(
            url,
            [&r](const std::optional<std::string>& error, const std::optional<std::string>& body) {
                ++r.calls;
                r.error = error;
                r.body = body;
            }));
        // The limit uses real time because the loopback traffic does not follow the simulated
        // clock. On a timeout calls stays 0, which the checks below report.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (r.calls == 0 && std::chrono::steady_clock::now() < end) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return r;
    };

    const Result ok = fetch(backend.url() + "/Config/ConfigTip.txt");
    EXPECT_EQ(ok.calls, 1);
    EXPECT_EQ(ok.error, std::nullopt);
    EXPECT_EQ(ok.body, "table text");
    const Result notFound = fetch(backend.url() + "/Config/Missing.txt");
    EXPECT_EQ(notFound.calls, 1);
    EXPECT_EQ(notFound.error, "HTTP status 404");
    // The reply did carry a text, but with an error status the body is withheld.
    EXPECT_EQ(notFound.body, std::nullopt);
    const Result badUrl = fetch("ftp://example.invalid/x");
    EXPECT_EQ(badUrl.calls, 1);
    EXPECT_TRUE(badUrl.error);

    const auto requests = backend.Requests();
    // One request for each HTTP fetch: the 404 was not tried again.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/Config/ConfigTip.txt");
}

}  // namespace
