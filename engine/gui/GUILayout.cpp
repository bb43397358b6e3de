/*
 * Records GUI layout calls as a flat list of commands and keeps a stack of the groups still open.
 * Begin calls add a command and push their kind; End calls go through Close, which adds a command
 * only when the matching kind is on top. BeginFrame must run between frames, or the list keeps
 * growing. The state is a single static object shared by GUI and GUILayout and has no locking.
 */
#include "engine/gui/GUILayout.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

struct GuiState {
    bool enabled = true;
    Color color = Color::white();
    std::vector<GUICommand> commands;
    // Kinds of the Begin calls not yet closed, innermost last.
    std::vector<GUICommand::Kind> open;
    Vector2 pendingScroll;
};

GuiState& State() {
    static GuiState s;
    return s;
}

void Record(GUICommand command) {
    State().commands.push_back(std::move(command));
}

void Open(GUICommand::Kind kind, const GUIStyle& style, const GUILayoutOptions& options) {
    Record({kind, style.name, options, {}, {}});
    State().open.push_back(kind);
}

// A mismatched End is logged and changes nothing. After BeginVertical and BeginHorizontal, an
// EndVertical is refused, and both groups stay open until EndHorizontal comes first.
void Close(GUICommand::Kind begin, GUICommand::Kind end, const char* what) {
    auto& open = State().open;
    if (open.empty() || open.back() != begin) {
        Log::Error(std::string("GUILayout: End") + what + " without its Begin" + what);
        return;
    }
    open.pop_back();
    Record({end, {}, {}, {}, {}});
}

}  // namespace

bool GUI::enabled() {
    return State().enabled;
}
void GUI::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
Color GUI::color() {
    return State().color;
}
void GUI::SetColor(const Color& color) {
    State().color = color;
}

void GUILayout::BeginHorizontal(const GUILayoutOptions& options) {
    BeginHorizontal(GUIStyle{}, options);
}
void GUILayout::BeginHorizontal(const GUIStyle& style, const GUILayoutOptions& options) {
    Open(GUICommand::Kind::BeginHorizontal, style, options);
}
void GUILayout::EndHorizontal() {
    Close(GUICommand::Kind::BeginHorizontal, GUICommand::Kind::EndHorizontal, "Horizontal");
}
void GUILayout::BeginVertical(const GUILayoutOptions& options) {
    BeginVertical(GUIStyle{}, options);
}
void GUILayout::BeginVertical(const GUIStyle& style, const GUILayoutOptions& options) {
    Open(GUICommand::Kind::BeginVertical, style, options);
}
void GUILayout::EndVertical() {
    Close(GUICommand::Kind::BeginVertical, GUICommand::Kind::EndVertical, "Vertical");
}

// Recorded by hand because Open carries a style and options but no rectangle. The push must stay,
// or EndArea would be refused.
void GUILayout::BeginArea(const Rect& screenRect) {
    Record({GUICommand::Kind::BeginArea, {}, {}, screenRect, {}});
    State().open.push_back(GUICommand::Kind::BeginArea);
}
void GUILayout::EndArea() {
    Close(GUICommand::Kind::BeginArea, GUICommand::Kind::EndArea, "Area");
}

void GUILayout::FlexibleSpace() {
    Record({GUICommand::Kind::FlexibleSpace, {}, {}, {}, {}});
}

// The two scrollbar flags and scrollbar styles are ignored; only the background's name is
// recorded. The result is not clamped, and the caller must pass it back next frame to keep the
// view scrolled: y 100 with 20 pending answers 120.
Vector2 GUILayout::BeginScrollView(Vector2 position, bool, bool, const GUIStyle&, const GUIStyle&,
                                   const GUIStyle& background, const GUILayoutOptions& options) {
    const Vector2 next = position + State().pendingScroll;
    // Cleared so that only the first scroll view begun after ScrollBy moves.
    State().pendingScroll = {};
    Record({GUICommand::Kind::BeginScrollView, background.name, options, {}, next});
    State().open.push_back(GUICommand::Kind::BeginScrollView);
    return next;
}
void GUILayout::EndScrollView() {
    Close(GUICommand::Kind::BeginScrollView, GUICommand::Kind::EndScrollView, "ScrollView");
}

void GUILayout::ScrollBy(Vector2 delta) {
    State().pendingScroll += delta;
}
// Refers to the live list, so later layout calls extend it and BeginFrame empties it. Copy it to
// keep a frame's record.
const std::vector<GUICommand>& GUILayout::commands() {
    return State().commands;
}
int GUILayout::openCount() {
    return static_cast<int>(State().open.size());
}

// The enabled flag, the tint and any pending scroll carry over into the new frame.
void GUILayout::BeginFrame() {
    if (!State().open.empty())
        Log::Warning("GUILayout: a group was left open at the end of the frame");
    State().open.clear();
    State().commands.clear();
}

}  // namespace engine
