/*
 * Checks that preferences keep their values and kinds, reach the file only at save or close, and
 * survive damage, unusable folders and sudden death of the process. PlayerPrefs is one static
 * store, so tests open it on a file in a temporary folder and close it before they touch that file
 * or fork. A second PreferenceStore connection shows what is really on disk. Failures that need a
 * special file system or a killed process are played out in child processes, which answer by exit
 * status or through a pipe.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "TempDir.h"

using namespace engine;
using namespace std::string_literals;

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::Open(file)); }
    void TearDown() override { PlayerPrefs::Close(); }

    // Closes and opens again, so that later reads come from the file and not from pending changes.
    // Close also saves what is pending.
    void Reopen() {
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file));
    }
    // What is on disk, seen through a second connection (pending changes are not).
    std::optional<PreferenceStore::Value> Saved(std::string_view key) {
        // A store that does not open reads here like a key that is absent.
        auto other = PreferenceStore::Open(file);
        return other ? other->Get(key) : std::nullopt;
    }

    TempDir dir;
    // Built from dir, which has to be declared first so that it exists by then.
    const std::string file = (dir / "prefs.sqlite").string();
};

TEST_F(PlayerPrefsTest, EveryKindSurvivesSaveAndReopenAndIsReadableBeforeSave) {
    const std::string longText(10000, 'x');
    struct Case {
        std::string key;
        std::function<void()> set;
        std::function<void()> check;
    };
    // Stored values that could pass for a fallback are read with a different default, such as 0
    // with a default of 5. NaN is unequal to itself, so it needs isnan. The s suffix keeps the
    // zero byte inside the text.
    const Case cases[] = {
        {"int.min", [] { PlayerPrefs::SetInt("int.min", kIntMin); },
         [] { EXPECT_EQ(PlayerPrefs::GetInt("int.min", 1), kIntMin); }},
        {"int.max", [] { PlayerPrefs::SetInt("int.max", kIntMax); },
         [] { EXPECT_EQ(PlayerPrefs::GetInt("int.max"), kIntMax); }},
        {"int.zero", [] { PlayerPrefs::SetInt("int.zero", 0); },
         [] { EXPECT_EQ(PlayerPrefs::GetInt("int.zero", 5), 0); }},
        {"lastSync", [] { PlayerPrefs::SetInt64("lastSync", kInt64Max); },
         [] { EXPECT_EQ(PlayerPrefs::GetInt64("lastSync"), kInt64Max); }},
        {"int64.min", [] { PlayerPrefs::SetInt64("int64.min", kInt64Min); },
         [] { EXPECT_EQ(PlayerPrefs::GetInt64("int64.min"), kInt64Min); }},
        {"float", [] { PlayerPrefs::SetFloat("float", 0.1f); },
         [] { EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.1f); }},
        {"float.inf", [] { PlayerPrefs::SetFloat("float.inf", -INFINITY); },
         [] { EXPECT_EQ(PlayerPrefs::GetFloat("float.inf"), -INFINITY); }},
        {"float.nan", [] { PlayerPrefs::SetFloat("float.nan", NAN); },
         [] { EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("float.nan"))); }},
        {"text.empty", [] { PlayerPrefs::SetString("text.empty", ""); },
         [] { EXPECT_EQ(PlayerPrefs::GetString("text.empty", "d"), ""); }},
        {"text.nul", [] { PlayerPrefs::SetString("text.nul", "a\0b\n"s); },
         [] { EXPECT_EQ(PlayerPrefs::GetString("text.nul"), "a\0b\n"s); }},
        {"text.utf8", [] { PlayerPrefs::SetString("text.utf8", "Mèo 猫 😀"); },
         [] { EXPECT_EQ(PlayerPrefs::GetString("text.utf8"), "Mèo 猫 😀"); }},
        {"text.long", [&] { PlayerPrefs::SetString("text.long", longText); },
         [&] { EXPECT_EQ(PlayerPrefs::GetString("text.long"), longText); }},
    };
    // Everything is set before the first check, so the cases also show that pending keys do not
    // disturb each other.
    for (const auto& c : cases)
        c.set();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " pending");
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        c.check();
    }
    // The same checks run again on values read from the file, which covers both the pending and
    // the stored form.
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " reopened");
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        c.check();
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("never.set"));
    EXPECT_EQ(PlayerPrefs::GetInt("never.set", 42), 42);
}

TEST_F(PlayerPrefsTest, ChangesReachTheFileOnlyAtSaveOrClose) {
    PlayerPrefs::SetInt("coin", 1000);
    // Still pending, so the second connection finds nothing.
    EXPECT_FALSE(Saved("coin"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(Saved("coin"), PreferenceStore::Value(1000));

    PlayerPrefs::SetInt("coin", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 1);
    // The session reads 1 while the file still holds 1000.
    EXPECT_EQ(Saved("coin"), PreferenceStore::Value(1000));

    PlayerPrefs::Close();  // saves what is pending
    EXPECT_EQ(Saved("coin"), PreferenceStore::Value(1));
}

TEST_F(PlayerPrefsTest, DeletionsArePendingUntilSaved) {
    for (const char* key : {"a", "b", "c"})
        PlayerPrefs::SetInt(key, 1);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    // The key is gone for the session, but its row stays on disk until the next save.
    EXPECT_TRUE(Saved("a"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(Saved("a"));

    PlayerPrefs::SetInt("pendingBeforeWipe", 1);
    // The wipe covers saved rows and changes still pending. A value set after it has to survive,
    // so the save must keep this order: wipe first, then the later changes.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("afterWipe", 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("pendingBeforeWipe"));
    EXPECT_TRUE(PlayerPrefs::HasKey("afterWipe"));
    EXPECT_TRUE(Saved("b"));
    ASSERT_TRUE(PlayerPrefs::Save());

    Reopen();
    for (const char* key : {"a", "b", "c", "pendingBeforeWipe"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt("afterWipe"), 2);
}

TEST_F(PlayerPrefsTest, AKeyOfAnotherKindReadsAsTheDefaultExceptBetweenIntegers) {
    struct Case {
        const char* what;
        PreferenceStore::Value stored;
        int asInt;
        std::int64_t asInt64;
        float asFloat;
        std::string asString;
    };
    // An int64 reads as int only when it fits: 2147483648 is one above the int maximum and gives
    // the default -1, not a wrapped number. Text is not parsed, so "12" read as an integer gives
    // the default too.
    const Case cases[] = {
        {"int", 7, 7, 7, -1.5f, "default"},
        {"int64 in range", std::int64_t{-123}, -123, -123, -1.5f, "default"},
        {"int64 above int", std::int64_t{kIntMax} + 1, -1, std::int64_t{kIntMax} + 1, -1.5f,
         "default"},
        {"int64 below int", std::int64_t{kIntMin} - 1, -1, std::int64_t{kIntMin} - 1, -1.5f,
         "default"},
        {"float", 2.5f, -1, -1, 2.5f, "default"},
        {"text", "12"s, -1, -1, -1.5f, "12"},
    };
    // Picks the setter by the exact type held in the variant. The branches must be if constexpr:
    // those for other types are then not compiled, and a string could not be passed to SetInt.
    auto store = [](const PreferenceStore::Value& v) {
        std::visit(
            [](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, int>) PlayerPrefs::SetInt("k", x);
                if constexpr (std::is_same_v<T, std::int64_t>) PlayerPrefs::SetInt64("k", x);
                if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat("k", x);
                if constexpr (std::is_same_v<T, std::string>) PlayerPrefs::SetString("k", x);
            },
            v);
    };
    auto check = [](const Case& c) {
        EXPECT_EQ(PlayerPrefs::GetInt("k", -1), c.asInt);
        EXPECT_EQ(PlayerPrefs::GetInt64("k", -1), c.asInt64);
        EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.5f), c.asFloat);
        EXPECT_EQ(PlayerPrefs::GetString("k", "default"), c.asString);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same key is reused for each case, so storing a value also has to replace the kind
        // left by the case before.
        store(c.stored);
        check(c);
        ASSERT_TRUE(PlayerPrefs::Save());
        Reopen();
        // Repeated after reopening to show that the kind is saved along with the value.
        check(c);
    }
}

TEST_F(PlayerPrefsTest, KeysAndValuesWithQuotesAndSqlAreStoredAsData) {
    // Quotes, SQL fragments, pattern wildcards and a parameter marker are all used as keys. They
    // would break or match too much if keys were pasted into a statement or compared as patterns.
    const std::string texts[] = {
        "it's",
        "say \"hi\"",
        "'; DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs;--",
        "%",
        "_",
        "",
        "?1",
        "ключ 😀",
    };
    for (const auto& t : texts)
        PlayerPrefs::SetString(t, t + "|value");
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    // Each value contains its own key, so a row found under the wrong key would show.
    for (const auto& t : texts)
        EXPECT_EQ(PlayerPrefs::GetString(t, "missing"), t + "|value") << t;
    EXPECT_FALSE(PlayerPrefs::HasKey("' OR '1'='1"));
    // Keys are compared with regard to case: "it's" is stored, "IT'S" is not.
    EXPECT_FALSE(PlayerPrefs::HasKey("IT'S"));
}

// A damaged store once failed the same way at every start. It is moved aside whole, said
// once, and a new store keeps what this session saves.
TEST_F(PlayerPrefsTest, ADamagedFileIsMovedAsideOnceAndANewStoreIsMade) {
    // The store must be closed before its file is overwritten from outside.
    PlayerPrefs::Close();
    const std::string junk(4096, 'j');
    ASSERT_TRUE(Files::WriteAllBytesAtomic(file, junk));
    LogCapture log;
    EXPECT_TRUE(PlayerPrefs::Open(file));
    PlayerPrefs::SetInt("coin", 5);
    PlayerPrefs::Close();

    std::vector<std::string> asides;
    for (const std::string& name : dir.Names())
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0) asides.push_back(name);
    ASSERT_EQ(asides.size(), 1u);
    // The time in the name differs on each run, so only the length is compared: 21 characters of
    // prefix and 15 of date and time make 36.
    EXPECT_EQ(asides[0].size(), std::string("prefs.sqlite.corrupt-20261226-172400").size());
    // The damaged bytes are kept unchanged under the new name.
    EXPECT_EQ(Files::ReadAllBytes(dir / asides[0]), junk);
    const auto entries = log.Entries();
    // Opening, setting and closing together gave a single log line. It must name both the original
    // path and the new one.
    ASSERT_EQ(entries.size(), 1u);
    const std::string& line = entries[0].message;
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    EXPECT_NE(line.find(file), std::string::npos) << line;
    EXPECT_NE(line.find((dir / asides[0]).string()), std::string::npos) << line;

    // The next start finds a sound store with the session's save, and says nothing.
    log.Clear();
    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 5);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedIsLeftAloneAndTheSessionRunsInMemory) {
    PlayerPrefs::Close();
    // A plain file where the store's folder should be.
    ASSERT_TRUE(Files::WriteAllBytesAtomic(dir / "blocked", "x"));
    const std::string blocked = (dir / "blocked" / "prefs.sqlite").string();
    LogCapture log;
    // Open reports the failure, yet the store stays usable: the calls below set, save and read
    // without a file.
    EXPECT_FALSE(PlayerPrefs::Open(blocked));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
    PlayerPrefs::SetInt("coin", 5);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 5);
    PlayerPrefs::Close();
    EXPECT_EQ(Files::ReadAllBytes(dir / "blocked"), "x");
}

// A store that looks sound to a quick check but whose rows are out of key order (one byte of
// a key changed) hides saved rows from their keys: it counts as damaged and is moved aside.
TEST_F(PlayerPrefsTest, RowsOutOfKeyOrderOrAHeaderThatForbidsWritingAreMovedAside) {
    // Round 0 breaks the key order, round 1 the file header. Both must lead to the same recovery.
    for (int damage = 0; damage < 2; ++damage) {
        PlayerPrefs::Close();
        // Clears the store and whatever the round before moved aside.
        for (const std::string& name : dir.Names())
            std::filesystem::remove(dir / name);
        {
            auto store = PreferenceStore::Open(file);
            ASSERT_TRUE(store);
            for (const char* key : {"bestArcade", "bestZen", "coin", "gem", "level", "version"})
                store->Set(key, 7);
            ASSERT_TRUE(store->Save());
        }
        std::string bytes = *Files::ReadAllBytes(file);
        if (damage == 0) {
            // Turns "bestArcade" into "zestArcade", which then stands before "bestZen" although it
            // sorts after it. The length is unchanged, so the rest of the file stays intact.
            const std::size_t at = bytes.find("bestArcade");
            ASSERT_NE(at, std::string::npos);
            bytes[at] = 'z';
        } else {
            bytes[18] = 3;  // write version: a newer format than this SQLite writes
        }
        ASSERT_TRUE(Files::WriteAllBytesAtomic(file, bytes));
        // Makes sure the edit really counts as damage before Open is asked to recover from it.
        ASSERT_TRUE(PreferenceStore::Damage(file)) << damage;

        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(file));
        EXPECT_EQ(log.Count(LogLevel::Error, "was damaged"), 1) << damage;
        // The message has to give the cause, which differs between the two rounds.
        EXPECT_TRUE(log.Contains(LogLevel::Error, damage == 0 ? "order" : "write version 3"));
        PlayerPrefs::SetInt("coin", 5);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        EXPECT_EQ(log.Count(LogLevel::Error, ""), 1) << damage;
        // The session that found the damage could still save, into the new store.
        EXPECT_EQ(Saved("coin"), PreferenceStore::Value(5));
    }
}

// A store SQLite opens read-only is said once at open; its values are read, and its saves
// fail without a line each.
TEST_F(PlayerPrefsTest, AStoreThatCanOnlyBeReadIsSaidOnceAtOpen) {
    PlayerPrefs::SetInt("coin", 9);
    PlayerPrefs::Close();
    std::string bytes = *Files::ReadAllBytes(file);
    // The same header byte as in the test above. The read version next to it is unchanged, so
    // SQLite can still read the file.
    bytes[18] = 3;
    ASSERT_TRUE(Files::WriteAllBytesAtomic(file, bytes));
    LogCapture log;
    // Opened directly, because PlayerPrefs::Open would move such a file aside, as the test above
    // shows.
    auto store = PreferenceStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->readOnly());
    EXPECT_EQ(log.Count(LogLevel::Error, "can be read but not written"), 1);
    EXPECT_EQ(store->Get("coin"), PreferenceStore::Value(9));
    store->Set("coin", 10);
    // Both saves fail, and the error count below is still the one line from opening.
    EXPECT_FALSE(store->Save());
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 1);
}

// Runs `body` in a child process with a mount namespace of its own, so that it can mount a
// small file system; its exit status is the answer, 77 when mounting is not allowed here.
int InOwnMountNamespace(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The new namespace starts with the parent's propagation settings. Making the tree private
        // keeps the mounts below from spreading back to it.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(77);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// A read-only or full data folder is said in those words, with the folder, not only in
// SQLite's ("unable to open database file", "disk I/O error").
TEST(PlayerPrefsFolder, AReadOnlyOrFullDataFolderIsSaidAsSuch) {
    TempDir dir;
    // The child inherits the open state at the fork, so the store is closed first.
    PlayerPrefs::Close();
    const std::filesystem::path folder = dir / "data";
    std::filesystem::create_directory(folder);
    const std::string file = (folder / "prefs.sqlite").string();
    // Test assertions made in the child would not reach the parent, so each step returns its own
    // number. 0 means that everything passed and 77 that a mount was refused.
    const int rc = InOwnMountNamespace([&] {
        // Read-only, with no store yet.
        if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_RDONLY, "size=1m") != 0) return 77;
        {
            LogCapture log;
            if (PlayerPrefs::Open(file)) return 1;
            if (!log.Contains(LogLevel::Error, "the folder " + folder.string() + " is read-only"))
                return 2;
        }
        PlayerPrefs::Close();
        // Read-only, with a saved store (which SQLite cannot open there): said at the start,
        // and the session runs in memory without a word at every save.
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT, "size=1m") != 0) return 77;
        // The folder is writable for this step, which creates the store that the read-only step
        // then finds. Remounting keeps the files.
        if (!PlayerPrefs::Open(file)) return 3;
        PlayerPrefs::SetInt("coin", 9);
        PlayerPrefs::Close();
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=1m") != 0)
            return 77;
        {
            LogCapture log;
            PlayerPrefs::Open(file);
            if (!log.Contains(LogLevel::Error, "the folder " + folder.string() + " is read-only"))
                return 5;
            // Taken after the open and compared after a set, a save and a close, so an error from
            // one of those would change it.
            const int atOpen = log.Count(LogLevel::Error, "");
            PlayerPrefs::SetInt("coin", 10);
            PlayerPrefs::Save();
            PlayerPrefs::Close();
            if (log.Count(LogLevel::Error, "") != atOpen) return 6;
        }
        // Full.
        if (::umount(folder.c_str()) != 0) return 77;
        // A new, empty file system of 64 KiB: unmounting dropped the earlier one with its files.
        // The store had to be closed by then, as a file still open would keep the folder busy.
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) return 77;
        {
            std::ofstream filler(folder / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            // 64 blocks of 4 KiB are 256 KiB, four times the space, so the stream fails and ends
            // the loop early.
            for (int i = 0; i < 64 && filler; ++i)
                filler.write(block.data(), block.size());
        }
        LogCapture log;
        // Opening may already fail for lack of space. If it does not, 100000 bytes cannot fit in
        // 64 KiB and the save fails. Either way the log must name the full disk.
        if (PlayerPrefs::Open(file)) {
            PlayerPrefs::SetString("big", std::string(100000, 'b'));
            PlayerPrefs::Save();
        }
        PlayerPrefs::Close();
        if (!log.Contains(LogLevel::Error,
                          "the disk holding the folder " + folder.string() + " is full"))
            return 7;
        return 0;
    });
    if (rc == 77) GTEST_SKIP() << "mounting a small file system is not allowed here";
    EXPECT_EQ(rc, 0);
}

TEST(PlayerPrefsDefault, UseBeforeOpenOpensTheFileInThePersistentDataFolder) {
    TempDir dir;
    PlayerPrefs::Close();
    // Set while the store is closed: the first SetInt opens the file, and it takes the path that
    // holds at that moment.
    Paths::SetPersistentDataPath(dir.path());
    PlayerPrefs::SetInt("GiftLevel", 5);
    PlayerPrefs::Close();
    EXPECT_TRUE(Files::Exists(dir / "prefs.sqlite"));
    // A separate connection checks that the value really went into this file.
    auto store = PreferenceStore::Open((dir / "prefs.sqlite").string());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Get("GiftLevel"), PreferenceStore::Value(5));
    // Closes the connection before the temporary folder is removed.
    store.reset();
    Paths::ResetToDefaults();
}

// --- a real process killed with SIGKILL ---

// A child process that reports through a pipe. The parent closes its own store first, so
// no SQLite connection crosses the fork.
class Child {
  public:
    // Each side closes the pipe end it does not use. The parent has to drop its write end, or a
    // read would not see the end of the pipe when the child dies. If the pipe or the fork fails,
    // started() is false.
    explicit Child(const std::function<void(int reportFd)>& body) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            body(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        fd_ = fds[0];
    }
    ~Child() {
        // The check matters: with a pid of -1, kill would signal every process it is allowed to
        // reach.
        if (pid_ > 0) Kill();
        if (fd_ >= 0) ::close(fd_);
    }
    bool started() const { return pid_ > 0 && fd_ >= 0; }

    // The next report, or nothing when the child is gone (or silent for a long while,
    // so that a broken child cannot hang the suite).
    std::optional<std::int32_t> Next() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 60000) != 1) return std::nullopt;
        std::int32_t v = 0;
        // A dead child closes the pipe, so read returns 0 and the caller gets nothing. A report is
        // four bytes, which a pipe passes on in one piece.
        if (::read(fd_, &v, sizeof v) != sizeof v) return std::nullopt;
        return v;
    }
    // True when the child died of the SIGKILL.
    bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // The child has been waited for and its pid may be used again, so the destructor must not
        // signal it.
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    static void Report(int fd, std::int32_t v) {
        if (::write(fd, &v, sizeof v) != sizeof v) ::_exit(2);
    }
    // Keeps the child alive with its changes pending until it is killed. pause returns after a
    // handled signal, hence the loop.
    static void Hang() {
        for (;;)
            ::pause();
    }

  private:
    pid_t pid_ = -1;
    int fd_ = -1;
};

TEST_F(PlayerPrefsTest, AProcessKilledAfterSaveAndDuringAnUnsavedChangeReopensToTheSavedState) {
    PlayerPrefs::Close();
    Child child([&](int report) {
        if (!PlayerPrefs::Open(file)) ::_exit(1);
        PlayerPrefs::SetInt("coin", 1200);
        PlayerPrefs::SetString("uid", "saved");
        PlayerPrefs::SetInt("doomed", 1);
        if (!PlayerPrefs::Save()) ::_exit(1);
        // From here on nothing is saved: the deletions, the wipe and the new key exist only in the
        // child's memory.
        PlayerPrefs::SetInt("coin", 0);
        PlayerPrefs::DeleteKey("uid");
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("unsaved", 1);
        // Sent after the last change, so the kill comes while all of them are pending. SIGKILL
        // gives the child no chance to reach Close, which would save them.
        Child::Report(report, 1);
        Child::Hang();
    });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Next(), 1);
    ASSERT_TRUE(child.Kill());

    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("coin"), 1200);
    EXPECT_EQ(PlayerPrefs::GetString("uid"), "saved");
    // Saved before the wipe, and the wipe was lost with the process.
    EXPECT_TRUE(PlayerPrefs::HasKey("doomed"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, AProcessKilledAtAnyPointWhileSavingLeavesOneWholeSave) {
    constexpr int kKeys = 200;
    PlayerPrefs::Close();
    // The child saves round after round; each kill comes a little later after an
    // acknowledged save, so that the kills land at different points of a later one.
    for (const int delayMicros : {0, 200, 500, 1000, 2000, 5000}) {
        SCOPED_TRACE(delayMicros);
        Child child([&](int report) {
            if (!PlayerPrefs::Open(file)) ::_exit(1);
            // Continues from the number left by the child before, so generations keep rising
            // across the delays and an old save cannot pass for a new one.
            for (std::int32_t generation = PlayerPrefs::GetInt("k0") + 1;; ++generation) {
                // One save gives all 200 keys the same number, so a save that was only partly
                // written would show as a mixture.
                for (int k = 0; k < kKeys; ++k)
                    PlayerPrefs::SetInt("k" + std::to_string(k), generation);
                if (!PlayerPrefs::Save()) ::_exit(1);
                // Sent only after Save has returned, so a number the parent has read is known to
                // be saved.
                Child::Report(report, generation);
            }
        });
        ASSERT_TRUE(child.started());
        auto acknowledged = child.Next();
        ASSERT_TRUE(acknowledged);
        // Together with the first one this makes six reports, so the child is well into its loop
        // when the delay starts.
        for (int i = 0; i < 5; ++i)
            acknowledged = child.Next();
        ASSERT_TRUE(acknowledged);
        ::usleep(static_cast<useconds_t>(delayMicros));
        ASSERT_TRUE(child.Kill());

        ASSERT_TRUE(PlayerPrefs::Open(file));
        const int first = PlayerPrefs::GetInt("k0", -1);
        // Not an equality: after report 6 the child may have finished save 7 or later before it
        // died. What must not happen is that an acknowledged save is lost.
        EXPECT_GE(first, *acknowledged);
        for (int k = 1; k < kKeys; ++k)
            ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(k), -1), first) << "key " << k;
        // Closed before the next round forks, so the new child does not inherit an open
        // connection.
        PlayerPrefs::Close();
    }
}

}  // namespace
