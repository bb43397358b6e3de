#pragma once
// Small effects on UI pieces: a punch of the scale (scaled time), a fade-out and an endless
// blink (unscaled time).
#include "engine/time/Routine.h"

namespace engine {
class Transform;
class Graphic;
}  // namespace engine

class ImageTween {
  public:
    static void PunchImage(engine::Transform* img);
    // To transparent in 0.5 s, then hidden and white again.
    static void FadeOut(engine::Graphic* img);
    static void Splash(engine::Graphic* grp);
    // Waits `delay` seconds of scaled time, then FadeOut; run it as a routine of a component.
    static engine::Routine FadeOut(engine::Graphic* img, float delay);
};
