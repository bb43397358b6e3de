/*
 * Reads a text of timed touches and plays it back into the input system and the UI. Parse stops at
 * the first bad line and otherwise yields touches in non-decreasing time order. Feed depends on
 * that order: it keeps an index to the next unsent touch and stops at the first one not yet due.
 * Feed is meant to be called repeatedly with a growing time, and each touch is delivered once.
 */
#include "engine/input/TouchScript.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// The results are views into the given line and are valid only as long as its text is. Carriage
// returns count as blanks, so files with Windows line ends parse alike.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        out.push_back(line.substr(start, end - start));
        at = end;
    }
    return out;
}

template <typename T>
std::optional<T> Number(std::string_view field) {
    T value{};
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field has to be used up: "12px" stops at the p and is refused, as are an empty
    // field and a value out of range.
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

std::optional<ScriptedPhase> PhaseOf(std::string_view field) {
    if (field == "down") return ScriptedPhase::Down;
    if (field == "move") return ScriptedPhase::Move;
    if (field == "up") return ScriptedPhase::Up;
    return std::nullopt;
}

// The touch of one line, or what is wrong with it.
std::optional<ScriptedTouch> ParseLine(const std::vector<std::string_view>& f, std::string& why) {
    if (f.size() != 5) {
        why = "expected 5 fields (time finger phase x y), found " + std::to_string(f.size());
        return std::nullopt;
    }
    const auto time = Number<double>(f[0]);
    const auto finger = Number<int>(f[1]);
    const auto phase = PhaseOf(f[2]);
    const auto x = Number<float>(f[3]);
    const auto y = Number<float>(f[4]);
    // The isfinite tests are needed because from_chars accepts "inf" and "nan" as floating-point
    // numbers. Only the first problem in the chain is reported, and why stays untouched when the
    // line is good.
    if (!time || !std::isfinite(*time) || *time < 0) {
        why = "the time \"" + std::string(f[0]) + "\" is not a number of seconds, 0 or more";
    } else if (!finger || *finger < 0 || *finger > 9) {
        why = "the finger \"" + std::string(f[1]) + "\" is not a finger index from 0 to 9";
    } else if (!phase) {
        why = "the phase \"" + std::string(f[2]) + "\" is not down, move or up";
    } else if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) {
        why = "the position \"" + std::string(f[3]) + " " + std::string(f[4]) +
              "\" is not two numbers of pixels";
    } else {
        return ScriptedTouch{*time, *finger, *phase, Vector2(*x, *y)};
    }
    return std::nullopt;
}

}  // namespace

TouchScript::Parsed TouchScript::Parse(std::string_view text) {
    TouchScript script;
    int lineNumber = 0;
    double lastTime = 0;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the one in a text editor.
        ++lineNumber;
        // Without a "#", find gives npos and substr keeps the whole line.
        const std::string_view content = std::string_view(line).substr(0, line.find('#'));
        const std::vector<std::string_view> fields = Fields(content);
        if (fields.empty()) continue;
        std::string why;
        std::optional<ScriptedTouch> touch = ParseLine(fields, why);
        // Equal times are allowed, so several fingers can act at once; times 1, 1, 0.5 fail at the
        // third line. A filled why with a valid touch is how this case reaches the error return
        // below.
        if (touch && touch->time < lastTime) why = "the time goes back from the line before";
        if (!touch || !why.empty())
            return {std::nullopt, "line " + std::to_string(lineNumber) + ": " + why};
        lastTime = touch->time;
        script.touches_.push_back(*touch);
    }
    return {std::move(script), {}};
}

TouchScript::Parsed TouchScript::Load(const std::string& file) {
    // A folder opens as a stream that reads nothing: it would pass for an empty script.
    std::error_code ec;
    // With the error code overload a missing path does not throw; it falls through to the open
    // below, which reports the reason.
    if (std::filesystem::is_directory(file, ec))
        return {std::nullopt, "cannot read " + file + ": it is a folder, not a file"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read " + file + ": " + std::strerror(errno)};
    std::stringstream text;
    text << in.rdbuf();
    Parsed parsed = Parse(text.str());
    if (!parsed.script) parsed.error = file + ", " + parsed.error;
    return parsed;
}

// With touches at 0.1, 0.2 and 0.5, Feed(0.2) sends two, Feed(0.4) none and Feed(0.5) the last.
// After a long frame, everything overdue goes out in one call, in script order.
void TouchScript::Feed(double seconds, World& world) {
    for (; next_ < touches_.size() && touches_[next_].time <= seconds; ++next_)
        DeliverTouch(world, touches_[next_]);
}

void DeliverTouch(World& world, const ScriptedTouch& t) {
    InputSystem& input = world.Service<InputSystem>();
    EventSystem& ui = EventSystem::Of(world);
    // Finger 0 shares its number with the mouse pointer, so the UI is told that it is not a touch.
    const bool touch = t.finger != InputSystem::kMousePointer;
    switch (t.phase) {
        case ScriptedPhase::Down:
            input.InjectPointerDown(t.position, t.finger);
            ui.PointerDown(t.finger, t.position, touch);
            break;
        case ScriptedPhase::Move:
            input.InjectPointerMove(t.position, t.finger);
            ui.PointerMove(t.finger, t.position);
            break;
        case ScriptedPhase::Up:
            input.InjectPointerUp(t.position, t.finger);
            ui.PointerUp(t.finger, t.position);
            break;
    }
}

}  // namespace engine
