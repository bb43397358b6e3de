/*
 * Checks where secrets are looked up and how they are saved and reported. A lookup tries an
 * environment variable first and then the settings file, which is read on first use and kept until
 * Reset. Each test therefore points the data path at its own folder and resets the store, and
 * teardown removes the variable and restores the paths. Further tests check that warnings do not
 * reveal values and that saving narrows the file's permissions.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

class CredentialStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Paths::SetPersistentDataPath(dir.path());
        CredentialStore::Reset();
    }
    void TearDown() override {
        ::unsetenv("TAVIMOR_SECRET_ENCRYPTKEY");
        CredentialStore::Reset();
        Paths::ResetToDefaults();
    }
    // A failed assertion here leaves only this helper, not the calling test.
    void WriteSettings(const std::string& json) {
        ASSERT_TRUE(Files::WriteAllTextAtomic(CredentialStore::DefaultFile(), json));
    }
    TempDir dir;
};

TEST_F(CredentialStoreTest, TheSettingsFileGivesSecretsAndTheEnvironmentWins) {
    WriteSettings(R"({"EncryptKey": "file-key-16chars", "EncryptIV": "file-iv-16-chars"})");
    EXPECT_EQ(CredentialStore::Get("EncryptKey"), "file-key-16chars");
    EXPECT_EQ(CredentialStore::Get("EncryptIV"), "file-iv-16-chars");
    // A name found in neither place gives no value.
    EXPECT_FALSE(CredentialStore::Get("HashKey"));

    ::setenv("TAVIMOR_SECRET_ENCRYPTKEY", "env-key", 1);
    EXPECT_EQ(CredentialStore::Get("EncryptKey"), "env-key");
    ::setenv("TAVIMOR_SECRET_ENCRYPTKEY", "", 1);  // empty counts as unset
    EXPECT_EQ(CredentialStore::Get("EncryptKey"), "file-key-16chars");
}

TEST_F(CredentialStoreTest, EnvironmentNamesAreUpperCaseWithUnderscores) {
    EXPECT_EQ(CredentialStore::EnvironmentName("EncryptKey"), "TAVIMOR_SECRET_ENCRYPTKEY");
    EXPECT_EQ(CredentialStore::EnvironmentName("text.PasswordHash"),
              "TAVIMOR_SECRET_TEXT_PASSWORDHASH");
    // é is two bytes and the hyphen one, giving three underscores after the one that ends the
    // prefix.
    EXPECT_EQ(CredentialStore::EnvironmentName("é-1"), "TAVIMOR_SECRET____1");  // one per byte
}

TEST_F(CredentialStoreTest, BadSettingsAreReportedWithoutTheirValues) {
    struct Case {
        const char* what;
        std::string json;
        bool loads;
        const char* warning;
    };
    // The first three files are rejected whole. In the last one only the member that is not a text
    // is skipped, so Load still succeeds.
    const Case cases[] = {
        {"not JSON", R"({"EncryptKey": "s3cr3t-value)", false, "not valid JSON"},
        {"not an object", R"(["s3cr3t-value"])", false, "not a JSON object"},
        {"a number beyond range", R"({"EncryptKey": "s3cr3t-value", "Big": 1e400})", false,
         "not valid JSON (a value out of range)"},
        {"not a text", R"({"EncryptKey": ["s3cr3t-value"], "HashKey": "h"})", true, "not a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSettings(c.json);
        // Created after the file is written and new for each case, so it holds only what this load
        // says.
        LogCapture log;
        EXPECT_EQ(CredentialStore::Load(CredentialStore::DefaultFile()), c.loads);
        EXPECT_FALSE(CredentialStore::Get("EncryptKey"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        // The warning has to name the file, while the next check makes sure that no part of the
        // value is quoted.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, CredentialStore::DefaultFile().string()));
        EXPECT_FALSE(log.Contains("s3cr3t"));
        // Read on first use, not only through Load: nothing escapes.
        CredentialStore::Reset();
        EXPECT_NO_THROW(CredentialStore::Get("EncryptKey"));
    }
    // The loop ended with Reset and a lookup, so this value comes from that second, implicit read.
    EXPECT_EQ(CredentialStore::Get("HashKey"), "h");  // the good member of the last file
}

TEST_F(CredentialStoreTest, NoSettingsFileMeansNoSecretsAndNoComplaint) {
    LogCapture log;
    EXPECT_FALSE(CredentialStore::Get("EncryptKey"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(CredentialStoreTest, SetSavesTheFileForTheUserOnlyAndKeepsOtherSecrets) {
    WriteSettings(R"({"EncryptKey": "file-key-16chars"})");
    ::chmod(CredentialStore::DefaultFile().c_str(), 0644);
    // The file is readable by others at this point, so the 0600 below shows that Set tightens the
    // mode of an existing file.
    ASSERT_TRUE(CredentialStore::Set("ApiToken", "t-1"));
    EXPECT_EQ(CredentialStore::Get("ApiToken"), "t-1");

    struct stat st {};
    ASSERT_EQ(::stat(CredentialStore::DefaultFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    CredentialStore::Reset();  // read back from the file
    EXPECT_EQ(CredentialStore::Get("ApiToken"), "t-1");
    // Set rewrote the file with the new member added, and the earlier one is still there.
    EXPECT_EQ(CredentialStore::Get("EncryptKey"), "file-key-16chars");
    ASSERT_TRUE(CredentialStore::Set("ApiToken", ""));
    CredentialStore::Reset();
    EXPECT_EQ(CredentialStore::Get("ApiToken"), "");
}

}  // namespace
