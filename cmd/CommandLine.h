#pragma once
// The command line's flags, read by the parser in their own unit: the parser library is the
// heaviest header the game has, and nothing else needs it.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// The exit status of every refusal of the command line.
inline constexpr int kBadArguments = 2;

struct Flags {
    bool headless = false;
    std::string frames;  // checked by Whole
    std::string scene = "Scene_Intro";
    std::string logFile;
    std::string seed;   // checked by Whole
    std::string level;  // checked by Whole
    std::string touchesFile;
    std::vector<std::string> captures;  // checked by CaptureSchedule
    bool placeholderArt = false;
    std::vector<std::string> givenOptions;  // the checked options the command line holds

    bool given(const std::string& name) const {
        return std::find(givenOptions.begin(), givenOptions.end(), name) != givenOptions.end();
    }
};

// The names, comma separated.
std::string Joined(const std::vector<std::string>& names);

// Reads the command line into `flags`. Answers the exit status when the run ends here (--help:
// 0; a refusal of the parser's own, after its line saying why: 2), else nothing.
std::optional<int> ParseCommandLine(int argc, char** argv, const std::vector<std::string>& scenes,
                                    Flags& flags);
