#pragma once
// Timed touches read from text, one a line: "time finger phase x y" (seconds since start-up,
// finger index, down / move / up, screen pixels from the bottom left). "#" starts a comment.
// A run fed the same script gets the same input on the same frames.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class World;

enum class ScriptedPhase { Down, Move, Up };

struct ScriptedTouch {
    double time = 0;
    int finger = 0;
    ScriptedPhase phase = ScriptedPhase::Down;
    Vector2 position;
};

class TouchScript {
  public:
    struct Parsed;
    // The script, or a message naming the first malformed line.
    static Parsed Parse(std::string_view text);
    static Parsed Load(const std::string& file);

    const std::vector<ScriptedTouch>& touches() const { return touches_; }
    bool finished() const { return next_ == touches_.size(); }
    // Queues every touch due by `seconds` that has not been sent yet.
    void Feed(double seconds, World& world);

  private:
    std::vector<ScriptedTouch> touches_;
    std::size_t next_ = 0;
};

// Queues a touch as the window does: for the input module and for the UI. Finger 0 is also
// the mouse.
void DeliverTouch(World& world, const ScriptedTouch& touch);

struct TouchScript::Parsed {
    std::optional<TouchScript> script;
    std::string error;
};

}  // namespace engine
