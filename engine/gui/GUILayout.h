#pragma once
// The immediate-mode debug GUI's layout model: groups, areas, scroll views, flexible space, a
// global enabled flag and tint. Calls are recorded in order for a back end to lay out and draw
// (none draws yet: headless runs and tests read the record); the record starts afresh each
// frame. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GUIStyle {
    std::string name;
};

struct GUILayoutOption {
    enum class Kind {
        Width,
        Height,
        MinWidth,
        MinHeight,
        MaxWidth,
        MaxHeight,
        ExpandWidth,
        ExpandHeight
    };
    Kind kind = Kind::Width;
    float value = 0;
};
using GUILayoutOptions = std::vector<GUILayoutOption>;

struct GUICommand {
    enum class Kind {
        BeginHorizontal,
        EndHorizontal,
        BeginVertical,
        EndVertical,
        BeginArea,
        EndArea,
        FlexibleSpace,
        BeginScrollView,
        EndScrollView
    };
    Kind kind;
    std::string style;  // the style's name, "" for the default
    GUILayoutOptions options;
    Rect area;       // BeginArea
    Vector2 scroll;  // BeginScrollView: the position answered
};

class GUI {
  public:
    static bool enabled();
    static void SetEnabled(bool enabled);
    static Color color();
    static void SetColor(const Color& color);
};

class GUILayout {
  public:
    static void BeginHorizontal(const GUILayoutOptions& options = {});
    static void BeginHorizontal(const GUIStyle& style, const GUILayoutOptions& options = {});
    static void EndHorizontal();
    static void BeginVertical(const GUILayoutOptions& options = {});
    static void BeginVertical(const GUIStyle& style, const GUILayoutOptions& options = {});
    static void EndVertical();
    static void BeginArea(const Rect& screenRect);
    static void EndArea();
    static void FlexibleSpace();
    // Answers the view's position after this frame's scrolling.
    static Vector2 BeginScrollView(Vector2 position, bool alwaysShowHorizontal = false,
                                   bool alwaysShowVertical = false,
                                   const GUIStyle& horizontalScrollbar = {},
                                   const GUIStyle& verticalScrollbar = {},
                                   const GUIStyle& background = {},
                                   const GUILayoutOptions& options = {});
    static void EndScrollView();

    // Scrolling the next scroll view will apply (the input side, and tests).
    static void ScrollBy(Vector2 delta);
    static const std::vector<GUICommand>& commands();
    // How many groups, areas and scroll views stand open.
    static int openCount();
    // A new frame: the record is cleared; anything left open is logged once.
    static void BeginFrame();
};

}  // namespace engine
