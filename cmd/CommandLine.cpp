/*
 * Turns the command line into a Flags value with the CLI11 parser. Options bind straight to the
 * fields of Flags, and those needing a range or format check stay as raw text, so the caller
 * converts them and words its own refusals. ParseCommandLine answers an exit status when the run
 * should end at once and an empty optional when the game should go on. Joined formats the scene
 * names for the help text here and for the caller's own message.
 */
#include "cmd/CommandLine.h"

#include <CLI/CLI.hpp>

// The separator goes in front of a name once out holds text, so {"A", "B"} gives "A, B", one name
// stands alone and an empty list gives "".
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

std::optional<int> ParseCommandLine(int argc, char** argv, const std::vector<std::string>& scenes,
                                    Flags& flags) {
    CLI::App app{
        "tavimor: slice the bottles before they land.\n"
        "Quit with the window's close button, Ctrl+C or SIGTERM; the game saves as it quits.\n"
        "Data folder: $TAVIMOR_DATA, else $XDG_DATA_HOME/tavimor, else ~/.local/share/tavimor."};
    app.add_flag("--headless", flags.headless, "run without a window, on a manual clock");
    app.add_option("--frames", flags.frames,
                   "stop after this many frames, 0 or more (default: run until quit)")
        ->type_name("N");
    app.add_option("--scene", flags.scene,
                   "start from this scene instead of Scene_Intro; one of: " + Joined(scenes))
        ->type_name("NAME");
    app.add_option("--log", flags.logFile, "also write the log to this file")->type_name("FILE");
    app.add_option("--seed", flags.seed,
                   "make every random draw repeatable: the same seed and touches give the same "
                   "log and the same saved record")
        ->type_name("N");
    app.add_option("--level", flags.level,
                   "boot, then start level N from the main menu's level grid")
        ->type_name("N");
    app.add_option("--touches", flags.touchesFile,
                   "feed timed touches from FILE, one a line: time finger down|move|up x y "
                   "(seconds since start-up, pixels from the bottom left of the 540x960 screen; "
                   "# starts a comment)")
        ->type_name("FILE");
    app.add_option("--capture", flags.captures,
                   "save the window's picture at SECONDS since start-up as "
                   "capture-<SECONDS>.png in the data folder; may be given more than once")
        ->type_name("SECONDS");
    app.add_flag("--placeholder-art", flags.placeholderArt,
                 "draw every sprite as its labelled placeholder (to tell sprites apart while "
                 "debugging)");
    // The parser's own refusals (an unknown flag, a repeated option, a missing value) exit
    // with the status every other refusal has, after its line saying why.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // exit prints the help or the error line and returns 0 for --help; any other code the
        // parser has is folded into kBadArguments.
        const int rc = app.exit(e);
        return rc == 0 ? 0 : kBadArguments;
    }
    // The text alone cannot tell an omitted option from one given as "", so presence is recorded
    // by name. The names must match those that main passes to Flags::given.
    for (const char* name : {"--frames", "--seed", "--level", "--touches"})
        if (app.count(name) > 0) flags.givenOptions.emplace_back(name);
    return std::nullopt;
}
