// The window on a real X display: the one there is, or a private Xvfb. Skipped when there
// is neither.
#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/runtime/WindowBackend.h"
#include "engine/testing/TestWorld.h"

// Last: Xlib's macros would clash with the engine's names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

// POSIX leaves this declaration to the program. Spawn passes the table on, so variables a test
// sets before spawning reach the child.
extern char** environ;

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Returns the first PATH entry that holds an executable of this name, so earlier folders win. An
// unset PATH falls back to the two usual folders, and empty entries are passed over.
std::optional<fs::path> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((fs::path(dir) / name).c_str(), X_OK) == 0)
            return fs::path(dir) / name;
    return std::nullopt;
}

// Starts a child process and returns its pid, or -1 when the spawn fails. args[0] must be a path,
// because posix_spawn does not search PATH, and args must not be empty. actions may be null. The
// caller has to collect the child with waitpid.
pid_t Spawn(const std::vector<std::string>& args, posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv;
    // The pointers borrow the strings' own storage, so args must stay unchanged until the spawn
    // returns. The cast only meets the C signature; the texts are not written to.
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// The display to use: $DISPLAY, else a private Xvfb started for these tests.
class TestDisplay {
  public:
    // The first call picks or starts the display and later calls share it. As a function-local
    // static it is destroyed at program exit, which is when a private server is stopped.
    static TestDisplay& Get() {
        static TestDisplay d;
        return d;
    }
    // Empty when DISPLAY is unset and no Xvfb could be started; SetUp turns that into a skip.
    const std::optional<std::string>& name() const { return name_; }
    ~TestDisplay() {
        // The guard matters: kill with pid -1 would signal every process this user may signal.
        // Waiting afterwards collects the server, so it does not stay behind as a zombie.
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
    }

  private:
    TestDisplay() {
        // An empty DISPLAY counts as unset. A given display is taken as it is, and xvfb_ then
        // stays -1, so the destructor leaves that server running.
        if (const char* d = std::getenv("DISPLAY"); d && *d) {
            name_ = d;
            return;
        }
        const auto xvfb = FindProgram("Xvfb");
        if (!xvfb) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child the pipe's write end becomes descriptor 3, the number handed to -displayfd
        // below.
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        xvfb_ = Spawn(
            {xvfb->string(), "-displayfd", "3", "-screen", "0", "720x1280x24", "-nolisten", "tcp"},
            &actions);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its own write end. Then, if Xvfb dies early, the pipe reports end
        // of file and the wait below ends at once instead of lasting the full 20 seconds.
        close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        pollfd p{fds[0], POLLIN, 0};
        char buf[16] = {};
        // Waits at most 20 seconds. Reading one byte less than the buffer keeps the closing zero,
        // and the text is cut at the newline: "99\n" becomes ":99". On a timeout or an empty read
        // name_ stays unset, while the destructor still stops the process.
        if (xvfb_ > 0 && poll(&p, 1, 20000) == 1 && read(fds[0], buf, sizeof buf - 1) > 0)
            name_ = ":" + std::string(buf).substr(0, std::string(buf).find('\n'));
        close(fds[0]);
    }
    std::optional<std::string> name_;
    pid_t xvfb_ = -1;
};

class WindowTest : public ::testing::Test {
  protected:
    // A skip raised in SetUp also keeps the test body from running, so the tests below may take a
    // display for granted.
    void SetUp() override {
        const auto& display = TestDisplay::Get().name();
        if (!display) GTEST_SKIP() << "no X display and no Xvfb";
        // The name goes back into the environment because SDL in this process and the spawned game
        // both look there for it. Naming the x11 driver keeps SDL from choosing another one.
        setenv("DISPLAY", display->c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
};

// Runs the real program as a child process and judges it by its exit code and its log file.
TEST_F(WindowTest, TavimorOpensAWindowDrawsFramesAndStops) {
    TestWorld tw;  // a temporary data folder for the game's preferences
    // The link leads to the running test binary; the game is expected in the same folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "tavimor";
    ASSERT_TRUE(fs::exists(exe));
    setenv("TAVIMOR_DATA", tw.dataDir().c_str(), 1);
    setenv("XDG_DATA_HOME", tw.dataDir().c_str(), 1);
    const fs::path log = tw.dataDir() / "run.log";
    // The software renderer, with no GL driver behind it, and the message-bus buffer the
    // leak checker of sanitizer builds should not count (see LeakSuppressions.cpp).
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    const fs::path suppressions = tw.dataDir() / "lsan.supp";
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    setenv("LSAN_OPTIONS", ("suppressions=" + suppressions.string()).c_str(), 1);
    // The frame limit makes the child end by itself. The wait below has no timeout, so a child
    // that hangs would hang this test as well.
    const pid_t pid = Spawn({exe.string(), "--frames", "20", "--log", log.string()}, nullptr);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Environment changes outlast a test, so they are taken back before the results are judged. A
    // leftover SDL_RENDER_DRIVER would change which renderer later tests in this process get.
    for (const char* name : {"TAVIMOR_DATA", "XDG_DATA_HOME", "SDL_RENDER_DRIVER",
                             "SDL_FRAMEBUFFER_ACCELERATION", "LSAN_OPTIONS"})
        unsetenv(name);
    // WEXITSTATUS has a meaning only after a normal exit, so a child killed by a signal must fail
    // on the first half.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Window open"), std::string::npos) << text;
    EXPECT_NE(text.find("Application stopped after 20 frames"), std::string::npos) << text;
}

// Sends the window manager's close request, as the title bar's close button does.
bool SendCloseRequest(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the struct the caller was built with, so it
    // has to be filled in before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // The Xlib functions are looked up at run time, so this code needs the X headers but no link
    // against the library.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11) return false;
    auto internAtom =
        reinterpret_cast<Atom (*)(::Display*, const char*, Bool)>(dlsym(x11, "XInternAtom"));
    auto sendEvent = reinterpret_cast<Status (*)(::Display*, ::Window, Bool, long, XEvent*)>(
        dlsym(x11, "XSendEvent"));
    auto flush = reinterpret_cast<int (*)(::Display*)>(dlsym(x11, "XFlush"));
    if (!internAtom || !sendEvent || !flush) return false;
    ::Display* d = info.info.x11.display;
    XEvent e{};
    // A close request is a client message of type WM_PROTOCOLS. Its first data item names the
    // protocol, WM_DELETE_WINDOW, and its second is a timestamp. Format 32 says that the data is
    // to be read as longs.
    e.xclient.type = ClientMessage;
    e.xclient.window = info.info.x11.window;
    e.xclient.message_type = internAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(internAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window, which here is SDL's own connection.
    sendEvent(d, info.info.x11.window, False, NoEventMask, &e);
    // Xlib buffers its requests; without the flush the event could stay in the buffer for some
    // time.
    flush(d);
    return true;
}

// Follows a close request round the whole loop: a component sends it during a frame, the X server
// hands it back to the window, and the run must end through OnApplicationQuit.
TEST_F(WindowTest, CloseButtonQuitsThroughTheApplication) {
    TestWorld tw;
    WindowOptions options;
    options.softwareRenderer = true;  // no GL driver under the sanitizers
    auto window = WindowBackend::Open(tw.world(), options);
    ASSERT_TRUE(window) << "the display did not take a window";
    // Two flags keep two failures apart: a request that could not be sent, and one that was sent
    // but did not lead to a quit.
    struct Closer : Behaviour {
        SDL_Window* window = nullptr;
        bool sent = false, quit = false;
        void Update() override {
            // The equality makes it a single request, sent once the loop is already running.
            if (engine::Time::frameCount() == 3) sent = SendCloseRequest(window);
        }
        void OnApplicationQuit() override { quit = true; }
    };
    Closer& c = GameObject::Create("Closer").AddComponent<Closer>();
    c.window = window->window();
    RunOptions run;
    run.headless = false;
    // A fallback for a close request that has no effect: 600 frames at 200 per second end the run
    // after about three seconds, and the frame count check below then fails.
    run.maxFrames = 600;
    Application::SetTargetFrameRate(200);
    Application::Run(tw.world(), run, window.get());
    // The frame rate was set on the class and not on this run, so it is reset before a failing
    // assertion can leave the test.
    Application::ResetSettings();
    ASSERT_TRUE(c.sent);
    EXPECT_TRUE(c.quit);
    EXPECT_LT(engine::Time::frameCount(), 600);
}

}  // namespace

namespace {

// Xvfb offers no direct rendering: the window draws with the compositor, straight into its
// own surface, and no GL driver is loaded.
TEST_F(WindowTest, WithoutAGpuTheCompositorDrawsTheWindow) {
    TestWorld tw;
    // The next test shows that this variable picks SDL's renderer, so it must be gone before the
    // window opens.
    unsetenv("SDL_RENDER_DRIVER");
    WindowOptions options;
    options.width = 120;
    options.height = 80;
    auto window = WindowBackend::Open(tw.world(), options);
    ASSERT_TRUE(window) << "the display did not take a window";
    // The log tells which renderer was chosen. On a display with a GPU the compositor path is not
    // taken, so there is nothing to check here.
    if (!tw.log().Contains("Renderer: compositor (no GPU: "))
        GTEST_SKIP() << "this display draws on a GPU";
    RenderBackend& r = window->renderer();
    EXPECT_EQ(r.size(), Vector2(120, 80));
    DrawList list;
    // The box covers x from 10 to 60 and y from 10 to 50. The pixel at (30, 30) lies inside it,
    // and (90, 30) lies to its right but still within the 120 wide window.
    const Vector2 box[4] = {{10, 50}, {10, 10}, {60, 10}, {60, 50}};
    list.AddSolidQuad(box, Color(1, 0, 0, 1));
    // The second colour fills what the list leaves uncovered, so the outer pixel must come back
    // blue.
    r.Draw(list, Color(0, 0, 1, 1));
    r.Present();
    const auto img = r.Capture();
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 120);
    const Color32 in = img->At(30, 30), out = img->At(90, 30);
    // Compared as ints so that a failure prints readable numbers. Alpha is left out.
    EXPECT_EQ(std::vector<int>({in.r, in.g, in.b}), std::vector<int>({255, 0, 0}));
    EXPECT_EQ(std::vector<int>({out.r, out.g, out.b}), std::vector<int>({0, 0, 255}));
}

TEST_F(WindowTest, SdlRenderDriverPicksSdlsRenderer) {
    TestWorld tw;
    setenv("SDL_RENDER_DRIVER", "software", 1);
    auto window = WindowBackend::Open(tw.world());
    // The variable is needed only while the window opens. Clearing it before the assertion keeps a
    // failure from passing it on to later tests.
    unsetenv("SDL_RENDER_DRIVER");
    ASSERT_TRUE(window) << "the display did not take a window";
    EXPECT_TRUE(tw.log().Contains("Renderer: software"));
}

}  // namespace
