// The built tavimor executable as a user meets it: flags, signals, no display. Each test
// starts it as a child process.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/PreferenceStore.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// One run of the game in a data folder of its own; stdout and stderr go to files there.
class Game {
  public:
    Game() {
        std::string pattern = (fs::temp_directory_path() / "tavimor-exe-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        // Leaks inside the system's message bus library are not ours (sanitizer builds).
        std::ofstream(dir_ / "lsan.supp") << "leak:libdbus-1.so\n";
    }
    ~Game() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Environment changes for the child: a value, or nothing to remove the variable.
    std::map<std::string, std::optional<std::string>> env;

    void Start(const std::vector<std::string>& args) {
        const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "tavimor";
        ASSERT_TRUE(fs::exists(exe)) << exe;
        env.emplace("TAVIMOR_DATA", dir_.string());
        env.emplace("LSAN_OPTIONS", "suppressions=" + (dir_ / "lsan.supp").string());
        pid_ = ::fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            for (const auto& [name, value] : env) {
                if (value)
                    ::setenv(name.c_str(), value->c_str(), 1);
                else
                    ::unsetenv(name.c_str());
            }
            Redirect(STDOUT_FILENO, dir_ / "out.txt");
            Redirect(STDERR_FILENO, dir_ / "err.txt");
            std::vector<std::string> all{exe.string()};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    // The exit status once the child has ended (or been killed after a long while, so that a
    // hung child cannot hang the suite).
    int Wait(std::chrono::seconds limit = 120s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(10ms);
        }
        pid_ = -1;
        return status;
    }
    // Waits until the log file holds the text; false after the limit or when the child ended.
    bool WaitForLog(const std::string& text, std::chrono::seconds limit = 120s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (Log().find(text) != std::string::npos) return true;
            if (::waitpid(pid_, nullptr, WNOHANG) != 0) return false;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }
    void Signal(int signal) const { ::kill(pid_, signal); }

    fs::path LogFile() const { return dir_ / "run.log"; }
    std::string Log() const { return ReadFile(LogFile()); }
    std::string Out() const { return ReadFile(dir_ / "out.txt"); }
    std::string Err() const { return ReadFile(dir_ / "err.txt"); }
    const fs::path& dir() const { return dir_; }

  private:
    static void Redirect(int fd, const fs::path& file) {
        const int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) ::dup2(out, fd);
    }

    fs::path dir_;
    pid_t pid_ = -1;
};

bool ExitedWith(int status, int code) {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

// A signal once killed the game outright. Now it asks the game to quit: the quit path runs
// once (even for a second signal), the preferences are saved and closed, the exit is clean.
TEST(Executable, SigintAndSigtermRunTheQuitPathOnce) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        Game game;
        game.Start({"--headless", "--log", game.LogFile().string()});
        // The intro has ended and marked itself played: the title scene is reached.
        ASSERT_TRUE(game.WaitForLog(">>> Load scene action: Scene_Login")) << game.Err();
        game.Signal(signal);
        game.Signal(signal);
        const int status = game.Wait();
        EXPECT_TRUE(ExitedWith(status, 0)) << status << "\n" << game.Err();
        const std::string log = game.Log();
        EXPECT_EQ(Count(log, "Quit asked by"), 1) << log;
        EXPECT_EQ(Count(log, "Application stopped after"), 1) << log;
        // Closed: the write-ahead journal is folded into the file and gone.
        const fs::path prefs = game.dir() / "prefs.sqlite";
        EXPECT_FALSE(fs::exists(prefs.string() + "-wal"));
        auto store = engine::PreferenceStore::Open(prefs.string());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->Get("PlayIntro"), engine::PreferenceStore::Value(std::string("true")));
    }
}

TEST(Executable, FlagsThatCannotBeMetAreRefusedWithTheValidChoices) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--frames", "-1"}, "\"-1\" is not a frame count"},
        {{"--frames", "-5"}, "\"-5\" is not a frame count"},
        {{"--frames", "99999999999999999999"}, "is not a frame count"},
        {{"--frames", "0x10"}, "is not a frame count"},
        {{"--frames", "ten"}, "is not a frame count"},
        {{"--scene", "Scene_Nowhere"}, "no scene named \"Scene_Nowhere\". The scenes are: "},
        {{"--seed", "-3"}, "\"-3\" is not a seed"},
        {{"--level", "0"}, "\"0\" is not a level number"},
        {{"--level", "two"}, "\"two\" is not a level number"},
        {{"--touches", "/nonexistent/touches.txt"}, "cannot read /nonexistent/touches.txt"},
        {{"--capture", "1e3"}, "\"1e3\" is not a time in seconds"},
        {{"--capture", "-2"}, "\"-2\" is not a time in seconds"},
        {{"--capture", "../12"}, "\"../12\" is not a time in seconds"},
        {{"--capture", "12"}, "a headless run draws nothing to capture"},
        // The parser's own refusals, and files that cannot be used.
        {{"--nope"}, "The following argument was not expected: --nope"},
        {{"--frames", "1", "--frames", "2"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--touches", "/"}, "cannot read /: it is a folder, not a file"},
        {{"--log", "/"}, "--log: cannot write the log file /: Is a directory"},
        {{"--log", "/nonexistent/run.log"}, "/nonexistent/run.log: No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const std::string& a : c.args)
            trace += a + " ";
        SCOPED_TRACE(trace);
        Game game;
        std::vector<std::string> args{"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        game.Start(args);
        const int status = game.Wait();
        const std::string err = game.Err();
        EXPECT_TRUE(ExitedWith(status, 2)) << status << "\n" << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        if (c.args[0] == "--scene") {
            EXPECT_NE(err.find("Scene_Login"), std::string::npos) << err;
            EXPECT_NE(err.find("Scene_MainMenu"), std::string::npos) << err;
        }
    }

    Game help;
    help.Start({"--help"});
    EXPECT_TRUE(ExitedWith(help.Wait(), 0));
    const std::string out = help.Out();
    for (const char* part :
         {"--frames", "until quit", "Scene_Login", "Scene_ActionPhase", "Ctrl+C", "XDG_DATA_HOME"})
        EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;

    Game counted;
    counted.Start({"--headless", "--frames", "30", "--log", counted.LogFile().string()});
    EXPECT_TRUE(ExitedWith(counted.Wait(), 0)) << counted.Err();
    EXPECT_NE(counted.Log().find("Application stopped after 30 frames"), std::string::npos);

    // A log file that opens but takes no lines is said once, and the run goes on.
    if (fs::exists("/dev/full")) {
        Game full;
        full.Start({"--headless", "--frames", "30", "--log", "/dev/full"});
        EXPECT_TRUE(ExitedWith(full.Wait(), 0)) << full.Err();
        EXPECT_EQ(Count(full.Err(),
                        "The log file /dev/full cannot be written: No space left on "
                        "device"),
                  1)
            << full.Err();
        EXPECT_NE(full.Err().find("Application stopped after 30 frames"), std::string::npos);
    }
}

// Two runs with the same seed and touches play the same game: the same log line for line and
// the same saved record. A level the tables lack is refused once the grid shows the levels.
TEST(Executable, ASeededRunOfALevelRepeatsItsLogAndRecord) {
    const fs::path touches = fs::path(TAVIMOR_SOURCE_DIR) / "scripts/e2e/swipes.txt";
    std::string logs[2];
    std::string records[2];
    for (int run = 0; run < 2; ++run) {
        Game game;
        // Level 6 has no lesson, so the swipes slice from the first bottle on.
        game.Start({"--headless", "--seed", "11", "--level", "6", "--touches", touches.string(),
                    "--frames", "1500", "--log", game.LogFile().string()});
        EXPECT_TRUE(ExitedWith(game.Wait(), 0)) << game.Err();
        logs[run] = game.Log();
        records[run] = ReadFile(game.dir() / "prefs.sqlite");
    }
    EXPECT_NE(logs[0].find("Level 6 started from the level grid"), std::string::npos) << logs[0];
    EXPECT_NE(logs[0].find("Scene Scene_ActionPhase is active"), std::string::npos);
    EXPECT_NE(logs[0].find("AddItem"), std::string::npos) << "no swipe sliced a bottle";
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_FALSE(records[0].empty());
    EXPECT_TRUE(records[0] == records[1]) << "the saved records differ";

    Game missing;
    missing.Start(
        {"--headless", "--level", "999", "--frames", "2000", "--log", missing.LogFile().string()});
    EXPECT_TRUE(ExitedWith(missing.Wait(), 2));
    EXPECT_NE(missing.Log().find("--level 999: the level table has no level 999; its levels are"),
              std::string::npos)
        << missing.Log();
}

// Resources pointed where the tables are not: each missing table is an error naming it and
// where it was looked for, and --level says the tables are missing.
TEST(Executable, ALevelWithoutTheTablesSaysTheyAreMissing) {
    Game game;
    const fs::path empty = game.dir() / "no-resources";
    fs::create_directories(empty);
    game.env["TAVIMOR_RESOURCES"] = empty.string();
    game.Start(
        {"--headless", "--level", "1", "--frames", "4000", "--log", game.LogFile().string()});
    EXPECT_TRUE(ExitedWith(game.Wait(), 2)) << game.Err();
    const std::string log = game.Log();
    EXPECT_NE(log.find("Config table ConfigLevel not found or not readable: Config/ConfigLevel "
                       "under " +
                       empty.string()),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("--level 1: the tables are missing"), std::string::npos) << log;
    EXPECT_EQ(log.find("the main menu was not reached"), std::string::npos) << log;
}

TEST(Executable, AMalformedTouchScriptIsRefusedNamingItsLine) {
    Game game;
    const fs::path script = game.dir() / "touches.txt";
    std::ofstream(script) << "# a swipe\n0.5 0 down 10 20\n\n0.6 0 slide 30 20\n";
    game.Start({"--headless", "--touches", script.string()});
    EXPECT_TRUE(ExitedWith(game.Wait(), 2));
    EXPECT_NE(game.Err().find("touches.txt, line 4: the phase \"slide\" is not down, move or up"),
              std::string::npos)
        << game.Err();
}

// With no display SDL would fall back to its off-screen driver and run unseen until killed.
TEST(Executable, WithoutADisplayItSaysSoAndStops) {
    Game game;
    game.env["SDL_VIDEODRIVER"] = "offscreen";
    game.env["DISPLAY"] = std::nullopt;
    game.env["WAYLAND_DISPLAY"] = std::nullopt;
    game.Start({"--frames", "600", "--log", game.LogFile().string()});
    EXPECT_TRUE(ExitedWith(game.Wait(), 3));
    const std::string log = game.Log();
    EXPECT_NE(log.find("only SDL's \"offscreen\" video driver"), std::string::npos) << log;
    EXPECT_NE(log.find("The game's window cannot be shown here"), std::string::npos) << log;
    EXPECT_NE(log.find("--headless"), std::string::npos) << log;
    EXPECT_EQ(log.find("Window open"), std::string::npos) << log;
    EXPECT_EQ(log.find("Application stopped"), std::string::npos) << log;
}

}  // namespace
