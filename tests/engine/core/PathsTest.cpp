/*
 * Checks where Paths puts the data folder when only the temporary folder is left to hold it, and
 * that the folder is closed to other users. The fixture makes a fresh temporary folder, points
 * TMPDIR at it, clears the other variables and resets Paths, so each test starts from its first
 * lookup. ScopedEnv objects put the environment back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::Paths;

namespace {

// Sets (or clears) an environment variable for the test's life, then puts it back.
class ScopedEnv {
  public:
    // A null value unsets the variable. The old text is copied before the change, since setenv may
    // invalidate what getenv returned; the name is kept as a bare pointer and must outlive the
    // object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    // Empty means the variable was not set, which differs from set to an empty text.
    std::optional<std::string> old_;
};

// With neither HOME nor XDG_DATA_HOME the data folder lies in the temporary folder (TMPDIR,
// here a fresh one), where another local user could have made it first.
class PrivateDataFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "paths-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // writable buffer.
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        tmp_ = pattern;
        env_.emplace_back("TMPDIR", tmp_.c_str());
        env_.emplace_back("HOME", nullptr);
        env_.emplace_back("XDG_DATA_HOME", nullptr);
        env_.emplace_back("TAVIMOR_DATA", nullptr);
        // Comes after the variables are changed, so that the next lookup works from the new ones.
        Paths::ResetToDefaults();
    }
    void TearDown() override {
        Paths::ResetToDefaults();
        env_.clear();
        std::error_code ec;
        // Reports a failure through ec instead of throwing out of the clean-up.
        fs::remove_all(tmp_, ec);
    }
    fs::path Expected() const { return tmp_ / ("tavimor-" + std::to_string(::geteuid())); }
    // Looks at a link itself, not its target, and keeps only the permission bits. If lstat fails,
    // st stays zero and the result is 0, which no check for 0700 accepts.
    static mode_t Mode(const fs::path& p) {
        struct stat st {};
        ::lstat(p.c_str(), &st);
        return st.st_mode & 0777;
    }

    fs::path tmp_;
    // A list builds each entry in place and never moves it, as ScopedEnv cannot be copied.
    std::list<ScopedEnv> env_;
    engine::LogCapture log;
};

TEST_F(PrivateDataFolder, IsMadeForThisUserOnly) {
    const fs::path data = Paths::PersistentDataPath();
    EXPECT_EQ(data, Expected());
    EXPECT_EQ(Mode(data), 0700u);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);

    // One of ours left open to others is closed again.
    Paths::ResetToDefaults();
    ::chmod(data.c_str(), 0777);
    EXPECT_EQ(Paths::PersistentDataPath(), Expected());
    EXPECT_EQ(Mode(data), 0700u);
}

TEST_F(PrivateDataFolder, OneMadeByAnotherUserOrALinkIsRefused) {
    const fs::path elsewhere = tmp_ / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directory_symlink(elsewhere, Expected());
    const fs::path linked = Paths::PersistentDataPath();
    EXPECT_NE(linked, Expected());
    EXPECT_EQ(linked.parent_path(), tmp_);
    EXPECT_EQ(Mode(linked), 0700u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it is not a plain folder"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "for this run only"));

    // Removes the link alone; its target stays.
    fs::remove(Expected());
    fs::create_directory(Expected());
    // Giving a folder away needs root, so other users skip from here, with the link half already
    // checked.
    if (::chown(Expected().c_str(), ::geteuid() + 1, ::getegid()) != 0)
        GTEST_SKIP() << "handing a folder to another user needs root";
    Paths::ResetToDefaults();
    const fs::path taken = Paths::PersistentDataPath();
    EXPECT_NE(taken, Expected());
    EXPECT_EQ(Mode(taken), 0700u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it belongs to another user"));
}

// A TMPDIR that names a file or a missing folder is passed over with a warning, not thrown.
TEST_F(PrivateDataFolder, AnUnusableTmpdirFallsBackToTmp) {
    const fs::path file = tmp_ / "a-file";
    { std::ofstream(file) << "x"; }
    for (const fs::path& bad : {file, tmp_ / "missing"}) {
        // Covers the fixture's TMPDIR for one round and restores it at the end of the loop body.
        ScopedEnv tmpdir("TMPDIR", bad.c_str());
        Paths::ResetToDefaults();
        fs::path data;
        EXPECT_NO_THROW(data = Paths::PersistentDataPath()) << bad;
        EXPECT_EQ(data.parent_path(), fs::path("/tmp")) << bad;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "TMPDIR=" + bad.string() + " cannot be used"))
            << bad;
    }
}

}  // namespace
