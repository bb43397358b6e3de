#pragma once
// Saves the window's picture at given times since start-up, as capture-<SECONDS>.png in the
// data folder (test support: a run under a virtual display is checked from its pictures).
// Driven once a frame by the executable.
#include <cstddef>
#include <string>
#include <vector>

class CaptureSchedule {
  public:
    // Adds a time written as plain decimal seconds ("12", "12.5"); false when the text is
    // not one.
    bool Add(const std::string& seconds);
    bool empty() const { return shots_.empty(); }

    // Takes every capture whose time has come.
    void Frame(double now);
    // Names the captures the run ended before.
    void Finish(double now) const;

  private:
    struct Shot {
        double seconds;
        std::string text;  // as given: it names the file
        std::string FileName() const { return "capture-" + text + ".png"; }
    };

    std::vector<Shot> shots_;  // by time
    std::size_t next_ = 0;
};
